#include "platform/text_block.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>

#include "platform/codec.h"
#include "platform/posix_io.h"

namespace vcl {

using posix::WriteAll;
using posix::WriteError;

TextBlockAppender::~TextBlockAppender() {
    if (fd_ >= 0) Abandon();
}

bool TextBlockAppender::Open(const std::string& path) {
    path_ = path;
    block_.clear();
    error_.clear();
    int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CLOEXEC);
    created_ = false;
    if (fd < 0 && errno == ENOENT) {
        fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        created_ = fd >= 0;
    }
    if (fd < 0) {
        error_ = WriteError(path, errno);
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        const int err = errno ? errno : EINVAL;
        ::close(fd);
        error_ = WriteError(path, S_ISDIR(st.st_mode) ? EISDIR : err);
        return false;
    }
    fd_ = fd;
    old_size_ = st.st_size;
    return true;
}

void TextBlockAppender::AddLine(const std::string& utf8_line) {
    AppendEncodedCp932(block_, utf8_line);
    block_ += "\r\n";
}

void TextBlockAppender::AddRaw(const std::string& bytes) { block_ += bytes; }

bool TextBlockAppender::Commit() {
    if (fd_ < 0) {
        error_ = WriteError(path_, EBADF);
        return false;
    }
    bool ok = WriteAll(fd_, block_) && ::fsync(fd_) == 0;
    int err = errno;
    if (!ok) Restore();
    if (::close(fd_) != 0 && ok) {
        ok = false;
        err = errno;
        const int fd = ::open(path_.c_str(), O_WRONLY | O_CLOEXEC);
        if (fd >= 0) {
            fd_ = fd;
            Restore();
            ::close(fd);
        }
    }
    fd_ = -1;
    if (!ok) {
        if (created_) ::unlink(path_.c_str());
        error_ = WriteError(path_, err);
    }
    block_.clear();
    return ok;
}

void TextBlockAppender::Abandon() {
    if (fd_ < 0) return;
    ::close(fd_);
    fd_ = -1;
    if (created_) ::unlink(path_.c_str());
    block_.clear();
}

void TextBlockAppender::Restore() {
    // The part of the block that reached the file goes; the earlier bytes stay.
    while (::ftruncate(fd_, static_cast<off_t>(old_size_)) != 0 && errno == EINTR) {
    }
    ::fsync(fd_);
}

}  // namespace vcl
