// Prints the sample property's pick-ups with 全印刷 into PDF files, one page each, as a user
// printing to a file would get them (tools/printed_page.sh turns them into pictures).
//
//   printed_page HOME_DIR OUTPUT.pdf
#include <QApplication>
#include <cstdio>

#include "main/main1.h"
#include "platform/qt/application_runner.h"
#include "platform/qt/qt_services.h"
#include "platform/qt/qt_text.h"
#include "tests/support/open_property.h"

namespace {

// The Qt services with the printer setup answered at once; messages go to the standard error.
class FilePrintingServices : public vclqt::QtServices {
  public:
    bool PrinterSetup() override { return true; }
    void ShowMessage(const std::string& text) override {
        std::fprintf(stderr, "%s\n", text.c_str());
    }
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: printed_page HOME_DIR OUTPUT.pdf\n");
        return 2;
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication qapp(argc, argv);
    vclqt::InitQtPlatform(qapp);
    const std::string home = argv[1];
    const std::string property = home + "/サンプル物件.Fa1";

    vcl::Application app;
    FilePrintingServices services;
    TForm2 form2(app);
    TForm1 f(app, form2, services, MainSettings{});
    OpenPropertyDirectly(f, home, property);

    QPrinter& printer = services.QPrinterObject();
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(vclqt::ToQ(argv[2]));
    f.A2Click();
    return 0;
}
