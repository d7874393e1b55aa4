// 全印刷 of a property of two pick-ups of different kinds to a print queue chosen by name, with
// the printer setup answered at once. Writes, one line per job handed to the queue, the job's
// title and the first text of its page, so the caller can find each page among the queue's output.
//
//   cups_print_all QUEUE JOBS_FILE
//
// Ends non-zero when the queue is unknown, when a message other than the end of print-all shows,
// or when the jobs are not one per pick-up.
#include <QApplication>
#include <QPrinter>
#include <QTemporaryDir>
#include <cstdio>
#include <fstream>
#include <iostream>

#include "job_recorder.h"
#include "main/main1.h"
#include "platform/qt/application_runner.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_text.h"
#include "tests/support/open_property.h"
#include "two_pickup_home.h"

namespace {

const std::string kData = MIRVAK_DATA_DIR;
constexpr const char* kDone = "全データの印刷が終わりました";

// The Qt services with the printer setup answered at once and every job recorded.
class QueueServices : public vclqt::QtServices {
  public:
    bool PrinterSetup() override {
        ++setups;
        return true;
    }
    void ShowMessage(const std::string& text) override { messages.push_back(text); }
    // Asked by each page just before its job begins: notes the page's structure kind.
    vcl::Printer* PrinterDevice() override {
        if (owner) kinds.push_back(owner->PrintStructureKind().value_or(0));
        return &recorder;
    }

    JobRecorder recorder{Printer()};
    const PrintKindSource* owner = nullptr;
    std::vector<std::string> messages;
    std::vector<int> kinds;
    int setups = 0;
};

int Fail(const std::string& why) {
    std::cerr << "FAIL: " << why << "\n";
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: cups_print_all QUEUE JOBS_FILE\n";
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    vclqt::InitQtPlatform(qapp);
    const std::string queue = argv[1];

    QTemporaryDir dir;
    if (!dir.isValid()) return Fail("no temporary folder");
    const std::string home = vclqt::FromQ(dir.path());
    const std::string property = home + "/二拾い.Fa1";
    MakeTwoPickUpHome(kData, home, property);

    vcl::Application app;
    QueueServices services;
    TForm2 form2{app};
    TForm1 f{app, form2, services, MainSettings{}};
    services.owner = &f;
    OpenPropertyDirectly(f, home, property);

    QPrinter& printer = services.QPrinterObject();
    printer.setOutputFormat(QPrinter::NativeFormat);
    printer.setPrinterName(vclqt::ToQ(queue));
    if (!printer.isValid() || vclqt::FromQ(printer.printerName()) != queue)
        return Fail("the print system does not know the queue " + queue);
    printer.setPageSize(QPageSize(QPageSize::A4));

    f.A2Click();

    const std::vector<std::string> names = f.ComboBox1.Items();
    const std::vector<RecordedJob>& jobs = services.recorder.Jobs();
    std::ofstream out(argv[2], std::ios::binary);
    for (const RecordedJob& job : jobs) {
        out << job.title;
        for (const std::string& text : job.texts) out << '\t' << text;
        out << '\n';
    }
    out.close();

    for (const std::string& m : services.messages) std::cout << "message: " << m << "\n";
    if (services.messages != std::vector<std::string>{kDone})
        return Fail("print-all did not end with its one message");
    if (services.setups != 1) return Fail("the printer setup was not asked once");
    if (names.size() != 2) return Fail("the property does not hold two pick-ups");
    if (jobs.size() != names.size()) return Fail("not one job per pick-up");
    if (services.kinds != std::vector<int>{1, 2}) return Fail("the pages are not of kinds 1 and 2");
    for (std::size_t i = 0; i < jobs.size(); ++i) {
        if (jobs[i].title != names[i])
            return Fail("job " + std::to_string(i) + " has title " + jobs[i].title);
        if (!jobs[i].ended) return Fail("job " + std::to_string(i) + " was not ended");
    }
    std::cout << jobs.size() << " jobs handed to " << queue << "\n";
    return 0;
}
