// The view of mirvak's real main window: its widgets exist with the captions of the form.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QActionGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QRadioButton>

#include "main/main1.h"
#include "platform/qt/form_view.h"
#include "platform/testing/scripted_services.h"
#include "print/PrnSys_form.h"

namespace qttest {
namespace {

// Builds TForm1 without the program, using scripted services and its own TForm2. Members are
// declared so that each is built after the objects it takes: the app, the services, form2, form1
// and then the view.
class Form1ViewTest : public ::testing::Test {
  protected:
    template <class W>
    W* Widget(const char* name) {
        // Null on a missing widget or a wrong type, recorded as a non-fatal failure with the
        // control's name.
        W* w = qobject_cast<W*>(view.WidgetOf(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }

    vcl::Application app;
    vcl::testing::ScriptedServices services;
    TForm2 form2{app};
    TForm1 form1{app, form2, services, MainSettings{}};
    vclqt::FormView view{form1};
};

// The caption a widget shows: a button's or a label's text.
QString Shown(QWidget* w) {
    // Check boxes are QAbstractButtons too. For any other widget, a placeholder text makes the
    // mismatch show in the failure message.
    if (auto* b = qobject_cast<QAbstractButton*>(w)) return b->text();
    if (auto* l = qobject_cast<QLabel*>(w)) return l->text();
    return QStringLiteral("<no caption>");
}

TEST_F(Form1ViewTest, ControlsHaveTheirCaptions) {
    struct Case {
        const char* control;
        const char* caption;
    };
    // The captions must match exactly, including full-width and half-width characters.
    const Case cases[] = {
        {"Button1", "ＣＢ設定"},       {"Button2", "鉄筋設定"},
        {"Button3", "拾い削除"},       {"Button4", "拾い追加"},
        {"CheckBox1", "鉄筋計算"},     {"CheckBox2", "水抜きﾊﾟｲﾌﾟ"},
        {"CheckBox3", "ＣＢの有無"},   {"CheckBox5", "ﾍﾞｰｽ：複筋"},
        {"CheckBox6", "立上り：複筋"}, {"Label1", "名前"},
        {"Label2", "延べ長さ"},        {"Label3", "仕上げ高[表]"},
        {"Label11", "（㎜）"},         {"Label20", "設計GLと平均GLの差"},
        {"StaticText1", "表面"},       {"StaticText2", "裏面"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Shown(view.WidgetOf(c.control)), QString::fromUtf8(c.caption)) << c.control;
    auto* group = Widget<QGroupBox>("RG_BL");
    ASSERT_NE(group, nullptr);
    EXPECT_EQ(group->title(), QStringLiteral("ベース筋(主)"));
    QStringList items;
    // The expected order is the order in which findChildren returns the radio buttons.
    for (QRadioButton* r : group->findChildren<QRadioButton*>()) items << r->text();
    EXPECT_EQ(items, (QStringList{QStringLiteral("D10"), QStringLiteral("D10,13"),
                                  QStringLiteral("D13")}));
}

TEST_F(Form1ViewTest, TheMenuBarHasTheFiveMenus) {
    QStringList titles;
    for (QAction* a : view.menuBar()->actions()) titles << a->text();
    EXPECT_EQ(titles, (QStringList{QStringLiteral("ﾌｧｲﾙ(&F)"), QStringLiteral("条件(&J)"),
                                   QStringLiteral("数量算出(&I)"), QStringLiteral("オプション(&S)"),
                                   QStringLiteral("Help(&H)")}));
    EXPECT_EQ(view.ActionOf(form1.N4541)->text(), QStringLiteral("45度勾配[+500](&4)"));
    // The options in S1's group exclude each other.
    EXPECT_TRUE(view.ActionOf(form1.S1)->actionGroup()->isExclusive());
}

TEST_F(Form1ViewTest, HelpBeginsWithTheManualOnF1) {
    QMenu* help = view.ActionOf(form1.HelpH1)->menu();
    ASSERT_NE(help, nullptr);
    ASSERT_FALSE(help->actions().isEmpty());
    // The manual must be the first entry of the Help menu, and it is bound to F1.
    QAction* manual = help->actions().front();
    EXPECT_EQ(manual, view.ActionOf(form1.M3));
    EXPECT_EQ(manual->text(), QStringLiteral("説明書(&M)"));
    EXPECT_EQ(manual->shortcut(), QKeySequence(Qt::Key_F1));
}

TEST_F(Form1ViewTest, FieldsAreRightAlignedWithTheirInputMethodHints) {
    auto* length = Widget<QLineEdit>("REdit1");
    auto* height = Widget<QLineEdit>("REdit2");
    ASSERT_TRUE(length && height);
    EXPECT_TRUE(length->alignment() & Qt::AlignRight);
    EXPECT_TRUE(length->inputMethodHints() & Qt::ImhPreferNumbers);
    // The length field takes the input method and prefers numbers. REdit2 has the input method
    // turned off.
    EXPECT_TRUE(length->testAttribute(Qt::WA_InputMethodEnabled));
    EXPECT_FALSE(height->testAttribute(Qt::WA_InputMethodEnabled));
    auto* name = Widget<QComboBox>("ComboBox1");
    ASSERT_NE(name, nullptr);
    EXPECT_TRUE(name->isEditable());
    // The editable name box's line edit carries no input method hints.
    EXPECT_EQ(name->lineEdit()->inputMethodHints(), Qt::ImhNone);
}

TEST_F(Form1ViewTest, TheFormsWallDrawingIsShown) {
    auto* image = Widget<QLabel>("Image1");
    ASSERT_NE(image, nullptr);
    EXPECT_FALSE(image->pixmap().isNull());
    // The drawing is loaded and scaled to exactly the label's size.
    EXPECT_EQ(image->pixmap().size(), image->size());
}

TEST_F(Form1ViewTest, TheFontIsTwelvePixelGothicDrawnWithIpa) {
    const QFont font = view.ClientArea()->font();
    // The form's text is 12 px in IPAGothic, while StaticText1 resolves to the proportional
    // IPAPGothic.
    EXPECT_EQ(font.pixelSize(), 12);
    EXPECT_EQ(QFontInfo(font).family(), QStringLiteral("IPAGothic"));
    EXPECT_EQ(QFontInfo(view.WidgetOf("StaticText1")->font()).family(),
              QStringLiteral("IPAPGothic"));
}

}  // namespace
}  // namespace qttest
