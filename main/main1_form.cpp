/*
 * Builds the design state of the main window in its constructor: caption and font, then the menu
 * tree, then tab orders, visibility, input methods, colours and drawings, then positions and
 * sizes. All controls already exist as members when these run, so each step only sets their
 * properties or links them into the menu.
 */
#include "main/main1_form.h"

#include <memory>

TForm1Design::TForm1Design(vcl::Application& app) : vcl::Form(app, "Form1") {
    SetCaption("Mirvak");
    SetFont({"ＭＳ ゴシック", 12, false, 0x000000});
    BuildMenu();
    DeclareDesign();
    DeclareBounds();
}

// Each Add appends, so the order of the calls is the order the items appear in under each parent.
void TForm1Design::BuildMenu() {
    vcl::MenuItem& bar = MainMenu();
    bar.Add(File1);
    File1.Add(F1);
    File1.Add(N7);
    File1.Add(Exit1);

    bar.Add(J1);
    J1.Add(N1);
    // Only the four items of 根切要項 are radio items; the other groups are check items that rely on
    // SetCondition unmarking the rest.
    for (Mi* m : {&S1, &Y1, &N6061, &N4541}) {
        m->SetRadioItem(true);
        N1.Add(*m);
    }
    J1.Add(S2);
    S2.Add(K3);
    S2.Add(M2);
    J1.Add(N2);
    N2.Add(N1001);
    N2.Add(N5051);
    N2.Add(N001);
    J1.Add(N3);
    N3.Add(N4);
    N3.Add(N5);
    J1.Add(K2);
    K2.Add(N8);
    K2.Add(H1);
    K2.Add(U1);
    K2.Add(R2);
    J1.Add(N21);
    N21.Add(N22);
    N21.Add(M1);
    N21.Add(N110);
    N21.Add(N23);
    J1.Add(A1);
    J1.Add(N28);
    J1.Add(D2);

    bar.Add(I1);
    I1.Add(D1);
    I1.Add(T1);
    I1.Add(N6);
    I1.Add(Print1);
    I1.Add(A2);
    I1.Add(N30);
    I1.Add(FileE1);

    bar.Add(S3);
    S3.Add(B1);
    S3.Add(U2);
    S3.Add(N31);
    S3.Add(N32);

    bar.Add(HelpH1);
    HelpH1.Add(M3);
    M3.SetShortCut("F1");
    HelpH1.Add(R1);
    HelpH1.Add(N9);
    HelpH1.Add(HelpH2);
    HelpH2.Add(J2);
    J2.Add(N10);
    J2.Add(N11);
    J2.Add(N12);
    J2.Add(N13);
    J2.Add(N27);
    HelpH2.Add(N14);
    N14.Add(N15);
    N14.Add(N16);
    N14.Add(N17);
    N14.Add(N18);
    HelpH2.Add(N19);
    N19.Add(N20);
    N19.Add(N24);
    N19.Add(N25);
    N19.Add(N26);
    HelpH2.Add(N29);
    HelpH2.Add(Q1);
    HelpH2.Add(E1);
}

void TForm1Design::DeclareDesign() {
    // Tab orders of the form file.
    const std::pair<vcl::Control*, int> tabs[] = {
        {&ComboBox1, 0},  {&REdit1, 1},       {&REdit6, 2},       {&REdit5, 3},
        {&REdit4, 4},     {&REdit2, 5},       {&REdit3, 6},       {&REdit7, 7},
        {&REdit9, 8},     {&REdit8, 9},       {&ComboBox2, 10},   {&ComboBox3, 11},
        {&ComboBox4, 12}, {&StaticText1, 13}, {&StaticText2, 14}, {&CheckBox1, 15},
        {&CheckBox2, 16}, {&REdit10, 17},     {&CheckBox3, 18},   {&REdit11, 19},
        {&Button1, 20},   {&RG_BL, 21},       {&REdit12, 22},     {&RG_HL, 23},
        {&REdit14, 24},   {&RG_TL, 25},       {&REdit13, 26},     {&RG_YL, 27},
        {&REdit15, 28},   {&Button2, 29},     {&CheckBox5, 30},   {&CheckBox6, 31},
        {&REdit16, 32},   {&Button3, 33},     {&Button4, 34},     {&REdit17, 35},
        {&REdit18, 36},
    };
    // Every listed control gets a tab stop here; the two static texts are then taken out of the
    // tab cycle again while keeping their order numbers.
    for (auto [control, order] : tabs) {
        control->SetTabOrder(order);
        control->SetTabStop(true);
    }
    StaticText1.SetTabStop(false);
    StaticText2.SetTabStop(false);

    // The four rebar radio groups share the same three bar choices and start hidden, like the
    // pitch fields and setting buttons below.
    for (RadioGroup* rg : {&RG_BL, &RG_HL, &RG_TL, &RG_YL}) {
        rg->SetItems({"D10", "D10,13", "D13"});
        rg->SetVisible(false);
    }
    for (vcl::Control* c : std::initializer_list<vcl::Control*>{
             &REdit11, &REdit12, &REdit13, &REdit14, &REdit15, &REdit16, &CheckBox5, &CheckBox6,
             &Label16, &Label17, &Label18, &Label19, &Button1, &Button2, &Button3,   &Image2,
             &Label21, &YH_H,    &YH_U,    &YH_T,    &CB_H,    &CB_U,    &CB_T,      &Label15})
        c->SetVisible(false);

    // Input method of the fields.
    for (ComboBox* cb : {&ComboBox1, &ComboBox2, &ComboBox3, &ComboBox4})
        cb->SetIme(vcl::ImeMode::On);
    // Fields in this list start with the input method off; the next list disables it entirely.
    for (TREdit* e :
         {&REdit1, &REdit10, &REdit11, &REdit12, &REdit13, &REdit14, &REdit15, &REdit17})
        e->SetIme(vcl::ImeMode::Off);
    for (TREdit* e : {&REdit2, &REdit3, &REdit4, &REdit5, &REdit6, &REdit7, &REdit8, &REdit9,
                      &REdit16, &REdit18})
        e->SetIme(vcl::ImeMode::Disable);

    // The two face markers differ in background colour and font face; both show white bold text in
    // a sunken frame.
    StaticText1.SetFont({"ＭＳ Ｐゴシック", 12, true, 0xFFFFFF});
    StaticText1.SetBackColor(0x000080);
    StaticText1.SetSunken(true);
    StaticText2.SetFont({"ＭＳ ゴシック", 12, true, 0xFFFFFF});
    StaticText2.SetBackColor(0x008000);
    StaticText2.SetSunken(true);

    // The wall drawing starts in Image1; Image2 gets the block drawing but stays hidden from the
    // list above.
    auto wall = std::make_shared<vcl::Picture>();
    wall->source = kWallDrawing;
    wall->width = 520;  // the wall layout's picture file "擁壁１.bmp" itself
    wall->height = 600;
    Image1.SetPicture(wall);
    auto block = std::make_shared<vcl::Picture>();
    block->source = kBlockDrawing;
    block->width = 61;
    block->height = 145;
    Image2.SetPicture(block);

    // At creation every menu item is shown; the program start hides the hidden-mode items.
}
