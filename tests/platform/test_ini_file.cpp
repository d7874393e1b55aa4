/*
 * Tests the INI reader and writer: how file text is read, how integers and Booleans are parsed,
 * how edits are serialized, how saves to disk behave and fail, how names are matched, and how it
 * copes with garbage and very large input. Most cases load bytes with FromBytes, change them with
 * the Write, Erase and Delete calls, and compare Serialize() with the expected CP932 bytes. File
 * cases work in a TempDir, build an IniFile from a path and save with UpdateFile, whose SaveResult
 * carries ok and an error text. The written form tested throughout uses CR LF line ends and a
 * blank line after each section.
 */
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <random>

#include "file_helpers.h"
#include "platform/codec.h"
#include "platform/ini_file.h"
#include "platform/text_file.h"
#include "tests/support/section_prefixes.h"

namespace {

using testfiles::DataFile;
using testfiles::FolderNames;
using testfiles::ReadBytes;
using testfiles::TempDir;
using testfiles::WriteBytes;
using vcl::IniFile;

// The tables are written in UTF-8 for readability and encoded to CP932 here, so the parser sees
// the bytes a real file would hold.
IniFile FromText(const std::string& utf8) { return IniFile::FromBytes(vcl::EncodeCp932(utf8)); }

// One read probe. The file text is parsed fresh for each entry, and `what` labels the failure
// message.
struct ReadCase {
    const char* what;
    const char* file;  // UTF-8; stored in CP932
    const char* section;
    const char* key;
    std::optional<std::string> value;  // nullopt: the key does not exist
};

// These entries fix the read rules. ASCII blanks, tabs and control bytes are trimmed, but a
// full-width blank is kept. A line splits at its first "=", so "k=a=b" gives key k with value
// "a=b". A line without "=" and any text before the first section give no key. The first of
// repeated keys or sections wins. Only letter case is folded, never kana or width.
const ReadCase kReadCases[] = {
    {"plain", "[s]\r\nk=v\r\n", "s", "k", "v"},
    {"blanks around name and value", "[s]\r\n  延長さ  =  12500  \r\n", "s", "延長さ", "12500"},
    {"tabs and control bytes trimmed", "[s]\r\n\tk\x01=\x02v\t\r\n", "s", "k", "v"},
    {"full-width blank is no blank", "[s]\r\nk=　値　\r\n", "s", "k", "　値　"},
    {"blanks inside kept", "[s]\r\nk=a  b\r\n", "s", "k", "a  b"},
    {"split at the first =", "[s]\r\nk=a=b\r\n", "s", "k", "a=b"},
    {"empty value", "[s]\r\nk=\r\n", "s", "k", ""},
    {"empty key", "[s]\r\n=v\r\n", "s", "", "v"},
    {"section name trimmed", "[  擁壁Ａ ]\r\nk=v\r\n", "擁壁Ａ", "k", "v"},
    {"blanks around the brackets", "  [s]  \r\nk=v\r\n", "s", "k", "v"},
    {"empty lines skipped", "[s]\r\n\r\n\r\nk=v\r\n", "s", "k", "v"},
    {"comment skipped", "[s]\r\n;k=1\r\nk=2\r\n", "s", "k", "2"},
    {"indented comment skipped", "[s]\r\n   ;k=1\r\n", "s", "k", std::nullopt},
    {"semicolon later is text", "[s]\r\nk=a;b\r\n", "s", "k", "a;b"},
    {"lines before the first section ignored", "k=v\r\n[s]\r\n", "s", "k", std::nullopt},
    {"line without = is no key", "[s]\r\nk\r\n", "s", "k", std::nullopt},
    {"no closing bracket: a line of the section", "[s]\r\n[t\r\nk=v\r\n", "s", "k", "v"},
    {"no closing bracket opens nothing", "[s]\r\n[t\r\nk=v\r\n", "t", "k", std::nullopt},
    {"text after the bracket opens nothing", "[s]\r\n[t] x\r\nk=v\r\n", "s", "k", "v"},
    {"LF line ends", "[s]\nk=v\nj=w\n", "s", "j", "w"},
    {"lone CR line ends", "[s]\rk=v\rj=w\r", "s", "j", "w"},
    {"no final line end", "[s]\r\nk=v", "s", "k", "v"},
    {"later key of the same section", "[s]\r\na=1\r\n[t]\r\nb=2\r\n[s]\r\nc=3\r\n", "s", "c", "3"},
    {"first of two keys wins", "[s]\r\nk=1\r\nK=2\r\n", "s", "k", "1"},
    {"first of two sections wins", "[s]\r\nk=1\r\n[S]\r\nk=2\r\n", "s", "k", "1"},
    {"ASCII letter case ignored", "[Sec]\r\nLevel有無=1\r\n", "SEC", "level有無", "1"},
    {"full-width letter case ignored", "[ＡＢ]\r\nＫ=1\r\n", "ａｂ", "ｋ", "1"},
    {"hiragana is not katakana", "[s]\r\nベ筋=1\r\n", "s", "べ筋", std::nullopt},
    {"half-width is not full-width", "[s]\r\nｱ=1\r\n", "s", "ア", std::nullopt},
    {"ASCII is not full-width", "[s]\r\nA=1\r\n", "s", "Ａ", std::nullopt},
    {"Greek letters keep their case", "[s]\r\nΑ=1\r\n", "s", "α", std::nullopt},
    {"backslash trail bytes", "[表]\r\nソ=能\r\n", "表", "ソ", "能"},
    {"missing section", "[s]\r\nk=v\r\n", "t", "k", std::nullopt},
    {"empty file", "", "s", "k", std::nullopt},
};

TEST(IniFileRead, TableOfCases) {
    for (const ReadCase& c : kReadCases) {
        const IniFile ini = FromText(c.file);
        // Existence and value are checked together, so an empty value ("k=") counts as present and
        // reads as "" rather than the default. Only nullopt entries give "<default>".
        EXPECT_EQ(ini.ValueExists(c.section, c.key), c.value.has_value()) << c.what;
        EXPECT_EQ(ini.ReadString(c.section, c.key, "<default>"), c.value.value_or("<default>"))
            << c.what;
    }
}

TEST(IniFileRead, SectionLineIsJudgedOnCharacters) {
    // "[abc‐" ends in the byte 5D, but as the second byte of 81 5D: no section line.
    const IniFile ini = IniFile::FromBytes("[s]\r\n[abc\x81\x5D\r\nk=v\r\n");
    // The line's last byte is not taken as a closing bracket, so "s" stays the only section and
    // the line after it still belongs to s.
    EXPECT_EQ(ini.ReadSections(), std::vector<std::string>{"s"});
    EXPECT_EQ(ini.ReadString("s", "k", ""), "v");
}

TEST(IniFileRead, SectionsAndKeysInFileOrder) {
    // A line before the first section (x=1) is ignored. A line without "=" (コメント) is no key. The
    // later [擁壁ａ] folds to the first section, so c joins b and a.
    const IniFile ini =
        FromText("x=1\r\n[擁壁Ａ]\r\nb=1\r\nコメント\r\na=2\r\n[設備基礎]\r\n[擁壁ａ]\r\nc=3\r\n");
    // A repeated section is listed once, under its first spelling.
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"擁壁Ａ", "設備基礎"}));
    EXPECT_EQ(ini.ReadSection("擁壁Ａ"), (std::vector<std::string>{"b", "a", "c"}));
    EXPECT_TRUE(ini.SectionExists("設備基礎"));
    // A section line with no keys under it still makes the section exist, with an empty key list.
    EXPECT_TRUE(ini.ReadSection("設備基礎").empty());
    EXPECT_FALSE(ini.SectionExists("x"));
}

