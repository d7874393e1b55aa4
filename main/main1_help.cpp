// 説明書 opens the user manual; ルール and the twelve help items each show one fixed message.
// "\n\r" is a line break.
#include "main/main1.h"
#include "print/user_manual.h"

// The only handler here that does more than show a message: the manual opener is handed the form's
// services.
void TForm1::M3Click() { OpenUserManual(services_); }

void TForm1::R1Click() {
    // The version shown is written into this literal and is read nowhere else in this file.
    services_.ShowMessage(
        " 　　　　　　Mirvak\n\r"
        " 　　　　　　　　Ver 1.20\n\r"
        "演算結果については検証の上採用してください");
}

void TForm1::N10Click() { services_.ShowMessage("余幅は500(=新積算基準)"); }
// Showing this message changes no setting; like every handler below it, it only calls ShowMessage.
void TForm1::N11Click() { services_.ShowMessage("簡易山止がある場合は強制的に50に固定"); }
void TForm1::N12Click() { services_.ShowMessage("仕上高さのレベル差を採用"); }
void TForm1::N13Click() { services_.ShowMessage("仕上高さごとに長さで出力"); }
void TForm1::N27Click() {
    services_.ShowMessage("千鳥配筋は考慮しておりません\n\rですので適当にピッチは端折って下さい");
}
void TForm1::N15Click() { services_.ShowMessage("演算結果を画面表示"); }
void TForm1::N16Click() { services_.ShowMessage("演算結果をテキストに出力"); }
void TForm1::N18Click() { services_.ShowMessage("演算結果表示に計算式を含めるかどうか"); }
void TForm1::N20Click() {
    services_.ShowMessage("仕上げ名に「石」がある場合\n\r「調」が入って無い場合は計上しません");
}
void TForm1::N24Click() {
    services_.ShowMessage("下地処理条件によります\n\r吹、Ｔまたはタが入って居れば処理します");
}
void TForm1::N25Click() { services_.ShowMessage("下地処理条件によります"); }
void TForm1::N26Click() {
    // The text is split into two adjacent literals, which the compiler joins into one message.
    services_.ShowMessage(
        "打放下地で仕上げがタイルの場合は強制的にモルタルをみます\n\rその他は下地処理条件によりま"
        "す");
}
