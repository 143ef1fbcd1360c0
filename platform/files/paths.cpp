// Drive mapping and the translation of Windows-form paths to Linux paths.
#include "platform/paths.h"

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <mutex>

#include "files_internal.h"
#include "platform/text.h"

namespace fs = std::filesystem;

namespace platform {

namespace {

// The drive table shared by every translation. It is guarded by lock and filled once by
// ensureDefaults before any other read or write.
struct Drives {
    std::mutex lock;
    bool ready = false;
    // Index 0 is A and index 25 is Z, as given by slot.
    std::array<std::string, 26> folders;  // empty: not mapped
    // Upper-case letter of the CD-ROM drive, or 0 when there is none.
    char cdrom = 0;
};

Drives& drives()
{
    static Drives* d = new Drives;  // paths may still be translated while statics are destroyed
    return *d;
}

std::string env(const char* name)
{
    const char* v = std::getenv(name);
    // An unset variable and an empty one read the same.
    return v ? v : "";
}

std::string currentHostFolder()
{
    std::error_code ec;
    const fs::path cwd = fs::current_path(ec);
    // When the current folder cannot be read, the host root "/" stands in.
    return ec ? std::string("/") : cwd.string();
}

// Absolute, symbolic links resolved where the folder exists (getcwd gives
// resolved paths, and toWindowsPath compares with them), no trailing '/'.
std::string normaliseFolder(const std::string& folder)
{
    fs::path p(folder);
    if (p.is_relative())
        p = fs::path(currentHostFolder()) / p;
    std::error_code ec;
    fs::path canonical = fs::weakly_canonical(p, ec);
    // weakly_canonical resolves the part that exists and keeps the rest. If it fails, only the
    // lexical form is used. Either way, "/opt/game/" becomes "/opt/game", while "/" itself keeps
    // its slash.
    std::string s = (ec ? p.lexically_normal() : canonical).string();
    while (s.size() > 1 && s.back() == '/')
        s.pop_back();
    return s;
}

int slot(char letter)
{
    const int c = std::toupper(static_cast<unsigned char>(letter));
    // For example 'c' gives 2 and '1' gives -1.
    return c >= 'A' && c <= 'Z' ? c - 'A' : -1;
}

// Call with the lock held.
void ensureDefaults(Drives& d)
{
    if (d.ready)
        return;
    // ready is set before filling, so the defaults are built once, and later mapDrive calls are
    // never overwritten by them.
    d.ready = true;
    d.folders[slot('C')] = normaliseFolder(gameFolder());
    // Z: maps the host root, so every absolute host path falls under some drive while Z stays
    // mapped.
    d.folders[slot('Z')] = "/";
    const std::string cdDir = env("VELMORA_CDROM_DIR");
    const std::string cdLetter = env("VELMORA_CDROM_DRIVE");
    // The first character of VELMORA_CDROM_DRIVE is the letter when it is one: "e:" gives 'E'.
    // Otherwise the letter is 'Q'.
    const char letter = !cdLetter.empty() && slot(cdLetter[0]) >= 0 ? static_cast<char>(std::toupper(cdLetter[0])) : 'Q';
    // Without VELMORA_CDROM_DIR no CD drive is mapped and the letter goes unused.
    if (!cdDir.empty()) {
        d.folders[slot(letter)] = normaliseFolder(cdDir);
        d.cdrom = letter;
    }
}

bool isSeparator(char c) { return c == '\\' || c == '/'; }

bool asciiEqualNoCase(const std::string& a, const std::string& b)
{
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) == std::tolower(static_cast<unsigned char>(y));
           });
}

std::string joinHost(const std::string& folder, const std::string& name)
{
    // Avoids "//name" when the folder is the root.
    return folder == "/" ? "/" + name : folder + "/" + name;
}

