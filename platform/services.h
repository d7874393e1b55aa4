// Modal services: everything that waits for the user or the system goes through this interface.
// The Qt layer implements it with real dialogs; tests use ScriptedServices.
#pragma once

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "filesys.h"
#include "picture.h"
#include "printer.h"

namespace vcl {

enum class QuestionKind {
    Warning,      // caption "警告"
    Information,  // caption "情報"
    // OK throws the user's work away: captioned with the application title, as the plain
    // messages are, and Cancel is the default, so a reflexive Enter keeps the work.
    LosesWork,
};

struct OpenDialogRequest {
    std::string title;
    std::string filter;  // "説明|*.ext|説明|*.ext" pairs, as the program states them
    std::string initial_dir;
    std::string file_name;    // the proposed file name
    bool must_exist = false;  // when false a name that does not exist yet is accepted
};

struct InputBoxRequest {
    std::string caption;
    std::string prompt;
    std::string default_text;
};

// The progress of a long command, one step an item: shown when the run is not short.
struct ProgressRequest {
    std::string title;        // the window title
    std::string cancel_text;  // the caption of the stop button; empty: the run cannot be stopped
    int count = 0;            // the number of steps
};

// A progress window, open while the object lives.
class Progress {
  public:
    virtual ~Progress() = default;
    // Step `k` (1-based) of the count begins, with its label; handles the pending window messages,
    // so the windows stay painted.
    virtual void Step(int k, const std::string& label) = 0;
    // Handles the pending window messages; true once the user asked to stop the run.
    virtual bool Cancelled() = 0;
};

// The progress of a run with no window: nothing shown, never stopped.
class NoProgress : public Progress {
  public:
    void Step(int, const std::string&) override {}
    bool Cancelled() override { return false; }
};

// A started process, polled by the caller. Ending the object after the process has ended reaps
// it.
class Process {
  public:
    virtual ~Process() = default;
    virtual bool Running() = 0;
};

class Services {
  public:
    virtual ~Services() = default;

    // A plain message with one OK button, captioned with the application title. LF CR inside the
    // text is a line break.
    virtual void ShowMessage(const std::string& text) = 0;
    // A question with OK and Cancel; true for OK.
    virtual bool Ask(const std::string& text, QuestionKind kind) = 0;
    // The input box; nullopt when cancelled.
    virtual std::optional<std::string> InputBox(const InputBoxRequest& request) = 0;
    // The open-file dialog; the chosen full path, or nullopt when cancelled.
    virtual std::optional<std::string> OpenFile(const OpenDialogRequest& request) = 0;
    // The printer setup dialog; false when cancelled.
    virtual bool PrinterSetup() = 0;
    // The printer that print jobs go to: the one chosen in the last printer setup dialog, else
    // the system's default. Null when the system has no printer and no file to print to.
    virtual Printer* PrinterDevice() = 0;
    // Handles the pending window messages once and returns.
    virtual void ProcessMessages() = 0;
    // Handles the pending window messages; when there are none, first waits for one, for the end
    // of a started process or for `max_ms` milliseconds, whichever comes first. A loop that
    // polls a process with it does not keep a processor busy.
    virtual void WaitForMessages(int max_ms) {
        (void)max_ms;
        ProcessMessages();
    }
    // Starts `program` with no arguments in `working_dir`, no shell; null when it cannot start.
    virtual std::unique_ptr<Process> StartProcess(const std::string& program,
                                                  const std::string& working_dir) = 0;
    // Loads a bitmap file (or a ":/" resource); null when missing or not a bitmap.
    virtual std::shared_ptr<const Picture> LoadPicture(const std::string& path) = 0;

    // Opens the progress window of a long command; by default one that shows nothing and is
    // never stopped.
    virtual std::unique_ptr<Progress> StartProgress(const ProgressRequest& request) {
        (void)request;
        return std::make_unique<NoProgress>();
    }

    // The folder of the running program's executable: the program finds its installed files
    // from there. Empty when unknown.
    virtual std::string ProgramFolder() {
        const std::string exe = ExecutablePath();
        return exe.empty() ? std::string() : std::filesystem::path(exe).parent_path().string();
    }
    // Opens a local file in the desktop's program for it (an HTML page in the browser), at its
    // top, without waiting for it; false when that program could not be started.
    virtual bool OpenDocument(const std::string& path) = 0;
};

}  // namespace vcl
