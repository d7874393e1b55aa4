// The picture files on the real loader: only Windows bitmap content is a picture, whatever the
// file's name says. A PNG or JPEG named ".bmp" leaves the main window's drawing empty and prints
// no page.
#include <gtest/gtest.h>

#include <QImage>
#include <QTemporaryDir>

#include "main/main1.h"
#include "platform/qt/qt_text.h"
#include "print/PrnSys_form.h"
#include "tests/support/fixed_kind.h"
#include "tests/support/real_pictures.h"

namespace qttest {
namespace {

struct ContentCase {
    const char* format;  // what the file named ".BMP" holds
    bool is_bitmap;
};
const ContentCase kContents[] = {{"BMP", true}, {"PNG", false}, {"JPEG", false}};

// A folder holding the picture `name` (in capitals, as the lookup ignores letter case) with the
// content of `format`.
class PictureFolder {
  public:
    PictureFolder(const char* name, const char* format) {
        QImage image(52, 60, QImage::Format_RGB888);
        image.fill(Qt::white);
        saved_ = image.save(dir_.filePath(vclqt::ToQ(name)), format);
    }
    bool Saved() const { return dir_.isValid() && saved_; }
    std::string Path() const { return vclqt::FromQ(dir_.path()); }

  private:
    QTemporaryDir dir_;
    bool saved_ = false;
};

// The print form of one case, its pictures loaded for real.
struct RealPrintForm {
    vcl::Application app;
    RealPictureServices services;
    TForm2 form2{app};
};

TEST(PictureFiles, TheMainWindowDrawingHoldsOnlyABitmap) {
    for (const ContentCase& c : kContents) {
        PictureFolder home("設備基礎.BMP", c.format);
        ASSERT_TRUE(home.Saved()) << c.format;
        RealPrintForm p;
        TForm1 f{p.app, p.form2, p.services, MainSettings{}};
        f.FormCreate();
        f.HomeDir = home.Path();
        f.B1.SetChecked(true);
        f.EquBase();
        EXPECT_EQ(f.Image1.GetPicture() != nullptr, c.is_bitmap) << c.format;
        EXPECT_FALSE(f.REdit8.Visible()) << c.format << ": the rest of the layout is applied";
    }
}

TEST(PictureFiles, PrintSheetPrintsOnlyWithABitmap) {
    for (const ContentCase& c : kContents) {
        PictureFolder folder("擁壁１.BMP", c.format);
        ASSERT_TRUE(folder.Saved()) << c.format;
        RealPrintForm p;
        FixedKind owner;
        p.form2.Connect(p.services, owner);
        p.form2.Edit2.SetText(folder.Path());
        p.form2.ListBox1.SetItems(std::vector<std::string>(24, "line"));
        EXPECT_TRUE(p.form2.PrintSheet()) << c.format;
        EXPECT_EQ(p.services.printer.Jobs(), c.is_bitmap ? 1 : 0) << c.format;
        EXPECT_EQ(p.services.Messages(),
                  c.is_bitmap ? std::vector<std::string>{}
                              : std::vector<std::string>{"画像データが見つからないようです"})
            << c.format;
    }
}

}  // namespace
}  // namespace qttest
