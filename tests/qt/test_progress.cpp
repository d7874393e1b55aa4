// The progress window of long commands on the offscreen platform: when it appears, its texts, its
// stop button, a run that cannot be stopped, the windows painted meanwhile, and a 全印刷 too short
// to show it.
#include <gtest/gtest.h>

#include <QFile>
#include <QLabel>
#include <QMessageBox>
#include <QProgressDialog>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <cstdint>

#include "main/main1.h"
#include "platform/qt/qt_progress.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_text.h"
#include "test_support.h"
#include "tests/support/open_property.h"
#include "tests/support/progress_window_watch.h"

namespace qttest {
namespace {

QProgressDialog* ProgressWindow() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QProgressDialog*>(w)) return d;
    return nullptr;
}

std::string Label(int k, int n) {
    return std::to_string(k) + " / " + std::to_string(n) + " 件目：拾い" + std::to_string(k);
}

// A window that counts its paintings.
class PaintCounter : public QWidget {
  public:
    int paints = 0;

  protected:
    void paintEvent(QPaintEvent*) override { ++paints; }
};

// A clock that moves only when the test moves it, from a start far from zero.
struct FakeClock {
    std::int64_t now_ms = 1000000;
    vclqt::ProgressClock Clock() {
        return [this] { return now_ms; };
    }
};

class ProgressTest : public ::testing::Test {
  protected:
    ProgressTest() { services.SetProgressClock(clock.Clock()); }
    FakeClock clock;
    vclqt::QtServices services;
    ProgressWindowWatch watch;
};

struct ShortRun {
    int steps;
    int work_ms;  // before each step and after the last
};

TEST_F(ProgressTest, ARunShorterThanHalfASecondShowsNoWindow) {
    for (const ShortRun run :
         {ShortRun{3, 0}, ShortRun{3, 20}, ShortRun{20, 10}, ShortRun{1, 300}, ShortRun{1, 499}}) {
        {
            const auto progress = services.StartProgress({"全印刷", "中止", run.steps});
            for (int k = 1; k <= run.steps; ++k) {
                clock.now_ms += run.work_ms;
                progress->Step(k, Label(k, run.steps));
                EXPECT_FALSE(progress->Cancelled());
            }
            clock.now_ms += run.work_ms;
        }
        EXPECT_EQ(watch.shown, 0) << run.steps << " steps of " << run.work_ms << " ms";
        EXPECT_EQ(ProgressWindow(), nullptr) << "the window goes with the run";
    }
}

// The window comes at the first step on which the run has taken half a second, to the
// millisecond, and not before.
TEST_F(ProgressTest, TheWindowAppearsAtTheFirstStepAfterHalfASecond) {
    const auto progress = services.StartProgress({"全印刷", "中止", 4});
    progress->Step(1, Label(1, 4));
    clock.now_ms += vclqt::kProgressShowAfterMs - 1;
    progress->Step(2, Label(2, 4));
    EXPECT_EQ(watch.shown, 0);
    clock.now_ms += 1;
    EXPECT_FALSE(progress->Cancelled());
    EXPECT_EQ(watch.shown, 0) << "only a step shows the window";
    progress->Step(3, Label(3, 4));
    EXPECT_EQ(watch.shown, 1);
    ASSERT_NE(ProgressWindow(), nullptr);
    EXPECT_EQ(ProgressWindow()->labelText(), QStringLiteral("3 / 4 件目：拾い3"));
}

TEST_F(ProgressTest, ALongRunShowsItsTitleStepAndStopButtonAndStopsOnIt) {
    const auto progress = services.StartProgress({"全印刷", "中止", 5});
    progress->Step(1, Label(1, 5));
    clock.now_ms += vclqt::kProgressShowAfterMs + 100;
    EXPECT_FALSE(progress->Cancelled());
    progress->Step(2, Label(2, 5));
    QProgressDialog* window = ProgressWindow();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(watch.shown, 1);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("全印刷"));
    EXPECT_EQ(window->labelText(), QStringLiteral("2 / 5 件目：拾い2"));
    EXPECT_EQ(window->value(), 1);
    EXPECT_EQ(window->maximum(), 5);
    EXPECT_EQ(window->windowModality(), Qt::ApplicationModal);
    const QList<QPushButton*> buttons = window->findChildren<QPushButton*>();
    ASSERT_EQ(buttons.size(), 1);
    EXPECT_EQ(buttons[0]->text(), QStringLiteral("中止"));

    QTest::mouseClick(buttons[0], Qt::LeftButton);
    EXPECT_TRUE(progress->Cancelled());
    EXPECT_FALSE(window->isVisible());
    // A step reported after the stop (the page under way) does not bring the window back.
    progress->Step(3, Label(3, 5));
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(progress->Cancelled());
}

