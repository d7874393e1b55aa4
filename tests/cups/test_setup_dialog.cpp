// The printer setup dialogs of both programs with CUPS queues present (a private cupsd, started by
// run_with_cupsd.sh): a dialog opens on the output chosen last in the run, a printer or the PDF
// file output with the next free file name, so printing to a file stays printing to a file.
#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>
#include <QStringList>
#include <optional>
#include <string>
#include <vector>

#include "main_test_support.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_text.h"
#include "print_dialog_driver.h"
#include "sheet_test_support.h"
#include "sheetprinter/tovelbra_program.h"
#include "test_support.h"
#include "tests/support/open_property.h"
#include "tests/support/run_tool.h"
#include "two_pickup_home.h"

namespace {

using qttest::kFileOutput;
using qttest::PrintDialogChoice;
using qttest::PrintDialogSeen;
using qttest::WhenPrintDialogs;

constexpr int kToolTimeoutMs = 30000;

// The real dialogs; the messages and the open dialog answered by the test.
class DialogServices : public vclqt::QtServices {
  public:
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    std::optional<std::string> OpenFile(const vcl::OpenDialogRequest&) override {
        return open_answer;
    }

    std::vector<std::string> messages;
    std::optional<std::string> open_answer;
};

class CupsSetupDialog : public ::testing::Test {
  protected:
    void SetUp() override {
        queues = QString::fromLocal8Bit(qgetenv("MIRVAK_CUPS_QUEUES"))
                     .split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (qEnvironmentVariableIsEmpty("CUPS_SERVER") || queues.size() < 2)
            GTEST_SKIP() << "no private cupsd (run_with_cupsd.sh starts one)";
        for (const QString& queue : queues)
            ASSERT_FALSE(
                RunTool(QStringLiteral("lpstat"), {QStringLiteral("-p"), queue}, kToolTimeoutMs)
                    .isEmpty())
                << "the queue " << queue.toStdString() << " is unknown";
    }

    // Every job the queues were given, done or not, one line each.
    QString QueueJobs() const {
        QStringList args{QStringLiteral("-W"), QStringLiteral("all"), QStringLiteral("-o")};
        return RunTool(QStringLiteral("lpstat"), args + queues, kToolTimeoutMs);
    }
    QString Path(const std::string& name) const { return vclqt::ToQ(home.File(name)); }
    bool IsPdf(const std::string& name) const {
        QFile file(Path(name));
        return file.open(QIODevice::ReadOnly) && file.read(5) == "%PDF-";
    }

    QStringList queues;
    mt::TempFolder home;
    DialogServices services;
};

TEST_F(CupsSetupDialog, MirvaksPrintingToAFileStaysOnTheFileOutput) {
    const std::string property = home.File("二拾い.Fa1");
    MakeTwoPickUpHome(MIRVAK_DATA_DIR, home.Path(), property);
    vcl::Application app;
    TForm2 form2{app};
    TForm1 f{app, form2, services, MainSettings{}};
    OpenPropertyDirectly(f, home.Path(), property);
    f.D2.SetChecked(false);
    f.D1Click();
    ASSERT_FALSE(form2.ListBox1.Items().empty());

    // 印刷 twice, then 全印刷 of the two pick-ups, choosing the file output in the first dialog.
    std::vector<PrintDialogSeen> seen;
    WhenPrintDialogs(seen, {{kFileOutput, Path("s.pdf")}, {}, {}});
    f.Print1Click();
    f.Print1Click();
    f.A2Click();
    ASSERT_TRUE(seen[2].shown);
    EXPECT_TRUE(queues.contains(seen[0].output)) << "a queue is the first dialog's output";
    const char* proposals[] = {"s-2.pdf", "s-3.pdf"};
    for (int i = 1; i <= 2; ++i) {
        EXPECT_EQ(seen[i].output, kFileOutput) << "dialog " << i;
        EXPECT_EQ(seen[i].file, Path(proposals[i - 1])) << "dialog " << i;
        EXPECT_TRUE(seen[i].file_enabled) << "dialog " << i;
        EXPECT_EQ(seen[i].questions, QStringList()) << "dialog " << i;
    }
    for (const char* name : {"s.pdf", "s-2.pdf", "s-3.pdf", "s-4.pdf"})
        EXPECT_TRUE(IsPdf(name)) << name;
    EXPECT_FALSE(QFileInfo::exists(Path("s-5.pdf")));
    EXPECT_EQ(QueueJobs(), QString());
    EXPECT_EQ(services.messages, std::vector<std::string>{"全データの印刷が終わりました"});
}

TEST_F(CupsSetupDialog, TovelbrasSecondDialogStaysOnTheFileOutput) {
    for (const char* picture : {"擁壁１.bmp", "設備基礎.bmp", "Ｕ字側溝.bmp"})
        mt::WriteBytes(home.File(picture), mt::ReadBytes(mt::ShippedData(picture)));
    std::vector<std::string> lines;
    for (const auto& [name, kind] : {std::pair{"A", '1'}, {"B", '2'}, {"C", '1'}})
        for (const std::string& line : st::SheetLines(name, kind)) lines.push_back(line);
    const std::string text = home.File("出力.txt");
    mt::WriteBytes(text, mt::FileBytes(lines) + mt::kBlockEnd);

    TovelbraProgram program(services);
    program.Start();
    program.ShowMainForm();
    services.open_answer = text;
    program.Form1().Button1Click();
    ASSERT_EQ(program.Form1().LB1.Count(), static_cast<int>(lines.size()) + 2);

    std::vector<PrintDialogSeen> seen;
    WhenPrintDialogs(seen, {{kFileOutput, Path("tv.pdf")}, {}});
    program.Form1().Button2Click();
    ASSERT_TRUE(seen[1].shown);
    EXPECT_TRUE(queues.contains(seen[0].output)) << "a queue is the first dialog's output";
    EXPECT_EQ(seen[1].output, kFileOutput);
    EXPECT_EQ(seen[1].file, Path("tv-3.pdf"));
    EXPECT_EQ(seen[1].questions, QStringList());
    for (const char* name : {"tv.pdf", "tv-2.pdf", "tv-3.pdf"}) EXPECT_TRUE(IsPdf(name)) << name;
    EXPECT_FALSE(QFileInfo::exists(Path("tv-4.pdf")));
    EXPECT_EQ(QueueJobs(), QString());
    EXPECT_EQ(services.messages, std::vector<std::string>{tovelbra::kFinishedMessage});
}

// Each dialog opens on what the one before it chose: a queue other than the first, the file
// output, the first queue, the file output again.
TEST_F(CupsSetupDialog, EachDialogOpensOnTheOutputChosenLast) {
    const std::vector<PrintDialogChoice> choices = {{queues[1], {}},
                                                    {kFileOutput, Path("a.pdf")},
                                                    {queues[0], {}},
                                                    {kFileOutput, Path("b.pdf")},
                                                    {}};
    std::vector<PrintDialogSeen> seen;
    WhenPrintDialogs(seen, choices);
    for (std::size_t i = 0; i < choices.size(); ++i) ASSERT_TRUE(services.PrinterSetup()) << i;
    for (std::size_t i = 1; i < choices.size(); ++i) {
        EXPECT_EQ(seen[i].output, choices[i - 1].output) << "dialog " << i;
        if (!choices[i - 1].file.isEmpty()) {
            EXPECT_EQ(seen[i].file, choices[i - 1].file) << "dialog " << i;
        }
        EXPECT_EQ(seen[i].file_enabled, choices[i - 1].output == kFileOutput) << "dialog " << i;
    }
}

}  // namespace
