/*
 * Tables of expected rebar counts, lengths, grams and weights pin down TSR_CL_L and the free
 * counting functions beside it. Each case builds a fresh object with dimensions in millimetres and
 * a pitch and size per bar group. It then compares the per-group counts for each size, TotalLength
 * per mode and size, and the weights that Calc stores. The size is 0, 1 or 2 for all D10,
 * alternating or all D13, and -1 leaves a group out. The case names give mode 1 to walls, 2 to
 * bases and 3 to ditches. The last tests cover Calc's refusal message, its CalcStop on a zero or
 * overflowing section, and counts that are not clamped.
 */
#include <gtest/gtest.h>

#include <limits>

#include "calc/SRWtCALC.h"
#include "calc/calc_messages.h"
#include "calc/calc_stop.h"
#include "platform/testing/scripted_services.h"

namespace {

// One bar arrangement with its expected counts, lengths and weights.
struct BarCase {
    const char* name;
    int mode;
    std::int64_t width, base_thick, wall_thick, wall_height, length;
    std::int32_t size;  // all four groups
    bool base_double, wall_double;
    // D10 then D13: main, distribution, vertical, horizontal.
    std::int64_t d10[4], d13[4];
    // length10 and length13 are TotalLength sums in millimetres, grams are BarGrams of those sums,
    // and weight is what Calc leaves in WeightD10 and WeightD13.
    std::int64_t length10, length13;
    std::int64_t grams10, grams13;
    std::int64_t weight10, weight13;
};

// Builds the object for one case; the weights are left for Calc to fill.
TSR_CL_L Object(const BarCase& c) {
    TSR_CL_L bars;
    bars.Width = c.width;
    bars.BaseThick = c.base_thick;
    bars.WallThick = c.wall_thick;
    bars.WallHeight = c.wall_height;
    bars.Length = c.length;
    bars.MainPitch = bars.DistPitch = 200;
    bars.MainSize = bars.DistSize = c.size;
    // A mode 2 case leaves the stem pitches and sizes as the object starts;
    // BaseIgnoresStemPitchAndSize shows that Calc does not check them there.
    if (c.mode != 2) {
        bars.VertPitch = bars.HorizPitch = 200;
        bars.VertSize = bars.HorizSize = c.size;
    }
    bars.BaseDouble = c.base_double;
    bars.WallDouble = c.wall_double;
    return bars;
}

class BarObject : public ::testing::TestWithParam<BarCase> {};

// Checks count, then length, then grams, then Calc, so that a failure points at the step it comes
// from; Calc must also show no message.
TEST_P(BarObject, CountsLengthsAndWeights) {
    const BarCase& c = GetParam();
    TSR_CL_L bars = Object(c);
    EXPECT_EQ(bars.MainBarCount(1), c.d10[0]);
    EXPECT_EQ(bars.DistBarCount(1), c.d10[1]);
    EXPECT_EQ(bars.MainBarCount(2), c.d13[0]);
    EXPECT_EQ(bars.DistBarCount(2), c.d13[1]);
    if (c.mode != 2) {
        EXPECT_EQ(bars.VertBarCount(1), c.d10[2]);
        EXPECT_EQ(bars.HorizBarCount(1), c.d10[3]);
        EXPECT_EQ(bars.VertBarCount(2), c.d13[2]);
        EXPECT_EQ(bars.HorizBarCount(2), c.d13[3]);
    }
    // TotalLength sums count × bar length over the groups of the mode. In BaseDouble the
    // distribution bars also gain 2 × BaseThick (800 + 1600 = 2400), while in WallDoubleBase they
    // stay 1000 long.
    EXPECT_EQ(bars.TotalLength(c.mode, 1), c.length10);
    EXPECT_EQ(bars.TotalLength(c.mode, 2), c.length13);
    // BarGrams gets the table's lengths, not the object's. The D10 rows fit 0.5824 grams per
    // millimetre rounded to the nearest gram: 35100 gives 20442.24, so 20442.
    EXPECT_EQ(BarGrams(c.length10, false), c.grams10);
    EXPECT_EQ(BarGrams(c.length13, true), c.grams13);
    vcl::testing::ScriptedServices services;
    bars.Calc(c.mode, services);
    // A weight is grams / section / 10 rounded to the nearest unit. The wall section is (1500 ×
    // 300 + 250 × 1200) / 10000 = 75, so 20442 / 75 / 10 = 27.26 gives 27. The ditch rows fit a
    // section of (1000 × 150 + 2 × 150 × 600) / 10000 = 33: 18171 / 330 gives 55.
    EXPECT_EQ(bars.WeightD10, c.weight10);
    EXPECT_EQ(bars.WeightD13, c.weight13);
    EXPECT_TRUE(services.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, BarObject,
    ::testing::Values(
        BarCase{"WallAllD10",
                1,
                1500,
                300,
                250,
                1200,
                1000,
                0,
                false,
                false,
                {6, 7, 6, 8},
                {0, 2, 0, 1},
                6 * 1500 + 7 * 1000 + 6 * 1850 + 8 * 1000,
                3000,
                20442,
                3104,
                27,
                4},
        BarCase{"WallAllAlternating",
                1,
                1500,
                300,
                250,
                1200,
                1000,
                1,
                false,
                false,
                {3, 4, 3, 4},
                {4, 5, 4, 5},
                3 * 1500 + 4 * 1000 + 3 * 1850 + 4 * 1000,
                4 * 1500 + 5 * 1000 + 4 * 1960 + 5 * 1000,
                10512,
                24670,
                14,
                33},
        BarCase{"WallAllD13",
                1,
                1500,
                300,
                250,
                1200,
                1000,
                2,
                false,
                false,
                {0, 0, 0, 0},
                {6, 9, 6, 9},
                0,
                6 * 1500 + 9 * 1000 + 6 * 1960 + 9 * 1000,
                0,
                40109,
                0,
                53},
        // A double base layer doubles every base bar and lengthens each main bar by 2 x BaseThick;
        // the distribution bars keep the 2 D13 edge bars of each layer, whatever the flags.
        BarCase{"WallDoubleBase",
                1,
                1500,
                300,
                250,
                1200,
                1000,
                0,
                true,
                false,
                {6, 7, 6, 8},
                {0, 2, 0, 1},
                6 * 2 * 2100 + 7 * 2 * 1000 + 6 * 1850 + 8 * 1000,
                2 * 2 * 1000 + 1000,
                33954,
                5174,
                45,
                7},
        BarCase{"WallDoubleStem",
                1,
                1500,
                300,
                250,
                1200,
                1000,
                0,
                false,
                true,
                {6, 7, 6, 8},
                {0, 2, 0, 1},
                9000 + 7000 + 2 * 6 * 1850 + 2 * 8000,
                2000 + 2000,
                31566,
                4139,
                42,
                6},
        BarCase{"BaseAllD10",
                2,
                1200,
                800,
                0,
                800,
                800,
                0,
                false,
                false,
                {5, 5, 0, 0},
                {0, 2, 0, 0},
                10000,
                4000,
                5824,
                4139,
                6,
                4},
        BarCase{"BaseDouble",
                2,
                1200,
                800,
                0,
                800,
                800,
                0,
                true,
                false,
                {5, 5, 0, 0},
                {0, 2, 0, 0},
                5 * 2 * 2800 + 5 * 2 * 2400,
                2 * 2 * 2800 + 2 * 2 * 2400,
                30285,
                21524,
                30,
                22},
        BarCase{"DitchAllD10",
                3,
                1000,
                150,
                150,
                600,
                1000,
                0,
                false,
                false,
                {6, 4, 6, 4},
                {0, 2, 0, 1},
                31200,
                4000,
                18171,
                4139,
                55,
                13}),
    [](const auto& info) { return std::string(info.param.name); });

// The distribution bars of one layer do not depend on the double-layer flags: the layers are
// counted once, by the layer factor of the base. Width 1400 at 250: q = 6 (5.6 rounded up),
// m = q + 1 = 7. Only the distribution bars are chosen, so the total length of a size is theirs:
// count x layers x Length 1000.
struct DistCase {
    std::int32_t size;
    bool base_double, wall_double;
    std::int64_t d10, d13;
};

class Distribution : public ::testing::TestWithParam<DistCase> {};

TEST_P(Distribution, CountsDoNotLookAtTheLayers) {
    const DistCase& c = GetParam();
    TSR_CL_L bars;
    bars.Width = 1400;
    bars.BaseThick = 300;
    bars.Length = 1000;
    bars.DistPitch = 250;
    bars.DistSize = c.size;
    bars.MainSize = bars.VertSize = bars.HorizSize = -1;
    bars.BaseDouble = c.base_double;
    bars.WallDouble = c.wall_double;
    EXPECT_EQ(bars.DistBarCount(1), c.d10);
    EXPECT_EQ(bars.DistBarCount(2), c.d13);
    // Only BaseDouble doubles the distribution length; WallDouble alone leaves it single.
    const std::int64_t layers = c.base_double ? 2 : 1;
    EXPECT_EQ(bars.TotalLength(1, 1), c.d10 * layers * 1000);
    EXPECT_EQ(bars.TotalLength(1, 2), c.d13 * layers * 1000);
}

INSTANTIATE_TEST_SUITE_P(Table, Distribution,
                         ::testing::Values(
                             // D10: q - 1 D10 and the 2 D13 edge bars.
                             DistCase{0, false, false, 5, 2}, DistCase{0, true, false, 5, 2},
                             DistCase{0, false, true, 5, 2}, DistCase{0, true, true, 5, 2},
                             // D10,13: m div 2 D10, m div 2 + 1 D13.
                             DistCase{1, false, false, 3, 4}, DistCase{1, true, false, 3, 4},
                             DistCase{1, false, true, 3, 4}, DistCase{1, true, true, 3, 4},
                             // D13: q + 1, as many bars as the other sizes.
                             DistCase{2, false, false, 0, 7}, DistCase{2, true, false, 0, 7},
                             DistCase{2, false, true, 0, 7}, DistCase{2, true, true, 0, 7}),
                         [](const auto& info) {
                             // Names such as Size0Single and Size2BaseWallDouble keep the twelve
                             // cases apart.
                             const DistCase& c = info.param;
                             return "Size" + std::to_string(c.size) +
                                    (c.base_double ? "Base" : "") + (c.wall_double ? "Wall" : "") +
                                    (c.base_double || c.wall_double ? "Double" : "Single");
                         });

// The stem's vertical bars stand along the structure: they are spaced over the 1 m strip, so
// neither their number nor the D13 length changes with the base width of a wall or the outer
// width of a ditch. D13 in the vertical bars only, every other group D10.
struct StripWidthCase {
    const char* name;
    int mode;
    std::int64_t base_thick, wall_thick, wall_height;
    // Each width is run on its own object, and every one must give the same counts and length.
    std::int64_t widths[3];
    std::int64_t d13_length;  // the same for every width
};

class StripWidth : public ::testing::TestWithParam<StripWidthCase> {};

TEST_P(StripWidth, VerticalBarsDoNotFollowTheWidth) {
    const StripWidthCase& c = GetParam();
    for (std::int64_t width : c.widths) {
        TSR_CL_L bars;
        bars.Width = width;
        bars.BaseThick = c.base_thick;
        bars.WallThick = c.wall_thick;
        bars.WallHeight = c.wall_height;
        bars.Length = 1000;
        bars.MainPitch = bars.DistPitch = bars.VertPitch = bars.HorizPitch = 200;
        // Only the vertical group is set to D13; the other sizes stay as the object starts.
        bars.VertSize = 2;
        EXPECT_EQ(bars.VertBarCount(2), 6) << "width " << width;  // 1000 div 200 + 1
        EXPECT_EQ(bars.VertBarCount(1), 0) << "width " << width;
        EXPECT_EQ(bars.TotalLength(c.mode, 2), c.d13_length) << "width " << width;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, StripWidth,
    ::testing::Values(
        // Wall: 6 vertical bars of 1400 + 300 + 460, the 2 distribution and 1 horizontal edge
        // bars of 1000.
        StripWidthCase{"Wall", 1, 300, 200, 1400, {700, 1400, 2800}, 6 * 2160 + 2 * 1000 + 1000},
        // Ditch: both side walls, 6 vertical bars of 750 + 150 + 460 and 1 horizontal edge bar
        // each, and the 2 distribution edge bars.
        StripWidthCase{
            "Ditch", 3, 150, 120, 750, {700, 1400, 2800}, 2 * 6 * 1360 + 2 * 1000 + 2 * 1000}),
    [](const auto& info) { return std::string(info.param.name); });

// The sample property's wall 擁壁Ａ通り with 鉄筋計算, as the manual's 鉄筋の数え方 works it: base
// 1400 x 300, stem 200 wide and 1400 high; D10,13 @200 main, D10 @250 distribution, D10,13 @200
// vertical, D10 @250 horizontal, single layers.
TEST(BarObjectStrip, SampleWallAsTheManualCountsIt) {
    TSR_CL_L bars;
    bars.Width = 1400;
    bars.BaseThick = 300;
    bars.WallThick = 200;
    bars.WallHeight = 1400;
    bars.Length = 1000;
    bars.MainPitch = bars.VertPitch = 200;
    bars.DistPitch = bars.HorizPitch = 250;
    bars.MainSize = bars.VertSize = 1;
    bars.DistSize = bars.HorizSize = 0;
    const std::vector<std::int64_t> d10 = {bars.MainBarCount(1), bars.DistBarCount(1),
                                           bars.VertBarCount(1), bars.HorizBarCount(1)};
    const std::vector<std::int64_t> d13 = {bars.MainBarCount(2), bars.DistBarCount(2),
                                           bars.VertBarCount(2), bars.HorizBarCount(2)};
    // Main and vertical at 200 over 1000 give 6, split into 3 + 4. Distribution at 250 over 1400
    // gives q = 6: 5 D10 and 2 D13. Horizontal at 250 over 1400 + 300 gives q = 7 (6.8 up): 7 D10
    // and 1 D13.
    EXPECT_EQ(d10, (std::vector<std::int64_t>{3, 5, 3, 7}));
    EXPECT_EQ(d13, (std::vector<std::int64_t>{4, 2, 4, 1}));
    // The vertical D10 bars come to 2050 = 1400 + 300 + 350, and the D13 ones to 2160, as in the
    // StripWidth wall.
    EXPECT_EQ(bars.TotalLength(1, 1), 3 * 1400 + 5 * 1000 + 3 * 2050 + 7 * 1000);  // 22350
    EXPECT_EQ(bars.TotalLength(1, 2), 4 * 1400 + 2 * 1000 + 4 * 2160 + 1 * 1000);  // 17240
    EXPECT_EQ(BarGrams(22350, false), 13017);
    EXPECT_EQ(BarGrams(17240, true), 17840);
    // (1400 × 300 + 200 × 1400) / 10000 = 70.
    EXPECT_EQ(bars.SectionArea(1), 70.0L);
    vcl::testing::ScriptedServices services;
    bars.Calc(1, services);
    EXPECT_EQ(bars.WeightD10, 19);  // 13017 / 70 / 10 = 18.596
    EXPECT_EQ(bars.WeightD13, 25);  // 17840 / 70 / 10 = 25.486
}

// The base's D13 edge main bars (+2) are counted only in the total length, not by MainBarCount.
TEST(BarObjectBase, EdgeMainBarsAreD13WhenTheMainBarsAreD10) {
    TSR_CL_L bars;
    bars.Width = 1200;
    bars.Length = 800;
    bars.BaseThick = 800;
    bars.MainPitch = bars.DistPitch = 200;
    // With MainSize as the object starts, no D13 main bar is counted, yet the total below holds
    // two of Width 1200 beside the two distribution edge bars of 800.
    EXPECT_EQ(bars.MainBarCount(2), 0);
    EXPECT_EQ(bars.TotalLength(2, 2), 2 * 1200 + 2 * 800);
    // With D13 main bars the 800 div 200 + 1 = 5 counted bars are all of them, with no extra edge
    // pair.
    bars.MainSize = 2;
    EXPECT_EQ(bars.TotalLength(2, 2), 5 * 1200 + 2 * 800);  // no extra bars
}

// SectionArea(1) here is (1580 × 160 + 440 × 200) / 10000 = 34.08.
TEST(BarObjectStrip, FollowsTheExtendedPrecisionValueAtADecimalHalf) {
    TSR_CL_L bars;
    bars.Width = 1580;
    bars.BaseThick = 160;
    bars.WallHeight = 200;
    bars.WallThick = 440;
    // 4260 / 34.08 / 10 is 12.5 in decimals; the extended-precision section lies just above.
    EXPECT_EQ(KgPerCubicMetre(4260, bars.SectionArea(1)), 12);
}

struct RowCase {
    // Span and pitch in millimetres; all is the whole row, and d10 and d13 are its parts when
    // alternating.
    std::int64_t span, pitch;
    std::int64_t all, d10, d13;
};

class Row : public ::testing::TestWithParam<RowCase> {};

// all = span div pitch + 1, D10 = all div 2 and D13 = all div 2 + 1. An even row gains a bar (6 →
// 3 + 4), an odd one splits (5 → 2 + 3), and an empty span still gives 1 D13.
TEST_P(Row, AlternatingRowsHaveD13AtBothEnds) {
    const RowCase& c = GetParam();
    EXPECT_EQ(BarCount(true, c.pitch, c.span), c.all);
    EXPECT_EQ(BarCount(false, c.pitch, c.span), c.d10);
    EXPECT_EQ(MajorBarCount(c.pitch, c.span), c.d13);
}

INSTANTIATE_TEST_SUITE_P(Table, Row,
                         ::testing::Values(RowCase{1000, 300, 4, 2, 3}, RowCase{1000, 250, 5, 2, 3},
                                           RowCase{1000, 200, 6, 3, 4}, RowCase{0, 200, 1, 0, 1}),
                         [](const auto& info) {
                             return std::to_string(info.param.span) + "at" +
                                    std::to_string(info.param.pitch);
                         });

TEST(BarObjectCounts, ZeroSpanAndNegativePitchAreNotClamped) {
    TSR_CL_L bars;
    bars.DistPitch = 200;  // Width 0: q = 0
    // q - 1 stays at -1 instead of being raised to 0.
    EXPECT_EQ(bars.DistBarCount(1), -1);
    bars.MainPitch = -200;
    bars.Length = 1000;
    EXPECT_EQ(bars.MainBarCount(1), -4);  // 1000 div -200 + 1
    bars.HorizPitch = 300;
    bars.WallHeight = 700;
    bars.BaseThick = 300;
    bars.HorizSize = 1;
    // Size 1 splits m = q + 1 = 5 into 5 div 2 = 2 D10 and 3 D13.
    EXPECT_EQ(bars.HorizBarCount(1), 2);  // q = 4 (3.33 up)
    EXPECT_EQ(bars.HorizBarCount(2), 3);
    bars.HorizSize = -1;
    EXPECT_EQ(bars.HorizBarCount(1), 0);
    EXPECT_EQ(bars.HorizBarCount(2), 0);
}

struct RefusalCase {
    const char* name;
    int mode;
    // A pitch of 0 or a size of -1 marks a group as not given; refused says whether Calc must show
    // kBarRefusal.
    std::int64_t main_pitch, vert_pitch;
    std::int32_t main_size, vert_size, horiz_size;
    bool refused;
};

class Refusal : public ::testing::TestWithParam<RefusalCase> {};

TEST_P(Refusal, ShowsTheMessageOnceAndZeroWeights) {
    const RefusalCase& c = GetParam();
    TSR_CL_L bars;
    bars.Width = 1500;
    bars.BaseThick = 300;
    bars.WallThick = 250;
    bars.WallHeight = 1200;
    bars.Length = 1000;
    bars.MainPitch = c.main_pitch;
    bars.DistPitch = bars.HorizPitch = 200;
    bars.VertPitch = c.vert_pitch;
    bars.MainSize = c.main_size;
    bars.VertSize = c.vert_size;
    bars.HorizSize = c.horiz_size;
    // Preset to 99 so that the refusal's zeroing can be seen.
    bars.WeightD10 = bars.WeightD13 = 99;
    vcl::testing::ScriptedServices services;
    bars.Calc(c.mode, services);
    // One message however many groups are missing, and both weights are set to 0.
    if (c.refused) {
        EXPECT_EQ(services.Messages(), std::vector<std::string>{calc::kBarRefusal});
        EXPECT_EQ(bars.WeightD10, 0);
        EXPECT_EQ(bars.WeightD13, 0);
    } else {
        EXPECT_TRUE(services.Messages().empty());
        EXPECT_GT(bars.WeightD10, 0);
    }
}

// Mode 2 reads neither the stem pitch nor the stem sizes, but it refuses a main pitch of 0. Mode 1
// refuses a stem group with a pitch of 0 or a size of -1, and mode 3 refuses a vertical size of
// -1.
INSTANTIATE_TEST_SUITE_P(
    Table, Refusal,
    ::testing::Values(RefusalCase{"BaseIgnoresStemPitchAndSize", 2, 200, 0, 0, -1, -1, false},
                      RefusalCase{"WallNeedsHorizontalSize", 1, 200, 200, 0, 0, -1, true},
                      RefusalCase{"WallNeedsVerticalPitch", 1, 200, 0, 0, 0, 0, true},
                      RefusalCase{"PitchAndSizeGiveOneMessage", 1, 0, 200, -1, 0, 0, true},
                      RefusalCase{"BaseNeedsMainPitch", 2, 0, 200, 0, 0, 0, true},
                      RefusalCase{"DitchNeedsVerticalSize", 3, 200, 200, 0, -1, 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// Only Width, Length and the pitches are set; modes 1 and 3 must each throw CalcStop with
// kZeroSectionStop.
TEST(BarObjectStops, ZeroSectionStopsTheRunAndSetsNoWeight) {
    TSR_CL_L bars;
    bars.Width = 1000;
    bars.Length = 1000;
    bars.MainPitch = bars.DistPitch = bars.VertPitch = bars.HorizPitch = 200;
    bars.WeightD10 = bars.WeightD13 = 7;
    vcl::testing::ScriptedServices services;
    for (int mode : {1, 3}) {
        try {
            bars.Calc(mode, services);
            ADD_FAILURE() << "mode " << mode << " did not stop";
        } catch (const calc::CalcStop& stop) {
            EXPECT_EQ(stop.message, calc::kZeroSectionStop);
        }
    }
    // The stop leaves the preset weights untouched and shows no message, unlike a refusal, which
    // zeroes both.
    EXPECT_EQ(bars.WeightD10, 7);
    EXPECT_EQ(bars.WeightD13, 7);
    EXPECT_TRUE(services.Messages().empty());
}

TEST(BarObjectStops, SectionsThatCancelOutCountAsZero) {
    TSR_CL_L bars;
    bars.Width = 1000;
    bars.BaseThick = 300;
    bars.WallThick = 250;
    bars.WallHeight = -1200;  // 30 - 30
    // The two terms, 30 and -30, cancel to exactly 0.0L, not merely near it.
    EXPECT_EQ(bars.SectionArea(1), 0.0L);
}

TEST(BarObjectStops, OverflowStopsTheRun) {
    TSR_CL_L bars;
    // Half the int64 maximum times BaseThick 300 goes past the int64 range, so Calc must throw
    // CalcStop.
    bars.Width = std::numeric_limits<std::int64_t>::max() / 2;
    bars.BaseThick = 300;
    bars.WallThick = 250;
    bars.WallHeight = 1200;
    bars.Length = 1000;
    bars.MainPitch = bars.DistPitch = bars.VertPitch = bars.HorizPitch = 200;
    vcl::testing::ScriptedServices services;
    EXPECT_THROW(bars.Calc(1, services), calc::CalcStop);
}

}  // namespace
