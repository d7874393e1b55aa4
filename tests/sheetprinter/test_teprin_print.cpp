// tovelbra's print command on the model: the lines cut into sheets at the kind markers, one job
// per sheet through the print form, the two printer setup dialogs, the final message and the end.
#include <filesystem>
#include <string>
#include <vector>

#include "platform/codec.h"
#include "print/PrnSys_form.h"
#include "sheet_test_support.h"

namespace st {
namespace {

using Type = vcl::testing::Event::Type;

constexpr const char* kNoPicture = "画像データが見つからないようです";
constexpr const char* kWall = "擁壁１.bmp";
constexpr const char* kBase = "設備基礎.bmp";
constexpr const char* kDitch = "Ｕ字側溝.bmp";

std::vector<std::string> Join(std::initializer_list<std::vector<std::string>> parts) {
    std::vector<std::string> all;
    for (const auto& p : parts) all.insert(all.end(), p.begin(), p.end());
    return all;
}

class PrintTest : public TovelbraTest {
  protected:
    // Reads the file and runs 印刷開始 with both printer setup dialogs accepted.
    void ReadAndPrint(const std::string& bytes, bool first_ok = true, bool second_ok = true) {
        Read(bytes);
        services.ClearEvents();
        services.AnswerPrinterSetup(first_ok);
        if (first_ok) services.AnswerPrinterSetup(second_ok);
        f->Button2Click();
    }
    bool Ended() { return program.App().Terminated(); }
    std::vector<std::string> Pictures() const {
        std::vector<std::string> out;
        for (const Job& j : Jobs()) out.push_back(j.picture);
        return out;
    }
};

TEST_F(PrintTest, AContinuousOutputOfKinds121PrintsThreeJobs) {
    const auto a = SheetLines("東側", '1'), b = SheetLines("基礎", '2', 30),
               c = SheetLines("西側", '1');
    ReadAndPrint(FileBytes(Join({a, b, c})) + kBlockEnd);

    const std::vector<Job> jobs = Jobs();
    ASSERT_EQ(jobs.size(), 3u);
    EXPECT_EQ(Pictures(), (std::vector<std::string>{kWall, kBase, kWall}));
    const char* first_lines[] = {"【物件名：東側】", "【物件名：基礎】", "【物件名：西側】"};
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        EXPECT_EQ(jobs[i].title, "500");
        ASSERT_FALSE(jobs[i].texts.empty());
        EXPECT_EQ(jobs[i].texts[0], first_lines[i]);
    }
    // Every line of a sheet but its marker's digit, and the heading of the print form.
    EXPECT_EQ(jobs[1].texts.size(), b.size() + 1);
    EXPECT_EQ(jobs[1].texts[1], "基礎 line 1");
    EXPECT_EQ(jobs[1].texts.back(), "基礎 line 29");

