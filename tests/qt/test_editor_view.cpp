// The standard-finish editor on the real widgets: mirvak's program block with the Qt services and
// a view of each shown form, driven by mouse and keyboard as a user would.
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <fstream>
#include <functional>
#include <memory>
#include <string>

#include "main/mirvak_program.h"
#include "platform/codec.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_fonts.h"
#include "platform/qt/qt_services.h"
#include "test_support.h"

namespace qttest {
namespace {

// Encodes the UTF-8 text to CP932 and replaces any earlier file. Binary mode keeps the "\r\n" line
// ends exactly as they are written.
void WriteCp932(const QString& path, const std::string& utf8) {
    std::ofstream out(path.toStdString(), std::ios::binary | std::ios::trunc);
    out << vcl::EncodeCp932(utf8);
}

// The name of line `n` (from 1) of a standard finish list.
using FinishName = std::function<std::string(const std::string& section, int n)>;

// Each test starts the whole program with the Qt services, inside a temporary folder that is made
// the current directory. It keeps one view of the main form and one of LI_Menu. The editor view
// exists from the start but stays hidden until E1 is triggered.
class EditorViewTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Open([](const std::string& section, int n) { return section + std::to_string(n); }, 1);
    }
    // Starts mirvak in a home of its own: "Qrtt.dat" with the three standard finish lists and
    // the property of `pickups` walls.
    void Open(const FinishName& name, int pickups) {
        ASSERT_TRUE(home.isValid());
        // The old current directory is kept so that TearDown can restore it. The program is then
        // started from home.
        previous = QDir::currentPath();
        QDir::setCurrent(home.path());
        const std::string dir = home.path().toStdString();
        std::string lists;
        // Each of the three sections gets LSF1 to LSF10, so every editor list has 10 lines,
        // including lines whose name is empty.
        for (const char* section : {"表面仕上", "裏面仕上", "天端仕上"}) {
            lists += std::string("[") + section + "]\r\n";
            for (int n = 1; n <= 10; ++n)
                lists += "LSF" + std::to_string(n) + "=" + name(section, n) + "\r\n";
            lists += "\r\n";
        }
        // DL points the program at the property file written next, and TF at home itself.
        WriteCp932(home.filePath(QStringLiteral("Qrtt.dat")),
                   lists + "[出力ファイル名]\r\nDL=" + dir + "/p.Fa1\r\nTF=" + dir + "\r\n\r\n");
        std::string property;
        // A single wall gives one section named [壁], and several give [壁1] to [壁n]. Each wall has
        // 延長さ=5000 and 表面仕上=打放補修, which the first test reads back in REdit1 and ComboBox2.
        for (int n = 1; n <= pickups; ++n)
            property += "[壁" + (pickups > 1 ? std::to_string(n) : std::string()) +
                        "]\r\n延長さ=5000\r\n表面仕上=打放補修\r\n\r\n";
        WriteCp932(home.filePath(QStringLiteral("p.Fa1")), property);

        // The services are attached before Start. The views are made only after Start succeeds,
        // and the main form is shown last.
        services.AttachApplication(program.App());
        ASSERT_TRUE(program.Start());
        main_view = std::make_unique<vclqt::FormView>(program.Form1());
        editor_view = std::make_unique<vclqt::FormView>(program.LI_Menu());
        program.ShowMainForm();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(main_view.get()));
        ASSERT_FALSE(editor_view->isVisible());
    }
    // Only the current directory needs restoring. QTemporaryDir removes home when the fixture is
    // destroyed.
    void TearDown() override { QDir::setCurrent(previous); }

    template <class W>
    W* EditorWidget(const char* name) {
        // A missing widget, or one of another type, gives null and is recorded as a non-fatal
        // failure with its name, so callers must assert before they use it.
        W* w = qobject_cast<W*>(editor_view->WidgetOf(name));
        EXPECT_NE(w, nullptr) << name;
        return w;
    }
    void ClickLine(QListWidget* list, int row) {
        // Clicks the centre of the row's rectangle in the viewport, so the row must already be
        // scrolled into view.
        QTest::mouseClick(list->viewport(), Qt::LeftButton, {},
                          list->visualItemRect(list->item(row)).center());
        Pump();
    }

    QTemporaryDir home;
    QString previous;
    vclqt::QtServices services;
    // Members are destroyed in reverse order: the views first, then the program, then the services
    // it holds, and home last.
    MirvakProgram program{services, {}};
    std::unique_ptr<vclqt::FormView> main_view;
    std::unique_ptr<vclqt::FormView> editor_view;
};