// The entry of `folder` that `name` (UTF-8) names: the exact name when it
// exists, else the first (in byte order) that differs only in the case of
// ASCII letters; empty when there is none.
std::string findEntry(const std::string& folder, const std::string& name)
{
    struct stat st;
    // lstat lets an exact-named symbolic link count as found even when its target is missing.
    if (lstat(joinHost(folder, name).c_str(), &st) == 0)
        return name;
    DIR* dir = opendir(folder.c_str());
    // A folder that cannot be opened counts as having no matching entry.
    if (!dir)
        return {};
    std::string best;
    while (const dirent* e = readdir(dir)) {
        const std::string entry = e->d_name;
        // The smallest candidate in byte order wins, so the result does not depend on readdir
        // order. Looking for "save.dat" with "Save.dat" and "SAVE.DAT" present gives "SAVE.DAT",
        // since 'A' sorts before 'a'.
        if (asciiEqualNoCase(entry, name) && (best.empty() || entry < best))
            best = entry;
    }
    closedir(dir);
    return best;
}

// A step of an absolute path below a drive's folder: a Linux name known to
// exist as written (from the current folder), or a code page 932 name.
struct Part {
    std::string text;
    // true: text is a UTF-8 Linux name taken from the current folder; false: text is code page
    // 932, taken from a Windows path.
    bool host;
};

struct Location {
    char drive = 0;
    std::string folder;  // the drive's folder
    std::vector<Part> parts;
};

// The drive whose folder holds `host` (absolute, normal), longest folder
// first; the rest of the path as Linux names.
bool locateHost(const std::string& host, Location& where)
{
    Drives& d = drives();
    std::lock_guard<std::mutex> guard(d.lock);
    ensureDefaults(d);
    int best = -1;
    for (int i = 0; i < 26; ++i) {
        const std::string& f = d.folders[i];
        if (f.empty())
            continue;
        // Take C as "/opt/game" and Z as "/". For "/opt/game/dat", both folders hold the path and
        // the longer C wins. On equal lengths the strict '>' keeps the lower letter. The '/' check
        // stops "/opt/gamex" from matching C.
        const bool holds = f == "/" || host == f || (host.size() > f.size() && host.compare(0, f.size(), f) == 0 &&
                                                      host[f.size()] == '/');
        if (holds && (best < 0 || f.size() > d.folders[best].size()))
            best = i;
    }
    if (best < 0)
        return false;
    where.drive = static_cast<char>('A' + best);
    where.folder = d.folders[best];
    where.parts.clear();
    // The rest skips the folder and its '/'; for the root folder only the leading '/' is skipped.
    // A host equal to its folder leaves no parts.
    const std::string rest = host.size() > where.folder.size() ? host.substr(where.folder == "/" ? 1 : where.folder.size() + 1) : "";
    for (const auto& piece : fs::path(rest))
        if (!piece.empty() && piece != "/")
            where.parts.push_back({piece.string(), true});
    return true;
}

bool currentLocation(Location& where)
{
    return locateHost(fs::path(currentHostFolder()).lexically_normal().string(), where);
}

// Windows-form path to drive, folder and parts, "." and ".." applied (".."
// stops at the drive's root, as on Windows).
bool locate(const std::string& path, Location& where, files::PathProblem& problem)
{
    problem = files::PathProblem::None;
    if (path.empty()) {
        problem = files::PathProblem::Empty;
        return false;
    }
    // A path starting with two separators, such as "\\server\share", is refused as a network path.
    if (path.size() >= 2 && isSeparator(path[0]) && isSeparator(path[1])) {
        problem = files::PathProblem::Network;
        return false;
    }
    std::string rest = path;
    if (path.size() >= 2 && path[1] == ':' && slot(path[0]) >= 0) {
        const char letter = static_cast<char>(std::toupper(static_cast<unsigned char>(path[0])));
        // A drive letter that is not mapped gives NoDrive.
        const auto folder = driveFolder(letter);
        if (!folder) {
            problem = files::PathProblem::NoDrive;
            return false;
        }
        rest = path.substr(2);
        // "X:name" continues from the drive's current folder: the current
        // folder when it lies on that drive, else the drive's root.
        const bool fromCurrent =
            (rest.empty() || !isSeparator(rest[0])) && currentLocation(where) && where.drive == letter;
        if (!fromCurrent) {
            where.drive = letter;
            where.folder = *folder;
            where.parts.clear();
        }
    } else {
        // A path without a drive letter starts from the current folder. A leading separator, as in
        // "\dat", keeps the current drive but starts at its root.
        if (!currentLocation(where)) {
            problem = files::PathProblem::NoDrive;
            return false;
        }
        if (isSeparator(path[0]))
            where.parts.clear();
    }
    // splitComponents drops empty components, so doubled separators count once. ".." can also pop
    // parts that came from the current folder, and "C:\a\..\..\b" leaves only "b".
    for (std::string& c : files::splitComponents(rest)) {
        if (c == ".")
            continue;
        if (c == "..") {
            if (!where.parts.empty())
                where.parts.pop_back();
            continue;
        }
        where.parts.push_back({std::move(c), false});
    }
    return true;
}

} // namespace