// ReadInteger accepts an optional sign and decimal or 0x/0X hex, within int32. It also accepts one
// leading ASCII blank, but refuses a trailing blank, a tab, a "$" prefix and full-width digits.
TEST(IniFileRead, Integers) {
    struct Case {
        const char* value;
        std::optional<std::int32_t> expected;
    };
    const Case cases[] = {
        {"12", 12},
        {"-5", -5},
        {"+7", 7},
        {" 42", 42},
        {"007", 7},
        {"0x1F", 31},
        {"0X1f", 31},
        {"-0x10", -16},
        {"$FF", std::nullopt},
        {"x10", std::nullopt},
        {"X10", std::nullopt},
        {"-$10", std::nullopt},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"0x7FFFFFFF", 2147483647},
        {"2147483648", std::nullopt},
        {"-2147483649", std::nullopt},
        {"0x80000000", std::nullopt},
        {"99999999999999999999", std::nullopt},
        {"12.5", std::nullopt},
        {"12 ", std::nullopt},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"１２", std::nullopt},
        {"0x", std::nullopt},
        {"$", std::nullopt},
        {"-", std::nullopt},
        {"--1", std::nullopt},
        {"1e3", std::nullopt},
        {"0x1G", std::nullopt},
        {"\t1", std::nullopt},
    };
    for (const Case& c : cases) {
        // The value goes in through WriteString on an empty file, so the text reaches ReadInteger
        // untrimmed. That is why "12 " is refused here, while the same text loaded from a file is
        // trimmed and reads as 12.
        IniFile ini = IniFile::FromBytes("");
        ini.WriteString("s", "k", c.value);
        // -99 appears in no case, so getting it back can only mean the value was refused.
        EXPECT_EQ(ini.ReadInteger("s", "k", -99), c.expected.value_or(-99)) << c.value;
    }
    // A missing key gives the default.
    EXPECT_EQ(IniFile::FromBytes("").ReadInteger("s", "k", 5), 5);
    // Blanks at the end of a stored value are lost on reading.
    EXPECT_EQ(IniFile::FromBytes("[s]\r\nk=12 \r\n").ReadInteger("s", "k", -1), 12);
}

// ReadBool returns true for any value ReadInteger accepts that is non-zero. Anything it refuses,
// including "true", "", "$A" and "1.0", returns def unchanged. For example "true" gives false with
// def false and true with def true.
TEST(IniFileRead, Booleans) {
    struct Case {
        const char* value;
        bool def;
        bool expected;
    };
    const Case cases[] = {
        {"1", false, true},   {"0", true, false},   {"2", false, true},     {"-1", false, true},
        {"0x0", true, false}, {"$A", false, false}, {"true", false, false}, {"true", true, true},
        {"", true, true},     {"", false, false},   {"1.0", false, false},
    };
    for (const Case& c : cases) {
        IniFile ini = IniFile::FromBytes("");
        ini.WriteString("s", "k", c.value);
        EXPECT_EQ(ini.ReadBool("s", "k", c.def), c.expected) << c.value << " def " << c.def;
    }
    EXPECT_TRUE(IniFile::FromBytes("").ReadBool("s", "k", true));
    EXPECT_FALSE(IniFile::FromBytes("").ReadBool("s", "k", false));
}

