// 編集File印刷[β版] with real processes: a stand-in companion (tests/data/companion) placed beside
// this test program, in the current folder and on PATH. The lookup order (never the current
// folder), the working folder, the environment, the main window hidden while the companion runs
// and shown after without an activation, a missing companion, and no process left behind.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QTest>
#include <QTimer>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>

#include "main/main1.h"
#include "platform/filesys.h"
#include "platform/qt/form_view.h"
#include "platform/qt/qt_services.h"
#include "tests/support/scoped_env.h"

namespace {

namespace fs = std::filesystem;

// The tools the stand-in companion runs, linked from the machine's PATH into `folder`. The test's
// PATH names only that folder and the stand-in's: on a machine where the programs are installed,
// the installed tovelbra stands in the same folders as these tools and must not be found.
void LinkStandInTools(const fs::path& folder, const std::string& machine_path) {
    fs::create_directories(folder);
    for (const char* tool : {"mv", "sleep"}) {
        std::istringstream entries(machine_path);
        for (std::string entry; std::getline(entries, entry, ':');) {
            std::error_code ec;
            if (entry.empty() || !fs::exists(fs::path(entry) / tool, ec)) continue;
            fs::create_symlink(fs::path(entry) / tool, folder / tool);
            break;
        }
    }
}

// The Qt services, counting the waits of the companion loop.
class CountingServices : public vclqt::QtServices {
  public:
    void WaitForMessages(int max_ms) override {
        ++waits;
        QtServices::WaitForMessages(max_ms);
    }
    int waits = 0;
};

std::map<std::string, std::string> ReadLog(const fs::path& log) {
    std::map<std::string, std::string> values;
    std::ifstream in(log);
    for (std::string line; std::getline(in, line);) {
        const auto eq = line.find('=');
        if (eq != std::string::npos) values[line.substr(0, eq)] = line.substr(eq + 1);
    }
    return values;
}

// The children of this process that have ended but were not reaped.
int Zombies() {
    int count = 0;
    for (const auto& e : fs::directory_iterator("/proc")) {
        std::ifstream stat(e.path() / "stat");
        std::string text;
        if (!std::getline(stat, text)) continue;
        const auto close = text.rfind(')');
        if (close == std::string::npos) continue;
        std::istringstream rest(text.substr(close + 2));
        char state = 0;
        int ppid = 0;
        rest >> state >> ppid;
        if (ppid == ::getpid() && state == 'Z') ++count;
    }
    return count;
}

class CompanionStartTest : public ::testing::Test {
  protected:
    void SetUp() override {
        fs::remove_all(root);
        fs::create_directories(root / "work");
        fs::create_directories(root / "path");
        LinkStandInTools(root / "tools", machine_path);
        old_dir = fs::current_path();
        fs::current_path(root / "work");
        beside = fs::path(vcl::ExecutablePath()).parent_path() / "tovelbra";

        f.OnActivate = [this] { ++activations; };
        f.Show();
        activations = 0;
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&view));
    }
    void TearDown() override {
        fs::remove(beside);
        fs::current_path(old_dir);
        fs::remove_all(root);
    }

    static void Place(const fs::path& to) {
        fs::copy_file(MIRVAK_TEST_DATA_DIR "/companion/tovelbra", to,
                      fs::copy_options::overwrite_existing);
        fs::permissions(to, fs::perms::owner_all | fs::perms::group_read | fs::perms::group_exec);
    }

    // Runs FileE1Click; while the companion runs, looks at the window once it has started and
    // then lets it end.
    void Run() {
        QTimer watch;
        watch.setInterval(10);
        QObject::connect(&watch, &QTimer::timeout, [this] {
            if (seen_running || !fs::exists(root / "log")) return;
            seen_running = true;
            hidden_while_running = !f.Visible() && !view.isVisible();
            std::ofstream(root / "release") << "";
        });
        watch.start();
        f.FileE1Click();
    }

    fs::path root = fs::temp_directory_path() / ("mirvak-companion-" + std::to_string(::getpid()));
    fs::path old_dir, beside;
    // The stand-in companion finds its log, its release file and its mark here.
    const std::string machine_path = std::getenv("PATH") ? std::getenv("PATH") : "";
    testenv::ScopedEnv env_path{"PATH", (root / "path").string() + ":" + (root / "tools").string()};
    testenv::ScopedEnv env_log{"COMPANION_LOG", (root / "log").string()};
    testenv::ScopedEnv env_release{"COMPANION_RELEASE", (root / "release").string()};
    testenv::ScopedEnv env_mark{"COMPANION_MARK", "mirvak の環境"};
    vcl::Application app;
    CountingServices services;
    TForm2 form2{app};
    TForm1 f{app, form2, services, MainSettings{}};
    vclqt::FormView view{f};
    int activations = 0;
    bool seen_running = false;
    bool hidden_while_running = false;
};

TEST_F(CompanionStartTest, TheCompanionBesideTheProgramRunsInTheCurrentFolder) {
    Place(beside);
    Place(root / "work" / "tovelbra");
    Place(root / "path" / "tovelbra");
    Run();

    const auto log = ReadLog(root / "log");
    EXPECT_EQ(log.at("program"), beside.string());
    EXPECT_EQ(log.at("args"), "0");
    EXPECT_EQ(log.at("dir"), (root / "work").string());
    EXPECT_EQ(log.at("mark"), "mirvak の環境");
    EXPECT_TRUE(seen_running);
    EXPECT_TRUE(hidden_while_running);
    EXPECT_TRUE(f.Visible());
    EXPECT_TRUE(view.isVisible());
    EXPECT_EQ(activations, 0);
    EXPECT_EQ(Zombies(), 0);
    // The loop waited for messages instead of spinning (a busy loop polls many thousand times).
    EXPECT_GT(services.waits, 0) << services.waits;
    EXPECT_LT(services.waits, 500);
}

TEST_F(CompanionStartTest, ThenThePathNotTheCurrentFolder) {
    Place(root / "work" / "tovelbra");
    Place(root / "path" / "tovelbra");
    Run();
    EXPECT_EQ(ReadLog(root / "log").at("program"), (root / "path" / "tovelbra").string());
    EXPECT_EQ(ReadLog(root / "log").at("dir"), (root / "work").string());
    EXPECT_TRUE(f.Visible());
    EXPECT_EQ(Zombies(), 0);
}

// A companion that is missing, or only in the current folder (the folder of the document chosen
// last), is not run: the window comes back at once.
TEST_F(CompanionStartTest, AMissingCompanionGivesTheWindowBackAtOnce) {
    for (const bool in_current_folder : {false, true}) {
        SCOPED_TRACE(in_current_folder ? "in the current folder" : "missing");
        if (in_current_folder) Place(root / "work" / "tovelbra");
        Run();
        EXPECT_FALSE(seen_running);
        EXPECT_FALSE(fs::exists(root / "log"));
        EXPECT_EQ(services.waits, 0);
        EXPECT_TRUE(f.Visible());
        EXPECT_TRUE(view.isVisible());
        EXPECT_EQ(activations, 0);
    }
}

}  // namespace
