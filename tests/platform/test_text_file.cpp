#include <gtest/gtest.h>

#include <random>

#include "file_helpers.h"
#include "platform/codec.h"
#include "platform/text_file.h"

namespace {

using testfiles::DataFile;
using testfiles::ReadBytes;
using testfiles::TempDir;
using testfiles::WriteBytes;
using Lines = std::vector<std::string>;

TEST(TextLines, TableOfLineEnds) {
    struct Case {
        std::string bytes;
        Lines lines;
    };
    const Case cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\n", {"a"}},
        {"a\n", {"a"}},
        {"a\r\nb", {"a", "b"}},
        {"a\nb\r\n", {"a", "b"}},
        {"\n", {""}},
        {"\r\n\r\n", {"", ""}},
        {"a\n\n", {"a", ""}},
        {"a\rb\r\n", {"ab"}},  // a lone CR is left out
        {"a\r\r\n", {"a"}},    // CR CR LF: the first CR is lone
        {"a\r", {"a"}},        // a final lone CR is no line end
        {"\r", {""}},
        {"x\r\n\n\r\r\n", {"x", "", ""}},  // the block end LF CR CR LF gives two empty lines
        {"a\x1A"
         "b\r\n",
         {"a"}},  // 0x1A ends the text
        {"a\r\n\x1A\r\n", {"a"}},
        {"\x1A", {}},
        {std::string("a\0b\n", 4), {std::string("a\0b", 3)}},
        {" a \t\r\n", {" a \t"}},  // no trimming
        {"\x83\x5C\r\n\x95\x5C", {"\x83\x5C", "\x95\x5C"}},
    };
    for (const Case& c : cases) EXPECT_EQ(vcl::SplitTextLinesRaw(c.bytes), c.lines) << c.bytes;
}

TEST(TextLines, ReadsAndDecodesAFile) {
    const vcl::TextReadResult r = vcl::ReadTextLines(DataFile("output.txt"));
    ASSERT_TRUE(r.ok) << r.error;
    const Lines expected = {
        "【物件名：現場Ａ】1", "１．延長さ　　12.50m", "", "【物件名：現場Ａ】2", "表\\ソ", "", ""};
    EXPECT_EQ(r.lines, expected);
}

TEST(TextLines, LoneCrInsideACharacterIsLeftOut) {
    // The line's bytes are those without the CR, so 82 0D A0 reads as あ (82 A0).
    TempDir dir;
    WriteBytes(dir.File("a.txt"), "\x82\r\xA0\r\n");
    EXPECT_EQ(vcl::ReadTextLines(dir.File("a.txt")).lines, Lines{"あ"});
}

TEST(TextLines, GivesEachLineAsItsBytesToo) {
    // Codes whose characters encode again to other codes keep their bytes: ED 40 (not FA 5C),
    // 87 90 (not 81 E0), FA 4A (not 87 54).
    TempDir dir;
    WriteBytes(dir.File("b.txt"),
               "\xED\x40\x81\x7A"
               "1\r\n\x87\x90\xFA\x4A\n\x82\r\xA0");
    const vcl::TextReadResult r = vcl::ReadTextLines(dir.File("b.txt"));
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(r.lines, (Lines{"纊】1", "≒Ⅰ", "あ"}));
    EXPECT_EQ(r.raw_lines, (Lines{"\xED\x40\x81\x7A"
                                  "1",
                                  "\x87\x90\xFA\x4A", "\x82\xA0"}));
}

TEST(TextLines, MissingFileIsAnErrorNamingIt) {
    TempDir dir;
    const std::string path = dir.File("ない.txt");
    const vcl::TextReadResult r = vcl::ReadTextLines(path);
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error.rfind("ファイル「" + path + "」を読み込めません：", 0), 0u) << r.error;
    EXPECT_FALSE(vcl::ReadTextLines(dir.path()).ok);  // a folder cannot be read as text
}

