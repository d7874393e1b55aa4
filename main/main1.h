// TForm1: the main window of mirvak with its handlers. The controls (the model of the pick-up on
// screen) are declared in TForm1Design; the handlers are grouped in one file per concern.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "main/main1_form.h"
#include "platform/ini_file.h"
#include "platform/services.h"
#include "print/PrnSys_form.h"

// What the program block hands to the main window.
struct MainSettings {
    // The hidden-mode access code (a setting; default "QWMZ").
    std::string access_code = "QWMZ";
    // The first command-line argument, empty when none.
    std::string first_argument;
};

// The message of a missing or unreadable "Qrtt.dat", naming the folder it was looked for in.
std::string DataFileMissingMessage(const std::string& folder);

class TLI_Menu;

// The hidden-mode access code from the environment variable MIRVAK_ACCESS_CODE (four upper-case
// letters), default "QWMZ".
std::string AccessCodeSetting();

class TForm1 : public TForm1Design, public PrintKindSource {
  public:
    TForm1(vcl::Application& app, TForm2& form2, vcl::Services& services, MainSettings settings);

    TForm2& Form2() { return form2_; }
    vcl::Services& Services() { return services_; }

    // --- Property file and pick-up record (main1_record*.cpp)
    // Saves the screen as the section `name` of `file`; an empty name saves nothing. False when
    // the file could not be read or written (the user has been told); a pick-up unchanged since
    // it was loaded or stored that cannot be written back is left as the file holds it.
    bool ListOutPut(const std::string& name, const std::string& file);
    // Loads the section `name` of `file` onto the screen and writes the file back; an empty name
    // loads nothing. False when nothing was loaded because the file could not be read.
    bool ListInput(const std::string& name, const std::string& file);
    // The same from the property file already loaded into `ini` (which the load writes back).
    void ListInputFrom(const std::string& name, const vcl::IniFile& ini);
    // The same for the shown pick-up: the text of ComboBox1 in PropertyFile.
    bool ListOutPut() { return ListOutPut(ComboBox1.Text(), PropertyFile); }
    bool ListInput() { return ListInput(ComboBox1.Text(), PropertyFile); }
    // Chooses or creates the property file and opens it. False when it stopped on a failure
    // (the user has been told); a cancelled dialog closes the main window.
    bool SelectProperty();

    // --- Data file and conditions (main1_conditions.cpp)
    // The six condition groups of the menu 条件.
    enum class Condition { Ne, Ad, Nn, Sr, Sh, Ps };
    // The code of the group's marked item (1..n in menu order), 0 when none is marked.
    int MarkedCode(Condition group) const;
    void ActList();
    void SelectrNe(int code);
    void SelectrAd(int code);
    void SelectrNn(int code);
    void SelectrSr(int code);
    void SelectrSh(int code);
    void SelectrPs(int code);
    void S1Click();
    void Y1Click();
    void N6061Click();
    void N4541Click();
    void K3Click();
    void M2Click();
    void N1001Click();
    void N5051Click();
    void N001Click();
    void N4Click();
    void N5Click();
    void N8Click();
    void H1Click();
    void U1Click();
    void R2Click();
    void N22Click();
    void M1Click();
    void N110Click();
    void N23Click();
    void A1Click();
    void D2Click();
    void Q1Click();
    void N32Click();

    // --- Structure kinds, screen layouts and setting modes (main1_layouts.cpp)
    void EquBase();
    void Ditch();
    void B1Click();
    void U2Click();
    void CB_Set_on();
    void CB_Set_off();
    void CheckBox1Click();
    void CheckBox2Click();
    void CheckBox3Click();
    void Button1Click();
    void Button2Click();
    void REdit12KeyPress(char& key);
    void REdit13KeyPress(char& key);
    void REdit14KeyPress(char& key);
    void REdit15KeyPress(char& key);
    // Leaves an open CB or rebar setting mode as its button's 設定完了 does; nothing when neither
    // mode is on. Every command that loads, saves, calculates or prints a pick-up runs it first,
    // since the modes park the wall finishes and clear the rate.
    void EndSettingMode();

    // --- Calculation, text output and print commands (main1_commands.cpp, main1_text_output.cpp,
    // main1_print.cpp)
    void D1Click();
    void T1Click();
    void Print1Click();
    void A2Click();
    // The kind of the marks for the print form: 2 with ベース, else 3 with Ｕ型側溝, else 1.
    std::optional<int> PrintStructureKind() const override;

    // --- Standard-finish editor start (main1_editor.cpp)
    void E1Click();

    // --- Companion start, rules and help messages (main1_help.cpp)
    void FileE1Click();
    void M3Click();
    void R1Click();
    void N10Click();
    void N11Click();
    void N12Click();
    void N13Click();
    void N15Click();
    void N16Click();
    void N18Click();
    void N20Click();
    void N24Click();
    void N25Click();
    void N26Click();
    void N27Click();

