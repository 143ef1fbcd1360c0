// How Windows-form paths reach the Linux file system.
//
// The engine keeps Windows-form paths ("C:\GAME\dat\title.MCG", "dat\x.mcg").
// Drive letters map to folders: by default C: is the game folder (the
// VELMORA_GAME_DIR environment value, else the folder of the running
// program) and Z: the file-system root; the CD-ROM letter (VELMORA_CDROM_DRIVE,
// default Q:) maps to VELMORA_CDROM_DIR when that is set and is a CD-ROM
// drive then. A path is translated by: the drive's folder (or the current
// folder for a relative path, or the drive's current folder for "X:name");
// '\' and '/' separate components, a 0x5C trail byte of a double-byte
// character does not; each component is converted from code page 932 to
// UTF-8 and matched against the folder's entries without regard to case (an
// exact match wins). A component that does not exist is kept as written, so a
// new file is created under the name the engine gave.
#pragma once

#include <optional>
#include <string>

#include "platform/api.h"

namespace platform {

// Drive letter 'A'..'Z' (either case) to folder; an empty folder unmaps it.
VR_API void mapDrive(char letter, const std::string& folder);
VR_API std::optional<std::string> driveFolder(char letter);
// The letter that GetDriveTypeA reports as DRIVE_CDROM (0 when none).
VR_API void setCdromDrive(char letter, const std::string& folder);
VR_API char cdromDrive();
// The game folder (what C: maps to by default).
VR_API std::string gameFolder();
// The running program's file (host form); empty when it cannot be read.
VR_API std::string programPath();

// Windows-form path (code page 932) to the Linux path, resolving each
// existing component without regard to case. Empty on a path that names no
// mapped drive or a network share.
VR_API std::string toHostPath(const std::string& windowsPath);
// Linux path to Windows form (code page 932) on the mapped drive whose folder
// holds it (the longest match); empty when no drive maps it.
VR_API std::string toWindowsPath(const std::string& hostPath);

} // namespace platform
