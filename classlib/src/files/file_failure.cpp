#include "file_failure.h"

#include <cstdint>
#include <span>

#include "platform/msgbox.h"

namespace vr::files {

namespace {

struct Reason {
    DWORD code;
    const char* text;  // follows the file name
};

// The reasons that every operation shares; they win over the operation's own.
constexpr Reason kCommonReasons[] = {
    {ERROR_NOT_READY, "\nドライブの準備ができていません"},
    {ERROR_GEN_FAILURE, "\nメディアはフォーマットされていないか、準備ができていません"},
    // A full disk and a place that may not be written say why, rather than
    // a bare code: the player can do something about either.
    {ERROR_DISK_FULL, "は\nディスクの空きが足りないため書き込めません"},
    {ERROR_WRITE_PROTECT, "は\n書き込み禁止の場所にあります"},
};

constexpr Reason kOpenReasons[] = {
    {ERROR_FILE_NOT_FOUND, "が\n見付かりません"},
    {ERROR_PATH_NOT_FOUND, "で\n指定されたパスが見付かりません"},
    {ERROR_ACCESS_DENIED, "\nアクセスが拒否されました"},
    {ERROR_SHARING_VIOLATION, "は\n他のアプリケーションによって開かれています"},
    {ERROR_BAD_NETPATH, "ネットワークドライブにアクセスできません"},
    {ERROR_BAD_NET_NAME, "ネットワークドライブにアクセスできません"},
    {2118, "\nネットワークドライブにアクセス権がありません"},
};

// Reading and writing word a file another program holds alike.
constexpr const char* kInUse = "は\n他のアプリケーションから利用されています";
constexpr const char* kLocked = "は\n他のプロセスがファイルをロックしています";

constexpr Reason kReadReasons[] = {
    {ERROR_ACCESS_DENIED, "への\nアクセスは拒否されました。"},
    {ERROR_SHARING_VIOLATION, kInUse},
    {ERROR_LOCK_VIOLATION, kLocked},
};

constexpr Reason kWriteReasons[] = {
    {ERROR_ACCESS_DENIED, "は\n読み込み専用で開かれています"},
    {ERROR_SHARING_VIOLATION, kInUse},
    {ERROR_LOCK_VIOLATION, kLocked},
};

const char* find(std::span<const Reason> reasons, DWORD code)
{
    for (const Reason& reason : reasons) {
        if (reason.code == code) {
            return reason.text;
        }
    }
    return nullptr;
}

std::span<const Reason> reasonsFor(FileOperation operation)
{
    switch (operation) {
    case FileOperation::open:
        return kOpenReasons;
    case FileOperation::read:
        return kReadReasons;
    case FileOperation::write:
        break;
    }
    return kWriteReasons;
}

// The text for a code the operation has no reason for.
void appendUnknown(VrString& message, FileOperation operation, DWORD code, HANDLE handle)
{
    switch (operation) {
    case FileOperation::open:
        message.append("\n未知のエラーです code:");
        message.appendUnsigned(code);
        return;
    case FileOperation::read:
        message.append("読み込みできません\nError code : ");
        message.appendUnsigned(code);
        message.append("\nFile handle : ");
        message.appendUnsigned(static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(handle)));
        return;
    case FileOperation::write:
        message.append("書き込みできません\nError code : ");
        message.appendUnsigned(code);
        return;
    }
}

} // namespace

VrString failureMessage(FileOperation operation, const char* name, DWORD code, HANDLE handle)
{
    VrString message(name);
    const char* reason = find(kCommonReasons, code);
    if (reason == nullptr) {
        reason = find(reasonsFor(operation), code);
    }
    if (reason != nullptr) {
        message.append(reason);
    } else {
        appendUnknown(message, operation, code, handle);
    }
    return message;
}

bool askRetry(FileOperation operation, const VrString& message)
{
    const char* caption = operation == FileOperation::open   ? "VrFile - open"
                          : operation == FileOperation::read ? "VrFile - read"
                                                             : "VrFile - write";
    return MessageBoxA(nullptr, message.text(), caption, MB_SETFOREGROUND | MB_TASKMODAL | MB_RETRYCANCEL) ==
           IDRETRY;
}

} // namespace vr::files
