#include "platform/qt/qt_progress.h"

#include <QCloseEvent>
#include <QCoreApplication>
#include <chrono>
#include <limits>
#include <utility>

#include "platform/qt/qt_text.h"

namespace vclqt {

namespace {

class QtProgress : public vcl::Progress {
  public:
    QtProgress(const vcl::ProgressRequest& request, QWidget* parent, ProgressClock clock)
        : window_(request, parent), clock_(std::move(clock)), started_(clock_()) {}

    void Step(int k, const std::string& label) override {
        // A step after the stop would show the window again.
        if (!window_.wasCanceled()) {
            window_.setLabelText(ToQ(label));
            window_.setValue(k - 1);
            // Shown here, between the run's own steps, never from a timer: a message the run
            // shows meanwhile waits in an event loop of its own, and a window coming up over it
            // would take its keys.
            if (!window_.isVisible() && clock_() - started_ >= kProgressShowAfterMs) window_.show();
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
    ProgressClock clock_;
    std::int64_t started_;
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

ProgressClock SteadyProgressClock() {
    return [] {
        return std::chrono::duration_cast<std::chrono::milliseconds>(
                   std::chrono::steady_clock::now().time_since_epoch())
            .count();
    };
}

std::unique_ptr<vcl::Progress> StartQtProgress(const vcl::ProgressRequest& request, QWidget* parent,
                                               ProgressClock clock) {
    return std::make_unique<QtProgress>(request, parent, std::move(clock));
}

}  // namespace vclqt
