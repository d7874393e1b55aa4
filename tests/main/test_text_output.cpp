// ﾃｷｽﾄ出力 in scripted sessions: the bytes of the text file, the dialog, the saves and the pick-up
// on screen afterwards.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "calc/kind_dispatch.h"
#include "main_test_support.h"
#include "platform/codec.h"
#include "platform/filesys.h"
#include "platform/text_file.h"

namespace {

using vcl::testing::Event;

// Each test drives the form of a property opened in SetUp. SetSheet and SheetOf build the sheet
// that ﾃｷｽﾄ出力 reads, and Output answers the file dialog before the command runs. Sheet is for
// reading back what is on screen.
class TextOutput : public mt::OpenedProperty {
  protected:
    // Every test starts on mt::ThreePickUps(). The tests below take its pick-ups to be 擁壁A, 基礎B
    // and 擁壁C, in that order.
    void SetUp() override { Open(mt::ThreePickUps()); }
    std::vector<std::string>& Sheet() {
        sheet_ = F().Form2().ListBox1.Items();
        return sheet_;
    }
    // The shown pick-up calculated, its sheet then replaced by `lines` numbered lines.
    void SetSheet(int lines) {
        F().D1Click();
        std::vector<std::string> sheet;
        // Numbered lines show which indexes reach the file: SetSheet(30) gives 行0 to 行29.
        for (int i = 0; i < lines; ++i) sheet.push_back("行" + std::to_string(i));
        F().Form2().ListBox1.SetItems(sheet);
    }
    // The sheet of pick-up `name` as 演算実行 gives it, with 連続Text出力 as it stands.
    std::vector<std::string> SheetOf(const std::string& name) {
        // SheetOf reads the pick-up from `file` on disk, not from the screen, and a load may write
        // that file back. Callers that only want the expected bytes therefore restore the file
        // afterwards.
        F().ComboBox1.SetText(name);
        F().ListInput(name, file);
        CalculateByKind(F(), F().Form2(), F().Services());
        return F().Form2().ListBox1.Items();
    }
    void Output(const std::string& chosen) {
        // The answer must be queued before T1Click, because the command asks for the file during
        // the click.
        s.services.AnswerOpenFile(chosen);
        F().T1Click();
    }

