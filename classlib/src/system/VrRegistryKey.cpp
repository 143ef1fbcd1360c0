/*
 * Wraps one registry key created or opened under a root, with typed reads and writes of its
 * values. create closes any earlier key and records the root, path, class and options. close
 * releases the key, the block behind the last string read and all recorded state. Reads go through
 * queryValueSized, which sizes the value, then allocates one extra zeroed byte and reads into it.
 * getString keeps that block as valueBlock; getDword frees its own.
 */
#include "vr/VrRegistryKey.h"

#include <cstring>

#include "vr/VrHeap.h"

VrRegistryKey::VrRegistryKey()
    : key(nullptr), root(nullptr), options(0), disposition(0), valueBlock(nullptr)
{
}

VrRegistryKey::~VrRegistryKey() { close(); }

void VrRegistryKey::create(HKEY rootKey, const char* subKeyName, DWORD keyOptions, const char* keyClass)
{
    close();
    root = rootKey;
    subKey.create(VrString::kDefaultBlockSize, subKeyName);
    className.create(VrString::kDefaultBlockSize, keyClass);
    options = keyOptions;
    // The class parameter is only read; the call's type is not const.
    HKEY opened = nullptr;
    if (RegCreateKeyExA(root, subKey.text(), 0, const_cast<char*>(className.text()), options, KEY_ALL_ACCESS,
                        nullptr, &opened, &disposition) == ERROR_SUCCESS)
        key = opened;
}

void VrRegistryKey::close()
{
    if (key)
        RegCloseKey(key);
    key = nullptr;
    VrHeap::free(valueBlock);
    valueBlock = nullptr;
    root = nullptr;
    subKey.clear();
    className.clear();
    stringValue.clear();
    options = 0;
    disposition = 0;
}

void VrRegistryKey::setString(const char* valueName, const VrString& value)
{
    // The size counts the terminating NUL: a text of length 5 writes 6 bytes.
    setValue(valueName, REG_SZ, value.text(), static_cast<DWORD>(value.length()) + 1);
}

const VrString& VrRegistryKey::getString(const char* valueName)
{
    // Cleared first so every failure returns an empty text; the reference stays valid until the
    // next getString or close.
    stringValue.clear();
    if (!key)
        return stringValue;
    DWORD size = 0;
    void* block = queryValueSized(valueName, size);
    if (!block)
        return stringValue;
    // The previous value's block is freed only once a new one has been read.
    VrHeap::free(valueBlock);
    valueBlock = block;
    // The block ends in a NUL of its own, so a value of any type reads as a
    // bounded text.
    stringValue.create(VrString::kDefaultBlockSize, static_cast<const char*>(block));
    return stringValue;
}

void VrRegistryKey::setDword(const char* valueName, DWORD value)
{
    setValue(valueName, REG_DWORD, &value, sizeof value);
}

DWORD VrRegistryKey::getDword(const char* valueName, DWORD defaultValue)
{
    if (!key)
        return defaultValue;
    DWORD size = 0;
    void* block = queryValueSized(valueName, size);
    DWORD value = defaultValue;
    // A missing value, or one shorter than four bytes, leaves the default.
    if (block && size >= sizeof value)
        std::memcpy(&value, block, sizeof value);
    VrHeap::free(block);
    return value;
}

void VrRegistryKey::setValue(const char* valueName, DWORD type, const void* data, DWORD size)
{
    if (key)
        RegSetValueExA(key, valueName, 0, type, static_cast<const BYTE*>(data), size);
}

void* VrRegistryKey::queryValue(const char* valueName)
{
    DWORD size = 0;
    return queryValueSized(valueName, size);
}

void* VrRegistryKey::queryValueSized(const char* valueName, DWORD& size)
{
    size = 0;
    if (!key)
        return nullptr;
    DWORD needed = 0;
    if (RegQueryValueExA(key, valueName, nullptr, nullptr, nullptr, &needed) != ERROR_SUCCESS)
        return nullptr;
    // A 3-byte value gets a 4-byte zeroed block whose last byte stays zero.
    void* block = VrHeap::malloc(static_cast<SIZE_T>(needed) + 1, VrHeap::kZero);
    if (!block)
        return nullptr;
    // A value that grew between the two calls fails the second one.
    DWORD got = needed;
    if (RegQueryValueExA(key, valueName, nullptr, nullptr, static_cast<BYTE*>(block), &got) != ERROR_SUCCESS ||
        got > needed) {
        VrHeap::free(block);
        return nullptr;
    }
    // Reports the bytes actually read; callers free the block with VrHeap::free, as getDword does.
    size = got;
    return block;
}
