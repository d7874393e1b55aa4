#include "platform/qt/qt_services.h"

#include <QApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProcess>
#include <QTimer>
#include <QUrl>

#include "platform/qt/dialog_text.h"
#include "platform/qt/qt_picture.h"
#include "platform/qt/qt_progress.h"
#include "platform/qt/qt_text.h"

namespace vclqt {

namespace {

// Dialogs belong to the window the user is working in.
QWidget* DialogParent() {
    if (QWidget* modal = QApplication::activeModalWidget()) return modal;
    return QApplication::activeWindow();
}

// The caption of the program's own messages.
QString ProgramTitle(const vcl::Application* app) { return app ? ToQ(app->Title()) : QString(); }

class QtProcess : public vcl::Process {
  public:
    explicit QtProcess(std::unique_ptr<QProcess> process) : process_(std::move(process)) {}

    bool Running() override {
        if (process_->state() == QProcess::NotRunning) return false;
        process_->waitForFinished(0);
        return process_->state() != QProcess::NotRunning;
    }

  private:
    std::unique_ptr<QProcess> process_;
};

}  // namespace

QtServices::QtServices() = default;

QtServices::~QtServices() = default;

QPrinter& QtServices::QPrinterObject() {
    if (!qprinter_) {
        qprinter_ = std::make_unique<QPrinter>(QPrinter::HighResolution);
        printer_ = std::make_unique<QtPrinter>(*qprinter_);
    }
    return *qprinter_;
}

vcl::Printer& QtServices::Printer() {
    QPrinterObject();
    return *printer_;
}

void QtServices::ShowMessage(const std::string& text) {
    QMessageBox box(QMessageBox::NoIcon, ProgramTitle(app_), MessageText(text), QMessageBox::Ok,
                    DialogParent());
    box.exec();
}

bool QtServices::Ask(const std::string& text, vcl::QuestionKind kind) {
    const bool information = kind == vcl::QuestionKind::Information;
    const bool loses_work = kind == vcl::QuestionKind::LosesWork;
    const QString title = information  ? QStringLiteral("情報")
                          : loses_work ? ProgramTitle(app_)
                                       : QStringLiteral("警告");
    QMessageBox box(information ? QMessageBox::Information : QMessageBox::Warning, title,
                    MessageText(text), QMessageBox::Ok | QMessageBox::Cancel, DialogParent());
    box.setDefaultButton(loses_work ? QMessageBox::Cancel : QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Cancel);
    return box.exec() == QMessageBox::Ok;
}

std::optional<std::string> QtServices::InputBox(const vcl::InputBoxRequest& request) {
    QInputDialog dialog(DialogParent());
    dialog.setInputMode(QInputDialog::TextInput);
    dialog.setWindowTitle(ToQ(request.caption));
    dialog.setLabelText(MessageText(request.prompt));
    dialog.setTextValue(ToQ(request.default_text));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    return TypedText(dialog.textValue());
}

std::optional<std::string> QtServices::OpenFile(const vcl::OpenDialogRequest& request) {
    QFileDialog dialog(DialogParent(), ToQ(request.title));
    dialog.setOption(QFileDialog::DontUseNativeDialog, true);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(request.must_exist ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    const QString filter = FileFilter(request.filter);
    if (!filter.isEmpty()) dialog.setNameFilter(filter);
    const QString dir =
        request.initial_dir.empty() ? QDir::currentPath() : ToQ(request.initial_dir);
    dialog.setDirectory(dir);
    if (!request.file_name.empty()) dialog.selectFile(ToQ(request.file_name));
    if (dialog.exec() != QDialog::Accepted) return std::nullopt;
    const QStringList files = dialog.selectedFiles();
    if (files.isEmpty()) return std::nullopt;
    const QString path = QDir::cleanPath(files.first());
    // Like the platform's dialog, accepting moves the current folder to the file's folder.
    QDir::setCurrent(QFileInfo(path).absolutePath());
    return FromQ(path);
}

// The dialog opens on the output chosen last: the same printer, or the file output with the file
// the next job writes, one that does not exist yet, so the dialog asks nothing about it.
bool QtServices::PrinterSetup() {
    QPrinter& printer = QPrinterObject();
    const bool to_file = printer.outputFormat() == QPrinter::PdfFormat;
    if (to_file) printer_->ProposeOutputFile();
    const QString file = printer.outputFileName();
    QPrintDialog dialog(&printer, DialogParent());
    // Making the dialog puts a printer of the system on the QPrinter (the one named, else the
    // default). The file output is given back: the dialog selects it when it is shown.
    if (to_file) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        if (!file.isEmpty()) printer.setOutputFileName(file);
    }
    dialog.setWindowTitle(QStringLiteral("プリンタの設定"));
    return dialog.exec() == QDialog::Accepted;
}

void QtServices::ProcessMessages() { QCoreApplication::processEvents(); }

// The end of a started process wakes the event loop (QProcess watches it), and so does the guard
// timer.
void QtServices::WaitForMessages(int max_ms) {
    QTimer guard;
    guard.setSingleShot(true);
    guard.start(max_ms);
    QCoreApplication::processEvents(QEventLoop::AllEvents | QEventLoop::WaitForMoreEvents);
}

std::unique_ptr<vcl::Process> QtServices::StartProcess(const std::string& program,
                                                       const std::string& working_dir) {
    auto process = std::make_unique<QProcess>();
    process->setProgram(ToQ(program));
    if (!working_dir.empty()) process->setWorkingDirectory(ToQ(working_dir));
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    process->start();
    if (!process->waitForStarted()) return nullptr;
    return std::make_unique<QtProcess>(std::move(process));
}

std::shared_ptr<const vcl::Picture> QtServices::LoadPicture(const std::string& path) {
    return LoadPictureFile(path);
}

std::unique_ptr<vcl::Progress> QtServices::StartProgress(const vcl::ProgressRequest& request) {
    return StartQtProgress(request, DialogParent(), progress_clock_);
}

// Qt hands a file URL to the desktop (xdg-open on Linux), which starts the browser and returns.
bool QtServices::OpenDocument(const std::string& path) {
    return QDesktopServices::openUrl(QUrl::fromLocalFile(ToQ(path)));
}

}  // namespace vclqt
