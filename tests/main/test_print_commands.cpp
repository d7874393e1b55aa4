// 印刷 and 全印刷 in scripted sessions: messages, dialog order, 画面表示, saves, the jobs printed
// and the pick-up on screen afterwards.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <utility>

#include "main_test_support.h"
#include "platform/filesys.h"

namespace {

using vcl::testing::Event;

// This message is expected whenever 印刷 is refused: for an empty sheet, or for a sheet not
// calculated for the pick-up on screen.
constexpr const char* kCannotPrint =
    "印刷は出来ません。説明書の【数量算出及び印刷】をお読みください";

class PrintCommands : public mt::OpenedProperty {
  protected:
    // The three pictures are written into home with the text "BM" before the property opens.
    void SetUp() override {
        for (const char* picture : {"擁壁１.bmp", "設備基礎.bmp", "Ｕ字側溝.bmp"})
            std::ofstream(home.File(picture)) << "BM";
        s.services.all_pictures_present = true;
        Open(mt::ThreePickUps());
    }
    // Titles lists the titles of the print jobs, in print order, taken from the printer's recorded
    // calls.
    std::vector<std::string> Titles() const {
        std::vector<std::string> titles;
        for (const mt::Job& job : mt::JobsOf(s.services.printer.Calls()))
            titles.push_back(job.title);
        return titles;
    }
    // Types lists the dialog and message events in order, so the tests check which boxes appeared
    // and in what sequence.
    std::vector<Event::Type> Types() const { return mt::EventTypes(s.services); }
};

// An empty sheet gets one message and no printer dialog.
TEST_F(PrintCommands, PrintRefusesAnEmptySheetWithoutDialog) {
    F().ComboBox1DropDown();  // dropping the list down clears the sheet
    ASSERT_TRUE(F().Form2().ListBox1.Items().empty());
    F().Print1Click();
    EXPECT_EQ(s.services.Messages(), std::vector<std::string>{kCannotPrint});
    EXPECT_EQ(Types(), std::vector<Event::Type>{Event::Type::Message});
    EXPECT_EQ(s.services.printer.Jobs(), 0);
}

// D1Click fills the sheet. Cancelling the printer dialog must leave no message at all.
TEST_F(PrintCommands, PrintCancelledAtTheDialogPrintsNothingAndSaysNothing) {
    F().D1Click();
    s.services.ClearEvents();
    s.services.AnswerPrinterSetup(false);
    F().Print1Click();
    EXPECT_EQ(Types(), std::vector<Event::Type>{Event::Type::PrinterSetup});
    EXPECT_EQ(s.services.printer.Jobs(), 0);
}

// REdit1 changes after the calculation. Print must still send the held sheet, unchanged, with the
// pick-up's name in Edit1 and home in Edit2.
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
    // One recorded call draws the sheet's first line at position 2362 496.
    EXPECT_NE(std::find(calls.begin(), calls.end(), "text 2362 496 " + sheet[0]), calls.end());
}

// B is shown and edited, so A2Click must save B's "4440" before printing A, B and C. Afterwards A
// must be on screen with PrevPickIndex 0, and 画面表示 must be unchecked.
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

// After a cancel, A stays shown with its sheet calculated, and no progress window opens.
TEST_F(PrintCommands, PrintAllCancelledAtTheDialogLeavesTheFirstCalculated) {
    s.services.AnswerPrinterSetup(false);
    F().A2Click();
    EXPECT_EQ(Types(), std::vector<Event::Type>{Event::Type::PrinterSetup});
    EXPECT_EQ(s.services.printer.Jobs(), 0);
    EXPECT_EQ(F().ComboBox1.Text(), "擁壁A");
    EXPECT_FALSE(F().Form2().ListBox1.Items().empty());
    EXPECT_TRUE(s.services.ProgressRuns().empty()) << "no progress window";
}

// A's length of 0 is saved, then refused. That message comes before the printer dialog, and only B
// and C print.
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

using Steps = std::vector<std::pair<int, std::string>>;

