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

class TextOutput : public mt::OpenedProperty {
  protected:
    void SetUp() override { Open(mt::ThreePickUps()); }
    std::vector<std::string>& Sheet() {
        sheet_ = F().Form2().ListBox1.Items();
        return sheet_;
    }
    void SetSheet(int lines) {
        std::vector<std::string> sheet;
        for (int i = 0; i < lines; ++i) sheet.push_back("行" + std::to_string(i));
        F().Form2().ListBox1.SetItems(sheet);
    }
    // The sheet of pick-up `name` as 演算実行 gives it, with 連続Text出力 as it stands.
    std::vector<std::string> SheetOf(const std::string& name) {
        F().ComboBox1.SetText(name);
        F().ListInput(name, file);
        CalculateByKind(F(), F().Form2(), F().Services());
        return F().Form2().ListBox1.Items();
    }
    void Output(const std::string& chosen) {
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
    for (int i = 0; i < 12; ++i) want.push_back("行" + std::to_string(i));
    for (int i = 20; i < 30; ++i) want.push_back("行" + std::to_string(i));
    EXPECT_EQ(mt::ReadBytes(home.File("out.txt")), mt::FileBytes(want) + mt::kBlockEnd);

    // The dialog as the command asks for it.
    ASSERT_EQ(s.services.Events().size(), 1u);
    const vcl::OpenDialogRequest& r = s.services.Events()[0].open;
    EXPECT_EQ(r.title, "テキスト出力ファイルを選択");
    EXPECT_EQ(r.filter, "テキストファイル(*.txt)|*.TXT");
    EXPECT_EQ(r.initial_dir, home.Path());
    EXPECT_FALSE(r.must_exist);

    // A second output appends a second block; the dialog proposes the name chosen last.
    SetSheet(30);
    Output(home.File("out.txt"));
    EXPECT_EQ(mt::ReadBytes(home.File("out.txt")),
              mt::FileBytes(want) + mt::kBlockEnd + mt::FileBytes(want) + mt::kBlockEnd);
    EXPECT_EQ(s.services.Events()[1].open.file_name, home.File("out.txt"));
}

TEST_F(TextOutput, ShortSheetsWriteOnlyTheBlockEnd) {
    for (int lines : {1, 8}) {
        SetSheet(lines);
        Output(home.File("short.txt"));
    }
    EXPECT_EQ(mt::ReadBytes(home.File("short.txt")), std::string(mt::kBlockEnd) + mt::kBlockEnd);
    SetSheet(9);
    Output(home.File("nine.txt"));
    EXPECT_EQ(mt::ReadBytes(home.File("nine.txt")), mt::FileBytes({"行0"}) + mt::kBlockEnd);
}

TEST_F(TextOutput, TheExtensionIsKeptOnlyInThreeSpellings) {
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
        if (std::string(c.chosen) != c.written) {
            EXPECT_FALSE(vcl::FileExists(home.File(c.chosen))) << c.chosen;
        }
    }
}

TEST_F(TextOutput, EmptySheetIsRefusedWithoutDialog) {
    F().Form2().ListBox1.Clear();
    F().T1Click();
    EXPECT_EQ(s.services.Messages(), std::vector<std::string>{"演算実行を行ってからにして下さい"});
    EXPECT_EQ(s.services.Events().size(), 1u);
}

TEST_F(TextOutput, CancelledDialogWritesAndSavesNothing) {
    SetSheet(30);
    F().REdit1.SetText("9990");
    const std::string before = mt::ReadBytes(file);
    s.services.AnswerOpenFile(std::nullopt);
    F().T1Click();
    EXPECT_EQ(mt::ReadBytes(file), before);
    EXPECT_EQ(F().REdit1.Text(), "9990");
    EXPECT_EQ(home.Entries(), (std::vector<std::string>{"Qrtt.dat", "p.Fa1"}));
}

TEST_F(TextOutput, SingleFormOfTheThirdPickUpSavesItAndShowsTheFirst) {
    F().ComboBox1.SetItemIndex(2);
    F().ComboBox1Change();
    F().REdit1.SetText("7770");
    F().D1Click();
    const std::vector<std::string> third = Sheet();
    Output(home.File("out.txt"));
    EXPECT_EQ(F().ComboBox1.Text(), "擁壁A");
    EXPECT_EQ(F().ComboBox1.ItemIndex(), 0);
    EXPECT_EQ(F().PrevPickIndex, 0);
    EXPECT_EQ(F().REdit1.Text(), "12000");
    EXPECT_EQ(vcl::IniFile(file).ReadString("擁壁C", "延長さ", ""), "7770");
    EXPECT_EQ(Sheet(), third) << "the sheet that was written stays";
    EXPECT_EQ(vcl::GetCurrentDir(), home.Path());
}

