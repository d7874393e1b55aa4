#include "platform/codec.h"

#include <iconv.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <bit>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <memory>
#include <mutex>

namespace vcl {

namespace {

// The tables come from glibc's "CP932" converter; the conversions themselves are table lookups,
// so a 2 MB property file costs a few milliseconds and no converter state is shared. A row of a
// table (the pairs of one lead byte, the code points with one high byte) is filled the first time
// a conversion needs it: a start that reads a few files pays for the rows their characters use.
constexpr char32_t kCarriedBase = 0x10FF00;
constexpr std::uint16_t kNoCode = 0xFFFF;  // not a CP932 code (a trail byte is at most 0xFC)

bool IsLeadByte(unsigned char b) { return (b >= 0x81 && b <= 0x9F) || (b >= 0xE0 && b <= 0xFC); }
bool IsTrailByte(unsigned char b) { return b >= 0x40 && b <= 0xFC && b != 0x7F; }

// A character's UTF-8 bytes packed for one 4-byte store: the bytes in memory order in the low
// three bytes, the length in the high byte; 0 = no character.
using PackedUtf8 = std::uint32_t;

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

// Encodes the code points `cps` in one run, as IconvEncodeOne would one by one, on a converter
// that skips what it cannot convert ("//IGNORE"): each code point is followed by a line feed,
// which no CP932 code contains, so the output splits into one piece per code point, empty for
// one without a code. (Stopping at each such character instead would make the converter redo
// the rest of the run each time.) False when the pieces do not come out as expected; the caller
// then encodes them one by one.
bool IconvEncodeRun(iconv_t ignoring, const char32_t* cps, std::size_t n, std::uint16_t* codes) {
    char32_t in[2 * 256];
    if (n > 256) return false;
    for (std::size_t k = 0; k < n; ++k) {
        in[2 * k] = cps[k];
        in[2 * k + 1] = U'\n';
    }
    unsigned char bytes[3 * 256];
    iconv(ignoring, nullptr, nullptr, nullptr, nullptr);
    char* ip = reinterpret_cast<char*>(in);
    std::size_t il = 2 * n * sizeof(char32_t);
    char* op = reinterpret_cast<char*>(bytes);
    std::size_t ol = sizeof bytes;
    while (il > 0) {
        const std::size_t before = il;
        // With "//IGNORE" the converter reports EILSEQ once it has skipped a character.
        if (iconv(ignoring, &ip, &il, &op, &ol) == static_cast<std::size_t>(-1) && errno != EILSEQ)
            return false;
        if (il == before) return false;
    }
    const std::size_t produced = sizeof bytes - ol;
    std::size_t j = 0;
    for (std::size_t k = 0; k < n; ++k) {
        std::size_t end = j;
        while (end < produced && bytes[end] != '\n') ++end;
        if (end == produced) return false;
        const std::size_t len = end - j;
        if (len == 0) {
            codes[k] = kNoCode;
        } else if (len == 1 && !IsLeadByte(bytes[j])) {
            codes[k] = bytes[j];
        } else if (len == 2 && IsLeadByte(bytes[j])) {
            codes[k] = static_cast<std::uint16_t>(bytes[j] << 8 | bytes[j + 1]);
        } else {
            return false;
        }
        j = end + 1;
    }
    return j == produced;
}

// Decodes the two-byte codes `pairs` (2 × n bytes) in one run, as IconvDecodeOne would one by
// one: a code without a character gets -1. False when the output does not match the codes one
// for one; the caller then decodes them one by one.
bool IconvDecodeRun(iconv_t cd, const unsigned char* pairs, std::size_t n, std::int64_t* cps) {
    iconv(cd, nullptr, nullptr, nullptr, nullptr);
    std::size_t k = 0;
    while (k < n) {
        char* ip = reinterpret_cast<char*>(const_cast<unsigned char*>(pairs + 2 * k));
        std::size_t il = (n - k) * 2;
        char32_t out[256];
        char* op = reinterpret_cast<char*>(out);
        std::size_t ol = sizeof out;
        // It stops at the first code without a character (EILSEQ); that step of the conversion
        // comes first, so stopping costs nothing.
        bool stopped = false;
        if (iconv(cd, &ip, &il, &op, &ol) == static_cast<std::size_t>(-1)) {
            if (errno != EILSEQ) return false;
            stopped = true;
        }
        if (il % 2 != 0) return false;
        const std::size_t converted = (n - k) - il / 2;
        if ((sizeof out - ol) != converted * sizeof(char32_t)) return false;
        for (std::size_t c = 0; c < converted; ++c) cps[k++] = out[c];
        if (stopped) {
            if (k >= n) return false;
            cps[k++] = -1;
            iconv(cd, nullptr, nullptr, nullptr, nullptr);
        }
    }
    return true;
}

class Tables {
  public:
    Tables() {
        for (unsigned b = 0; b < 0x80; ++b) single_utf8_[b] = Pack(b);
        dec_ = OpenIconv("UTF-32LE", "CP932");
        enc_ = OpenIconv("CP932", "UTF-32LE");
        ignoring_ = OpenIconv("CP932//IGNORE", "UTF-32LE");
        if (!dec_ || !enc_) {
            // ASCII only: every other byte is carried through unchanged, so files still keep
            // their bytes.
            std::fprintf(stderr, "mirvak: the CP932 converter of iconv is missing\n");
            dec_.reset();
            enc_.reset();
            ignoring_.reset();
            return;
        }
        for (unsigned b = 0x80; b < 0x100; ++b) {
            const unsigned char byte = static_cast<unsigned char>(b);
            const std::int64_t cp = IconvDecodeOne(Dec(), &byte, 1);
            if (cp >= 0) single_utf8_[b] = Pack(static_cast<char32_t>(cp));
        }
    }

