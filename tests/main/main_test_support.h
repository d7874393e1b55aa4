// Helpers of the main window tests: temporary folders, file bytes, scripted sessions.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "file_size_limit.h"
#include "main/main1.h"
#include "main/mirvak_program.h"
#include "platform/ini_file.h"
#include "platform/testing/scripted_services.h"

namespace mt {

// A fresh folder under the system's temporary folder, made the current folder; the previous
// current folder comes back and the folder goes when the object ends.
class TempFolder {
  public:
    TempFolder();
    ~TempFolder();
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    const std::string& Path() const { return path_; }
    std::string File(const std::string& name) const { return path_ + "/" + name; }
    // The names of the entries of the folder, sorted.
    std::vector<std::string> Entries() const;

  private:
    std::string path_;
    std::string previous_;
};

// A file of tests/data/main, and of the shipped data/.
std::string Fixture(const std::string& name);
std::string ShippedData(const std::string& name);
std::string ReadBytes(const std::string& path);
void WriteBytes(const std::string& path, const std::string& bytes);
std::string ReplaceAll(std::string text, const std::string& from, const std::string& to);
// UTF-8 test text as CP932 bytes.
std::string Cp932(const std::string& utf8);

inline constexpr const char* kLfCr = "\n\r";
// The block end line of the text output.
inline constexpr const char* kBlockEnd = "\n\r\r\n";
// The lines as a text file's bytes in CP932, each followed by CR LF.
std::string FileBytes(const std::vector<std::string>& lines);

// The types of the events of the scripted services, in order.
std::vector<vcl::testing::Event::Type> EventTypes(const vcl::testing::ScriptedServices& services);

// One print job of the recording printer.
struct Job {
    std::string title;
    std::vector<std::string> texts;  // every text drawn, in order
    std::string picture;             // the file name of the picture drawn
};
std::vector<Job> JobsOf(const std::vector<std::string>& calls);

// mirvak on the model with scripted services.
struct Session {
    vcl::testing::ScriptedServices services;
    std::unique_ptr<MirvakProgram> program;

    // Creates the forms; false when the program must end at once.
    bool Start(std::vector<std::string> args = {});
    // Start and the first activation.
    void Open(std::vector<std::string> args = {});
    TForm1& F() { return program->Form1(); }
    bool Ended() { return program->App().Terminated(); }
};

// A main window alone, created, with its home folder set and the blank pick-up on screen.
struct Window {
    explicit Window(const std::string& home_dir);
    vcl::Application app;
    vcl::testing::ScriptedServices services;
    TForm2 form2{app};
    TForm1 f{app, form2, services, MainSettings{}};
};

// A main window with a property file in its home folder, written and read back by the tests.
class PropertyTest : public ::testing::Test {
  protected:
    TempFolder home;
    Window w{home.Path()};
    TForm1& f = w.f;
    std::string file = home.File("物件.Fa1");

    void WriteProperty(const std::string& utf8) { WriteBytes(file, Cp932(utf8)); }
    vcl::IniFile Saved() const { return vcl::IniFile(file); }
};

// Writes the fixture Qrtt.dat into `home` with `property` as the last property and `home` as the
// text-output folder when asked, so a session opens on that property.
void PrepareDataFile(TempFolder& home, const std::string& property, bool with_output_dir);
// The same from the bytes of another "Qrtt.dat".
void PrepareDataFile(TempFolder& home, const std::string& property, bool with_output_dir,
                     const std::string& data_bytes);

// The bytes of a property of three pick-ups: 擁壁A (L-type wall), 基礎B (base), 擁壁C (a copy of
// 擁壁A).
std::string ThreePickUps();

// A session opened on a property (p.Fa1 unless named) in a fresh home folder.
class OpenedProperty : public ::testing::Test {
  protected:
    explicit OpenedProperty(const std::string& name = "p.Fa1") : file(home.File(name)) {}

    TempFolder home;
    Session s;
    std::string file;

    // Writes the property, makes it the last one of "Qrtt.dat" and opens the session on it; the
    // events of the start are kept.
    void Start(const std::string& property_bytes) {
        mt::WriteBytes(file, property_bytes);
        ASSERT_NO_FATAL_FAILURE(mt::PrepareDataFile(home, file, true));
        s.Open();
    }
    // Start, then the events cleared.
    void Open(const std::string& property_bytes) {
        ASSERT_NO_FATAL_FAILURE(Start(property_bytes));
        s.services.ClearEvents();
    }
    TForm1& F() { return s.F(); }
};

// The one message of a save that failed because `file` could not grow: it names the file and the
// reason.
void ExpectTooLargeMessage(const std::vector<std::string>& messages, const std::string& file);

// The ways of ending mirvak after a refused save of an edit, with the answer to the question
// whether to end without it.
struct EndCase {
    const char* name;
    bool close_box;  // the window's close box, else the menu 終了
    bool end;        // the answer: OK ends without the edit, キャンセル stays
};
inline void PrintTo(const EndCase& c, std::ostream* os) { *os << c.name; }
inline constexpr EndCase kEndCases[] = {
    {"MenuOk", false, true},
    {"MenuCancel", false, false},
    {"CloseBoxOk", true, true},
    {"CloseBoxCancel", true, false},
};
inline std::string EndCaseName(const ::testing::TestParamInfo<EndCase>& info) {
    return info.param.name;
}

// Where the manual is looked for, and what opening it must ask: one case of a program's folder.
struct ManualCase {
    std::string what;
    std::string program_folder;  // what the services give as the program's folder
    bool browser_starts = true;
    std::vector<std::string> opened;    // the files the services are asked to open
    std::vector<std::string> messages;  // the messages shown
};
// Program folders under `root` as installed (ROOT/x/libexec/mirvak beside
// ROOT/x/share/mirvak/manual) and as built (ROOT/x/bin beside ROOT/x/docs/manual), with and
// without the manual, and a browser that cannot start.
std::vector<ManualCase> ManualCases(const std::string& root);
// Opens the manual with `open` for each case, in a fresh window of the program that `services`
// belongs to (`window` makes one and gives its services), and checks the requests.
void ExpectManualCases(const std::string& root,
                       const std::function<vcl::testing::ScriptedServices&()>& window,
                       const std::function<void()>& open);

enum class Kind { Wall, Base, Ditch };

// Switches the window to the kind, answering the question with OK.
void EnterKind(Window& w, Kind k);

}  // namespace mt
