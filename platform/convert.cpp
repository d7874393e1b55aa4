/*
 * Parses whole decimal integers with std::from_chars and builds the library's error text for a
 * failed parse.
 */
#include "platform/convert.h"

#include <charconv>

namespace vcl {

std::optional<int> StrToIntOpt(std::string_view text) {
    // from_chars rejects a leading '+', so it is stripped here; a digit must follow, which rejects
    // "+", "+-5" and "+ 5".
    if (!text.empty() && text.front() == '+') {
        text.remove_prefix(1);
        if (text.empty() || text.front() < '0' || text.front() > '9') return std::nullopt;
    }
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::string InvalidIntegerMessage(const std::string& text) {
    return "'" + text + "' は有効な整数ではありません";
}

}  // namespace vcl
