// A load writes the property file back; when that would write the very bytes on disk, the file
// is left alone (no synced rewrite), and otherwise it is replaced as before.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include "main_test_support.h"

namespace {

ino_t Inode(const std::string& path) {
    struct stat st {};
    EXPECT_EQ(::stat(path.c_str(), &st), 0);
    return st.st_ino;
}

TEST(UnchangedWrite, ALoadOfAnUnchangedFileKeepsTheFile) {
    mt::TempFolder home;
    mt::Window w(home.Path());
    const std::string file = home.File("p.Fa1");
    mt::WriteBytes(file, mt::ReadBytes(mt::Fixture("session_property.Fa1")));
    ASSERT_TRUE(w.f.ListInput("擁壁A", file));  // the first load gives the file its written form
    const std::string written = mt::ReadBytes(file);
    const ino_t before = Inode(file);
    ASSERT_TRUE(w.f.ListInput("基礎B", file));
    EXPECT_EQ(Inode(file), before) << "the same bytes are not written again";
    EXPECT_EQ(mt::ReadBytes(file), written);
}

TEST(UnchangedWrite, ALoadThatChangesTheBytesReplacesTheFile) {
    mt::TempFolder home;
    mt::Window w(home.Path());
    const std::string file = home.File("p.Fa1");
    // No empty line after the section: the written form differs.
    mt::WriteBytes(file, mt::Cp932("[A]\r\n延長さ=5000\r\n"));
    const ino_t before = Inode(file);
    ASSERT_TRUE(w.f.ListInput("A", file));
    EXPECT_NE(Inode(file), before);
    EXPECT_EQ(mt::ReadBytes(file), mt::Cp932("[A]\r\n延長さ=5000\r\n\r\n"));
}

}  // namespace