TEST(IniFileWrite, TableOfCases) {
    struct Case {
        const char* what;
        const char* before;  // UTF-8 file text
        // The lambdas capture nothing, so they convert to this plain function pointer.
        void (*change)(IniFile&);
        const char* after;  // UTF-8 text of the written file
    };
    // Expected texts show how writes are placed. A replaced key stays in place, a new key goes to
    // the end of its section, and a new section goes to the end of the file. Names keep their
    // first spelling. Comment lines in a section are dropped, as the "repeated section" case
    // shows, while other lines without "=" stay.
    const Case cases[] = {
        {"new section into an empty file", "",
         [](IniFile& i) { i.WriteString("擁壁Ａ", "延長さ", "12500"); },
         "[擁壁Ａ]\r\n延長さ=12500\r\n\r\n"},
        {"existing key replaced in place", "[s]\r\na=1\r\nb=2\r\n",
         [](IniFile& i) { i.WriteString("s", "a", "9"); }, "[s]\r\na=9\r\nb=2\r\n\r\n"},
        {"new key at the end of its section", "[s]\r\na=1\r\n[t]\r\nb=2\r\n",
         [](IniFile& i) { i.WriteString("s", "c", "3"); },
         "[s]\r\na=1\r\nc=3\r\n\r\n[t]\r\nb=2\r\n\r\n"},
        {"new section at the end", "[t]\r\nb=2\r\n",
         [](IniFile& i) { i.WriteString("s", "a", "1"); }, "[t]\r\nb=2\r\n\r\n[s]\r\na=1\r\n\r\n"},
        {"names keep their first spelling", "[Sec]\r\nKey=1\r\n",
         [](IniFile& i) { i.WriteString("SEC", "KEY", "2"); }, "[Sec]\r\nKey=2\r\n\r\n"},
        {"full-width names too", "[ＡＢ]\r\nＫ=1\r\n",
         [](IniFile& i) { i.WriteString("ａｂ", "ｋ", "2"); }, "[ＡＢ]\r\nＫ=2\r\n\r\n"},
        {"hiragana key is a key of its own", "[s]\r\nベ筋=1\r\n",
         [](IniFile& i) { i.WriteInteger("s", "べ筋", 2); }, "[s]\r\nベ筋=1\r\nべ筋=2\r\n\r\n"},
        {"integers and Booleans", "",
         [](IniFile& i) {
             // WriteBool stores true as 1 and false as 0, as the expected text shows.
             i.WriteInteger("s", "a", -1);
             i.WriteBool("s", "b", true);
             i.WriteBool("s", "c", false);
         },
         "[s]\r\na=-1\r\nb=1\r\nc=0\r\n\r\n"},
        {"first of two keys replaced", "[s]\r\nk=1\r\nk=2\r\n",
         [](IniFile& i) { i.WriteString("s", "k", "3"); }, "[s]\r\nk=3\r\nk=2\r\n\r\n"},
        {"erase a section", "[s]\r\na=1\r\n[t]\r\nb=2\r\n[u]\r\n",
         [](IniFile& i) {
             // The name is matched case-insensitively, so "T" erases section t. Removing t leaves
             // u next after s.
             i.EraseSection("T");
             i.WriteString("u", "c", "3");
         },
         "[s]\r\na=1\r\n\r\n[u]\r\nc=3\r\n\r\n"},
        {"erase a missing section", "[s]\r\n", [](IniFile& i) { i.EraseSection("t"); },
         "[s]\r\n\r\n"},
        {"delete a key and all its repeats", "[s]\r\nk=1\r\nj=2\r\nK=3\r\n",
         [](IniFile& i) { i.DeleteKey("s", "k"); }, "[s]\r\nj=2\r\n\r\n"},
        {"a line without = stays", "[s]\r\nメモ\r\nk=1\r\n",
         [](IniFile& i) { i.WriteString("s", "k", "2"); }, "[s]\r\nメモ\r\nk=2\r\n\r\n"},
        {"unencodable text stored as ?", "", [](IniFile& i) { i.WriteString("s", "k", "é😀"); },
         "[s]\r\nk=??\r\n\r\n"},
        {"empty section written", "[s]\r\n", [](IniFile&) {}, "[s]\r\n\r\n"},
        {"no section: the text stays", "k=v\r\n", [](IniFile&) {}, "k=v\r\n"},
        {"a repeated section continues the first, untouched",
         "[s]\r\na=1\r\n[t]\r\n;c\r\n[S]\r\nc=3\r\n", [](IniFile&) {},
         "[s]\r\na=1\r\nc=3\r\n\r\n[t]\r\n\r\n"},
        {"a repeated section continues the first, written",
         "[s]\r\na=1\r\n[t]\r\nb=2\r\n[S]\r\nc=3\r\n",
         [](IniFile& i) { i.WriteString("s", "d", "4"); },
         "[s]\r\na=1\r\nc=3\r\nd=4\r\n\r\n[t]\r\nb=2\r\n\r\n"},
    };
    for (const Case& c : cases) {
        IniFile ini = FromText(c.before);
        c.change(ini);
        // The whole serialized byte string is compared, so line ends, the blank line after each
        // section and the order all count.
        EXPECT_EQ(ini.Serialize(), vcl::EncodeCp932(c.after)) << c.what;
    }
}