void mapDrive(char letter, const std::string& folder)
{
    const int i = slot(letter);
    if (i < 0)
        return;
    Drives& d = drives();
    // Normalising is done before the lock is taken. An empty folder unmaps the drive.
    const std::string normal = folder.empty() ? std::string() : normaliseFolder(folder);
    std::lock_guard<std::mutex> guard(d.lock);
    // Without this, a later first call to ensureDefaults would overwrite the mapping just made.
    ensureDefaults(d);
    d.folders[i] = normal;
    // Unmapping the CD letter also forgets that it was the CD drive.
    if (normal.empty() && d.cdrom == 'A' + i)
        d.cdrom = 0;
}

std::optional<std::string> driveFolder(char letter)
{
    const int i = slot(letter);
    if (i < 0)
        return std::nullopt;
    Drives& d = drives();
    std::lock_guard<std::mutex> guard(d.lock);
    ensureDefaults(d);
    if (d.folders[i].empty())
        return std::nullopt;
    return d.folders[i];
}

void setCdromDrive(char letter, const std::string& folder)
{
    Drives& d = drives();
    {
        std::lock_guard<std::mutex> guard(d.lock);
        ensureDefaults(d);
        // The old CD letter loses its folder only when no new folder is given. With a new folder
        // the old mapping stays, but that letter is no longer the CD drive.
        if (d.cdrom && folder.empty())
            d.folders[d.cdrom - 'A'].clear();
        d.cdrom = 0;
    }
    if (slot(letter) < 0 || folder.empty())
        return;
    // mapDrive takes the lock itself, and std::mutex is not recursive, so the lock above has to be
    // released before this call.
    mapDrive(letter, folder);
    std::lock_guard<std::mutex> guard(d.lock);
    d.cdrom = static_cast<char>(std::toupper(static_cast<unsigned char>(letter)));
}

char cdromDrive()
{
    Drives& d = drives();
    std::lock_guard<std::mutex> guard(d.lock);
    ensureDefaults(d);
    return d.cdrom;
}

std::string programPath()
{
    std::error_code ec;
    // Reads the Linux /proc link to the running executable; the result is empty when the link
    // cannot be read.
    const fs::path exe = fs::read_symlink("/proc/self/exe", ec);
    return ec ? std::string() : exe.string();
}

std::string gameFolder()
{
    // VELMORA_GAME_DIR wins, then the executable's folder, then the current folder. ensureDefaults
    // normalises whichever is used.
    if (std::string dir = env("VELMORA_GAME_DIR"); !dir.empty())
        return dir;
    const std::string exe = programPath();
    return exe.empty() ? currentHostFolder() : fs::path(exe).parent_path().string();
}

std::string toHostPath(const std::string& windowsPath)
{
    files::PathProblem problem;
    // Failure gives an empty string, and the reason is dropped.
    return files::translatePath(windowsPath, problem);
}

std::string toWindowsPath(const std::string& hostPath)
{
    fs::path p(hostPath.empty() ? currentHostFolder() : hostPath);
    if (p.is_relative())
        p = fs::path(currentHostFolder()) / p;
    // This is only lexical, so links are not resolved. A host path reached through a link may
    // match no drive, or a shorter drive folder than expected.
    std::string normal = p.lexically_normal().string();
    while (normal.size() > 1 && normal.back() == '/')
        normal.pop_back();
    Location where;
    if (!locateHost(normal, where))
        return {};
    // With C mapped to "/opt/game", "/opt/game/dat/a.txt" gives "C:\dat\a.txt", and "/opt/game"
    // itself gives "C:\".
    std::string out{where.drive, ':', '\\'};
    for (std::size_t i = 0; i < where.parts.size(); ++i) {
        if (i)
            out += '\\';
        out += utf8ToCp932(where.parts[i].text);
    }
    return out;
}

