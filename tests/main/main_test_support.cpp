/*
 * Support for the main-window tests. TempFolder creates a fresh folder, makes it the working
 * directory and restores and removes it when destroyed. Byte helpers read and write files exactly,
 * with CP932 lines ended by CR LF. Session and Window start a program or a bare main form on the
 * test's services. JobsOf turns recorded printer calls into jobs, and the manual and message
 * helpers check what the services were asked.
 */
#include "main_test_support.h"

#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <stdexcept>

#include "platform/codec.h"
#include "print/user_manual.h"

namespace mt {

namespace fs = std::filesystem;

TempFolder::TempFolder() {
    // The process id plus this per-process counter give each folder its own name. A folder left
    // behind under that name is removed first.
    static std::atomic<int> counter{0};
    previous_ = fs::current_path().string();
    const fs::path dir = fs::temp_directory_path() / ("mirvak-main-" + std::to_string(::getpid()) +
                                                      "-" + std::to_string(counter++));
    fs::remove_all(dir);
    fs::create_directories(dir);
    // The canonical form resolves symlinks in the temporary path, so path_ is the resolved path.
    path_ = fs::canonical(dir).string();
    fs::current_path(path_);
}

// The error_code overloads keep the destructor from throwing. The old directory is restored before
// the folder is removed.
TempFolder::~TempFolder() {
    std::error_code ec;
    fs::current_path(previous_, ec);
    fs::remove_all(path_, ec);
}

std::vector<std::string> TempFolder::Entries() const {
    std::vector<std::string> names;
    // Lists only the top level, as bare file names.
    for (const auto& e : fs::directory_iterator(path_)) names.push_back(e.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

std::string Fixture(const std::string& name) {
    return std::string(MIRVAK_TEST_DATA_DIR) + "/main/" + name;
}

std::string ShippedData(const std::string& name) {
    return std::string(MIRVAK_DATA_DIR) + "/" + name;
}

std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    // Throws when the file cannot be opened. Reading through istreambuf_iterator keeps every byte,
    // CR included.
    if (!in) throw std::runtime_error("cannot read " + path);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteBytes(const std::string& path, const std::string& bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
    // The stream state is checked after the write, so a failed or short write also throws.
    if (!out) throw std::runtime_error("cannot write " + path);
}

std::string ReplaceAll(std::string text, const std::string& from, const std::string& to) {
    // The search resumes after the inserted text, so text that "to" brings in is never replaced
    // again. For example, "aa" with "a" to "ab" gives "aba", then the search resumes at index 2
    // and gives "abab".
    for (std::size_t at = text.find(from); at != std::string::npos;
         at = text.find(from, at + to.size()))
        text.replace(at, from.size(), to);
    return text;
}

std::string Cp932(const std::string& utf8) { return vcl::EncodeCp932(utf8); }

bool Session::Start(std::vector<std::string> args) {
    // Each call builds a new program and drops the previous one.
    program = std::make_unique<MirvakProgram>(services, std::move(args));
    return program->Start();
}

void Session::Open(std::vector<std::string> args) {
    // Shows the main form only when the start succeeded.
    if (Start(std::move(args))) program->ShowMainForm();
}

Window::Window(const std::string& home_dir) {
    // FormCreate runs before HomeDir is set, and ActList runs after it.
    f.FormCreate();
    f.HomeDir = home_dir;
    f.ActList();
}

void PrepareDataFile(TempFolder& home, const std::string& property, bool with_output_dir) {
    PrepareDataFile(home, property, with_output_dir, ReadBytes(Fixture("Qrtt.dat")));
}

void PrepareDataFile(TempFolder& home, const std::string& property, bool with_output_dir,
                     const std::string& data_bytes) {
    // Writes the data file first, then stores the property name under key DL and, if asked, the
    // home folder under key TF.
    WriteBytes(home.File("Qrtt.dat"), data_bytes);
    vcl::IniFile data(home.File("Qrtt.dat"));
    data.WriteString("出力ファイル名", "DL", property);
    if (with_output_dir) data.WriteString("出力ファイル名", "TF", home.Path());
    // ASSERT inside a void helper ends only this helper; the caller goes on unless it checks for a
    // fatal failure.
    ASSERT_TRUE(data.UpdateFile().ok);
}

std::string FileBytes(const std::vector<std::string>& lines) {
    std::string bytes;
    // Every line ends with CR LF, the last one too.
    for (const std::string& line : lines) bytes += vcl::EncodeCp932(line) + "\r\n";
    return bytes;
}

std::vector<ManualCase> ManualCases(const std::string& root) {
    auto manual = [&](const std::string& tree, const std::string& page) {
        const fs::path path = fs::path(root) / tree / page;
        fs::create_directories(path.parent_path());
        WriteBytes(path.string(), "<html></html>");
        return path.string();
    };
    auto folder = [&](const std::string& tree, const std::string& programs) {
        const fs::path path = fs::path(root) / tree / programs;
        fs::create_directories(path);
        return path.string();
    };
    // The "both" tree holds two manuals, and the expected one is the share copy. The "missing"
    // tree has only a program folder.
    const std::string installed = manual("installed", "share/mirvak/manual/index.html");
    const std::string built = manual("built", "docs/manual/index.html");
    const std::string both = manual("both", "share/mirvak/manual/index.html");
    manual("both", "libexec/docs/manual/index.html");
    const std::string missing = root + "/missing";
    return {
        {"the installed manual", folder("installed", "libexec/mirvak"), true, {installed}, {}},
        {"the build's manual", folder("built", "bin"), true, {built}, {}},
        {"the installed one first", folder("both", "libexec/mirvak"), true, {both}, {}},
        {"no manual",
         folder("missing", "libexec/mirvak"),
         true,
         {},
         {std::string(kManualMissingMessage) + "\n\r" + missing +
          "/share/mirvak/manual/index.html\n\r" + missing + "/libexec/docs/manual/index.html"}},
        {"no browser",
         folder("installed", "libexec/mirvak"),
         false,
         {installed},
         {kManualNotOpenedMessage + installed}},
    };
}

void ExpectManualCases(const std::string& root,
                       const std::function<vcl::testing::ScriptedServices&()>& window,
                       const std::function<void()>& open) {
    // For each case, a window is taken from the callback, the program folder and browser outcome
    // are set, and events are cleared before open runs.
    for (const ManualCase& c : ManualCases(root)) {
        vcl::testing::ScriptedServices& services = window();
        services.program_folder = c.program_folder;
        services.document_opens = c.browser_starts;
        services.ClearEvents();
        open();
        EXPECT_EQ(services.DocumentsOpened(), c.opened) << c.what;
        EXPECT_EQ(services.Messages(), c.messages) << c.what;
        // An opened document and a message each count as one event, so any other request fails
        // this check.
        EXPECT_EQ(services.Events().size(), c.opened.size() + c.messages.size())
            << c.what << ": nothing else is asked";
    }
}

std::vector<vcl::testing::Event::Type> EventTypes(const vcl::testing::ScriptedServices& services) {
    std::vector<vcl::testing::Event::Type> types;
    for (const vcl::testing::Event& e : services.Events()) types.push_back(e.type);
    return types;
}

namespace {

// "text X Y TEXT" and "picture L T R B SOURCE": the part after the given number of blanks.
std::string After(const std::string& call, int blanks) {
    std::size_t at = 0;
    // Each search starts one past the last blank. For "text 10 20 A B" with 3 blanks, the blanks
    // are at 4, 7 and 10, giving "A B", with the blanks inside the text kept. Too few blanks give
    // an empty string.
    for (int i = 0; i < blanks && at != std::string::npos; ++i) at = call.find(' ', at + 1);
    return at == std::string::npos ? std::string() : call.substr(at + 1);
}

// rfind anchored at 0 tests only the prefix.
bool Starts(const std::string& s, const char* prefix) { return s.rfind(prefix, 0) == 0; }

}  // namespace

std::vector<Job> JobsOf(const std::vector<std::string>& calls) {
    std::vector<Job> jobs;
    for (const std::string& call : calls) {
        // The title is everything after "begin ", and calls before the first begin are skipped.
        if (Starts(call, "begin ")) {
            jobs.push_back({call.substr(6), {}, {}});
        } else if (jobs.empty()) {
            continue;
        } else if (Starts(call, "text ")) {
            jobs.back().texts.push_back(After(call, 3));
        } else if (Starts(call, "picture ")) {
            const std::string source = After(call, 5);
            // Keeps only the file name after the last '/'. With no '/', npos + 1 is 0 and the
            // whole source is kept.
            jobs.back().picture = source.substr(source.rfind('/') + 1);
        }
    }
    return jobs;
}

std::string ThreePickUps() {
    const std::string base = ReadBytes(Fixture("session_property.Fa1"));
    // Takes the bytes before the CP932 section header [基礎B], the first pick-up, and appends them
    // renamed to [擁壁C] as a third pick-up.
    const std::string wall = base.substr(0, base.find(Cp932("[基礎B]")));
    return base + ReplaceAll(wall, Cp932("[擁壁A]"), Cp932("[擁壁C]"));
}

void EnterKind(Window& w, Kind k) {
    if (k == Kind::Wall) return;
    // The answer is queued before the click, for the question the kind switch asks.
    w.services.AnswerQuestion(true);
    if (k == Kind::Base)
        w.f.B1Click();
    else
        w.f.U2Click();
}

void ExpectTooLargeMessage(const std::vector<std::string>& messages, const std::string& file) {
    ASSERT_EQ(messages.size(), 1u);
    const std::string& message = messages[0];
    EXPECT_NE(message.find("ファイルを保存できませんでした"), std::string::npos) << message;
    EXPECT_NE(message.find(file), std::string::npos) << message;
    // The text for EFBIG is what a write fails with under FileSizeLimit.
    EXPECT_NE(message.find(std::strerror(EFBIG)), std::string::npos) << message;
}

}  // namespace mt
