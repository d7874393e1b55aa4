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
    // Only a plain file can be cut back after a failed write (a folder does not open for writing).
    struct stat st;
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        if (created_) ::unlink(path.c_str());
        error_ = WriteError(path, EINVAL);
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
    const bool ok = WriteAll(fd_, block_) && ::fsync(fd_) == 0;
    const int err = errno;
    if (!ok) Restore();
    // Once fsync has succeeded the block is on disk: the close cannot lose it.
    ::close(fd_);
    fd_ = -1;
    block_.clear();
    if (ok) return true;
    if (created_) ::unlink(path_.c_str());
    error_ = WriteError(path_, err);
    return false;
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