TEST_F(TextOutput, ContinuousFormWritesEveryWholeSheetWithItsKindMarker) {
    F().Q1Click();
    ASSERT_TRUE(F().Q1.Checked());
    const std::string stored = mt::ReadBytes(file);
    std::string want;
    for (const char* name : {"擁壁A", "基礎B", "擁壁C"}) want += mt::FileBytes(SheetOf(name));
    want += mt::kBlockEnd;
    mt::WriteBytes(file, stored);
    // 基礎B on screen as stored: the output saves it first and then shows the first pick-up.
    F().ComboBox1.SetItemIndex(1);
    ASSERT_TRUE(F().ListInput());
    F().Form2().ListBox1.Clear();  // the continuous form needs no sheet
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
    EXPECT_EQ(markers[2], "【物件名：p】1");
    EXPECT_EQ(F().ComboBox1.Text(), "擁壁A");
    EXPECT_EQ(F().PrevPickIndex, 0);
    EXPECT_EQ(F().REdit1.Text(), "12000");
    EXPECT_TRUE(s.services.Messages().empty());
}

TEST_F(TextOutput, ContinuousFormLeavesOutAPickUpItsCalculationRefuses) {
    vcl::IniFile ini(file);
    ini.WriteString("基礎B", "延長さ", "0");
    ASSERT_TRUE(ini.UpdateFile().ok);
    F().Q1Click();
    std::string want;
    for (const char* name : {"擁壁A", "擁壁C"}) want += mt::FileBytes(SheetOf(name));
    s.services.ClearEvents();
    Output(home.File("all.txt"));
    EXPECT_EQ(mt::ReadBytes(home.File("all.txt")), want + mt::kBlockEnd);
    EXPECT_EQ(s.services.Messages().size(), 1u) << "the refusal is told once";
}

TEST_F(TextOutput, ContinuousFormOfAPropertyWithoutPickUpsWritesOnlyTheBlockEnd) {
    mt::WriteBytes(file, "");
    s = mt::Session{};
    ASSERT_NO_FATAL_FAILURE(Open(""));
    ASSERT_TRUE(F().ComboBox1.Items().empty());
    F().Q1Click();
    Output(home.File("none.txt"));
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
        mt::FileSizeLimit limit(earlier.size() + 100);
        Output(home.File("out.txt"));
    }
    EXPECT_EQ(mt::ReadBytes(home.File("out.txt")), earlier);
    EXPECT_EQ(mt::ReadBytes(file), property) << "no save";
    EXPECT_EQ(F().ComboBox1.Text(), "擁壁C") << "no reload";
    EXPECT_EQ(F().REdit1.Text(), "7770");
    ASSERT_EQ(s.services.Messages().size(), 1u);
    EXPECT_NE(s.services.Messages()[0].find(home.File("out.txt")), std::string::npos);

    // A file the block would create is not left behind.
    s.services.ClearEvents();
    {
        mt::FileSizeLimit limit(100);
        Output(home.File("new.txt"));
    }
    EXPECT_FALSE(vcl::FileExists(home.File("new.txt")));
    EXPECT_EQ(s.services.Messages().size(), 1u);
}

TEST_F(TextOutput, AFileThatCannotBeOpenedIsTold) {
    SetSheet(30);
    Output(home.File("missing-folder/out.txt"));
    ASSERT_EQ(s.services.Messages().size(), 1u);
    EXPECT_NE(s.services.Messages()[0].find("missing-folder/out.txt"), std::string::npos);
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
        vcl::IniFile edited(file);
        edited.WriteString("擁壁C", "延長さ", "7770");
        ASSERT_TRUE(edited.UpdateFile().ok);
        for (const char* name : {"擁壁A", "基礎B", "擁壁C"}) want += mt::FileBytes(SheetOf(name));
        want += mt::kBlockEnd;
    }
    mt::WriteBytes(file, stored);
    ASSERT_EQ(want.find(mt::FileBytes(SheetOf("擁壁C"))), std::string::npos)
        << "the edit shows in the sheet";
    mt::WriteBytes(file, stored);

    F().ComboBox1.SetItemIndex(0);
    ASSERT_TRUE(F().ListInput());
    F().ComboBox1.UserSelect(2);
    F().REdit1.UserSetText("7770");
    Output(home.File("all.txt"));
    EXPECT_EQ(mt::ReadBytes(home.File("all.txt")), want);
    EXPECT_EQ(vcl::IniFile(file).ReadString("擁壁C", "延長さ", ""), "7770");
    EXPECT_EQ(F().ComboBox1.Text(), "擁壁A");
}

}  // namespace