TEST(IniFileWrite, SmallFileByteForByte) {
    TempDir dir;
    const std::string path = dir.File("物件.Fa1");
    WriteBytes(path,
               vcl::EncodeCp932("[擁壁Ａ]\n[設備基礎]\n[Ｕ字側溝　その２]\nコメントではない行\n"));
    // The file on disk uses bare LF, so saving it must turn every line end into CR LF.
    IniFile ini(path);
    ini.WriteString("擁壁Ａ", "延長さ", "12500");
    ini.WriteString("擁壁Ａ", "表面仕上", "コンクリート打放し");
    ini.WriteString("擁壁Ａ", "ベ筋", "1");
    // A hiragana spelling is a different key from the katakana ベ筋 written just above, so both
    // appear in the file.
    ini.WriteInteger("擁壁Ａ", "べ筋", 2);
    ini.WriteString("設備基礎", "Level有無", "1");
    ini.WriteString("設備基礎", "Level差", "");
    // 擁壁ａ folds to 擁壁Ａ and adds to that section under the first spelling.
    ini.WriteString("擁壁ａ", "ﾍﾞｰｽ幅", "600");
    ini.WriteString("Ｕ字側溝　その２", "表", "ソ\\能");
    // This matches Level有無 without regard to case, so the "1" written earlier becomes "0" and the
    // first spelling is kept.
    ini.WriteBool("設備基礎", "LEVEL有無", false);
    const vcl::SaveResult r = ini.UpdateFile();
    ASSERT_TRUE(r.ok) << r.error;
    EXPECT_EQ(ReadBytes(path), ReadBytes(DataFile("written.ini")));
}

TEST(IniFileWrite, FileInTheWrittenFormReadsBackUnchanged) {
    // Each data file is already in the written form, so a load and a save must leave its bytes as
    // they are. loose_expected.ini is the form HandEditedFileTakesTheWrittenForm expects.
    for (const char* name : {"written.ini", "undecodable.ini", "loose_expected.ini"}) {
        TempDir dir;
        const std::string path = dir.File("物件.Fa1");
        const std::string bytes = ReadBytes(DataFile(name));
        ASSERT_FALSE(bytes.empty()) << name;
        WriteBytes(path, bytes);
        const IniFile ini(path);
        const vcl::SaveResult r = ini.UpdateFile();
        ASSERT_TRUE(r.ok) << r.error;
        EXPECT_EQ(ReadBytes(path), bytes) << name;
    }
}

// Whether a save would write the very bytes loaded, told without building them: only a file
// exactly in the written form, unchanged or changed back to the same bytes.
TEST(IniFileWrite, TellsWhetherASaveWouldWriteTheLoadedBytes) {
    struct Case {
        const char* what;
        std::string bytes;
        bool same;
    };
    // A file counts as the written form only if it has CR LF line ends, no blanks around "=", no
    // comments, no repeated section, no byte-order mark and exactly one blank line after each
    // section. Lines before the first section pass only if they already end in CR LF.
    const Case cases[] = {
        {"written form", "[a]\r\nk=v\r\nline\r\n\r\n[b]\r\n\r\n", true},
        {"empty file", "", true},
        {"LF line ends", "[a]\nk=v\n\n", false},
        {"no blank line after the last section", "[a]\r\nk=v\r\n", false},
        {"blanks around =", "[a]\r\nk = v\r\n\r\n", false},
        {"a comment", "[a]\r\n;c\r\nk=v\r\n\r\n", false},
        {"a line before the first section, as written", "x\r\n[a]\r\n\r\n", true},
        {"a line before the first section, LF", "x\n[a]\r\n\r\n", false},
        {"a byte-order mark", "\xEF\xBB\xBF[a]\r\n\r\n", false},
        {"an empty line before the first section", "\r\n[a]\r\n\r\n", false},
        {"a repeated section", "[a]\r\n\r\n[b]\r\n\r\n[a]\r\n\r\n", false},
        {"bytes after the written form", "[a]\r\n\r\n\r\n", false},
        {"a shorter last line", "[a]\r\nk=v\r\n\r", false},
    };
    for (const Case& c : cases) {
        const IniFile ini = IniFile::FromBytes(c.bytes);
        EXPECT_EQ(ini.WritesLoadedBytes(), c.same) << c.what;
        // This ties the quick check to the real comparison of Serialize() with the loaded bytes,
        // in every case.
        EXPECT_EQ(ini.WritesLoadedBytes(), ini.Serialize() == c.bytes) << c.what;
    }
    IniFile ini = IniFile::FromBytes("[a]\r\nk=v\r\n\r\n");
    // Writing back the value already stored leaves the file in its loaded form.
    ini.WriteString("a", "k", "v");
    EXPECT_TRUE(ini.WritesLoadedBytes()) << "the same value written back";
    ini.WriteString("a", "k", "w");
    EXPECT_FALSE(ini.WritesLoadedBytes());
    // The constructor is given a path to no file, so nothing was loaded and the answer is false.
    // By contrast, FromBytes("") counts as loaded and gives true.
    EXPECT_FALSE(IniFile(TempDir().File("ない.Fa1")).WritesLoadedBytes()) << "no file loaded";
}

TEST(IniFileWrite, HandEditedFileTakesTheWrittenForm) {
    // The hand-edited file reads with the usual loose rules. Serialize gives the written form
    // stored in loose_expected.ini.
    const IniFile ini(DataFile("loose.ini"));
    EXPECT_EQ(ini.ReadString("擁壁Ａ", "延長さ", ""), "12500");
    EXPECT_EQ(ini.ReadString("擁壁Ａ", "べ筋", ""), "2");
    EXPECT_TRUE(ini.ReadBool("設備基礎", "Level有無", false));
    EXPECT_EQ(ini.Serialize(), ReadBytes(DataFile("loose_expected.ini")));
}

