// One page to PDF through PrintSheet against a bare QPrinter program that draws the same lines and
// the same picture, side by side; 全印刷 of 100 pick-ups to PDF, per page and peak memory; and
// 全印刷 of 500 pick-ups with and without its progress window.
#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <unistd.h>

#include <QApplication>
#include <QImageReader>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "main/main1.h"
#include "platform/codec.h"
#include "platform/qt/application_runner.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_text.h"
#include "print/PrnSys_layout.h"
#include "tests/support/open_property.h"
#include "tests/support/progress_window_watch.h"

namespace {

namespace fs = std::filesystem;

const std::string kData = MIRVAK_DATA_DIR;

// The Qt services with the printer setup answered at once; the progress window of long commands
// can be left out.
class PrintingServices : public vclqt::QtServices {
  public:
    bool PrinterSetup() override { return true; }
    void ShowMessage(const std::string&) override { ++messages; }
    std::unique_ptr<vcl::Progress> StartProgress(const vcl::ProgressRequest& request) override {
        if (!progress_window) return std::make_unique<vcl::NoProgress>();
        return QtServices::StartProgress(request);
    }
    int messages = 0;
    bool progress_window = true;
};

// A folder with the shipped data file and pictures.
struct Home {
    QTemporaryDir dir;
    std::string Path() const { return vclqt::FromQ(dir.path()); }
    Home() {
        for (const char* name : {"Qrtt.dat", "擁壁１.bmp", "設備基礎.bmp", "Ｕ字側溝.bmp"})
            fs::copy_file(kData + "/" + name, Path() + "/" + name);
        fs::copy_file(kData + "/サンプル物件.Fa1", Path() + "/s.Fa1");
    }
};

struct Window {
    vcl::Application app;
    PrintingServices services;
    TForm2 form2{app};
    TForm1 f{app, form2, services, MainSettings{}};

