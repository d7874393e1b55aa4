// The modal services on Qt: message and question boxes, the input box, the open-file dialog, the
// printer setup dialog, the message pump, processes and pictures.
#pragma once

#include <QPrinter>
#include <memory>
#include <utility>

#include "platform/application.h"
#include "platform/qt/qt_printer.h"
#include "platform/qt/qt_progress.h"
#include "platform/services.h"

namespace vclqt {

class QtServices : public vcl::Services {
  public:
    QtServices();
    ~QtServices() override;

    // The application whose title captions the plain messages (set once it exists).
    void AttachApplication(const vcl::Application& app) { app_ = &app; }

    // The printer chosen in the printer setup dialog, used by every print job. It is made on
    // first use: loading the print system is not part of the program's start.
    QPrinter& QPrinterObject();
    vcl::Printer& Printer();

    void ShowMessage(const std::string& text) override;
    bool Ask(const std::string& text, vcl::QuestionKind kind) override;
    std::optional<std::string> InputBox(const vcl::InputBoxRequest& request) override;
    std::optional<std::string> OpenFile(const vcl::OpenDialogRequest& request) override;
    bool PrinterSetup() override;
    vcl::Printer* PrinterDevice() override { return &Printer(); }
    void ProcessMessages() override;
    void WaitForMessages(int max_ms) override;
    std::unique_ptr<vcl::Process> StartProcess(const std::string& program,
                                               const std::string& working_dir) override;
    std::shared_ptr<const vcl::Picture> LoadPicture(const std::string& path) override;
    std::unique_ptr<vcl::Progress> StartProgress(const vcl::ProgressRequest& request) override;
    // The clock the progress windows of later runs read their time from.
    void SetProgressClock(ProgressClock clock) { progress_clock_ = std::move(clock); }
    bool OpenDocument(const std::string& path) override;

  private:
    const vcl::Application* app_ = nullptr;
    std::unique_ptr<QPrinter> qprinter_;
    std::unique_ptr<QtPrinter> printer_;
    ProgressClock progress_clock_ = SteadyProgressClock();
};

}  // namespace vclqt