TEST(IniFileWrite, UndecodableBytesSurviveLoadAndSave) {
    const IniFile ini(DataFile("undecodable.ini"));
    // A byte the codec cannot decode comes back from ReadString as U+10FF81 here. Serialize still
    // reproduces the original bytes.
    EXPECT_EQ(ini.ReadString("バイト", "k3", ""), "\U0010FF81");
    EXPECT_EQ(ini.ReadString("バイト", "表", ""), "ソ");
    EXPECT_EQ(ini.Serialize(), ReadBytes(DataFile("undecodable.ini")));
}

TEST(IniFileWrite, UntouchedBytesAreKeptEvenWhereTheCodecCanonicalises) {
    // 87 90 is NEC's copy of ≒ (81 E0): an untouched key keeps its bytes, and the name matches
    // the character either way.
    const std::string bytes = "[s]\r\n\x87\x90=\x87\x90\r\nk=1\r\n\r\n";
    IniFile ini = IniFile::FromBytes(bytes);
    EXPECT_EQ(ini.ReadString("s", "≒", ""), "≒");
    EXPECT_EQ(ini.Serialize(), bytes);
    ini.WriteString("s", "≒", "≒");  // a written value is stored in the canonical code
    // Only the value was written, so the key keeps its loaded bytes while the value takes the
    // canonical code.
    EXPECT_EQ(ini.Serialize(), "[s]\r\n\x87\x90=\x81\xE0\r\nk=1\r\n\r\n");
}

TEST(IniFileWrite, NamesAreMatchedAsTheyWillBeStored) {
    IniFile ini = IniFile::FromBytes("");
    ini.WriteString("s", "é", "1");
    ini.WriteString("s", "?", "2");  // é is stored as "?": the same key
    EXPECT_EQ(ini.Serialize(), "[s]\r\n?=2\r\n\r\n");
    // The name is encoded before matching, so reading with é finds the key that "?" replaced.
    EXPECT_EQ(ini.ReadString("s", "é", ""), "2");
}

// What an editor or another system may put before the first "[": every pick-up is still read,
// and the written form is that of the file without it.
TEST(IniFilePrefixes, EveryPickUpIsKeptAndThePrefixIsNotWrittenBack) {
    const std::string written =
        vcl::EncodeCp932("[擁壁Ａ通り]\r\n延長さ=12000\r\n\r\n[設備基礎]\r\n延長さ=2\r\n\r\n");
    // Each prefix is placed before the same written text. The checks show that the sections still
    // read and that the prefix is dropped on save.
    for (const prefixes::Prefix& c : prefixes::kPrefixes) {
        TempDir dir;
        const std::string path = dir.File("物件.Fa1");
        WriteBytes(path, c.bytes + written);
        IniFile ini(path);
        EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"擁壁Ａ通り", "設備基礎"}))
            << c.what;
        EXPECT_EQ(ini.ReadString("擁壁Ａ通り", "延長さ", ""), "12000") << c.what;
        // The prefix will not be written back, so a save would differ from the loaded bytes.
        EXPECT_FALSE(ini.WritesLoadedBytes()) << c.what;
        ASSERT_TRUE(ini.UpdateFile().ok) << c.what;
        EXPECT_EQ(ReadBytes(path), written) << c.what;
    }
}

// Blanks before a section line, in ASCII or in CP932 double-byte form, are stripped. Serialize
// writes each section line at the start of its line.
TEST(IniFilePrefixes, BlanksBeforeAnySectionLineAreNoPartOfIt) {
    const IniFile ini =
        IniFile::FromBytes("[a]\r\nk=1\r\n\x81\x40\x81\x40[b]\r\nk=2\r\n \t[c]\r\n");
    EXPECT_EQ(ini.ReadSections(), (std::vector<std::string>{"a", "b", "c"}));
    EXPECT_EQ(ini.ReadInteger("b", "k", 0), 2);
    EXPECT_EQ(ini.Serialize(), "[a]\r\nk=1\r\n\r\n[b]\r\nk=2\r\n\r\n[c]\r\n\r\n");
    // A mark inside the file, and a full-width blank inside the brackets, are text as before.
    EXPECT_EQ(IniFile::FromBytes("[a]\r\n\xEF\xBB\xBF[b]\r\n").ReadSections(),
              std::vector<std::string>{"a"});
    // A full-width blank inside the brackets is kept as part of the name.
    EXPECT_EQ(FromText("[　ｂ]\r\n").ReadSections(), std::vector<std::string>{"　ｂ"});
}

