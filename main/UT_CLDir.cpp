/*
 * Reads whole millimetre numbers from text, rounds them to 10 mm or to whole units, and splits
 * file paths. MmRound relies on ParseWholeNumber and shows kMmRoundMessage for any text it
 * rejects. The path helpers cut at the last separator byte and count the extension in UTF-8
 * characters.
 */
#include "main/UT_CLDir.h"

#include "platform/codec.h"
#include "platform/filesys.h"

const char* const kMmRoundMessage = "全数量は㎜単位で入力して下さい\n\r  （裏画面も含みます！！)";

bool ParseWholeNumber(const std::string& text, std::int32_t& value) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    int base = 10;
    if (i < text.size() && (text[i] == '$' || text[i] == 'x' || text[i] == 'X')) {
        base = 16;
        ++i;
    } else if (i + 1 < text.size() && text[i] == '0' &&
               (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    // A sign or prefix with no digits after it, or an empty text, is no number. Trailing blanks
    // also fail, inside the loop.
    if (i >= text.size()) return false;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9')
            digit = c - '0';
        else if (base == 16 && c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (base == 16 && c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        else
            return false;
        magnitude = magnitude * base + digit;
        // Stopping just past 2^32 keeps the 64-bit accumulator from overflowing on long digit
        // strings; the exact range is checked after the loop.
        if (magnitude > (std::int64_t{1} << 32)) return false;
    }
    if (base == 16) {
        // A hexadecimal number is read as the 32-bit pattern it spells.
        if (magnitude > 0xFFFFFFFFLL) return false;
        auto bits = static_cast<std::uint32_t>(magnitude);
        // Negation wraps, so "-$1" and "$FFFFFFFF" both give -1.
        if (negative) bits = 0u - bits;
        value = static_cast<std::int32_t>(bits);
        return true;
    }
    const std::int64_t signed_value = negative ? -magnitude : magnitude;
    // "-2147483648" is read, but "2147483648" fails.
    if (signed_value < INT32_MIN || signed_value > INT32_MAX) return false;
    value = static_cast<std::int32_t>(signed_value);
    return true;
}

std::int64_t MmRound(const std::string& text, vcl::Services& services) {
    std::int32_t read = 0;
    if (!ParseWholeNumber(text, read)) {
        services.ShowMessage(kMmRoundMessage);
        return 0;
    }
    const std::int64_t a = read;
    // Division truncates toward zero. For example, 1234 gives t = 1230 and r = 4, so the result is
    // 1230; 1235 rounds up to 1240; -1237 gives r = -7, so it stays -1230.
    std::int64_t t = (a / 10) * 10;
    const std::int64_t r = a - t;
    if (r >= 5) t += 10;
    return t;
}

std::int64_t RoundOff(long double x) {
    // The cast truncates, so adding or subtracting 0.5 first rounds halves away from zero: 2.5
    // gives 3 and -2.5 gives -3.
    if (x >= 0) return static_cast<std::int64_t>(x + 0.5L);
    return static_cast<std::int64_t>(x - 0.5L);
}

namespace {

// Byte offset of the last separator, or npos. Paths are UTF-8, so a separator byte is always a
// character of its own.
std::size_t LastSeparator(const std::string& path) { return path.rfind(vcl::kPathSeparator); }

// Drops the last `n` characters of UTF-8 text.
std::string DropLastChars(const std::string& s, std::size_t n) {
    std::size_t end = s.size();
    while (n > 0 && end > 0) {
        --end;
        while (end > 0 && (static_cast<unsigned char>(s[end]) & 0xC0) == 0x80) --end;
        --n;
    }
    return s.substr(0, end);
}

}  // namespace

std::string FileTitle(const std::string& path) {
    const std::size_t sep = LastSeparator(path);
    const std::string name = sep == std::string::npos ? path : path.substr(sep + 1);
    // "dir/Qrtt.dat" gives "Qrtt"; a name of four characters or fewer gives an empty title.
    return DropLastChars(name, 4);
}

std::string FileDir(const std::string& path) {
    const std::size_t sep = LastSeparator(path);
    if (sep == std::string::npos) return {};
    return path.substr(0, sep);
}
