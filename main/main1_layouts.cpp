#include "main/main1.h"

// Not built yet: these handlers do nothing.

void TForm1::EquBase() {}
void TForm1::Ditch() {}
void TForm1::B1Click() {}
void TForm1::U2Click() {}
void TForm1::CB_Set_on() {}
void TForm1::CB_Set_off() {}
void TForm1::CheckBox1Click() {}
void TForm1::CheckBox2Click() {}
void TForm1::CheckBox3Click() {}
void TForm1::Button1Click() {}
void TForm1::Button2Click() {}
void TForm1::REdit12KeyPress(char& /*unused*/) {}
void TForm1::REdit13KeyPress(char& /*unused*/) {}
void TForm1::REdit14KeyPress(char& /*unused*/) {}
void TForm1::REdit15KeyPress(char& /*unused*/) {}