// Lines before the first section belong to no pick-up: a load and the save of an edit keep them
// at the top of the file as they were read, each with CR LF, and read them as nothing.
TEST(IniFileLeadLines, TextBeforeTheFirstSectionIsKeptAcrossLoadAndSave) {
    // Encodes a UTF-8 literal to the CP932 bytes a file holds.
    const auto cp = [](const char* utf8) { return vcl::EncodeCp932(utf8); };
    const struct {
        const char* what;
        std::string lead;  // CP932 bytes before the first section
        std::string kept;  // what the save writes in their place
    } cases[] = {
        {"key lines", cp("延長さ=99\r\nk=v\r\n"), cp("延長さ=99\r\nk=v\r\n")},
        {"comments", cp("; 手で直した\r\n;k=1\r\n"), cp("; 手で直した\r\n;k=1\r\n")},
        {"junk", "\x80\xFD\xFF\r\n" + cp("  ゴミ  \t\r\n") + "\x81\x7F\x01\r\n",
         "\x80\xFD\xFF\r\n" + cp("  ゴミ  \t\r\n") + "\x81\x7F\x01\r\n"},
        {"LF and lone CR line ends", "a\nb\rc\r\n", "a\r\nb\r\nc\r\n"},
        {"empty lines among the text", cp("\r\nメモ\r\n\r\n"), cp("\r\nメモ\r\n\r\n")},
        {"after a byte-order mark", "\xEF\xBB\xBF" + cp("メモ\r\n"), cp("メモ\r\n")},
        {"a section line cut short", cp("[擁壁\r\n"), cp("[擁壁\r\n")},
    };
    for (const auto& c : cases) {
        TempDir dir;
        const std::string path = dir.File("物件.Fa1");
        const std::string& lead = c.lead;
        const std::string& kept = c.kept;
        // Each case puts its lead bytes before the same two sections, so only how the lead is kept
        // differs between cases.
        WriteBytes(path, lead + vcl::EncodeCp932("[擁壁Ａ]\r\n延長さ=1\r\n\r\n[基礎]\r\n\r\n"));
        {
            const IniFile loaded(path);
            EXPECT_EQ(loaded.ReadSections(), (std::vector<std::string>{"擁壁Ａ", "基礎"}))
                << c.what;
            // UpdateFile works on a const object. The block ends `loaded` before the file is read
            // back.
            ASSERT_TRUE(loaded.UpdateFile().ok) << c.what;
        }
        const std::string after_load = ReadBytes(path);
        EXPECT_EQ(after_load, kept + vcl::EncodeCp932("[擁壁Ａ]\r\n延長さ=1\r\n\r\n[基礎]\r\n\r\n"))
            << c.what;
        // After one save the lead is in its kept form, so a fresh load would write the same bytes
        // again.
        EXPECT_TRUE(IniFile(path).WritesLoadedBytes()) << c.what << ": the kept form stays";
        IniFile edited(path);
        edited.WriteString("擁壁Ａ", "延長さ", "2");
        // A new section goes after the existing ones. The kept lead lines stay at the top.
        edited.WriteString("新規", "延長さ", "3");
        ASSERT_TRUE(edited.UpdateFile().ok) << c.what;
        EXPECT_EQ(ReadBytes(path),
                  kept + vcl::EncodeCp932("[擁壁Ａ]\r\n延長さ=2\r\n\r\n[基礎]\r\n\r\n[新規]\r\n"
                                          "延長さ=3\r\n\r\n"))
            << c.what;
    }
}

TEST(IniFileLeadLines, AFileWithoutTextBeforeItsFirstSectionIsWrittenAsBefore) {
    // A lead made only of line ends and blanks, including "\n\r", is dropped. The file serializes
    // as if it began at "[a]".
    for (const std::string lead : {"", "\r\n", "\r\n\r\n", "  \t\r\n", "\n\r"}) {
        const IniFile ini = IniFile::FromBytes(lead + "[a]\r\nk=1\r\n");
        EXPECT_EQ(ini.Serialize(), "[a]\r\nk=1\r\n\r\n") << lead.size();
    }
    // Text alone, with no section at all, is kept; a section added goes after it.
    IniFile alone = FromText("メモ\r\n");
    EXPECT_EQ(alone.Serialize(), vcl::EncodeCp932("メモ\r\n"));
    alone.WriteString("s", "k", "v");
    EXPECT_EQ(alone.Serialize(), vcl::EncodeCp932("メモ\r\n[s]\r\nk=v\r\n\r\n"));
    // A copy keeps them too.
    const IniFile copy = alone;
    EXPECT_EQ(copy.Serialize(), alone.Serialize());
}

TEST(IniFileObject, CopiesAndMovesKeepTheirContent) {
    IniFile a = FromText("[s]\r\nk=1\r\n");
    a.WriteString("s", "j", "2");
    // b is an independent copy, so its change of k to 3 leaves a untouched.
    IniFile b = a;
    b.WriteString("s", "k", "3");
    IniFile c = std::move(a);
    c.WriteString("t", "x", "4");
    // c took over a's content, including the j=2 written before the copy.
    EXPECT_EQ(c.Serialize(), "[s]\r\nk=1\r\nj=2\r\n\r\n[t]\r\nx=4\r\n\r\n");
    EXPECT_EQ(b.Serialize(), "[s]\r\nk=3\r\nj=2\r\n\r\n");
    // A copy assignment into a moved-from object must give it b's full content.
    a = b;  // a moved-from object takes a new value
    a.WriteString("s", "j", "5");
    // "K" folds to k, which still holds b's 3, and the write of j=5 to a leaves b at 2.
    EXPECT_EQ(a.ReadString("s", "K", ""), "3");
    EXPECT_EQ(b.ReadString("s", "j", ""), "2");
    b = std::move(c);
    EXPECT_EQ(b.ReadInteger("T", "X", 0), 4);
}

TEST(IniFileFiles, MissingFileLoadsEmptyAndSaveCreatesIt) {
    TempDir dir;
    const std::string path = dir.File("新規作成.Fa1");
    // A missing file loads as empty, and FileName returns the path as given.
    IniFile ini(path);
    EXPECT_TRUE(ini.ReadSections().empty());
    EXPECT_EQ(ini.FileName(), path);
    ini.WriteString("拾い", "延長さ", "1000");
    ASSERT_TRUE(ini.UpdateFile().ok);
    EXPECT_EQ(ReadBytes(path), vcl::EncodeCp932("[拾い]\r\n延長さ=1000\r\n\r\n"));
    // Only the target is left in the folder, with no temporary file beside it.
    EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"新規作成.Fa1"});
}

