// Modal services for tests: answers are queued in advance and every request is recorded. A request
// with no queued answer fails the test (it throws UnexpectedRequest).
#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/services.h"
#include "platform/testing/recording_printer.h"

namespace vcl::testing {

class UnexpectedRequest : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// One recorded request, in the order the program made them.
struct Event {
    enum class Type {
        Message,
        Question,
        InputBox,
        OpenFile,
        PrinterSetup,
        StartProcess,
        OpenDocument,
    };
    Type type = Type::Message;
    std::string text;  // message/question text, input prompt, dialog title, program, document
    QuestionKind kind = QuestionKind::Warning;
    OpenDialogRequest open;
    std::string working_dir;
};

// One progress window the program opened: its request and each step reported, in order.
struct ProgressRun {
    ProgressRequest request;
    std::vector<std::pair<int, std::string>> steps;  // step number and label
    int cancel_checks = 0;                           // how often the program asked for a stop
    bool closed = false;
};

class ScriptedServices : public Services {
  public:
    // Queue answers, consumed in order.
    void AnswerQuestion(bool ok) { questions_.push_back(ok); }
    void AnswerInput(std::optional<std::string> text) { inputs_.push_back(std::move(text)); }
    void AnswerOpenFile(std::optional<std::string> path) { opens_.push_back(std::move(path)); }
    void AnswerPrinterSetup(bool ok) { printer_setups_.push_back(ok); }
    // Called while a plain message is shown (a test can act as the user would meanwhile).
    std::function<void(const std::string&)> on_message;
    // Called at every WaitForMessages (a test can look at the program while it waits).
    std::function<void()> on_wait;
    // StartProcess: the fake process runs for this many polls; -1: the start fails.
    int process_polls = 0;
    // LoadPicture gives a picture of this size for any path in `pictures_present` (by exact path),
    // or for every path when `all_pictures_present`.
    bool all_pictures_present = false;
    std::vector<std::string> pictures_present;
    // Paths that load as a picture holding no valid image (a bitmap of no size).
    std::vector<std::string> pictures_invalid;
    // The printer every job goes to; `no_printer` makes PrinterDevice give none.
    RecordingPrinter printer;
    bool no_printer = false;
    // ProgramFolder gives this folder; OpenDocument records the path and gives
    // `document_opens`.
    std::string program_folder;
    bool document_opens = true;

    // The progress windows record their steps here, outside Events(); a window answers a stop
    // once the step of this number has been reported.
    std::optional<int> cancel_after_step;
    const std::vector<ProgressRun>& ProgressRuns() const { return *progress_runs_; }

    const std::vector<Event>& Events() const { return events_; }
    // The texts of the plain messages, in order.
    std::vector<std::string> Messages() const { return TextsOf(Event::Type::Message); }
    // The texts of the requests of one type, in order.
    std::vector<std::string> TextsOf(Event::Type type) const;
    void ClearEvents() { events_.clear(); }
    // True when every queued answer was used.
    bool AllAnswersUsed() const;
    int ProcessMessagesCalls() const { return pump_calls_; }
    int WaitForMessagesCalls() const { return wait_calls_; }
    const std::vector<std::string>& PicturesRequested() const { return pictures_requested_; }

    void ShowMessage(const std::string& text) override;
    bool Ask(const std::string& text, QuestionKind kind) override;
    std::optional<std::string> InputBox(const InputBoxRequest& request) override;
    std::optional<std::string> OpenFile(const OpenDialogRequest& request) override;
    bool PrinterSetup() override;
    Printer* PrinterDevice() override { return no_printer ? nullptr : &printer; }
    void ProcessMessages() override;
    void WaitForMessages(int max_ms) override;
    std::unique_ptr<Process> StartProcess(const std::string& program,
                                          const std::string& working_dir) override;
    std::shared_ptr<const Picture> LoadPicture(const std::string& path) override;
    std::unique_ptr<Progress> StartProgress(const ProgressRequest& request) override;
    std::string ProgramFolder() override { return program_folder; }
    bool OpenDocument(const std::string& path) override;
    std::vector<std::string> DocumentsOpened() const { return TextsOf(Event::Type::OpenDocument); }

  private:
    std::vector<Event> events_;
    std::deque<bool> questions_;
    std::deque<std::optional<std::string>> inputs_;
    std::deque<std::optional<std::string>> opens_;
    std::deque<bool> printer_setups_;
    int pump_calls_ = 0;
    int wait_calls_ = 0;
    std::vector<std::string> pictures_requested_;
    // Shared with the progress windows, which may outlive a moved-from services object.
    std::shared_ptr<std::vector<ProgressRun>> progress_runs_ =
        std::make_shared<std::vector<ProgressRun>>();
};

}  // namespace vcl::testing
