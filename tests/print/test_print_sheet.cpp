// PrintSheet on the recording printer: every text at its pixel, the frame, the picture, the job.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/testing/scripted_services.h"
#include "print/PrnSys_form.h"
#include "tests/support/fixed_kind.h"

namespace {

namespace fs = std::filesystem;

// A picture folder with the three picture files, named as the main window names them.
class PictureFolder {
  public:
    // The pid and a per-process counter give each fixture its own folder, and remove_all first
    // clears anything left under that name. Each file holds only the bytes "BM"; whether a picture
    // loads is set by the scripted services' flags. The expected picture calls name these files
    // with their on-disk extension case.
    PictureFolder() {
        static int counter = 0;
        path_ = (fs::temp_directory_path() /
                 ("mirvak-print-" + std::to_string(::getpid()) + "-" + std::to_string(counter++)))
                    .string();
        fs::remove_all(path_);
        fs::create_directories(path_);
        for (const char* name : {"擁壁１.bmp", "設備基礎.bmp", "Ｕ字側溝.BMP"})
            std::ofstream(path_ + "/" + name) << "BM";
    }
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    ~PictureFolder() {
        std::error_code ec;
        fs::remove_all(path_, ec);
    }
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }

  private:
    std::string path_;
};

// Members are built in declaration order, so the picture folder exists and app is built before
// form2 takes it. The constructor then points Edit2 at that folder.
struct PrintFixture : ::testing::Test {
    PictureFolder pictures;
    vcl::Application app;
    vcl::testing::ScriptedServices services;
    FixedKind owner;
    TForm2 form2{app};

    PrintFixture() {
        form2.Connect(services, owner);
        form2.Edit2.SetText(pictures.Path());
        services.all_pictures_present = true;
    }
    // Line i reads 行i, so each printed text shows which sheet line it came from.
    void SetSheet(int lines) {
        std::vector<std::string> sheet;
        for (int i = 0; i < lines; ++i) sheet.push_back("行" + std::to_string(i));
        form2.ListBox1.SetItems(sheet);
    }
    const std::vector<std::string>& Calls() const { return services.printer.Calls(); }
};

// The calls a sheet of `lines` lines of kind `kind` must give, worked from the layout on paper.
std::vector<std::string> ExpectedCalls(int lines, int kind, int dpi_x, int dpi_y, int off_x,
                                       int off_y, int scale, const std::string& title,
                                       const std::string& picture) {
    // Page units become pixels as v*dpi*100/scale/2540 minus the offset. For example, 2200 at 600
    // dpi and scale 100 gives 132,000,000/100/2540 = 519. long long keeps 24600*1200*100 from
    // overflowing.
    const auto px = [&](long long v) { return v * dpi_x * 100 / scale / 2540 - off_x; };
    const auto py = [&](long long v) { return v * dpi_y * 100 / scale / 2540 - off_y; };
    const auto text = [&](long long x, long long y, const std::string& t) {
        return "text " + std::to_string(px(x)) + " " + std::to_string(py(y)) + " " + t;
    };
    // Indices past the sheet's end print as empty texts, so all twenty label places are still
    // drawn.
    const auto line = [&](int i) { return i < lines ? "行" + std::to_string(i) : std::string(); };
    std::vector<std::string> calls = {"begin " + title, "font ＭＳ 明朝 12"};
    for (int i = 0; i <= 11; ++i) calls.push_back(text(10000, 2100 + 500 * i, line(i)));
    calls.push_back(text(1300, 2850, line(12)));
    calls.push_back(text(7400, 2000, line(13)));
    calls.push_back(text(1300, kind == 3 ? 3850 : 4850, line(14)));
    calls.push_back(text(1300, 6500, line(15)));
    calls.push_back(text(1300, 5900, line(16)));
    calls.push_back(text(kind == 2 ? 4500 : 5300, 8050, line(17)));
    calls.push_back(text(7400, 5350, line(18)));
    calls.push_back(text(4150, 1620, line(19)));
    calls.push_back(text(2750, 9600, "　　　　（全数量）"));
    for (int i = 20; i < lines; ++i) calls.push_back(text(2750, 100 + 500 * i, line(i)));
    // The frame runs from (2200,2000) to (7400,8000). The picture, when there is one, is drawn
    // into the same rectangle, after the black frame and before the white brush is restored.
    const std::string frame = std::to_string(px(2200)) + " " + std::to_string(py(2000)) + " " +
                              std::to_string(px(7400)) + " " + std::to_string(py(8000));
    calls.push_back("pen 000000");
    calls.push_back("brush 000000");
    calls.push_back("rect " + frame);
    if (!picture.empty()) calls.push_back("picture " + frame + " " + picture);
    calls.push_back("pen 000000");
    calls.push_back("brush FFFFFF");
    calls.push_back("end");
    return calls;
}

struct Device {
    int dpi_x, dpi_y, off_x, off_y, scale;
};

