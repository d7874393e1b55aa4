// tovelbra's kind marker: a line whose code-page-932 bytes end in 81 7A ("】") and one more byte,
// that last byte being the structure kind digit of mirvak's continuous text output.
#pragma once

#include <optional>
#include <string>

namespace tovelbra {

struct KindMarker {
    std::string last_char;     // the last byte as a character (UTF-8)
    std::string without_last;  // the line without its last byte (UTF-8)
};

// The marker parts of a line (UTF-8, as read from its CP932 file); nullopt when it is no marker.
// A line of fewer than three bytes is never one.
std::optional<KindMarker> ReadKindMarker(const std::string& line);

}  // namespace tovelbra
