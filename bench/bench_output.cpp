// The continuous text output of a property of 500 pick-ups against the 500 plain loads it needs,
// side by side in one run.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "main/main1.h"
#include "platform/codec.h"
#include "platform/testing/scripted_services.h"
#include "tests/support/open_property.h"

namespace {

namespace fs = std::filesystem;

constexpr int kPickUps = 500;

// Binary mode keeps each CR LF pair as two bytes for the CP932 decoder and for the offsets found
// in Home.
std::string ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A folder with Qrtt.dat and a property of 500 pick-ups: the sample's first pick-up under new
// names, as bench/startup.sh makes it.
struct Home {
    std::string dir;
    std::string property;
    std::vector<std::string> names;

    Home() {
        // The process id keeps runs in separate folders, and remove_all clears anything left in
        // that folder by an earlier run.
        dir = (fs::temp_directory_path() / ("mirvak-bench-" + std::to_string(::getpid()))).string();
        fs::remove_all(dir);
        fs::create_directories(dir);
        fs::copy_file(std::string(MIRVAK_DATA_DIR) + "/Qrtt.dat", dir + "/Qrtt.dat");
        const std::string sample =
            vcl::DecodeCp932(ReadAll(std::string(MIRVAK_DATA_DIR) + "/サンプル物件.Fa1"));
        const std::size_t first_end = sample.find("\r\n\r\n");
        // Takes everything after the first section's header line up to and including the CR LF
        // that ends its last key. For "[A]\r\nk=1\r\n\r\n", the header ends at 3 and first_end is
        // 8, so substr(5, 5) yields "k=1\r\n".
        const std::string keys =
            sample.substr(sample.find("\r\n") + 2, first_end - sample.find("\r\n") - 2 + 2);
        std::string text;
        for (int i = 1; i <= kPickUps; ++i) {
            char name[32];
            // The three-digit field gives 擁壁001通り to 擁壁500通り; in UTF-8 that is 15 bytes, which
            // fits the 32-byte buffer.
            std::snprintf(name, sizeof name, "擁壁%03d通り", i);
            names.push_back(name);
            // Each section is its header, the copied keys, and a blank line, so the sections stay
            // apart as in the sample.
            text.append("[").append(name).append("]\r\n").append(keys).append("\r\n");
        }
        property = dir + "/bench.Fa1";
        std::ofstream(property, std::ios::binary) << vcl::EncodeCp932(text);
    }
    ~Home() {
        std::error_code ec;
        fs::remove_all(dir, ec);
    }
};

struct Window {
    vcl::Application app;
    vcl::testing::ScriptedServices services;
    TForm2 form2{app};
    // f is declared after form2 and services, so both exist before TForm1 is built with them.
    TForm1 f{app, form2, services, MainSettings{}};

    explicit Window(const Home& home) { OpenPropertyDirectly(f, home.dir, home.property); }
};

void BM_PlainLoads(benchmark::State& state) {
    Home home;
    Window w(home);
    for (auto _ : state)
        for (const std::string& name : home.names) w.f.ListInput(name, home.property);
    state.SetLabel(std::to_string(kPickUps) + " loads");
}

void BM_ContinuousTextOutput(benchmark::State& state) {
    Home home;
    Window w(home);
    w.f.Q1.SetChecked(true);
    const std::string out = home.dir + "/all.txt";
    for (auto _ : state) {
        w.services.AnswerOpenFile(out);
        w.f.T1Click();
        // Removing the output is left out of the timing, and it means every pass starts with no
        // output file present.
        state.PauseTiming();
        fs::remove(out);
        state.ResumeTiming();
    }
    if (!w.services.Messages().empty()) state.SkipWithError("the output showed a message");
    state.SetLabel(std::to_string(kPickUps) + " pick-ups");
}

}  // namespace

BENCHMARK(BM_PlainLoads)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ContinuousTextOutput)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
