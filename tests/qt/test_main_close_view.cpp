// The end of mirvak by its window's close box or its menu 終了 on the real widgets, when the edit
// on screen cannot be saved (a full disk): the message, then the question whether to end without
// it, titled as mirvak's other messages, where Enter and Escape keep the edit and only OK ends.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>

#include "file_size_limit.h"
#include "main/mirvak_program.h"
#include "main_test_support.h"
#include "platform/ini_file.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_services.h"
#include "test_support.h"

namespace qttest {
namespace {

// What a message box showed: its caption, its text and its buttons' texts.
QString Shown(QMessageBox* box) {
    QString shown = box->windowTitle() + QLatin1Char('|') + box->text();
    for (QAbstractButton* b : box->buttons()) shown += QLatin1Char('|') + b->text();
    return shown;
}

// One way to end and one answer to the question.
struct EndAnswer {
    const char* name;
    bool close_box;  // the window's close box, else the menu 終了
    int key;         // the key pressed in the question where it has the focus; 0: a click
    bool end;        // OK ends without the edit; キャンセル, Enter and Escape keep it
};
void PrintTo(const EndAnswer& c, std::ostream* os) { *os << c.name; }
constexpr EndAnswer kEndAnswers[] = {
    {"MenuOk", false, 0, true},
    {"MenuCancel", false, 0, false},
    {"MenuEnter", false, Qt::Key_Return, false},
    {"MenuEscape", false, Qt::Key_Escape, false},
    {"CloseBoxOk", true, 0, true},
    {"CloseBoxCancel", true, 0, false},
    {"CloseBoxEnter", true, Qt::Key_Return, false},
    {"CloseBoxEscape", true, Qt::Key_Escape, false},
};
std::string EndAnswerName(const ::testing::TestParamInfo<EndAnswer>& info) {
    return info.param.name;
}

class MainCloseViewTest : public ::testing::TestWithParam<EndAnswer> {
  protected:
    void SetUp() override {
        mt::WriteBytes(file, mt::ReadBytes(mt::Fixture("session_property.Fa1")));
        ASSERT_NO_FATAL_FAILURE(mt::PrepareDataFile(home, file, true));
        services.AttachApplication(program.App());
        ASSERT_TRUE(program.Start());
        view = std::make_unique<vclqt::FormView>(program.Form1());
        program.ShowMainForm();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view.get()));
    }
    void End() {
        if (GetParam().close_box) {
            view->close();
        } else {
            view->ActionOf(program.Form1().Exit1)->trigger();
        }
        Pump();
    }

    mt::TempFolder home;
    std::string file = home.File("p.Fa1");
    vclqt::QtServices services;
    MirvakProgram program{services, {}};
    std::unique_ptr<vclqt::FormView> view;
};

TEST_P(MainCloseViewTest, TheEndAfterARefusedSaveAsksWhetherToEndWithoutTheEdit) {
    const EndAnswer& answer = GetParam();
    const bool end = answer.end;
    auto* length = qobject_cast<QLineEdit*>(view->WidgetOf("REdit1"));
    ASSERT_NE(length, nullptr);
    length->selectAll();
    TypeText(length, QStringLiteral("1"));
    Pump();
    ASSERT_EQ(program.Form1().REdit1.Text(), "1");
    const std::string property = mt::ReadBytes(file);

    QString message, question;
    WhenModal([&](QWidget* first) {
        auto* box = qobject_cast<QMessageBox*>(first);
        ASSERT_NE(box, nullptr);
        message = box->text();
        WhenModal([&](QWidget* second) {
            auto* ask = qobject_cast<QMessageBox*>(second);
            ASSERT_NE(ask, nullptr);
            question = Shown(ask);
            if (answer.key == 0) {
                QTest::mouseClick(ask->button(end ? QMessageBox::Ok : QMessageBox::Cancel),
                                  Qt::LeftButton);
                return;
            }
            QWidget* focus = ask->focusWidget();
            QTest::keyClick(focus ? focus : ask, static_cast<Qt::Key>(answer.key));
        });
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    {
        mt::FileSizeLimit limit(64);
        End();
    }
    EXPECT_TRUE(message.startsWith(QStringLiteral("ファイルを保存できませんでした")))
        << message.toStdString();
    EXPECT_EQ(question, QStringLiteral("Mirvak|編集した内容は保存されていません。"
                                       "保存せずに終了しますか？|OK|キャンセル"));
    EXPECT_EQ(mt::ReadBytes(file), property);
    EXPECT_EQ(program.App().Terminated(), end);
    EXPECT_EQ(view->isVisible(), !end);
    if (end) return;
    EXPECT_EQ(length->text(), QStringLiteral("1"));
    EXPECT_EQ(program.Form1().ComboBox1.Text(), "擁壁A");
    // Once the file can be written, the end saves the edit.
    End();
    EXPECT_TRUE(program.App().Terminated());
    EXPECT_EQ(vcl::IniFile(file).ReadString("擁壁A", "延長さ", ""), "1");
}

INSTANTIATE_TEST_SUITE_P(Ways, MainCloseViewTest, ::testing::ValuesIn(kEndAnswers), EndAnswerName);

}  // namespace
}  // namespace qttest