    EXPECT_EQ(EventTypes(),
              (std::vector<Type>{Type::PrinterSetup, Type::PrinterSetup, Type::Message}));
    EXPECT_EQ(services.Messages(), (std::vector<std::string>{tovelbra::kFinishedMessage}));
    EXPECT_TRUE(Ended());
    EXPECT_FALSE(f->Visible());
    // The marker lines of the list have lost their digits.
    EXPECT_EQ(f->LB1.Item(0), "【物件名：東側】");
    EXPECT_EQ(f->LB1.Item(static_cast<int>(a.size())), "【物件名：基礎】");
    EXPECT_EQ(f->LB1.Item(1), "東側 line 1");
}

TEST_F(PrintTest, TheBlockEndLineEndsTheLastSheetAsTwoEmptyLines) {
    const auto a = SheetLines("東側", '1', 22);
    ReadAndPrint(FileBytes(a) + kBlockEnd);
    ASSERT_EQ(f->LB1.Count(), 24);
    const std::vector<std::string>& sheet = program.Form2().ListBox1.Items();
    ASSERT_EQ(sheet.size(), 24u);
    EXPECT_EQ(sheet[21], "東側 line 21");
    EXPECT_EQ(sheet[22], "");
    EXPECT_EQ(sheet[23], "");
    ASSERT_EQ(Jobs().size(), 1u);
    EXPECT_EQ(Jobs()[0].texts.back(), "");
}

TEST_F(PrintTest, AFileThatBeginsWithAMarkerPrintsNothingAtItsFirstLine) {
    ReadAndPrint(FileBytes(SheetLines("東側", '3')));
    // One sheet: the setup dialog twice, one job, the final message once.
    EXPECT_EQ(EventTypes(),
              (std::vector<Type>{Type::PrinterSetup, Type::PrinterSetup, Type::Message}));
    EXPECT_EQ(Pictures(), (std::vector<std::string>{kDitch}));
    EXPECT_EQ(f->List1.Caption(), "3");
}

TEST_F(PrintTest, ASingleFormFileIsOneSheetWithoutAKind) {
    std::vector<std::string> single = SheetLines("東側", '1', 30);
    single[0] = "【物件名：東側】";  // a sheet calculated without the continuous form
    ReadAndPrint(FileBytes(single) + kBlockEnd);
    EXPECT_EQ(services.printer.Jobs(), 0);
    EXPECT_EQ(services.Messages(),
              (std::vector<std::string>{kNoPicture, tovelbra::kFinishedMessage}));
    EXPECT_EQ(f->List1.Caption(), "List1");
    EXPECT_TRUE(Ended());
}

TEST_F(PrintTest, AnEmptyFileShowsBothDialogsThenThePictureMessage) {
    ReadAndPrint("");
    EXPECT_EQ(EventTypes(), (std::vector<Type>{Type::PrinterSetup, Type::PrinterSetup,
                                               Type::Message, Type::Message}));
    EXPECT_EQ(services.Messages(),
              (std::vector<std::string>{kNoPicture, tovelbra::kFinishedMessage}));
    EXPECT_EQ(services.printer.Jobs(), 0);
    EXPECT_TRUE(Ended());
}

TEST_F(PrintTest, LinesBeforeTheFirstMarkerAreASheetWithoutAKind) {
    ReadAndPrint(FileBytes(Join({{"前書き"}, SheetLines("東側", '2')})));
    EXPECT_EQ(services.Messages(),
              (std::vector<std::string>{kNoPicture, tovelbra::kFinishedMessage}));
    EXPECT_EQ(Pictures(), (std::vector<std::string>{kBase}));
}

TEST_F(PrintTest, TheDigit5CutsASheetButKeepsTheKind) {
    ReadAndPrint(FileBytes(Join({SheetLines("東側", '2'), SheetLines("五", '5')})));
    EXPECT_EQ(Pictures(), (std::vector<std::string>{kBase, kBase}));
    EXPECT_EQ(f->List1.Caption(), "2");
    EXPECT_EQ(f->LB1.Item(24), "【物件名：五】");
    EXPECT_EQ(Jobs()[1].texts[0], "【物件名：五】");
}

TEST_F(PrintTest, ALetterStopsTheCommandAndTheProgramStaysOpen) {
    const auto a = SheetLines("東側", '1'), b = SheetLines("基礎", '2'), c = SheetLines("字", 'A');
    Read(FileBytes(Join({a, b, c})));
    services.AnswerPrinterSetup(true);
    services.ClearEvents();
    f->Button2Click();

    // The sheets before the one that the letter ends were printed.
    EXPECT_EQ(Pictures(), (std::vector<std::string>{kWall}));
    EXPECT_EQ(services.Messages(), (std::vector<std::string>{"'A' は有効な整数ではありません"}));
    EXPECT_EQ(EventTypes(), (std::vector<Type>{Type::PrinterSetup, Type::Message}));
    EXPECT_FALSE(Ended());
    EXPECT_TRUE(f->Visible());
    EXPECT_TRUE(f->Button2.Visible());
    // The state the command stopped in: markers cut up to the letter, the sheet gathered so far.
    EXPECT_EQ(f->LB1.Item(0), "【物件名：東側】");
    EXPECT_EQ(f->LB1.Item(24), "【物件名：基礎】");
    EXPECT_EQ(f->LB1.Item(48), "【物件名：字】A");
    EXPECT_EQ(program.Form2().ListBox1.Count(), 24);
    EXPECT_EQ(program.Form2().ListBox1.Item(0), "【物件名：基礎】");
    EXPECT_EQ(f->List1.Caption(), "2");

    // A second run starts from that state: the cut markers are markers no more.
    services.AnswerPrinterSetup(true);
    f->Button2Click();
    EXPECT_EQ(services.printer.Jobs(), 1);
    EXPECT_EQ(services.Messages().back(), "'A' は有効な整数ではありません");
    EXPECT_EQ(program.Form2().ListBox1.Count(), 24 + 48);
    EXPECT_TRUE(services.AllAnswersUsed());
}

TEST_F(PrintTest, ACloseBracketAloneJoinsTheCurrentSheet) {
    auto a = SheetLines("東側", '1');
    a.insert(a.begin() + 5, "】");
    ReadAndPrint(FileBytes(a));
    EXPECT_EQ(services.printer.Jobs(), 1);
    EXPECT_EQ(program.Form2().ListBox1.Item(5), "】");
}

TEST_F(PrintTest, ALineEndingInTheBytesOfAMarkerIsOne) {
    // "＝z1" is 81 81 7A 31: its last three bytes are those of "】1".
    ReadAndPrint(FileBytes(Join({SheetLines("東側", '1'), {"あ＝z3"}, SheetLines("x", '2', 21)})));
    EXPECT_EQ(Pictures(), (std::vector<std::string>{kWall, kDitch, kBase}));
    EXPECT_EQ(f->LB1.Item(24), "あ＝z");
}

// A line whose characters, encoded again, would end otherwise than the line read: the NEC codes
// ED 81, ED 64 and ED 40 come back as FA 9D, FA 81 and FA 5C.
struct ByteMarkerCase {
    const char* what;
    std::string file;
    std::vector<std::string> pictures;
    int line;                // the line of LB1 the case is about
    std::string shown;       // that line as LB1 and the last sheet show it, as CP932 bytes
    int line_in_last_sheet;  // its place in the last sheet
};

std::vector<ByteMarkerCase> ByteMarkerCases() {
    const std::string wall_sheet = FileBytes(SheetLines("東側", '1'));
    const std::string after = FileBytes(std::vector<std::string>(23, "後"));
    const std::string name_ed40 = "\x81\x79\x95\xA8\x8C\x8F\x96\xBC\x81\x46\xED\x40\x81\x7A";
    return {
        // ED 81 7A 31 is a marker of kind 1 on its bytes.
        {"ED 81 7A 31",
         "\xED\x81\x7A"
         "1\r\n" +
             after,
         {kWall},
         0,
         "\xED\x81\x7A",
         0},
        // ED 64 7A 33 is no marker: it stays in the wall's sheet.
        {"ED 64 7A 33",
         wall_sheet +
             "\xED\x64\x7A"
             "3\r\n" +
             after,
         {kWall},
         24,
         "\xED\x64\x7A"
         "3",
         24},
        // 【物件名：纊】2 with ED 40 in the name.
        {"ED 40 in the name",
         wall_sheet + name_ed40 + "2\r\n" + after,
         {kWall, kBase},
         24,
         name_ed40,
         0},
    };
}

void PrintTo(const ByteMarkerCase& c, std::ostream* os) { *os << c.what; }

class ByteMarkerTest : public PrintTest, public ::testing::WithParamInterface<ByteMarkerCase> {};

TEST_P(ByteMarkerTest, MarkersAreFoundOnTheBytesOfTheFile) {
    const ByteMarkerCase& c = GetParam();
    ReadAndPrint(c.file);
    EXPECT_EQ(Pictures(), c.pictures);
    EXPECT_EQ(services.Messages(), std::vector<std::string>{tovelbra::kFinishedMessage});
    const std::string shown = vcl::DecodeCp932(c.shown);
    EXPECT_EQ(f->LB1.Item(c.line), shown);
    EXPECT_EQ(program.Form2().ListBox1.Item(c.line_in_last_sheet), shown);
}

INSTANTIATE_TEST_SUITE_P(Lines, ByteMarkerTest, ::testing::ValuesIn(ByteMarkerCases()));

TEST_F(PrintTest, CancelAtTheFirstDialogPrintsNothing) {
    ReadAndPrint(FileBytes(Join({SheetLines("東側", '1'), SheetLines("西側", '2')})), false);
    EXPECT_EQ(services.printer.Jobs(), 0);
    EXPECT_EQ(services.Messages(), (std::vector<std::string>{tovelbra::kFinishedMessage}));
    EXPECT_EQ(f->LB1.Item(0), "【物件名：東側】1");  // nothing was cut
    EXPECT_TRUE(Ended());
}

TEST_F(PrintTest, CancelAtTheSecondDialogLeavesTheLastSheetUnprinted) {
    ReadAndPrint(FileBytes(Join({SheetLines("東側", '1'), SheetLines("西側", '2')})), true, false);
    EXPECT_EQ(Pictures(), (std::vector<std::string>{kWall}));
    EXPECT_EQ(services.Messages(), (std::vector<std::string>{tovelbra::kFinishedMessage}));
    EXPECT_TRUE(Ended());
}

TEST_F(PrintTest, AMissingPictureSkipsItsSheetOnly) {
    std::filesystem::remove(folder.File(kBase));
    ReadAndPrint(FileBytes(
        Join({SheetLines("東側", '1'), SheetLines("基礎", '2'), SheetLines("西側", '3')})));
    EXPECT_EQ(Pictures(), (std::vector<std::string>{kWall, kDitch}));
    EXPECT_EQ(services.Messages(),
              (std::vector<std::string>{kNoPicture, tovelbra::kFinishedMessage}));
}

TEST_F(PrintTest, APrinterFailureEndsTheCommandWithTheProgramOpen) {
    services.no_printer = true;
    Read(FileBytes(Join({SheetLines("東側", '1'), SheetLines("西側", '2')})));
    services.ClearEvents();
    services.AnswerPrinterSetup(true);
    f->Button2Click();
    ASSERT_EQ(services.Messages().size(), 1u);
    EXPECT_NE(services.Messages()[0], tovelbra::kFinishedMessage);
    EXPECT_FALSE(Ended());
}

}  // namespace
}  // namespace st
