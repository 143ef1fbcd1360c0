// A module's resources for the length of a test: registered when made and
// forgotten when the object goes (an assertion that failed on the way
// returns early too). Made after the bytes the entries point into, so it
// goes before them.
#pragma once

#include <span>

#include "platform/resources.h"

namespace vrtest {

class RegisteredResources {
public:
    RegisteredResources(HMODULE module, std::span<const platform::ResourceEntry> entries) : module_(module)
    {
        platform::registerResources(module, entries.data(), entries.size());
    }
    ~RegisteredResources() { platform::unregisterResources(module_); }
    RegisteredResources(const RegisteredResources&) = delete;
    RegisteredResources& operator=(const RegisteredResources&) = delete;

private:
    HMODULE module_;
};

} // namespace vrtest