TEST(IniFileFiles, UnreadableFileLoadsEmpty) {
    TempDir dir;
    std::filesystem::create_directory(dir.File("folder.Fa1"));
    // A directory at the path, or an empty path, loads as empty without failing.
    EXPECT_TRUE(IniFile(dir.File("folder.Fa1")).ReadSections().empty());
    EXPECT_TRUE(IniFile("").ReadSections().empty());
}

TEST(IniFileFiles, SaveKeepsTheModeAndFollowsALink) {
    TempDir dir;
    const std::string target = dir.File("本物.Fa1");
    const std::string link = dir.File("リンク.Fa1");
    WriteBytes(target, "[s]\r\nk=1\r\n\r\n");
    ASSERT_EQ(::chmod(target.c_str(), 0640), 0);
    std::filesystem::create_symlink(target, link);
    IniFile ini(link);
    ini.WriteString("s", "k", "2");
    ASSERT_TRUE(ini.UpdateFile().ok);
    // The link is still a link and the target got the new bytes, so the save wrote through to the
    // target. The target's mode 0640 is kept too.
    EXPECT_TRUE(std::filesystem::is_symlink(link));
    EXPECT_EQ(ReadBytes(target), "[s]\r\nk=2\r\n\r\n");
    struct stat st;
    ASSERT_EQ(::stat(target.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0640u);
}

// Tests run as root, for whom no folder is read-only: these failures happen all the same.
TEST(IniFileFailedSave, AWriteThatFailsMidwayKeepsTheOldFile) {
    TempDir dir;
    const std::string path = dir.File("物件.Fa1");
    const std::string old = "[s]\r\nk=1\r\n\r\n";
    WriteBytes(path, old);
    IniFile ini(path);
    // A value of 200000 bytes is far beyond the 4096-byte limit set below, so the write is bound
    // to fail part way.
    ini.WriteString("s", "k", std::string(200000, 'x'));

    // A file size limit makes the write of the temporary file fail part way through.
    struct rlimit saved;
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &saved), 0);
    struct rlimit small = saved;
    small.rlim_cur = 4096;
    // The signal is ignored, so exceeding the size limit makes the write fail with an error
    // instead of ending the process.
    const auto saved_handler = signal(SIGXFSZ, SIG_IGN);
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    const vcl::SaveResult r = ini.UpdateFile();
    // The limit and handler are restored before any expectation, so a failed check cannot leave
    // later tests under the small limit.
    setrlimit(RLIMIT_FSIZE, &saved);
    signal(SIGXFSZ, saved_handler);

    EXPECT_FALSE(r.ok);
    // rfind with position 0 equals 0 only when the error begins with this text.
    EXPECT_EQ(r.error.rfind("ファイル「" + path + "」に書き込めません：", 0), 0u) << r.error;
    EXPECT_EQ(ReadBytes(path), old);
    EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"物件.Fa1"}) << "no temporary";
}

TEST(IniFileFailedSave, FolderThatIsAFile) {
    TempDir dir;
    WriteBytes(dir.File("plain"), "bytes");
    // The parent "folder" is a regular file, so nothing can be created under it.
    const std::string path = dir.File("plain") + "/物件.Fa1";
    IniFile ini(path);
    ini.WriteString("s", "k", "v");
    const vcl::SaveResult r = ini.UpdateFile();
    EXPECT_FALSE(r.ok);
    EXPECT_EQ(r.error.rfind("ファイル「" + path + "」に書き込めません：", 0), 0u) << r.error;
    // The file standing in the way keeps its bytes.
    EXPECT_EQ(ReadBytes(dir.File("plain")), "bytes");
}

TEST(IniFileFailedSave, TargetThatIsAFolder) {
    TempDir dir;
    const std::string path = dir.File("物件.Fa1");
    // The target path is a directory, so the save cannot replace it.
    std::filesystem::create_directory(path);
    WriteBytes(path + "/inside", "keep");
    IniFile ini(path);
    ini.WriteString("s", "k", "v");
    const vcl::SaveResult r = ini.UpdateFile();
    EXPECT_FALSE(r.ok);
    // The error names the path, and the directory and its contents stay as they were.
    EXPECT_NE(r.error.find(path), std::string::npos);
    EXPECT_EQ(FolderNames(dir.path()), std::vector<std::string>{"物件.Fa1"}) << "no temporary";
    EXPECT_EQ(ReadBytes(path + "/inside"), "keep");
}

TEST(IniFileNames, SameIniName) {
    // SameIniName folds only ASCII and full-width Latin letters. Kana, width and other symbols
    // must match exactly.
    EXPECT_TRUE(vcl::SameIniName("Level有無", "LEVEL有無"));
    EXPECT_TRUE(vcl::SameIniName("ＣＢ笠木", "ｃｂ笠木"));
    EXPECT_TRUE(vcl::SameIniName("", ""));
    EXPECT_FALSE(vcl::SameIniName("ベース", "べース"));
    EXPECT_FALSE(vcl::SameIniName("ｱ", "ア"));
    EXPECT_FALSE(vcl::SameIniName("A", "Ａ"));
    EXPECT_FALSE(vcl::SameIniName("ａ", "Ａｂ"));
    EXPECT_FALSE(vcl::SameIniName("[", "{"));  // only letters fold
    EXPECT_FALSE(vcl::SameIniName("＠", "｀"));
    // FoldIniName lowercases both ASCII and full-width letters and leaves ＠ unchanged.
    EXPECT_EQ(vcl::FoldIniName("AbＡｂＺ＠"), "abａｂｚ＠");
}

