// Code page 932 at the file boundary: UTF-8 inside the program, CP932 on disk.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace vcl {

// Decodes CP932 bytes to UTF-8. Decoding is lossless: a byte (or byte pair) that CP932 cannot
// decode is carried as a private code point U+10FF00 + byte, which EncodeCp932 writes back as the
// original byte, so a file read and written again keeps every byte.
std::string DecodeCp932(std::string_view bytes);

// Encodes UTF-8 text to CP932. A character CP932 cannot hold becomes "?"; the carried code
// points of DecodeCp932 become their original bytes. Invalid UTF-8 bytes become "?".
std::string EncodeCp932(std::string_view utf8);

// Text as the user will see it after it has been stored: EncodeCp932 then DecodeCp932.
std::string NormalizeCp932(std::string_view utf8);

// True when the UTF-8 text contains the single character `ch` (one code point, given as UTF-8)
// as a whole character.
bool ContainsChar(std::string_view utf8, std::string_view ch);

// Splits UTF-8 text into its characters (code points), each as its UTF-8 bytes.
std::size_t CharCount(std::string_view utf8);

}  // namespace vcl
