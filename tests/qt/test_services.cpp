// The Qt services answered by a test acting on the real dialogs.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QDialogButtonBox>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <filesystem>

#include "platform/qt/dialog_text.h"
#include "platform/qt/qt_services.h"
#include "test_support.h"

namespace qttest {
namespace {

// What a message box showed, copied out by Answer's callback while the box is still open, because
// the box is gone by the time the service call returns.
struct Seen {
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    int buttons = 0;
};

// Presses `which` on the next message box and records what it showed.
void Answer(Seen& seen, QMessageBox::StandardButton which) {
    // The callback captures `seen` by reference, so `seen` must outlive the box; each test keeps
    // it in the same scope as the service call that opens the box.
    WhenModal([&seen, which](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        ASSERT_NE(box, nullptr);
        seen.title = box->windowTitle();
        seen.text = box->text();
        seen.icon = box->icon();
        seen.buttons = static_cast<int>(box->buttons().size());
        // Clicking ends the box's modal run, and only then does the service call under test return
        // its answer.
        QTest::mouseClick(box->button(which), Qt::LeftButton);
    });
}

// Each test attaches an application titled "Mirvak", so captions that come from the application
// can be checked against that title.
class ServicesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        app.SetTitle("Mirvak");
        services.AttachApplication(app);
    }
    vcl::Application app;
    vclqt::QtServices services;
};

// Worked case: the "\n\r" pair between the two sentences comes out as a single "\n" in the box's
// text, and the box has OK as its only button.
TEST_F(ServicesTest, AMessageHasOneOkButtonAndTheApplicationTitle) {
    Seen seen;
    Answer(seen, QMessageBox::Ok);
    services.ShowMessage("データファイルが見つかりません\n\r実行ファイルと同じ");
    EXPECT_EQ(seen.title, QStringLiteral("Mirvak"));
    EXPECT_EQ(seen.text, QStringLiteral("データファイルが見つかりません\n実行ファイルと同じ"));
    EXPECT_EQ(seen.buttons, 1);
}

TEST_F(ServicesTest, QuestionsAnswerOkOrCancelWithTheirKindsCaption) {
    struct Case {
        vcl::QuestionKind kind;
        QMessageBox::StandardButton press;
        bool expected;
        const char* title;
        QMessageBox::Icon icon;
    };
    // OK answers true and Cancel answers false for both kinds, and each kind brings its own
    // caption and icon.
    const Case cases[] = {
        {vcl::QuestionKind::Warning, QMessageBox::Ok, true, "警告", QMessageBox::Warning},
        {vcl::QuestionKind::Warning, QMessageBox::Cancel, false, "警告", QMessageBox::Warning},
        {vcl::QuestionKind::Information, QMessageBox::Ok, true, "情報", QMessageBox::Information},
        {vcl::QuestionKind::Information, QMessageBox::Cancel, false, "情報",
         QMessageBox::Information},
    };
    for (const Case& c : cases) {
        Seen seen;
        // Answer is armed again on each pass because WhenModal's timer stops and deletes itself
        // after acting once.
        Answer(seen, c.press);
        EXPECT_EQ(services.Ask("本当に削除してよろしいですか？", c.kind), c.expected);
        EXPECT_EQ(seen.title, QString::fromUtf8(c.title));
        EXPECT_EQ(seen.icon, c.icon);
        EXPECT_EQ(seen.buttons, 2);
        EXPECT_EQ(seen.text, QStringLiteral("本当に削除してよろしいですか？"));
    }
}

