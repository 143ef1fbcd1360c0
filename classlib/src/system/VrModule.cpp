/*
 * Holds at most one loaded library and its name. load frees any earlier one first and keeps the
 * name only on success; proc returns null while nothing is loaded.
 */
#include "vr/VrModule.h"

VrModule::VrModule() : instance(nullptr) {}

VrModule::~VrModule() { free(); }

HMODULE VrModule::load(const char* moduleName, DWORD flags)
{
    free();
    instance = LoadLibraryExA(moduleName, nullptr, flags);
    if (instance)
        name.create(VrString::kDefaultBlockSize, moduleName);
    return instance;
}

void VrModule::free()
{
    if (instance)
        FreeLibrary(instance);
    instance = nullptr;
    name.clear();
}

FARPROC VrModule::proc(const char* exportName)
{
    return instance ? GetProcAddress(instance, exportName) : nullptr;
}
