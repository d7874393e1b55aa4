#include <gtest/gtest.h>
#include <iconv.h>

#include <cstring>
#include <map>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/codec.h"

namespace {

using vcl::DecodeCp932;
using vcl::EncodeCp932;

std::string Bytes(std::initializer_list<int> bytes) {
    std::string s;
    for (int b : bytes) s.push_back(static_cast<char>(b));
    return s;
}

// glibc's own answer for a whole byte string: its UTF-8, or nullopt when it does not decode.
std::optional<std::string> IconvDecode(const std::string& bytes) {
    iconv_t cd = iconv_open("UTF-8", "CP932");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    std::string in = bytes;
    char out[16];
    char* ip = in.data();
    std::size_t il = in.size();
    char* op = out;
    std::size_t ol = sizeof out;
    const std::size_t r = iconv(cd, &ip, &il, &op, &ol);
    iconv_close(cd);
    if (r == static_cast<std::size_t>(-1) || il != 0) return std::nullopt;
    return std::string(out, sizeof out - ol);
}

bool IsSingleByteChar(int b) { return IconvDecode(Bytes({b})).has_value(); }

// The two-byte codes that a decode and an encode turn into another code of the same character,
// as Windows does: NEC row 13 duplicates of JIS symbols, the NEC-selected IBM extensions, and
// IBM extensions that NEC row 13 or JIS already hold. {first code, first target, run length}.
struct Run {
    int from;
    int to;
    int count;
};
constexpr Run kCanonicalising[] = {
    {0x8790, 0x81E0, 1},  {0x8791, 0x81DF, 1},  {0x8792, 0x81E7, 1},  {0x8795, 0x81E3, 1},
    {0x8796, 0x81DB, 1},  {0x8797, 0x81DA, 1},  {0x879A, 0x81E6, 1},  {0x879B, 0x81BF, 1},
    {0x879C, 0x81BE, 1},  {0xED40, 0xFA5C, 35}, {0xED63, 0xFA80, 28}, {0xED80, 0xFA9C, 97},
    {0xEDE1, 0xFB40, 28}, {0xEE40, 0xFB5C, 35}, {0xEE63, 0xFB80, 28}, {0xEE80, 0xFB9C, 97},
    {0xEEE1, 0xFC40, 12}, {0xEEEF, 0xFA40, 10}, {0xEEF9, 0x81CA, 1},  {0xEEFA, 0xFA55, 3},
    {0xFA4A, 0x8754, 10}, {0xFA54, 0x81CA, 1},  {0xFA58, 0x878A, 1},  {0xFA59, 0x8782, 1},
    {0xFA5A, 0x8784, 1},  {0xFA5B, 0x81E6, 1},
};

std::map<int, int> CanonicalisingCodes() {
    std::map<int, int> codes;
    for (const Run& r : kCanonicalising)
        for (int k = 0; k < r.count; ++k) codes[r.from + k] = r.to + k;
    return codes;
}

std::string CodeBytes(int code) {
    return code < 0x100 ? Bytes({code}) : Bytes({code >> 8, code & 0xFF});
}

TEST(Codec, EverySingleByteCharacterRoundTrips) {
    for (int b = 0; b < 256; ++b) {
        const auto expected = IconvDecode(Bytes({b}));
        if (!expected) continue;
        EXPECT_EQ(DecodeCp932(Bytes({b})), *expected) << std::hex << b;
        EXPECT_EQ(EncodeCp932(*expected), Bytes({b})) << std::hex << b;
    }
}

TEST(Codec, EveryTwoByteCodeRoundTripsOrCanonicalisesAsListed) {
    const std::map<int, int> listed = CanonicalisingCodes();
    std::map<int, int> seen;
    int decodable = 0;
    for (int lead = 0x80; lead < 0x100; ++lead) {
        if (IsSingleByteChar(lead)) continue;
        for (int trail = 0; trail < 0x100; ++trail) {
            const std::string code = Bytes({lead, trail});
            const auto expected = IconvDecode(code);
            if (!expected) continue;
            ++decodable;
            const std::string utf8 = DecodeCp932(code);
            ASSERT_EQ(utf8, *expected) << std::hex << lead << trail;
            const std::string back = EncodeCp932(utf8);
            if (back != code) {
                ASSERT_EQ(back.size(), 2u);
                seen[lead << 8 | trail] = (static_cast<unsigned char>(back[0]) << 8) |
                                          static_cast<unsigned char>(back[1]);
                EXPECT_EQ(DecodeCp932(back), utf8) << "the target holds the same character";
            }
        }
    }
    EXPECT_EQ(seen, listed);
    EXPECT_EQ(decodable, 9604);  // JIS X 0208, NEC row 13, both IBM extensions, user area
}

TEST(Codec, EveryTwoByteStringRoundTripsExceptTheCanonicalisingCodes) {
    const std::map<int, int> listed = CanonicalisingCodes();
    for (int a = 0; a < 256; ++a) {
        for (int b = 0; b < 256; ++b) {
            const std::string bytes = Bytes({a, b});
            const auto it = listed.find(a << 8 | b);
            const std::string expected = it == listed.end() ? bytes : CodeBytes(it->second);
            ASSERT_EQ(EncodeCp932(DecodeCp932(bytes)), expected) << std::hex << a << ' ' << b;
        }
    }
}

TEST(Codec, ArbitraryBytesRoundTrip) {
    // Without the lead bytes of the canonicalising codes every byte string comes back exactly.
    std::mt19937 rng(932);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 200; ++round) {
        std::string bytes;
        const int length = round * 37 % 1000;
        while (static_cast<int>(bytes.size()) < length) {
            const int b = byte(rng);
            if (b == 0x87 || b == 0xED || b == 0xEE || b == 0xFA) continue;
            bytes.push_back(static_cast<char>(b));
        }
        ASSERT_EQ(EncodeCp932(DecodeCp932(bytes)), bytes) << "round " << round;
    }
}

