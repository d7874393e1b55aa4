#include "platform/codec.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <bit>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>

namespace vcl {

namespace {

// The tables are filled once from glibc's "CP932" converter; the conversions themselves are table
// lookups, so a 2 MB property file costs a few milliseconds and no converter state is shared.
constexpr char32_t kCarriedBase = 0x10FF00;
constexpr std::uint16_t kNoCode = 0xFFFF;  // not a CP932 code (a trail byte is at most 0xFC)
constexpr std::int32_t kNoSingle = -1;

bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool IsTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

// A character's UTF-8 bytes packed for one 4-byte store: the bytes in memory order in the low
// three bytes, the length in the high byte; 0 = no character.
using PackedUtf8 = std::uint32_t;

struct Tables {
    std::array<std::int32_t, 256> single;  // code point of a one-byte code, or kNoSingle
    std::array<char16_t, 128 * 256> pair;  // [(lead - 0x80) * 256 + trail]: code point, 0 = none
    std::array<std::uint16_t, 0x10000> encode;  // BMP code point -> CP932 code, or kNoCode
    std::array<PackedUtf8, 256> single_utf8;
    std::array<PackedUtf8, 128 * 256> pair_utf8;
};

PackedUtf8 Pack(char32_t cp) {  // a code point of the BMP
    unsigned char b[3];
    std::uint32_t len;
    if (cp < 0x80) {
        b[0] = static_cast<unsigned char>(cp);
        len = 1;
    } else if (cp < 0x800) {
        b[0] = static_cast<unsigned char>(0xC0 | (cp >> 6));
        b[1] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
        len = 2;
    } else {
        b[0] = static_cast<unsigned char>(0xE0 | (cp >> 12));
        b[1] = static_cast<unsigned char>(0x80 | ((cp >> 6) & 0x3F));
        b[2] = static_cast<unsigned char>(0x80 | (cp & 0x3F));
        len = 3;
    }
    std::uint32_t packed = 0;
    for (std::uint32_t k = 0; k < len; ++k) packed |= std::uint32_t{b[k]} << (8 * k);
    return packed | len << 24;
}

struct IconvCloser {
    void operator()(void* cd) const { iconv_close(static_cast<iconv_t>(cd)); }
};
using IconvHandle = std::unique_ptr<void, IconvCloser>;

IconvHandle OpenIconv(const char* to, const char* from) {
    iconv_t cd = iconv_open(to, from);
    if (cd == reinterpret_cast<iconv_t>(-1)) return nullptr;
    return IconvHandle(cd);
}

// Decodes exactly `n` bytes to one code point, or returns -1.
std::int64_t IconvDecodeOne(iconv_t cd, const unsigned char* bytes, std::size_t n) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char in[2];
    std::memcpy(in, bytes, n);
    char* ip = in;
    std::size_t il = n;
    char32_t out[2];
    char* op = reinterpret_cast<char*>(out);
    std::size_t ol = sizeof out;
    if (iconv(cd, &ip, &il, &op, &ol) == static_cast<std::size_t>(-1) || il != 0 ||
        ol != sizeof out - sizeof(char32_t))
        return -1;
    return out[0];
}

// Encodes one code point; returns the code or kNoCode.
std::uint16_t IconvEncodeOne(iconv_t cd, char32_t cp) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    char* ip = reinterpret_cast<char*>(&cp);
    std::size_t il = sizeof cp;
    unsigned char out[4];
    char* op = reinterpret_cast<char*>(out);
    std::size_t ol = sizeof out;
    if (iconv(cd, &ip, &il, &op, &ol) == static_cast<std::size_t>(-1) || il != 0) return kNoCode;
    const std::size_t n = sizeof out - ol;
    if (n == 1) return out[0];
    if (n == 2) return static_cast<std::uint16_t>(out[0] << 8 | out[1]);
    return kNoCode;
}

