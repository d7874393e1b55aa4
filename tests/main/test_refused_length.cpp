// A pick-up whose length is 0 or negative is refused by its calculation: the continuous text
// output and 全印刷 leave it out and go on with the others.
#include <gtest/gtest.h>

#include <fstream>
#include <string>
#include <vector>

#include "calc/kind_dispatch.h"
#include "main_test_support.h"

namespace {

class RefusedLength : public mt::OpenedProperty, public ::testing::WithParamInterface<const char*> {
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

TEST_P(RefusedLength, ContinuousTextOutputLeavesThePickUpOut) {
    vcl::IniFile ini(file);
    ini.WriteString("基礎B", "延長さ", GetParam());
    ASSERT_TRUE(ini.UpdateFile().ok);
    F().Q1Click();
    std::string want;
    for (const char* name : {"擁壁A", "擁壁C"}) want += mt::FileBytes(SheetOf(name));
    s.services.ClearEvents();
    s.services.AnswerOpenFile(home.File("all.txt"));
    F().T1Click();
    EXPECT_EQ(mt::ReadBytes(home.File("all.txt")), want + mt::kBlockEnd);
    EXPECT_EQ(s.services.Messages(),
              std::vector<std::string>{"問題点を訂正して再度実行して下さい"});
}

TEST_P(RefusedLength, PrintAllPrintsTheOthers) {
    F().REdit1.SetText(GetParam());  // 擁壁A on screen: saved first, then refused
    s.services.AnswerPrinterSetup(true);
    F().A2Click();
    std::vector<std::string> titles;
    for (const mt::Job& job : mt::JobsOf(s.services.printer.Calls())) titles.push_back(job.title);
    EXPECT_EQ(titles, (std::vector<std::string>{"基礎B", "擁壁C"}));
    ASSERT_FALSE(s.services.Messages().empty());
    EXPECT_EQ(s.services.Messages().front(), "問題点を訂正して再度実行して下さい");
}

INSTANTIATE_TEST_SUITE_P(Lengths, RefusedLength, ::testing::Values("0", "-100", "-12000"),
                         [](const auto& info) {
                             const std::string text = info.param;
                             return text[0] == '-' ? "Minus" + text.substr(1) : text;
                         });

}  // namespace