TEST_F(EditorViewTest, AStoredNameReachesTheMainWindowsFinishBox) {
    TForm1& f = program.Form1();
    // E1 opens the editor in place of the main window.
    main_view->ActionOf(f.E1)->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor_view.get()));
    EXPECT_FALSE(main_view->isVisible());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr) << "the editor is not modal";
    EXPECT_EQ(editor_view->windowModality(), Qt::NonModal);
    EXPECT_EQ(editor_view->windowTitle(), QStringLiteral("標準仕上編集"));
    EXPECT_EQ(editor_view->ClientArea()->size(), QSize(536, 255));
    EXPECT_EQ(QFontInfo(editor_view->ClientArea()->font()).family(), QStringLiteral("IPAPGothic"));
    QStringList menus;
    for (QAction* a : editor_view->menuBar()->actions()) menus << a->text();
    EXPECT_EQ(menus, QStringList{QStringLiteral("FILE(&F)")});
    EXPECT_EQ(EditorWidget<QLabel>("Label6")->text(), QStringLiteral("拡張用"));
    auto* spare = EditorWidget<QListWidget>("ListBox4");
    EXPECT_FALSE(spare->isEnabled());
    // The spare list is disabled and has an orange base, 0xFFA500 converted by ToQColor.
    EXPECT_EQ(spare->palette().color(QPalette::Base), vclqt::ToQColor(0xFFA500));

    auto* front = EditorWidget<QListWidget>("ListBox1");
    auto* back = EditorWidget<QListWidget>("ListBox2");
    auto* edit = EditorWidget<QLineEdit>("Edit1");
    ASSERT_TRUE(front && back && edit);
    ASSERT_EQ(front->count(), 10);
    EXPECT_FALSE(edit->isVisible());

    // Selecting row 2 in the front list must clear the selection made in the back list. The edit
    // then shows that line's text, and Label4 shows its section.
    ClickLine(back, 5);
    ClickLine(front, 2);
    EXPECT_TRUE(back->selectedItems().isEmpty()) << "the other lists are deselected";
    ASSERT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->text(), QStringLiteral("表面仕上3"));
    EXPECT_EQ(EditorWidget<QLabel>("Label4")->text(), QStringLiteral("表面仕上"));

    QTest::mouseClick(edit, Qt::LeftButton);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Backspace);
    TypeText(edit, QStringLiteral("御影石 張"));
    QString asked;
    // The handler is registered before the Return key that opens the box. Clicking OK stores the
    // typed name into row 2 and hides the edit.
    WhenModal([&asked](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        asked = box->windowTitle() + QLatin1Char('|') + box->text();
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    });
    QTest::keyClick(edit, Qt::Key_Return);
    Pump();
    EXPECT_EQ(asked, QStringLiteral("情報|表面仕上に登録しますか？"));
    EXPECT_EQ(front->item(2)->text(), QStringLiteral("御影石 張"));
    EXPECT_TRUE(edit->isHidden());

    // The same line clicked again is edited again.
    ClickLine(front, 2);
    EXPECT_TRUE(edit->isVisible());
    EXPECT_EQ(edit->text(), QStringLiteral("御影石 張"));

    // S1 leaves the editor. The main window's ComboBox2 then lists the new name at index 2 but
    // keeps 打放補修, read from the property file, as its text.
    editor_view->ActionOf(program.LI_Menu().S1)->trigger();
    Pump();
    EXPECT_FALSE(editor_view->isVisible());
    ASSERT_TRUE(main_view->isVisible());
    auto* box = qobject_cast<QComboBox*>(main_view->WidgetOf("ComboBox2"));
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->findText(QStringLiteral("御影石 張")), 2);
    EXPECT_EQ(box->currentText(), QStringLiteral("打放補修")) << "the box keeps its text";
    EXPECT_EQ(qobject_cast<QLineEdit*>(main_view->WidgetOf("REdit1"))->text(),
              QStringLiteral("5000"));
}

