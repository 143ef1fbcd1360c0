// Internal to platform/files: what the file, find, folder and profile
// functions share.
#pragma once

#include <sys/types.h>

#include <sys/stat.h>

#include <ctime>
#include <string>
#include <vector>

#include "platform/win32_types.h"

namespace platform::files {

enum class PathProblem { None, Empty, Network, NoDrive };

// toHostPath with the reason for an empty result.
std::string translatePath(const std::string& windowsPath, PathProblem& problem);
// The Win32 error for a path that could not be translated.
DWORD errorForProblem(PathProblem problem);

// Splits at '\' and '/' outside double-byte characters. Empty components
// (doubled or trailing separators) are dropped.
std::vector<std::string> splitComponents(const std::string& windowsPath);
// Index just behind the last separator outside double-byte characters (0
// when there is none, nor a drive colon).
std::size_t lastComponentStart(const std::string& windowsPath);

// The absolute Windows form (drive, backslashes, "." and ".." applied)
// without looking at the disk; empty for a network name or an unknown drive.
std::string fullWindowsPath(const std::string& windowsPath);

// Copies `text` with its NUL when it fits in `size` bytes and returns its
// length; otherwise writes nothing and returns the size needed (with NUL).
DWORD copyOut(const std::string& text, char* buffer, DWORD size);

// The Win32 error for an errno value of a file operation on `hostPath`
// (ENOENT is ERROR_PATH_NOT_FOUND when the folder above is missing).
DWORD errorFromErrno(int error, const std::string& hostPath);
// SetLastError(errorFromErrno(errno, hostPath)).
void setLastErrorFromErrno(const std::string& hostPath);

// All `size` bytes to the descriptor; interrupted calls are repeated. False
// with errno set (ENOSPC when nothing more would go); `done` counts what
// went either way.
bool writeAll(int fd, const char* in, std::size_t size, std::size_t& done);

// Whether anything (a file, a folder, a link) stands at `hostPath`
// (file_io.cpp, with writeAll).
bool exists(const std::string& hostPath);

// `bytes` as the whole of the file `target`: written to a new file beside
// it (made with `mode`, as the process creates files), synced, and put in its
// place only once complete, so a crash or a full disk leaves the old file as
// it was. False with errno and the last error set (file_io.cpp).
bool replaceWhole(const std::string& target, const std::string& bytes, mode_t mode);

// The Win32 attributes of a file-system entry named `name` (UTF-8): folder,
// read-only when the owner may not write, hidden for a dot name, else
// archive.
DWORD attributesOf(const struct stat& st, const std::string& name);

// A Linux time as 100-nanosecond steps since 1601.
FILETIME fileTimeOf(const timespec& time);

// Files under the game folder (what C: maps to) when it cannot be written
// (game_folder_overlay.cpp). overlayPath: the file's place in the per-user
// folder under the settings folder, empty for a file outside the game
// folder. readPath: the overlay's copy when there is one, else `host`.
// writePath: where a write of `host` goes: the overlay's copy when there is
// one, else `host` when its folder (and the file) may be written, else the
// overlay (its folders made; with `keepContent`, the game folder's copy
// copied there first).
std::string overlayPath(const std::string& host);
std::string readPath(const std::string& host);
std::string writePath(const std::string& host, bool keepContent);

} // namespace platform::files