TEST(Codec, UndecodableBytesAreCarriedAsPrivateCodePoints) {
    struct Case {
        std::string bytes;
        std::string utf8;
    };
    const Case cases[] = {
        {Bytes({0x80}), "\U0010FF80"},
        {Bytes({0xA0}), "\U0010FFA0"},
        {Bytes({0xFD, 0xFE, 0xFF}), "\U0010FFFD\U0010FFFE\U0010FFFF"},
        // A pair without a character: both bytes are carried, the second is no backslash.
        {Bytes({0x85, 0x5C}), "\U0010FF85\U0010FF5C"},
        // A lead byte before a byte that cannot follow it, or at the end, is carried alone.
        {Bytes({0x81, 0x0A}), "\U0010FF81\n"},
        {Bytes({'a', 0x82}), "a\U0010FF82"},
        {Bytes({0x83, 0x5C}), "ソ"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DecodeCp932(c.bytes), c.utf8);
        EXPECT_EQ(EncodeCp932(c.utf8), c.bytes);
    }
}

TEST(Codec, CharactersCp932CannotHoldBecomeQuestionMarks) {
    struct Case {
        const char* utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"é", "?"},
        {"한", "?"},
        {"😀", "?"},
        {"a😀b", "a?b"},
        {"丂", "?"},  // a kanji outside JIS X 0208 and the IBM extensions
        {"日本", Bytes({0x93, 0xFA, 0x96, 0x7B})},
        // Mappings the converter has one way only, as the original platform's best fit.
        {"¥", "\\"},
        {"‾", "~"},
        {"−", Bytes({0x81, 0x7C})},
        {"〜", Bytes({0x81, 0x60})},
        // Invalid UTF-8: every bad byte becomes "?".
        {"\xE3\x81", "??"},
        {"\xC0\xAF", "??"},
        {"\xED\xA0\x80", "???"},  // a surrogate
        {"\xF4\x90\x80\x80", "????"},
    };
    for (const Case& c : cases) EXPECT_EQ(EncodeCp932(c.utf8), c.bytes) << c.utf8;
}

// glibc's own code for one code point, or "?" when it has none.
std::string IconvEncodeAlone(char32_t cp) {
    iconv_t cd = iconv_open("CP932", "UTF-32LE");
    EXPECT_NE(cd, reinterpret_cast<iconv_t>(-1));
    char* ip = reinterpret_cast<char*>(&cp);
    std::size_t il = sizeof cp;
    char out[8];
    char* op = out;
    std::size_t ol = sizeof out;
    const std::size_t r = iconv(cd, &ip, &il, &op, &ol);
    iconv_close(cd);
    const std::size_t n = sizeof out - ol;
    if (r == static_cast<std::size_t>(-1) || il != 0 || n == 0 || n > 2) return "?";
    return std::string(out, n);
}

