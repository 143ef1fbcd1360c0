/*
 * Claims a per-user object name by taking a non-blocking exclusive flock on a file in the session
 * folder, so while the returned descriptor stays open any other process asking for the same name
 * is refused.
 */
#include "session_names.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>

#include "../registry/settings_folder.h"

namespace platform::kernel {

int claimSessionName(const char* kind, const std::string& name, bool& elsewhere)
{
    elsewhere = false;
    const std::string folder = sessionFolder();
    if (folder.empty())
        return -1;
    // Names are code page 932 text of any bytes: the file is named by their
    // hexadecimal form.
    static const char kDigits[] = "0123456789abcdef";
    std::string file = folder + "/" + kind + "-";
    for (unsigned char c : name) {
        // Each byte becomes two lowercase hexadecimal digits, high half first: 0xA5 gives "a5".
        file += kDigits[c >> 4];
        file += kDigits[c & 15];
    }
    if (file.size() > 4000)
        return -1;
    const int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (fd < 0)
        return -1;
    int rc;
    do
        rc = ::flock(fd, LOCK_EX | LOCK_NB);
    while (rc != 0 && errno == EINTR);
    if (rc != 0) {
        // errno is read before close, which may change it; a lock failure for any other reason
        // leaves elsewhere false.
        elsewhere = errno == EWOULDBLOCK;
        ::close(fd);
        return -1;
    }
    return fd;
}

} // namespace platform::kernel
