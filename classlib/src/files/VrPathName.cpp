/*
 * Builds and edits a Windows path held in a VrString. set resolves a leading "%:" to the CD-ROM
 * drive value and keeps UNC and drive-letter text as given; any other text is put behind the
 * current directory. setFolder fills the path from the module file, the Windows or system folder,
 * or a shell folder. The helpers find the name part and the extension by scanning back for the
 * last backslash or dot, and each one puts the string's cursor back at the start afterwards,
 * because the next scan begins at the cursor. Every rewrite goes through replaceText, which keeps
 * the block size.
 */
#include "vr/VrPathName.h"

#include <cstring>
#include <string>

#include "cdrom_drive.h"
#include "platform/files.h"
#include "platform/kernel.h"
#include "platform/msgbox.h"
#include "special_folder.h"

namespace {

// Module paths are fetched with this limit.
constexpr DWORD kModulePathLimit = 262;

// Character-wise test of the last character (a trailing 0x5C trail byte is
// not a backslash). A one-character text counts as lacking it because the
// step back from the end arrives at the start.
bool lacksBackslash(VrString& text)
{
    const int last = text.seek(-1, 2);
    // The seek leaves the cursor near the end, and later scans with skipToLast start from the
    // cursor, so it is reset to the front.
    text.cursor = text.buffer->text;
    return last != '\\';
}

// Offset of the name part: behind the last backslash, 0 when there is none.
int nameOffset(VrString& text)
{
    text.cursor = text.buffer->text;
    const char* slash = text.skipToLast("\\");
    text.cursor = text.buffer->text;
    // For example, "C:\\dir\\a.txt" has its last backslash at 6, so the name starts at 7; "a.txt"
    // gives 0.
    return slash ? static_cast<int>(slash - text.text()) + 1 : 0;
}

// Offset of the extension's dot in the name part, -1 when the name has none.
int dotOffset(VrString& text)
{
    const int name = nameOffset(text);
    text.cursor = text.buffer->text + name;
    // The search starts at the name part, so a dot in a folder name is never taken for an
    // extension: "C:\\v1.0\\readme" gives -1.
    const char* dot = text.skipToLast(".");
    text.cursor = text.buffer->text;
    return dot ? static_cast<int>(dot - text.text()) : -1;
}

void replaceText(VrString& path, const std::string& text)
{
    path.clear();  // keeps the block size
    path.append(text.c_str());
    path.cursor = path.buffer->text;
}

void reportCreateFailure(DWORD code)
{
    VrString message("VrPathName - create()");
    message.append("でエラーが発生しました\nエラーコードは、");
    message.appendUnsigned(code);
    message.append("です");
    MessageBoxA(nullptr, message.text(), "VrString class", MB_SETFOREGROUND | MB_TASKMODAL);
}

// The current directory with a trailing backslash; false (after the box)
// when it cannot be had.
bool currentDirectory(std::string& directory)
{
    char buffer[MAX_PATH] = {};
    const DWORD length = GetCurrentDirectoryA(sizeof buffer, buffer);
    // A length of the buffer size or more is the size that would be needed, so it is reported as
    // ERROR_INSUFFICIENT_BUFFER rather than used.
    if (length == 0 || length >= sizeof buffer) {
        reportCreateFailure(length == 0 ? GetLastError() : static_cast<DWORD>(ERROR_INSUFFICIENT_BUFFER));
        return false;
    }
    VrString text(buffer);
    directory = buffer;
    if (lacksBackslash(text)) {
        directory += '\\';
    }
    return true;
}

std::string withBackslash(const char* folder)
{
    VrString text(folder);
    std::string result = folder;
    if (lacksBackslash(text)) {
        result += '\\';
    }
    return result;
}

bool programFile(std::string& path)
{
    char buffer[kModulePathLimit] = {};
    const DWORD length = GetModuleFileNameA(nullptr, buffer, kModulePathLimit);
    // When the name is cut off, GetModuleFileNameA returns the limit itself, so a length at the
    // limit counts as a failure too.
    if (length == 0 || length >= kModulePathLimit) {
        return false;
    }
    path = buffer;
    return true;
}

} // namespace

VrPathName::VrPathName() : path(VrString::kPathBlockSize) {}

VrPathName::~VrPathName() = default;

// Puts the other path's text behind the current directory. When the directory cannot be had, the
// path is left as it was.
void VrPathName::setInCurrentDirectory(const VrPathName& other)
{
    std::string directory;
    if (currentDirectory(directory)) {
        replaceText(path, directory + other.path.text());
    }
}

