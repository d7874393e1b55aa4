/*
 * Checks the finish rules that decide, face by face, which names count as finishes, how much
 * exposed formwork a face keeps and which substrate line it gets, and then the sheet lines written
 * from those decisions. FaceRules is run under each of the three PlainSubstrate policies on an
 * exposed share of 100. WallFinishRules is run on an L-type wall and on a block wall, and
 * WriteWallFinishLines is given the result of WallFinishRules for the same form and input. Every
 * case first writes its texts, marks and checks into a TForm1Design with FillPickup, and the rules
 * read them from that form.
 */
#include <gtest/gtest.h>

#include "calc/finish_rules.h"
#include "calc/wall_finishes.h"
#include "pickup_fixture.h"

namespace {

using calc::FaceRules;
using calc::PlainSubstrate;
using calc_test::FillPickup;
using calc_test::Pickup;

class Finishes : public ::testing::Test {
  protected:
    vcl::Application app;
    TForm1Design form{app};
};

// Both the full-width and half-width forms of T仕上 and タイル match, but a lone ｔ, サンド and ソ do not,
// so a marker must appear as whole characters and not as bytes inside another character.
TEST(FinishMarkers, MatchWholeCharactersInTheirOwnWidth) {
    for (const char* name :
         {"T仕上", "Ｔ仕上", "タイル", "ﾀｲﾙ", "調合", "塗装", "打放補修", "吹付", "撥水材", "ﾓﾙﾀﾙ"})
        EXPECT_TRUE(calc::HasFinishMarker(name)) << name;
    // "サ" is 83 54 in code page 932: its second byte is no "T".
    for (const char* name : {"", "tile", "御影石", "サンド", "ｔ", "ソ", "コンクリート"})
        EXPECT_FALSE(calc::HasFinishMarker(name)) << name;
    // HasMortarMark takes only the full-width モルタル: the half-width ﾓﾙﾀﾙ is a finish marker above
    // but not a mortar mark.
    EXPECT_TRUE(calc::HasMortarMark("モルタル"));
    EXPECT_FALSE(calc::HasMortarMark("ﾓﾙﾀﾙ"));
    EXPECT_TRUE(calc::HasRepairMark("打放補修"));
}

// A face with finish `name` under substrate mark `mark`: exposed formwork (of a share of 100) and
// substrate, for the three ways a plain substrate treats the exposed formwork.
struct FaceCase {
    const char* name;
    const char* finish;
    const char* mark;  // N22, M1, N110, N23
    // Expected exposed formwork under DropExposed, DropIfRepair and KeepIfRepair, in that order.
    std::int64_t drop, drop_if_repair, keep_if_repair;
    // Expected substrate name, the same under every policy; empty means none.
    const char* substrate;
};

class Face : public Finishes, public ::testing::WithParamInterface<FaceCase> {};

TEST_P(Face, ExposedFormworkAndSubstrate) {
    const FaceCase& c = GetParam();
    FillPickup(form, Pickup{{}, {c.mark}});
    const std::pair<PlainSubstrate, std::int64_t> policies[] = {
        {PlainSubstrate::DropExposed, c.drop},
        {PlainSubstrate::DropIfRepair, c.drop_if_repair},
        {PlainSubstrate::KeepIfRepair, c.keep_if_repair}};
    for (const auto& [policy, exposed] : policies) {
        // Passing 100 makes each expected exposed value read as the share kept: 100 is all of it,
        // 0 is none.
        const calc::FaceFinish face = FaceRules(form, c.finish, 100, policy);
        EXPECT_EQ(face.exposed, exposed) << static_cast<int>(policy);
        EXPECT_EQ(face.substrate, c.substrate) << static_cast<int>(policy);
    }
}

// Under N22 and N110, paint and repair finishes keep all 100 under every policy. Under M1 and N23,
// paint, spray and tile keep it only with DropIfRepair, and repair only with KeepIfRepair. Mortar,
// stone and empty finishes keep nothing. A repair finish never gets a substrate. The finishes here
// that do get one get 打放補修 under N22, 特殊打放補修 under N110 and N23, and 下地モルタル under M1.
INSTANTIATE_TEST_SUITE_P(
    Table, Face,
    ::testing::Values(FaceCase{"PaintRepairMark", "塗装", "N22", 100, 100, 100, "打放補修"},
                      FaceCase{"PaintSpecialExposed", "塗装", "N110", 100, 100, 100,
                               "特殊打放補修"},
                      FaceCase{"PaintMortar", "塗装", "M1", 0, 100, 0, "下地モルタル"},
                      FaceCase{"PaintSpecialPlain", "塗装", "N23", 0, 100, 0, "特殊打放補修"},
                      FaceCase{"SprayMortar", "吹付", "M1", 0, 100, 0, "下地モルタル"},
                      FaceCase{"RepairRepairMark", "打放補修", "N22", 100, 100, 100, ""},
                      FaceCase{"RepairSpecialExposed", "打放補修", "N110", 100, 100, 100, ""},
                      FaceCase{"RepairMortar", "打放補修", "M1", 0, 0, 100, ""},
                      FaceCase{"RepairSpecialPlain", "打放補修", "N23", 0, 0, 100, ""},
                      FaceCase{"MortarRepairMark", "モルタル金鏝", "N22", 0, 0, 0, ""},
                      FaceCase{"MortarMortar", "モルタル金鏝", "M1", 0, 0, 0, ""},
                      FaceCase{"HalfWidthTile", "ﾀｲﾙ", "N23", 0, 100, 0, "特殊打放補修"},
                      FaceCase{"StoneRepairMark", "御影石", "N22", 0, 0, 0, ""},
                      FaceCase{"EmptyMortar", "", "M1", 0, 0, 0, ""}),
    [](const auto& info) { return std::string(info.param.name); });

// The comparison is on the exact text. YH_T 打放補修 gives コン鏝, while the same word with a trailing
// blank is a different finish, so ComboBox4's 笠木 is used.
TEST_F(Finishes, TopFinishIsTrowelledWhenHeldAsRepair) {
    FillPickup(form, {{{"YH_T", "打放補修"}, {"ComboBox4", "笠木"}}});
    EXPECT_EQ(calc::TopFinishName(form), "コン鏝");
    FillPickup(form, {{{"YH_T", "打放補修 "}, {"ComboBox4", "笠木"}}});
    EXPECT_EQ(calc::TopFinishName(form), "笠木");
}

// --- The L-type wall's faces and block wall: L 10 m, hF 1.2 m, hB 0.8 m.

struct WallCase {
    const char* name;
    const char* front;
    const char* back;
    const char* back_height_text;  // REdit3 as typed
    std::vector<std::string> marks;
    bool merged;
    std::int64_t front_area, back_area, exposed;
    const char* front_sub;
    const char* back_sub;
};

class WallFaces : public Finishes, public ::testing::WithParamInterface<WallCase> {};

TEST_P(WallFaces, Rules) {
    const WallCase& c = GetParam();
    FillPickup(
        form,
        {{{"ComboBox2", c.front}, {"ComboBox3", c.back}, {"REdit3", c.back_height_text}}, c.marks});
    // With REdit3 empty the rules get an hB of 0. The cases type only "" or "800", so 800 is
    // passed otherwise.
    const std::int64_t hB = std::string(c.back_height_text).empty() ? 0 : 800;
    const calc::WallFinishes f = calc::WallFinishRules(form, {10000, 1200, hB, 0});
    EXPECT_EQ(f.merged, c.merged);
    EXPECT_EQ(f.front, c.front_area);
    EXPECT_EQ(f.front_sub_area, c.front_area);
    EXPECT_EQ(f.back, c.back_area);
    // Areas are in hundredths of a square metre: front 1200 is 1.2 m × 10 m. A merged wall folds
    // the back into the front, giving (1.2 + 0.8) × 10 = 20 m² as 2000, with no back substrate
    // area left.
    EXPECT_EQ(f.back_sub_area, c.merged ? 0 : c.back_area);
    EXPECT_EQ(f.exposed, c.exposed);
    EXPECT_EQ(f.front_sub, c.front_sub);
    EXPECT_EQ(f.back_sub, c.back_sub);
    EXPECT_EQ(f.back_name, c.merged ? "" : c.back);
}

// Faces merge when front and back carry the same name, both empty included. With REdit3 empty the
// back takes the front height, so a merged wall covers 2400 and an unmerged back covers 1200.
// Under M1, a merged repair wall keeps no exposed area while an unmerged repair back keeps its
// 800. Likewise, a merged paint wall keeps 2000 while an unmerged paint front keeps none.
INSTANTIATE_TEST_SUITE_P(
    Table, WallFaces,
    ::testing::Values(
        WallCase{"MergedRepairWithRepairMark",
                 "打放補修",
                 "打放補修",
                 "800",
                 {"N22"},
                 true,
                 2000,
                 0,
                 2000,
                 "",
                 ""},
        WallCase{"MergedRepairWithMortar",
                 "打放補修",
                 "打放補修",
                 "800",
                 {"M1"},
                 true,
                 2000,
                 0,
                 0,
                 "",
                 ""},
        WallCase{"MergedPaintWithMortarKeepsExposed",
                 "塗装",
                 "塗装",
                 "800",
                 {"M1"},
                 true,
                 2000,
                 0,
                 2000,
                 "下地モルタル",
                 ""},
        WallCase{"MergedMortarNeverBelowZero",
                 "モルタル",
                 "モルタル",
                 "800",
                 {"N22"},
                 true,
                 2000,
                 0,
                 0,
                 "",
                 ""},
        WallCase{
            "MergedNoBackHeight", "塗装", "塗装", "", {"N22"}, true, 2400, 0, 1200, "打放補修", ""},
        WallCase{"BothEmptyMerged", "", "", "800", {"N22"}, true, 2000, 0, 0, "", ""},
        WallCase{"PaintFrontMortarBackWithMortar",
                 "塗装",
                 "モルタル金鏝",
                 "800",
                 {"M1"},
                 false,
                 1200,
                 800,
                 0,
                 "下地モルタル",
                 ""},
        WallCase{"PaintFrontMortarBackWithRepairMark",
                 "塗装",
                 "モルタル金鏝",
                 "800",
                 {"N22"},
                 false,
                 1200,
                 800,
                 1200,
                 "打放補修",
                 ""},
        WallCase{"BackRepairKeepsExposedWithMortar",
                 "御影石",
                 "打放補修",
                 "800",
                 {"M1"},
                 false,
                 1200,
                 800,
                 800,
                 "",
                 ""},
        WallCase{"BackPaintDropsExposedWithSpecialPlain",
                 "御影石",
                 "塗装",
                 "800",
                 {"N23"},
                 false,
                 1200,
                 800,
                 0,
                 "",
                 "特殊打放補修"},
        WallCase{"BothFacesSpecialExposed",
                 "吹付",
                 "塗装",
                 "800",
                 {"N110"},
                 false,
                 1200,
                 800,
                 2000,
                 "特殊打放補修",
                 "特殊打放補修"},
        WallCase{"EmptyFrontNamedBack",
                 "",
                 "塗装",
                 "800",
                 {"N22"},
                 false,
                 1200,
                 800,
                 800,
                 "",
                 "打放補修"},
        WallCase{"BackTakesFrontHeightWhenEmpty",
                 "御影石",
                 "塗装",
                 "",
                 {"N22"},
                 false,
                 1200,
                 1200,
                 0,
                 "",
                 "打放補修"}),
    [](const auto& info) { return std::string(info.param.name); });

struct BlockCase {
    const char* name;
    const char* mark;
    const char* substrate;  // both faces
    std::int64_t substrate_area;
};

class BlockWall : public Finishes, public ::testing::WithParamInterface<BlockCase> {};

// CheckBox3 makes a block wall, and the top finish moves from top_name and top to the block's own
// fields. block_top 1000 is the 10 m length in hundredths of a metre, and block_area 600 is 6 m²
// in hundredths. Because the finishes are fixed, only the mark changes the substrates from case to
// case.
TEST_P(BlockWall, TakesTheTopFinishAndNamesItsSubstrates) {
    const BlockCase& c = GetParam();
    FillPickup(form, {{{"ComboBox4", "笠木"},
                       {"CB_T", "打放補修"},
                       {"CB_H", "化粧ブロック"},
                       {"CB_U", "打放補修"}},
                      {c.mark},
                      {"CheckBox3"}});
    const calc::WallFinishes f = calc::WallFinishRules(form, {10000, 1200, 800, 600});
    EXPECT_TRUE(f.block);
    EXPECT_EQ(f.top_name, "");
    EXPECT_EQ(f.top, 0);
    EXPECT_EQ(f.block_top_name, "");  // held as 打放補修
    EXPECT_EQ(f.block_top, 1000);
    EXPECT_EQ(f.block_area, 600);
    EXPECT_EQ(f.block_front_name, "化粧ブロック");
    EXPECT_EQ(f.block_back_name, "");
    EXPECT_EQ(f.block_front_sub, c.substrate);
    EXPECT_EQ(f.block_back_sub, c.substrate);
    EXPECT_EQ(f.block_front_sub_area, c.substrate_area);
    EXPECT_EQ(f.block_back_sub_area, c.substrate_area);
}

// N22 gives no block substrate, N110 gives an area of 600 with no name, N23 gives 特殊下地処理 and M1
// gives 下地モルタル, each the same on both faces.
INSTANTIATE_TEST_SUITE_P(Table, BlockWall,
                         ::testing::Values(BlockCase{"RepairMark", "N22", "", 0},
                                           BlockCase{"SpecialExposed", "N110", "", 600},
                                           BlockCase{"SpecialPlain", "N23", "特殊下地処理", 600},
                                           BlockCase{"Mortar", "M1", "下地モルタル", 600}),
                         [](const auto& info) { return std::string(info.param.name); });

// Under N22 the CB line carries (両面化粧) and no CB substrate line follows. Under N23 the tag goes,
// and each CB face gets a 特殊下地処理 line of 6.00 m².
TEST_F(Finishes, BlockLinesHeaderNamesBothSubstratesOrNone) {
    for (const char* mark : {"N22", "N23"}) {
        FillPickup(form, {{{"REdit3", "800"},
                           {"REdit16", "150"},
                           {"CB_H", "化粧"},
                           {"CB_U", "化粧"},
                           {"CB_T", "笠木"}},
                          {mark},
                          {"CheckBox3"}});
        const calc::WallFinishInput in{10000, 1200, 800, 600};
        calc::SheetLines sheet;
        // The writer is handed the rules' result for the same form and input, so both work from
        // one set of values.
        calc::WriteWallFinishLines(sheet, form, in, calc::WallFinishRules(form, in));
        // ComboBox2 and ComboBox3 are left empty, so the wall faces merge into one line of (1.20 +
        // 0.80) × 10.00 = 20.00 m². REdit16 shows up as Ｗ＝150 on the CB line.
        std::vector<std::string> expected = {
            "表面仕上： :   20.00（ｍ2）",
            "　　　　　　　　　　　　　　 :=（   1.20＋   0.80）×  10.00",
            "",
        };
        if (std::string(mark) == "N22") {
            expected.push_back("ＣＢ(両面化粧)：Ｗ＝150 :    6.00（ｍ2）");
        } else {
            expected.push_back("ＣＢ　　　　　：Ｗ＝150 :    6.00（ｍ2）");
        }
        expected.push_back("　　　　　　　　　　　　　　　　:=   0.60×  10.00");
        expected.push_back("ＣＢ天端仕上：笠木 :   10.00（ｍ）");
        expected.push_back("ＣＢ表面仕上：化粧 :    6.00（ｍ2）");
        if (std::string(mark) == "N23")
            expected.push_back("ＣＢ表面下地：特殊下地処理 :    6.00（ｍ2）");
        expected.push_back("ＣＢ裏面仕上：化粧 :    6.00（ｍ2）");
        if (std::string(mark) == "N23")
            expected.push_back("ＣＢ裏面下地：特殊下地処理 :    6.00（ｍ2）");
        EXPECT_EQ(sheet.Lines(), expected) << mark;
    }
}

}  // namespace
