#include "registry_store.h"

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "../files/files_internal.h"
#include "platform/kernel.h"
#include "platform/msgbox.h"
#include "platform/text.h"
#include "platform/registry.h"
#include "registry_file.h"
#include "settings_folder.h"

namespace platform::registry {

namespace {

std::shared_ptr<Key>& loadedRoot()
{
    static std::shared_ptr<Key> root;
    return root;
}

std::string readFileBounded(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    if (!in)
        return {};
    in.seekg(0, std::ios::end);
    const std::streamoff size = in.tellg();
    in.seekg(0, std::ios::beg);
    if (size <= 0)
        return {};
    std::string text(std::min(static_cast<std::size_t>(size), kMaxFileBytes), '\0');
    in.read(text.data(), static_cast<std::streamsize>(text.size()));
    text.resize(static_cast<std::size_t>(in.gcount()));
    return text;
}

// The failure of the last save on this thread, for its SettingsReport:
// the errno value (0: none) and the folder.
thread_local int unsavedError = 0;
thread_local std::string unsavedFolder;

std::string reasonFor(int error)
{
    switch (error) {
    case EACCES:
    case EPERM:
        return "このフォルダに書き込む権限がありません。";
    case EROFS:
        return "このフォルダは読み込み専用です。";
    case ENOSPC:
    case EDQUOT:
        return "ディスクの空きが足りません。";
    default:
        return std::strerror(error);
    }
}

} // namespace

SettingsReport::~SettingsReport()
{
    const int error = unsavedError;
    if (error == 0)
        return;
    unsavedError = 0;
    static std::atomic<bool> told{false};
    if (told.exchange(true))
        return;
    // The texts here are code page 932 already; the folder's name is UTF-8.
    const std::string text =
        "設定を保存できません。\n保存先: " + platform::utf8ToCp932(unsavedFolder) + "\n" + reasonFor(error);
    MessageBoxA(nullptr, text.c_str(), "velmora2", MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
}

std::mutex& storeLock()
{
    static std::mutex m;
    return m;
}

std::shared_ptr<Key> currentUserRoot()
{
    std::shared_ptr<Key>& root = loadedRoot();
    if (!root)
        root = parseRegistryText(readFileBounded(registryFilePath()));
    return root;
}

void saveCurrentUser()
{
    const std::string path = registryFilePath();
    const std::string text = formatRegistryText(*currentUserRoot());
    std::error_code ec;
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    // The settings are the user's own: the file is made readable by nobody else.
    if (!files::replaceWhole(path, text, 0600)) {
        const int error = errno != 0 ? errno : EIO;
        std::fprintf(stderr, "velmora2: cannot write the settings file %s: %s\n", path.c_str(), std::strerror(error));
        unsavedError = error;
        unsavedFolder = std::filesystem::path(path).parent_path().string();
    }
}

} // namespace platform::registry

namespace platform {

std::string registryFilePath() { return settingsFolder() + "/registry.txt"; }

void reloadRegistry()
{
    std::lock_guard<std::mutex> lock(registry::storeLock());
    if (auto& root = registry::loadedRoot(); root) {
        root->markDeleted();  // handles still open on the old tree fail from now on
        root.reset();
    }
}

} // namespace platform
