#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "platform/codec.h"
#include "platform/posix_io.h"

namespace vcl {

namespace {

using posix::ErrorText;
using posix::WriteAll;
using posix::WriteError;

std::string ReadError(const std::string& path, int err) {
    return "ファイル「" + path + "」を読み込めません：" + ErrorText(err);
}

std::string NotRegularError(const std::string& path) {
    return "ファイル「" + path +
           "」を読み込めません：普通のファイルではありません（FIFO や装置など）";
}

// A number of bytes with its digits in groups of three: "67,108,864".
std::string GroupedDigits(std::uint64_t n) {
    const std::string digits = std::to_string(n);
    // Appended digit by digit: GCC 12 at -O3 takes an insert into the string for an overlapping
    // copy (a false -Wrestrict).
    std::string grouped;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && (digits.size() - i) % 3 == 0) grouped += ',';
        grouped += digits[i];
    }
    return grouped;
}

static_assert(kMaxReadFileBytes == 67108864, "the limit the message names");

std::string TooLargeError(const std::string& path, std::uint64_t size) {
    return "ファイル「" + path + "」を読み込めません：大きすぎます（" + GroupedDigits(size) +
           " バイト。読み込めるのは 67,108,864 バイト（64 MiB）までです）";
}

// Appends `bytes` to the file, creating it when missing; the file is open only during the call.
bool AppendToFile(const std::string& path, std::string_view bytes, std::string& error) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0666);
    if (fd < 0) {
        error = WriteError(path, errno);
        return false;
    }
    if (!WriteAll(fd, bytes)) {
        error = WriteError(path, errno);
        ::close(fd);
        return false;
    }
    if (::close(fd) != 0) {
        error = WriteError(path, errno);
        return false;
    }
    return true;
}

// The file a write of `path` replaces: a symbolic link is followed to its target.
std::string ReplacedFile(const std::string& path) {
    struct stat st;
    if (::lstat(path.c_str(), &st) == 0 && S_ISLNK(st.st_mode)) {
        if (char* real = ::realpath(path.c_str(), nullptr)) {
            std::string target = real;
            std::free(real);
            return target;
        }
    }
    return path;
}

// Creates a new empty file beside `target`; returns its descriptor or -1 (errno set).
int CreateTemporaryBeside(const std::string& target, std::string& temp) {
    static std::atomic<unsigned> counter{0};
    const std::size_t slash = target.rfind('/');
    const std::string dir =
        slash == std::string::npos ? std::string() : target.substr(0, slash + 1);
    const std::string base = slash == std::string::npos ? target : target.substr(slash + 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        const auto tick = std::chrono::steady_clock::now().time_since_epoch().count();
        temp = dir + "." + base + ".tmp" + std::to_string(::getpid()) + "-" +
               std::to_string(counter++) + "-" + std::to_string(tick % 1000000);
        const int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    return -1;
}

}  // namespace

bool ReadFileBytes(const std::string& path, std::string& bytes, std::string& error) {
    bytes.clear();
    // Opening without blocking: a FIFO without a writer, or a device that waits, must not stop the
    // program. What the open gives is judged on the descriptor itself, so a file swapped for
    // another kind after a look at its name is refused all the same.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0) {
        error = ReadError(path, errno);
        return false;
    }
    struct stat st;
    bool ok = ::fstat(fd, &st) == 0;
    if (!ok) {
        error = ReadError(path, errno);
    } else if (S_ISDIR(st.st_mode)) {
        ok = false;
        error = ReadError(path, EISDIR);
    } else if (!S_ISREG(st.st_mode)) {
        ok = false;
        error = NotRegularError(path);
    } else if (static_cast<std::uint64_t>(st.st_size) > kMaxReadFileBytes) {
        ok = false;
        error = TooLargeError(path, static_cast<std::uint64_t>(st.st_size));
    } else if (const int flags = ::fcntl(fd, F_GETFL);
               flags < 0 || ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK) != 0) {
        // A regular file reads alike either way; without the flag no read of it can end early.
        ok = false;
        error = ReadError(path, errno);
    }
    // A file that tells no size (as in /proc) or grows meanwhile is read up to the limit and one
    // byte more, which is then refused.
    std::size_t size = 0;
    if (ok) bytes.resize(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 4096);
    while (ok) {
        if (size == bytes.size())
            bytes.resize(std::min<std::size_t>(bytes.size() * 2, kMaxReadFileBytes + 1));
        const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) {
            ok = false;
            error = ReadError(path, errno);
        } else if (n == 0) {
            break;
        } else if ((size += static_cast<std::size_t>(n)) > kMaxReadFileBytes) {
            ok = false;
            const bool told = ::fstat(fd, &st) == 0 && st.st_size > 0;
            error = TooLargeError(path, told ? static_cast<std::uint64_t>(st.st_size) : size);
        }
    }
    ::close(fd);
    bytes.resize(ok ? size : 0);
    return ok;
}

bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error) {
    const std::string target = ReplacedFile(path);
    std::string temp;
    const int fd = CreateTemporaryBeside(target, temp);
    if (fd < 0) {
        error = WriteError(path, errno);
        return false;
    }
    struct stat old;
    bool ok = true;
    if (::stat(target.c_str(), &old) == 0 && S_ISREG(old.st_mode))
        ok = ::fchmod(fd, old.st_mode & 07777) == 0;  // the new file keeps the old one's mode
    ok = ok && WriteAll(fd, bytes) && ::fsync(fd) == 0;
    int err = errno;
    if (::close(fd) != 0 && ok) {
        ok = false;
        err = errno;
    }
    if (ok && ::rename(temp.c_str(), target.c_str()) != 0) {
        ok = false;
        err = errno;
    }
    if (!ok) {
        ::unlink(temp.c_str());
        error = WriteError(path, err);
    }
    return ok;
}

std::vector<std::string> SplitTextLinesRaw(const std::string& bytes) {
    std::vector<std::string> lines;
    std::size_t end = bytes.find('\x1A');
    if (end == std::string::npos) end = bytes.size();
    std::string line;
    bool open = false;  // a line has begun that no line end has closed yet
    for (std::size_t i = 0; i < end; ++i) {
        const char c = bytes[i];
        if (c == '\n') {
            lines.push_back(std::move(line));
            line.clear();
            open = false;
            continue;
        }
        open = true;
        if (c == '\r') continue;  // before LF part of the line end, else left out
        // Copy the run up to the next line end byte at once (lines may be very long).
        std::size_t j = i + 1;
        while (j < end && bytes[j] != '\n' && bytes[j] != '\r') ++j;
        line.append(bytes, i, j - i);
        i = j - 1;
    }
    if (open) lines.push_back(std::move(line));
    return lines;
}

TextReadResult ReadTextLines(const std::string& path) {
    TextReadResult result;
    std::string bytes;
    if (!ReadFileBytes(path, bytes, result.error)) return result;
    result.raw_lines = SplitTextLinesRaw(bytes);
    bytes.clear();
    bytes.shrink_to_fit();
    result.lines.reserve(result.raw_lines.size());
    for (const std::string& line : result.raw_lines) result.lines.push_back(DecodeCp932(line));
    result.ok = true;
    return result;
}

bool TextAppender::AppendLine(const std::string& utf8_line) {
    std::string bytes = EncodeCp932(utf8_line);
    bytes += "\r\n";
    return AppendToFile(path_, bytes, error_);
}

bool TextAppender::AppendRaw(const std::string& bytes) {
    return AppendToFile(path_, bytes, error_);
}

}  // namespace vcl