TEST(TextLines, EmptyFile) {
    TempDir dir;
    WriteBytes(dir.File("empty.txt"), "");
    const vcl::TextReadResult r = vcl::ReadTextLines(dir.File("empty.txt"));
    EXPECT_TRUE(r.ok);
    EXPECT_TRUE(r.lines.empty());
}

TEST(TextLines, TenMegabyteLine) {
    TempDir dir;
    std::string line;
    while (line.size() < (10u << 20)) line += vcl::EncodeCp932("擁壁ａｂ12");
    WriteBytes(dir.File("long.txt"), "x\r\n" + line + "\r\ny");
    const vcl::TextReadResult r = vcl::ReadTextLines(dir.File("long.txt"));
    ASSERT_TRUE(r.ok);
    ASSERT_EQ(r.lines.size(), 3u);
    EXPECT_EQ(vcl::EncodeCp932(r.lines[1]), line);
    EXPECT_EQ(r.lines[2], "y");
}

TEST(TextLines, BinaryGarbageNeverCrashes) {
    std::mt19937 rng(1);
    std::uniform_int_distribution<int> byte(0, 255);
    TempDir dir;
    for (int round = 0; round < 10; ++round) {
        std::string bytes(100000, '\0');
        for (char& c : bytes) c = static_cast<char>(byte(rng));
        WriteBytes(dir.File("g.txt"), bytes);
        const vcl::TextReadResult r = vcl::ReadTextLines(dir.File("g.txt"));
        ASSERT_TRUE(r.ok);
        // Every decoded line encodes back to its bytes (no canonicalising code in the way) or
        // at least to a line of the same length.
        const Lines raw = vcl::SplitTextLinesRaw(bytes);
        ASSERT_EQ(r.lines.size(), raw.size());
        for (std::size_t i = 0; i < raw.size(); ++i)
            ASSERT_EQ(vcl::EncodeCp932(r.lines[i]).size(), raw[i].size());
    }
}

TEST(TextAppender, CreatesThenAppends) {
    TempDir dir;
    const std::string path = dir.File("出力.txt");
    vcl::TextAppender out(path);
    ASSERT_TRUE(out.AppendLine("【物件名：現場Ａ】1"));
    ASSERT_TRUE(out.AppendLine(""));
    ASSERT_TRUE(out.AppendRaw("\n\r\r\n"));
    vcl::TextAppender again(path);
    ASSERT_TRUE(again.AppendLine("é表"));
    const std::string expected =
        vcl::EncodeCp932("【物件名：現場Ａ】1") + "\r\n\r\n\n\r\r\n" + "?\x95\x5C\r\n";
    EXPECT_EQ(ReadBytes(path), expected);
    EXPECT_EQ(expected.substr(0, 2), "\x81\x79");
}

TEST(TextAppender, KeepsTheBytesAlreadyThere) {
    TempDir dir;
    const std::string path = dir.File("a.txt");
    WriteBytes(path, "\xFF\x80old");  // no line end, bytes no text reader would make
    vcl::TextAppender out(path);
    ASSERT_TRUE(out.AppendLine("new"));
    EXPECT_EQ(ReadBytes(path), "\xFF\x80oldnew\r\n");
}

TEST(TextAppender, FailureIsAValueNamingTheFile) {
    TempDir dir;
    const std::string path = dir.File("ない/出力.txt");
    vcl::TextAppender out(path);
    EXPECT_FALSE(out.AppendLine("x"));
    EXPECT_EQ(out.Error().rfind("ファイル「" + path + "」に書き込めません：", 0), 0u)
        << out.Error();
    EXPECT_FALSE(vcl::TextAppender(dir.path()).AppendRaw("x"));
}

TEST(AtomicWrite, ReplacesTheWholeFile) {
    TempDir dir;
    const std::string path = dir.File("a.dat");
    WriteBytes(path, std::string(100000, 'o'));
    std::string error;
    ASSERT_TRUE(vcl::WriteFileAtomically(path, "new", error)) << error;
    EXPECT_EQ(ReadBytes(path), "new");
    EXPECT_EQ(testfiles::FolderNames(dir.path()), Lines{"a.dat"});
}

}  // namespace
