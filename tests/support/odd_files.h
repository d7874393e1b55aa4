// Files no program may read: a FIFO without a writer, a character device that never ends, and a
// file beyond the size the programs read (sparse, so it costs no disk).
#pragma once

#include <fcntl.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "platform/text_file.h"

namespace oddfiles {

enum class Kind { Fifo, ZeroDevice, TooLarge };

struct OddFile {
    const char* name;
    Kind kind;
};

inline constexpr OddFile kOddFiles[] = {
    {"Fifo", Kind::Fifo},
    {"ZeroDevice", Kind::ZeroDevice},
    {"TooLarge", Kind::TooLarge},
};

// The size of the too-large file: one byte beyond the limit.
inline constexpr std::uint64_t kTooLargeSize = vcl::kMaxReadFileBytes + 1;

// Makes the odd file at `path`; `head` is written at the start of the too-large one (the rest is
// a hole). The device is a node of its own for /dev/zero (1, 5) where the system lets us make
// one, so that nothing done to it can touch the system's; elsewhere a link to /dev/zero. False
// when the file could not be made.
inline bool Make(Kind kind, const std::string& path, const std::string& head = {}) {
    switch (kind) {
        case Kind::Fifo:
            return ::mkfifo(path.c_str(), 0666) == 0;
        case Kind::ZeroDevice:
            if (::mknod(path.c_str(), S_IFCHR | 0666, makedev(1, 5)) == 0) return true;
            return ::symlink("/dev/zero", path.c_str()) == 0;
        case Kind::TooLarge: {
            const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
            if (fd < 0) return false;
            bool ok = ::write(fd, head.data(), head.size()) == static_cast<ssize_t>(head.size());
            ok = ::ftruncate(fd, static_cast<off_t>(kTooLargeSize)) == 0 && ok;
            return ::close(fd) == 0 && ok;
        }
    }
    return false;
}

// True when `path` is still the odd file Make made: no program has replaced it.
inline bool StillThere(Kind kind, const std::string& path) {
    std::error_code ec;
    switch (kind) {
        case Kind::Fifo:
            return std::filesystem::is_fifo(std::filesystem::symlink_status(path, ec));
        case Kind::ZeroDevice:
            return std::filesystem::is_character_file(path, ec);
        case Kind::TooLarge:
            return std::filesystem::file_size(path, ec) == kTooLargeSize;
    }
    return false;
}

// The message part the read gives for the odd file: "ファイル「path」を読み込めません：reason".
inline std::string ReadRefusal(Kind kind, const std::string& path) {
    const std::string head = "ファイル「" + path + "」を読み込めません：";
    if (kind == Kind::TooLarge)
        return head +
               "大きすぎます（67,108,865 バイト。読み込めるのは 67,108,864 バイト（64 "
               "MiB）までです）";
    return head + "普通のファイルではありません（FIFO や装置など）";
}

}  // namespace oddfiles
