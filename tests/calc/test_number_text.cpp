/*
 * Checks the text helpers behind the quantity sheet. NumText and MetreText print a value as seven
 * characters with two decimals, and PadText right-aligns whole numbers. BarText builds a
 * reinforcement label from the form's radio groups, pitch fields and checks, and Factors joins
 * values with ×. A value out of range prints as empty text instead of failing, and Factors keeps
 * the separator around such an empty factor.
 */
#include <gtest/gtest.h>

#include <limits>

#include "calc/number_text.h"
#include "calc/quantity_lines.h"
#include "pickup_fixture.h"

namespace {

struct NumCase {
    std::int64_t v;
    const char* text;
};

class NumTextTest : public ::testing::TestWithParam<NumCase> {};

TEST_P(NumTextTest, SevenCharactersWithTwoDecimals) {
    const std::string text = NumText(GetParam().v);
    EXPECT_EQ(text, GetParam().text);
    // Empty text stands for a value out of range, so the seven-character width is checked only on
    // printed values.
    if (!text.empty()) {
        EXPECT_EQ(text.size(), 7u);
    }
}

// Values from 0 to 999999 hundredths print as 0.00 to 9999.99. 1000000, -1 and both int64 extremes
// print as empty text.
INSTANTIATE_TEST_SUITE_P(
    Table, NumTextTest,
    ::testing::Values(NumCase{0, "   0.00"}, NumCase{5, "   0.05"}, NumCase{42, "   0.42"},
                      NumCase{99, "   0.99"}, NumCase{123, "   1.23"}, NumCase{1000, "  10.00"},
                      NumCase{9999, "  99.99"}, NumCase{12345, " 123.45"},
                      NumCase{100000, "1000.00"}, NumCase{999999, "9999.99"}, NumCase{1000000, ""},
                      NumCase{-1, ""}, NumCase{std::numeric_limits<std::int64_t>::min(), ""},
                      NumCase{std::numeric_limits<std::int64_t>::max(), ""}),
    [](const auto& info) {
        const std::int64_t v = info.param.v;
        // Negative values are named by case index, since a test name may not contain "-" and the
        // two negative cases need distinct names.
        return v < 0 ? "minus" + std::to_string(info.index) : std::to_string(v);
    });

struct PadCase {
    const char* name;
    const char* text;
    const char* padded;
};

class PadTextTest : public ::testing::TestWithParam<PadCase> {};

TEST_P(PadTextTest, PadsByTheNumberHeld) { EXPECT_EQ(PadText(GetParam().text), GetParam().padded); }

// Padding follows the value, not the text length: below 100 gets two leading blanks, 100 to 999
// gets one, and 1000 and above gets none. So "-20" becomes five characters and "0" becomes three.
INSTANTIATE_TEST_SUITE_P(
    Table, PadTextTest,
    ::testing::Values(PadCase{"Fifty", "50", "  50"}, PadCase{"NinetyNine", "99", "  99"},
                      PadCase{"Hundred", "100", " 100"}, PadCase{"OneFifty", "150", " 150"},
                      PadCase{"NineNineNine", "999", " 999"}, PadCase{"Thousand", "1000", "1000"},
                      PadCase{"FifteenHundred", "1500", "1500"},
                      PadCase{"MinusTwenty", "-20", "  -20"}, PadCase{"Zero", "0", "  0"},
                      // Not a whole number: shown as typed.
                      PadCase{"Empty", "", ""}, PadCase{"Decimal", "12.5", "12.5"},
                      PadCase{"Word", "abc", "abc"}),
    [](const auto& info) { return std::string(info.param.name); });

class BarTextTest : public ::testing::Test {
  protected:
    vcl::Application app;
    TForm1Design form{app};
};

TEST_F(BarTextTest, SizePitchAsTypedAndLayer) {
    calc_test::FillPickup(
        form, {{{"REdit12", "150"}, {"REdit14", "200"}, {"REdit13", " 25 0"}, {"REdit15", ""}},
               {},
               {"CheckBox1", "CheckBox5"},
               {{"RG_BL", 2}, {"RG_HL", 1}, {"RG_TL", 0}}});
    // Item 2 of RG_BL prints D13, item 1 of RG_HL prints D10,13 and item 0 of RG_TL prints D10.
    // The pitch after @ is the field text as typed. With CheckBox5 checked, kinds 1 and 2 show (W)
    // while kinds 3 and 4 show (S).
    EXPECT_EQ(BarText(form, 1), "D13@150(W)");
    EXPECT_EQ(BarText(form, 2), "D10,13@200(W)");
    EXPECT_EQ(BarText(form, 3), "D10@ 25 0(S)");
    EXPECT_EQ(BarText(form, 4), "(S)");  // no size chosen: no size, no pitch
    // Kinds outside 1 to 4 give empty text.
    EXPECT_EQ(BarText(form, 0), "");
    EXPECT_EQ(BarText(form, 5), "");
    // With no item selected, the size and pitch go but the layer mark stays.
    form.RG_BL.SetItemIndex(-1);
    EXPECT_EQ(BarText(form, 1), "(W)");
}

// Without 鉄筋計算 the weight comes from the rate: no size and no pitch, whatever item is still
// selected, as for no selection; the layer mark stays.
struct RateBarCase {
    int kind;
    int item;  // the item still selected in the kind's radio group
    bool double_layer;
    const char* text;
};

class BarTextWithoutBarCalculation : public BarTextTest,
                                     public ::testing::WithParamInterface<RateBarCase> {};

TEST_P(BarTextWithoutBarCalculation, LeavesOutSizeAndPitch) {
    const RateBarCase& c = GetParam();
    calc_test::Pickup p{
        {{"REdit12", "200"}, {"REdit14", "250"}, {"REdit13", "300"}, {"REdit15", "150"}}};
    // CheckBox5 with CheckBox6 gives (W) for every kind, and neither gives (S). CheckBox1 stays
    // unchecked until the second check.
    if (c.double_layer) p.checks = {"CheckBox5", "CheckBox6"};
    for (const char* group : {"RG_BL", "RG_HL", "RG_TL", "RG_YL"}) p.radios[group] = c.item;
    calc_test::FillPickup(form, p);
    EXPECT_EQ(BarText(form, c.kind), c.text);
    form.CheckBox1.SetChecked(true);  // the same selection with the bar calculation shows its size
    EXPECT_NE(BarText(form, c.kind), c.text) << "kind " << c.kind << " item " << c.item;
}

INSTANTIATE_TEST_SUITE_P(
    Table, BarTextWithoutBarCalculation,
    ::testing::Values(RateBarCase{1, 0, false, "(S)"}, RateBarCase{1, 1, true, "(W)"},
                      RateBarCase{1, 2, false, "(S)"}, RateBarCase{2, 0, true, "(W)"},
                      RateBarCase{2, 1, false, "(S)"}, RateBarCase{2, 2, true, "(W)"},
                      RateBarCase{3, 0, false, "(S)"}, RateBarCase{3, 1, true, "(W)"},
                      RateBarCase{3, 2, false, "(S)"}, RateBarCase{4, 0, true, "(W)"},
                      RateBarCase{4, 1, false, "(S)"}, RateBarCase{4, 2, true, "(W)"}),
    [](const auto& info) {
        return "Kind" + std::to_string(info.param.kind) + "Item" + std::to_string(info.param.item);
    });

TEST_F(BarTextTest, WithoutBarCalculationNoSelectionIsTheSame) {
    calc_test::FillPickup(form, {{{"REdit12", "200"}}, {}, {"CheckBox5"}, {}});
    EXPECT_EQ(BarText(form, 1), "(W)");
    EXPECT_EQ(BarText(form, 3), "(S)");
    EXPECT_EQ(BarText(form, 0), "");
}

// MetreText prints nothing for a negative length, while Dec keeps the sign.
TEST(MetreText, LengthInMetres) {
    EXPECT_EQ(calc::MetreText(1505), "   1.51");  // 150.5 hundredths round up
    EXPECT_EQ(calc::MetreText(-10), "");
    EXPECT_EQ(calc::Dec(-42), "-42");
}

// No case uses this as a third factor, so a c equal to it selects the two-factor call.
constexpr std::int64_t kNone = std::numeric_limits<std::int64_t>::min();

// A factor whose text is empty (below 0, or 10,000 m and more) keeps its place between the "×".
struct FactorsCase {
    std::int64_t a, b, c;  // c = kNone for two factors
    const char* text;
};

class FactorsTest : public ::testing::TestWithParam<FactorsCase> {};

TEST_P(FactorsTest, EveryFactorKeepsItsSeparator) {
    const FactorsCase& k = GetParam();
    const std::string text =
        k.c == kNone ? calc::Factors({k.a, k.b}) : calc::Factors({k.a, k.b, k.c});
    EXPECT_EQ(text, k.text);
}

// An empty factor leaves only its separators. -2000 first gives a leading ×, -10 in the middle
// gives ××, and three empties leave just the two separators.
INSTANTIATE_TEST_SUITE_P(Joins, FactorsTest,
                         ::testing::Values(FactorsCase{1500, 300, kNone, "   1.50×   0.30"},
                                           FactorsCase{-2000, 300, 8460, "×   0.30×   8.46"},
                                           FactorsCase{10000000, 1500, kNone, "×   1.50"},
                                           FactorsCase{1500, -10, 700, "   1.50××   0.70"},
                                           FactorsCase{1500, -10, kNone, "   1.50×"},
                                           FactorsCase{-10, -10, -10, "××"}));

}  // namespace
