// A dynamic library loaded by name, and its exports.
#pragma once

#include "platform/api.h"
#include "platform/modules.h"
#include "vr/VrString.h"

class VR_API VrModule {
public:
    VrModule();
    // Frees the library.
    virtual ~VrModule();
    VrModule(const VrModule&) = delete;
    VrModule& operator=(const VrModule&) = delete;

    // Frees what was loaded, then loads `moduleName`. Failure leaves nothing
    // loaded and shows nothing (the callers report it). Returns `instance`.
    HMODULE load(const char* moduleName, DWORD flags);
    void free();
    // Null when nothing is loaded or the export does not exist.
    FARPROC proc(const char* exportName);

    HMODULE instance;  // null when nothing is loaded
    VrString name;     // what it was loaded by; empty when nothing is
};