// A question whose OK throws the user's work away is captioned as the program's messages, and a
// reflexive Enter keeps the work: キャンセル is the default, Escape cancels too, and only OK goes
// on.
TEST_F(ServicesTest, AQuestionWhoseOkLosesWorkHasTheProgramsTitleAndCancelAsDefault) {
    struct Case {
        const char* name;
        // The key is sent to the box's focus widget; 0 means OK is clicked with the mouse.
        int key;  // pressed in the box where it has the focus; 0: OK is clicked
        bool expected;
    };
    const Case cases[] = {
        {"Enter", Qt::Key_Return, false},
        {"Escape", Qt::Key_Escape, false},
        {"OK clicked", 0, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString title;
        bool cancel_is_default = false;
        // The title and the default button are read before anything is pressed, because pressing
        // closes the box.
        WhenModal([&](QWidget* w) {
            auto* box = qobject_cast<QMessageBox*>(w);
            ASSERT_NE(box, nullptr);
            title = box->windowTitle();
            cancel_is_default = box->defaultButton() == box->button(QMessageBox::Cancel);
            if (c.key == 0) {
                QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
                return;
            }
            // A real keypress lands on the focused widget, so the key goes there, or to the box
            // itself when nothing has focus. Since Cancel is the default, Enter gives false.
            QWidget* focus = box->focusWidget();
            QTest::keyClick(focus ? focus : box, static_cast<Qt::Key>(c.key));
        });
        EXPECT_EQ(services.Ask("編集した内容は保存されていません。保存せずに終了しますか？",
                               vcl::QuestionKind::LosesWork),
                  c.expected);
        EXPECT_EQ(title, QStringLiteral("Mirvak"));
        EXPECT_TRUE(cancel_is_default);
    }
}

// The typed name comes back when the dialog is accepted, and std::nullopt when it is rejected; the
// request's first field becomes the dialog's caption.
TEST_F(ServicesTest, TheInputBoxGivesTheTypedNameOrNothingWhenCancelled) {
    QString caption;
    WhenModal([&caption](QWidget* w) {
        auto* dialog = qobject_cast<QInputDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        caption = dialog->windowTitle();
        QLineEdit* edit = dialog->findChild<QLineEdit*>();
        ASSERT_NE(edit, nullptr);
        // "擁壁Ｂ" is all non-ASCII, so TypeText commits it as input-method text, one character at a
        // time.
        TypeText(edit, QStringLiteral("擁壁Ｂ"));
        dialog->accept();
    });
    EXPECT_EQ(services.InputBox({"新規の拾い名称", "追加する名称を", ""}),
              std::optional<std::string>("擁壁Ｂ"));
    EXPECT_EQ(caption, QStringLiteral("新規の拾い名称"));

    // The cast assumes that the modal widget is a QDialog, which holds for the input dialog here.
    WhenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(services.InputBox({"新規の拾い名称", "追加する名称を", ""}), std::nullopt);
}

// The typed name belongs to a file that does not exist yet, and the dialog must still accept it.
TEST_F(ServicesTest, TheOpenDialogGivesTheTypedPathAlsoForANewFile) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString saved = QDir::currentPath();
    QString title;
    QStringList filters;
    WhenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        title = dialog->windowTitle();
        filters = dialog->nameFilters();
        // The name field is found by its object name inside the widget-based file dialog.
        auto* name = dialog->findChild<QLineEdit*>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        // The dialog lists its folder in the background; a user types once it is shown.
        Pump(300);
        name->clear();
        TypeText(name, QStringLiteral("新しい物件.Fa1"));
        auto* buttons = dialog->findChild<QDialogButtonBox*>();
        ASSERT_NE(buttons, nullptr);
        QPushButton* open = buttons->button(QDialogButtonBox::Open);
        // The Open button may stay disabled until the dialog has taken in the typed name, so the
        // wait goes on for up to 100 × 20 ms = 2 s.
        for (int i = 0; i < 100 && !open->isEnabled(); ++i) Pump(20);
        QTest::mouseClick(open, Qt::LeftButton);
    });
    vcl::OpenDialogRequest request;
    request.title = "物件の選択《表示拡張子以外は【不許可】》";
    request.filter = "物件ファイル (*.Fa1)|*.Fa1";
    request.initial_dir = dir.path().toStdString();
    request.file_name = "新規作成";
    const auto path = services.OpenFile(request);
    ASSERT_TRUE(path.has_value());
    // The result is the typed name joined to initial_dir. The preset name "新規作成" was cleared
    // before typing, so it is not part of the path.
    EXPECT_EQ(QString::fromStdString(*path), dir.filePath(QStringLiteral("新しい物件.Fa1")));
    EXPECT_EQ(title, QStringLiteral("物件の選択《表示拡張子以外は【不許可】》"));
    EXPECT_EQ(filters, QStringList{QStringLiteral("物件ファイル (*.Fa1)")});
    // Accepting moved the current folder to the file's folder.
    EXPECT_EQ(QDir::currentPath(), QDir(dir.path()).canonicalPath());
    // The current folder is restored, so later tests do not start from the temporary folder, which
    // is deleted when `dir` goes out of scope.
    QDir::setCurrent(saved);

    WhenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->reject(); });
    EXPECT_EQ(services.OpenFile(request), std::nullopt);
}

