// Whole sessions of mirvak on the window model, comparing the files with expected files.
#include <gtest/gtest.h>

#include <filesystem>

#include "main_test_support.h"
#include "platform/filesys.h"

namespace {

using vcl::QuestionKind;
using vcl::testing::Event;

// The message's three lines are joined with mt::kLfCr, and the middle line names the folder that
// was searched.
std::string MissingDataFileMessage(const std::string& folder) {
    return std::string("データファイルが見つかりません") + mt::kLfCr + "実行ファイルと同じ【" +
           folder + "】に" + mt::kLfCr + "【Qrtt.dat】をCopyして下さい";
}

// Without Qrtt.dat the start shows the message, ends, and leaves the folder empty.
TEST(StartSession, EmptyFolderShowsTheMissingDataFileMessageAndEndsWithoutWriting) {
    mt::TempFolder home;
    mt::Session s;
    ASSERT_TRUE(s.Start());
    s.program->ShowMainForm();
    EXPECT_EQ(s.services.Messages(), std::vector<std::string>{MissingDataFileMessage(home.Path())});
    EXPECT_TRUE(s.Ended());
    EXPECT_TRUE(home.Entries().empty()) << "no file may be created";
}

TEST(StartSession, UnknownArgumentEndsAtOnceBeforeAnyFileIsRead) {
    mt::TempFolder home;
    mt::WriteBytes(home.File("Qrtt.dat"), mt::ReadBytes(mt::Fixture("Qrtt.dat")));
    mt::Session s;
    // The unknown argument makes Start report failure and ask the form to end.
    EXPECT_FALSE(s.Start({"ABCD"}));
    EXPECT_TRUE(s.F().EndRequested());
    EXPECT_TRUE(s.Ended());
    EXPECT_EQ(s.services.Messages(),
              std::vector<std::string>{"現在パラメータは使用しませんのでやり直して下さい :-P"});
    // Caption and N1 keep their design texts, which shows that nothing was loaded from Qrtt.dat.
    EXPECT_EQ(s.F().Caption(), "Mirvak");
    EXPECT_EQ(s.F().N1.Caption(), "根切要項(&B)") << "the reset reading Qrtt.dat did not run";
    // Closing after the refused start writes nothing: Qrtt.dat keeps its bytes and is the only
    // entry.
    s.F().Close();
    EXPECT_EQ(mt::ReadBytes(home.File("Qrtt.dat")), mt::ReadBytes(mt::Fixture("Qrtt.dat")));
    EXPECT_EQ(home.Entries(), std::vector<std::string>{"Qrtt.dat"});
}

TEST(StartSession, AccessCodeShowsTheCompanionItemsAndOtherwiseTheyAreHidden) {
    mt::TempFolder home;
    // The access code is case-sensitive: no argument and "QWMZ" start, "qwmz" does not. N30 and
    // FileE1 show only with "QWMZ".
    for (const char* arg : {"", "QWMZ", "qwmz"}) {
        mt::Session s;
        // An empty argument stands for starting with no arguments at all.
        const bool started =
            s.Start(*arg ? std::vector<std::string>{arg} : std::vector<std::string>{});
        const bool hidden_mode = std::string(arg) == "QWMZ";
        EXPECT_EQ(started, std::string(arg) != "qwmz") << arg;
        EXPECT_EQ(s.F().N30.Visible(), hidden_mode) << arg;
        EXPECT_EQ(s.F().FileE1.Visible(), hidden_mode) << arg;
        EXPECT_EQ(s.program->App().Title(), "Mirvak");
        EXPECT_EQ(s.program->App().MainForm(), &s.F());
    }
}

TEST(StartSession, ShippedDataFileOpensThePropertyDialogWithItsFinishLists) {
    mt::TempFolder home;
    mt::WriteBytes(home.File("Qrtt.dat"), mt::ReadBytes(mt::ShippedData("Qrtt.dat")));
    mt::Session s;
    s.services.AnswerOpenFile(std::nullopt);
    s.Open();
    // The shipped data file fills each of the three finish lists with 10 items.
    EXPECT_EQ(s.F().ComboBox2.Items().size(), 10u);
    EXPECT_EQ(s.F().ComboBox3.Items().size(), 10u);
    EXPECT_EQ(s.F().ComboBox4.Items().size(), 10u);
    EXPECT_EQ(s.F().HomeDir, home.Path());
    // The dialog is cancelled, so the start ends with the closing message, but TF in Qrtt.dat has
    // already been set to the home folder.
    EXPECT_EQ(s.services.Messages(), std::vector<std::string>{"終了させて頂きます"});
    EXPECT_TRUE(s.Ended());
    vcl::IniFile data(home.File("Qrtt.dat"));
    EXPECT_EQ(data.ReadString("出力ファイル名", "TF", ""), home.Path());
}

struct DataFileCase {
    const char* name;
    std::string dl, tf;  // "@" stands for the start folder
    bool dialog;
    std::string tf_after;
};

// A missing or vanished home folder falls back to the start folder without a dialog. A missing or
// vanished property opens the dialog, which is answered with p.Fa1.
TEST(StartSession, RemembersPropertyAndHomeFolderOrAsksForThem) {
    const DataFileCase cases[] = {
        {"both remembered", "@/p.Fa1", "@", false, "@"},
        {"no home folder", "@/p.Fa1", "", false, "@"},
        {"home folder gone", "@/p.Fa1", "/nonexistent/folder", false, "@"},
        {"property gone", "@/gone.Fa1", "@", true, "@"},
        {"no property", "", "@", true, "@"},
    };
    for (const DataFileCase& c : cases) {
        mt::TempFolder home;
        const std::string& h = home.Path();
        mt::WriteBytes(home.File("p.Fa1"), mt::Cp932("[A]\r\n延長さ=5\r\n\r\n"));
        mt::WriteBytes(home.File("Qrtt.dat"),
                       mt::Cp932("[出力ファイル名]\r\nDL=" + mt::ReplaceAll(c.dl, "@", h) +
                                 "\r\nTF=" + mt::ReplaceAll(c.tf, "@", h) + "\r\n\r\n"));
        mt::Session s;
        if (c.dialog) s.services.AnswerOpenFile(home.File("p.Fa1"));
        s.Open();
        EXPECT_FALSE(s.Ended()) << c.name;
        // In the dialog cases the queued answer must have been taken, so the dialog was shown.
        EXPECT_TRUE(s.services.AllAnswersUsed()) << c.name;
        EXPECT_EQ(s.F().HomeDir, mt::ReplaceAll(c.tf_after, "@", h)) << c.name;
        // Whatever HomeDir ends up as is also written to TF.
        EXPECT_EQ(vcl::IniFile(home.File("Qrtt.dat")).ReadString("出力ファイル名", "TF", ""),
                  s.F().HomeDir)
            << c.name;
        EXPECT_EQ(s.F().ComboBox1.Text(), "A") << c.name;
        EXPECT_EQ(s.F().REdit1.Text(), "5") << c.name;
        EXPECT_EQ(s.F().Caption(), "Mirvak：p") << c.name;
        EXPECT_TRUE(s.F().Button3.Visible()) << c.name;
    }
}

// After Start alone the labels and edits hold none of their design texts, REdit18 is "70" and
// Label21 is "1".
TEST(StartSession, BlankPickUpAfterCreationHoldsNoDesignTexts) {
    mt::TempFolder home;
    mt::Session s;
    ASSERT_TRUE(s.Start());
    TForm1& f = s.F();
    for (const vcl::Label* l : {&f.YH_H, &f.YH_U, &f.YH_T, &f.CB_H, &f.CB_U, &f.CB_T})
        EXPECT_EQ(l->Caption(), "") << l->Name();
    for (const TREdit* e : {&f.REdit1, &f.REdit9, &f.REdit17}) EXPECT_EQ(e->Text(), "");
    EXPECT_EQ(f.REdit18.Text(), "70");
    EXPECT_EQ(f.Label21.Caption(), "1");
    ASSERT_NE(f.Image1.GetPicture(), nullptr);
    EXPECT_EQ(f.Image1.GetPicture()->source, TForm1Design::kWallDrawing)
        << "the reset before the start-up read keeps the design drawing";
    // Image1 keeps the design drawing and no picture is requested.
    EXPECT_TRUE(s.services.PicturesRequested().empty());
}

TEST(StartSession, CreateEditSwitchDeleteAndCloseGiveTheExpectedFiles) {
    mt::TempFolder home;
    const std::string& h = home.Path();
    std::filesystem::create_directory(h + "/物件");
    mt::WriteBytes(home.File("Qrtt.dat"), mt::ReadBytes(mt::Fixture("Qrtt.dat")));
    const std::string property = h + "/物件/現場A.Fa1";

    mt::Session s;
    s.services.AnswerOpenFile(h + "/物件/現場A");  // typed without extension
    s.Open();
    TForm1& f = s.F();
    ASSERT_FALSE(s.Ended());
    // Two events: the open dialog and the creation message.
    ASSERT_EQ(s.services.Events().size(), 2u);
    const Event& dialog = s.services.Events()[0];
    EXPECT_EQ(dialog.type, Event::Type::OpenFile);
    EXPECT_EQ(dialog.open.title, "物件の選択《表示拡張子以外は【不許可】》");
    EXPECT_EQ(dialog.open.filter, "物件ファイル (*.Fa1)|*.Fa1");
    EXPECT_EQ(dialog.open.file_name, "新規作成");
    EXPECT_EQ(dialog.open.initial_dir, h);
    EXPECT_EQ(s.services.Messages(),
              std::vector<std::string>{"現在の【" + h + "/物件】に【現場A】を作成します(Y/y)"});
    EXPECT_EQ(f.PropertyFile, property);
    EXPECT_EQ(mt::ReadBytes(property), "");
    EXPECT_EQ(vcl::GetCurrentDir(), h + "/物件");
    EXPECT_EQ(f.Caption(), "Mirvak：現場A");
    // A new empty property has no pick-up, so Button3 is hidden and PrevPickIndex is -1.
    EXPECT_FALSE(f.Button3.Visible());
    EXPECT_EQ(f.PrevPickIndex, -1);
    EXPECT_EQ(f.ComboBox2.Item(0), "打放補修");

    // First pick-up: an L-type wall.
    s.services.AnswerInput("擁壁A");
    f.Button4.UserClick();
    EXPECT_EQ(f.ComboBox1.Items(), std::vector<std::string>{"擁壁A"});
    EXPECT_FALSE(f.Button3.Visible()) << "the add never shows it for the first pick-up";
    const std::pair<TREdit*, const char*> wall[] = {
        {&f.REdit1, "12000"}, {&f.REdit2, "1500"}, {&f.REdit3, "1200"},
        {&f.REdit4, "400"},   {&f.REdit5, "50"},   {&f.REdit6, "100"},
        {&f.REdit7, "1200"},  {&f.REdit8, "200"},  {&f.REdit9, "300"}};
    for (auto [edit, text] : wall) edit->UserSetText(text);
    f.ComboBox2.UserSelect(0);
    f.ComboBox3.UserSelect(1);
    f.CheckBox2.UserClick();
    f.REdit10.UserSetText("2000");
    f.Y1.UserClick();
    f.M2.UserClick();
    f.H1.UserClick();
    f.A1.UserClick();
    f.REdit17.UserSetText("150");
    s.services.AnswerQuestion(true);
    f.N32.UserClick();  // these conditions become the defaults of the blank pick-ups

    // Second pick-up: a base foundation with bars.
    s.services.AnswerInput("基礎B");
    f.Button4.UserClick();
    EXPECT_TRUE(f.Button3.Visible());
    // The second pick-up becomes index 1, and the delete button appears once there are two.
    EXPECT_EQ(f.PrevPickIndex, 1);
    EXPECT_TRUE(f.Y1.Checked() && f.M2.Checked() && f.H1.Checked()) << "defaults of N32Click";
    s.services.AnswerQuestion(true);
    f.B1.UserClick();
    f.REdit1.UserSetText("3000");
    f.REdit2.UserSetText("600");
    f.REdit4.UserSetText("300");
    f.REdit5.UserSetText("50");
    f.REdit6.UserSetText("100");
    f.REdit7.UserSetText("1500");
    f.ComboBox2.UserSelect(2);
    f.CheckBox1.UserClick();
    f.Button2.UserClick();
    f.RG_BL.UserSelect(2);
    f.REdit12.UserSetText("200");
    // Enter is consumed (0 is returned) and copies 200 into REdit14.
    EXPECT_EQ(f.REdit12.UserKeyPress('\r'), 0);
    EXPECT_EQ(f.REdit14.Text(), "200");
    EXPECT_EQ(f.ActiveControl(), &f.REdit13) << "two stops on, over the empty RG_HL and RG_TL";
    f.RG_HL.UserSelect(1);
    f.RG_TL.UserSelect(0);
    f.REdit13.UserSetText("250");
    f.CheckBox5.UserClick();
    f.Button2.UserClick();  // leaving the mode clears the stem bars again

    // Switch with the list, then with the keyboard (no drop-down in between).
    f.ComboBox1.UserDropDown();
    f.ComboBox1.UserSelect(0);
    EXPECT_EQ(f.REdit1.Text(), "12000");
    EXPECT_EQ(f.REdit10.Text(), "2000");
    EXPECT_TRUE(f.REdit10.Visible());
    EXPECT_TRUE(f.A1.Checked());
    EXPECT_EQ(f.REdit17.Text(), "150");
    EXPECT_FALSE(f.B1.Checked());
    EXPECT_EQ(f.Label12.Caption(), "仕上[表面]");
    EXPECT_TRUE(f.REdit8.Visible());
    // Selecting without a drop-down first switches pick-ups just as the list does.
    f.ComboBox1.UserSelect(1);
    EXPECT_TRUE(f.B1.Checked());
    EXPECT_EQ(f.REdit1.Text(), "3000");
    EXPECT_EQ(f.RG_BL.ItemIndex(), 2);
    f.REdit1.UserSetText("3500");
    f.ComboBox1.UserSelect(0);  // saves 基礎B, the pick-up on screen, not 擁壁A
    EXPECT_EQ(f.REdit1.Text(), "12000");

    // A third pick-up, deleted again before it was ever saved with data.
    s.services.AnswerInput("側溝C");
    // 側溝C is added, given U2 and an edit, then deleted with yes. The list returns to the two saved
    // pick-ups, and 擁壁A is shown with its own data.
    f.Button4.UserClick();
    s.services.AnswerQuestion(true);
    f.U2.UserClick();
    f.REdit1.UserSetText("800");
    s.services.AnswerQuestion(true);
    f.Button3.UserClick();
    EXPECT_EQ(f.ComboBox1.Items(), (std::vector<std::string>{"擁壁A", "基礎B"}));
    EXPECT_EQ(f.ComboBox1.Text(), "擁壁A");
    EXPECT_EQ(f.PrevPickIndex, 0);
    EXPECT_TRUE(f.Button3.Visible());
    EXPECT_EQ(f.REdit1.Text(), "12000");
    EXPECT_FALSE(f.U2.Checked());

    f.Exit1.UserClick();
    EXPECT_TRUE(s.Ended());
    EXPECT_TRUE(s.services.AllAnswersUsed());
    // Both files must match the fixtures byte for byte. "@HOME@" in the Qrtt.dat fixture stands
    // for the home path.
    EXPECT_EQ(mt::ReadBytes(property), mt::ReadBytes(mt::Fixture("session_property.Fa1")));
    EXPECT_EQ(mt::ReadBytes(home.File("Qrtt.dat")),
              mt::ReplaceAll(mt::ReadBytes(mt::Fixture("session_Qrtt.dat")), "@HOME@", h));
    // Home holds only Qrtt.dat and the 物件 folder, so nothing else was created during the session.
    EXPECT_EQ(home.Entries(), (std::vector<std::string>{"Qrtt.dat", "物件"}));

    // Reopening shows the first pick-up with its conditions and layout; nothing changes on disk.
    vcl::SetCurrentDir(h);
    mt::Session again;
    again.Open();
    TForm1& g = again.F();
    EXPECT_TRUE(again.services.Events().empty()) << "no dialog and no message";
    EXPECT_EQ(g.Caption(), "Mirvak：現場A");
    EXPECT_EQ(g.ComboBox1.Items(), (std::vector<std::string>{"擁壁A", "基礎B"}));
    EXPECT_EQ(g.ComboBox1.Text(), "擁壁A");
    EXPECT_EQ(g.PrevPickIndex, 0);
    EXPECT_TRUE(g.Button3.Visible());
    EXPECT_EQ(g.REdit3.Text(), "1200");
    EXPECT_EQ(g.ComboBox3.Text(), "モルタル刷毛引");
    EXPECT_EQ(g.YH_T.Caption(), "打放補修");
    // The conditions set on 擁壁A come back marked, together with their menu captions.
    for (vcl::MenuItem* marked : {&g.Y1, &g.M2, &g.N1001, &g.N5, &g.H1, &g.N22, &g.A1})
        EXPECT_TRUE(marked->Checked()) << marked->Name();
    EXPECT_EQ(g.N1.Caption(), "根入要領：余幅のみ(&B)");
    EXPECT_EQ(g.K2.Caption(), "簡易山止:表面");
    EXPECT_EQ(g.S2.Caption(), "埋戻:搬入土使用");
    EXPECT_TRUE(g.REdit17.Visible());
    EXPECT_EQ(g.REdit18.Text(), "70");
    EXPECT_FALSE(g.B1.Checked() || g.U2.Checked());
    EXPECT_EQ(g.Label12.Caption(), "仕上[表面]");
    g.ComboBox1.UserDropDown();
    g.ComboBox1.UserSelect(1);
    EXPECT_TRUE(g.B1.Checked());
    EXPECT_FALSE(g.REdit8.Visible()) << "the base layout";
    EXPECT_EQ(g.REdit14.Text(), "200");
    EXPECT_EQ(g.RG_HL.ItemIndex(), 1);
    // RG_TL is -1 although 0 was selected, because leaving the bar mode with Button2 cleared it
    // before the save.
    EXPECT_EQ(g.RG_TL.ItemIndex(), -1);
    EXPECT_TRUE(g.CheckBox1.Checked());
    EXPECT_TRUE(g.Button2.Visible());
    g.Close();
    // Closing without an edit leaves both files byte-identical to the fixtures.
    EXPECT_EQ(mt::ReadBytes(property), mt::ReadBytes(mt::Fixture("session_property.Fa1")));
    EXPECT_EQ(mt::ReadBytes(home.File("Qrtt.dat")),
              mt::ReplaceAll(mt::ReadBytes(mt::Fixture("session_Qrtt.dat")), "@HOME@", h));
}

}  // namespace
