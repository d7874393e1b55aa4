// Writes the sheet that the manual's 集計表の読み方 explains: in a home folder that
// scripts/prepare-home made, mirvak's program block starts on the sample property, the pick-up
// 擁壁Ａ通り is calculated with 演算実行 and written with ﾃｷｽﾄ出力 (連続Text出力 and 画面表示 not
// marked, as on a fresh start), and the lines of the text file it wrote, decoded from code page
// 932, go to OUT_FILE as UTF-8 with LF line ends.
//
//   manual_sample_sheet HOME OUT_FILE
//
// The text output is written into HOME as sample.txt.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <fstream>
#include <stdexcept>
#include <string>
#include <vector>

#include "main/mirvak_program.h"
#include "platform/testing/scripted_services.h"
#include "platform/text_file.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kPickUp = "擁壁Ａ通り";

void Fail(const std::string& why, const vcl::testing::ScriptedServices& services) {
    std::fprintf(stderr, "manual_sample_sheet: %s\n", why.c_str());
    for (const std::string& message : services.Messages())
        std::fprintf(stderr, "  message shown: %s\n", message.c_str());
    throw std::runtime_error("no sample sheet");
}

// The lines of the text output of the pick-up, as the text file holds them.
std::vector<std::string> TextOutputLines(const fs::path& home) {
    vcl::testing::ScriptedServices services;
    fs::current_path(home);
    MirvakProgram program(services, {});
    if (!program.Start()) Fail("mirvak did not start", services);
    program.ShowMainForm();
    if (program.App().Terminated()) Fail("mirvak ended at its start", services);

    TForm1& f = program.Form1();
    const int index = f.ComboBox1.IndexOf(kPickUp);
    if (index < 0) Fail(std::string("the sample property has no pick-up ") + kPickUp, services);
    if (f.ComboBox1.ItemIndex() != index) {
        f.ComboBox1.UserDropDown();
        f.ComboBox1.UserSelect(index);
    }
    f.D1.UserClick();  // 数量算出 → 演算実行
    const std::string output = (home / "sample.txt").string();
    services.AnswerOpenFile(output);
    f.T1.UserClick();  // 数量算出 → ﾃｷｽﾄ出力
    if (!services.AllAnswersUsed()) Fail("ﾃｷｽﾄ出力 did not open its dialog", services);
    if (!services.Messages().empty()) Fail("the program showed a message", services);

    vcl::TextReadResult read = vcl::ReadTextLines(output);
    if (!read.ok) Fail("the text output cannot be read: " + read.error, services);
    return read.lines;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: manual_sample_sheet HOME OUT_FILE\n");
        return 2;
    }
    try {
        const fs::path home = fs::absolute(argv[1]);
        const fs::path out_file = fs::absolute(argv[2]);
        const std::vector<std::string> lines = TextOutputLines(home);
        std::string text;
        for (const std::string& line : lines) text += line + "\n";
        std::ofstream out(out_file, std::ios::binary | std::ios::trunc);
        out << text;
        out.close();
        if (!out) {
            std::fprintf(stderr, "manual_sample_sheet: cannot write %s\n", out_file.c_str());
            return 1;
        }
    } catch (const std::exception& e) {
        std::fprintf(stderr, "manual_sample_sheet: %s\n", e.what());
        return 1;
    }
    return 0;
}
