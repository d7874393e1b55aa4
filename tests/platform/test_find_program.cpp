// The lookup of a program: beside the running executable, then along PATH, never in the current
// folder; only executable files count.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "file_helpers.h"
#include "platform/filesys.h"
#include "tests/support/scoped_env.h"

namespace {

namespace fs = std::filesystem;

class FindProgramTest : public ::testing::Test {
  protected:
    void SetUp() override {
        for (const char* d : {"exe", "cur", "cur/bin", "p1", "p2"})
            fs::create_directories(root.File(d));
        old_dir = fs::current_path();
        fs::current_path(Dir("cur"));
    }
    void TearDown() override { fs::current_path(old_dir); }
    std::string Dir(const char* d) const { return root.File(d); }
    std::string Place(const char* d, mode_t mode = 0755) {
        const std::string path = Dir(d) + "/tovelbra";
        std::ofstream(path) << "#!/bin/sh\n";
        ::chmod(path.c_str(), mode);
        return path;
    }
    std::string Find() const { return vcl::FindProgram("tovelbra", Dir("exe")); }

    testfiles::TempDir root;
    fs::path old_dir;
    testenv::ScopedEnv path{"PATH", Dir("p1") + ":" + Dir("p2")};
};

TEST_F(FindProgramTest, BesideTheExecutableThenThePath) {
    EXPECT_EQ(Find(), "");
    const std::string p2 = Place("p2");
    EXPECT_EQ(Find(), p2);
    const std::string p1 = Place("p1");
    EXPECT_EQ(Find(), p1);
    const std::string exe = Place("exe");
    EXPECT_EQ(Find(), exe);
}

// A program in the current folder, or in a folder of it, is never found: neither directly nor
// through a PATH entry that names a place in the current folder.
TEST_F(FindProgramTest, NeverInTheCurrentFolder) {
    Place("cur");
    Place("cur/bin");
    const std::string p2 = Place("p2");
    const std::string before_p2[] = {Dir("p1") + "::", ":", ".:", "./:", "bin:", "./bin:"};
    for (const std::string& entries : before_p2) {
        testenv::ScopedEnv along{"PATH", entries + Dir("p2")};
        EXPECT_EQ(Find(), p2) << "PATH=" << entries << "...";
    }
    fs::remove(p2);
    testenv::ScopedEnv along{"PATH", ".:bin::" + Dir("p1") + ":"};
    EXPECT_EQ(Find(), "");
}

TEST_F(FindProgramTest, OnlyExecutableFilesCount) {
    Place("exe", 0644);
    fs::create_directory(Dir("p1") + "/tovelbra");
    const std::string p2 = Place("p2");
    EXPECT_EQ(Find(), p2);
}

}  // namespace
