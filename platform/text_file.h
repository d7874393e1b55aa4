// Line-oriented text files in CP932.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace vcl {

struct TextReadResult {
    bool ok = false;
    std::string error;                   // reason, when !ok
    std::vector<std::string> lines;      // decoded to UTF-8
    std::vector<std::string> raw_lines;  // the same lines as read (CP932 bytes)
};

// Reads a text file line by line: a line ends at LF or CR LF, a lone CR is left out of the text,
// the byte 0x1A ends the text, and a final line end adds no empty line. Each line is given both
// decoded and as its bytes, for rules that are stated on the bytes.
TextReadResult ReadTextLines(const std::string& path);
// The same on bytes already in memory (the raw CP932 lines, not decoded).
std::vector<std::string> SplitTextLinesRaw(const std::string& bytes);

// The largest file the programs read: far above any real one (a continuous text output of 500
// pick-ups is about 2.3 MB), so that a huge file chosen by mistake is refused at once instead of
// taking minutes and gigabytes to show.
inline constexpr std::uint64_t kMaxReadFileBytes = std::uint64_t{64} << 20;

// Reads a whole file into `bytes`. Only a regular file of at most kMaxReadFileBytes is read; a
// FIFO or a device is refused without waiting for it. False with a reason naming the file in
// `error` when it cannot be read.
bool ReadFileBytes(const std::string& path, std::string& bytes, std::string& error);
// Replaces the file by `bytes` atomically: a temporary file in the same folder is written, flushed
// to disk and renamed over the file (a symbolic link is followed). A failure leaves the old file
// as it was and gives false with a reason naming the file in `error`.
bool WriteFileAtomically(const std::string& path, std::string_view bytes, std::string& error);

// Appends to a text file, creating it when missing. Each call opens and closes the file.
class TextAppender {
  public:
    explicit TextAppender(std::string path) : path_(std::move(path)) {}
    // Appends the line in CP932 followed by CR LF.
    bool AppendLine(const std::string& utf8_line);
    // Appends raw bytes unchanged (e.g. the block end LF CR followed by CR LF).
    bool AppendRaw(const std::string& bytes);
    const std::string& Error() const { return error_; }

  private:
    std::string path_;
    std::string error_;
};

}  // namespace vcl
