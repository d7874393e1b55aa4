/*
 * Tests the ditch quantity calculation CalcUJS end to end. Each test starts from WorkedDitch,
 * changes a few texts, marks, checks or radios, and runs it through the fixture. It then checks
 * the lines written to the sheet, through Sheet, LineStarting and LinesFrom, and the messages the
 * services object collected. The parameterised suites share this path and vary one choice per row.
 * The stop cases preload the list box with "previous", so a refused calculation shows up as that
 * sheet left untouched.
 */
#include "calc/CalcUJS.h"
#include "calc_fixture.h"

namespace {

using calc_test::FillPickup;
using calc_test::Pickup;

// The worked ditch: L 10 m, depth 0.6 m, slab 0.1 m, walls 0.1 m, outer width 0.5 m, levelling 50,
// stone 100; 余幅のみ, 出幅=100, no retaining, excavated soil; rate 70; plain inner finish.
Pickup WorkedDitch() {
    Pickup p;
    // REdit2 and REdit3 hold non-numeric text, so any reading of them would add a rounding
    // message; the empty message list in WorkedDitch depends on that.
    p.texts = {{"ComboBox1", "側溝A"},  {"REdit1", "10000"}, {"REdit4", "600"},
               {"REdit5", "50"},        {"REdit6", "100"},   {"REdit7", "500"},
               {"REdit8", "100"},       {"REdit9", "100"},   {"REdit18", "70"},
               {"ComboBox2", "御影石"}, {"REdit2", "x"},     {"REdit3", "y"}};
    // Later tests take single marks out of this list with std::erase and push_back a replacement,
    // so each mark here stands for one choice that a test swaps whole: K3 for the soil, N8 for the
    // retaining, M1 for the inner finish.
    p.marks = {"U2", "Y1", "N1001", "N8", "K3", "M1"};
    return p;
}

// Run refills the shared form from the pickup before every CalcUJS call, so one test can run
// several pickups in turn.
class DitchTest : public calc_test::CalcFixture {
  protected:
    void Run(const Pickup& p) {
        FillPickup(form, p);
        CalcUJS(form, form2, services);
    }
};

// Worked excavation: W 1.50 is the 500 outer width plus 500 of 余幅 on each side; H 0.75 is 600 +
// 100 + 50; 1.50 × 0.75 × 10 = 11.25. Disposal 4.05 = 0.70 + 0.35 + 3.00, and the backfill is
// 11.25 − 4.05 = 7.20. Formwork is (0.60 × 2 − 0.10) × 10 × 2 = 22.00.
TEST_F(DitchTest, WorkedDitch) {
    Run(WorkedDitch());
    const std::vector<std::string> expected = {
        "【物件名：現場A】",
        "《側溝A》",
        "延べ数量：  10.00（ｍ）",
        "［拾い条件］",
        "配筋",
        " 　ベ ース　主　筋：(S)",
        "　　　　　　配力筋：(S)",
        "　　立上り　縦　筋：(S)",
        "　　　　　　横　筋：(S)",
        "根切要項：余幅500のみ",
        "簡易山止：なし",
        "",
        "",
        "",
        " 600",
        " 100",
        "  50",
        "500",
        "100",
        "100",
        "根  切   量：  11.25（ｍ3）",
        "　　　　　　　　　　　　　　 :=[W]   1.50×[H]   0.75×[L]  10.00",
        "不用土 処分：   4.05（ｍ3）　［場外搬出］",
        "　　　　　　　　　　　　　　 :=砕石(   0.70)+均しｺﾝ(   0.35)+ＧＬ下体積(   3.00)",
        "埋  戻  し ：   7.20（ｍ3）　［根切土使用］",
        "   　　　　　　　　　　　　　:=根切量［  11.25］－不用土処分［   4.05］",
        "砕       石：   0.70（ｍ3）　:=   0.70×   0.10×  10.00",
        "均 し コ ン：   0.35（ｍ3）　:=   0.70×   0.05×  10.00",
        "ＲＣ:全  量：   1.50（ｍ3）　:=ﾍﾞｰｽ(   0.50)＋立上り(   1.00)",
        "     ＲＣ:ﾍﾞ ｰ ｽ：   0.50（ｍ3）:=   0.50×   0.10×  10.00",
        "     ＲＣ:立上り：   1.00（ｍ3）:=   0.10×   0.50×  10.00×２",
        "     ＲＣ:残土用：   3.00（ｍ3）:=[GL以下](   0.50×   0.60×  10.00)",
        "普 通 型 枠：  22.00（ｍ2）　:=型枠全数量［  22.00］－打放し型枠［   0.00］",
        "　　　　　　　　 (型枠全数量):=（   0.60×２－   0.10）×  10.00×２",
        "異形鉄筋D10,13：   0.11（ｔ）　 :=ＲＣ全量×70㎏／ｍ3　[D10,D13合算]",
        "",
        "",
        "Ｕ字側溝内仕上：御影石 :   10.00（ｍ）　Ｕ型［Ｗ300×Ｈ500］",
    };
    EXPECT_EQ(Sheet(), expected);
    EXPECT_TRUE(services.Messages().empty());  // the finish heights are not read
}

// The D2 mark makes the calculation add the summary as a single message, its rows joined by
// "\n\r".
TEST_F(DitchTest, SummaryHasEighteenLines) {
    Pickup p = WorkedDitch();
    p.marks.push_back("D2");
    Run(p);
    EXPECT_EQ(services.Messages(),
              std::vector<std::string>{
                  "根  切  量 ;  11.25\n\r残 土 処 分;   4.05\n\r砕       石;   0.70\n\r"
                  "均 し コ ン;   0.35\n\rＲＣ:ﾍﾞ ｰ ｽ;   0.50\n\rＲＣ:立上り;   1.00\n\r"
                  "ＲＣ:残土用;   3.00\n\r普 通 型 枠;  22.00\n\r打 放 型 枠;   0.00\n\r"
                  "異形鉄筋D10;   0.11\n\r異形鉄筋D13;   0.00\n\r簡 易 山 止; :    0.00\n\r"
                  "             :    0.00\n\r天端仕上: :   20.00\n\r"
                  "表面仕上:御影石 :   10.00\n\r表面下地: :   10.00\n\r\n\r"});
}

// With imported backfill all the excavated soil leaves the site; the backfill is the excavation
// less the displaced volume either way.
class DitchSoil : public DitchTest, public ::testing::WithParamInterface<calc_test::SoilCase> {};

TEST_P(DitchSoil, DisposalFollowsTheBackfillSoil) {
    ExpectSoil(WorkedDitch(), GetParam(), 18u, [&](const Pickup& p) { Run(p); });
}

// With imported soil the disposal becomes the whole 11.25 excavation, while the backfill keeps
// 11.25 − (0.70 + 0.35 + 3.00) = 7.20.
INSTANTIATE_TEST_SUITE_P(
    Table, DitchSoil,
    ::testing::Values(
        calc_test::SoilCase{
            "ExcavatedSoil",
            {"K3"},
            {"不用土 処分：   4.05（ｍ3）　［場外搬出］",
             "　　　　　　　　　　　　　　 :=砕石(   0.70)+均しｺﾝ(   0.35)+ＧＬ下体積(   3.00)",
             "埋  戻  し ：   7.20（ｍ3）　［根切土使用］",
             "   　　　　　　　　　　　　　:=根切量［  11.25］－不用土処分［   4.05］"},
            "残 土 処 分;   4.05"},
        calc_test::SoilCase{
            "ImportedSoil",
            {"M2"},
            {"不用土 処分：  11.25（ｍ3）　［場外搬出］　:=根切り量",
             "埋　戻　し ：   7.20（ｍ3）　［搬入土使用］",
             "　　　　　 :=根切り量(  11.25)-(砕石(   0.70)+均しｺﾝ(   0.35)+ＧＬ下体積(   3.00))"},
            "残 土 処 分;  11.25"}),
    [](const auto& info) { return std::string(info.param.name); });

// Simple earth retaining on any face keeps the stone bed to 50 mm beyond the slab on each side.
TEST_F(DitchTest, RetainingOnOneFaceFixesTheBedProtrusion) {
    // With retaining, the bed width is 500 + 2 × 50 = 600 instead of the 700 that the 出幅 of 100
    // gives: 0.60 × 0.10 × 10 = 0.60 and 0.60 × 0.05 × 10 = 0.30.
    const std::vector<std::string> narrow = {
        "砕       石：   0.60（ｍ3）　:=   0.60×   0.10×  10.00",
        "均 し コ ン：   0.30（ｍ3）　:=   0.60×   0.05×  10.00"};
    for (const char* retaining : {"H1", "U1", "R2"})
        EXPECT_EQ(BedLines(WorkedDitch(), retaining, [&](const Pickup& p) { Run(p); }), narrow)
            << retaining;
}

// One inner finish row: the ComboBox2 text, the mark that replaces M1, and the expected
// exposed-formwork line, ordinary-formwork figure and substrate line.
struct InnerCase {
    const char* name;
    const char* inner;
    const char* mark;
    const char* exposed_line;  // or "<none>"
    const char* ordinary;
    const char* substrate_line;  // or "<none>"
};

class Inner : public DitchTest, public ::testing::WithParamInterface<InnerCase> {};

TEST_P(Inner, FinishRules) {
    const InnerCase& c = GetParam();
    Pickup p = WorkedDitch();
    p.texts["ComboBox2"] = c.inner;
    std::erase(p.marks, "M1");
    p.marks.push_back(c.mark);
    Run(p);
    EXPECT_EQ(LineStarting("打 放 型 枠"), c.exposed_line);
    // The label plus seven characters covers the right-aligned figure such as "  12.00", so only
    // the figure is compared and the formula after it is not.
    EXPECT_EQ(LineStarting("普 通 型 枠").substr(0, std::string("普 通 型 枠：").size() + 7),
              std::string("普 通 型 枠：") + c.ordinary);
    EXPECT_EQ(LineStarting("同上下地"), c.substrate_line);
}

// Where exposed formwork is taken it is 10.00 m2, and the ordinary formwork drops from 22.00 to
// 12.00. Under 打放補修, M1 takes the exposed formwork away; a mortar or stone finish never takes any.
INSTANTIATE_TEST_SUITE_P(
    Table, Inner,
    ::testing::Values(
        InnerCase{"PaintWithMortar", "塗装", "M1", "打 放 型 枠：  10.00（ｍ2）　:（仕上げより）",
                  "  12.00", "同上下地：下地モルタル :   10.00（ｍ）：（仕上げより）"},
        InnerCase{"PaintWithSpecialPlain", "塗装", "N23",
                  "打 放 型 枠：  10.00（ｍ2）　:（仕上げより）", "  12.00",
                  "同上下地：特殊打放補修 :   10.00（ｍ）：（仕上げより）"},
        InnerCase{"PaintWithRepairMark", "塗装", "N22",
                  "打 放 型 枠：  10.00（ｍ2）　:（仕上げより）", "  12.00",
                  "同上下地：打放補修 :   10.00（ｍ）：（仕上げより）"},
        InnerCase{"RepairWithRepairMark", "打放補修", "N22",
                  "打 放 型 枠：  10.00（ｍ2）　:（仕上げより）", "  12.00", "<none>"},
        InnerCase{"RepairWithSpecialExposed", "打放補修", "N110",
                  "打 放 型 枠：  10.00（ｍ2）　:（仕上げより）", "  12.00", "<none>"},
        InnerCase{"RepairWithMortar", "打放補修", "M1", "<none>", "  22.00", "<none>"},
        InnerCase{"MortarWithRepairMark", "モルタル", "N22", "<none>", "  22.00", "<none>"},
        InnerCase{"PlainStone", "御影石", "N22", "<none>", "  22.00", "<none>"}),
    [](const auto& info) { return std::string(info.param.name); });

// The top finish counts both walls, 10.00 × 2 = 20.00 m, and quotes the 100 wall thickness as its
// width.
TEST_F(DitchTest, TopFinishCoversBothWalls) {
    Pickup p = WorkedDitch();
    p.texts["YH_T"] = "打放補修";
    p.texts["ComboBox4"] = "笠木";
    Run(p);
    EXPECT_EQ(LinesFrom("天端仕上", 2),
              (std::vector<std::string>{"天端仕上：コン鏝 :   20.00（ｍ）[Ｗ 100]",
                                        "　　　　　　　　　　　　　　 :=  10.00×２"}));
}

struct RetainingCase {
    const char* name;
    const char* mark;
    std::vector<std::string> lines;  // between the bar line's empty line and the next empty line
};

class DitchRetaining : public DitchTest, public ::testing::WithParamInterface<RetainingCase> {};

// The slice begins at the bar line, then takes its empty line, the case's retaining rows and the
// closing empty line. The ASSERT stops the test before the slicing if the sheet ends early. H=750
// matches the 0.75 excavation depth.
TEST_P(DitchRetaining, RowsByTheMarkedItem) {
    Pickup p = WorkedDitch();
    std::erase(p.marks, "N8");
    p.marks.push_back(GetParam().mark);
    Run(p);
    std::vector<std::string> lines = LinesFrom("異形鉄筋", 2 + GetParam().lines.size() + 1);
    ASSERT_EQ(lines.size(), 2 + GetParam().lines.size() + 1);
    EXPECT_EQ(lines[1], "");
    EXPECT_EQ(lines.back(), "");
    EXPECT_EQ(std::vector<std::string>(lines.begin() + 2, lines.end() - 1), GetParam().lines);
}

INSTANTIATE_TEST_SUITE_P(
    Table, DitchRetaining,
    ::testing::Values(RetainingCase{"None", "N8", {}},
                      RetainingCase{"Front", "H1", {"簡易山止（表面）：表面H=750 :   10.00（ｍ）"}},
                      // Without a front line the back line carries the item's name.
                      RetainingCase{"Back", "U1", {"簡易山止（裏面）：裏面H=750 :   10.00（ｍ）"}},
                      RetainingCase{"Both",
                                    "R2",
                                    {"簡易山止（表面）：表面H=750 :   10.00（ｍ）",
                                     "　　　　（裏面）：裏面H=750 :   10.00（ｍ）"}}),
    [](const auto& info) { return std::string(info.param.name); });

struct DitchStopCase {
    const char* name;
    std::map<std::string, std::string> texts;
    bool bars;
    std::vector<std::string> messages;
};

class DitchStop : public DitchTest, public ::testing::WithParamInterface<DitchStopCase> {};

// When bars is set, the check box, the four radios and the four pitches are filled. The refusal is
// then reached with the bar inputs present too.
TEST_P(DitchStop, LeavesThePreviousSheet) {
    const DitchStopCase& c = GetParam();
    Pickup p = WorkedDitch();
    for (const auto& [k, v] : c.texts) p.texts[k] = v;
    if (c.bars) {
        p.checks = {"CheckBox1"};
        p.radios = {{"RG_BL", 0}, {"RG_HL", 0}, {"RG_TL", 0}, {"RG_YL", 0}};
        for (const char* e : {"REdit12", "REdit13", "REdit14", "REdit15"}) p.texts[e] = "200";
    }
    p.marks.push_back("D2");
    FillPickup(form, p);
    form2.ListBox1.SetItems({"previous"});
    CalcUJS(form, form2, services);
    EXPECT_EQ(Sheet(), std::vector<std::string>{"previous"});
    EXPECT_EQ(services.Messages(), c.messages);
}

// Depth94ReadsAs90 shows 94 is read as 90, below the 100 slab, so the back height is refused.
// BadDepth uses full-width digits: one rounding message from step 1, two from step 4, then the
// refusal. Both ZeroSection rows need the bar inputs to reach their stop.
INSTANTIATE_TEST_SUITE_P(
    Table, DitchStop,
    ::testing::Values(
        DitchStopCase{"ZeroLength", {{"REdit1", "0"}}, false, {calc::kLengthRefusal}},
        DitchStopCase{"NegativeLength", {{"REdit1", "-100"}}, false, {calc::kLengthRefusal}},
        DitchStopCase{
            "NegativeLengthWithBars", {{"REdit1", "-15000"}}, true, {calc::kLengthRefusal}},
        DitchStopCase{"Depth94ReadsAs90", {{"REdit4", "94"}}, false, {calc::kBackHeightRefusal}},
        DitchStopCase{
            "BadDepth",
            {{"REdit4", "６００"}},
            false,
            // step 1, then the two depths of step 4
            {kMmRoundMessage, kMmRoundMessage, kMmRoundMessage, calc::kBackHeightRefusal}},
        DitchStopCase{"RateNotWhole", {{"REdit18", "0x"}}, false, {calc::kRateNotWholeStop}},
        DitchStopCase{
            "ZeroSection", {{"REdit7", "0"}, {"REdit8", "0"}}, true, {calc::kZeroSectionStop}},
        DitchStopCase{"ZeroSectionWithoutSlabOrWalls",
                      {{"REdit9", "0"}, {"REdit8", "0"}},
                      true,
                      {calc::kZeroSectionStop}}),
    [](const auto& info) { return std::string(info.param.name); });

// 根切ﾗｲﾝ差異 larger than the ditch's depth (600): its bottom would stand above the existing
// ground. The refusal comes right after the length test, before the depth's.
class DitchGroundLevel : public DitchTest,
                         public ::testing::WithParamInterface<calc_test::GroundLevelCase> {};

TEST_P(DitchGroundLevel, RefusedWhenLargerThanTheEmbedment) {
    ExpectGroundLevelCase(WorkedDitch(), GetParam(), [&](const Pickup& p) { Run(p); });
}

// In BeforeTheDepth, a depth of 90 alone would be refused for its back height. The single
// ground-level message shows that test runs first.
INSTANTIATE_TEST_SUITE_P(
    Table, DitchGroundLevel,
    ::testing::Values(
        calc_test::GroundLevelCase{
            "LargerThanTheEmbedment", {{"REdit17", "610"}}, true, {calc::kGroundLevelRefusal}},
        calc_test::GroundLevelCase{"BeforeTheDepth",
                                   {{"REdit17", "100"}, {"REdit4", "90"}},
                                   true,
                                   {calc::kGroundLevelRefusal}},
        calc_test::GroundLevelCase{"EqualToTheEmbedment", {{"REdit17", "600"}}, true, {}},
        calc_test::GroundLevelCase{"NotMarked", {{"REdit17", "700"}}, false, {}}),
    [](const auto& info) { return std::string(info.param.name); });

// 95 is read as 100, which clears the 50 slab, yet the sheet still echoes the typed "  95" on its
// depth label line.
TEST_F(DitchTest, Depth95ReadsAs100AndPasses) {
    Pickup p = WorkedDitch();
    p.texts["REdit4"] = "95";
    p.texts["REdit9"] = "50";
    Run(p);
    EXPECT_TRUE(services.Messages().empty());
    EXPECT_EQ(Sheet()[14], "  95");
}

// The ditch is shortened to 1 m so that the D13 weight is merged; the sheet then carries only the
// combined D10+D13 line, with 0.02 t.
TEST_F(DitchTest, ZeroD13IsMergedAndTheCombinedLineReplacesD10) {
    Pickup p = WorkedDitch();
    p.checks = {"CheckBox1"};
    p.radios = {{"RG_BL", 0}, {"RG_HL", 0}, {"RG_TL", 0}, {"RG_YL", 0}};
    for (const char* e : {"REdit12", "REdit13", "REdit14", "REdit15"}) p.texts[e] = "200";
    p.texts["REdit1"] = "1000";
    Run(p);
    // Section B x Tb + 2 x (De - Tb) x W = 5 + 10 hundredths of a m2 on a 1 m strip; 87 + 28
    // kg/m3: R(15 x 115 / 1000) = R(1.725) = 2.
    EXPECT_EQ(services.Messages(), std::vector<std::string>{calc::kD13MergeNotice});
    EXPECT_FALSE(HasLineStarting("異形鉄筋D10："));
    EXPECT_EQ(LineStarting("異形鉄筋"),
              "異形鉄筋D10+D13：   0.02（ｔ）　 :=ＲＣ全量[   0.15]×115㎏／ｍ3");
}

// Both walls' vertical bars are counted along the ditch (6 at 200 on the 1 m strip), not across
// its outer width: with D13 in the vertical bars only, the D13 tonnage stays 0.17 t whatever the
// outer width. D13 per 1 m strip: 2 x 6 x (500 + 100 + 460) + 2 x 1000 + 2 x 1000 = 16720 mm,
// 17302 g.
TEST_F(DitchTest, VerticalBarWeightDoesNotFollowTheOuterWidth) {
    struct WidthCase {
        const char* width;
        const char* d13_line;
    };
    const WidthCase cases[] = {
        // section 5 + 10 = 15: R(17302 / 150) = 115; R(150 x 115 / 1000) = R(17.25) = 17
        {"500", "異形鉄筋D13：   0.17（ｔ）　 :=ＲＣ全量[   1.50]×115㎏／ｍ3"},
        // section 20: R(86.51) = 87; R(200 x 87 / 1000) = R(17.4) = 17
        {"1000", "異形鉄筋D13：   0.17（ｔ）　 :=ＲＣ全量[   2.00]×87㎏／ｍ3"},
        // section 30: R(57.67) = 58; R(300 x 58 / 1000) = R(17.4) = 17
        {"2000", "異形鉄筋D13：   0.17（ｔ）　 :=ＲＣ全量[   3.00]×58㎏／ｍ3"},
    };
    // Every width starts from a fresh WorkedDitch, and RG_TL 2 puts D13 in the vertical bars. The
    // per-m3 rate falls as the section grows, while the tonnage stays 17 hundredths.
    for (const WidthCase& c : cases) {
        Pickup p = WorkedDitch();
        p.checks = {"CheckBox1"};
        p.radios = {{"RG_BL", 0}, {"RG_HL", 0}, {"RG_TL", 2}, {"RG_YL", 0}};
        for (const char* e : {"REdit12", "REdit13", "REdit14", "REdit15"}) p.texts[e] = "200";
        p.texts["REdit7"] = c.width;
        Run(p);
        EXPECT_EQ(LineStarting("異形鉄筋D13"), c.d13_line) << "outer width " << c.width;
    }
}

// Q1 appends the kind digit 3 to the header line. With REdit5 at 0 there is no levelling line.
TEST_F(DitchTest, KindMarkerAndNoLevelling) {
    Pickup p = WorkedDitch();
    p.marks.push_back("Q1");
    p.texts["REdit5"] = "0";
    Run(p);
    EXPECT_EQ(Sheet()[0], "【物件名：現場A】3");
    EXPECT_FALSE(HasLineStarting("均 し コ ン"));
}

// Even with the stone text empty, the sheet keeps the 38 lines of the worked ditch, and the stone
// label line is left blank.
TEST_F(DitchTest, BadStoneTextIsReportedAtEveryReading) {
    Pickup p = WorkedDitch();
    p.texts["REdit6"] = "";
    p.marks.push_back("D2");
    Run(p);
    const auto messages = services.Messages();
    // Step 1, four helper calls (Y1 does not ask for the depth), the summary, then the formula's
    // depth.
    ASSERT_EQ(messages.size(), 5u);
    EXPECT_EQ(messages[0], kMmRoundMessage);
    EXPECT_EQ(messages[1], kMmRoundMessage);
    EXPECT_EQ(messages[2], kMmRoundMessage);
    EXPECT_EQ(messages[3].rfind("根  切  量 ;", 0), 0u);
    EXPECT_EQ(messages[4], kMmRoundMessage);
    EXPECT_EQ(Sheet()[15], "");
    EXPECT_EQ(Sheet().size(), 38u);
}

}  // namespace
