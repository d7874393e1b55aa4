#include "platform/posix_io.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace vcl::posix {

std::string ErrorText(int err) {
    char buf[256];
    // GNU strerror_r: returns the message, which may or may not be in `buf`.
    return strerror_r(err, buf, sizeof buf);
}

std::string WriteError(const std::string& path, int err) {
    return "ファイル「" + path + "」に書き込めません：" + ErrorText(err);
}

bool WriteAll(int fd, std::string_view bytes) {
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    return true;
}

}  // namespace vcl::posix
