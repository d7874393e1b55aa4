// The controls of TForm1, the main window of mirvak, declared as its form file would: every control
// and menu item with its design state. The window is the model of the pick-up on screen; its
// handlers live apart.
#pragma once

#include <cstdint>
#include <string>

#include "main/REdit.h"
#include "platform/application.h"
#include "platform/form.h"

// Every control is a member built with this form as parent and its name, so all exist, in
// declaration order, before the constructor body wires the menu; menu items have no parent until
// BuildMenu adds them.
class TForm1Design : public vcl::Form {
  public:
    explicit TForm1Design(vcl::Application& app);

    using Label = vcl::Label;
    using ComboBox = vcl::ComboBox;
    using CheckBox = vcl::CheckBox;
    using RadioGroup = vcl::RadioGroup;
    using Button = vcl::Button;
    using Mi = vcl::MenuItem;
    using K = vcl::MenuKind;

    // Pick-up data.
    ComboBox ComboBox1{this, "ComboBox1"};
    TREdit REdit1{this, "REdit1"};
    TREdit REdit2{this, "REdit2"};
    TREdit REdit3{this, "REdit3"};
    TREdit REdit4{this, "REdit4"};
    TREdit REdit5{this, "REdit5"};
    TREdit REdit6{this, "REdit6"};
    TREdit REdit7{this, "REdit7"};
    TREdit REdit8{this, "REdit8"};
    TREdit REdit9{this, "REdit9"};
    // ActList clears both the selection (index -1) and the text of ComboBox2 to ComboBox4.
    ComboBox ComboBox2{this, "ComboBox2"};
    ComboBox ComboBox3{this, "ComboBox3"};
    ComboBox ComboBox4{this, "ComboBox4"};
    CheckBox CheckBox2{this, "CheckBox2", "水抜きﾊﾟｲﾌﾟ"};
    TREdit REdit10{this, "REdit10"};
    CheckBox CheckBox3{this, "CheckBox3", "ＣＢの有無"};
    TREdit REdit11{this, "REdit11"};
    TREdit REdit16{this, "REdit16"};
    CheckBox CheckBox1{this, "CheckBox1", "鉄筋計算"};
    // ActList resets REdit18 to "70" and shows it, unlike every other field, which it empties.
    TREdit REdit18{this, "REdit18"};
    RadioGroup RG_BL{this, "RG_BL", "ベース筋(主)"};
    TREdit REdit12{this, "REdit12"};
    RadioGroup RG_HL{this, "RG_HL", "ベース筋(配)"};
    TREdit REdit14{this, "REdit14"};
    RadioGroup RG_TL{this, "RG_TL", "立上り(ﾀﾃ)"};
    TREdit REdit13{this, "REdit13"};
    RadioGroup RG_YL{this, "RG_YL", "立上り(ﾖｺ)"};
    TREdit REdit15{this, "REdit15"};
    CheckBox CheckBox5{this, "CheckBox5", "ﾍﾞｰｽ：複筋"};
    CheckBox CheckBox6{this, "CheckBox6", "立上り：複筋"};
    // Shown only while A1 is checked, together with Label20; hidden at start and by ActList.
    TREdit REdit17{this, "REdit17"};

    // Captions beside the inputs.
    Label Label1{this, "Label1", "名前"};
    Label Label2{this, "Label2", "延べ長さ"};
    Label Label3{this, "Label3", "仕上げ高[表]"};
    Label Label4{this, "Label4", "仕上げ高[裏]"};
    Label Label5{this, "Label5", "根入長"};
    Label Label6{this, "Label6", "均しｺﾝ"};
    Label Label7{this, "Label7", "砕石"};
    Label Label8{this, "Label8", "ﾍﾞｰｽ幅"};
    Label Label9{this, "Label9", "幅(W)"};
    Label Label10{this, "Label10", "ﾍﾞｰｽ(B)"};
    Label Label11{this, "Label11", "（㎜）"};
    Label Label12{this, "Label12", "仕上[表面]"};
    Label Label13{this, "Label13", "仕上[裏面]"};
    Label Label14{this, "Label14", "仕上[天端]"};
    Label Label16{this, "Label16", "(主)ﾋﾟｯﾁ(＠)"};
    Label Label17{this, "Label17", "(ﾀﾃ)ﾋﾟｯﾁ(＠)"};
    Label Label18{this, "Label18", "(配)ﾋﾟｯﾁ(＠)"};
    Label Label19{this, "Label19", "(ﾖｺ)ﾋﾟｯﾁ(＠)"};
    Label Label20{this, "Label20", "設計GLと平均GLの差"};

