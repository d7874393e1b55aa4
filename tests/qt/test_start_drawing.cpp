// The L-type wall drawing shown at a fresh start is the one the wall layout loads: a wall
// pick-up looks the same before and after another pick-up has been shown.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QImage>

#include "main/mirvak_program.h"
#include "main_test_support.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_text.h"
#include "tests/cups/two_pickup_home.h"
#include "tests/support/real_pictures.h"

namespace qttest {
namespace {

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
    mt::TempFolder home;  // the current folder, where the start finds "Qrtt.dat"
    const std::string property = home.File("p.Fa1");
    MakeTwoPickUpHome(MIRVAK_DATA_DIR, home.Path(), property);
    ASSERT_NO_FATAL_FAILURE(mt::PrepareDataFile(home, property, true));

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
