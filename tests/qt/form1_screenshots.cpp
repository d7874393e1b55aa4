// Renders mirvak's real main window in each layout and setting mode, with its menus and its
// pick-up list open, and the standard-finish editor with a line being edited, into PNG files: the
// program block on a prepared home folder, the real views, and the user's clicks raised on the
// model.
//
//   form1_screenshots HOME OUTPUT_DIR
//
// HOME is a home folder as scripts/prepare-home makes it (Qrtt.dat, pictures, sample property).
#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPixmap>
#include <QScreen>
#include <cstdio>
#include <functional>
#include <string>

#include "main/mirvak_program.h"
#include "platform/qt/application_runner.h"
#include "platform/qt/form_view.h"
#include "tests/support/real_pictures.h"

namespace {

// Questions are answered with OK; pictures are loaded for real.
class ShotServices : public RealPictureServices {
  public:
    bool Ask(const std::string& text, vcl::QuestionKind kind) override {
        AnswerQuestion(true);
        return ScriptedServices::Ask(text, kind);
    }
};

void Settle() {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
}

bool Save(vclqt::FormView& view, const QString& dir, const char* name) {
    Settle();
    const QString path = QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    const bool ok = view.grab().save(path, "PNG");
    std::printf("%s %s\n", ok ? "saved" : "FAILED", path.toUtf8().constData());
    return ok;
}

// Saves the screen in `area`, with the popups open over the window.
bool SaveScreen(const QRect& area, const QString& dir, const char* name) {
    const QPixmap shot = QGuiApplication::primaryScreen()->grabWindow(0, area.x(), area.y(),
                                                                      area.width(), area.height());
    const QString path = QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral(".png"));
    const bool ok = !shot.isNull() && shot.save(path, "PNG");
    std::printf("%s %s\n", ok ? "saved" : "FAILED", path.toUtf8().constData());
    return ok;
}

// The window without its frame: the offscreen platform leaves the frame's pixels undefined, so
// a picture with the frame would change from run to run.
QRect ScreenArea(const vclqt::FormView& view) { return view.geometry(); }

// Opens `menu` of the menu bar and, when given, its submenu `sub`, and saves that area of the
// screen.
bool SaveMenu(vclqt::FormView& view, QAction& menu, QAction* sub, const QString& dir,
              const char* name) {
    view.move(0, 0);
    QMenuBar* bar = view.menuBar();
    QMenu* popup = menu.menu();
    popup->popup(bar->mapToGlobal(bar->actionGeometry(&menu).bottomLeft()));
    Settle();
    if (sub) {
        popup->setActiveAction(sub);
        QKeyEvent right(QEvent::KeyPress, Qt::Key_Right, Qt::NoModifier);
        QApplication::sendEvent(popup, &right);
        Settle();
    }
    const bool ok = SaveScreen(ScreenArea(view), dir, name);
    popup->hide();
    return ok;
}

// Opens the list of the pick-up box and saves the window on the screen.
bool SavePickUpList(vclqt::FormView& view, TForm1& f, const QString& dir, const char* name) {
    view.move(0, 0);
    auto* box = qobject_cast<QComboBox*>(view.WidgetOf(f.ComboBox1));
    if (!box) return false;
    box->showPopup();
    Settle();
    const bool ok = SaveScreen(ScreenArea(view), dir, name);
    box->hidePopup();
    Settle();
    return ok;
}

// Selects the first pick-up whose kind satisfies `kind` (by the marks of ベース and Ｕ型側溝).
bool ShowPickUp(TForm1& f, const std::function<bool(TForm1&)>& kind) {
    for (int i = 0; i < static_cast<int>(f.ComboBox1.Items().size()); ++i) {
        f.ComboBox1.UserDropDown();
        f.ComboBox1.UserSelect(i);
        if (kind(f)) return true;
    }
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    vclqt::InitQtPlatform(qapp);
    if (argc != 3) {
        std::fprintf(stderr, "usage: form1_screenshots HOME OUTPUT_DIR\n");
        return 2;
    }
    const QString out = QDir(QString::fromLocal8Bit(argv[2])).absolutePath();
    QDir().mkpath(out);
    if (!QDir::setCurrent(QString::fromLocal8Bit(argv[1]))) {
        std::fprintf(stderr, "cannot enter %s\n", argv[1]);
        return 2;
    }

    ShotServices services;
    MirvakProgram program(services, {});
    if (!program.Start()) return 1;
    vclqt::FormView view(program.Form1());
    vclqt::FormView editor_view(program.LI_Menu());
    program.ShowMainForm();
    if (program.App().Terminated()) return 1;
    TForm1& f = program.Form1();

    const auto wall = [](TForm1& t) { return !t.B1.Checked() && !t.U2.Checked(); };
    const auto base = [](TForm1& t) { return t.B1.Checked(); };
    const auto ditch = [](TForm1& t) { return t.U2.Checked(); };
    bool ok = true;
    ok &= ShowPickUp(f, base) && Save(view, out, "base");
    ok &= ShowPickUp(f, ditch) && Save(view, out, "u_ditch");
    ok &= ShowPickUp(f, wall) && Save(view, out, "l_wall");

    // The block setting mode of the wall, then the rebar setting mode.
    if (!f.CheckBox3.Checked()) f.CheckBox3.UserClick();
    f.Button1.UserClick();
    ok &= Save(view, out, "cb_mode");
    f.Button1.UserClick();
    if (!f.CheckBox1.Checked()) f.CheckBox1.UserClick();
    f.Button2.UserClick();
    ok &= Save(view, out, "rebar_mode");
    f.Button2.UserClick();

    // The ground-level difference shown (condition 根切ﾗｲﾝ差異).
    f.A1.UserClick();
    ok &= Save(view, out, "level_difference");
    f.A1.UserClick();

    // The conditions menu open on its excavation rules: the status captions and the bullets.
    ok &= SaveMenu(view, *view.ActionOf(f.J1), view.ActionOf(f.N1), out, "menu_conditions");

    // The standard-finish editor, a back finish being edited.
    f.E1.UserClick();
    TLI_Menu& editor = program.LI_Menu();
    editor.ListBox2.UserSelect(3);
    editor.Edit1.UserSetText("吹付タイル（骨材入り）");
    ok &= Save(editor_view, out, "finish_editor");
    editor.Q1.UserClick();

    // The pick-up list open; the menu オプション (structure kinds and デフォルト); the submenu Help
    // of the menu Help (連続Text出力 and 標準仕上編集); the menu 条件 open on 簡易山止.
    ok &= SavePickUpList(view, f, out, "pickup_list");
    ok &= SaveMenu(view, *view.ActionOf(f.S3), nullptr, out, "menu_options");
    ok &= SaveMenu(view, *view.ActionOf(f.HelpH1), view.ActionOf(f.HelpH2), out, "menu_help");
    ok &= SaveMenu(view, *view.ActionOf(f.J1), view.ActionOf(f.K2), out, "menu_retaining");
    return ok ? 0 : 1;
}