// LoadPicture takes its size from the image. It gives nullptr for a missing file and for a file
// whose content is not a picture.
TEST_F(ServicesTest, PicturesLoadFromFilesAndResourcesOrGiveNothing) {
    QTemporaryDir dir;
    const QString bmp = dir.filePath(QStringLiteral("擁壁１.bmp"));
    QImage image(52, 60, QImage::Format_RGB888);
    image.fill(Qt::white);
    ASSERT_TRUE(image.save(bmp, "BMP"));
    const auto picture = services.LoadPicture(bmp.toStdString());
    ASSERT_NE(picture, nullptr);
    EXPECT_EQ(picture->width, 52);
    EXPECT_EQ(picture->height, 60);
    EXPECT_NE(picture->native, nullptr);

    EXPECT_EQ(services.LoadPicture(dir.filePath(QStringLiteral("ない.bmp")).toStdString()),
              nullptr);
    QFile text(dir.filePath(QStringLiteral("text.bmp")));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("not a picture");
    text.close();
    EXPECT_EQ(services.LoadPicture(text.fileName().toStdString()), nullptr);

    // Bitmap content loads whatever the case of the suffix's letters; a picture of another kind
    // is no bitmap, even when it is named ".bmp".
    const QString upper = dir.filePath(QStringLiteral("設備基礎.BMP"));
    ASSERT_TRUE(image.save(upper, "BMP"));
    const auto loaded = services.LoadPicture(upper.toStdString());
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(loaded->width, 52);
    EXPECT_EQ(loaded->height, 60);
    // A PNG or JPEG saved under a ".bmp" name gives nullptr, so loading depends on the bitmap
    // content and not on the file name.
    for (const char* format : {"PNG", "JPEG"}) {
        const QString named_bmp = dir.filePath(QStringLiteral("Ｕ字側溝.bmp"));
        ASSERT_TRUE(image.save(named_bmp, format)) << format;
        EXPECT_EQ(services.LoadPicture(named_bmp.toStdString()), nullptr) << format;
    }
}

// PDF output lets the printer run without a physical device. The device values are expected to be
// square (DpiX equal to DpiY), to have a non-negative offset and to scale at 100 %.
TEST_F(ServicesTest, ThePrinterReadsItsDeviceValuesAndPrintsAPage) {
    QTemporaryDir dir;
    QPrinter& printer = services.QPrinterObject();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(dir.filePath(QStringLiteral("sheet.pdf")));
    vcl::Printer& p = services.Printer();
    EXPECT_GT(p.DpiX(), 0);
    EXPECT_EQ(p.DpiX(), p.DpiY());
    EXPECT_GE(p.PhysicalOffsetX(), 0);
    EXPECT_EQ(p.ScalePercent(), 100);

    std::string error;
    // On failure BeginDoc fills `error`, and the assertion prints it.
    ASSERT_TRUE(p.BeginDoc("擁壁Ａ通り", error)) << error;
    p.SetFont("ＭＳ 明朝", 12);
    p.TextOut(100, 100, "　　　　（全数量）");
    p.SetPenColor(0x000000);
    p.SetBrushColor(0x000000);
    p.Rectangle(200, 200, 400, 400);
    QImage image(52, 60, QImage::Format_RGB888);
    image.fill(Qt::white);
    vcl::Picture picture;
    picture.width = 52;
    picture.height = 60;
    // The picture's width and height are set by hand to match the QImage held in `native`.
    picture.native = std::make_shared<QImage>(image);
    p.StretchPicture(200, 200, 400, 400, picture);
    p.EndDoc();
    // A non-empty file shows that the page was written out by the time EndDoc returns.
    EXPECT_GT(QFileInfo(dir.filePath(QStringLiteral("sheet.pdf"))).size(), 0);
}

// Rejecting the setup dialog gives false and accepting it gives true. The title is recorded from
// the first, rejected dialog.
TEST_F(ServicesTest, ThePrinterSetupIsAnsweredByItsDialog) {
    QString title;
    WhenModal([&title](QWidget* w) {
        title = w->windowTitle();
        qobject_cast<QDialog*>(w)->reject();
    });
    EXPECT_FALSE(services.PrinterSetup());
    EXPECT_EQ(title, QStringLiteral("プリンタの設定"));
    WhenModal([](QWidget* w) { qobject_cast<QDialog*>(w)->accept(); });
    EXPECT_TRUE(services.PrinterSetup());
}

