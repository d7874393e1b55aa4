// TForm1: the main window of mirvak with its handlers. The controls (the model of the pick-up on
// screen) are declared in TForm1Design; the handlers are grouped in one file per concern.
#pragma once

#include <cstdint>
#include <string>

#include "main/main1_form.h"
#include "platform/services.h"
#include "print/PrnSys_form.h"

// What the program block hands to the main window.
struct MainSettings {
    // The hidden-mode access code (a setting; default "QWMZ").
    std::string access_code = "QWMZ";
    // The first command-line argument, empty when none.
    std::string first_argument;
};

// The hidden-mode access code from the environment variable MIRVAK_ACCESS_CODE, default "QWMZ".
std::string AccessCodeSetting();

class TForm1 : public TForm1Design {
public:
    TForm1(vcl::Application& app, TForm2& form2, vcl::Services& services, MainSettings settings);

    TForm2& Form2() { return form2_; }
    vcl::Services& Services() { return services_; }

    // --- Property file and pick-up record (main1_record.cpp)
    void ListOutPut();
    void ListInput();
    void SelectProperty();

    // --- Data file and conditions (main1_conditions.cpp)
    void EsttIn();
    void EsttOut();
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

    // --- Calculation, text output and print commands (main1_commands.cpp)
    void D1Click();
    void T1Click();
    void Print1Click();
    void A2Click();

    // --- Standard-finish editor start (main1_commands.cpp until the editor exists)
    void E1Click();

    // --- Companion start, rules and help messages (main1_help.cpp)
    void FileE1Click();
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

    // --- Program start and pick-up list (main1_start.cpp)
    void FormCreate();
    void FormActivate();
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
    void WireEvents();

    TForm2& form2_;
    vcl::Services& services_;
    MainSettings settings_;
    bool end_requested_ = false;
    bool first_activation_done_ = false;
};
