// tovelbra's main window on the Qt view: the two window sizes, the list's sideways scrolling
// over twice its width, and F1.
#include <gtest/gtest.h>

#include <QListWidget>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <string>

#include "main_test_support.h"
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
    std::ofstream(file) << std::string(400, 'x') << "\r\nshort\r\n";
    vcl::testing::ScriptedServices services;
    TovelbraProgram program(services);
    program.Start();
    vclqt::FormView view(program.Form1());
    program.ShowMainForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_EQ(view.ClientArea()->size(), QSize(128, 84));
    auto* list = qobject_cast<QListWidget*>(view.WidgetOf("LB1"));
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->isVisible());

    services.AnswerOpenFile(file);
    program.Form1().Button1Click();
    Pump(50);
    EXPECT_EQ(view.ClientArea()->size(), QSize(321, 209));
    ASSERT_TRUE(list->isVisible());
    EXPECT_EQ(list->count(), 2);
    QScrollBar* bar = list->horizontalScrollBar();
    EXPECT_TRUE(bar->isVisible());
    EXPECT_EQ(bar->maximum() + list->viewport()->width(), program.Form1().LB1.HorizontalExtent());
}

TEST(TovelbraView, F1OpensTheManual) {
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    const mt::ManualCase installed = mt::ManualCases(root.path().toStdString()).front();
    vcl::testing::ScriptedServices services;
    services.program_folder = installed.program_folder;
    TovelbraProgram program(services);
    program.Start();
    vclqt::FormView view(program.Form1());
    program.ShowMainForm();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    view.WidgetOf("Button1")->setFocus();
    Pump();
    services.ClearEvents();
    QTest::keyClick(view.WidgetOf("Button1"), Qt::Key_F1);
    Pump();
    EXPECT_EQ(services.DocumentsOpened(), installed.opened);
    EXPECT_TRUE(services.Messages().empty());
}

}  // namespace
}  // namespace qttest
