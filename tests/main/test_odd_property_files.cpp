// Property files and "Qrtt.dat" as other editors and systems leave them, and files no program may
// read: a byte-order mark or blanks before the first "[" lose no pick-up, text before the first
// section stays in the file, and a FIFO, a device or a huge file is refused with a message
// naming it, never waited on and never replaced.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "main_test_support.h"
#include "tests/support/bounded_child.h"
#include "tests/support/odd_files.h"
#include "tests/support/section_prefixes.h"

namespace {

using oddfiles::Kind;
using oddfiles::OddFile;

const char* const kThree[] = {"擁壁A", "基礎B", "擁壁C"};

std::vector<std::string> ThreeNames() { return {kThree[0], kThree[1], kThree[2]}; }

std::string ReadFailure(Kind kind, const std::string& path) {
    return std::string("ファイルを読み込めませんでした") + mt::kLfCr +
           oddfiles::ReadRefusal(kind, path);
}

// The messages of a session, one a line, and what the test adds: the text a child hands back.
std::string Lines(const std::vector<std::string>& texts) {
    std::string out;
    for (const std::string& t : texts) out += t + "\n";
    return out;
}

TEST(PropertyPrefixes, ChoosingAPropertyWithAPrefixListsAndKeepsEveryPickUp) {
    const std::string written = mt::ThreePickUps();
    for (const prefixes::Prefix& c : prefixes::kPrefixes) {
        mt::TempFolder home;
        const std::string file = home.File("p.Fa1");
        mt::WriteBytes(file, c.bytes + written);
        mt::Window w(home.Path());
        w.services.AnswerOpenFile(file);
        ASSERT_TRUE(w.f.SelectProperty()) << c.what;
        EXPECT_EQ(w.f.ComboBox1.Items(), ThreeNames()) << c.what;
        EXPECT_EQ(w.f.ComboBox1.Text(), "擁壁A") << c.what;
        EXPECT_EQ(w.f.REdit1.Text(),
                  vcl::IniFile::FromBytes(written).ReadString("擁壁A", "延長さ", ""))
            << c.what;
        EXPECT_EQ(mt::ReadBytes(file), written) << c.what << ": every pick-up written back";
        EXPECT_TRUE(w.services.Messages().empty()) << c.what;
    }
}

// Text before the first section, in a property opened at start, stays at the top through the
// load and the save of an edit and the end of the program.
TEST(PropertyLeadLines, TextBeforeTheFirstSectionIsKeptAcrossALoadAndTheSaveOfAnEdit) {
    const struct {
        const char* what;
        std::string lead;
        std::string kept;
    } cases[] = {
        {"key lines", mt::Cp932("延長さ=99\r\nメモ=現場で確認\r\n"),
         mt::Cp932("延長さ=99\r\nメモ=現場で確認\r\n")},
        {"comments", mt::Cp932("; 手で直した\n;延長さ=1\n"),
         mt::Cp932("; 手で直した\r\n;延長さ=1\r\n")},
        {"junk", "\x80\xFD\r\n" + mt::Cp932("  ゴミ　\r\n"),
         "\x80\xFD\r\n" + mt::Cp932("  ゴミ　\r\n")},
    };
    for (const auto& c : cases) {
        mt::TempFolder home;
        const std::string file = home.File("p.Fa1");
        mt::WriteBytes(file, c.lead + mt::ThreePickUps());
        mt::PrepareDataFile(home, file, true);
        mt::Session s;
        s.Open();
        EXPECT_EQ(s.F().ComboBox1.Items(), ThreeNames()) << c.what;
        EXPECT_EQ(mt::ReadBytes(file), c.kept + mt::ThreePickUps()) << c.what << ": the load";
        s.F().REdit1.UserSetText("7770");
        s.F().ComboBox1.UserSelect(1);
        const std::string saved = mt::ReadBytes(file);
        ASSERT_EQ(saved.rfind(c.kept, 0), 0u) << c.what << ": the save of the edit";
        EXPECT_EQ(vcl::IniFile(file).ReadString("擁壁A", "延長さ", ""), "7770") << c.what;
        EXPECT_EQ(vcl::IniFile(file).ReadSections(), ThreeNames()) << c.what;
        s.F().Exit1Click();
        EXPECT_EQ(mt::ReadBytes(file), saved) << c.what << ": the end";
        EXPECT_TRUE(s.services.Messages().empty()) << c.what;
    }
}

class OddPropertyFile : public ::testing::TestWithParam<OddFile> {
  protected:
    Kind kind() const { return GetParam().kind; }
};

// The property choice refuses what it cannot read, with the read's message, and creates no
// property over it.
TEST_P(OddPropertyFile, ThePropertyChoiceRefusesIt) {
    mt::TempFolder home;
    const std::string file = home.File("odd.Fa1");
    ASSERT_TRUE(oddfiles::Make(kind(), file, mt::ThreePickUps()));
    const testchild::Outcome got = testchild::RunBounded([&] {
        mt::Window w(home.Path());
        w.services.AnswerOpenFile(file);
        const bool chosen = w.f.SelectProperty();
        return Lines(w.services.Messages()) + (chosen ? "chosen" : "refused") + "\n" +
               std::to_string(w.f.ComboBox1.Items().size()) + " pick-ups\n";
    });
    ASSERT_TRUE(got.finished) << got.text;
    EXPECT_EQ(got.text, ReadFailure(kind(), file) + "\nrefused\n0 pick-ups\n");
    EXPECT_TRUE(oddfiles::StillThere(kind(), file));
}

// A property that became such a file while it was open: the change of pick-up is refused and the
// file is left as it is.
TEST_P(OddPropertyFile, AnOpenPropertyThatBecameOneIsLeftAlone) {
    mt::TempFolder home;
    const std::string file = home.File("p.Fa1");
    mt::WriteBytes(file, mt::ThreePickUps());
    mt::PrepareDataFile(home, file, true);
    const testchild::Outcome got = testchild::RunBounded([&] {
        mt::Session s;
        s.Open();
        std::filesystem::remove(file);
        if (!oddfiles::Make(kind(), file, mt::ThreePickUps())) return std::string("not made");
        s.F().REdit1.UserSetText("7770");
        s.F().ComboBox1.UserSelect(1);
        return Lines(s.services.Messages()) + s.F().ComboBox1.Text() + "\n";
    });
    ASSERT_TRUE(got.finished) << got.text;
    EXPECT_EQ(got.text, ReadFailure(kind(), file) + "\n擁壁A\n");
    EXPECT_TRUE(oddfiles::StillThere(kind(), file));
}

// "Qrtt.dat" as such a file: the start neither waits on it nor calls it missing; it names the
// file and the reason and ends.
TEST_P(OddPropertyFile, AStartWithSuchAQrttDatRefusesItAndEnds) {
    mt::TempFolder home;
    const std::string data = home.File("Qrtt.dat");
    ASSERT_TRUE(oddfiles::Make(kind(), data, mt::ReadBytes(mt::Fixture("Qrtt.dat"))));
    const testchild::Outcome got = testchild::RunBounded([&] {
        mt::Session s;
        s.Open();
        return Lines(s.services.Messages()) + (s.Ended() ? "ended" : "running") + "\n";
    });
    ASSERT_TRUE(got.finished) << got.text;
    EXPECT_EQ(got.text, ReadFailure(kind(), data) + "\nended\n");
    EXPECT_TRUE(oddfiles::StillThere(kind(), data));
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddPropertyFile, ::testing::ValuesIn(oddfiles::kOddFiles),
                         [](const ::testing::TestParamInfo<OddFile>& info) {
                             return std::string(info.param.name);
                         });

}  // namespace
