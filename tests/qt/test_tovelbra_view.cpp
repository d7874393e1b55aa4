// tovelbra's main window on the Qt view: the two window sizes, the list's sideways scrolling
// over twice its width, which settles whatever lines the file holds, and F1.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "main_test_support.h"
#include "platform/codec.h"
#include "platform/qt/form_view.h"
#include "platform/testing/scripted_services.h"
#include "sheetprinter/tovelbra_program.h"
#include "test_support.h"

namespace qttest {
namespace {

TEST(TovelbraView, TheListScrollsSidewaysOverTwiceItsWidth) {
    QTemporaryDir dir;  // a folder of its own, removed also when the test fails
    ASSERT_TRUE(dir.isValid());
    const std::string file = dir.filePath(QStringLiteral("lines.txt")).toStdString();
    // Writes a 400-character line, far wider than the list, and a short one, each ended by CR LF;
    // the temporary stream is flushed and closed at the end of the statement, before the program
    // reads the file.
    std::ofstream(file) << std::string(400, 'x') << "\r\nshort\r\n";
    vcl::testing::ScriptedServices services;
    TovelbraProgram program(services);
    program.Start();
    // The view is built over the form after Start and before ShowMainForm, the same order
    // TovelbraReading keeps.
    vclqt::FormView view(program.Form1());
    program.ShowMainForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    // Before any file is read, the window has its small size, 128 by 84 inside, and the list is
    // hidden.
    EXPECT_EQ(view.ClientArea()->size(), QSize(128, 84));
    auto* list = qobject_cast<QListWidget*>(view.WidgetOf("LB1"));
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isVisible());

    // The answer is set before Button1Click, the call after which the file's lines are in the
    // list.
    services.AnswerOpenFile(file);
    program.Form1().Button1Click();
    // Pump lets the window's resize and the list's layout run before the sizes are checked.
    Pump(50);
    // After a read, the window has its larger size, 321 by 209 inside.
    EXPECT_EQ(view.ClientArea()->size(), QSize(321, 209));
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->count(), 2);
    QScrollBar* bar = list->horizontalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    // A scroll bar runs from 0 to maximum with a page the width of the viewport, so maximum plus
    // that width is the whole width scrolled over, which must equal the model's extent.
    EXPECT_EQ(bar->maximum() + list->viewport()->width(), program.Form1().LB1.HorizontalExtent());
}

// A file of `count` lines of `width` characters each.
std::vector<std::string> Lines(int count, int width) {
    std::vector<std::string> lines;
    // A width of 0 gives empty lines and a count of 0 gives no lines at all.
    for (int i = 0; i < count; ++i)
        lines.push_back(std::string(static_cast<std::size_t>(width), 'x'));
    return lines;
}

// The lines of mirvak's continuous text output, or its first `count` lines.
std::vector<std::string> OutputLines(std::size_t count = std::string::npos) {
    // Opened in binary so the CR of each CR LF ending reaches getline and is taken off below.
    std::ifstream in(MIRVAK_TEST_DATA_DIR "/sheetprinter/continuous_output.txt", std::ios::binary);
    std::vector<std::string> lines;
    std::string line;
    // Without an argument, count is npos, so every line is read; a file that cannot be opened
    // gives no lines, since getline fails at once.
    while (lines.size() < count && std::getline(in, line)) {
        if (!line.empty() && line.back() == '\r') line.pop_back();
        // Decoded here because Read encodes every line back to CP932 when it writes the file.
        lines.push_back(vcl::DecodeCp932(line));
    }
    return lines;
}

// A new tovelbra that has read `lines` through its open dialog.
class TovelbraReading {
  public:
    explicit TovelbraReading(const std::vector<std::string>& lines) {
        // Each TovelbraReading has its own program and window, so it starts from the small window
        // with nothing read.
        program_.Start();
        view_ = std::make_unique<vclqt::FormView>(program_.Form1());
        program_.ShowMainForm();
        Read(lines);
    }
    // Reads a file of `lines` (again: the program hides its button, not the command).
    void Read(const std::vector<std::string>& lines) {
        // Every read reuses the same path in the one folder and replaces its old text.
        const std::string file = dir_.filePath(QStringLiteral("lines.txt")).toStdString();
        std::string text;
        // Every line, the last one included, ends in CR LF, so no lines write an empty file and
        // one empty line writes only CR LF.
        for (const std::string& line : lines) text += line + "\r\n";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << vcl::EncodeCp932(text);
        services_.AnswerOpenFile(file);
        program_.Form1().Button1Click();
    }
    QListWidget* List() { return qobject_cast<QListWidget*>(view_->WidgetOf("LB1")); }
    ::testing::AssertionResult Settles() {
        // The extent is the model's, so the check holds for whatever extent the program chose for
        // the lines read.
        return ListSettles(List(), program_.Form1().LB1.HorizontalExtent());
    }