    Window(const Home& home, const std::string& property, const std::string& pdf) {
        OpenPropertyDirectly(f, home.Path(), property);
        QPrinter& printer = services.QPrinterObject();
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(vclqt::ToQ(pdf));
    }
};

void BM_PrintSheetToPdf(benchmark::State& state) {
    Home home;
    Window w(home, home.Path() + "/s.Fa1", home.Path() + "/sheet.pdf");
    w.f.D1Click();
    w.form2.Edit2.SetText(home.Path());
    for (auto _ : state) {
        w.services.QPrinterObject().setOutputFileName(vclqt::ToQ(home.Path() + "/sheet.pdf"));
        w.form2.PrintSheet();
    }
    state.SetLabel(std::to_string(w.form2.ListBox1.Items().size()) + " lines");
    if (w.form2.ListBox1.Items().empty()) state.SkipWithError("no sheet");
}

// The same page drawn straight on a QPrinter: the same texts at the same pixels, the frame and
// the picture read from its file.
void BM_BareQPrinterToPdf(benchmark::State& state) {
    Home home;
    Window w(home, home.Path() + "/s.Fa1", home.Path() + "/sheet.pdf");
    w.f.D1Click();
    std::vector<QString> lines;
    for (const std::string& l : w.form2.ListBox1.Items()) lines.push_back(vclqt::ToQ(l));
    const QString picture = vclqt::ToQ(home.Path() + "/擁壁１.bmp");
    const QString pdf = vclqt::ToQ(home.Path() + "/bare.pdf");
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    for (auto _ : state) {
        printer.setOutputFileName(pdf);
        const int dpi = printer.resolution();
        const auto px = [dpi](int v) { return static_cast<int>(std::int64_t{v} * dpi / 2540); };
        const QImage image = QImageReader(picture).read();
        QPainter p(&printer);
        QFont font(QStringLiteral("IPAMincho"));
        font.setPointSize(12);
        p.setFont(font);
        const QFontMetrics metrics(font, &printer);
        for (int i = 0; i < static_cast<int>(lines.size()); ++i) {
            const prnsys::PagePoint at = prnsys::LinePlace(i, 1);
            p.fillRect(
                QRect(px(at.x), px(at.y), metrics.horizontalAdvance(lines[i]), metrics.height()),
                Qt::white);
            p.drawText(QPoint(px(at.x), px(at.y) + metrics.ascent()), lines[i]);
        }
        const QRect frame(QPoint(px(2200), px(2000)), QPoint(px(7400) - 1, px(8000) - 1));
        p.fillRect(frame, Qt::black);
        p.drawImage(frame, image);
        p.end();
    }
}

// The property p.Fa1 of `count` pick-ups in the home: the sample's three kinds in turn.
std::string WritePickUps(const Home& home, int count) {
    const vcl::IniFile sample(kData + "/サンプル物件.Fa1");
    const std::vector<std::string> kinds = sample.ReadSections();
    const std::string path = home.Path() + "/p.Fa1";
    vcl::IniFile property(path);
    for (int i = 0; i < count; ++i) {
        const std::string& from = kinds[static_cast<std::size_t>(i) % kinds.size()];
        for (const std::string& key : sample.ReadSection(from))
            property.WriteString("拾い" + std::to_string(i), key, sample.ReadString(from, key, ""));
    }
    property.UpdateFile();
    return path;
}

void BM_PrintAll100ToPdf(benchmark::State& state) {
    Home home;
    Window w(home, WritePickUps(home, 100), home.Path() + "/all.pdf");
    for (auto _ : state) w.f.A2Click();
    state.SetLabel("100 pages");
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    state.counters["peak_rss_MiB"] = static_cast<double>(usage.ru_maxrss) / 1024.0;
    if (w.services.messages != static_cast<int>(state.iterations()))
        state.SkipWithError("a page showed a message");
}

// 全印刷 of 500 pick-ups to PDF files with the progress window and without it, one after the
// other (the order alternating): the time of each and their ratio. Each run
// prints into a fresh folder, removed after its time is taken.
void BM_PrintAll500ToPdfProgressWindow(benchmark::State& state) {
    constexpr int kPickUps = 500;
    Home home;
    const std::string property = WritePickUps(home, kPickUps);
    Window w(home, property, home.Path() + "/all.pdf");
    ProgressWindowWatch watch;
    int run = 0;
    const auto print_all = [&](bool progress_window) {
        const std::string folder = home.Path() + "/run" + std::to_string(run++);
        fs::create_directory(folder);
        w.services.progress_window = progress_window;
        w.services.QPrinterObject().setOutputFileName(vclqt::ToQ(folder + "/all.pdf"));
        const auto start = std::chrono::steady_clock::now();
        w.f.A2Click();
        const std::chrono::duration<double, std::milli> took =
            std::chrono::steady_clock::now() - start;
        const auto pdfs = std::distance(fs::directory_iterator(folder), fs::directory_iterator());
        fs::remove_all(folder);
        if (pdfs != kPickUps) state.SkipWithError("not one PDF file a pick-up");
        return took.count();
    };
    // Each repetition runs this function anew: the order alternates between repetitions.
    static int repetition = 0;
    const bool window_first = repetition++ % 2 == 0;
    double with_ms = 0;
    double without_ms = 0;
    for (auto _ : state) {
        const int shown_before = watch.shown;
        if (window_first) {
            with_ms = print_all(true);
            without_ms = print_all(false);
        } else {
            without_ms = print_all(false);
            with_ms = print_all(true);
        }
        if (watch.shown != shown_before + 1)
            state.SkipWithError("the progress window was not shown");
        state.SetIterationTime((with_ms + without_ms) / 1000.0);
    }
    state.counters["with_window_ms"] = with_ms;
    state.counters["without_window_ms"] = without_ms;
    state.counters["ratio"] = with_ms / without_ms;
    state.SetLabel("500 pages each way");
}

}  // namespace

BENCHMARK(BM_PrintSheetToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BareQPrinterToPdf)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PrintAll100ToPdf)->Unit(benchmark::kMillisecond)->Iterations(1);
BENCHMARK(BM_PrintAll500ToPdfProgressWindow)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1)
    ->Repetitions(7)
    ->UseManualTime()
    ->ReportAggregatesOnly(true);

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    vclqt::InitQtPlatform(app);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