// Each pick-up is one step, numbered from 1 and labelled "n / 3 件目：name". A stop is checked
// between pages, so three pages give two checks.
TEST_F(PrintCommands, PrintAllReportsEachPickUpAsAStepOfAWindowThatCanStopIt) {
    F().REdit1.SetText("0");  // a refused pick-up is a step too
    s.services.AnswerPrinterSetup(true);
    F().A2Click();
    ASSERT_EQ(s.services.ProgressRuns().size(), 1u);
    const vcl::testing::ProgressRun& run = s.services.ProgressRuns()[0];
    EXPECT_EQ(run.request.title, "全印刷");
    EXPECT_EQ(run.request.cancel_text, "中止");
    EXPECT_EQ(run.request.count, 3);
    EXPECT_EQ(
        run.steps,
        (Steps{{1, "1 / 3 件目：擁壁A"}, {2, "2 / 3 件目：基礎B"}, {3, "3 / 3 件目：擁壁C"}}));
    EXPECT_EQ(run.cancel_checks, 2) << "a stop is looked for between pages";
    EXPECT_TRUE(run.closed);
    EXPECT_EQ(s.services.Messages().back(), "全データの印刷が終わりました");
}

// 中止 pressed while a page prints: the pages sent stay sent, the rest is not printed, and the
// command ends as a completed one does.
struct StopCase {
    // name is used as the test's suffix and as its printed value.
    const char* name;
    // stop_after_step is the step after which the services answer 中止.
    int stop_after_step;
    // first_refused gives A a length of 0, so A prints no page.
    bool first_refused;
    // printed lists the job titles expected, in order.
    std::vector<std::string> printed;
    // message is the last message expected.
    std::string message;
};

// Failures print the case's name through PrintTo, not the struct's raw bytes.
void PrintTo(const StopCase& c, std::ostream* os) { *os << c.name; }

class PrintAllStopped : public PrintCommands, public ::testing::WithParamInterface<StopCase> {};

TEST_P(PrintAllStopped, EndsAfterThePageWithTheFirstPickUpOnScreen) {
    const StopCase& c = GetParam();
    if (c.first_refused) F().REdit1.SetText("0");
    F().D2Click();  // 画面表示 ends unmarked, as after a whole run
    ASSERT_TRUE(F().D2.Checked());
    F().ComboBox1.UserSelect(1);
    F().REdit1.SetText("4440");  // the shown pick-up is saved first
    s.services.ClearEvents();
    s.services.cancel_after_step = c.stop_after_step;
    s.services.AnswerPrinterSetup(true);
    F().A2Click();
    EXPECT_EQ(Titles(), c.printed);
    EXPECT_EQ(s.services.printer.Jobs(), static_cast<int>(c.printed.size()));
    ASSERT_FALSE(s.services.Messages().empty());
    EXPECT_EQ(s.services.Messages().back(), c.message);
    // A refused A adds its own message before the final one.
    EXPECT_EQ(s.services.Messages().size(), c.first_refused ? 2u : 1u);
    ASSERT_EQ(s.services.ProgressRuns().size(), 1u);
    // The steps reported equal the stop step, but never fewer than one. For example, AfterPage2
    // gives two steps.
    EXPECT_EQ(s.services.ProgressRuns()[0].steps.size(),
              static_cast<std::size_t>(std::max(c.stop_after_step, 1)));
    EXPECT_TRUE(s.services.ProgressRuns()[0].closed) << "closed before the message";
    EXPECT_FALSE(F().D2.Checked());
    EXPECT_EQ(F().ComboBox1.Text(), "擁壁A");
    EXPECT_EQ(F().ComboBox1.ItemIndex(), 0);
    EXPECT_EQ(F().PrevPickIndex, 0);
    // REdit1 must match A's length on disk, so after a stop A is reloaded from the file.
    EXPECT_EQ(F().REdit1.Text(), vcl::IniFile(file).ReadString("擁壁A", "延長さ", "?"));
    EXPECT_EQ(vcl::IniFile(file).ReadString("基礎B", "延長さ", ""), "4440");
}

// AfterARefusedPickUp stops after step 2. Only B has printed, so the message counts 1 page.
const StopCase kStops[] = {
    {"AfterPage1", 1, false, {"擁壁A"}, "印刷を中止しました（1 ページ印刷済み）"},
    {"AfterPage2", 2, false, {"擁壁A", "基礎B"}, "印刷を中止しました（2 ページ印刷済み）"},
    // After the last page there is nothing left to stop.
    {"AfterTheLastPage", 3, false, {"擁壁A", "基礎B", "擁壁C"}, "全データの印刷が終わりました"},
    // The count is of the pages printed: a refused pick-up prints none.
    {"AfterARefusedPickUp", 2, true, {"基礎B"}, "印刷を中止しました（1 ページ印刷済み）"},
};

