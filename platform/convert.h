// Number conversions of the run-time library.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace vcl {

// The text read as a whole decimal number (an optional sign, then digits, nothing else), or
// nullopt when it is none or does not fit an int.
std::optional<int> StrToIntOpt(std::string_view text);

// The run-time library's report of a text that is no valid integer: "'A'
// は有効な整数ではありません".
std::string InvalidIntegerMessage(const std::string& text);

}  // namespace vcl
