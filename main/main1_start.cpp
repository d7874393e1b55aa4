#include "main/main1.h"

// Not built yet: these handlers do nothing.

void TForm1::FormCreate() {}
void TForm1::FormActivate() {}
void TForm1::FormClose() {}
void TForm1::F1Click() {}
void TForm1::Exit1Click() {}
void TForm1::ComboBox1DropDown() {}
void TForm1::ComboBox1Change() {}
void TForm1::ComboBox2Change() {}
void TForm1::Button4Click() {}
void TForm1::Button3Click() {}