namespace files {

std::vector<std::string> splitComponents(const std::string& windowsPath)
{
    std::vector<std::string> parts;
    std::string current;
    for (std::size_t i = 0; i < windowsPath.size(); ++i) {
        const char c = windowsPath[i];
        // A lead byte takes its next byte along, so a trail byte equal to '\' never splits a name.
        // A lead byte at the very end is kept alone.
        if (IsDBCSLeadByte(static_cast<BYTE>(c)) && i + 1 < windowsPath.size()) {
            current += c;
            current += windowsPath[++i];
        } else if (isSeparator(c)) {
            if (!current.empty())
                parts.push_back(std::move(current));
            current.clear();
        } else {
            current += c;
        }
    }
    if (!current.empty())
        parts.push_back(std::move(current));
    return parts;
}

std::size_t lastComponentStart(const std::string& windowsPath)
{
    // Skips a "X:" prefix and returns the index just after the last separator. "C:\dat\a.txt"
    // gives 7, "C:a.txt" gives 2, and "dat\" gives 4, the string's size.
    std::size_t start = windowsPath.size() >= 2 && windowsPath[1] == ':' && slot(windowsPath[0]) >= 0 ? 2 : 0;
    for (std::size_t i = start; i < windowsPath.size(); ++i) {
        if (IsDBCSLeadByte(static_cast<BYTE>(windowsPath[i])) && i + 1 < windowsPath.size())
            ++i;
        else if (isSeparator(windowsPath[i]))
            start = i + 1;
    }
    return start;
}

std::string translatePath(const std::string& windowsPath, PathProblem& problem)
{
    Location where;
    if (!locate(windowsPath, where, problem))
        return {};
    std::string host = where.folder;
    // Names from a Windows path are matched case-insensitively through findEntry while each folder
    // before them exists. After the first miss, the rest are only converted. With
    // /opt/game/dat/save.dat on disk, "C:\DAT\Save.dat" gives "/opt/game/dat/save.dat".
    bool exists = true;  // every folder so far is on disk
    for (const Part& part : where.parts) {
        std::string name = part.host ? part.text : cp932ToUtf8(part.text);
        if (exists && !part.host) {
            std::string found = findEntry(host, name);
            if (found.empty())
                exists = false;
            else
                name = std::move(found);
        }
        host = joinHost(host, name);
    }
    return host;
}

DWORD errorForProblem(PathProblem problem)
{
    // A network path gives ERROR_BAD_NETPATH; every other problem gives ERROR_PATH_NOT_FOUND.
    switch (problem) {
    case PathProblem::Network:
        return ERROR_BAD_NETPATH;
    case PathProblem::Empty:
    case PathProblem::NoDrive:
    case PathProblem::None:
        break;
    }
    return ERROR_PATH_NOT_FOUND;
}

std::string fullWindowsPath(const std::string& windowsPath)
{
    Location where;
    PathProblem problem;
    if (!locate(windowsPath, where, problem))
        return {};
    std::string out{where.drive, ':', '\\'};
    for (std::size_t i = 0; i < where.parts.size(); ++i) {
        if (i)
            out += '\\';
        // Parts from the current folder are converted to code page 932. Parts from the Windows
        // path are kept as typed, with no case lookup on disk.
        out += where.parts[i].host ? utf8ToCp932(where.parts[i].text) : where.parts[i].text;
    }
    return out;
}

DWORD copyOut(const std::string& text, char* buffer, DWORD size)
{
    // For "abc", a size of 3 or less writes nothing and returns 4, the size needed with its NUL. A
    // size of 4 writes four bytes and returns 3.
    if (buffer == nullptr || text.size() + 1 > size)
        return static_cast<DWORD>(text.size() + 1);
    std::memcpy(buffer, text.c_str(), text.size() + 1);
    return static_cast<DWORD>(text.size());
}

} // namespace files
} // namespace platform
