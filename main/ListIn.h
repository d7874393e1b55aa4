// TLI_Menu: the standard-finish editor. It shows the three finish lists of "Qrtt.dat", lets the
// user replace any line, and on 登録終了 writes the lists back and gives the main window's finish
// boxes the new entries. The main window is hidden while it is open. It keeps no state of its
// own: the lists hold the edits until they are saved or dropped.
#pragma once

#include <array>
#include <string>

#include "main/ListIn_form.h"
#include "platform/application.h"

class TForm1;

class TLI_Menu : public TLI_MenuDesign {
  public:
    // Created hidden; the main window opens it (E1Click).
    TLI_Menu(vcl::Application& app, TForm1& form1);

    // Fills the three lists with ten lines each from `file`. When the file is missing or cannot
    // be read it says so and closes the editor.
    void EsttIn(const std::string& file);
    // Writes the three lists into `file` (all thirty keys). False when nothing was written (the
    // user has been told; the file is as it was).
    bool EsttOut(const std::string& file);

    void FormShow();
    void FormCloseQuery();
    void S1Click();
    void Q1Click();
    void ListBox1Click();
    void ListBox2Click();
    void ListBox3Click();
    void Edit1KeyPress(char& key);

  private:
    // The three finish lists in the order of their sections.
    std::array<vcl::ListBox*, 3> Lists();
    // The user chose a line of list `k` (0 front, 1 back, 2 top): it becomes the edited line.
    void ListClick(int k);

    TForm1& form1_;
};
