/*
 * Lays out the standard-finish editor: a FILE menu with two commands, four title-over-list columns
 * and the hidden edit line below them.
 */
#include "main/ListIn_form.h"

namespace {

// Four lists of equal width side by side, each under its title; the edit line below them.
constexpr int kMargin = 8;
constexpr int kListW = 127;
constexpr int kGap = 4;
constexpr int kTitleY = 8;
constexpr int kListY = 26;
constexpr int kListH = 168;
constexpr int kEditY = 208;
constexpr int kOrange = 0xFFA500;

}  // namespace

TLI_MenuDesign::TLI_MenuDesign(vcl::Application& app) : vcl::Form(app, "LI_Menu") {
    SetCaption("標準仕上編集");
    SetFont({"ＭＳ Ｐゴシック", 12, false, 0x000000});
    SetClientSize(536, 255);

    MainMenu().Add(File1);
    File1.Add(S1);
    File1.Add(Q1);

    Label* titles[] = {&Label1, &Label3, &Label2, &Label6};
    ListBox* lists[] = {&ListBox1, &ListBox2, &ListBox3, &ListBox4};
    for (int i = 0; i < 4; ++i) {
        // Columns are 131 px apart, at x = 8, 139, 270 and 401. The last list ends at 528, inside
        // the 536-wide client area.
        const int x = kMargin + i * (kListW + kGap);
        titles[i]->SetBounds({x, kTitleY, kListW, 16});
        lists[i]->SetBounds({x, kListY, kListW, kListH});
        lists[i]->SetTabOrder(i);
    }
    // The fourth list stays disabled and coloured, so it takes no input.
    ListBox4.SetEnabled(false);
    ListBox4.SetBackColor(kOrange);

    Label4.SetBounds({kMargin, kEditY + 2, 56, 16});
    Label4.SetVisible(false);
    Edit1.SetBounds({kMargin + 60, kEditY, 320, 20});
    Edit1.SetTabOrder(4);
    // Starts hidden; the editor shows it when a line is picked.
    Edit1.SetVisible(false);
    Label5.SetBounds({kMargin + 390, kEditY + 2, 40, 16});
    Label5.SetVisible(false);
}
