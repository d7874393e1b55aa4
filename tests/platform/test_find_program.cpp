// The lookup of a program: beside the running executable, then in the current folder, then along
// PATH; only executable files count.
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
        for (const char* d : {"exe", "cur", "p1", "p2"}) fs::create_directories(root.File(d));
    }
    std::string Dir(const char* d) const { return root.File(d); }
    std::string Place(const char* d, mode_t mode = 0755) {
        const std::string path = Dir(d) + "/tovelbra";
        std::ofstream(path) << "#!/bin/sh\n";
        ::chmod(path.c_str(), mode);
        return path;
    }
    std::string Find() const { return vcl::FindProgram("tovelbra", Dir("exe"), Dir("cur")); }

    testfiles::TempDir root;
    testenv::ScopedEnv path{"PATH", Dir("p1") + "::" + Dir("p2")};
};

TEST_F(FindProgramTest, BesideTheExecutableThenTheCurrentFolderThenThePath) {
    EXPECT_EQ(Find(), "");
    const std::string p2 = Place("p2");
    EXPECT_EQ(Find(), p2);
    const std::string p1 = Place("p1");
    EXPECT_EQ(Find(), p1);
    const std::string cur = Place("cur");
    EXPECT_EQ(Find(), cur);
    const std::string exe = Place("exe");
    EXPECT_EQ(Find(), exe);
}

TEST_F(FindProgramTest, OnlyExecutableFilesCount) {
    Place("exe", 0644);
    fs::create_directory(Dir("cur") + "/tovelbra");
    const std::string p2 = Place("p2");
    EXPECT_EQ(Find(), p2);
}

}  // namespace
