/*
 * Picks the access code from the environment and builds the main window, binding its menu items,
 * combo boxes, check boxes, buttons and number fields to TForm1 handlers. The constructor links
 * the second form to the services and this window before WireEvents assigns any handler. Every
 * handler captures this window, and the controls that hold the handlers are its own members.
 */
#include "main/main1.h"

#include <algorithm>
#include <cstdlib>

std::string AccessCodeSetting() {
    // The code is four upper-case letters; anything else set there falls back to the default.
    const char* code = std::getenv("MIRVAK_ACCESS_CODE");
    const std::string text = code ? code : "";
    // The code must be exactly four characters, each ASCII A to Z. An unset variable, or a value
    // such as "abcd" or "ABCDE", gives the default.
    const bool valid = text.size() == 4 && std::all_of(text.begin(), text.end(),
                                                       [](char c) { return c >= 'A' && c <= 'Z'; });
    return valid ? text : std::string("QWMZ");
}

TForm1::TForm1(vcl::Application& app, TForm2& form2, vcl::Services& services, MainSettings settings)
    : TForm1Design(app), form2_(form2), services_(services), settings_(std::move(settings)) {
    form2_.Connect(services_, *this);
    WireEvents();
}

void TForm1::WireEvents() {
    OnCreate = [this] { FormCreate(); };
    OnActivate = [this] { FormActivate(); };
    // The close flag is passed by reference, so FormCloseQuery's change to it reaches the caller.
    OnCloseQuery = [this](bool& can_close) { FormCloseQuery(can_close); };
    OnClose = [this] { FormClose(); };

    // Binds an item to a member function pointer; the stored lambda calls that method on this
    // window each time the item is clicked.
    auto menu = [this](vcl::MenuItem& item, void (TForm1::*handler)()) {
        item.OnClick = [this, handler] { (this->*handler)(); };
    };
    menu(F1, &TForm1::F1Click);
    menu(Exit1, &TForm1::Exit1Click);
    menu(S1, &TForm1::S1Click);
    menu(Y1, &TForm1::Y1Click);
    menu(N6061, &TForm1::N6061Click);
    menu(N4541, &TForm1::N4541Click);
    menu(K3, &TForm1::K3Click);
    menu(M2, &TForm1::M2Click);
    menu(N1001, &TForm1::N1001Click);
    menu(N5051, &TForm1::N5051Click);
    menu(N001, &TForm1::N001Click);
    menu(N4, &TForm1::N4Click);
    menu(N5, &TForm1::N5Click);
    menu(N8, &TForm1::N8Click);
    menu(H1, &TForm1::H1Click);
    menu(U1, &TForm1::U1Click);
    menu(R2, &TForm1::R2Click);
    menu(N22, &TForm1::N22Click);
    menu(M1, &TForm1::M1Click);
    menu(N110, &TForm1::N110Click);
    menu(N23, &TForm1::N23Click);
    menu(A1, &TForm1::A1Click);
    menu(D2, &TForm1::D2Click);
    menu(D1, &TForm1::D1Click);
    menu(T1, &TForm1::T1Click);
    menu(Print1, &TForm1::Print1Click);
    menu(A2, &TForm1::A2Click);
    menu(FileE1, &TForm1::FileE1Click);
    menu(B1, &TForm1::B1Click);
    menu(U2, &TForm1::U2Click);
    menu(N32, &TForm1::N32Click);
    menu(M3, &TForm1::M3Click);
    menu(R1, &TForm1::R1Click);
    menu(N10, &TForm1::N10Click);
    menu(N11, &TForm1::N11Click);
    menu(N12, &TForm1::N12Click);
    menu(N13, &TForm1::N13Click);
    menu(N27, &TForm1::N27Click);
    menu(N15, &TForm1::N15Click);
    menu(N16, &TForm1::N16Click);
    menu(N18, &TForm1::N18Click);
    menu(N20, &TForm1::N20Click);
    menu(N24, &TForm1::N24Click);
    menu(N25, &TForm1::N25Click);
    menu(N26, &TForm1::N26Click);
    menu(Q1, &TForm1::Q1Click);
    menu(E1, &TForm1::E1Click);

    // ComboBox1 gets both a change handler and a drop-down handler. Among the finish boxes, only
    // ComboBox2 gets a change handler here.
    ComboBox1.OnChange = [this] { ComboBox1Change(); };
    ComboBox1.OnDropDown = [this] { ComboBox1DropDown(); };
    ComboBox2.OnChange = [this] { ComboBox2Change(); };
    CheckBox1.OnClick = [this] { CheckBox1Click(); };
    CheckBox2.OnClick = [this] { CheckBox2Click(); };
    CheckBox3.OnClick = [this] { CheckBox3Click(); };
    Button1.OnClick = [this] { Button1Click(); };
    Button2.OnClick = [this] { Button2Click(); };
    Button3.OnClick = [this] { Button3Click(); };
    Button4.OnClick = [this] { Button4Click(); };
    // Key presses arrive as char&, so a handler can change the key it is given.
    REdit12.OnKeyPress = [this](char& key) { REdit12KeyPress(key); };
    REdit13.OnKeyPress = [this](char& key) { REdit13KeyPress(key); };
    REdit14.OnKeyPress = [this](char& key) { REdit14KeyPress(key); };
    REdit15.OnKeyPress = [this](char& key) { REdit15KeyPress(key); };
}
