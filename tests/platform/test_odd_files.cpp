// Every reader of the platform refuses what is no regular file, and a file beyond the size the
// programs read, at once: a FIFO without a writer, a device that never ends, a huge file. Each
// read runs in a child process with bounds of its own, so a reader that blocks fails the test.
#include <gtest/gtest.h>

#include <functional>

#include "file_helpers.h"
#include "platform/ini_file.h"
#include "platform/text_file.h"
#include "tests/support/bounded_child.h"
#include "tests/support/odd_files.h"

namespace {

using oddfiles::Kind;
using oddfiles::OddFile;
using testfiles::TempDir;

// The head of the too-large file: a property's section, which a read that took it would show.
const std::string kHead = "[s]\r\nk=v\r\n\r\n";

struct Reader {
    const char* name;
    // What the reader gives for `path`: its error, or what it read.
    std::string (*read)(const std::string& path);
    // What it gives for a refused odd file.
    std::string (*refused)(Kind kind, const std::string& path);
};

std::string ViaReadFileBytes(const std::string& path) {
    std::string bytes = "stale";
    std::string error;
    if (!vcl::ReadFileBytes(path, bytes, error)) return bytes.empty() ? error : "bytes kept";
    return "read " + std::to_string(bytes.size()) + " bytes";
}

std::string ViaReadTextLines(const std::string& path) {
    const vcl::TextReadResult r = vcl::ReadTextLines(path);
    if (!r.ok) return r.lines.empty() ? r.error : "lines given";
    return "read " + std::to_string(r.lines.size()) + " lines";
}

// An INI object loads what it cannot read as empty.
std::string ViaIniFile(const std::string& path) {
    return std::to_string(vcl::IniFile(path).ReadSections().size()) + " sections";
}

const Reader kReaders[] = {
    {"ReadFileBytes", ViaReadFileBytes, oddfiles::ReadRefusal},
    {"ReadTextLines", ViaReadTextLines, oddfiles::ReadRefusal},
    {"IniFile", ViaIniFile, [](Kind, const std::string&) { return std::string("0 sections"); }},
};

class OddFileRead : public ::testing::TestWithParam<OddFile> {};

TEST_P(OddFileRead, EveryReaderRefusesItAtOnce) {
    const Kind kind = GetParam().kind;
    TempDir dir;
    const std::string path = dir.File("odd.txt");
    ASSERT_TRUE(oddfiles::Make(kind, path, kHead));
    for (const Reader& reader : kReaders) {
        const testchild::Outcome got = testchild::RunBounded([&] { return reader.read(path); });
        ASSERT_TRUE(got.finished) << reader.name << ": " << got.text;
        EXPECT_EQ(got.text, reader.refused(kind, path)) << reader.name;
        EXPECT_TRUE(oddfiles::StillThere(kind, path)) << reader.name;
    }
}

INSTANTIATE_TEST_SUITE_P(Kinds, OddFileRead, ::testing::ValuesIn(oddfiles::kOddFiles),
                         [](const ::testing::TestParamInfo<OddFile>& info) {
                             return std::string(info.param.name);
                         });

// The link tovelbra's user may choose: zero.txt -> /dev/zero. Only read, never written.
TEST(ReadLimits, ALinkToTheSystemsZeroDeviceIsRefused) {
    TempDir dir;
    const std::string path = dir.File("zero.txt");
    ASSERT_EQ(::symlink("/dev/zero", path.c_str()), 0);
    const testchild::Outcome got = testchild::RunBounded([&] { return ViaReadTextLines(path); });
    ASSERT_TRUE(got.finished) << got.text;
    EXPECT_EQ(got.text, oddfiles::ReadRefusal(Kind::ZeroDevice, path));
}

// A file of exactly the limit is read; its hole reads as zero bytes.
TEST(ReadLimits, AFileOfTheLimitIsRead) {
    TempDir dir;
    const std::string path = dir.File("limit.txt");
    ASSERT_TRUE(oddfiles::Make(Kind::TooLarge, path, kHead));
    ASSERT_EQ(::truncate(path.c_str(), static_cast<off_t>(vcl::kMaxReadFileBytes)), 0);
    const testchild::Outcome got = testchild::RunBounded([&] { return ViaReadFileBytes(path); });
    ASSERT_TRUE(got.finished) << got.text;
    EXPECT_EQ(got.text, "read " + std::to_string(vcl::kMaxReadFileBytes) + " bytes");
}

// A regular file is read whole although it was opened without blocking.
TEST(ReadLimits, ARegularFileReadsAsBefore) {
    TempDir dir;
    const std::string path = dir.File("a.txt");
    std::string bytes;
    for (int i = 0; i < 100000; ++i) bytes += "line " + std::to_string(i) + "\r\n";
    testfiles::WriteBytes(path, bytes);
    std::string read;
    std::string error;
    ASSERT_TRUE(vcl::ReadFileBytes(path, read, error)) << error;
    EXPECT_EQ(read, bytes);
    EXPECT_EQ(vcl::ReadTextLines(path).lines.size(), 100000u);
}

}  // namespace