  private:
    std::vector<std::string> sheet_;
};

TEST_F(TextOutput, SingleFormWritesTheSheetWithoutItsLabelsThenTheBlockEnd) {
    SetSheet(30);
    Output(home.File("out.txt"));
    std::vector<std::string> want;
    // Of thirty lines, 行12 to 行19 are left out, so the file gets 12 + 10 = 22 sheet lines and then
    // one block end.
    for (int i = 0; i < 12; ++i) want.push_back("行" + std::to_string(i));
    for (int i = 20; i < 30; ++i) want.push_back("行" + std::to_string(i));
    EXPECT_EQ(mt::ReadBytes(home.File("out.txt")), mt::FileBytes(want) + mt::kBlockEnd);

    // The dialog as the command asks for it.
    ASSERT_EQ(s.services.Events().size(), 1u);
    // The only recorded event is the open-file request.
    const vcl::OpenDialogRequest& r = s.services.Events()[0].open;
    EXPECT_EQ(r.title, "テキスト出力ファイルを選択");
    EXPECT_EQ(r.filter, "テキストファイル(*.txt)|*.TXT");
    EXPECT_EQ(r.initial_dir, home.Path());
    EXPECT_FALSE(r.must_exist);
    EXPECT_TRUE(s.services.ProgressRuns().empty()) << "one sheet: no progress window";

    // A second output appends a second block; the dialog proposes the name chosen last.
    SetSheet(30);
    // The sheet is rebuilt because the first output reloads the shown pick-up.
    Output(home.File("out.txt"));
    EXPECT_EQ(mt::ReadBytes(home.File("out.txt")),
              mt::FileBytes(want) + mt::kBlockEnd + mt::FileBytes(want) + mt::kBlockEnd);
    // The second request proposes the name chosen by the first.
    EXPECT_EQ(s.services.Events()[1].open.file_name, home.File("out.txt"));
}

TEST_F(TextOutput, ShortSheetsWriteOnlyTheBlockEnd) {
    // Both runs write to short.txt, so the file holds two block ends and no sheet line.
    for (int lines : {1, 8}) {
        SetSheet(lines);
        Output(home.File("short.txt"));
    }
    EXPECT_EQ(mt::ReadBytes(home.File("short.txt")), std::string(mt::kBlockEnd) + mt::kBlockEnd);
    SetSheet(9);
    Output(home.File("nine.txt"));
    // Nine lines leave one. Here the eight left out are 行1 to 行8, against 行12 to 行19 for a
    // thirty-line sheet.
    EXPECT_EQ(mt::ReadBytes(home.File("nine.txt")), mt::FileBytes({"行0"}) + mt::kBlockEnd);
}

TEST_F(TextOutput, TheExtensionIsKeptOnlyInThreeSpellings) {
    // Only .Txt, .txt and .TXT are kept as chosen. Any other ending, or none, gets .txt appended:
    // "d.tXT" is written as "d.tXT.txt".
    const struct {
        const char* chosen;
        const char* written;
    } cases[] = {{"a.Txt", "a.Txt"},       {"b.txt", "b.txt"},  {"c.TXT", "c.TXT"},
                 {"d.tXT", "d.tXT.txt"},   {"e", "e.txt"},      {"f.tXt", "f.tXt.txt"},
                 {"g.text", "g.text.txt"}, {"表.txt", "表.txt"}};
    for (const auto& c : cases) {
        SetSheet(21);
        Output(home.File(c.chosen));
        EXPECT_TRUE(vcl::FileExists(home.File(c.written))) << c.chosen;
        // Where a name is appended to, no file of the chosen name may appear beside it.
        if (std::string(c.chosen) != c.written) {
            EXPECT_FALSE(vcl::FileExists(home.File(c.chosen))) << c.chosen;
        }
    }
}

TEST_F(TextOutput, EmptySheetIsRefusedWithoutDialog) {
    F().Form2().ListBox1.Clear();
    // There is no sheet, so the command stops before asking for a file.
    F().T1Click();
    EXPECT_EQ(s.services.Messages(), std::vector<std::string>{"演算実行を行ってからにして下さい"});
    // The single event is the message, so no open dialog was requested.
    EXPECT_EQ(s.services.Events().size(), 1u);
}

TEST_F(TextOutput, CancelledDialogWritesAndSavesNothing) {
    SetSheet(30);
    // An edit that a save would write to the property file.
    F().REdit1.SetText("9990");
    const std::string before = mt::ReadBytes(file);
    s.services.AnswerOpenFile(std::nullopt);
    F().T1Click();
    // After a cancel the property file is unchanged, the edit stays on screen and no output file
    // exists in home.
    EXPECT_EQ(mt::ReadBytes(file), before);
    EXPECT_EQ(F().REdit1.Text(), "9990");
    EXPECT_EQ(home.Entries(), (std::vector<std::string>{"Qrtt.dat", "p.Fa1"}));
}

TEST_F(TextOutput, SingleFormOfTheThirdPickUpSavesItAndShowsTheFirst) {
    // ComboBox1Change is called directly, because SetItemIndex on its own runs no handler.
    F().ComboBox1.SetItemIndex(2);
    F().ComboBox1Change();
    F().REdit1.SetText("7770");
    F().D1Click();
    const std::vector<std::string> third = Sheet();
    Output(home.File("out.txt"));
    // After a single-form output the first pick-up is reloaded with its stored value, 12000.
    // Before that, the shown 擁壁C was saved with the edited 7770.
    EXPECT_EQ(F().ComboBox1.Text(), "擁壁A");
    EXPECT_EQ(F().ComboBox1.ItemIndex(), 0);
    EXPECT_EQ(F().PrevPickIndex, 0);
    EXPECT_EQ(F().REdit1.Text(), "12000");
    EXPECT_EQ(vcl::IniFile(file).ReadString("擁壁C", "延長さ", ""), "7770");
    EXPECT_EQ(Sheet(), third) << "the sheet that was written stays";
    // The folder of the chosen file becomes the current directory.
    EXPECT_EQ(vcl::GetCurrentDir(), home.Path());
}

TEST_F(TextOutput, ContinuousFormWritesEveryWholeSheetWithItsKindMarker) {
    // Q1 switches to 連続Text出力.
    F().Q1Click();
    ASSERT_TRUE(F().Q1.Checked());
    const std::string stored = mt::ReadBytes(file);
    std::string want;
    // The continuous form writes every pick-up's whole sheet in combo order and adds a single
    // block end after the last.
    for (const char* name : {"擁壁A", "基礎B", "擁壁C"}) want += mt::FileBytes(SheetOf(name));
    want += mt::kBlockEnd;
    // The SheetOf loads may have rewritten the property file. The stored bytes are put back so the
    // output starts from them.
    mt::WriteBytes(file, stored);
    // 基礎B on screen as stored: the output saves it first and then shows the first pick-up.
    F().ComboBox1.SetItemIndex(1);
    ASSERT_TRUE(F().ListInput());
    // An empty list box shows that the continuous form calculates each sheet itself.
    F().Form2().ListBox1.Clear();  // the continuous form needs no sheet
    // Events are cleared so that the message check at the end sees only the output's own events.
    s.services.ClearEvents();

    Output(home.File("all.txt"));
    const std::string written = mt::ReadBytes(home.File("all.txt"));
    EXPECT_EQ(written, want);
    const std::vector<std::string> lines = vcl::SplitTextLinesRaw(written);
    std::vector<std::string> markers;
    for (const std::string& l : lines)
        if (l.rfind(mt::Cp932("【物件名："), 0) == 0) markers.push_back(vcl::DecodeCp932(l));
    ASSERT_EQ(markers.size(), 3u);
    EXPECT_EQ(markers[0], "【物件名：p】1");
    EXPECT_EQ(markers[1], "【物件名：p】2");
    // The number after the marker follows the kind: both walls give 1 and the base gives 2.
    EXPECT_EQ(markers[2], "【物件名：p】1");
    EXPECT_EQ(F().ComboBox1.Text(), "擁壁A");
    EXPECT_EQ(F().PrevPickIndex, 0);
    EXPECT_EQ(F().REdit1.Text(), "12000");
    EXPECT_TRUE(s.services.Messages().empty());
}

TEST_F(TextOutput, ContinuousFormReportsEachPickUpAndCannotBeStopped) {
    F().Q1Click();
    // The fake dialog would report a stop after the first step. Because cancel_checks stays 0, the
    // command never asks for one and all three sheets are written.
    s.services.cancel_after_step = 1;  // a stop asked for at once changes nothing
    Output(home.File("all.txt"));
    ASSERT_EQ(s.services.ProgressRuns().size(), 1u);
    const vcl::testing::ProgressRun& run = s.services.ProgressRuns()[0];
    EXPECT_EQ(run.request.title, "ﾃｷｽﾄ出力");
    EXPECT_EQ(run.request.cancel_text, "") << "no stop button";
    EXPECT_EQ(run.request.count, 3);
    // Each step is numbered from 1 and reads "k / N 件目：name" for the pick-up being written.
    EXPECT_EQ(run.steps,
              (std::vector<std::pair<int, std::string>>{
                  {1, "1 / 3 件目：擁壁A"}, {2, "2 / 3 件目：基礎B"}, {3, "3 / 3 件目：擁壁C"}}));
    EXPECT_EQ(run.cancel_checks, 0);
    EXPECT_TRUE(run.closed);
    std::size_t markers = 0;
    for (const std::string& l : vcl::SplitTextLinesRaw(mt::ReadBytes(home.File("all.txt"))))
        if (l.rfind(mt::Cp932("【物件名："), 0) == 0) ++markers;
    EXPECT_EQ(markers, 3u) << "every sheet is written";
}

TEST_F(TextOutput, ContinuousFormLeavesOutAPickUpItsCalculationRefuses) {
    vcl::IniFile ini(file);
    // A length of 0 makes 基礎B's calculation refuse.
    ini.WriteString("基礎B", "延長さ", "0");
    ASSERT_TRUE(ini.UpdateFile().ok);
    F().Q1Click();
    std::string want;
    for (const char* name : {"擁壁A", "擁壁C"}) want += mt::FileBytes(SheetOf(name));
    s.services.ClearEvents();
    Output(home.File("all.txt"));
    // The refused pick-up is simply missing from the file; the others and the block end are still
    // written.
    EXPECT_EQ(mt::ReadBytes(home.File("all.txt")), want + mt::kBlockEnd);
    EXPECT_EQ(s.services.Messages().size(), 1u) << "the refusal is told once";
}

TEST_F(TextOutput, ContinuousFormOfAPropertyWithoutPickUpsWritesOnlyTheBlockEnd) {
    mt::WriteBytes(file, "");
    // A fresh session, so the property is opened again from the emptied file.
    s = mt::Session{};
    ASSERT_NO_FATAL_FAILURE(Open(""));
    ASSERT_TRUE(F().ComboBox1.Items().empty());
    F().Q1Click();
    Output(home.File("none.txt"));
    // With no pick-ups the file holds only the block end, and nothing is reloaded afterwards.
    EXPECT_EQ(mt::ReadBytes(home.File("none.txt")), mt::kBlockEnd);
    EXPECT_EQ(F().ComboBox1.Text(), "");
}

TEST_F(TextOutput, AWriteFailureLeavesTheFileAsItWasAndLoadsNothing) {
    const std::string earlier = "earlier bytes\r\n";
    mt::WriteBytes(home.File("out.txt"), earlier);
    F().ComboBox1.SetItemIndex(2);
    F().ComboBox1Change();
    F().REdit1.SetText("7770");
    SetSheet(200);
    const std::string property = mt::ReadBytes(file);
    {
        // The limit leaves room for 100 more bytes, far less than 200 sheet lines. The write fails
        // after it has begun.
        mt::FileSizeLimit limit(earlier.size() + 100);
        Output(home.File("out.txt"));
    }
    // The earlier bytes are restored, so nothing of the failed block stays.
    EXPECT_EQ(mt::ReadBytes(home.File("out.txt")), earlier);
    EXPECT_EQ(mt::ReadBytes(file), property) << "no save";
    // On failure the edited 擁壁C stays shown, neither saved nor replaced by the first pick-up.
    EXPECT_EQ(F().ComboBox1.Text(), "擁壁C") << "no reload";
    EXPECT_EQ(F().REdit1.Text(), "7770");
    ASSERT_EQ(s.services.Messages().size(), 1u);
    // The message names the file that could not be written.
    EXPECT_NE(s.services.Messages()[0].find(home.File("out.txt")), std::string::npos);

    // A file the block would create is not left behind.
    s.services.ClearEvents();
    {
        // The file does not exist before this output, so the failure must remove what it created.
        mt::FileSizeLimit limit(100);
        Output(home.File("new.txt"));
    }
    EXPECT_FALSE(vcl::FileExists(home.File("new.txt")));
    EXPECT_EQ(s.services.Messages().size(), 1u);
}

TEST_F(TextOutput, AFileThatCannotBeOpenedIsTold) {
    SetSheet(30);
    // The folder does not exist, so the file cannot be opened and the message carries the path.
    Output(home.File("missing-folder/out.txt"));
    ASSERT_EQ(s.services.Messages().size(), 1u);
    EXPECT_NE(s.services.Messages()[0].find("missing-folder/out.txt"), std::string::npos);
    // A folder named like the output file cannot be opened as a file either.
    std::filesystem::create_directory(home.File("folder.txt"));
    Output(home.File("folder.txt"));
    EXPECT_EQ(s.services.Messages().size(), 2u);
    EXPECT_EQ(F().ComboBox1.Text(), "擁壁A");
}

TEST_F(TextOutput, ContinuousFormSavesTheShownPickUpFirstSoItsSheetHoldsTheEdit) {
    F().Q1Click();
    const std::string stored = mt::ReadBytes(file);
    std::string want;
    {
        // The expected bytes are those of a property already holding the edit 7770 for 擁壁C.
        vcl::IniFile edited(file);
        edited.WriteString("擁壁C", "延長さ", "7770");
        ASSERT_TRUE(edited.UpdateFile().ok);
        for (const char* name : {"擁壁A", "基礎B", "擁壁C"}) want += mt::FileBytes(SheetOf(name));
        want += mt::kBlockEnd;
    }
    mt::WriteBytes(file, stored);
    // If 擁壁C's unedited sheet is not contained in `want`, the edit visibly changes the output, so
    // the test can tell whether it was saved.
    ASSERT_EQ(want.find(mt::FileBytes(SheetOf("擁壁C"))), std::string::npos)
        << "the edit shows in the sheet";
    mt::WriteBytes(file, stored);

    F().ComboBox1.SetItemIndex(0);
    ASSERT_TRUE(F().ListInput());
    // User-side choices run the handlers, as a person at the form would.
    F().ComboBox1.UserSelect(2);
    F().REdit1.UserSetText("7770");
    Output(home.File("all.txt"));
    EXPECT_EQ(mt::ReadBytes(home.File("all.txt")), want);
    // The shown pick-up was saved before the sheets were calculated, so both the file and the
    // saved property hold 7770.
    EXPECT_EQ(vcl::IniFile(file).ReadString("擁壁C", "延長さ", ""), "7770");
    EXPECT_EQ(F().ComboBox1.Text(), "擁壁A");
}

// What the main window shows: every control's visibility, state and text, and the drawing's
// picture file. Label21, the hidden layout code, is left out.
std::vector<std::string> Screen(const TForm1& f) {
    std::vector<std::string> shown;
    // One line per control in the order of Controls(), for example "<name> hidden disabled
    // <caption> checked" for a disabled, hidden check box that is ticked.
    for (const vcl::Control* c : f.Controls()) {
        if (c == &f.Label21) continue;
        std::string line = c->Name() + (c->Visible() ? " shown" : " hidden") +
                           (c->Enabled() ? "" : " disabled") + " ";
        if (const auto* l = dynamic_cast<const vcl::Label*>(c)) line += l->Caption();
        if (const auto* e = dynamic_cast<const vcl::Edit*>(c)) line += e->Text();
        if (const auto* b = dynamic_cast<const vcl::CheckBox*>(c))
            line += b->Caption() + (b->Checked() ? " checked" : "");
        if (const auto* b = dynamic_cast<const vcl::ComboBox*>(c)) line += b->Text();
        if (const auto* g = dynamic_cast<const vcl::RadioGroup*>(c))
            line += std::to_string(g->ItemIndex());
        if (const auto* b = dynamic_cast<const vcl::Button*>(c)) line += b->Caption();
        if (const auto* i = dynamic_cast<const vcl::Image*>(c)) {
            // An image without a picture reads "(none)".
            std::string source = i->GetPicture() ? i->GetPicture()->source : "(none)";
            // The form's own L-type wall drawing, shown until a layout loads a picture, is the
            // L-type wall's.
            if (source == TForm1Design::kWallDrawing) source = "擁壁１.bmp";
            // Only the file name is kept: "x/y.bmp" gives "y.bmp". With no '/', rfind gives npos
            // and npos + 1 wraps to 0, so the whole name is kept.
            line += source.substr(source.rfind('/') + 1);
        }
        shown.push_back(line);
    }
    return shown;
}

// Each control that the screen shows otherwise than expected.
void ExpectScreen(const std::vector<std::string>& shown, const std::vector<std::string>& expected,
                  const std::string& where) {
    // The count is asserted first so the loop cannot index past either list.
    ASSERT_EQ(shown.size(), expected.size()) << where;
    for (std::size_t i = 0; i < shown.size(); ++i) EXPECT_EQ(shown[i], expected[i]) << where;
}

// A property whose pick-ups have the kinds of `kinds` in order (W L-type wall, B base, U
// U-ditch), each a pick-up of the sample property renamed after its place.
std::string PropertyOfKinds(const std::string& kinds) {
    const std::string sample = mt::ReadBytes(mt::ShippedData("サンプル物件.Fa1"));
    // A section runs from its "[name]" header to just before the next "\r\n[", keeping that CRLF
    // (end + 2). The last section runs to the end of the file.
    const auto section = [&](const char* name) {
        const std::size_t at = sample.find(mt::Cp932(std::string("[") + name + "]"));
        const std::size_t end = sample.find("\r\n[", at);
        return sample.substr(at, end == std::string::npos ? std::string::npos : end + 2 - at);
    };
    std::string bytes;
    // "WBU" gives sections [1W], [2B] and [3U], taken from the wall, base and U-ditch sample
    // sections.
    for (std::size_t i = 0; i < kinds.size(); ++i) {
        // Any letter other than B or U gives the wall.
        const char* name = kinds[i] == 'B'   ? "設備基礎（空調機）"
                           : kinds[i] == 'U' ? "Ｕ字側溝（北側）"
                                             : "擁壁Ａ通り";
        // Appended piece by piece: GCC 12 at -O3 takes "[" + a temporary string for an
        // overlapping copy (a false -Wrestrict).
        std::string renamed = "[";
        renamed += std::to_string(i + 1);
        renamed += kinds[i];
        renamed += ']';
        // The header is matched in CP932 because the sample file is stored in that encoding.
        bytes += mt::ReplaceAll(section(name), mt::Cp932(std::string("[") + name + "]"),
                                mt::Cp932(renamed));
    }
    return bytes;
}

// A fresh start on a property of the kinds, with the pictures present.
struct KindsSession {
    mt::TempFolder home;
    mt::Session s;
    std::string file = home.File("p.Fa1");