// Every character of the BMP that a text can hold encodes as the converter encodes it alone:
// the tables, filled a row at a time, hold exactly its answers, also next to characters
// without a code.
TEST(Codec, EveryBmpCharacterEncodesAsTheConverterAlone) {
    for (char32_t cp = 0x80; cp < 0x10000; ++cp) {
        if (cp >= 0xD800 && cp < 0xE000) continue;
        std::string utf8;
        if (cp < 0x800) {
            utf8 = {static_cast<char>(0xC0 | (cp >> 6)), static_cast<char>(0x80 | (cp & 0x3F))};
        } else {
            utf8 = {static_cast<char>(0xE0 | (cp >> 12)),
                    static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                    static_cast<char>(0x80 | (cp & 0x3F))};
        }
        ASSERT_EQ(EncodeCp932(utf8), IconvEncodeAlone(cp))
            << std::hex << "U+" << static_cast<unsigned>(cp);
    }
}

TEST(Codec, NormalizeShowsWhatWillBeStored) {
    EXPECT_EQ(vcl::NormalizeCp932("擁壁 é ¥100"), "擁壁 ? \\100");
    EXPECT_EQ(vcl::NormalizeCp932("ｱア①"), "ｱア①");
    EXPECT_EQ(vcl::NormalizeCp932(""), "");
}

TEST(Codec, ContainsCharMatchesWholeCharactersOnly) {
    struct Case {
        const char* text;
        const char* ch;
        bool expected;
    };
    const Case cases[] = {
        {"打放し", "放", true}, {"ソ", "\\", false},  // 83 5C: its second byte is no backslash
        {"表面", "\\", false},  {"能力", "\\", false}, {"ｱ", "ア", false},
        {"ア", "あ", false},    {"Ａ", "A", false},    {"a\\b", "\\", true},
        {"", "a", false},       {"abc", "", false},    {"\U0010FF85\U0010FF5C", "\\", false},
        {"x\xE3y", "y", true},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vcl::ContainsChar(c.text, c.ch), c.expected) << c.text << " / " << c.ch;
}

TEST(Codec, CountsAndSplitsCharacters) {
    EXPECT_EQ(vcl::CharCount(""), 0u);
    EXPECT_EQ(vcl::CharCount("aｱ表\U0010FF80"), 4u);
    EXPECT_EQ(vcl::CharCount("a\xE3\x81"), 3u);
    const std::vector<std::string> expected = {"a", "ｱ", "表", "\xFF"};
    EXPECT_EQ(vcl::SplitChars("aｱ表\xFF"), expected);
}

// The conversion tables fill as conversions first need them; threads that convert at the same
// time, each the first to need a part of them, all get the whole answer.
TEST(Codec, ThreadsConvertingAtOnceGetTheSameText) {
    std::string all_pairs;
    for (int lead = 0x81; lead <= 0xFC; ++lead)
        for (int trail = 0x40; trail <= 0xFC; ++trail) all_pairs += Bytes({lead, trail});
    constexpr int kThreads = 4;
    std::vector<std::string> decoded(kThreads);
    std::vector<std::string> encoded(kThreads);
    std::vector<std::thread> threads;
    for (int t = 0; t < kThreads; ++t) {
        threads.emplace_back([&, t] {
            decoded[t] = DecodeCp932(all_pairs);
            encoded[t] = EncodeCp932(decoded[t]);
        });
    }
    for (std::thread& th : threads) th.join();
    const std::string expected = DecodeCp932(all_pairs);
    for (int t = 0; t < kThreads; ++t) {
        EXPECT_EQ(decoded[t], expected);
        EXPECT_EQ(encoded[t], EncodeCp932(expected));
    }
}

TEST(Codec, LongMixedTextRoundTrips) {
    std::string utf8;
    for (int i = 0; i < 20000; ++i) utf8 += "延長さ=12500、ｺﾝｸﾘｰﾄ①";
    const std::string bytes = EncodeCp932(utf8);
    EXPECT_EQ(bytes.find('?'), std::string::npos);
    EXPECT_EQ(DecodeCp932(bytes), utf8);
}

}  // namespace