    // --- Program start and pick-up list (main1_start*.cpp)
    void FormCreate();
    void FormActivate();
    // The start-up read of "Qrtt.dat": finish lists, PropertyFile, HomeDir. Closes the main
    // window when the program cannot go on.
    void EsttIn();
    // The close saves the shown pick-up first; when that is refused, the user chooses between
    // ending without the edit and staying with it on screen (`can_close` false).
    void FormCloseQuery(bool& can_close);
    void FormClose();
    void F1Click();
    void Exit1Click();
    void ComboBox1DropDown();
    void ComboBox1Change();
    void ComboBox2Change();
    void Button4Click();
    void Button3Click();

    // True when the program block must end the program right after creation (a bad argument).
    bool EndRequested() const { return end_requested_; }

  private:
    // The editor reaches the data file and the finish boxes; it registers itself here.
    friend class TLI_Menu;

    void WireEvents();

    // --- Files of one operation (main1_record_files.cpp)
    // "Qrtt.dat" in HomeDir, or in the current folder while HomeDir is empty.
    std::string DataFilePath() const;
    // Loads an INI file for one operation; a missing file loads empty. Nullopt when the file
    // exists but cannot be read (the user has been told), so it is never rewritten from nothing.
    std::optional<vcl::IniFile> LoadIni(const std::string& path);
    // Writes the file back whole; false when that failed (the user has been told, unless
    // `report` is false).
    bool SaveIni(const vcl::IniFile& ini, bool report = true);

    // --- The pick-up record (main1_record.cpp)
    // Writes the screen as the section `pick_up` of `ini`, keys in the save's order; `ini` is the
    // property file or anything else with its three writes.
    template <class Ini>
    void WriteRecord(Ini& ini, const std::string& pick_up) const;
    // The keys and values the save would now write, as one text.
    std::string RecordText() const;
    // True when the screen holds `pick_up` of `file` as it was last loaded or stored: nothing of
    // it has been changed since.
    bool RecordUnchanged(const std::string& pick_up, const std::string& file) const;
    // Remembers the screen as the stored state of `pick_up` in `file`.
    void RememberRecord(const std::string& pick_up, const std::string& file);

    // --- Calculation (main1_commands.cpp)
    // Which pick-up a sheet belongs to: its property file, its name and its structure kind.
    struct SheetOwner {
        std::string property_file;
        std::string pick_up;
        std::optional<int> kind;
        bool operator==(const SheetOwner&) const = default;
    };
    // The pick-up on screen as a sheet owner.
    SheetOwner ShownPickUp() const;
    // True when the print form holds a sheet calculated for the pick-up on screen, in its kind.
    bool ShownSheetHeld() const;
    // Runs the calculation of the marked kind; when it writes the sheet, the sheet belongs to the
    // pick-up on screen. False when the calculation refused the pick-up.
    bool Calculate();

    // --- Printing (main1_print.cpp)
    // Prints the sheet held in the print form under the pick-up name `name`; false when the
    // printer failed.
    bool PrintSheetNamed(const std::string& name);

    // --- Conditions (main1_conditions.cpp)
    void SetCondition(Condition group, int code);
    // Section Default of "Qrtt.dat" with the factory codes.
    void WriteFactoryConditions(vcl::IniFile& data);

    // --- Layouts (main1_layouts.cpp)
    // Loads a structure picture of HomeDir into Image1; a picture that cannot be loaded leaves
    // the drawing empty.
    void LoadStructurePicture(const std::string& file_name);
    void FinishKindSwitch();
    void PitchEnter(TREdit& field, TREdit* empty_target, char& key);

    // --- Start (main1_start.cpp)
    // Ends the program during the first activation without the saves of the close.
    void EndAtStart();

    // --- The pick-up list walked by the text output and print-all (main1_start_picklist.cpp)
    // Selects entry `index` of the pick-up box and loads its pick-up; false when the property
    // file could not be read (the user has been told).
    bool LoadEntry(int index);
    // Ends a command that walked the pick-ups: saves the shown pick-up under the box text, then
    // shows the first pick-up of the list. False when the save or the load failed (the user has
    // been told); a failed save loads nothing over the pick-up on screen.
    bool SaveAndShowFirst();
    // Reports the pick-up of entry `index` as the step of `progress`: "k / n 件目：name".
    void ReportPickUp(vcl::Progress& progress, int index);

    // The pick-up last loaded or stored, with the record the save gave for it then: a write-back
    // of it that fails while the record is the same loses nothing.
    struct StoredRecord {
        std::string property_file;
        std::string pick_up;
        std::string record;
    };
    std::optional<StoredRecord> stored_record_;
    // The close's save of the shown pick-up succeeded: the close goes on with "Qrtt.dat".
    bool pick_up_saved_at_close_ = false;

    // The file name the open-file dialog proposes: the one last chosen in it.
    std::string open_dialog_file_name_;
    // The pick-up the sheet in the print form was last calculated for; none before the first
    // calculation.
    std::optional<SheetOwner> sheet_owner_;

    TForm2& form2_;
    vcl::Services& services_;
    MainSettings settings_;
    bool end_requested_ = false;
    bool start_failed_ = false;
    TLI_Menu* editor_ = nullptr;
};
