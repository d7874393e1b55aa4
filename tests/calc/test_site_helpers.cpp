/*
 * Checks the site helpers that turn the form's marks and millimetre fields into foundation
 * protrusion, extra excavation width and excavation depth, along with the rounding they lean on.
 * The helpers read their texts through MmRound at every call. A text that MmRound refuses adds one
 * message to the scripted services and counts as 0, so the tests check the message count beside
 * each result. ExtraWidth works on the same depth ExcavDepth gives, and the ground level
 * difference in REdit17 is taken off once when A1 is set.
 */
#include <gtest/gtest.h>

#include "calc/site_helpers.h"
#include "main/UT_CLDir.h"
#include "pickup_fixture.h"
#include "platform/testing/scripted_services.h"

namespace {

using calc_test::FillPickup;
using calc_test::Pickup;

class SiteHelpers : public ::testing::Test {
  protected:
    vcl::Application app;
    TForm1Design form{app};
    vcl::testing::ScriptedServices services;
};

// --- Foundation protrusion

struct ProtrusionCase {
    const char* name;
    std::vector<std::string> marks;
    std::int64_t width;  // ProtrusionWidth
    std::int64_t side;   // SideProtrusion, both sides
};

class Protrusion : public SiteHelpers, public ::testing::WithParamInterface<ProtrusionCase> {};

TEST_P(Protrusion, FollowsTheMarks) {
    Pickup p;
    p.marks = GetParam().marks;
    FillPickup(form, p);
    EXPECT_EQ(ProtrusionWidth(form), GetParam().width);
    // One expected side value serves both kFront and kBack, so each case expects the two sides to
    // agree.
    EXPECT_EQ(SideProtrusion(form, kFront), GetParam().side);
    EXPECT_EQ(SideProtrusion(form, kBack), GetParam().side);
}

// N1001 gives 100, N5051 gives 50, and N001 or no item gives 0. Any retaining mark, whether R2 on
// both faces or H1 or U1 on one, sets the side protrusion to 50 on both sides whatever the width.
// N8 leaves it at the width.
INSTANTIATE_TEST_SUITE_P(
    Table, Protrusion,
    ::testing::Values(ProtrusionCase{"NoItem", {}, 0, 0},
                      ProtrusionCase{"Hundred", {"N1001"}, 100, 100},
                      ProtrusionCase{"Fifty", {"N5051"}, 50, 50},
                      ProtrusionCase{"Zero", {"N001"}, 0, 0},
                      ProtrusionCase{"BothRetainedHundred", {"N1001", "R2"}, 100, 50},
                      ProtrusionCase{"BothRetainedZero", {"N001", "R2"}, 0, 50},
                      ProtrusionCase{"BothRetainedNoItem", {"R2"}, 0, 50},
                      // Simple earth retaining on one face fixes the protrusion as on both.
                      ProtrusionCase{"FrontRetainedHundred", {"N1001", "H1"}, 100, 50},
                      ProtrusionCase{"BackRetainedZero", {"N001", "U1"}, 0, 50},
                      ProtrusionCase{"FrontRetainedFifty", {"N5051", "H1"}, 50, 50},
                      ProtrusionCase{"FrontRetainedNoItem", {"H1"}, 0, 50},
                      ProtrusionCase{"BackRetainedHundred", {"N1001", "U1"}, 100, 50},
                      ProtrusionCase{"NoRetainingHundred", {"N1001", "N8"}, 100, 100}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Extra width by the excavation rule

struct WidthCase {
    const char* name;
    std::vector<std::string> marks;
    std::map<std::string, std::string> texts;
    int side;
    std::int64_t width;
};

class Width : public SiteHelpers, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(Width, FollowsTheRule) {
    Pickup p;
    p.marks = GetParam().marks;
    // REdit5 and REdit6 are 0 unless a case overrides them. With no N4 mark the back depth equals
    // the front, so hF and hB do not change these widths.
    p.texts = {{"REdit2", "1000"}, {"REdit3", "800"}, {"REdit5", "0"}, {"REdit6", "0"}};
    for (const auto& [k, v] : GetParam().texts) p.texts[k] = v;
    FillPickup(form, p);
    EXPECT_EQ(ExtraWidth(form, services, GetParam().side), GetParam().width);
    // Every text here is a whole number, so no message may appear.
    EXPECT_TRUE(services.Messages().empty());
}

// Depth d = E + tL + tS - g, here E alone.
WidthCase S1(const char* name, const char* depth, std::int64_t width) {
    return {name, {"S1"}, {{"REdit4", depth}}, kFront, width};
}

// Under S1 the width is 500 at depths 0, 400 and 1500. Past that it grows with halves rounded up,
// so 1510 gives 727, and it jumps from 1250 at 5000 to 2003 at 5010; -100 gives 470. On a retained
// side, S1 gives 0 with a protrusion of 0 or no item and 50 otherwise, while Y1, N6061 and N4541
// give 50. The other side keeps its own rule, and no rule mark gives 0.
INSTANTIATE_TEST_SUITE_P(
    Table, Width,
    ::testing::Values(
        S1("S1_1500", "1500", 500), S1("S1_1510_HalfUp", "1510", 727),
        S1("S1_3330_HalfUp", "3330", 1000), S1("S1_5000", "5000", 1250),
        S1("S1_5010_Jumps", "5010", 2003), S1("S1_Minus100", "-100", 470), S1("S1_Zero", "0", 500),
        WidthCase{
            "S1_RetainedZeroProtrusion", {"S1", "H1", "N001"}, {{"REdit4", "900"}}, kFront, 0},
        WidthCase{"S1_RetainedNoProtrusion", {"S1", "R2"}, {{"REdit4", "900"}}, kBack, 0},
        WidthCase{"S1_RetainedFifty", {"S1", "U1", "N5051"}, {{"REdit4", "900"}}, kBack, 50},
        WidthCase{"S1_RetainedHundred", {"S1", "H1", "N1001"}, {{"REdit4", "900"}}, kFront, 50},
        WidthCase{"S1_OtherSideOfRetained", {"S1", "H1"}, {{"REdit4", "1510"}}, kBack, 727},
        WidthCase{"Y1_Retained", {"Y1", "H1", "N001"}, {{"REdit4", "900"}}, kFront, 50},
        WidthCase{"Y1_Free", {"Y1", "H1"}, {{"REdit4", "900"}}, kBack, 500},
        WidthCase{"N6061_Retained", {"N6061", "R2"}, {{"REdit4", "900"}}, kBack, 50},
        WidthCase{"N6061_1000", {"N6061"}, {{"REdit4", "1000"}}, kFront, 789},
        WidthCase{"N4541_Retained", {"N4541", "U1"}, {{"REdit4", "900"}}, kBack, 50},
        WidthCase{"N4541_1000", {"N4541"}, {{"REdit4", "1000"}}, kFront, 1000},
        // g comes off once, in the depth, for every rule: each works on the depth the sheet
        // prints. N4541: depth 1000 + 50 + 150 - 100 = 1100 -> 550 + 500.
        WidthCase{"N4541_GroundLevel",
                  {"N4541", "A1"},
                  {{"REdit4", "1000"}, {"REdit5", "50"}, {"REdit6", "150"}, {"REdit17", "100"}},
                  kFront,
                  1050},
        // Depth 1200 + 150 = 1350 -> 675 + 500.
        WidthCase{"N4541_GroundLevelBelow",
                  {"N4541", "A1"},
                  {{"REdit4", "1000"}, {"REdit5", "50"}, {"REdit6", "150"}, {"REdit17", "-150"}},
                  kFront,
                  1175},
        WidthCase{"N6061_GroundLevel",
                  {"N6061", "A1"},
                  {{"REdit4", "1000"}, {"REdit5", "50"}, {"REdit6", "150"}, {"REdit17", "100"}},
                  kFront,
                  818},
        // Depth 1610: R(241.5) + 500.
        WidthCase{
            "S1_GroundLevel", {"S1", "A1"}, {{"REdit4", "1710"}, {"REdit17", "100"}}, kFront, 742},
        // Depth 1650: R(247.5) + 500.
        WidthCase{"S1_GroundLevelBelow",
                  {"S1", "A1"},
                  {{"REdit4", "1500"}, {"REdit17", "-150"}},
                  kFront,
                  748},
        // Depth 400 stays in the first band; taking g off twice gave -200 and a width below 500.
        WidthCase{"S1_LargeGroundLevel",
                  {"S1", "A1"},
                  {{"REdit4", "1000"}, {"REdit17", "600"}},
                  kFront,
                  500},
        WidthCase{"NoRuleFront", {}, {{"REdit4", "1000"}}, kFront, 0},
        WidthCase{"NoRuleBack", {"U1"}, {{"REdit4", "1000"}}, kBack, 0}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Excavation depth

// E + tL + tS = 600 + 50 + 100 = 750 on the front; with 根入差：有 the back ground lies hF - hB
// above the front ground, so the back depth is 750 + (hF - hB) - g.
struct DepthCase {
    const char* name;
    const char* hF;
    const char* hB;
    std::vector<std::string> marks;
    const char* g;
    std::int64_t front, back;
};

class Depth : public SiteHelpers, public ::testing::WithParamInterface<DepthCase> {};

TEST_P(Depth, BackFollowsTheBackGround) {
    const DepthCase& c = GetParam();
    FillPickup(form, {{{"REdit2", c.hF},
                       {"REdit3", c.hB},
                       {"REdit4", "600"},
                       {"REdit5", "50"},
                       {"REdit6", "100"},
                       {"REdit17", c.g}},
                      c.marks});
    EXPECT_EQ(ExcavDepth(form, services, kFront), c.front);
    EXPECT_EQ(ExcavDepth(form, services, kBack), c.back);
    EXPECT_TRUE(services.Messages().empty());
}

// The back depth is not clamped: 300 - 1500 puts it at -450. With A1 and a g of 100 both sides
// lose 100, and N5 or no difference item leaves the back equal to the front.
INSTANTIATE_TEST_SUITE_P(
    Table, Depth,
    ::testing::Values(DepthCase{"BackGroundHigher", "1200", "800", {"N4"}, "0", 750, 1150},
                      DepthCase{"BackGroundLower", "800", "1200", {"N4"}, "0", 750, 350},
                      DepthCase{"SampleWallHeights", "1200", "400", {"N4"}, "0", 750, 1550},
                      DepthCase{"EqualHeights", "1000", "1000", {"N4"}, "0", 750, 750},
                      DepthCase{"BackFarLower", "300", "1500", {"N4"}, "0", 750, -450},
                      DepthCase{"GroundLevelOnBoth", "1200", "800", {"N4", "A1"}, "100", 650, 1050},
                      DepthCase{"NoDifference", "1200", "800", {"N5"}, "0", 750, 750},
                      DepthCase{"NoDifferenceItem", "1200", "800", {}, "0", 750, 750}),
    [](const auto& info) { return std::string(info.param.name); });

// With REdit17 at 150 but no A1, the depth stays 600 + 50 + 100 = 750. Adding A1 takes the 150
// off, and GroundLevelDifference returns that 150.
TEST_F(SiteHelpers, GroundLevelDifferenceIsTakenOffOnlyWhenMarked) {
    Pickup p{{{"REdit2", "1000"},
              {"REdit3", "1000"},
              {"REdit4", "600"},
              {"REdit5", "50"},
              {"REdit6", "100"},
              {"REdit17", "150"}}};
    FillPickup(form, p);
    EXPECT_EQ(ExcavDepth(form, services, kFront), 750);
    p.marks = {"A1"};
    FillPickup(form, p);
    EXPECT_EQ(ExcavDepth(form, services, kFront), 600);
    EXPECT_EQ(GroundLevelDifference(form, services), 150);
}

// Under U2 neither REdit2 nor REdit3 is read, so "x" and "y" raise no message and the back depth
// is REdit4 alone. Under B1, REdit2 is read but REdit3 still is not.
TEST_F(SiteHelpers, DitchAndBaseDoNotReadTheFinishHeightsTheyLack) {
    Pickup p{
        {{"REdit2", "x"}, {"REdit3", "y"}, {"REdit4", "600"}, {"REdit5", "0"}, {"REdit6", "0"}},
        {"U2", "N4"}};
    FillPickup(form, p);
    EXPECT_EQ(ExcavDepth(form, services, kBack), 600);
    EXPECT_TRUE(services.Messages().empty());

    p.texts["REdit2"] = "300";
    p.marks = {"B1", "N4"};
    FillPickup(form, p);
    EXPECT_EQ(ExcavDepth(form, services, kBack), 900);  // hB read as 0: 600 + (300 - 0)
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(SiteHelpers, EveryCallReadsItsTextsAgain) {
    FillPickup(form, {{{"REdit2", "1000"},
                       {"REdit3", "1000"},
                       {"REdit4", "600"},
                       {"REdit5", "5.0"},
                       {"REdit6", "100"},
                       {"REdit17", "abc"}},
                      {"S1", "A1"}});
    // "5.0" and "abc" are each refused with one message and count as 0, giving 600 + 0 + 100 - 0 =
    // 700.
    EXPECT_EQ(ExcavDepth(form, services, kFront), 700);
    EXPECT_EQ(services.Messages().size(), 2u);  // REdit5, REdit17
    services.ClearEvents();
    // The rule reads g, then the depth reads REdit5 and REdit17 again.
    EXPECT_EQ(ExtraWidth(form, services, kFront), 500);
    EXPECT_EQ(services.Messages(), std::vector<std::string>(3, kMmRoundMessage));
    services.ClearEvents();
    // Y1 does not ask for the depth; g is read all the same.
    FillPickup(form, {{{"REdit5", "5.0"}, {"REdit17", "abc"}}, {"Y1", "A1"}});
    // Y1 still gives 500 on the front, and the one message comes from reading g.
    EXPECT_EQ(ExtraWidth(form, services, kFront), 500);
    EXPECT_EQ(services.Messages().size(), 1u);
}

// --- RoundTo10

struct Round10Case {
    std::int64_t x, rounded;
};

class Round10 : public ::testing::TestWithParam<Round10Case> {};

TEST_P(Round10, HalvesGoAwayFromZero) { EXPECT_EQ(RoundTo10(GetParam().x), GetParam().rounded); }

// 725 goes to 730 and -725 to -730, while 14 and -14 go toward zero.
INSTANTIATE_TEST_SUITE_P(Table, Round10,
                         ::testing::Values(Round10Case{14, 10}, Round10Case{15, 20},
                                           Round10Case{727, 730}, Round10Case{725, 730},
                                           Round10Case{-725, -730}, Round10Case{-15, -20},
                                           Round10Case{-14, -10}, Round10Case{0, 0}),
                         [](const auto& info) {
                             const std::int64_t x = info.param.x;
                             return (x < 0 ? "minus" + std::to_string(-x) : std::to_string(x));
                         });

// --- The millimetre input the calculations lean on

struct MmCase {
    const char* name;
    const char* text;
    std::int64_t mm;
    bool message;
};

class MillimetreInput : public ::testing::TestWithParam<MmCase> {};

TEST_P(MillimetreInput, RoundsOrTellsTheUser) {
    vcl::testing::ScriptedServices services;
    EXPECT_EQ(MmRound(GetParam().text, services), GetParam().mm);
    EXPECT_EQ(services.Messages().size(), GetParam().message ? 1u : 0u);
}

// MmRound rounds to tens: 1235 goes up to 1240 but -1235 goes to -1230, and 4 goes to 0. A leading
// blank is accepted. A trailing blank, a decimal point, empty text and 2147483648, one past the
// largest 32-bit int, each give 0 with one message.
INSTANTIATE_TEST_SUITE_P(
    Table, MillimetreInput,
    ::testing::Values(MmCase{"Down", "1234", 1230, false}, MmCase{"HalfUp", "1235", 1240, false},
                      MmCase{"NegativeCut", "-1235", -1230, false},
                      MmCase{"LeadingBlank", " 70", 70, false}, MmCase{"FourIsZero", "4", 0, false},
                      MmCase{"Empty", "", 0, true}, MmCase{"Decimal", "12.5", 0, true},
                      MmCase{"TrailingBlank", "70 ", 0, true},
                      MmCase{"TooLarge", "2147483648", 0, true}),
    [](const auto& info) { return std::string(info.param.name); });

// RoundOff sends halves away from zero in both directions, unlike MmRound on -1235.
TEST(RoundOffInCalculations, HalfAwayFromZero) {
    EXPECT_EQ(RoundOff(0.5L), 1);
    EXPECT_EQ(RoundOff(-0.5L), -1);
}

}  // namespace