std::unique_ptr<Tables> BuildTables() {
    auto t = std::make_unique<Tables>();
    t->single.fill(kNoSingle);
    t->pair.fill(0);
    t->encode.fill(kNoCode);
    for (unsigned b = 0; b < 0x80; ++b) {  // the fallback when no converter exists: ASCII only
        t->single[b] = static_cast<std::int32_t>(b);
        t->encode[b] = static_cast<std::uint16_t>(b);
    }
    IconvHandle dec = OpenIconv("UTF-32LE", "CP932");
    IconvHandle enc = OpenIconv("CP932", "UTF-32LE");
    if (!dec || !enc) {
        // Every other byte is then carried through unchanged, so files still keep their bytes.
        std::fprintf(stderr, "mirvak: the CP932 converter of iconv is missing\n");
        return t;
    }
    auto* dcd = static_cast<iconv_t>(dec.get());
    auto* ecd = static_cast<iconv_t>(enc.get());
    for (unsigned b = 0x80; b < 0x100; ++b) {
        const unsigned char byte = static_cast<unsigned char>(b);
        const std::int64_t cp = IconvDecodeOne(dcd, &byte, 1);
        if (cp >= 0) {
            t->single[b] = static_cast<std::int32_t>(cp);
            continue;
        }
        if (!IsLeadByte(byte)) continue;
        for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
            const unsigned char two[2] = {byte, static_cast<unsigned char>(trail)};
            const std::int64_t c2 = IconvDecodeOne(dcd, two, 2);
            if (c2 > 0 && c2 < 0x10000)
                t->pair[(b - 0x80) * 256 + trail] = static_cast<char16_t>(c2);
        }
    }
    for (char32_t cp = 0x80; cp < 0x10000; ++cp) {
        if (cp >= 0xD800 && cp < 0xE000) continue;
        t->encode[cp] = IconvEncodeOne(ecd, cp);
    }
    return t;
}

std::unique_ptr<Tables> BuildAllTables() {
    std::unique_ptr<Tables> t = BuildTables();
    for (std::size_t b = 0; b < 256; ++b)
        t->single_utf8[b] =
            t->single[b] == kNoSingle ? 0 : Pack(static_cast<char32_t>(t->single[b]));
    for (std::size_t k = 0; k < t->pair.size(); ++k)
        t->pair_utf8[k] = t->pair[k] == 0 ? 0 : Pack(t->pair[k]);
    return t;
}

const Tables& GetTables() {
    static const std::unique_ptr<Tables> tables = BuildAllTables();
    return *tables;
}

// The four UTF-8 bytes of a carried byte: U+10FF00 + b is F4 8F BC..BF 80..BF.
char* PutCarried(char* o, unsigned char b) {
    o[0] = static_cast<char>(0xF4);
    o[1] = static_cast<char>(0x8F);
    o[2] = static_cast<char>(0xBC | (b >> 6));
    o[3] = static_cast<char>(0x80 | (b & 0x3F));
    return o + 4;
}

// Stores a packed character; the buffer has room for four bytes.
char* PutPacked(char* o, PackedUtf8 packed) {
    const std::uint32_t bytes = packed & 0xFFFFFF;
    std::memcpy(o, &bytes, 4);  // little-endian: the low byte first
    return o + (packed >> 24);
}

}  // namespace

std::size_t NextUtf8Char(std::string_view s, std::size_t i, char32_t& cp) {
    const auto at = [&](std::size_t k) { return static_cast<unsigned char>(s[k]); };
    const unsigned char b0 = at(i);
    if (b0 < 0x80) {
        cp = b0;
        return 1;
    }
    std::size_t len;
    char32_t min;
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        len = 2;
        cp = b0 & 0x1F;
        min = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        len = 3;
        cp = b0 & 0x0F;
        min = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        len = 4;
        cp = b0 & 0x07;
        min = 0x10000;
    } else {
        cp = kInvalidUtf8;
        return 1;
    }
    if (s.size() - i < len) {
        cp = kInvalidUtf8;
        return 1;
    }
    for (std::size_t k = 1; k < len; ++k) {
        const unsigned char b = at(i + k);
        if ((b & 0xC0) != 0x80) {
            cp = kInvalidUtf8;
            return 1;
        }
        cp = cp << 6 | (b & 0x3F);
    }
    if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp < 0xE000)) {
        cp = kInvalidUtf8;
        return 1;
    }
    return len;
}

std::size_t Cp932CharLength(std::string_view bytes, std::size_t i) {
    return IsLeadByte(static_cast<unsigned char>(bytes[i])) && i + 1 < bytes.size() &&
                   IsTrailByte(static_cast<unsigned char>(bytes[i + 1]))
               ? 2
               : 1;
}

