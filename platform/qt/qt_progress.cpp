#include "platform/qt/qt_progress.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <limits>

#include "platform/qt/qt_text.h"

namespace vclqt {

namespace {

class QtProgress : public vcl::Progress {
  public:
    QtProgress(const vcl::ProgressRequest& request, QWidget* parent) : window_(request, parent) {
        started_.start();
    }

    void Step(int k, const std::string& label) override {
        // A step after the stop would show the window again.
        if (!window_.wasCanceled()) {
            window_.setLabelText(ToQ(label));
            window_.setValue(k - 1);
            // Shown here, between the run's own steps, never from a timer: a message the run
            // shows meanwhile waits in an event loop of its own, and a window coming up over it
            // would take its keys.
            if (!window_.isVisible() && started_.elapsed() >= kProgressShowAfterMs) window_.show();
        }
        Pump();
    }
    bool Cancelled() override {
        Pump();
        return window_.wasCanceled();
    }

  private:
    // Paints and handles timers; the user's input waits until the window is up, which then
    // keeps it from the other windows.
    void Pump() {
        QCoreApplication::processEvents(window_.isVisible() ? QEventLoop::AllEvents
                                                            : QEventLoop::ExcludeUserInputEvents);
    }

    ProgressWindow window_;
    QElapsedTimer started_;
};

}  // namespace

ProgressWindow::ProgressWindow(const vcl::ProgressRequest& request, QWidget* parent)
    : QProgressDialog(parent), stoppable_(!request.cancel_text.empty()) {
    setWindowTitle(ToQ(request.title));
    setWindowModality(Qt::ApplicationModal);
    setRange(0, request.count);
    // The run shows the window itself (QtProgress::Step); the dialog's own timer never does.
    setMinimumDuration(std::numeric_limits<int>::max());
    if (stoppable_)
        setCancelButtonText(ToQ(request.cancel_text));
    else
        setCancelButton(nullptr);
    setValue(0);
}

void ProgressWindow::reject() {
    if (stoppable_) QProgressDialog::reject();
}

void ProgressWindow::closeEvent(QCloseEvent* event) {
    if (stoppable_)
        QProgressDialog::closeEvent(event);
    else
        event->ignore();
}

std::unique_ptr<vcl::Progress> StartQtProgress(const vcl::ProgressRequest& request,
                                               QWidget* parent) {
    return std::make_unique<QtProgress>(request, parent);
}

}  // namespace vclqt
