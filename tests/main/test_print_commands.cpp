// 印刷 and 全印刷 in scripted sessions: messages, dialog order, 画面表示, saves, the jobs printed
// and the pick-up on screen afterwards.
#include <gtest/gtest.h>

#include <fstream>

#include "main_test_support.h"

namespace {

using vcl::testing::Event;

constexpr const char* kCannotPrint =
    "印刷は出来ません。説明書の【数量算出及び印刷】をお読みください";

class PrintCommands : public mt::OpenedProperty {
  protected:
    void SetUp() override {
        for (const char* picture : {"擁壁１.bmp", "設備基礎.bmp", "Ｕ字側溝.bmp"})
            std::ofstream(home.File(picture)) << "BM";
        s.services.all_pictures_present = true;
        Open(mt::ThreePickUps());
    }
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const mt::Job& job : mt::JobsOf(s.services.printer.Calls()))
            titles.push_back(job.title);
        return titles;
    }
    std::vector<Event::Type> Types() const { return mt::EventTypes(s.services); }
};

TEST_F(PrintCommands, PrintRefusesAnEmptySheetWithoutDialog) {
    F().ComboBox1DropDown();  // dropping the list down clears the sheet
    ASSERT_TRUE(F().Form2().ListBox1.Items().empty());
    F().Print1Click();
    EXPECT_EQ(s.services.Messages(), std::vector<std::string>{kCannotPrint});
    EXPECT_EQ(Types(), std::vector<Event::Type>{Event::Type::Message});
    EXPECT_EQ(s.services.printer.Jobs(), 0);
}

TEST_F(PrintCommands, PrintCancelledAtTheDialogPrintsNothing) {
    F().D1Click();
    s.services.ClearEvents();
    s.services.AnswerPrinterSetup(false);
    F().Print1Click();
    EXPECT_EQ(Types(), (std::vector<Event::Type>{Event::Type::PrinterSetup, Event::Type::Message}));
    EXPECT_EQ(s.services.Messages(), std::vector<std::string>{kCannotPrint});
    EXPECT_EQ(s.services.printer.Jobs(), 0);
}

TEST_F(PrintCommands, PrintPrintsTheSheetHeldUnderThePickUpName) {
    F().D1Click();
    const std::vector<std::string> sheet = F().Form2().ListBox1.Items();
    F().REdit1.SetText("3000");  // not calculated: the sheet held is printed
    s.services.AnswerPrinterSetup(true);
    F().Print1Click();
    EXPECT_EQ(Titles(), std::vector<std::string>{"擁壁A"});
    EXPECT_EQ(F().Form2().Edit1.Text(), "擁壁A");
    EXPECT_EQ(F().Form2().Edit2.Text(), home.Path());
    EXPECT_EQ(F().Form2().ListBox1.Items(), sheet);
    const auto& calls = s.services.printer.Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(), "text 2362 496 " + sheet[0]), calls.end());
}

TEST_F(PrintCommands, PrintAllPrintsEveryPickUpAndShowsTheFirst) {
    F().D2Click();
    ASSERT_TRUE(F().D2.Checked());
    F().ComboBox1.SetItemIndex(1);
    F().ComboBox1Change();
    F().REdit1.SetText("4440");  // the shown pick-up is saved first
    s.services.ClearEvents();
    s.services.AnswerPrinterSetup(true);
    F().A2Click();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"擁壁A", "基礎B", "擁壁C"}));
    EXPECT_EQ(Types(), (std::vector<Event::Type>{Event::Type::PrinterSetup, Event::Type::Message}))
        << "no summary is shown";
    EXPECT_EQ(s.services.Messages(), std::vector<std::string>{"全データの印刷が終わりました"});
    EXPECT_FALSE(F().D2.Checked());
    EXPECT_EQ(F().ComboBox1.Text(), "擁壁A");
    EXPECT_EQ(F().PrevPickIndex, 0);
    EXPECT_EQ(vcl::IniFile(file).ReadString("基礎B", "延長さ", ""), "4440");
    // The base's page has its picture and its label 17 shifted left.
    const auto& calls = s.services.printer.Calls();
    EXPECT_NE(std::find(calls.begin(), calls.end(),
                        "picture 519 472 1748 1889 " + home.File("設備基礎.bmp")),
              calls.end());
}

TEST_F(PrintCommands, PrintAllCancelledAtTheDialogLeavesTheFirstCalculated) {
    s.services.AnswerPrinterSetup(false);
    F().A2Click();
    EXPECT_EQ(Types(), std::vector<Event::Type>{Event::Type::PrinterSetup});
    EXPECT_EQ(s.services.printer.Jobs(), 0);
    EXPECT_EQ(F().ComboBox1.Text(), "擁壁A");
    EXPECT_FALSE(F().Form2().ListBox1.Items().empty());
}

TEST_F(PrintCommands, PrintAllPrintsNothingForARefusedPickUp) {
    F().REdit1.SetText("0");  // saved first, then refused by its calculation
    s.services.AnswerPrinterSetup(true);
    F().A2Click();
    EXPECT_EQ(Titles(), (std::vector<std::string>{"基礎B", "擁壁C"}));
    // The first refusal is told before the printer dialog.
    ASSERT_GE(s.services.Events().size(), 2u);
    EXPECT_EQ(s.services.Events()[0].type, Event::Type::Message);
    EXPECT_EQ(s.services.Events()[1].type, Event::Type::PrinterSetup);
    EXPECT_EQ(s.services.Messages().back(), "全データの印刷が終わりました");
}

TEST_F(PrintCommands, PrintAllOfAPropertyWithoutPickUpsOnlyTellsItIsDone) {
    s = mt::Session{};
    s.services.all_pictures_present = true;
    ASSERT_NO_FATAL_FAILURE(Open(""));
    F().A2Click();
    EXPECT_EQ(s.services.Messages(), std::vector<std::string>{"全データの印刷が終わりました"});
    EXPECT_EQ(Types(), std::vector<Event::Type>{Event::Type::Message});
}

TEST_F(PrintCommands, APrinterFailureEndsPrintAll) {
    s.services.printer.fail_begin = true;
    s.services.AnswerPrinterSetup(true);
    F().A2Click();
    EXPECT_EQ(s.services.printer.Jobs(), 0);
    ASSERT_EQ(s.services.Messages().size(), 1u);
    EXPECT_EQ(s.services.Messages()[0], "プリンタが見つかりません");
}

}  // namespace
