// String and DWORD values under one registry key. A key that cannot be had
// leaves `key` null; every value operation then does nothing or gives its
// default, and nothing here throws.
#pragma once

#include "platform/api.h"
#include "platform/registry.h"
#include "vr/VrString.h"

class VR_API VrRegistryKey {
public:
    VrRegistryKey();
    // Closes the key.
    virtual ~VrRegistryKey();
    VrRegistryKey(const VrRegistryKey&) = delete;
    VrRegistryKey& operator=(const VrRegistryKey&) = delete;

    // Closes, then opens the key or creates it (KEY_ALL_ACCESS). A null
    // class is the empty class.
    void create(HKEY root, const char* subKey, DWORD options, const char* className);
    void close();

    // REG_SZ: the text and its NUL.
    void setString(const char* valueName, const VrString& value);
    // The value's bytes as text, whatever its type; empty when the key is
    // closed or the value cannot be read. The result is `stringValue`.
    const VrString& getString(const char* valueName);
    void setDword(const char* valueName, DWORD value);
    // The first four bytes of the value; `defaultValue` when the key is
    // closed or the value is missing or shorter than four bytes.
    DWORD getDword(const char* valueName, DWORD defaultValue);
    void setValue(const char* valueName, DWORD type, const void* data, DWORD size);
    // A new block (free it with VrHeap::free) holding the value's bytes and
    // one NUL after them; null when the value cannot be read.
    void* queryValue(const char* valueName);

    HKEY key;             // null when closed
    HKEY root;
    VrString subKey;
    VrString className;
    DWORD options;        // REG_OPTION_VOLATILE for values that die with the session
    DWORD disposition;    // REG_CREATED_NEW_KEY or REG_OPENED_EXISTING_KEY
    VrString stringValue; // the last string read
    void* valueBlock;     // the raw block of the last string read, freed by close

private:
    // queryValue that also gives the value's size in bytes.
    void* queryValueSized(const char* valueName, DWORD& size);
};
