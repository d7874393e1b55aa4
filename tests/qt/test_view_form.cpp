// The window of a form: caption, visibility, focus and tab order, closing by the title bar, and
// the windows of a program made as their forms are first shown.
#include <QComboBox>
#include <QLineEdit>
#include <QRadioButton>

#include "platform/qt/form_views.h"
#include "view_fixture.h"

namespace qttest {
namespace {

using FormWindowTest = ViewTest;

TEST_F(FormWindowTest, CaptionAndActivationFollowTheModel) {
    EXPECT_EQ(view.windowTitle(), QStringLiteral("試験：フォーム"));
    form.SetCaption("Mirvak：サンプル物件");
    EXPECT_EQ(view.windowTitle(), QStringLiteral("Mirvak：サンプル物件"));
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(form.activations, 1);  // Show activated the form; the window's focus does not
    view.activateWindow();
    Pump();
    EXPECT_EQ(form.activations, 1);
}

TEST_F(FormWindowTest, TheModelsActiveControlTakesTheFocus) {
    form.SetActiveControl(&form.Edit2);
    EXPECT_EQ(QApplication::focusWidget(), view.WidgetOf(form.Edit2));
    // And the user's focus reaches the model.
    view.WidgetOf(form.Check1)->setFocus();
    EXPECT_EQ(form.ActiveControl(), &form.Check1);
}

TEST_F(FormWindowTest, TabFollowsTheTabOrderAndSkipsWhatCannotTakeTheFocus) {
    form.SetActiveControl(&form.Edit1);
    form.Edit2.SetVisible(false);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(form.ActiveControl(), &form.Combo1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(form.ActiveControl(), &form.Check1);  // Edit2 hidden
    // A radio group without a selection is passed over.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(form.ActiveControl(), &form.Button1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backtab);
    EXPECT_EQ(form.ActiveControl(), &form.Check1);
    form.Radio1.SetItemIndex(1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(form.ActiveControl(), &form.Radio1);
    auto* group = view.WidgetOf(form.Radio1);
    EXPECT_EQ(QApplication::focusWidget(), group->findChildren<QRadioButton*>()[1]);
}

TEST_F(FormWindowTest, HidingTheFormHidesTheWindow) {
    form.Hide();
    EXPECT_FALSE(view.isVisible());
    form.Show();
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(form.activations, 1);  // it stayed the active form
}

TEST(FormWindow, ControlsHiddenBeforeTheWindowExistsStayHiddenWhenItShows) {
    vcl::Application app;
    TestForm form{app};
    form.Edit2.SetVisible(false);
    form.List1.SetVisible(false);
    vclqt::FormView view{form};
    form.Show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    EXPECT_FALSE(view.WidgetOf(form.Edit2)->isVisible());
    EXPECT_FALSE(view.WidgetOf(form.List1)->isVisible());
    EXPECT_TRUE(view.WidgetOf(form.Edit1)->isVisible());
    form.Edit2.SetVisible(true);
    EXPECT_TRUE(view.WidgetOf(form.Edit2)->isVisible());
}

TEST_F(FormWindowTest, TheTitleBarCloseClosesTheModelsForm) {
    view.close();
    EXPECT_EQ(form.closes, 1);
    EXPECT_FALSE(form.Visible());
    EXPECT_FALSE(view.isVisible());
    EXPECT_TRUE(app.Terminated());  // the main form closed
}

TEST_F(FormWindowTest, ACloseTheFormRefusesKeepsTheWindow) {
    int queries = 0;
    form.OnCloseQuery = [&](bool& can_close) {
        ++queries;
        can_close = false;
    };
    view.close();
    Pump();
    EXPECT_EQ(queries, 1);
    EXPECT_EQ(form.closes, 0);
    EXPECT_TRUE(form.Visible());
    EXPECT_TRUE(view.isVisible());
    EXPECT_FALSE(app.Terminated());
}

// The main form has its window at once; another form gets its window only when it is first
// shown, and that window then shows what the form holds and follows it from then on.
TEST(FormWindows, AFormGetsItsWindowWhenItIsFirstShown) {
    vcl::Application app;
    TestForm main_form{app};
    TestForm other{app};
    other.SetCaption("標準仕上編集");
    auto views =
        std::make_unique<vclqt::FormViews>(std::vector<vcl::Form*>{&main_form, &other}, main_form);
    ASSERT_NE(views->ViewOf(main_form), nullptr);
    EXPECT_EQ(views->ViewOf(other), nullptr);

    other.Edit1.SetText("打放し");
    other.Show();
    vclqt::FormView* window = views->ViewOf(other);
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->windowTitle(), QStringLiteral("標準仕上編集"));
    EXPECT_EQ(qobject_cast<QLineEdit*>(window->WidgetOf(other.Edit1))->text(),
              QStringLiteral("打放し"));
    other.Hide();
    EXPECT_FALSE(window->isVisible());
    other.Show();
    EXPECT_EQ(views->ViewOf(other), window);  // the same window again
    EXPECT_TRUE(window->isVisible());

    // Once the windows are gone, a form shown gets none and nothing breaks.
    views.reset();
    other.Hide();
    other.Show();
    EXPECT_TRUE(other.Visible());
}

}  // namespace
}  // namespace qttest