// The close box also returns to the main window, and it leaves ListBox1 empty.
TEST_F(EditorViewTest, TheCloseBoxReturnsToTheMainWindow) {
    main_view->ActionOf(program.Form1().E1)->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor_view.get()));
    editor_view->close();
    Pump();
    EXPECT_FALSE(editor_view->isVisible());
    EXPECT_TRUE(main_view->isVisible());
    EXPECT_EQ(EditorWidget<QListWidget>("ListBox1")->count(), 0);
}

// mirvak's windows with few and many lines in their lists come to rest: the main window with its
// pick-up list open, and the editor's lists, which have no sideways scrolling.
struct ListsCase {
    const char* what;
    int pickups;
    int names;       // finish names in each list; the other lines are empty
    int name_width;  // characters of each name
};
// Reuses Open with generated names: the first `names` lines are `name_width` letters 'x' and the
// rest are empty. For example, {3, 2, 4} gives "xxxx" twice and eight empty lines per section,
// plus walls [壁1] to [壁3].
class MirvakListsTest : public EditorViewTest, public ::testing::WithParamInterface<ListsCase> {
  protected:
    // This replaces the base SetUp, so Open runs only once per test.
    void SetUp() override {
        const ListsCase c = GetParam();
        Open(
            [c](const std::string&, int n) {
                return n <= c.names ? std::string(static_cast<std::size_t>(c.name_width), 'x')
                                    : std::string();
            },
            c.pickups);
    }
};

TEST_P(MirvakListsTest, TheListsSettle) {
    // Idleness is checked on the main window, then on the pick-up popup's own window while it is
    // open, then on the main window again after the popup closes.
    EXPECT_TRUE(FallsIdle(main_view.get()));
    auto* pickups = qobject_cast<QComboBox*>(main_view->WidgetOf("ComboBox1"));
    ASSERT_NE(pickups, nullptr);
    EXPECT_EQ(pickups->count(), GetParam().pickups);
    pickups->showPopup();
    EXPECT_TRUE(FallsIdle(pickups->view()->window()));
    pickups->hidePopup();
    EXPECT_TRUE(FallsIdle(main_view.get()));

    main_view->ActionOf(program.Form1().E1)->trigger();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(editor_view.get()));
    for (const char* name : {"ListBox1", "ListBox2", "ListBox3", "ListBox4"}) {
        auto* list = EditorWidget<QListWidget>(name);
        ASSERT_NE(list, nullptr);
        EXPECT_TRUE(ListSettles(list, 0)) << name;
    }
    // Empty names still count as lines, so ListBox1 holds 10 lines in every case.
    EXPECT_EQ(EditorWidget<QListWidget>("ListBox1")->count(), 10);
}

INSTANTIATE_TEST_SUITE_P(FewAndMany, MirvakListsTest,
                         ::testing::Values(ListsCase{"OnePickupEmptyNames", 1, 0, 0},
                                           ListsCase{"FewPickupsShortNames", 3, 2, 4},
                                           ListsCase{"ManyPickupsLongNames", 300, 10, 120}),
                         [](const ::testing::TestParamInfo<ListsCase>& info) {
                             // The case's `what` becomes the test name's suffix.
                             return std::string(info.param.what);
                         });

}  // namespace
}  // namespace qttest
