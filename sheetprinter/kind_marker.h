// tovelbra's kind marker: a line whose code-page-932 bytes end in 81 7A ("】") and one more byte,
// that last byte being the structure kind digit of mirvak's continuous text output.
#pragma once

#include <optional>
#include <string>

namespace tovelbra {

struct KindMarker {
    std::string last_char;     // the last byte as a character (UTF-8)
    std::string without_last;  // the line's bytes without its last byte (CP932)
};

// The marker parts of a line given by its bytes as read from the file (CP932); nullopt when it is
// no marker. A line of fewer than three bytes is never one. The bytes are tested as they stand:
// a decoded line encoded again can give other bytes for the same characters.
std::optional<KindMarker> ReadKindMarker(const std::string& bytes);

}  // namespace tovelbra