void AppendDecodedCp932(std::string& out, std::string_view bytes) {
    static_assert(std::endian::native == std::endian::little);
    const Tables& t = GetTables();
    const auto* p = reinterpret_cast<const unsigned char*>(bytes.data());
    const std::size_t n = bytes.size();
    constexpr std::size_t kChunk = 4096;  // input bytes per step; at most 4 output bytes each
    std::size_t i = 0;
    while (i < n) {
        const std::size_t stop = std::min(n, i + kChunk);
        const std::size_t base = out.size();
        out.resize(base + (stop - i) * 4 + 8);
        char* const start = out.data() + base;
        char* o = start;
        while (i < stop) {
            const unsigned char b = p[i];
            if (b < 0x80) {
                *o++ = static_cast<char>(b);
                ++i;
            } else if (IsLeadByte(b) && i + 1 < n && IsTrailByte(p[i + 1])) {
                // A pair may straddle the chunk end: its bytes have room in the slack.
                if (const PackedUtf8 u = t.pair_utf8[(b - 0x80) * 256 + p[i + 1]]) {
                    o = PutPacked(o, u);
                } else {  // a pair without a character: both bytes are carried
                    o = PutCarried(PutCarried(o, b), p[i + 1]);
                }
                i += 2;
            } else if (const PackedUtf8 u = t.single_utf8[b]) {
                o = PutPacked(o, u);
                ++i;
            } else {
                o = PutCarried(o, b);
                ++i;
            }
        }
        out.resize(base + static_cast<std::size_t>(o - start));
    }
}

void AppendEncodedCp932(std::string& out, std::string_view utf8) {
    const Tables& t = GetTables();
    const auto* p = reinterpret_cast<const unsigned char*>(utf8.data());
    const std::size_t n = utf8.size();
    const std::size_t base = out.size();
    out.resize(base + n);  // no character gets longer in CP932
    char* const start = out.data() + base;
    char* o = start;
    std::size_t i = 0;
    while (i < n) {
        const unsigned char b = p[i];
        if (b < 0x80) {
            *o++ = static_cast<char>(b);
            ++i;
            continue;
        }
        char32_t cp;
        // The common case: a three-byte character whose lead byte needs no range check.
        if (((b >= 0xE1 && b <= 0xEC) || b == 0xEE || b == 0xEF) && i + 2 < n &&
            (p[i + 1] & 0xC0) == 0x80 && (p[i + 2] & 0xC0) == 0x80) {
            cp = (char32_t{b} & 0x0F) << 12 | (char32_t{p[i + 1]} & 0x3F) << 6 | (p[i + 2] & 0x3F);
            i += 3;
        } else {
            i += NextUtf8Char(utf8, i, cp);
        }
        if (cp >= kCarriedBase && cp <= kCarriedBase + 0xFF) {
            *o++ = static_cast<char>(cp - kCarriedBase);
            continue;
        }
        const std::uint16_t code = cp < 0x10000 ? t.encode[cp] : kNoCode;
        if (code == kNoCode) {
            *o++ = '?';
        } else if (code < 0x100) {
            *o++ = static_cast<char>(code);
        } else {
            *o++ = static_cast<char>(code >> 8);
            *o++ = static_cast<char>(code & 0xFF);
        }
    }
    out.resize(base + static_cast<std::size_t>(o - start));
}

std::string DecodeCp932(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() + bytes.size() / 2);
    AppendDecodedCp932(out, bytes);
    return out;
}

std::string EncodeCp932(std::string_view utf8) {
    std::string out;
    out.reserve(utf8.size());
    AppendEncodedCp932(out, utf8);
    return out;
}

std::string NormalizeCp932(std::string_view utf8) { return DecodeCp932(EncodeCp932(utf8)); }

bool ContainsChar(std::string_view utf8, std::string_view ch) {
    if (ch.empty()) return false;
    char32_t cp;
    for (std::size_t i = 0; i < utf8.size(); i += NextUtf8Char(utf8, i, cp)) {
        if (utf8.compare(i, ch.size(), ch) == 0) return true;
    }
    return false;
}

std::size_t CharCount(std::string_view utf8) {
    std::size_t count = 0;
    char32_t cp;
    for (std::size_t i = 0; i < utf8.size(); i += NextUtf8Char(utf8, i, cp)) ++count;
    return count;
}

std::vector<std::string> SplitChars(std::string_view utf8) {
    std::vector<std::string> chars;
    char32_t cp;
    for (std::size_t i = 0; i < utf8.size();) {
        const std::size_t len = NextUtf8Char(utf8, i, cp);
        chars.emplace_back(utf8.substr(i, len));
        i += len;
    }
    return chars;
}

}  // namespace vcl
