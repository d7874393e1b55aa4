// Writes the sheet that the manual's 集計表の読み方 explains: on a temporary home folder made
// from the shipped data, mirvak's program block starts on the sample property, the pick-up
// 擁壁Ａ通り is calculated with 演算実行 and written with ﾃｷｽﾄ出力 (連続Text出力 and 画面表示 not
// marked, as on a fresh start), and the lines of the text file it wrote, decoded from code page
// 932, go to OUT_FILE as UTF-8 with LF line ends.
//
//   manual_sample_sheet DATA_DIR OUT_FILE
//
// DATA_DIR is the repository's data/ folder (Qrtt.dat, the three pictures, サンプル物件.Fa1).
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#include "main/mirvak_program.h"
#include "platform/ini_file.h"
#include "platform/testing/scripted_services.h"
#include "platform/text_file.h"

namespace {

namespace fs = std::filesystem;

constexpr const char* kSampleProperty = "サンプル物件.Fa1";
constexpr const char* kPickUp = "擁壁Ａ通り";
const char* const kDataFiles[] = {"Qrtt.dat", "擁壁１.bmp", "設備基礎.bmp", "Ｕ字側溝.bmp",
                                  kSampleProperty};

// A fresh folder under the system's temporary folder, removed with everything in it at the end.
class TemporaryHome {
  public:
    TemporaryHome() {
        std::string pattern = (fs::temp_directory_path() / "mirvak-sample-XXXXXX").string();
        if (::mkdtemp(pattern.data()) == nullptr)
            throw std::runtime_error("cannot make a temporary folder");
        path_ = pattern;
    }
    ~TemporaryHome() {
        std::error_code ec;
        fs::current_path(fs::temp_directory_path(), ec);
        fs::remove_all(path_, ec);
    }
    TemporaryHome(const TemporaryHome&) = delete;
    TemporaryHome& operator=(const TemporaryHome&) = delete;
    std::string File(const std::string& name) const { return (path_ / name).string(); }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
};

// The home folder as the start command prepares it: the shipped files, and "Qrtt.dat" naming
// the sample property there as the last property.
void PrepareHome(const fs::path& data_dir, const TemporaryHome& home) {
    for (const char* name : kDataFiles) fs::copy_file(data_dir / name, home.Path() / name);
    vcl::IniFile data(home.File("Qrtt.dat"));
    data.WriteString("出力ファイル名", "DL", home.File(kSampleProperty));
    const vcl::SaveResult saved = data.UpdateFile();
    if (!saved.ok) throw std::runtime_error(saved.error);
}

void Fail(const std::string& why, const vcl::testing::ScriptedServices& services) {
    std::fprintf(stderr, "manual_sample_sheet: %s\n", why.c_str());
    for (const std::string& message : services.Messages())
        std::fprintf(stderr, "  message shown: %s\n", message.c_str());
    throw std::runtime_error("no sample sheet");
}

// The lines of the text output of the pick-up, as the text file holds them.
std::vector<std::string> TextOutputLines(const TemporaryHome& home) {
    vcl::testing::ScriptedServices services;
    fs::current_path(home.Path());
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
    const std::string output = home.File("sample.txt");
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
        std::fprintf(stderr, "usage: manual_sample_sheet DATA_DIR OUT_FILE\n");
        return 2;
    }
    try {
        const fs::path data_dir = fs::absolute(argv[1]);
        const fs::path out_file = fs::absolute(argv[2]);
        std::vector<std::string> lines;
        {
            const TemporaryHome home;
            PrepareHome(data_dir, home);
            lines = TextOutputLines(home);
        }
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
