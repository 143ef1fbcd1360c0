/*
 * Caches the CD-ROM drive letter in a volatile value under HKEY_CURRENT_USER. A stored value is
 * read back; otherwise the logical drives are scanned and the first CD-ROM drive found is written
 * there, so the scan runs once per session. When the key cannot be opened, the drive is still
 * looked up but nothing is cached.
 */
#include "cdrom_drive.h"

#include "platform/files.h"
#include "platform/registry.h"

namespace vr::files {

namespace {

constexpr const char* kKey = "Software\\Tovik\\VRLIB";
constexpr const char* kValue = "CD-ROM";

std::string readValue(HKEY key)
{
    char buffer[MAX_PATH] = {};
    // One byte is held back so a terminator can always be written, even when the stored string
    // lacks one.
    DWORD size = sizeof buffer - 1;
    DWORD type = 0;
    if (RegQueryValueExA(key, kValue, nullptr, &type, reinterpret_cast<BYTE*>(buffer), &size) != ERROR_SUCCESS ||
        type != REG_SZ) {
        return {};
    }
    // size counts the bytes written, including any terminator, and the index is capped inside the
    // buffer.
    buffer[size < sizeof buffer ? size : sizeof buffer - 1] = '\0';
    return buffer;
}

std::string findCdromDrive()
{
    const DWORD drives = GetLogicalDrives();
    for (int n = 0; n < 26; ++n) {
        // Bit n of the mask stands for drive 'A'+n; for example, bit 16 is Q.
        if ((drives & (1u << n)) == 0) {
            continue;
        }
        const char root[] = {static_cast<char>('A' + n), ':', '\\', '\0'};
        if (GetDriveTypeA(root) == DRIVE_CDROM) {
            // Only the letter and colon, such as "Q:", are returned; the root backslash is
            // dropped.
            return std::string(root, 2);
        }
    }
    return {};
}

} // namespace

std::string cdromDriveValue()
{
    HKEY key = nullptr;
    DWORD disposition = 0;
    const bool open = RegCreateKeyExA(HKEY_CURRENT_USER, kKey, 0, nullptr, REG_OPTION_VOLATILE, KEY_ALL_ACCESS,
                                      nullptr, &key, &disposition) == ERROR_SUCCESS;
    std::string value = open ? readValue(key) : std::string();
    if (value.empty()) {
        value = findCdromDrive();
        if (open && !value.empty()) {
            RegSetValueExA(key, kValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(value.c_str()),
                           static_cast<DWORD>(value.size() + 1));
        }
    }
    if (open) {
        RegCloseKey(key);
    }
    return value;
}

} // namespace vr::files
