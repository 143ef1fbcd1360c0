// FindFirstFileA / FindNextFileA / FindClose. The folder is read once, when
// the search starts; the matches are handed out in a fixed order ("." and
// ".." first, then by name) so that a listing does not depend on the file
// system's order.
#include <dirent.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <mutex>
#include <vector>

#include "../kernel/handles.h"
#include "files_internal.h"
#include "platform/files.h"
#include "platform/kernel.h"
#include "platform/text.h"

namespace platform::files {

namespace {

// One search's matches, sorted once by FindFirstFileA and never changed after. FindNextFileA hands
// them out from `next` under `lock`, so two threads sharing the handle never get the same entry.
class FindObject : public kernel::KernelObject {
public:
    explicit FindObject(std::vector<WIN32_FIND_DATAA> found) : found(std::move(found)) {}
    std::mutex lock;
    const std::vector<WIN32_FIND_DATAA> found;
    std::size_t next = 0;
};

// Code page 932 text cut into characters of one or two bytes.
std::vector<std::string> characters(const std::string& text)
{
    std::vector<std::string> out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // A lead byte that is the text's last byte has no second byte to pair with, so it stands
        // alone as a one-byte character.
        if (IsDBCSLeadByte(static_cast<BYTE>(text[i])) && i + 1 < text.size()) {
            out.push_back(text.substr(i, 2));
            ++i;
        } else {
            out.push_back(text.substr(i, 1));
        }
    }
    return out;
}

bool sameCharacter(const std::string& a, const std::string& b) { return compareNoCaseCp932(a, b) == 0; }

// * is any run of characters, ? one character; the classic walk that goes
// back to the last star on a mismatch.
bool wildcardMatch(const std::vector<std::string>& pattern, const std::vector<std::string>& name)
{
    // starP holds the pattern index of the last star and starN the name index that star has
    // reached. On a mismatch the star takes one more character and matching resumes just after it.
    // For "a*c" against "abbc": the star first takes nothing, 'c' fails on 'b' twice, then meets
    // 'c' at index 3, and p ends at 3, the pattern's size.
    std::size_t p = 0, n = 0, starP = std::string::npos, starN = 0;
    while (n < name.size()) {
        if (p < pattern.size() && pattern[p] == "*") {
            starP = p++;
            starN = n;
        } else if (p < pattern.size() && (pattern[p] == "?" || sameCharacter(pattern[p], name[n]))) {
            ++p;
            ++n;
        } else if (starP != std::string::npos) {
            p = starP + 1;
            n = ++starN;
        } else {
            return false;
        }
    }
    // Stars left at the pattern's end match the empty rest, so "ab*" matches "ab".
    while (p < pattern.size() && pattern[p] == "*")
        ++p;
    return p == pattern.size();
}

bool matches(const std::string& pattern, const std::string& name)
{
    const auto nameChars = characters(name);
    auto patternChars = characters(pattern);
    if (wildcardMatch(patternChars, nameChars))
        return true;
    // As on Windows, a trailing ".*" also matches a name without a dot
    // ("*.*" is every name).
    if (patternChars.size() >= 2 && patternChars.back() == "*" && patternChars[patternChars.size() - 2] == ".") {
        patternChars.resize(patternChars.size() - 2);
        return wildcardMatch(patternChars, nameChars);
    }
    return false;
}

// Puts "." before "..", and both before every other name, in FindFirstFileA's sort.
int rank(const char* name)
{
    if (std::strcmp(name, ".") == 0)
        return 0;
    return std::strcmp(name, "..") == 0 ? 1 : 2;
}

} // namespace
} // namespace platform::files

using namespace platform::files;

HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data)
{
    if (pattern == nullptr || data == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return INVALID_HANDLE_VALUE;
    }
    const std::string text = pattern;
    const std::size_t start = lastComponentStart(text);
    const std::string namePattern = text.substr(start);
    // With neither a separator nor a drive colon, the pattern names entries of the current folder:
    // "*.txt" searches ".".
    const std::string folderPart = start == 0 ? std::string(".") : text.substr(0, start);
    PathProblem problem;
    const std::string folder = translatePath(folderPart, problem);
    if (folder.empty()) {
        SetLastError(errorForProblem(problem));
        return INVALID_HANDLE_VALUE;
    }
    DIR* dir = opendir(folder.c_str());
    if (!dir) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    std::vector<WIN32_FIND_DATAA> found;
    // An empty name pattern, from a pattern that ends in a separator, reads nothing, so the search
    // fails with ERROR_FILE_NOT_FOUND.
    while (namePattern.size() > 0) {
        const dirent* e = readdir(dir);
        if (!e)
            break;
        const std::string utf8 = e->d_name;
        const std::string name = platform::utf8ToCp932(utf8);
        // A name the code page cannot spell could not be opened again by
        // what we would hand out; leave it out.
        if (name.size() >= MAX_PATH || platform::cp932ToUtf8(name) != utf8 || !matches(namePattern, name))
            continue;
        // Joining at the root this way avoids a doubled slash.
        const std::string host = folder == "/" ? "/" + utf8 : folder + "/" + utf8;
        struct stat st;
        // stat follows links; when a link's target is missing, lstat describes the link itself, so
        // a dangling link is still listed.
        if (::stat(host.c_str(), &st) != 0 && ::lstat(host.c_str(), &st) != 0)
            continue;
        WIN32_FIND_DATAA d{};
        d.dwFileAttributes = attributesOf(st, utf8);
        d.ftCreationTime = fileTimeOf(st.st_ctim);
        d.ftLastAccessTime = fileTimeOf(st.st_atim);
        d.ftLastWriteTime = fileTimeOf(st.st_mtim);
        // Folders report size 0. A size splits into 32-bit halves: 0x140000000 gives high 1 and
        // low 0x40000000.
        const auto size = S_ISDIR(st.st_mode) ? 0u : static_cast<std::uint64_t>(st.st_size);
        d.nFileSizeHigh = static_cast<DWORD>(size >> 32);
        d.nFileSizeLow = static_cast<DWORD>(size);
        // The NUL goes too; the MAX_PATH check above keeps name and NUL within cFileName.
        std::memcpy(d.cFileName, name.c_str(), name.size() + 1);
        found.push_back(d);
    }
    closedir(dir);
    if (found.empty()) {
        SetLastError(ERROR_FILE_NOT_FOUND);
        return INVALID_HANDLE_VALUE;
    }
    std::sort(found.begin(), found.end(), [](const WIN32_FIND_DATAA& a, const WIN32_FIND_DATAA& b) {
        const int ra = rank(a.cFileName), rb = rank(b.cFileName);
        if (ra != rb)
            return ra < rb;
        // Names equal but for case fall back to a byte comparison, so the order is total and does
        // not depend on readdir's order.
        const int c = platform::compareNoCaseCp932(a.cFileName, b.cFileName);
        return c != 0 ? c < 0 : std::strcmp(a.cFileName, b.cFileName) < 0;
    });
    *data = found.front();
    auto search = std::make_shared<FindObject>(std::move(found));
    // The first match is already in `data`, so the next call starts at the second.
    search->next = 1;
    SetLastError(ERROR_SUCCESS);
    return platform::kernel::addHandle(std::move(search));
}

BOOL FindNextFileA(HANDLE search, LPWIN32_FIND_DATAA data)
{
    // The object is held through the returned pointer, so it lasts to the end of this call.
    auto s = platform::kernel::lookup<FindObject>(search);
    if (!s) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    if (data == nullptr) {
        SetLastError(ERROR_INVALID_PARAMETER);
        return FALSE;
    }
    std::lock_guard<std::mutex> guard(s->lock);
    if (s->next >= s->found.size()) {
        SetLastError(ERROR_NO_MORE_FILES);
        return FALSE;
    }
    *data = s->found[s->next++];
    return TRUE;
}

BOOL FindClose(HANDLE search)
{
    // The lookup first checks that the handle is a search, so FindClose does not close a file or
    // any other kind of handle.
    if (!platform::kernel::lookup<FindObject>(search) || !platform::kernel::removeHandle(search)) {
        SetLastError(ERROR_INVALID_HANDLE);
        return FALSE;
    }
    return TRUE;
}