    // The UTF-8 of one-byte codes (0 = none).
    PackedUtf8 Single(unsigned char b) const { return single_utf8_[b]; }

    // The UTF-8 of the pairs of lead byte `lead`, indexed by the trail byte (0 = none).
    const PackedUtf8* PairRow(unsigned char lead) {
        const std::size_t row = lead - 0x80u;
        if (!pair_ready_[row].load(std::memory_order_acquire)) FillPairRow(lead);
        return &pair_utf8_[row * 256];
    }

    // The CP932 codes of the code points U+hh00 to U+hhFF (kNoCode = none).
    const std::uint16_t* EncodeRow(unsigned high) {
        if (!encode_ready_[high].load(std::memory_order_acquire)) FillEncodeRow(high);
        return &encode_[high * 256];
    }

  private:
    iconv_t Dec() const { return static_cast<iconv_t>(dec_.get()); }
    iconv_t Enc() const { return static_cast<iconv_t>(enc_.get()); }
    iconv_t Ignoring() const { return static_cast<iconv_t>(ignoring_.get()); }

    void FillPairRow(unsigned char lead) {
        const std::lock_guard<std::mutex> lock(mutex_);
        const std::size_t row = lead - 0x80u;
        if (pair_ready_[row].load(std::memory_order_relaxed)) return;
        PackedUtf8* out = &pair_utf8_[row * 256];
        std::fill(out, out + 256, PackedUtf8{0});
        // A byte that is a character of its own starts no pair.
        if (dec_ && !Single(lead)) {
            unsigned char pairs[2 * 256];
            unsigned char trails[256];
            std::size_t n = 0;
            for (unsigned trail = 0x40; trail <= 0xFC; ++trail) {
                if (!IsTrailByte(static_cast<unsigned char>(trail))) continue;
                pairs[2 * n] = lead;
                pairs[2 * n + 1] = static_cast<unsigned char>(trail);
                trails[n++] = static_cast<unsigned char>(trail);
            }
            std::int64_t cps[256];
            if (!IconvDecodeRun(Dec(), pairs, n, cps)) {
                for (std::size_t k = 0; k < n; ++k)
                    cps[k] = IconvDecodeOne(Dec(), pairs + 2 * k, 2);
            }
            for (std::size_t k = 0; k < n; ++k)
                if (cps[k] > 0 && cps[k] < 0x10000)
                    out[trails[k]] = Pack(static_cast<char32_t>(cps[k]));
        }
        pair_ready_[row].store(true, std::memory_order_release);
    }

    void FillEncodeRow(unsigned high) {
        const std::lock_guard<std::mutex> lock(mutex_);
        if (encode_ready_[high].load(std::memory_order_relaxed)) return;
        std::uint16_t* out = &encode_[high * 256];
        // The code points iconv is asked about, in one run; the rest are settled here.
        char32_t asked[256];
        unsigned char lows[256];
        std::size_t n = 0;
        for (unsigned low = 0; low < 256; ++low) {
            const char32_t cp = high << 8 | low;
            if (cp < 0x80) {
                out[low] = static_cast<std::uint16_t>(cp);
            } else if ((cp >= 0xD800 && cp < 0xE000) || !enc_) {
                out[low] = kNoCode;
            } else {
                asked[n] = cp;
                lows[n++] = static_cast<unsigned char>(low);
            }
        }
        std::uint16_t codes[256];
        if (!ignoring_ || !IconvEncodeRun(Ignoring(), asked, n, codes)) {
            for (std::size_t k = 0; k < n; ++k) codes[k] = IconvEncodeOne(Enc(), asked[k]);
        }
        for (std::size_t k = 0; k < n; ++k) out[lows[k]] = codes[k];
        encode_ready_[high].store(true, std::memory_order_release);
    }

    std::mutex mutex_;  // the converters and the filling of rows
    IconvHandle dec_;
    IconvHandle enc_;
    IconvHandle ignoring_;  // as enc_, skipping what it cannot convert: for whole rows
    std::array<PackedUtf8, 256> single_utf8_{};
    std::array<std::atomic<bool>, 128> pair_ready_{};
    std::array<PackedUtf8, 128 * 256> pair_utf8_;  // [(lead - 0x80) * 256 + trail]
    std::array<std::atomic<bool>, 256> encode_ready_{};
    std::array<std::uint16_t, 0x10000> encode_;  // BMP code point -> CP932 code, or kNoCode
};

Tables& GetTables() {
    static Tables tables;
    return tables;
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
    Tables& t = GetTables();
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
                if (const PackedUtf8 u = t.PairRow(b)[p[i + 1]]) {
                    o = PutPacked(o, u);
                } else {  // a pair without a character: both bytes are carried
                    o = PutCarried(PutCarried(o, b), p[i + 1]);
                }
                i += 2;
            } else if (const PackedUtf8 u = t.Single(b)) {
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
    Tables& t = GetTables();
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
        const std::uint16_t code = cp < 0x10000 ? t.EncodeRow(cp >> 8)[cp & 0xFF] : kNoCode;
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
