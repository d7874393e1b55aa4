// One block appended to a text file as a unit: the file is opened (or created) first, the lines
// are gathered, and the block is written at the end. A failed write leaves the file as it was
// before: cut back to its old length, or removed when the block created it.
#pragma once

#include <string>

namespace vcl {

class TextBlockAppender {
  public:
    TextBlockAppender() = default;
    ~TextBlockAppender();
    TextBlockAppender(const TextBlockAppender&) = delete;
    TextBlockAppender& operator=(const TextBlockAppender&) = delete;

    // Opens the file for appending at its end, creating it when missing. False with a reason.
    bool Open(const std::string& path);
    // Adds a line (UTF-8, written in CP932 followed by CR LF).
    void AddLine(const std::string& utf8_line);
    // Adds bytes as they are.
    void AddRaw(const std::string& bytes);
    // Writes the block, flushes it to disk and closes the file. False with a reason; the file is
    // then as it was before Open.
    bool Commit();
    // Gives the block up: nothing is written, and a file that Open created is removed.
    void Abandon();

    const std::string& Error() const { return error_; }

  private:
    void Restore();

    std::string path_;
    std::string block_;
    std::string error_;
    int fd_ = -1;
    long long old_size_ = 0;
    bool created_ = false;
};

}  // namespace vcl
