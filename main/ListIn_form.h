// The controls of TLI_Menu, the standard-finish editor, declared as its form file would: the three
// finish lists side by side with a spare fourth, the edit line below them and the menu FILE.
#pragma once

#include "platform/application.h"
#include "platform/form.h"

class TLI_MenuDesign : public vcl::Form {
  public:
    explicit TLI_MenuDesign(vcl::Application& app);

    using Label = vcl::Label;
    using ListBox = vcl::ListBox;
    using Mi = vcl::MenuItem;
    using K = vcl::MenuKind;

    // List titles, left to right.
    Label Label1{this, "Label1", "表面仕上"};
    Label Label3{this, "Label3", "裏面仕上"};
    Label Label2{this, "Label2", "天端仕上"};
    Label Label6{this, "Label6", "拡張用"};

    ListBox ListBox1{this, "ListBox1"};  // front finishes
    ListBox ListBox2{this, "ListBox2"};  // back finishes
    ListBox ListBox3{this, "ListBox3"};  // top finishes
    ListBox ListBox4{this, "ListBox4"};  // spare: disabled, always empty

    // The line being edited: the name of its list, its text, and its index (always hidden).
    Label Label4{this, "Label4", "   "};
    vcl::Edit Edit1{this, "Edit1", "Edit1"};
    Label Label5{this, "Label5", "Label5"};

    Mi File1{"File1", "FILE(&F)", K::Menu};
    Mi S1{"S1", "登録終了(&S)", K::Command};
    Mi Q1{"Q1", "編集放棄(&Q)", K::Command};
};
