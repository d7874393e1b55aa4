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

// The text output files and the print jobs, as mirvak's tests read and write them.
using mt::FileBytes;
using mt::Job;
using mt::JobsOf;
using mt::kBlockEnd;

// The lines of one sheet of the continuous form: line 0 is the kind marker "【物件名：NAME】K",
// then `count - 1` lines "NAME line i".
std::vector<std::string> SheetLines(const std::string& name, char kind, int count = 24);

// tovelbra started in a fresh current folder holding the three pictures, its home folder HOME
// there too (without "仕上拾い" unless a test makes it), its main window shown.
class TovelbraTest : public ::testing::Test {
  protected:
    TovelbraTest();

    // Writes the file and chooses it through Button1.
    void Read(const std::string& bytes);
    std::vector<Job> Jobs() const { return JobsOf(services.printer.Calls()); }
    std::vector<vcl::testing::Event::Type> EventTypes() const { return mt::EventTypes(services); }

    mt::TempFolder folder;
    testenv::ScopedEnv home{"HOME", folder.Path()};
    vcl::testing::ScriptedServices services;
    TovelbraProgram program{services};
    tovelbra::TForm1* f = nullptr;
    std::string file = folder.File("出力.txt");
};

}  // namespace st