// The pattern of a filter matches names without regard to letter case: "*.TXT" lists a.txt.
TEST_F(ServicesTest, TheOpenDialogsFilterIgnoresLetterCase) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    // Four files are created, and three of them match "*.TXT" in some letter case; d.csv matches
    // in no case.
    for (const char* name : {"a.txt", "b.TXT", "c.Txt", "d.csv"}) {
        QFile file(dir.filePath(QString::fromLatin1(name)));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    QStringList listed;
    WhenModal([&](QWidget* w) {
        auto* dialog = qobject_cast<QFileDialog*>(w);
        ASSERT_NE(dialog, nullptr);
        auto* view = dialog->findChild<QAbstractItemView*>(QStringLiteral("listView"));
        ASSERT_NE(view, nullptr);
        // The loop waits until at least three rows are listed or 2 s have passed. The extra 100 ms
        // gives a late d.csv row time to appear if the filter let it through.
        for (int i = 0; i < 100 && view->model()->rowCount(view->rootIndex()) < 3; ++i) Pump(20);
        Pump(100);
        const QModelIndex root = view->rootIndex();
        for (int row = 0; row < view->model()->rowCount(root); ++row)
            listed << view->model()->index(row, 0, root).data().toString();
        dialog->reject();
    });
    vcl::OpenDialogRequest request;
    // In the cases at 571, a description that already holds a parenthesised pattern is kept as it
    // is and the pattern after "|" is dropped. So the dialog filters on "*.txt", and "b.TXT" is
    // listed only if case is ignored.
    request.filter = "出力編集ファイル (*.txt)|*.TXT";
    request.initial_dir = dir.path().toStdString();
    // The dialog is rejected inside the callback, so OpenFile gives no path; `listed` was filled
    // before the rejection.
    EXPECT_EQ(services.OpenFile(request), std::nullopt);
    listed.sort();
    EXPECT_EQ(listed, (QStringList{QStringLiteral("a.txt"), QStringLiteral("b.TXT"),
                                   QStringLiteral("c.Txt")}));
}

TEST_F(ServicesTest, AStartedProcessRunsUntilItEnds) {
    QTemporaryDir dir;
    // StartProcess gives nullptr for a program that does not exist (checked below), and otherwise
    // a handle whose Running state is polled.
    const auto process = services.StartProcess("/bin/true", dir.path().toStdString());
    ASSERT_NE(process, nullptr);
    // A guard against a process that never ends, far above what /bin/true takes on a busy machine.
    QElapsedTimer waited;
    waited.start();
    while (process->Running() && waited.elapsed() < 60000) services.ProcessMessages();
    EXPECT_FALSE(process->Running());
    EXPECT_EQ(services.StartProcess(dir.filePath(QStringLiteral("no-such-program")).toStdString(),
                                    dir.path().toStdString()),
              nullptr);
}

// The expected folder is the one holding the executable, found by resolving the Linux
// /proc/self/exe link.
TEST_F(ServicesTest, TheProgramFolderIsTheExecutablesFolder) {
    EXPECT_EQ(services.ProgramFolder(),
              std::filesystem::read_symlink("/proc/self/exe").parent_path().string());
}

TEST(DialogText, LineBreaksOfMessages) {
    // All four break forms become "\n": "\n\r" and "\r\n" each count as one break, and a lone "\r"
    // or "\n" as one more.
    EXPECT_EQ(vclqt::MessageText("一\n\r二\r\n三\r四\n五"), QStringLiteral("一\n二\n三\n四\n五"));
}

TEST(DialogText, FiltersBecomeQtsNameFilters) {
    struct Case {
        const char* filter;
        const char* expected;
    };
    // Each "description|pattern" pair becomes one Qt filter, and several pairs are joined with
    // ";;". A ";" between patterns becomes a space, a lone description gets "(*)", and an empty
    // filter stays empty.
    const Case cases[] = {
        {"物件ファイル (*.Fa1)|*.Fa1", "物件ファイル (*.Fa1)"},
        {"テキストファイル(*.txt)|*.TXT", "テキストファイル(*.txt)"},
        {"物件|*.Fa1|全て|*.*", "物件 (*.Fa1);;全て (*.*)"},
        {"画像|*.bmp;*.BMP", "画像 (*.bmp *.BMP)"},
        {"説明だけ", "説明だけ (*)"},
        {"", ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(vclqt::FileFilter(c.filter), QString::fromUtf8(c.expected)) << c.filter;
}

}  // namespace
}  // namespace qttest