  private:
    QTemporaryDir dir_;
    vcl::testing::ScriptedServices services_;
    // program_ takes services_ in its initializer, so services_ must be declared above it; view_,
    // declared last, is destroyed first, before the program whose form it shows.
    TovelbraProgram program_{services_};
    std::unique_ptr<vclqt::FormView> view_;
};

TEST(TovelbraView, TheListSettlesWhateverTheLinesAre) {
    struct Case {
        const char* what;
        std::vector<std::string> lines;
    };
    // The widths 47, 48 and 70 lie round the list's inside width and between it and the extent;
    // 200 and 300 lie beyond the extent.
    const Case cases[] = {
        {"an empty file", {}},
        {"one empty line", Lines(1, 0)},
        {"two short lines", Lines(2, 5)},
        {"two lines as wide as the list", Lines(2, 48)},
        {"two lines wider than the extent", Lines(2, 300)},
        {"40 short lines", Lines(40, 5)},
        {"40 lines about the list's width", Lines(40, 47)},
        {"40 lines between the list's width and the extent", Lines(40, 70)},
        {"40 lines wider than the extent", Lines(40, 200)},
        {"200 empty lines", Lines(200, 0)},
        {"200 short lines", Lines(200, 5)},
        {"200 long lines", Lines(200, 150)},
        {"the first two lines of a text output", OutputLines(2)},
        {"the first 40 lines of a text output", OutputLines(40)},
        {"a whole text output", OutputLines()},
    };
    for (const Case& c : cases) {
        // A new window for each case, so no case starts from the layout another left.
        TovelbraReading reading(c.lines);
        // The count must match exactly: an empty file gives no items and 200 empty lines give 200
        // items.
        ASSERT_EQ(reading.List()->count(), static_cast<int>(c.lines.size())) << c.what;
        // The list is shown after any read, even of an empty file.
        EXPECT_TRUE(reading.List()->isVisible()) << c.what;
        EXPECT_TRUE(reading.Settles()) << c.what;
    }
}

// Random files of 0 to 200 lines, each of 0 to 150 characters of mixed widths, read in turn in
// one window.
TEST(TovelbraView, TheListSettlesForRandomFiles) {
    // One window reads all 300 files in turn, so each layout starts from the one the file before
    // left; the first read checks that the window settles at all.
    TovelbraReading reading(Lines(2, 5));
    ASSERT_TRUE(reading.Settles());
    // The pieces mix narrow and wide glyphs: half-width kana, hiragana, a full-width bracket and a
    // two-character piece, so a line's drawn width varies beyond its piece count.
    const std::vector<std::string> pieces = {"x", "W", " ", "1", "ｱ", "あ", "】", "根切"};
    // A fixed seed makes every run read the same 300 files, so a failing file number comes back on
    // the next run.
    std::mt19937 random(20261216);
    std::uniform_int_distribution<int> line_count(0, 200);
    std::uniform_int_distribution<int> line_width(0, 150);
    std::uniform_int_distribution<std::size_t> piece(0, pieces.size() - 1);
    for (int n = 0; n < 300; ++n) {
        std::vector<std::string> lines(static_cast<std::size_t>(line_count(random)));
        for (std::string& line : lines)
            for (int width = line_width(random); width > 0; --width) line += pieces[piece(random)];
        reading.Read(lines);
        // Settling is checked before the count, so a list that never rests stops the test with the
        // file's number and size.
        const ::testing::AssertionResult settled = reading.Settles();
        ASSERT_TRUE(settled) << "file " << n << " of " << lines.size() << " lines";
        ASSERT_EQ(reading.List()->count(), static_cast<int>(lines.size()));
    }
}

TEST(TovelbraView, F1OpensTheManual) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // The first case under the temporary root gives the program folder to set and the documents
    // that F1 must open.
    const mt::ManualCase installed = mt::ManualCases(root.path().toStdString()).front();
    vcl::testing::ScriptedServices services;
    services.program_folder = installed.program_folder;
    TovelbraProgram program(services);
    program.Start();
    vclqt::FormView view(program.Form1());
    program.ShowMainForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.WidgetOf("Button1")->setFocus();
    // The focus change is pumped and the events logged so far are cleared, so only what F1 causes
    // is compared.
    Pump();
    services.ClearEvents();
    QTest::keyClick(view.WidgetOf("Button1"), Qt::Key_F1);
    Pump();
    EXPECT_EQ(services.DocumentsOpened(), installed.opened);
    // No message was shown, so opening the manual met no error.
    EXPECT_TRUE(services.Messages().empty());
}

}  // namespace
}  // namespace qttest
