// Property files as other editors and systems leave them: a byte-order mark or blanks before the
// first "[" lose no pick-up, and text before the first section stays in the file.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "main_test_support.h"
#include "tests/support/section_prefixes.h"

namespace {

const char* const kThree[] = {"擁壁A", "基礎B", "擁壁C"};

std::vector<std::string> ThreeNames() { return {kThree[0], kThree[1], kThree[2]}; }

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

}  // namespace
