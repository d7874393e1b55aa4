/*
 * Tests MmRound, which reads an integer text and rounds it to tens or else shows a message through
 * the services it is given. Also tests RoundOff's half-away-from-zero rounding and the split of a
 * path into FileTitle and FileDir.
 */
#include <gtest/gtest.h>

#include <limits>

#include "main/UT_CLDir.h"
#include "platform/testing/scripted_services.h"

namespace {

// text is the input, mm the expected result, and message whether exactly one message is expected.
struct MmCase {
    const char* text;
    std::int64_t mm;
    bool message;
};

void PrintTo(const MmCase& c, std::ostream* os) { *os << "[" << c.text << "]"; }

class MmRoundTest : public ::testing::TestWithParam<MmCase> {};

// A fresh ScriptedServices per case records the messages MmRound shows.
TEST_P(MmRoundTest, RoundsOrRefuses) {
    const MmCase& c = GetParam();
    vcl::testing::ScriptedServices services;
    EXPECT_EQ(MmRound(c.text, services), c.mm) << "text: [" << c.text << "]";
    const auto messages = services.Messages();
    if (c.message) {
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0], "全数量は㎜単位で入力して下さい\n\r  （裏画面も含みます！！)");
    } else {
        EXPECT_TRUE(messages.empty());
    }
}

// The remainder left after truncating toward zero is rounded up only at 5 or more, so 15 gives 20
// but -15 and -19 give -10. The $, 0x and x prefixes read hex, and $FFFFFFFF gives 0. The result
// is 64 bits wide, so 2147483647 gives 2147483650. Bad text, a trailing space, or a value outside
// 32 bits gives 0 and the message.
INSTANTIATE_TEST_SUITE_P(
    Cases, MmRoundTest,
    ::testing::Values(
        MmCase{"1234", 1230, false}, MmCase{"1235", 1240, false}, MmCase{"-1235", -1230, false},
        MmCase{" 70", 70, false}, MmCase{"4", 0, false}, MmCase{"5", 10, false},
        MmCase{"14", 10, false}, MmCase{"15", 20, false}, MmCase{"1005", 1010, false},
        MmCase{"-5", 0, false}, MmCase{"-15", -10, false}, MmCase{"-19", -10, false},
        MmCase{"-20", -20, false}, MmCase{"+25", 30, false}, MmCase{"0", 0, false},
        MmCase{"$10", 20, false}, MmCase{"0x1F", 30, false}, MmCase{"x0A", 10, false},
        MmCase{"0X64", 100, false}, MmCase{"$FFFFFFFF", 0, false},
        MmCase{"2147483647", 2147483650LL, false}, MmCase{"-2147483648", -2147483640LL, false},
        MmCase{"", 0, true}, MmCase{"12.5", 0, true}, MmCase{"70 ", 0, true},
        MmCase{"2147483648", 0, true}, MmCase{"-2147483649", 0, true}, MmCase{"１２", 0, true},
        MmCase{"-", 0, true}, MmCase{"$", 0, true}, MmCase{"0x", 0, true},
        MmCase{"$100000000", 0, true}, MmCase{"abc", 0, true}, MmCase{"1e3", 0, true}));

// Two of the three calls fail, and each failing call adds one message; "10" adds none.
TEST(MmRound, EachFailingCallShowsTheMessageOnce) {
    vcl::testing::ScriptedServices services;
    MmRound("", services);
    MmRound("x", services);
    MmRound("10", services);
    EXPECT_EQ(services.Messages().size(), 2u);
}

TEST(RoundOff, HalfAwayFromZero) {
    EXPECT_EQ(RoundOff(2.5L), 3);
    EXPECT_EQ(RoundOff(2.4999L), 2);
    EXPECT_EQ(RoundOff(-2.5L), -3);
    EXPECT_EQ(RoundOff(-0.4L), 0);
    EXPECT_EQ(RoundOff(0.5L), 1);
    EXPECT_EQ(RoundOff(-0.5L), -1);
    EXPECT_EQ(RoundOff(0.0L), 0);
    // 1e15 + 0.5 is exact in long double, so it rounds up to 1000000000000001.
    EXPECT_EQ(RoundOff(1e15L + 0.5L), 1000000000000001LL);
    // In extended precision 0.49999999999999994 + 0.5 stays below 1.
    EXPECT_EQ(RoundOff(0.49999999999999994L), 0);
}

struct PathCase {
    const char* path;
    const char* title;
    const char* dir;
};

void PrintTo(const PathCase& c, std::ostream* os) { *os << c.path; }

class PathTest : public ::testing::TestWithParam<PathCase> {};

// The title is the last component without its extension, and the directory is everything before
// the last separator. So "/a/b/c.d/x.Fa1" keeps the dot in c.d, and "/現場A.Fa1" gives an empty
// directory.
TEST_P(PathTest, SplitsAtTheLastSeparator) {
    EXPECT_EQ(FileTitle(GetParam().path), GetParam().title);
    EXPECT_EQ(FileDir(GetParam().path), GetParam().dir);
}

INSTANTIATE_TEST_SUITE_P(Cases, PathTest,
                         ::testing::Values(PathCase{"/物件/現場A.Fa1", "現場A", "/物件"},
                                           PathCase{"/現場A.Fa1", "現場A", ""},
                                           PathCase{"現場A.Fa1", "現場A", ""},
                                           // 表 and ソ end in the byte 0x5C in code page 932.
                                           PathCase{"/home/表ソ/能.Fa1", "能", "/home/表ソ"},
                                           PathCase{"/a/b/c.d/x.Fa1", "x", "/a/b/c.d"}));

}  // namespace
