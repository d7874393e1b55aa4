// A pick-up that its calculation refuses, for a length of 0 or less or for a GL difference larger
// than the embedment: the continuous text output and 全印刷 leave it out and go on with the others.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "calc/calc_messages.h"
#include "calc/kind_dispatch.h"
#include "main_test_support.h"

namespace {

struct RefusalCase {
    const char* name;
    std::map<std::string, std::string> base_keys;  // written into the file for 基礎B
    TREdit TForm1Design::*edit;  // typed on screen for 擁壁A, which is saved first
    const char* text;
    const char* message;
};

class RefusedPickUp : public mt::OpenedProperty, public ::testing::WithParamInterface<RefusalCase> {
  protected:
    void SetUp() override {
        Open(mt::ThreePickUps());
        // 全印刷 draws each kind's picture.
        s.services.all_pictures_present = true;
        for (const char* picture : {"擁壁１.bmp", "設備基礎.bmp", "Ｕ字側溝.bmp"})
            std::ofstream(home.File(picture)) << "BM";
    }
    // The sheet of pick-up `name` as 演算実行 gives it.
    std::vector<std::string> SheetOf(const std::string& name) {
        F().ComboBox1.SetText(name);
        F().ListInput(name, file);
        CalculateByKind(F(), F().Form2(), F().Services());
        return F().Form2().ListBox1.Items();
    }
};

TEST_P(RefusedPickUp, ContinuousTextOutputLeavesThePickUpOut) {
    vcl::IniFile ini(file);
    for (const auto& [key, value] : GetParam().base_keys) ini.WriteString("基礎B", key, value);
    ASSERT_TRUE(ini.UpdateFile().ok);
    F().Q1Click();
    std::string want;
    for (const char* name : {"擁壁A", "擁壁C"}) want += mt::FileBytes(SheetOf(name));
    s.services.ClearEvents();
    s.services.AnswerOpenFile(home.File("all.txt"));
    F().T1Click();
    EXPECT_EQ(mt::ReadBytes(home.File("all.txt")), want + mt::kBlockEnd);
    EXPECT_EQ(s.services.Messages(), std::vector<std::string>{GetParam().message});
}

TEST_P(RefusedPickUp, PrintAllPrintsTheOthers) {
    (F().*GetParam().edit).SetText(GetParam().text);  // 擁壁A on screen: saved first, then refused
    s.services.AnswerPrinterSetup(true);
    F().A2Click();
    std::vector<std::string> titles;
    for (const mt::Job& job : mt::JobsOf(s.services.printer.Calls())) titles.push_back(job.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"基礎B", "擁壁C"}));
    ASSERT_FALSE(s.services.Messages().empty());
    EXPECT_EQ(s.services.Messages().front(), GetParam().message);
}

RefusalCase Length(const char* name, const char* length) {
    return {name, {{"延長さ", length}}, &TForm1Design::REdit1, length, calc::kLengthRefusal};
}

INSTANTIATE_TEST_SUITE_P(Refusals, RefusedPickUp,
                         ::testing::Values(Length("0", "0"), Length("Minus100", "-100"),
                                           Length("Minus12000", "-12000"),
                                           // 基礎B's depth below ground is 300, 擁壁A's embedment
                                           // 400 with 根切ﾗｲﾝ差異 marked.
                                           RefusalCase{"GroundLevelBelowTheBottom",
                                                       {{"Level有無", "1"}, {"Level差", "310"}},
                                                       &TForm1Design::REdit17,
                                                       "410",
                                                       calc::kGroundLevelRefusal}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