TEST_F(ProgressTest, ARunThatCannotBeStoppedHasNoButtonAndKeepsItsWindow) {
    const auto progress = services.StartProgress({"ﾃｷｽﾄ出力", "", 4});
    progress->Step(1, Label(1, 4));
    clock.now_ms += vclqt::kProgressShowAfterMs + 100;
    progress->Step(2, Label(2, 4));
    QProgressDialog* window = ProgressWindow();
    ASSERT_NE(window, nullptr);
    ASSERT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("ﾃｷｽﾄ出力"));
    EXPECT_TRUE(window->findChildren<QPushButton*>().empty());
    QTest::keyClick(window, Qt::Key_Escape);
    window->close();
    EXPECT_TRUE(window->isVisible());
    EXPECT_FALSE(progress->Cancelled());
    progress->Step(3, Label(3, 4));
    EXPECT_EQ(window->labelText(), QStringLiteral("3 / 4 件目：拾い3"));
}

// A message shown in the middle of a run (a calculation's refusal) that the user leaves open past
// half a second keeps the keys: the progress window does not come up over it from the message's
// own wait, only at the run's next step. The message stays open past half a second of real time
// too, so that no timer of the dialog's own shows the window either.
TEST_F(ProgressTest, AMessageLeftOpenDuringTheRunKeepsTheKeys) {
    const auto progress = services.StartProgress({"ﾃｷｽﾄ出力", "", 3});
    progress->Step(1, Label(1, 3));
    bool progress_shown = true;
    bool message_has_the_keys = false;
    QTimer::singleShot(vclqt::kProgressShowAfterMs + 300, [&] {
        clock.now_ms += vclqt::kProgressShowAfterMs + 300;
        Pump();
        const QProgressDialog* window = ProgressWindow();
        progress_shown = window && window->isVisible();
        QWidget* modal = QApplication::activeModalWidget();
        message_has_the_keys = qobject_cast<QMessageBox*>(modal) != nullptr;
        if (modal) QTest::keyClick(modal, Qt::Key_Return);
        // Whatever took the keys, the message ends here, so a failure does not hang the test.
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* box = qobject_cast<QMessageBox*>(w); box && box->isVisible()) box->done(0);
    });
    services.ShowMessage("問題点を訂正して再度実行して下さい");
    EXPECT_FALSE(progress_shown);
    EXPECT_TRUE(message_has_the_keys);
    EXPECT_EQ(watch.shown, 0);
    progress->Step(2, Label(2, 3));
    ASSERT_NE(ProgressWindow(), nullptr);
    EXPECT_TRUE(ProgressWindow()->isVisible());
}

TEST_F(ProgressTest, OtherWindowsArePaintedBetweenSteps) {
    PaintCounter main_window;
    main_window.resize(200, 100);
    main_window.show();
    Pump();
    const auto progress = services.StartProgress({"全印刷", "中止", 3});
    for (int k = 1; k <= 3; ++k) {
        const int before = main_window.paints;
        main_window.update();
        progress->Step(k, Label(k, 3));
        EXPECT_GT(main_window.paints, before) << "step " << k;
    }
}

// 全印刷 of the sample's three pick-ups to PDF files, each page taking `ms_per_page` on the run's
// clock: a quick run shows no window, a slow one shows it from the page on which half a second has
// gone.
class FilePrintingServices : public vclqt::QtServices {
  public:
    explicit FilePrintingServices(std::int64_t ms_per_page) {
        SetProgressClock([this, ms_per_page] { return pages_printed * ms_per_page; });
    }
    bool PrinterSetup() override { return true; }
    vcl::Printer* PrinterDevice() override {
        ++pages_printed;
        return QtServices::PrinterDevice();
    }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    std::vector<std::string> messages;

  private:
    std::int64_t pages_printed = 0;
};

struct PrintAllRun {
    std::int64_t ms_per_page;
    int windows_shown;
};

class PrintAllProgress : public ::testing::TestWithParam<PrintAllRun> {};

TEST_P(PrintAllProgress, ThreePagesToPdf) {
    QTemporaryDir dir;
    const std::string home = vclqt::FromQ(dir.path());
    for (const char* name :
         {"Qrtt.dat", "擁壁１.bmp", "設備基礎.bmp", "Ｕ字側溝.bmp", "サンプル物件.Fa1"})
        ASSERT_TRUE(QFile::copy(vclqt::ToQ(std::string(MIRVAK_DATA_DIR) + "/" + name),
                                vclqt::ToQ(home + "/" + name)));
    vcl::Application app;
    FilePrintingServices services(GetParam().ms_per_page);
    TForm2 form2(app);
    TForm1 f(app, form2, services, MainSettings{});
    OpenPropertyDirectly(f, home, home + "/サンプル物件.Fa1");
    QPrinter& printer = services.QPrinterObject();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(vclqt::ToQ(home + "/page.pdf"));
    ProgressWindowWatch watch;
    f.A2Click();
    EXPECT_EQ(watch.shown, GetParam().windows_shown);
    EXPECT_EQ(services.messages, std::vector<std::string>{"全データの印刷が終わりました"});
    for (const char* pdf : {"page.pdf", "page-2.pdf", "page-3.pdf"})
        EXPECT_TRUE(QFile::exists(vclqt::ToQ(home + "/" + pdf))) << pdf;
}

INSTANTIATE_TEST_SUITE_P(Pages, PrintAllProgress,
                         ::testing::Values(PrintAllRun{100, 0}, PrintAllRun{300, 1}));

}  // namespace
}  // namespace qttest