// The printer is reset each round, so the calls and the job count cover this print alone. files[0]
// is empty so that `kind` indexes the array directly.
TEST_F(PrintFixture, EveryLineAtItsPixelForEachKindAndDevice) {
    const Device devices[] = {
        {300, 300, 0, 0, 100}, {600, 600, 25, 13, 100}, {1200, 1200, 71, 59, 100},
        {600, 600, 0, 0, 50},  {600, 300, 12, 7, 100},  {2400, 2400, 140, 118, 100},
    };
    const char* files[] = {"", "擁壁１.bmp", "設備基礎.bmp", "Ｕ字側溝.BMP"};
    for (int kind = 1; kind <= 3; ++kind) {
        for (const Device& d : devices) {
            services.printer = vcl::testing::RecordingPrinter{};
            services.printer.dpi_x = d.dpi_x;
            services.printer.dpi_y = d.dpi_y;
            services.printer.offset_x = d.off_x;
            services.printer.offset_y = d.off_y;
            services.printer.scale = d.scale;
            owner.kind = kind;
            form2.Edit1.SetText("擁壁Ａ通り");
            SetSheet(50);
            ASSERT_TRUE(form2.PrintSheet());
            EXPECT_EQ(Calls(), ExpectedCalls(50, kind, d.dpi_x, d.dpi_y, d.off_x, d.off_y, d.scale,
                                             "擁壁Ａ通り", pictures.File(files[kind])))
                << "kind " << kind << " at " << d.dpi_x << " dpi, scale " << d.scale;
            EXPECT_EQ(services.printer.Jobs(), 1);
        }
    }
    EXPECT_TRUE(services.Messages().empty());
}

TEST_F(PrintFixture, KnownPixelsOfTheLayout) {
    services.printer.dpi_x = services.printer.dpi_y = 1200;
    SetSheet(50);
    ASSERT_TRUE(form2.PrintSheet());
    EXPECT_NE(std::find(Calls().begin(), Calls().end(), "text 1299 11622 行49"), Calls().end());

    services.printer = vcl::testing::RecordingPrinter{};
    services.printer.dpi_x = services.printer.dpi_y = 300;
    ASSERT_TRUE(form2.PrintSheet());
    const std::vector<std::string> want = {"text 1181 248 行0", "text 324 1192 行20",
                                           "text 324 1133 　　　　（全数量）",
                                           "rect 259 236 874 944"};
    for (const std::string& w : want)
        EXPECT_NE(std::find(Calls().begin(), Calls().end(), w), Calls().end()) << w;
}

// With exactly twenty lines the loop from index 20 adds nothing, but the caption remains.
TEST_F(PrintFixture, ASheetOfTwentyLinesHasNoQuantityLine) {
    SetSheet(20);
    ASSERT_TRUE(form2.PrintSheet());
    EXPECT_EQ(Calls(),
              ExpectedCalls(20, 1, 600, 600, 0, 0, 100, "500", pictures.File("擁壁１.bmp")));
}

TEST_F(PrintFixture, AShortSheetPrintsItsMissingLinesBlank) {
    SetSheet(3);
    ASSERT_TRUE(form2.PrintSheet());
    EXPECT_EQ(Calls(),
              ExpectedCalls(3, 1, 600, 600, 0, 0, 100, "500", pictures.File("擁壁１.bmp")));
}

// No kind, kind 4 and a missing file each give the message and no printer call, yet PrintSheet
// still returns true. All three messages are checked together once the calls are known to be
// empty.
TEST_F(PrintFixture, AnUnknownKindOrAMissingPictureBeginsNoJob) {
    SetSheet(30);
    owner.kind = std::nullopt;
    EXPECT_TRUE(form2.PrintSheet());
    owner.kind = 4;
    EXPECT_TRUE(form2.PrintSheet());
    owner.kind = 3;
    fs::remove(pictures.File("Ｕ字側溝.BMP"));
    EXPECT_TRUE(form2.PrintSheet());
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(services.Messages(), std::vector<std::string>(3, "画像データが見つからないようです"));
    // The other kinds still print.
    owner.kind = 2;
    EXPECT_TRUE(form2.PrintSheet());
    EXPECT_EQ(services.printer.Jobs(), 1);
}

TEST_F(PrintFixture, APictureThatCannotBeLoadedBeginsNoJob) {
    services.all_pictures_present = false;
    SetSheet(30);
    EXPECT_TRUE(form2.PrintSheet());
    EXPECT_TRUE(Calls().empty());
    EXPECT_EQ(services.Messages(), std::vector<std::string>{"画像データが見つからないようです"});
}

// An invalid picture still gives the full job with texts and frame, but no picture call, plus its
// own message.
TEST_F(PrintFixture, APictureWithoutImageGivesTextsAndABlackFrame) {
    services.all_pictures_present = false;
    services.pictures_invalid = {pictures.File("擁壁１.bmp")};
    SetSheet(30);
    EXPECT_TRUE(form2.PrintSheet());
    EXPECT_EQ(Calls(), ExpectedCalls(30, 1, 600, 600, 0, 0, 100, "500", ""));
    EXPECT_EQ(services.Messages(), std::vector<std::string>{"表示画像がありません"});
}

// A printer that cannot begin makes PrintSheet return false. ClearEvents empties the messages, so
// the no-printer case is checked alone.
TEST_F(PrintFixture, APrinterThatCannotBeginEndsTheCommand) {
    SetSheet(30);
    services.printer.fail_begin = true;
    EXPECT_FALSE(form2.PrintSheet());
    EXPECT_TRUE(Calls().empty());
    ASSERT_EQ(services.Messages().size(), 1u);
    EXPECT_EQ(services.Messages()[0], "プリンタが見つかりません");

    services.ClearEvents();
    services.printer.fail_begin = false;
    services.no_printer = true;
    EXPECT_FALSE(form2.PrintSheet());
    EXPECT_EQ(services.Messages(), std::vector<std::string>{"印刷できるプリンタがありません"});
}

}  // namespace
