// The menu bar built from the model's menu tree: the marks and captions shown are the model's.
#include <QActionGroup>
#include <QApplication>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>

#include "view_fixture.h"

namespace qttest {
namespace {

using MenuTest = ViewTest;

TEST_F(MenuTest, TheBarShowsTheTreeWithAccessKeys) {
    const QList<QAction*> top = view.menuBar()->actions();
    // Menu1 is the only item on the bar.
    ASSERT_EQ(top.size(), 1);
    EXPECT_EQ(top[0]->text(), QStringLiteral("条件(&J)"));
    QMenu* menu = top[0]->menu();
    ASSERT_NE(menu, nullptr);
    EXPECT_EQ(menu->actions().size(), 4);
    QAction* sub = view.ActionOf(form.Sub1);
    ASSERT_NE(sub->menu(), nullptr);
    EXPECT_EQ(sub->menu()->actions().size(), 2);
    // The radio items share an exclusive group: Qt draws their marks as bullets.
    QAction* a = view.ActionOf(form.RadioA);
    ASSERT_NE(a->actionGroup(), nullptr);
    EXPECT_TRUE(a->actionGroup()->isExclusive());
    // Toggle is checkable on its own, outside any group.
    EXPECT_EQ(view.ActionOf(form.Toggle)->actionGroup(), nullptr);
    EXPECT_TRUE(view.ActionOf(form.Toggle)->isCheckable());
}

TEST_F(MenuTest, AClickRunsTheHandlerAndShowsTheMarkAndCaptionItSet) {
    QAction* a = view.ActionOf(form.RadioA);
    QAction* b = view.ActionOf(form.RadioB);
    // trigger runs the handler as a click does; the mark and Sub1's caption shown afterwards are
    // the ones the model then holds, the chosen item's name included.
    a->trigger();
    EXPECT_TRUE(form.RadioA.Checked());
    EXPECT_TRUE(a->isChecked());
    EXPECT_EQ(view.ActionOf(form.Sub1)->text(), QStringLiteral("根入要領：積算基準(&B)"));
    b->trigger();
    EXPECT_FALSE(form.RadioA.Checked());
    EXPECT_TRUE(form.RadioB.Checked());
    EXPECT_FALSE(a->isChecked());
    EXPECT_TRUE(b->isChecked());
    EXPECT_EQ(view.ActionOf(form.Sub1)->text(), QStringLiteral("根入要領：余幅のみ(&B)"));
    // Choosing the marked item again leaves it marked.
    b->trigger();
    EXPECT_TRUE(b->isChecked());
}

TEST_F(MenuTest, AnItemsKeyAndTheFormsKeyWorkFromAnyControl) {
    // SetShortCut takes the key's name as text, and the action gets Qt's F3.
    form.Toggle.SetShortCut("F3");
    EXPECT_EQ(view.ActionOf(form.Toggle)->shortcut(), QKeySequence(Qt::Key_F3));
    form.Hidden.SetShortCut("F5");
    int hidden_runs = 0;
    form.Hidden.OnClick = [&hidden_runs] { ++hidden_runs; };
    // Hidden keeps its F5 key while hidden, so F5 must not reach its handler.
    form.Hidden.SetVisible(false);
    for (const vcl::Control* c :
         std::initializer_list<const vcl::Control*>{&form.Edit1, &form.Combo1, &form.List1}) {
        SCOPED_TRACE(c->Name());
        const bool toggled = form.Toggle.Checked();
        const int form_keys = form.form_keys;
        QWidget* w = view.WidgetOf(*c);
        w->setFocus();
        // Pump lets the focus change arrive before the keys are sent.
        Pump();
        QTest::keyClick(w, Qt::Key_F3);
        QTest::keyClick(w, Qt::Key_F2);
        QTest::keyClick(w, Qt::Key_F5);
        Pump();
        EXPECT_NE(form.Toggle.Checked(), toggled) << "F3 chose 画面表示";
        EXPECT_EQ(form.form_keys, form_keys + 1) << "F2 ran the form's key";
        EXPECT_EQ(hidden_runs, 0) << "a hidden item's key does nothing";
    }
    EXPECT_EQ(form.Edit1.Text(), "start") << "the keys typed nothing";
}

TEST_F(MenuTest, AClickDoesNotToggleTheMarkByItself) {
    QAction* passive = view.ActionOf(form.Passive);
    // Passive's handler leaves its mark off, so the action shows none, though Qt toggles a
    // checkable action on trigger.
    passive->trigger();
    EXPECT_FALSE(form.Passive.Checked());
    EXPECT_FALSE(passive->isChecked());
    QAction* toggle = view.ActionOf(form.Toggle);
    toggle->trigger();
    // Toggle's mark flips at each trigger, following the model.
    EXPECT_TRUE(toggle->isChecked());
    toggle->trigger();
    EXPECT_FALSE(toggle->isChecked());
}

TEST_F(MenuTest, ProgramChangesShowWithoutRunningHandlers) {
    int runs = 0;
    form.Hidden.OnClick = [&runs] { ++runs; };
    form.Hidden.SetVisible(false);
    EXPECT_FALSE(view.ActionOf(form.Hidden)->isVisible());
    form.Hidden.SetVisible(true);
    EXPECT_TRUE(view.ActionOf(form.Hidden)->isVisible());
    // Setting the mark and the caption from the program shows at once on the actions.
    form.RadioB.SetChecked(true);
    form.Sub1.SetCaption("根入要領：余幅のみ(&B)");
    EXPECT_TRUE(view.ActionOf(form.RadioB)->isChecked());
    EXPECT_EQ(view.ActionOf(form.Sub1)->text(), QStringLiteral("根入要領：余幅のみ(&B)"));
    form.RadioB.SetChecked(false);  // a group may show no mark at all
    EXPECT_FALSE(view.ActionOf(form.RadioA)->isChecked());
    EXPECT_FALSE(view.ActionOf(form.RadioB)->isChecked());
    // None of these program changes ran Hidden's handler.
    EXPECT_EQ(runs, 0);
}

// The style hands the menu bar's extension icons out unloaded; drawn, they are the base style's.
TEST(ProgramStyleTest, ExtensionIconsDrawTheBaseStylesIcons) {
    QStyle* style = QApplication::style();
    // The application's style must be a QProxyStyle, whose base style gives the icons compared
    // against.
    auto* proxy = qobject_cast<QProxyStyle*>(style);
    ASSERT_NE(proxy, nullptr);
    for (QStyle::StandardPixmap which :
         {QStyle::SP_ToolBarHorizontalExtensionButton, QStyle::SP_ToolBarVerticalExtensionButton}) {
        // The two QIcon objects differ, so they are compared by their sizes and by a 16-pixel
        // image.
        const QIcon deferred = style->standardIcon(which);
        const QIcon base = proxy->baseStyle()->standardIcon(which);
        ASSERT_FALSE(base.isNull());
        EXPECT_FALSE(deferred.isNull());
        EXPECT_EQ(deferred.availableSizes(), base.availableSizes());
        EXPECT_EQ(deferred.pixmap(16).toImage(), base.pixmap(16).toImage());
    }
    // Every other icon comes from the base style as it is.
    EXPECT_EQ(style->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage(),
              proxy->baseStyle()->standardIcon(QStyle::SP_MessageBoxWarning).pixmap(32).toImage());
}

}  // namespace
}  // namespace qttest
