// The shipped sample property's wall 擁壁Ａ通り, loaded as a user loads it, with conditions changed
// in the 条件 menu and calculated with 演算実行: the sheet is the one worked out by hand under
// tests/data/calc (the whole-sheet test runs the same pick-up typed into the window).

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_test_support.h"

namespace {

struct SampleCase {
    const char* name;  // the hand-worked sheet under tests/data/calc
    std::vector<vcl::MenuItem TForm1Design::*> clicks;  // condition items clicked in order
};

class SampleWall : public mt::OpenedProperty, public ::testing::WithParamInterface<SampleCase> {
  protected:
    SampleWall() : mt::OpenedProperty("サンプル物件.Fa1") {}
};

TEST_P(SampleWall, ChangedConditionsGiveTheHandWorkedSheet) {
    ASSERT_NO_FATAL_FAILURE(Open(mt::ReadBytes(mt::ShippedData("サンプル物件.Fa1"))));
    TForm1& f = F();
    ASSERT_EQ(f.ComboBox1.Text(), "擁壁Ａ通り");
    for (vcl::MenuItem TForm1Design::*item : GetParam().clicks) (f.*item).UserClick();
    f.D1.UserClick();  // 数量算出 → 演算実行
    EXPECT_TRUE(s.services.Messages().empty());

    // The hand-worked sheet, one LF-ended line each, byte for byte.
    std::string sheet;
    for (const std::string& line : f.Form2().ListBox1.Items()) sheet += line + "\n";
    EXPECT_EQ(sheet, mt::ReadBytes(std::string(MIRVAK_TEST_DATA_DIR) + "/calc/" + GetParam().name +
                                   ".sheet.txt"));
}

INSTANTIATE_TEST_SUITE_P(
    Conditions, SampleWall,
    ::testing::Values(SampleCase{"yoh_sample_imported_soil", {&TForm1::M2}},
                      SampleCase{"yoh_sample_embedment_difference", {&TForm1::N4}},
                      SampleCase{"yoh_sample_imported_soil_embedment_difference",
                                 {&TForm1::M2, &TForm1::N4}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