// Bad input never crashes, and what it gives is stable: a second load and save change nothing.
void ExpectStable(const std::string& bytes) {
    const IniFile first = IniFile::FromBytes(bytes);
    const std::string written = first.Serialize();
    // One round of load and serialize must reach a fixed point, so serializing the result again
    // changes nothing.
    EXPECT_EQ(IniFile::FromBytes(written).Serialize(), written);
}

TEST(IniFileBadInput, InvalidCp932AndBinaryGarbage) {
    ExpectStable("[\x81]\r\n\x82=\xFF\xFE\r\n\x80\r\n");
    // A section name ending in a lone lead byte is written with a blank before the "]".
    const IniFile lone = IniFile::FromBytes("[\x90 ]\r\nk=v\r\n");
    EXPECT_EQ(lone.Serialize(), "[\x90 ]\r\nk=v\r\n\r\n");
    ExpectStable("[\x90 ]\r\nk=v\r\n");
    // The explicit length of 16 keeps the embedded NUL bytes, which a plain literal would cut at
    // the first NUL.
    ExpectStable(std::string("[s]\r\nk=\0v\0\r\n\0\0\0", 16));
    // A fixed seed makes the garbage, and any failure, the same on every run.
    std::mt19937 rng(42);
    std::uniform_int_distribution<int> byte(0, 255);
    for (int round = 0; round < 20; ++round) {
        std::string garbage(50000, '\0');
        for (char& c : garbage) c = static_cast<char>(byte(rng));
        // Mostly garbage with some structure, so sections and keys occur.
        for (std::size_t i = 0; i < garbage.size(); i += 97) garbage.replace(i, 5, "\n[s]\n");
        ExpectStable(garbage);
    }
}

TEST(IniFileBadInput, OneMegabyteLine) {
    const std::string value(1 << 20, 'v');
    // The 1 MiB run of "[" has no closing bracket and no "=", so it is neither a section nor a
    // key.
    const IniFile ini =
        IniFile::FromBytes("[s]\r\nk=" + value + "\r\n" + std::string(1 << 20, '['));
    EXPECT_EQ(ini.ReadString("s", "k", ""), value);
    // The section still holds only k.
    EXPECT_EQ(ini.ReadSection("s").size(), 1u);
}

// The largest property the programs read (a larger one is refused, see test_odd_files.cpp) loads
// and saves whole.
TEST(IniFileBadInput, FileJustBelowTheReadLimit) {
    TempDir dir;
    const std::string path = dir.File("大きい.Fa1");
    // The file is kept one MiB under the read limit, so it must load whole rather than be refused.
    constexpr std::size_t kSize = vcl::kMaxReadFileBytes - (1u << 20);
    {
        const std::string line =
            vcl::EncodeCp932("表面仕上=コンクリート打放し、金ごて押さえ、目地共") +
            std::string(40, '=') + "\r\n";
        std::string block;
        for (int k = 0; k < 1000; ++k) block += line;
        std::string bytes;
        bytes.reserve(kSize);
        // Blocks are added only while the next one and a section line, allowed 20 bytes, still fit
        // under kSize.
        for (int s = 0; bytes.size() + block.size() + 20 < kSize; ++s)
            bytes += vcl::EncodeCp932("[拾い" + std::to_string(s) + "]\r\n") + block;
        WriteBytes(path, bytes);
    }
    const auto start = std::chrono::steady_clock::now();
    IniFile ini(path);
    // ReadString returns UTF-8, so its first 9 bytes are the first three characters of the value.
    EXPECT_EQ(ini.ReadString("拾い7", "表面仕上", "").substr(0, 9), "コンク");
    ini.WriteString("拾い7", "延長さ", "1");
    ASSERT_TRUE(ini.UpdateFile().ok);
    // The loop can stop short by up to a block and a section line, so the check allows a MiB below
    // kSize.
    EXPECT_GE(std::filesystem::file_size(path), kSize - (1u << 20));
    EXPECT_EQ(IniFile(path).ReadString("拾い7", "延長さ", ""), "1") << "the saved file reads";
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
    // The time is only printed; nothing here asserts on it.
    std::cout << "63 MiB load and save: " << seconds.count() << " s\n";
}

TEST(IniFileScale, ManyKeysInOneSectionStayFast) {
    // Look-ups go through a hash index in long sections: 100,000 new keys do not take quadratic
    // time.
    IniFile ini = IniFile::FromBytes("");
    const auto start = std::chrono::steady_clock::now();
    // Each write adds a new key to one growing section. ReadInteger then checks every seventh key.
    for (int k = 0; k < 100000; ++k) ini.WriteInteger("拾い", "キー" + std::to_string(k), k);
    for (int k = 0; k < 100000; k += 7)
        ASSERT_EQ(ini.ReadInteger("拾い", "キー" + std::to_string(k), -1), k);
    // 20000 new sections test that adding sections does not slow down as the count grows.
    for (int s = 0; s < 20000; ++s) ini.WriteInteger("区間" + std::to_string(s), "k", s);
    // "K" folds to the key k written in each section.
    EXPECT_EQ(ini.ReadInteger("区間19999", "K", -1), 19999);
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start);
    // The sanitizer build takes about 5 s on two busy cores: the guard leaves it twelve times that,
    // and quadratic look-ups would still take minutes.
    EXPECT_LT(seconds.count(), 60.0);
}

}  // namespace