INSTANTIATE_TEST_SUITE_P(Steps, PrintAllStopped, ::testing::ValuesIn(kStops),
                         [](const ::testing::TestParamInfo<StopCase>& info) {
                             return std::string(info.param.name);
                         });

// The session opened by SetUp is replaced. The pictures flag is set again before opening a
// property with empty contents.
TEST_F(PrintCommands, PrintAllOfAPropertyWithoutPickUpsOnlyTellsItIsDone) {
    s = mt::Session{};
    s.services.all_pictures_present = true;
    ASSERT_NO_FATAL_FAILURE(Open(""));
    F().A2Click();
    EXPECT_EQ(s.services.Messages(), std::vector<std::string>{"全データの印刷が終わりました"});
    EXPECT_EQ(Types(), std::vector<Event::Type>{Event::Type::Message});
}

// When the printer fails at the start, the only message is the failure, with no completion message
// and no job.
TEST_F(PrintCommands, APrinterFailureEndsPrintAll) {
    s.services.printer.fail_begin = true;
    s.services.AnswerPrinterSetup(true);
    F().A2Click();
    EXPECT_EQ(s.services.printer.Jobs(), 0);
    ASSERT_EQ(s.services.Messages().size(), 1u);
    EXPECT_EQ(s.services.Messages()[0], "プリンタが見つかりません");
}

// A refused recalculation leaves A's sheet in place, and Print still sends it.
TEST_F(PrintCommands, PrintPrintsTheSheetLeftByARefusedCalculationOfTheSamePickUp) {
    F().D1Click();
    const std::vector<std::string> sheet = F().Form2().ListBox1.Items();
    F().REdit1.SetText("0");
    F().D1Click();  // refused: the sheet stays
    ASSERT_EQ(s.services.Messages().size(), 1u);
    ASSERT_EQ(F().Form2().ListBox1.Items(), sheet);
    s.services.AnswerPrinterSetup(true);
    F().Print1Click();
    EXPECT_EQ(Titles(), std::vector<std::string>{"擁壁A"});
}

// The ways the pick-up on screen, or its kind, changes while the sheet held stays.
enum class Way {
    PrintAll,
    SingleTextOutput,
    ContinuousTextOutput,
    PropertySelection,
    EnterBase,
    EnterDitch,
    // The selection changes without the drop-down, so the sheet is never cleared.
    ChangeWithoutDropDown,
};

struct WayCase {
    const char* name;
    Way way;
};

void PrintTo(const WayCase& c, std::ostream* os) { *os << c.name; }

class PrintAfter : public PrintCommands, public ::testing::WithParamInterface<WayCase> {
  protected:
    // Each way ends with a non-empty sheet held that was not calculated for the pick-up on screen.
    void Go(Way way) {
        switch (way) {
            case Way::PrintAll:  // leaves the first pick-up on screen, the last one's sheet held
                s.services.AnswerPrinterSetup(true);
                F().A2Click();
                break;
            case Way::SingleTextOutput:  // the third pick-up's sheet, the first on screen
                F().ComboBox1.UserSelect(2);
                F().D1Click();
                s.services.AnswerOpenFile(home.File("out.txt"));
                F().T1Click();
                break;
            // Q1Click turns on continuous output, so T1Click writes every pick-up.
            case Way::ContinuousTextOutput:
                F().Q1Click();
                s.services.AnswerOpenFile(home.File("all.txt"));
                F().T1Click();
                break;
            // PropertySelection first calculates A, then opens q.Fa1 through F1Click.
            case Way::PropertySelection:  // another file with a pick-up of the same name and kind
                F().D1Click();
                mt::WriteBytes(home.File("q.Fa1"), mt::ThreePickUps());
                s.services.AnswerOpenFile(home.File("q.Fa1"));
                F().F1Click();
                break;
            // The question is answered yes, so B1Click changes the kind to base, and U2Click below
            // changes it to ditch.
            case Way::EnterBase:
                F().D1Click();
                s.services.AnswerQuestion(true);
                F().B1Click();
                break;
            case Way::EnterDitch:
                F().D1Click();
                s.services.AnswerQuestion(true);
                F().U2Click();
                break;
            case Way::ChangeWithoutDropDown:  // the keyboard's arrow, onto another L-type wall
                F().D1Click();
                F().ComboBox1.UserSelect(2);
                break;
        }
    }
};

