#include "read_only_folder.h"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>

namespace fs = std::filesystem;

namespace vrtest {

namespace {

constexpr uid_t kNobody = 65534;

void chmodTree(const fs::path& root, bool writable)
{
    auto set = [&](const fs::path& p) {
        std::error_code ec;
        if (fs::is_symlink(p, ec))
            return;
        fs::permissions(p, fs::perms::owner_write, writable ? fs::perm_options::add : fs::perm_options::remove, ec);
    };
    set(root);
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        set(it->path());
}

// Lets every user reach `path` (search rights on it and on the folders above).
void openTheWay(fs::path path)
{
    for (; !path.empty() && path != path.root_path(); path = path.parent_path()) {
        std::error_code ec;
        fs::permissions(path, fs::perms::others_exec | fs::perms::group_exec, fs::perm_options::add, ec);
    }
}

void chownTree(const fs::path& root)
{
    if (::lchown(root.c_str(), kNobody, kNobody) != 0)
        return;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        (void)::lchown(it->path().c_str(), kNobody, kNobody);
}

// Runs `body` in a child process (as "nobody" when `asNobody`): what the
// platform remembers of a folder it could not write (a box shown once, a
// path chosen) stays in the child. True when the child's body ran and no
// assertion in it failed.
bool inChild(const std::function<void()>& body, bool asNobody)
{
    std::fflush(nullptr);
    const pid_t child = ::fork();
    if (child == 0) {
        if (asNobody && (::setgid(kNobody) != 0 || ::setuid(kNobody) != 0))
            ::_exit(3);
        body();
        std::fflush(nullptr);
        ::_exit(::testing::Test::HasFailure() ? 1 : 0);
    }
    int status = 0;
    if (child < 0 || ::waitpid(child, &status, 0) != child)
        return false;
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

} // namespace

bool withReadOnlyFolder(const std::string& folder, const std::vector<std::string>& writable,
                        const std::function<void()>& body)
{
    if (::geteuid() != 0) {
        chmodTree(folder, false);
        const bool passed = inChild(body, false);
        chmodTree(folder, true);
        return passed;
    }
    openTheWay(folder);
    std::error_code ec;
    fs::permissions(folder, fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add, ec);
    for (auto it = fs::recursive_directory_iterator(folder, ec); !ec && it != fs::recursive_directory_iterator(); it.increment(ec))
        fs::permissions(it->path(), fs::perms::others_read | fs::perms::others_exec, fs::perm_options::add, ec);
    for (const std::string& w : writable) {
        openTheWay(w);
        chownTree(w);
    }
    return inChild(body, true);
}

} // namespace vrtest
