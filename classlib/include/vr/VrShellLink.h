// VrShellLink: follows a shortcut (".lnk") file to its target through the
// shell's link object. Failures are results (0), never exceptions. COM is
// initialised on the calling thread for the object's lifetime.
#pragma once

#include "platform/api.h"
#include "platform/win32_types.h"
#include "vr/VrString.h"

class IShellLinkA;
class IPersistFile;

class VR_API VrShellLink {
public:
    // CoInitialize, then the link object and its IPersistFile; when COM
    // cannot start (E_UNEXPECTED, E_OUTOFMEMORY, E_INVALIDARG) both stay null.
    VrShellLink();
    // Releases both interfaces, CoUninitialize.
    virtual ~VrShellLink();
    VrShellLink(const VrShellLink&) = delete;
    VrShellLink& operator=(const VrShellLink&) = delete;

    // Loads and resolves the shortcut file `name`; 1 when both succeed.
    int load(const char* name);
    // The target path into `destination` (block size 256); 1 on S_OK only.
    int getPath(VrString& destination);

    IShellLinkA* link;
    IPersistFile* persistFile;

private:
    bool comStarted;
};
