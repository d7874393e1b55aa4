// Helpers of tovelbra's tests: a session in a fresh current folder, text output files written as
// mirvak's continuous form writes them, and the print jobs read back from the recording printer.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "main_test_support.h"
#include "platform/testing/scripted_services.h"
#include "sheetprinter/tovelbra_program.h"
#include "tests/support/scoped_env.h"

namespace st {

// One line end of the text output, and its block end line.
inline constexpr const char* kCrLf = "\r\n";
inline constexpr const char* kBlockEnd = "\n\r\r\n";

// The lines of one sheet of the continuous form: line 0 is the kind marker "【物件名：NAME】K",
// then `count - 1` lines "NAME line i".
std::vector<std::string> SheetLines(const std::string& name, char kind, int count = 24);
// The lines as a file's bytes in CP932, each followed by CR LF.
std::string FileBytes(const std::vector<std::string>& lines);

// One print job of the recording printer.
struct Job {
    std::string title;
    std::vector<std::string> texts;  // every text drawn, in order
    std::string picture;             // the file name of the picture drawn
};
std::vector<Job> JobsOf(const std::vector<std::string>& calls);

// tovelbra started in a fresh current folder holding the three pictures, its home folder HOME
// there too (without "仕上拾い" unless a test makes it), its main window shown.
class TovelbraTest : public ::testing::Test {
  protected:
    TovelbraTest();

    // Writes the file and chooses it through Button1.
    void Read(const std::string& bytes);
    std::vector<Job> Jobs() const { return JobsOf(services.printer.Calls()); }
    std::vector<vcl::testing::Event::Type> EventTypes() const;

    mt::TempFolder folder;
    testenv::ScopedEnv home{"HOME", folder.Path()};
    vcl::testing::ScriptedServices services;
    TovelbraProgram program{services};
    tovelbra::TForm1* f = nullptr;
    std::string file = folder.File("出力.txt");
};

}  // namespace st
