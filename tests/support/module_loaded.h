// Whether a shared library is loaded in this process (RTLD_NOLOAD): a
// scenario library the scene loop freed must be gone.
#pragma once

#include <dlfcn.h>

#include <string>

namespace vrtest {

inline bool moduleLoaded(const std::string& path)
{
    void* h = dlopen(path.c_str(), RTLD_NOW | RTLD_NOLOAD);
    if (h != nullptr)
        dlclose(h);
    return h != nullptr;
}

} // namespace vrtest