    // Hidden state.
    Label Label21{this, "Label21", "Label21"};
    Label YH_H{this, "YH_H", "YH_H"};
    Label YH_U{this, "YH_U", "YH_U"};
    Label YH_T{this, "YH_T", "YH_T"};
    Label CB_H{this, "CB_H", "CB_H"};
    Label CB_U{this, "CB_U", "CB_U"};
    Label CB_T{this, "CB_T", "CB_T"};
    Label Label15{this, "Label15", "Label15"};

    // Mode toggles and commands.
    Button Button1{this, "Button1", "ＣＢ設定"};
    Button Button2{this, "Button2", "鉄筋設定"};
    Button Button3{this, "Button3", "拾い削除"};
    Button Button4{this, "Button4", "拾い追加"};

    // Drawings and face markers.
    vcl::Image Image1{this, "Image1"};
    vcl::Image Image2{this, "Image2"};
    vcl::StaticText StaticText1{this, "StaticText1", "表面"};
    vcl::StaticText StaticText2{this, "StaticText2", "裏面"};

    // Main menu, in menu order.
    Mi File1{"File1", "ﾌｧｲﾙ(&F)", K::Menu};
    Mi F1{"F1", "物件選択(&F)", K::Command};
    Mi N7{"N7", "-", K::Separator};
    Mi Exit1{"Exit1", "終了(&Q)", K::Command};
    Mi J1{"J1", "条件(&J)", K::Menu};
    // SetCondition replaces this caption with the marked item's status text, for example
    // "根入要領：余幅のみ(&B)" for code 2.
    Mi N1{"N1", "根切要項(&B)", K::Submenu};
    // Codes of 根切要項 follow this order: S1 1, Y1 2, N6061 3, N4541 4; the factory code is 1.
    Mi S1{"S1", "積算基準(&S)", K::Check};
    Mi Y1{"Y1", "余幅のみ[500](&Y)", K::Check};
    Mi N6061{"N6061", "60度勾配[+500](&6)", K::Check};
    Mi N4541{"N4541", "45度勾配[+500](&4)", K::Check};
    // 埋戻し土 codes: K3 1, M2 2; its key in section Default is "Ps".
    Mi S2{"S2", "埋戻し土(&S)", K::Submenu};
    Mi K3{"K3", "根切り土使用(&K)", K::Check};
    Mi M2{"M2", "搬入土(山砂等使用)(&M)", K::Check};
    Mi N2{"N2", "地業出幅(&A)", K::Submenu};
    Mi N1001{"N1001", "出幅=100(&1)", K::Check};
    Mi N5051{"N5051", "出幅=50(&5)", K::Check};
    Mi N001{"N001", "出幅=0(&0)", K::Check};
    // N4 has code 1 and N5 code 2, and 2 is the factory code of this group.
    Mi N3{"N3", "根入差有無(&N)", K::Submenu};
    Mi N4{"N4", "根入差：有", K::Check};
    Mi N5{"N5", "根入差：無", K::Check};
    // 簡易山止 codes run from N8 1 to R2 4, with key "Sr" and factory code 1.
    Mi K2{"K2", "簡易山止(&K)", K::Submenu};
    Mi N8{"N8", "なし(&N)", K::Check};
    Mi H1{"H1", "表面のみ(&H)", K::Check};
    Mi U1{"U1", "裏面のみ(&U)", K::Check};
    Mi R2{"R2", "両面(&R)", K::Check};
    Mi N21{"N21", "ﾀｲﾙ･塗装等下地(&T)", K::Submenu};
    Mi N22{"N22", "打放補修(&V)", K::Check};
    Mi M1{"M1", "モルタル(&M)", K::Check};
    Mi N110{"N110", "特殊下地：打放有(&1)", K::Check};
    Mi N23{"N23", "特殊下地：打放無(&2)", K::Check};
    // A1Click toggles the mark itself rather than through SetCondition, and ActList unmarks it.
    Mi A1{"A1", "根切ﾗｲﾝ差異(&A)", K::Check};
    Mi N28{"N28", "-", K::Separator};
    // D2 and Q1 are plain toggles: their clicks only flip the mark.
    Mi D2{"D2", "画面表示(&D)", K::Check};
    Mi I1{"I1", "数量算出(&I)", K::Menu};
    Mi D1{"D1", "演算実行(&D)", K::Command};
    Mi T1{"T1", "ﾃｷｽﾄ出力(&T)", K::Command};
    Mi N6{"N6", "-", K::Separator};
    Mi Print1{"Print1", "印刷(&P)", K::Command};
    Mi A2{"A2", "全印刷(&A)", K::Command};
    Mi N30{"N30", "-", K::Separator};
    Mi FileE1{"FileE1", "編集File印刷[β版](&E)", K::Command};
    Mi S3{"S3", "オプション(&S)", K::Menu};
    // ActList unmarks both B1 and U2 before redrawing the layouts.
    Mi B1{"B1", "ベース(&B)", K::Check};
    Mi U2{"U2", "Ｕ型側溝(&U)", K::Check};
    Mi N31{"N31", "-", K::Separator};
    // Writes the groups' marked codes to section Default after the user confirms.
    Mi N32{"N32", "デフォルト(&D)", K::Command};
    Mi HelpH1{"HelpH1", "Help(&H)", K::Menu};
    Mi M3{"M3", "説明書(&M)", K::Command};  // opens the user manual; short cut F1
    Mi R1{"R1", "ルール(&R)", K::Command};
    Mi N9{"N9", "-", K::Separator};
    Mi HelpH2{"HelpH2", "Help", K::Submenu};
    Mi J2{"J2", "条件", K::Submenu};
    Mi N10{"N10", "根切要綱", K::Command};
    Mi N11{"N11", "地業出幅", K::Command};
    Mi N12{"N12", "根入差有無", K::Command};
    Mi N13{"N13", "簡易山止", K::Command};
    Mi N27{"N27", "鉄筋", K::Command};
    Mi N14{"N14", "数量表示", K::Submenu};
    Mi N15{"N15", "実行", K::Command};
    Mi N16{"N16", "テキスト出力", K::Command};
    Mi N17{"N17", "-", K::Separator};
    Mi N18{"N18", "計算式有無", K::Command};
    Mi N19{"N19", "下地処理", K::Submenu};
    Mi N20{"N20", "石張下地", K::Command};
    Mi N24{"N24", "吹付・タイル下地", K::Command};
    Mi N25{"N25", "その他下地", K::Command};
    Mi N26{"N26", "ＣＢ下地", K::Command};
    Mi N29{"N29", "-", K::Separator};
    Mi Q1{"Q1", "連続Text出力(&Q)", K::Check};
    Mi E1{"E1", "標準仕上編集(&E)", K::Command};

    // Unit-wide values of the main window's unit.
    std::string PropertyFile;
    // While HomeDir is empty, ActList skips redrawing the layouts.
    std::string HomeDir;
    std::int32_t PrevPickIndex = 0;

    // Resource names of the two drawings stored with the form.
    static constexpr const char* kWallDrawing = ":/form/wall_section.bmp";
    static constexpr const char* kBlockDrawing = ":/form/block_section.bmp";

  private:
    // Called once each from the constructor, in the order BuildMenu, DeclareDesign, DeclareBounds.
    void BuildMenu();
    void DeclareDesign();
    // Positions and sizes of the controls (main1_form_layout.cpp).
    void DeclareBounds();
};
