// The CD-ROM drive that "%:" names, kept in a volatile registry value so it
// is looked up once per session.
#pragma once

#include <string>

namespace vr::files {

// The value "CD-ROM" of HKEY_CURRENT_USER\Software\Tovik\VRLIB (volatile).
// When empty, the first present drive of type DRIVE_CDROM ("Q:") is written
// there and returned; with none the result stays empty.
std::string cdromDriveValue();

} // namespace vr::files