// Print is refused with no printer dialog. After D1Click, it prints the shown pick-up with the
// picture of its kind.
TEST_P(PrintAfter, PrintRefusesTheSheetOfAnotherPickUpUntilItIsCalculated) {
    ASSERT_NO_FATAL_FAILURE(Go(GetParam().way));
    ASSERT_FALSE(F().Form2().ListBox1.Items().empty());
    const std::string shown = F().ComboBox1.Text();
    const std::size_t jobs = mt::JobsOf(s.services.printer.Calls()).size();
    s.services.ClearEvents();
    F().Print1Click();
    EXPECT_EQ(Types(), std::vector<Event::Type>{Event::Type::Message}) << "no printer dialog";
    EXPECT_EQ(s.services.Messages(), std::vector<std::string>{kCannotPrint});
    EXPECT_EQ(mt::JobsOf(s.services.printer.Calls()).size(), jobs);

    F().D1Click();
    s.services.ClearEvents();
    s.services.AnswerPrinterSetup(true);
    F().Print1Click();
    EXPECT_TRUE(s.services.Messages().empty());
    const std::vector<mt::Job> printed = mt::JobsOf(s.services.printer.Calls());
    ASSERT_EQ(printed.size(), jobs + 1);
    EXPECT_EQ(printed.back().title, shown);
    // The picture is chosen by the checked kind menu: B1 for a base, U2 for a ditch, and otherwise
    // a wall.
    const char* picture = F().B1.Checked()   ? "設備基礎.bmp"
                          : F().U2.Checked() ? "Ｕ字側溝.bmp"
                                             : "擁壁１.bmp";
    EXPECT_EQ(printed.back().picture, picture);
}

TEST_P(PrintAfter, SingleTextOutputRefusesTheSheetOfAnotherPickUpUntilItIsCalculated) {
    ASSERT_NO_FATAL_FAILURE(Go(GetParam().way));
    ASSERT_FALSE(F().Form2().ListBox1.Items().empty());
    // Q1 is turned off, so T1Click makes a single output.
    if (F().Q1.Checked()) F().Q1Click();
    const std::string out = home.File("single.txt");
    s.services.ClearEvents();
    F().T1Click();
    EXPECT_EQ(Types(), std::vector<Event::Type>{Event::Type::Message}) << "no file dialog";
    EXPECT_EQ(s.services.Messages(), std::vector<std::string>{"演算実行を行ってからにして下さい"});
    EXPECT_FALSE(vcl::FileExists(out));

    F().D1Click();
    const std::vector<std::string> sheet = F().Form2().ListBox1.Items();
    s.services.ClearEvents();
    s.services.AnswerOpenFile(out);
    F().T1Click();
    EXPECT_TRUE(s.services.Messages().empty());
    // The sheet without its eight drawing labels.
    std::vector<std::string> written(sheet.begin(), sheet.begin() + 12);
    written.insert(written.end(), sheet.begin() + 20, sheet.end());
    EXPECT_EQ(mt::ReadBytes(out), mt::FileBytes(written) + mt::kBlockEnd);
}

constexpr WayCase kWays[] = {
    {"PrintAll", Way::PrintAll},
    {"SingleTextOutput", Way::SingleTextOutput},
    {"ContinuousTextOutput", Way::ContinuousTextOutput},
    {"PropertySelection", Way::PropertySelection},
    {"EnterBase", Way::EnterBase},
    {"EnterDitch", Way::EnterDitch},
    {"ChangeWithoutDropDown", Way::ChangeWithoutDropDown},
};

// Each instantiation is named after its way, taken from the case's name.
INSTANTIATE_TEST_SUITE_P(Ways, PrintAfter, ::testing::ValuesIn(kWays),
                         [](const ::testing::TestParamInfo<WayCase>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
