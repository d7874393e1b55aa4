// The L-type wall drawing shown at a fresh start is the one the wall layout loads: a wall
// pick-up looks the same before and after another pick-up has been shown.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "main/mirvak_program.h"
#include "platform/ini_file.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_text.h"
#include "tests/cups/two_pickup_home.h"
#include "tests/support/real_pictures.h"

namespace qttest {
namespace {

// The current folder for the life of the object, then the previous one again.
class CurrentFolder {
  public:
    explicit CurrentFolder(const QString& dir) : previous_(QDir::currentPath()) {
        QDir::setCurrent(dir);
    }
    ~CurrentFolder() { QDir::setCurrent(previous_); }
    CurrentFolder(const CurrentFolder&) = delete;
    CurrentFolder& operator=(const CurrentFolder&) = delete;

  private:
    QString previous_;
};

QImage DrawingBox(vclqt::FormView& view) {
    for (int i = 0; i < 5; ++i) QCoreApplication::processEvents();
    QWidget* box = view.WidgetOf("Image1");
    return box ? box->grab().toImage().convertToFormat(QImage::Format_RGB32) : QImage();
}

int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return a.width() * a.height();
    int n = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x) n += a.pixel(x, y) != b.pixel(x, y);
    return n;
}

TEST(StartDrawing, AWallPickUpShowsTheSameDrawingAtTheStartAndAfterASwitch) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const std::string home = vclqt::FromQ(dir.path());
    const std::string property = home + "/p.Fa1";
    MakeTwoPickUpHome(MIRVAK_DATA_DIR, home, property);
    vcl::IniFile data(home + "/Qrtt.dat");
    data.WriteString("出力ファイル名", "DL", property);
    data.WriteString("出力ファイル名", "TF", home);
    ASSERT_TRUE(data.UpdateFile().ok);
    CurrentFolder in_home(dir.path());

    RealPictureServices services;
    MirvakProgram program(services, {});
    ASSERT_TRUE(program.Start());
    vclqt::FormView view(program.Form1());
    view.show();
    program.ShowMainForm();
    ASSERT_FALSE(program.App().Terminated());
    TForm1& f = program.Form1();
    ASSERT_EQ(f.ComboBox1.Text(), "擁壁Ａ通り");
    ASSERT_FALSE(f.B1.Checked() || f.U2.Checked()) << "the first pick-up is a wall";
    const QImage at_start = DrawingBox(view);
    ASSERT_FALSE(at_start.isNull());

    f.ComboBox1.UserSelect(1);
    ASSERT_TRUE(f.B1.Checked()) << "the second pick-up is a base";
    const QImage base = DrawingBox(view);
    f.ComboBox1.UserSelect(0);
    const QImage after_switch = DrawingBox(view);

    EXPECT_GT(DifferingPixels(at_start, base), 0) << "the base layout shows another drawing";
    EXPECT_EQ(DifferingPixels(at_start, after_switch), 0)
        << "of " << at_start.width() << " x " << at_start.height() << " pixels";
    EXPECT_TRUE(services.Messages().empty());
}

// The form stores the very picture file that the wall layout loads.
TEST(StartDrawing, TheFormStoresTheWallPictureFile) {
    QFile stored(QString::fromLatin1(TForm1Design::kWallDrawing));
    ASSERT_TRUE(stored.open(QIODevice::ReadOnly));
    QFile shipped(vclqt::ToQ(std::string(MIRVAK_DATA_DIR) + "/擁壁１.bmp"));
    ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
    EXPECT_TRUE(stored.readAll() == shipped.readAll());
}

}  // namespace
}  // namespace qttest
