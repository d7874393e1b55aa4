#include "calc/CalcSBs.h"
#include "calc_fixture.h"

namespace {

using calc_test::FillPickup;
using calc_test::Pickup;

// A base of 3 x 2 m in plan, 0.3 m above and 0.7 m below ground, on 50 levelling and 100 stone;
// 積算基準, 出幅=100, no retaining, 打放補修, excavated soil; base bars D10 at 200.
Pickup TypicalBase() {
    Pickup p;
    p.texts = {{"ComboBox1", "基礎A"}, {"REdit1", "3000"},        {"REdit2", "300"},
               {"REdit4", "700"},      {"REdit5", "50"},          {"REdit6", "100"},
               {"REdit7", "2000"},     {"REdit12", "200"},        {"REdit14", "200"},
               {"REdit18", "70"},      {"ComboBox2", "打放補修"}, {"ComboBox4", "笠木"},
               {"YH_T", "笠木"},       {"REdit3", "bad"},         {"REdit8", "bad"}};
    p.marks = {"B1", "S1", "N1001", "N8", "N22", "K3"};
    p.checks = {"CheckBox1"};
    p.radios = {{"RG_BL", 0}, {"RG_HL", 0}};
    return p;
}

class Base : public calc_test::CalcFixture {
  protected:
    void Run(const Pickup& p) {
        FillPickup(form, p);
        CalcSBs(form, form2, services);
    }
};

TEST_F(Base, WorkedBaseSheetAndSummary) {
    Pickup p = TypicalBase();
    p.marks.push_back("D2");
    Run(p);
    const std::vector<std::string> expected = {
        "【物件名：現場A】",
        "《基礎A》",
        "〔ベース基礎〕",
        "数量：１（ヶ所当り）",
        "［拾い条件］",
        "配筋",
        " 　ベ ース　主　筋：D10@200(S)",
        "　　　　　　配力筋：D10@200(S)",
        "",
        "根切要項：積算基準による",
        "簡易山止：なし",
        "",
        " 300",
        "",
        " 700",
        " 100",
        "  50",
        "3000×2000",
        "",
        "",
        "根  切   量：  10.20（ｍ3）",
        "　　　　　　　　　　　　　　 :=[L]   4.00×[D]   3.00×[H]   0.85",
        "不用土 処分：   5.25（ｍ3）　［場外搬出］",
        "　　　　　　　　　　　　　　 :=砕石(   0.70)+均しｺﾝ(   0.35)+ＲＣ残土用(   4.20)",
        "埋  戻  し ：   4.95（ｍ3）　［根切土使用］",
        "   　　　　　　　　　　　　　:=根切量［  10.20］－不用土処分［   5.25］",
        "砕       石：   0.70（ｍ3）　:=   2.20×   3.20×   0.10",
        "均 し コ ン：   0.35（ｍ3）　:=   2.20×   3.20×   0.05",
        "ＲＣ:全  量：   6.00（ｍ3）　:=ﾍﾞｰｽ(   6.00)",
        "     ＲＣ:ﾍﾞ ｰ ｽ：   6.00（ｍ3）:=   3.00×   2.00×   1.00",
        "     ＲＣ:残土用：   4.20（ｍ3）:=ﾍﾞｰｽ[GL下]   3.00×   2.00×   0.70",
        "普 通 型 枠：   7.00（ｍ2）　:=型枠全数量［  10.00］－打放し型枠［   3.00］",
        "　　　　　　　　 (型枠全数量):=（   2.00＋   3.00）×２×   1.00",
        "打 放 型 枠：   3.00（ｍ2）　:（仕上げより）",
        "異形鉄筋D10：   0.04（ｔ）　 :=36㎏／ヶ所",
        "異形鉄筋D13：   0.01（ｔ）　 :=10㎏／ヶ所",
        "",
        "",
        "天端仕上：笠木 :    6.00（ｍ2）",
        "　　　　　　　　　　　　　　 :=   3.00×   2.00",
        "表面仕上：打放補修 :    3.00（ｍ2）",
        "　　　　　　　　　　　　　　 :=（   3.00＋   2.00）×２×   0.30",
    };
    EXPECT_EQ(Sheet(), expected);
    const std::string summary =
        "根  切  量 ;  10.20\n\r残 土 処 分;   5.25\n\r砕       石;   0.70\n\r"
        "均 し コ ン;   0.35\n\rＲＣ:ﾍﾞ ｰ ｽ;   6.00\n\r\n\rＲＣ:残土用;   4.20\n\r"
        "普 通 型 枠;   7.00\n\r打 放 型 枠;   3.00\n\r異形鉄筋D10;   0.04\n\r"
        "異形鉄筋D13;   0.01\n\r\n\r\n\r\n\r天端仕上:笠木 :    6.00\n\r"
        "表面仕上:打放補修 :    3.00\n\r表面下地: :    3.00\n\r\n\r";
    // REdit3 and REdit8 are not read for the base.
    EXPECT_EQ(services.Messages(), std::vector<std::string>{summary});
}

struct BaseStopCase {
    const char* name;
    std::map<std::string, std::string> texts;
    bool bars;
    std::vector<std::string> messages;
};

class BaseStop : public Base, public ::testing::WithParamInterface<BaseStopCase> {};

TEST_P(BaseStop, LeavesThePreviousSheet) {
    const BaseStopCase& c = GetParam();
    Pickup p = TypicalBase();
    for (const auto& [k, v] : c.texts) p.texts[k] = v;
    if (!c.bars) p.checks.clear();
    p.marks.push_back("D2");
    FillPickup(form, p);
    form2.ListBox1.SetItems({"previous"});
    CalcSBs(form, form2, services);
    EXPECT_EQ(Sheet(), std::vector<std::string>{"previous"});
    EXPECT_EQ(services.Messages(), c.messages);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BaseStop,
    ::testing::Values(
        BaseStopCase{"ZeroLength", {{"REdit1", "0"}}, true, {calc::kLengthRefusal}},
        // A negative length would give plausible false quantities on a base (根切量 0.59 for -100).
        BaseStopCase{"NegativeLength", {{"REdit1", "-100"}}, true, {calc::kLengthRefusal}},
        BaseStopCase{"NegativeLengthByRate", {{"REdit1", "-3000"}}, false, {calc::kLengthRefusal}},
        BaseStopCase{
            "BadLength", {{"REdit1", "3 m"}}, true, {kMmRoundMessage, calc::kLengthRefusal}},
        BaseStopCase{"RateNotWhole", {{"REdit18", "seventy"}}, false, {calc::kRateNotWholeStop}},
        BaseStopCase{"Overflow",
                     {{"REdit1", "2000000000"}, {"REdit7", "2000000000"}, {"REdit4", "2000000000"}},
                     true,
                     {calc::kOverflowStop}}),
    [](const auto& info) { return std::string(info.param.name); });

// 根切ﾗｲﾝ差異 larger than the depth below ground (700): the block would stand above the existing
// ground.
class BaseGroundLevel : public Base,
                        public ::testing::WithParamInterface<calc_test::GroundLevelCase> {};

TEST_P(BaseGroundLevel, RefusedWhenLargerThanTheEmbedment) {
    ExpectGroundLevelCase(TypicalBase(), GetParam(), [&](const Pickup& p) { Run(p); });
}

INSTANTIATE_TEST_SUITE_P(
    Table, BaseGroundLevel,
    ::testing::Values(
        calc_test::GroundLevelCase{
            "LargerThanTheEmbedment", {{"REdit17", "710"}}, true, {calc::kGroundLevelRefusal}},
        calc_test::GroundLevelCase{"EqualToTheEmbedment", {{"REdit17", "700"}}, true, {}},
        calc_test::GroundLevelCase{"NotMarked", {{"REdit17", "800"}}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Base, ZeroWidthIsCalculatedAsItStands) {
    Pickup p = TypicalBase();
    p.texts["REdit7"] = "0";
    Run(p);
    EXPECT_EQ(LineStarting("ＲＣ:全  量"), "ＲＣ:全  量：   0.00（ｍ3）　:=ﾍﾞｰｽ(   0.00)");
    EXPECT_EQ(LineStarting("天端仕上"), "天端仕上：笠木 :    0.00（ｍ2）");
    // The bar object spans L by 0: one D10 main bar and the two D13 edge bars.
    EXPECT_EQ(LineStarting("異形鉄筋"), "異形鉄筋D13：   0.01（ｔ）　 :=6㎏／ヶ所");
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(Base, GroundLineAboveTheBlockTopMeasuresFromTheDepthAlone) {
    Pickup p = TypicalBase();
    p.marks.push_back("A1");
    p.texts["REdit17"] = "-300";  // -Gd = Ha: the whole block is below the ground line
    Run(p);
    EXPECT_EQ(LineStarting("     ＲＣ:残土用"),
              "     ＲＣ:残土用：   6.00（ｍ3）:=ﾍﾞｰｽ[GL下]   3.00×   2.00×   1.00");
    EXPECT_EQ(Sheet()[11], "根切りライン => ＧＬ＋300");
    p.texts["REdit17"] = "-310";
    Run(p);
    EXPECT_EQ(LineStarting("     ＲＣ:残土用"),
              "     ＲＣ:残土用：   4.20（ｍ3）:=ﾍﾞｰｽ[GL下]   3.00×   2.00×   0.70");
}

struct BaseFinishCase {
    const char* name;
    const char* front;
    const char* mark;
    const char* exposed_line;    // or "<none>"
    const char* ordinary;        // the ordinary formwork figure
    const char* substrate_line;  // or "<none>"
};

class BaseFinish : public Base, public ::testing::WithParamInterface<BaseFinishCase> {};

TEST_P(BaseFinish, ExposedFormworkAndSubstrate) {
    const BaseFinishCase& c = GetParam();
    Pickup p = TypicalBase();
    p.texts["ComboBox2"] = c.front;
    std::erase(p.marks, "N22");
    p.marks.push_back(c.mark);
    Run(p);
    EXPECT_EQ(LineStarting("打 放 型 枠"), c.exposed_line);
    EXPECT_EQ(LineStarting("普 通 型 枠").substr(0, std::string("普 通 型 枠：").size() + 7),
              std::string("普 通 型 枠：") + c.ordinary);
    EXPECT_EQ(LineStarting("表面下地"), c.substrate_line);
    EXPECT_EQ(HasLineStarting("表面仕上"), std::string(c.front) != "");
}

INSTANTIATE_TEST_SUITE_P(
    Table, BaseFinish,
    ::testing::Values(
        BaseFinishCase{"RepairWithRepairMark", "打放補修", "N22",
                       "打 放 型 枠：   3.00（ｍ2）　:（仕上げより）", "   7.00", "<none>"},
        BaseFinishCase{"RepairWithMortar", "打放補修", "M1", "<none>", "  10.00", "<none>"},
        BaseFinishCase{"PaintWithSpecialExposed", "塗装", "N110",
                       "打 放 型 枠：   3.00（ｍ2）　:（仕上げより）", "   7.00",
                       "表面下地：特殊打放補修 :    3.00（ｍ2）：（表面仕上げより）"},
        BaseFinishCase{"PaintWithMortar", "塗装", "M1", "<none>", "  10.00",
                       "表面下地：下地モルタル :    3.00（ｍ2）：（表面仕上げより）"},
        BaseFinishCase{"PaintWithSpecialPlain", "塗装", "N23", "<none>", "  10.00",
                       "表面下地：特殊打放補修 :    3.00（ｍ2）：（表面仕上げより）"},
        BaseFinishCase{"MortarHoldsTaAndMo", "モルタル", "N22", "<none>", "  10.00", "<none>"},
        BaseFinishCase{"Empty", "", "N22", "<none>", "  10.00", "<none>"}),
    [](const auto& info) { return std::string(info.param.name); });

// The bar object gives the base's kilograms for the place, not a rate per m3: its separate D10
// and D13 lines give those kilograms as their formula, as the combined line does, and quote no
// concrete (1 x 36 kg, not 6.00 x 36).
struct BaseBarCase {
    const char* name;
    int main_size, dist_size;
    std::vector<std::string> lines;
};

class BaseBars : public Base, public ::testing::WithParamInterface<BaseBarCase> {};

TEST_P(BaseBars, SeparateLinesGiveTheKilogramsOfThePlace) {
    const BaseBarCase& c = GetParam();
    Pickup p = TypicalBase();
    p.radios = {{"RG_BL", c.main_size}, {"RG_HL", c.dist_size}};
    Run(p);
    EXPECT_TRUE(services.Messages().empty());
    EXPECT_EQ(LinesFrom("異形鉄筋", 3), c.lines);
}

INSTANTIATE_TEST_SUITE_P(
    Table, BaseBars,
    ::testing::Values(
        // Width 3000, Length 2000: main 11 D10 + the 2 D13 edge bars of 3000; distribution
        // q = 15: 14 D10 + 2 D13 of 2000. D10 61000 mm, 35526 g, 36 kg; D13 10000 mm, 10348 g,
        // 10 kg.
        BaseBarCase{"D10",
                    0,
                    0,
                    {"異形鉄筋D10：   0.04（ｔ）　 :=36㎏／ヶ所",
                     "異形鉄筋D13：   0.01（ｔ）　 :=10㎏／ヶ所", ""}},
        // Main 11 positions: 5 D10 + 6 D13 of 3000; distribution m = 16: 8 D10 + 9 D13 of 2000.
        // D10 31000 mm, 18054 g, 18 kg (0.02 t); D13 36000 mm, 37253 g, 37 kg (0.04 t).
        BaseBarCase{"Alternating",
                    1,
                    1,
                    {"異形鉄筋D10：   0.02（ｔ）　 :=18㎏／ヶ所",
                     "異形鉄筋D13：   0.04（ｔ）　 :=37㎏／ヶ所", ""}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Base, SmallD13WeightIsMergedIntoD10PerPlace) {
    Pickup p = TypicalBase();
    p.texts["REdit1"] = "1200";
    p.texts["REdit7"] = "800";
    p.texts["REdit4"] = "500";
    Run(p);  // the bar object's worked base: 6 kg D10 and 4 kg D13
    EXPECT_EQ(services.Messages(), std::vector<std::string>{calc::kD13MergeNotice});
    EXPECT_EQ(LinesFrom("打 放 型 枠", 2),
              (std::vector<std::string>{"打 放 型 枠：   1.20（ｍ2）　:（仕上げより）",
                                        "異形鉄筋D10+D13：   0.01（ｔ）　 :=10㎏／ヶ所"}));
}

TEST_F(Base, RefusedBarsAppendTheCombinedZeroLine) {
    Pickup p = TypicalBase();
    p.radios.erase("RG_HL");
    p.texts["ComboBox2"] = "";
    Run(p);
    EXPECT_EQ(services.Messages(),
              (std::vector<std::string>{calc::kBarRefusal, calc::kD13MergeNotice}));
    EXPECT_EQ(
        LinesFrom("　　　　　　　　 (型枠全数量)", 2),
        (std::vector<std::string>{"　　　　　　　　 (型枠全数量):=（   2.00＋   3.00）×２×   1.00",
                                  "異形鉄筋D10+D13：   0.00（ｔ）　 :=0㎏／ヶ所"}));
}

TEST_F(Base, FixedRateWhenTheRateIsEmpty) {
    Pickup p = TypicalBase();
    p.checks.clear();
    p.texts["REdit18"] = "";
    p.marks.push_back("Q1");
    Run(p);
    EXPECT_EQ(services.Messages(), std::vector<std::string>{calc::kFixedRateNotice});
    EXPECT_EQ(LineStarting("異形鉄筋"),
              "異形鉄筋D10,13：   0.42（ｔ）　 :=ＲＣ全量×70㎏／ｍ3　[D10,D13合算]");
    EXPECT_EQ(Sheet()[0], "【物件名：現場A】2");
}

// With imported backfill all the excavated soil leaves the site; the backfill is the excavation
// less the displaced volume either way.
class BaseSoil : public Base, public ::testing::WithParamInterface<calc_test::SoilCase> {};

TEST_P(BaseSoil, DisposalFollowsTheBackfillSoil) {
    ExpectSoil(TypicalBase(), GetParam(), 19u, [&](const Pickup& p) { Run(p); });
}

INSTANTIATE_TEST_SUITE_P(
    Table, BaseSoil,
    ::testing::Values(
        calc_test::SoilCase{
            "ExcavatedSoil",
            {"K3"},
            {"不用土 処分：   5.25（ｍ3）　［場外搬出］",
             "　　　　　　　　　　　　　　 :=砕石(   0.70)+均しｺﾝ(   0.35)+ＲＣ残土用(   4.20)",
             "埋  戻  し ：   4.95（ｍ3）　［根切土使用］",
             "   　　　　　　　　　　　　　:=根切量［  10.20］－不用土処分［   5.25］"},
            "残 土 処 分;   5.25"},
        calc_test::SoilCase{
            "ImportedSoil",
            {"M2"},
            {"不用土 処分：  10.20（ｍ3）　［場外搬出］　:=根切り量",
             "埋　戻　し ：   4.95（ｍ3）　［搬入土使用］",
             "　　　　　 :=根切り量(  10.20)-(砕石(   0.70)+均しｺﾝ(   0.35)+ＲＣ残土用(   4.20))"},
            "残 土 処 分;  10.20"}),
    [](const auto& info) { return std::string(info.param.name); });

// Simple earth retaining on any face keeps the stone bed to 50 mm beyond the base on every side.
TEST_F(Base, RetainingOnOneFaceFixesTheBedProtrusion) {
    const std::vector<std::string> narrow = {
        "砕       石：   0.65（ｍ3）　:=   2.10×   3.10×   0.10",
        "均 し コ ン：   0.33（ｍ3）　:=   2.10×   3.10×   0.05"};
    for (const char* retaining : {"H1", "U1", "R2"})
        EXPECT_EQ(BedLines(TypicalBase(), retaining, [&](const Pickup& p) { Run(p); }), narrow)
            << retaining;
}

TEST_F(Base, NoLevellingLineWithoutLevelling) {
    Pickup p = TypicalBase();
    p.texts["REdit5"] = "0";
    Run(p);
    EXPECT_FALSE(HasLineStarting("均 し コ ン"));
    EXPECT_TRUE(HasLineStarting("砕       石"));
}

TEST_F(Base, BadLabelTextsKeepTheSheetWhole) {
    Pickup p = TypicalBase();
    p.texts["REdit6"] = "";
    p.texts["REdit5"] = "5,0";
    Run(p);
    // Step 1 reads each once; the extra width and the depth read both again (the extra width via
    // the depth).
    EXPECT_EQ(services.Messages(), calc_test::Repeat(kMmRoundMessage, 2 + 2 + 2));
    EXPECT_EQ(Sheet()[15], "");
    EXPECT_EQ(Sheet()[16], "5,0");
    EXPECT_EQ(Sheet()[20], "根  切   量：   8.40（ｍ3）");
}

}  // namespace
