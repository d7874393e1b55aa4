#include "platform/text_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <chrono>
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
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        error = ReadError(path, errno);
        return false;
    }
    struct stat st;
    if (::fstat(fd, &st) == 0 && S_ISDIR(st.st_mode)) {
        ::close(fd);
        error = ReadError(path, EISDIR);
        return false;
    }
    std::size_t size = 0;
    bytes.resize(st.st_size > 0 ? static_cast<std::size_t>(st.st_size) + 1 : 4096);
    for (;;) {
        if (size == bytes.size()) bytes.resize(bytes.size() * 2);
        const ssize_t n = ::read(fd, bytes.data() + size, bytes.size() - size);
        if (n < 0) {
            if (errno == EINTR) continue;
            error = ReadError(path, errno);
            ::close(fd);
            bytes.clear();
            return false;
        }
        if (n == 0) break;
        size += static_cast<std::size_t>(n);
    }
    ::close(fd);
    bytes.resize(size);
    return true;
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
