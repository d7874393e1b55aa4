// Code page 932 at the file boundary: UTF-8 inside the program, CP932 on disk.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace vcl {

// Decodes CP932 bytes to UTF-8. A byte (or byte pair) that CP932 cannot decode is carried as a
// private code point U+10FF00 + byte, which EncodeCp932 writes back as the original byte.
// Decoding and encoding again gives back every byte except 398 two-byte codes, whose character
// has another code that the encoding writes instead:
//  - the NEC-selected IBM extensions, rows ED and EE (374 codes): the kanji ED40-EDFC and
//    EE40-EEEC become FA5C-FC4B, the small Roman numerals EEEF-EEF8 become FA40-FA49, EEF9
//    becomes 81CA and EEFA-EEFC become FA55-FA57;
//  - NEC row 13 symbols that JIS also holds (9 codes): 8790-8792, 8795-8797 and 879A-879C become
//    81E0 81DF 81E7, 81E3 81DB 81DA and 81E6 81BF 81BE;
//  - IBM extensions that NEC row 13 or JIS also hold (15 codes): FA4A-FA53 become 8754-875D,
//    FA54 becomes 81CA, FA58-FA5A become 878A 8782 8784 and FA5B becomes 81E6.
// A rule stated on a file's bytes is therefore tested on the bytes as read, not on decoded text.
std::string DecodeCp932(std::string_view bytes);

// Encodes UTF-8 text to CP932. A character CP932 cannot hold becomes "?"; the carried code
// points of DecodeCp932 become their original bytes. Invalid UTF-8 bytes become "?".
std::string EncodeCp932(std::string_view utf8);

// Text as the user will see it after it has been stored: EncodeCp932 then DecodeCp932.
std::string NormalizeCp932(std::string_view utf8);

// True when the UTF-8 text contains the single character `ch` (one code point, given as UTF-8)
// as a whole character.
bool ContainsChar(std::string_view utf8, std::string_view ch);

// The number of characters (code points) of UTF-8 text; an invalid byte counts as one.
std::size_t CharCount(std::string_view utf8);

// Splits UTF-8 text into its characters (code points), each as its UTF-8 bytes; an invalid byte
// is a character of its own.
std::vector<std::string> SplitChars(std::string_view utf8);

// The same conversions appending to `out`, for callers that build a whole file.
void AppendDecodedCp932(std::string& out, std::string_view bytes);
void AppendEncodedCp932(std::string& out, std::string_view utf8);

// The length (1 or 2) of the CP932 character at byte `i` (i < bytes.size()) as DecodeCp932 reads
// it: a lead byte followed by a trail byte is one character, even one CP932 leaves undefined.
std::size_t Cp932CharLength(std::string_view bytes, std::size_t i);

// The code point NextUtf8Char gives for an invalid byte.
inline constexpr char32_t kInvalidUtf8 = 0xFFFFFFFF;
// Reads the character at byte `i` (i < utf8.size()) into `cp` and returns its length in bytes; an
// invalid byte gives kInvalidUtf8 and length 1.
std::size_t NextUtf8Char(std::string_view utf8, std::size_t i, char32_t& cp);

}  // namespace vcl
