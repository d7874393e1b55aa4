#include "calc/CalcYoH.h"
#include "calc_fixture.h"

namespace {

using calc_test::FillPickup;
using calc_test::Pickup;
using calc_test::Repeat;

// L 10 m, front 1.2 m, back 0.8 m, embedment 0.6 m, levelling 50, stone 100, base 1.5 x 0.3 m,
// stem 0.25 m; 積算基準, 出幅=100, no embedment difference, no retaining, モルタル, excavated soil;
// all bars D10 at 200; weep pipes at 3 m.
Pickup TypicalWall() {
    Pickup p;
    p.texts = {{"ComboBox1", "擁壁A"}, {"REdit1", "10000"},   {"REdit2", "1200"},
               {"REdit3", "800"},      {"REdit4", "600"},     {"REdit5", "50"},
               {"REdit6", "100"},      {"REdit7", "1500"},    {"REdit8", "250"},
               {"REdit9", "300"},      {"REdit10", "3000"},   {"REdit12", "200"},
               {"REdit13", "200"},     {"REdit14", "200"},    {"REdit15", "200"},
               {"REdit18", "70"},      {"ComboBox2", "塗装"}, {"ComboBox3", "打放補修"},
               {"ComboBox4", "笠木"},  {"YH_T", "笠木"}};
    p.marks = {"S1", "N1001", "N5", "N8", "M1", "K3"};
    p.checks = {"CheckBox1", "CheckBox2"};
    p.radios = {{"RG_BL", 0}, {"RG_HL", 0}, {"RG_TL", 0}, {"RG_YL", 0}};
    return p;
}

class Wall : public calc_test::CalcFixture {
  protected:
    void Run(const Pickup& p) {
        FillPickup(form, p);
        CalcYoH(form, form2, services);
    }
};

TEST_F(Wall, WorkedWallSheet) {
    // All bars D10: the D13 edge bars of the D10 rows give 0.03 t, so nothing is merged.
    Run(TypicalWall());
    const std::vector<std::string> expected = {
        "【物件名：現場A】",
        "《擁壁A》",
        "延べ数量：  10.00（ｍ）",
        "［拾い条件］",
        "配筋",
        " 　ベ ース　主　筋：D10@200(S)",
        "　　　　　　配力筋：D10@200(S)",
        "　　立上り　縦　筋：D10@200(S)",
        "　　　　　　横　筋：D10@200(S)",
        "根切要項：積算基準による",
        "簡易山止：なし",
        "",
        "1200",
        "800",
        " 600",
        " 100",
        "  50",
        "1500",
        "300",
        "250",
        "根  切   量：  18.75（ｍ3）",
        "　　　　　　　　　　　　　　 :=[W]   2.50×[H]   0.75×[L]  10.00",
        "不用土 処分：   7.80（ｍ3）　［場外搬出］",
        "　　　　　　　　　　　　　　 :=砕石(   1.70)+均しｺﾝ(   0.85)+ＲＣ残土用(   5.25)",
        "埋  戻  し ：  10.95（ｍ3）　［根切土使用］",
        "   　　　　　　　　　　　　　:=根切量［  18.75］－不用土処分［   7.80］",
        "砕       石：   1.70（ｍ3）　:=   1.70×   0.10×  10.00",
        "均 し コ ン：   0.85（ｍ3）　:=   1.70×   0.05×  10.00",
        "ＲＣ:全  量：   8.25（ｍ3）　:=ﾍﾞｰｽ(   4.50)＋立上り(   3.75)",
        "     ＲＣ:ﾍﾞ ｰ ｽ：   4.50（ｍ3）:=   1.50×   0.30×  10.00",
        "     ＲＣ:立上り：   3.75（ｍ3）:=   0.25×   1.50×  10.00",
        "     ＲＣ:残土用：   5.25（ｍ3）:=ﾍﾞｰｽ(   4.50)",
        "   　　　　　　　　 　　　　　　＋立上り[GL以下](   0.25×   0.30×  10.00)",
        "普 通 型 枠：  28.00（ｍ2）　:=型枠全数量［  36.00］－打放し型枠［   8.00］",
        "　　　　　　　　 (型枠全数量):=   1.80×  10.00×２",
        "打 放 型 枠：   8.00（ｍ2）　:（仕上げより）",
        "異形鉄筋D10：   0.22（ｔ）　 :=ＲＣ全量[   8.25]×27㎏／ｍ3",
        "異形鉄筋D13：   0.03（ｔ）　 :=ＲＣ全量[   8.25]×4㎏／ｍ3",
        "",
        "水抜ﾊﾟｲﾌﾟ：3（ヶ所）",
        "",
        "天端仕上：笠木 :   10.00（ｍ）[Ｗ 250]",
        "表面仕上：塗装 :   12.00（ｍ2）",
        "　　　　　　　　　　　　　　 :=   1.20×  10.00",
        "表面下地：下地モルタル :   12.00（ｍ2）：（表面仕上げより）",
        "裏面仕上：打放補修 :    8.00（ｍ2）",
        "　　　　　　　　　　　　　　　　:=   0.80×  10.00",
    };
    EXPECT_EQ(Sheet(), expected);
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(Wall, SummaryComesBeforeTheSheetIsWritten) {
    Pickup p = TypicalWall();
    p.marks.push_back("D2");
    FillPickup(form, p);
    form2.ListBox1.SetItems({"previous"});
    std::vector<std::string> sheet_when_shown;
    services.on_message = [&](const std::string&) { sheet_when_shown = Sheet(); };
    CalcYoH(form, form2, services);
    const std::string expected =
        "根  切  量 ;  18.75\n\r残 土 処 分;   7.80\n\r砕       石;   1.70\n\r"
        "均 し コ ン;   0.85\n\rＲＣ:ﾍﾞ ｰ ｽ;   4.50\n\rＲＣ:立上り;   3.75\n\r"
        "ＲＣ:残土用;   5.25\n\r普 通 型 枠;  28.00\n\r打 放 型 枠;   8.00\n\r"
        "異形鉄筋D10;   0.22\n\r異形鉄筋D13;   0.03\n\r簡 易 山 止; :    0.00\n\r"
        "             :    0.00\n\r水抜ﾊﾟｲﾌﾟ;3\n\r天端仕上:笠木 :   10.00\n\r"
        "表面仕上:塗装 :   12.00\n\r表面下地:下地モルタル :   12.00\n\r"
        "裏面仕上:打放補修 :    8.00\n\r裏面下地: :    8.00";
    EXPECT_EQ(services.Messages(), std::vector<std::string>{expected});
    EXPECT_EQ(sheet_when_shown, std::vector<std::string>{"previous"});
    EXPECT_EQ(Sheet().size(), 47u);
}

// --- Refusals and stops: the message(s), and the previous sheet untouched.

struct StopCase {
    const char* name;
    std::map<std::string, std::string> texts;
    std::vector<std::string> marks;
    std::vector<std::string> unchecks;
    std::vector<std::string> messages;
};

class WallStop : public Wall, public ::testing::WithParamInterface<StopCase> {};

TEST_P(WallStop, LeavesThePreviousSheet) {
    const StopCase& c = GetParam();
    Pickup p = TypicalWall();
    for (const auto& [k, v] : c.texts) p.texts[k] = v;
    p.marks.insert(p.marks.end(), c.marks.begin(), c.marks.end());
    p.marks.push_back("D2");  // no summary either
    for (const std::string& name : c.unchecks) std::erase(p.checks, name);
    FillPickup(form, p);
    form2.ListBox1.SetItems({"previous", "sheet"});
    CalcYoH(form, form2, services);
    EXPECT_EQ(Sheet(), (std::vector<std::string>{"previous", "sheet"}));
    EXPECT_EQ(services.Messages(), c.messages);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WallStop,
    ::testing::Values(
        StopCase{"ZeroLength", {{"REdit1", "0"}}, {}, {}, {calc::kLengthRefusal}},
        StopCase{"LengthFourRoundsToZero", {{"REdit1", "4"}}, {}, {}, {calc::kLengthRefusal}},
        StopCase{"NegativeLength", {{"REdit1", "-100"}}, {}, {}, {calc::kLengthRefusal}},
        StopCase{"LengthMinusTenMillimetres", {{"REdit1", "-10"}}, {}, {}, {calc::kLengthRefusal}},
        StopCase{"EmptyLength", {{"REdit1", ""}}, {}, {}, {kMmRoundMessage, calc::kLengthRefusal}},
        StopCase{"BackHigherThanFullFrontLess90",
                 {{"REdit3", "1710"}},
                 {},
                 {},
                 {calc::kBackHeightRefusal}},
        StopCase{"RateNotWhole", {{"REdit18", "7O"}}, {}, {"CheckBox1"}, {calc::kRateNotWholeStop}},
        StopCase{
            "RateDecimal", {{"REdit18", "70.5"}}, {}, {"CheckBox1"}, {calc::kRateNotWholeStop}},
        StopCase{"WeepPitchZero", {{"REdit10", "0"}}, {}, {}, {calc::kWeepPitchZeroStop}},
        StopCase{"WeepPitchFourIsZero", {{"REdit10", "4"}}, {}, {}, {calc::kWeepPitchZeroStop}},
        StopCase{"ZeroConcreteSection",
                 {{"REdit7", "0"}, {"REdit8", "0"}},
                 {},
                 {},
                 {calc::kZeroSectionStop}},
        StopCase{"Overflow",
                 {{"REdit1", "2000000000"}, {"REdit6", "2000000000"}, {"REdit7", "2000000000"}},
                 {},
                 {},
                 {calc::kOverflowStop}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- 根切ﾗｲﾝ差異 larger than the embedment (600): the wall's bottom would stand above the existing
// ground. The refusal comes right after the length test, before the back height's.

class WallGroundLevel : public Wall,
                        public ::testing::WithParamInterface<calc_test::GroundLevelCase> {};

TEST_P(WallGroundLevel, RefusedWhenLargerThanTheEmbedment) {
    ExpectGroundLevelCase(TypicalWall(), GetParam(), [&](const Pickup& p) { Run(p); });
}

INSTANTIATE_TEST_SUITE_P(
    Table, WallGroundLevel,
    ::testing::Values(
        calc_test::GroundLevelCase{
            "LargerThanTheEmbedment", {{"REdit17", "610"}}, true, {calc::kGroundLevelRefusal}},
        calc_test::GroundLevelCase{"BeforeTheBackHeight",
                                   {{"REdit17", "610"}, {"REdit3", "1710"}},
                                   true,
                                   {calc::kGroundLevelRefusal}},
        calc_test::GroundLevelCase{"EqualToTheEmbedment", {{"REdit17", "600"}}, true, {}},
        calc_test::GroundLevelCase{"NotMarked", {{"REdit17", "700"}}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(Wall, BackHeightOfFullFrontLess100Passes) {
    Pickup p = TypicalWall();
    p.texts["REdit3"] = "1700";
    Run(p);
    EXPECT_TRUE(services.Messages().empty());
    EXPECT_GT(Sheet().size(), 20u);
}

TEST_F(Wall, WeepPipesRoundHalfAwayAndNegativePitchGivesNoLine) {
    Pickup p = TypicalWall();
    p.texts["REdit10"] = "4000";  // 2.5 pipes
    Run(p);
    EXPECT_EQ(LineStarting("水抜"), "水抜ﾊﾟｲﾌﾟ：3（ヶ所）");
    p.texts["REdit10"] = "-3000";
    Run(p);
    EXPECT_FALSE(HasLineStarting("水抜"));
    p.texts["REdit10"] = "0";
    p.checks = {"CheckBox1"};  // no weep pipes: the pitch is not used
    Run(p);
    EXPECT_FALSE(HasLineStarting("水抜"));
    EXPECT_TRUE(services.Messages().empty());
}

// --- Excavation with the embedment difference, and the concrete below ground.

TEST_F(Wall, EmbedmentDifferenceTakesTheBackDepth) {
    Pickup p = TypicalWall();
    p.texts["REdit2"] = "800";
    p.texts["REdit3"] = "1000";
    p.marks = {"S1", "N1001", "N4", "U1", "M1", "K3"};
    Run(p);
    EXPECT_EQ(LinesFrom("根  切", 3),
              (std::vector<std::string>{
                  // The back is retained: its extra width is the smaller of 50 and 出幅.
                  "根  切   量：  12.28（ｍ3）　［高低差考慮］",
                  "　　　　　　　　　　　　　　 :=   0.50×   0.75×  10.00",
                  "　　　　　　　　　　　　　　  +   1.55×   0.55×  10.00",
              }));
    EXPECT_EQ(LinesFrom("     ＲＣ:残土用", 2),
              (std::vector<std::string>{
                  "     ＲＣ:残土用：   4.75（ｍ3）:=ﾍﾞｰｽ(   4.50)",
                  "   　　 　　　　　　　　　　　　＋立上り[GL以下](   0.25×   0.10×  10.00)",
              }));
    // The back is retained to its own depth: hF + Dx - hB. Without a front line the back line
    // carries the item's name.
    EXPECT_EQ(LineStarting("簡易山止（裏面）"), "簡易山止（裏面）：裏面H=550 :   10.00（ｍ）");
    EXPECT_FALSE(HasLineStarting("簡易山止（表面）"));
    EXPECT_FALSE(HasLineStarting("　　　　（裏面）"));

    p.texts["REdit3"] = "1200";  // the ground on the back stands below the top of the base
    Run(p);
    EXPECT_EQ(LineStarting("     ＲＣ:残土用"),
              "     ＲＣ:残土用：   3.00（ｍ3）:=ﾍﾞｰｽ[GL以下](   1.50×   0.20×  10.00)");
}

TEST_F(Wall, EqualFinishHeightsKeepTheSingleDepthForm) {
    Pickup p = TypicalWall();
    p.texts["REdit3"] = "1200";
    p.marks = {"S1", "N1001", "N4", "N8", "M1", "K3"};
    Run(p);
    EXPECT_EQ(LineStarting("根  切"), "根  切   量：  18.75（ｍ3）");
    EXPECT_TRUE(HasLineStarting("　　　　　　　　　　　　　　 :=[W]"));
}

TEST_F(Wall, GroundLevelDifferenceShrinksTheConcreteBelowGround) {
    Pickup p = TypicalWall();
    p.texts["REdit17"] = "150";
    p.marks.push_back("A1");
    Run(p);
    EXPECT_EQ(Sheet()[11], "根切りライン => ＧＬ－150");
    // W x (E - tB - g) x L = 0.25 x 0.15 x 10 = 0.375 -> 0.38, plus the base.
    EXPECT_EQ(LinesFrom("     ＲＣ:残土用", 2),
              (std::vector<std::string>{
                  "     ＲＣ:残土用：   4.88（ｍ3）:=ﾍﾞｰｽ(   4.50)",
                  "   　　　　　　　　 　　　　　　＋立上り[GL以下](   0.25×   0.15×  10.00)",
              }));
    p.texts["REdit17"] = "300";  // the ground line at the top of the base: strictly less fails
    Run(p);
    EXPECT_EQ(LineStarting("     ＲＣ:残土用"), "     ＲＣ:残土用：   4.50（ｍ3）:=ﾍﾞｰｽ(   4.50)");
    p.texts["REdit17"] = "400";
    Run(p);
    EXPECT_EQ(LineStarting("     ＲＣ:残土用"),
              "     ＲＣ:残土用：   3.00（ｍ3）:=ﾍﾞｰｽ[GL以下](   1.50×   0.20×  10.00)");
}

// --- Reinforcement

TEST_F(Wall, SmallD13WeightIsMergedIntoD10) {
    Pickup p = TypicalWall();
    p.texts["REdit1"] = "1000";
    Run(p);
    EXPECT_EQ(services.Messages(), std::vector<std::string>{calc::kD13MergeNotice});
    EXPECT_FALSE(HasLineStarting("異形鉄筋D10："));
    EXPECT_FALSE(HasLineStarting("異形鉄筋D13"));
    // VRC 0.45 + 0.38; weights 27 + 4 kg/m3: R(83 x 31 / 1000) = 3.
    EXPECT_EQ(LineStarting("異形鉄筋"),
              "異形鉄筋D10+D13：   0.03（ｔ）　 :=ＲＣ全量[   0.83]×31㎏／ｍ3");
}

// The stem's vertical bars are counted along the wall (6 at 200 on the 1 m strip), not across the
// base: with D13 in the vertical bars only, the D13 tonnage stays 0.17 t whatever the base width.
// D13 per 1 m strip: 6 x (1500 + 300 + 460) + 2 x 1000 + 1000 = 16560 mm, 17136 g; the section
// (0.01 m2) and the concrete of the 10 m wall (0.01 m3) grow with the base, the rate falls.
TEST_F(Wall, VerticalBarWeightDoesNotFollowTheBaseWidth) {
    struct WidthCase {
        const char* width;
        const char* d13_line;
    };
    const WidthCase cases[] = {
        // section 22.5 + 37.5 = 60: R(17136 / 600) = 29; R(600 x 29 / 1000) = R(17.4) = 17
        {"750", "異形鉄筋D13：   0.17（ｔ）　 :=ＲＣ全量[   6.00]×29㎏／ｍ3"},
        // section 82.5: R(20.77) = 21; R(825 x 21 / 1000) = R(17.325) = 17
        {"1500", "異形鉄筋D13：   0.17（ｔ）　 :=ＲＣ全量[   8.25]×21㎏／ｍ3"},
        // section 127.5: R(13.44) = 13; R(1275 x 13 / 1000) = R(16.575) = 17
        {"3000", "異形鉄筋D13：   0.17（ｔ）　 :=ＲＣ全量[  12.75]×13㎏／ｍ3"},
    };
    for (const WidthCase& c : cases) {
        Pickup p = TypicalWall();
        p.radios["RG_TL"] = 2;
        p.texts["REdit7"] = c.width;
        Run(p);
        EXPECT_EQ(LineStarting("異形鉄筋D13"), c.d13_line) << "base width " << c.width;
    }
}

TEST_F(Wall, RefusedBarsGiveOneCombinedZeroLine) {
    Pickup p = TypicalWall();
    p.texts["REdit12"] = "0";
    p.marks.push_back("D2");
    Run(p);
    const auto messages = services.Messages();
    ASSERT_EQ(messages.size(), 3u);
    EXPECT_EQ(messages[0], calc::kBarRefusal);
    EXPECT_EQ(messages[1], calc::kD13MergeNotice);
    EXPECT_NE(messages[2].find("異形鉄筋D10;   0.00\n\r異形鉄筋D13;   0.00"), std::string::npos);
    EXPECT_EQ(LinesFrom("打 放 型 枠", 2),
              (std::vector<std::string>{
                  "打 放 型 枠：   8.00（ｍ2）　:（仕上げより）",
                  "異形鉄筋D10+D13：   0.00（ｔ）　 :=ＲＣ全量[   8.25]×0㎏／ｍ3",
              }));
}

TEST_F(Wall, RateLinesWithoutBarCalculation) {
    Pickup p = TypicalWall();
    p.checks = {"CheckBox2"};
    p.texts["REdit18"] = "";
    Run(p);
    EXPECT_EQ(services.Messages(), std::vector<std::string>{calc::kFixedRateNotice});
    EXPECT_EQ(LineStarting("異形鉄筋"),
              "異形鉄筋D10,13：   0.58（ｔ）　 :=ＲＣ全量×70㎏／ｍ3　[D10,D13合算]");
    services.ClearEvents();
    p.texts["REdit18"] = "80";
    Run(p);
    EXPECT_TRUE(services.Messages().empty());
    EXPECT_EQ(LineStarting("異形鉄筋"),
              "異形鉄筋D10,13：   0.66（ｔ）　 :=ＲＣ全量×80㎏／ｍ3　[D10,D13合算]");
    // The bar arrangement lines are written all the same, without the sizes the weight does not
    // come from.
    EXPECT_EQ(Sheet()[5], " 　ベ ース　主　筋：(S)");
}

// --- Surplus soil: with imported backfill all the excavated soil leaves the site; the backfill
// is the excavation less the displaced volume either way.

class WallSoil : public Wall, public ::testing::WithParamInterface<calc_test::SoilCase> {};

TEST_P(WallSoil, DisposalFollowsTheBackfillSoil) {
    ExpectSoil(TypicalWall(), GetParam(), 19u, [&](const Pickup& p) { Run(p); });
}

INSTANTIATE_TEST_SUITE_P(
    Table, WallSoil,
    ::testing::Values(
        calc_test::SoilCase{
            "ExcavatedSoil",
            {"K3"},
            {"不用土 処分：   7.80（ｍ3）　［場外搬出］",
             "　　　　　　　　　　　　　　 :=砕石(   1.70)+均しｺﾝ(   0.85)+ＲＣ残土用(   5.25)",
             "埋  戻  し ：  10.95（ｍ3）　［根切土使用］",
             "   　　　　　　　　　　　　　:=根切量［  18.75］－不用土処分［   7.80］"},
            "残 土 処 分;   7.80"},
        calc_test::SoilCase{
            "ImportedSoil",
            {"M2"},
            {"不用土 処分：  18.75（ｍ3）　［場外搬出］　:=根切り量",
             "埋　戻　し ：  10.95（ｍ3）　［搬入土使用］",
             "　　　　　 :=根切り量(  18.75)-(砕石(   1.70)+均しｺﾝ(   0.85)+ＲＣ残土用(   5.25))"},
            "残 土 処 分;  18.75"},
        calc_test::SoilCase{
            "NoSoilItem",  // the sheet shows the imported-soil lines: the same rule
            {},
            {"不用土 処分：  18.75（ｍ3）　［場外搬出］　:=根切り量",
             "埋　戻　し ：  10.95（ｍ3）　［搬入土使用］",
             "　　　　　 :=根切り量(  18.75)-(砕石(   1.70)+均しｺﾝ(   0.85)+ＲＣ残土用(   5.25))"},
            "残 土 処 分;  18.75"}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The back depth with the embedment difference: deeper by hF - hB when the back ground is the
// higher one, shallower by hB - hF when it is the lower one. The concrete below ground is measured
// to the back ground either way: the structure stands in the back zone.

struct BackDepthCase {
    const char* name;
    const char* hB;                         // hF is 1200
    std::vector<std::string> lines;         // the excavation lines and the backfill line
    std::vector<std::string> below_ground;  // the concrete below ground and its stem part
};

class WallBackDepth : public Wall, public ::testing::WithParamInterface<BackDepthCase> {};

TEST_P(WallBackDepth, ExcavationTakesTheBackGround) {
    const BackDepthCase& c = GetParam();
    Pickup p = TypicalWall();
    p.texts["REdit3"] = c.hB;
    p.marks = {"S1", "N1001", "N4", "N8", "M1", "K3"};
    Run(p);
    std::vector<std::string> lines = LinesFrom("根  切", 3);
    lines.push_back(LineStarting("埋  戻  し"));
    EXPECT_EQ(lines, c.lines);
    EXPECT_EQ(LinesFrom("     ＲＣ:残土用", 2), c.below_ground);
    EXPECT_TRUE(services.Messages().empty());
}

INSTANTIATE_TEST_SUITE_P(
    Table, WallBackDepth,
    ::testing::Values(
        // d1 = 750; d2 = 750 + 400 = 1150, w2 = 500 (積算基準, up to 1500). Below the back ground:
        // R(250 x (1800 - 800 - 300) x 10000 / 10^7) + 450 = 175 + 450 = 625; backfill 2675 -
        // (170 + 85 + 625) = 1795.
        BackDepthCase{
            "BackGroundHigher",
            "800",
            {"根  切   量：  26.75（ｍ3）　［高低差考慮］",
             "　　　　　　　　　　　　　　 :=   0.50×   0.75×  10.00",
             "　　　　　　　　　　　　　　  +   2.00×   1.15×  10.00",
             "埋  戻  し ：  17.95（ｍ3）　［根切土使用］"},
            {"     ＲＣ:残土用：   6.25（ｍ3）:=ﾍﾞｰｽ(   4.50)",
             "   　　 　　　　　　　　　　　　＋立上り[GL以下](   0.25×   0.70×  10.00)"}},
        // d2 = 750 + 1100 = 1850, w2 = R(1850 x 0.3 / 2) + 500 = 278 + 500 -> 780: the deeper
        // back reaches the next band of the slope. Below the back ground: R(250 x 1400 x 10000 /
        // 10^7) + 450 = 800; backfill 4593 - (170 + 85 + 800) = 3538.
        BackDepthCase{
            "BackGroundMuchHigher",
            "100",
            {"根  切   量：  45.93（ｍ3）　［高低差考慮］",
             "　　　　　　　　　　　　　　 :=   0.50×   0.75×  10.00",
             "　　　　　　　　　　　　　　  +   2.28×   1.85×  10.00",
             "埋  戻  し ：  35.38（ｍ3）　［根切土使用］"},
            {"     ＲＣ:残土用：   8.00（ｍ3）:=ﾍﾞｰｽ(   4.50)",
             "   　　 　　　　　　　　　　　　＋立上り[GL以下](   0.25×   1.40×  10.00)"}},
        // hB above hF: d2 = 750 - 100 = 650, as before; the concrete below ground is measured from
        // the back: R(250 x (1800 - 1300 - 300) x 10000 / 10^7) + 450 = 500.
        BackDepthCase{
            "BackGroundLower",
            "1300",
            {"根  切   量：  16.75（ｍ3）　［高低差考慮］",
             "　　　　　　　　　　　　　　 :=   0.50×   0.75×  10.00",
             "　　　　　　　　　　　　　　  +   2.00×   0.65×  10.00",
             "埋  戻  し ：   9.20（ｍ3）　［根切土使用］"},
            {"     ＲＣ:残土用：   5.00（ｍ3）:=ﾍﾞｰｽ(   4.50)",
             "   　　 　　　　　　　　　　　　＋立上り[GL以下](   0.25×   0.20×  10.00)"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- The stone bed keeps to the 50 mm beside any face with simple earth retaining.

struct BedCase {
    const char* name;
    const char* retaining;
    std::vector<std::string> lines;  // crushed stone and levelling
};

class WallBed : public Wall, public ::testing::WithParamInterface<BedCase> {};

TEST_P(WallBed, ProtrusionByTheRetaining) {
    EXPECT_EQ(BedLines(TypicalWall(), GetParam().retaining, [&](const Pickup& p) { Run(p); }),
              GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Table, WallBed,
    ::testing::Values(BedCase{"NoRetaining",
                              "N8",
                              {"砕       石：   1.70（ｍ3）　:=   1.70×   0.10×  10.00",
                               "均 し コ ン：   0.85（ｍ3）　:=   1.70×   0.05×  10.00"}},
                      BedCase{"FrontOnly",
                              "H1",
                              {"砕       石：   1.60（ｍ3）　:=   1.60×   0.10×  10.00",
                               "均 し コ ン：   0.80（ｍ3）　:=   1.60×   0.05×  10.00"}},
                      BedCase{"BackOnly",
                              "U1",
                              {"砕       石：   1.60（ｍ3）　:=   1.60×   0.10×  10.00",
                               "均 し コ ン：   0.80（ｍ3）　:=   1.60×   0.05×  10.00"}},
                      BedCase{"BothFaces",
                              "R2",
                              {"砕       石：   1.60（ｍ3）　:=   1.60×   0.10×  10.00",
                               "均 し コ ン：   0.80（ｍ3）　:=   1.60×   0.05×  10.00"}}),
    [](const auto& info) { return std::string(info.param.name); });

// --- Messages of bad texts: once per reading, the site helpers reading again.

TEST_F(Wall, BadLevellingTextIsReportedAtEveryReading) {
    Pickup p = TypicalWall();
    p.texts["REdit5"] = "x";
    p.marks.push_back("D2");
    Run(p);
    const auto messages = services.Messages();
    // Step 1; the four site helper calls (the extra width reads the depth again); the summary;
    // the excavation formula (two extra widths and a depth).
    ASSERT_EQ(messages.size(), 9u);
    for (std::size_t i : {0u, 1u, 2u, 3u, 4u, 6u, 7u, 8u}) EXPECT_EQ(messages[i], kMmRoundMessage);
    EXPECT_EQ(messages[5].rfind("根  切  量 ;", 0), 0u);
    // The sheet is whole; the label shows what was typed.
    EXPECT_EQ(Sheet().size(), 46u);  // no levelling line
    EXPECT_EQ(Sheet()[16], "x");
    EXPECT_FALSE(HasLineStarting("均 し コ ン"));
    EXPECT_EQ(LineStarting("砕       石"),
              "砕       石：   1.70（ｍ3）　:=   1.70×   0.10×  10.00");
}

TEST_F(Wall, BadGroundLevelTextIsReadAgainForTheHeaderLine) {
    Pickup p = TypicalWall();
    p.texts["REdit17"] = "";
    p.marks = {"Y1", "N1001", "N5", "N8", "M1", "K3", "A1"};
    Run(p);
    // Step 1, ExcavDepth(1), ExtraWidth(1), ExcavDepth(2), ExtraWidth(2), the header line,
    // then ExtraWidth(1), ExtraWidth(2) and ExcavDepth(1) of the formula.
    EXPECT_EQ(services.Messages(), Repeat(kMmRoundMessage, 9));
    EXPECT_EQ(Sheet()[11], "根切りライン => ＧＬ＋0");
}

// --- Header

TEST_F(Wall, HeaderLines) {
    Pickup p = TypicalWall();
    p.caption = "Mirvak：現場：二";
    p.marks = {"N1001", "N5", "M1", "K3", "Q1", "A1"};
    p.texts["REdit17"] = "-150";
    Run(p);
    EXPECT_EQ(Sheet()[0], "【物件名：現場：二】1");
    EXPECT_EQ(Sheet()[9], "");
    EXPECT_EQ(Sheet()[10], "");
    EXPECT_EQ(Sheet()[11], "根切りライン => ＧＬ＋150");
    EXPECT_EQ(Sheet()[12], "1200");
    p.caption = "Mirvak";  // no property open: no name
    Run(p);
    EXPECT_EQ(Sheet()[0], "【物件名：】1");
}

TEST_F(Wall, BlockWallReplacesTheTopFinish) {
    Pickup p = TypicalWall();
    p.checks.push_back("CheckBox3");
    p.texts["REdit11"] = "600";
    p.texts["REdit16"] = "150";
    p.texts["CB_H"] = "化粧";
    Run(p);
    EXPECT_FALSE(HasLineStarting("天端仕上"));
    EXPECT_EQ(LinesFrom("ＣＢ", 3),
              (std::vector<std::string>{"ＣＢ　　　　　：Ｗ＝150 :    6.00（ｍ2）",
                                        "　　　　　　　　　　　　　　　　:=   0.60×  10.00",
                                        "ＣＢ表面仕上：化粧 :    6.00（ｍ2）"}));
}

TEST_F(Wall, BothFacesRetainedWithEmbedmentDifference) {
    Pickup p = TypicalWall();
    p.texts["REdit2"] = "500";
    p.texts["REdit3"] = "300";
    p.texts["REdit4"] = "600";
    p.texts["REdit5"] = "100";
    p.texts["REdit6"] = "100";
    p.marks = {"S1", "N1001", "N4", "R2", "M1", "K3"};
    Run(p);
    EXPECT_EQ(LineStarting("簡易山止（表面）"), "簡易山止（表面）：表面H=800 :   10.00（ｍ）");
    EXPECT_EQ(LineStarting("　　　　（裏面）"), "　　　　（裏面）：裏面H=1000 :   10.00（ｍ）");
}

}  // namespace