void VrPathName::set(const VrString& text)
{
    set(text.text());
}

void VrPathName::set(const char* text)
{
    if (text == nullptr) {
        create();
        return;
    }
    // For example, "%:\\data\\x" with a stored value of "Q:" becomes "Q:\\data\\x". text[1] is
    // read only after text[0] matched, so it is at worst the terminator.
    if (text[0] == '%' && text[1] == ':') {
        replaceText(path, vr::files::cdromDriveValue() + (text + 2));
        return;
    }
    // Two leading backslashes (UNC) or a colon in second place mark an absolute path. The text[0]
    // test stops an empty string from being read past its terminator.
    if ((text[0] == '\\' && text[1] == '\\') || (text[0] != '\0' && text[1] == ':')) {
        replaceText(path, text);
        return;
    }
    std::string directory;
    // Without a current directory the name stays relative rather than
    // being glued to whatever the path held before.
    currentDirectory(directory);
    // For example, "a.txt" with the current directory "C:\\game" becomes "C:\\game\\a.txt".
    replaceText(path, directory + text);
}

void VrPathName::setFolder(int code)
{
    std::string folder;
    switch (code) {
    case kProgramFile:
        if (programFile(folder)) {
            replaceText(path, folder);
        }
        return;
    case kProgramFolder:
        if (programFile(folder)) {
            VrString file(folder.c_str());
            // Keeps everything up to and including the last backslash: "C:\\game\\run.exe" becomes
            // "C:\\game\\".
            replaceText(path, folder.substr(0, nameOffset(file)));
        }
        return;
    case kCurrentDirectory:
    // These codes are handled just like kCurrentDirectory.
    case 30588:
    case 30589:
    case 30590:
    case 30591:
    case 30592:
        create();
        return;
    case kWindowsFolder:
    case kSystemFolder: {
        char buffer[MAX_PATH] = {};
        const UINT length = code == kWindowsFolder ? GetWindowsDirectoryA(buffer, sizeof buffer)
                                                   : GetSystemDirectoryA(buffer, sizeof buffer);
        if (length != 0 && length < sizeof buffer) {
            replaceText(path, withBackslash(buffer));
        }
        return;
    }
    default:
        // The shell's answer goes through set, so a relative path would still get the current
        // directory in front. A trailing backslash is then added when it lacks one.
        if (vr::files::isShellFolderCode(code) && vr::files::shellFolderPath(code, folder)) {
            set(folder.c_str());
            replaceText(path, withBackslash(path.text()));
        }
        return;
    }
}

void VrPathName::create()
{
    std::string directory;
    if (currentDirectory(directory)) {
        replaceText(path, directory);
    }
}

int VrPathName::lacksTrailingBackslash()
{
    return lacksBackslash(path) ? 1 : 0;
}

void VrPathName::setExtension(const char* extension)
{
    // A path ending in a backslash names a folder and gets no extension. The extension replaces
    // everything from the dot and includes its own dot: "C:\\a.txt" with ".bmp" gives "C:\\a.bmp",
    // and "C:\\a" gives the same.
    if (extension == nullptr || !lacksBackslash(path)) {
        return;
    }
    const int dot = dotOffset(path);
    std::string text = path.text();
    if (dot >= 0) {
        text.resize(static_cast<std::size_t>(dot));
    }
    replaceText(path, text + extension);
}

int VrPathName::hasExtension(const char* extension)
{
    if (extension == nullptr || !lacksBackslash(path)) {
        return 0;
    }
    const int dot = dotOffset(path);
    if (dot < 0) {
        return 0;
    }
    // The text after the dot is compared without case, so the extension is passed without its dot:
    // "A.TXT" with "txt" gives 1.
    VrString own(path.text() + dot + 1);
    VrString wanted(extension);
    own.toLower();
    wanted.toLower();
    return std::strcmp(own.text(), wanted.text()) == 0 ? 1 : 0;
}

void VrPathName::folder(VrString& destination)
{
    const int name = nameOffset(path);
    destination.clear();
    // Copies the folder part with its trailing backslash. When the path has no backslash at all,
    // the whole path is copied.
    destination.appendCount(path.text(), name == 0 ? path.length() : name);
}

int VrPathName::isNetworkPath() const
{
    const char* text = path.text();
    return text[0] == '\\' && text[1] == '\\' ? 1 : 0;
}
