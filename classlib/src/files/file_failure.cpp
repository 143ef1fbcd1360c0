#include "file_failure.h"

#include <cstdint>

#include "platform/msgbox.h"

namespace vr::files {

namespace {

// The reasons that every operation shares.
const char* commonReason(DWORD code)
{
    switch (code) {
    case ERROR_NOT_READY:
        return "\nドライブの準備ができていません";
    case ERROR_GEN_FAILURE:
        return "\nメディアはフォーマットされていないか、準備ができていません";
    default:
        return nullptr;
    }
}

void appendOpenReason(VrString& message, DWORD code)
{
    switch (code) {
    case ERROR_FILE_NOT_FOUND:
        message.append("が\n見付かりません");
        return;
    case ERROR_PATH_NOT_FOUND:
        message.append("で\n指定されたパスが見付かりません");
        return;
    case ERROR_ACCESS_DENIED:
        message.append("\nアクセスが拒否されました");
        return;
    case ERROR_SHARING_VIOLATION:
        message.append("は\n他のアプリケーションによって開かれています");
        return;
    case ERROR_BAD_NETPATH:
    case ERROR_BAD_NET_NAME:
        message.append("ネットワークドライブにアクセスできません");
        return;
    case 2118:
        message.append("\nネットワークドライブにアクセス権がありません");
        return;
    default:
        message.append("\n未知のエラーです code:");
        message.appendUnsigned(code);
        return;
    }
}

void appendReadReason(VrString& message, DWORD code, HANDLE handle)
{
    switch (code) {
    case ERROR_ACCESS_DENIED:
        message.append("への\nアクセスは拒否されました。");
        return;
    case ERROR_SHARING_VIOLATION:
        message.append("は\n他のアプリケーションから利用されています");
        return;
    case ERROR_LOCK_VIOLATION:
        message.append("は\n他のプロセスがファイルをロックしています");
        return;
    default:
        message.append("読み込みできません\nError code : ");
        message.appendUnsigned(code);
        message.append("\nFile handle : ");
        message.appendUnsigned(static_cast<DWORD>(reinterpret_cast<std::uintptr_t>(handle)));
        return;
    }
}

void appendWriteReason(VrString& message, DWORD code)
{
    switch (code) {
    case ERROR_ACCESS_DENIED:
        message.append("は\n読み込み専用で開かれています");
        return;
    case ERROR_SHARING_VIOLATION:
        message.append("は\n他のアプリケーションから利用されています");
        return;
    case ERROR_LOCK_VIOLATION:
        message.append("は\n他のプロセスがファイルをロックしています");
        return;
    default:
        message.append("書き込みできません\nError code : ");
        message.appendUnsigned(code);
        return;
    }
}

} // namespace

VrString failureMessage(FileOperation operation, const char* name, DWORD code, HANDLE handle)
{
    VrString message(name);
    if (const char* common = commonReason(code)) {
        message.append(common);
        return message;
    }
    switch (operation) {
    case FileOperation::open:
        appendOpenReason(message, code);
        break;
    case FileOperation::read:
        appendReadReason(message, code, handle);
        break;
    case FileOperation::write:
        appendWriteReason(message, code);
        break;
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