    explicit KindsSession(const std::string& kinds) {
        mt::WriteBytes(file, PropertyOfKinds(kinds));
        mt::PrepareDataFile(home, file, true);
        // With every picture reported present, the image shows each layout's own picture.
        s.services.all_pictures_present = true;
        s.Open();
    }
    TForm1& F() { return s.F(); }
    int Count() { return static_cast<int>(F().ComboBox1.Items().size()); }
    // The screen of every pick-up, chosen one after the other from the first on.
    std::vector<std::vector<std::string>> ScreensOfAll() {
        std::vector<std::vector<std::string>> screens;
        for (int k = 0; k < Count(); ++k) {
            // After opening, the first pick-up is already shown, so k = 0 is read without being
            // chosen.
            if (k > 0) F().ComboBox1.UserSelect(k);
            screens.push_back(Screen(F()));
        }
        return screens;
    }
    // The same choices, each screen checked against `fresh`.
    void ExpectScreensOfAll(const std::vector<std::vector<std::string>>& fresh,
                            const std::string& where) {
        for (int k = 0; k < Count(); ++k) {
            if (k > 0) F().ComboBox1.UserSelect(k);
            ExpectScreen(Screen(F()), fresh[static_cast<std::size_t>(k)],
                         where + ", pick-up " + F().ComboBox1.Text());
        }
    }
};

TEST(ContinuousTextOutputLayouts, EveryPickUpShowsItsOwnLayoutAfterwards) {
    // Each order puts every kind after every other, so a layout left over from the previous
    // pick-up would show.
    for (const char* kinds : {"WBUW", "WUBW", "BUWB", "UBWU", "BWUB"}) {
        std::vector<std::vector<std::string>> fresh;
        {
            KindsSession t(kinds);
            fresh = t.ScreensOfAll();
        }
        KindsSession t(kinds);
        t.F().Q1Click();
        t.s.services.AnswerOpenFile(t.home.File("all.txt"));
        t.F().T1Click();
        ASSERT_TRUE(vcl::FileExists(t.home.File("all.txt"))) << kinds;
        t.ExpectScreensOfAll(fresh, kinds);
    }
}

TEST(ContinuousTextOutputLayouts, AWriteFailureLeavesTheLastPickUpInItsOwnLayout) {
    std::vector<std::vector<std::string>> fresh;
    {
        KindsSession t("WBU");
        fresh = t.ScreensOfAll();
    }
    KindsSession t("WBU");
    t.F().Q1Click();
    t.F().D2Click();  // every calculation shows its summary
    // The disk fills while the base is calculated: the block cannot be written.
    std::optional<mt::FileSizeLimit> full;
    t.s.services.on_message = [&](const std::string&) {
        if (t.F().ComboBox1.ItemIndex() == 1) full.emplace(10);
    };
    t.s.services.AnswerOpenFile(t.home.File("all.txt"));
    t.F().T1Click();
    full.reset();
    t.s.services.on_message = nullptr;
    // The fourth message is the failure, after all three calculations.
    ASSERT_EQ(t.s.services.Messages().size(), 4u) << "three summaries, then the failure";
    EXPECT_FALSE(vcl::FileExists(t.home.File("all.txt")));
    ASSERT_EQ(t.F().ComboBox1.ItemIndex(), 2) << "the U-ditch stays on screen";
    ExpectScreen(Screen(t.F()), fresh[2], "after the failure");
    t.F().D2Click();
    t.F().ComboBox1.UserSelect(0);
    // Choosing each pick-up again must bring back its own layout.
    ExpectScreen(Screen(t.F()), fresh[0], "the wall chosen");
    t.F().ComboBox1.UserSelect(1);
    ExpectScreen(Screen(t.F()), fresh[1], "the base chosen");
}

}  // namespace
