/*
 * Records each modal request in events_ before taking its queued answer, so a request that throws
 * UnexpectedRequest still shows in Events(). Answers come from the front of their deque, oldest
 * first, and each is used once. Progress windows write into a vector that they share by pointer
 * with the services, each window holding the index of its own entry. Processes and pictures are
 * made up from the public settings, with no real files or programs involved.
 */
#include "platform/testing/scripted_services.h"

#include <algorithm>

namespace vcl::testing {

namespace {

class FakeProcess : public Process {
  public:
    explicit FakeProcess(int polls) : polls_(polls) {}
    // True for the first `polls` calls, then false: with 2 polls it gives true, true, false,
    // false; with 0 the first poll already reports the process ended.
    bool Running() override { return polls_-- > 0; }

  private:
    int polls_;
};

class ScriptedProgress : public Progress {
  public:
    ScriptedProgress(std::shared_ptr<std::vector<ProgressRun>> runs,
                     std::optional<int> cancel_after)
        : runs_(std::move(runs)), index_(runs_->size() - 1), cancel_after_(cancel_after) {}
    // The run is marked closed when the program destroys its window, so a test can check that
    // every window it opened was closed.
    ~ScriptedProgress() override { Run().closed = true; }
    void Step(int k, const std::string& label) override { Run().steps.emplace_back(k, label); }
    bool Cancelled() override {
        ProgressRun& run = Run();
        ++run.cancel_checks;
        // Only the last reported step counts: with cancel_after 3, a check after steps 1 and 2
        // gives false and a check after step 3 or higher gives true. With no limit, or before any
        // step, it gives false.
        return cancel_after_ && !run.steps.empty() && run.steps.back().first >= *cancel_after_;
    }

  private:
    ProgressRun& Run() { return (*runs_)[index_]; }
    std::shared_ptr<std::vector<ProgressRun>> runs_;
    std::size_t index_;
    std::optional<int> cancel_after_;
};

Event MakeEvent(Event::Type type, const std::string& text) {
    Event e;
    e.type = type;
    e.text = text;
    return e;
}

}  // namespace

std::vector<std::string> ScriptedServices::TextsOf(Event::Type type) const {
    std::vector<std::string> out;
    for (const Event& e : events_)
        if (e.type == type) out.push_back(e.text);
    return out;
}

bool ScriptedServices::AllAnswersUsed() const {
    return questions_.empty() && inputs_.empty() && opens_.empty() && printer_setups_.empty();
}

void ScriptedServices::ShowMessage(const std::string& text) {
    events_.push_back(MakeEvent(Event::Type::Message, text));
    if (on_message) on_message(text);
}

bool ScriptedServices::Ask(const std::string& text, QuestionKind kind) {
    events_.push_back(MakeEvent(Event::Type::Question, text));
    events_.back().kind = kind;
    if (questions_.empty()) throw UnexpectedRequest("unexpected question: " + text);
    const bool ok = questions_.front();
    questions_.pop_front();
    return ok;
}

std::optional<std::string> ScriptedServices::InputBox(const InputBoxRequest& request) {
    events_.push_back(MakeEvent(Event::Type::InputBox, request.prompt));
    if (inputs_.empty()) throw UnexpectedRequest("unexpected input box: " + request.prompt);
    auto answer = inputs_.front();
    inputs_.pop_front();
    return answer;
}

std::optional<std::string> ScriptedServices::OpenFile(const OpenDialogRequest& request) {
    events_.push_back(MakeEvent(Event::Type::OpenFile, request.title));
    events_.back().open = request;
    if (opens_.empty()) throw UnexpectedRequest("unexpected open dialog: " + request.title);
    auto answer = opens_.front();
    opens_.pop_front();
    return answer;
}

bool ScriptedServices::PrinterSetup() {
    events_.push_back(MakeEvent(Event::Type::PrinterSetup, {}));
    if (printer_setups_.empty()) throw UnexpectedRequest("unexpected printer setup dialog");
    const bool ok = printer_setups_.front();
    printer_setups_.pop_front();
    return ok;
}

void ScriptedServices::ProcessMessages() { ++pump_calls_; }

void ScriptedServices::WaitForMessages(int) {
    ++wait_calls_;
    if (on_wait) on_wait();
}

std::unique_ptr<Process> ScriptedServices::StartProcess(const std::string& program,
                                                        const std::string& working_dir) {
    events_.push_back(MakeEvent(Event::Type::StartProcess, program));
    events_.back().working_dir = working_dir;
    // A negative process_polls makes the start fail with a null process, after the request has
    // been recorded.
    if (process_polls < 0) return nullptr;
    return std::make_unique<FakeProcess>(process_polls);
}

std::shared_ptr<const Picture> ScriptedServices::LoadPicture(const std::string& path) {
    pictures_requested_.push_back(path);
    // A path in pictures_invalid loads even when it is not listed as present, as a picture of
    // width and height 0; a present path gives 100 by 100. Every path asked for is kept in order,
    // found or not.
    const bool present =
        all_pictures_present ||
        std::find(pictures_present.begin(), pictures_present.end(), path) != pictures_present.end();
    const bool invalid =
        std::find(pictures_invalid.begin(), pictures_invalid.end(), path) != pictures_invalid.end();
    if (!present && !invalid) return nullptr;
    auto p = std::make_shared<Picture>();
    p->source = path;
    p->width = invalid ? 0 : 100;
    p->height = invalid ? 0 : 100;
    return p;
}

std::unique_ptr<Progress> ScriptedServices::StartProgress(const ProgressRequest& request) {
    ProgressRun run;
    run.request = request;
    progress_runs_->push_back(std::move(run));
    return std::make_unique<ScriptedProgress>(progress_runs_, cancel_after_step);
}

bool ScriptedServices::OpenDocument(const std::string& path) {
    events_.push_back(MakeEvent(Event::Type::OpenDocument, path));
    return document_opens;
}

}  // namespace vcl::testing
