// The kind marker is a rule on the code-page-932 bytes of a line: its last three bytes are 81 7A
// and one more byte.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/codec.h"
#include "sheetprinter/kind_marker.h"

namespace {

struct MarkerCase {
    const char* cp932;  // the line's bytes
    bool marker;
    const char* last;          // the last character, as bytes
    const char* without_last;  // the line without it, as bytes
};

const MarkerCase kCases[] = {
    {"\x81\x79\x95\xA8\x8C\x8F\x96\xBC\x81\x46\x8E\xBB\x81\x7A"
     "1",
     true, "1", "\x81\x79\x95\xA8\x8C\x8F\x96\xBC\x81\x46\x8E\xBB\x81\x7A"},  // 【物件名：試】1
    {"\x81\x7A"
     "1",
     true, "1", "\x81\x7A"},  // 】1: three bytes
    {"\x81\x81\x7A"
     "1",
     true, "1", "\x81\x81\x7A"},  // ＝z1 ends 81 7A 31 as well
    {"\x81\x7A"
     "A",
     true, "A", "\x81\x7A"},                     // a letter: a marker all the same
    {"\x81\x7A\xB1", true, "\xB1", "\x81\x7A"},  // 】ｱ (one byte)
    {"\x81\x7A", false, "", ""},                 // 】 alone: two bytes
    {"", false, "", ""},
    {"a\x81\x7A", false, "", ""},         // ends in 】
    {"\x81\x7A\x83\x41", false, "", ""},  // 】ア: a double-byte last
    {"\x81\x7A"
     "12",
     false, "", ""},  // two digits after 】
    {"abc1", false, "", ""},
    // The bytes decide, not the characters they make: ED 81 is one character, yet the line ends
    // in 81 7A 31. ED 64 (a character encoded again as FA 81) followed by z3 is no marker.
    {"\xED\x81\x7A"
     "1",
     true, "1", "\xED\x81\x7A"},
    {"\xED\x64\x7A"
     "3",
     false, "", ""},
    {"\x87\x90\x81\x7A"
     "1",
     true, "1", "\x87\x90\x81\x7A"},  // ≒】1 keeps its NEC code, not 81 E0
    // 【物件名：纊】2 with the NEC-selected code ED 40, kept as it is (not as FA 5C).
    {"\x81\x79\x95\xA8\x8C\x8F\x96\xBC\x81\x46\xED\x40\x81\x7A"
     "2",
     true, "2", "\x81\x79\x95\xA8\x8C\x8F\x96\xBC\x81\x46\xED\x40\x81\x7A"},
};

TEST(KindMarker, IsReadFromTheLastThreeBytes) {
    for (const MarkerCase& c : kCases) {
        const std::optional<tovelbra::KindMarker> m = tovelbra::ReadKindMarker(c.cp932);
        ASSERT_EQ(m.has_value(), c.marker) << c.cp932;
        if (!m) continue;
        EXPECT_EQ(m->last_char, vcl::DecodeCp932(c.last)) << c.cp932;
        EXPECT_EQ(m->without_last, c.without_last) << c.cp932;
    }
}

}  // namespace
