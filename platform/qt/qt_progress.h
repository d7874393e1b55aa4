// The progress window of a long command on Qt: a progress dialog that appears only when the run
// is not short, and handles the window messages between steps so the windows stay painted.
#pragma once

#include <QProgressDialog>
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/services.h"

namespace vclqt {

// How long a run goes before its window appears, in milliseconds.
inline constexpr int kProgressShowAfterMs = 500;

// The clock a run's time is read from: milliseconds since any fixed moment. The programs use the
// steady clock; a test hands in a clock it moves itself, so that whether the window appears never
// depends on how fast the machine is.
using ProgressClock = std::function<std::int64_t()>;
ProgressClock SteadyProgressClock();

// The dialog; application-modal once shown. A run that cannot be stopped has no button, and
// neither Escape nor the close box ends its window.
class ProgressWindow : public QProgressDialog {
  public:
    ProgressWindow(const vcl::ProgressRequest& request, QWidget* parent);
    bool Stoppable() const { return stoppable_; }
    void reject() override;

  protected:
    void closeEvent(QCloseEvent* event) override;

  private:
    bool stoppable_;
};

std::unique_ptr<vcl::Progress> StartQtProgress(const vcl::ProgressRequest& request, QWidget* parent,
                                               ProgressClock clock);

}  // namespace vclqt
