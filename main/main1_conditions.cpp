#include "main/main1.h"

// Not built yet: these handlers do nothing.

void TForm1::EsttIn() {}
void TForm1::EsttOut() {}
void TForm1::ActList() {}
void TForm1::SelectrNe(int /*unused*/) {}
void TForm1::SelectrAd(int /*unused*/) {}
void TForm1::SelectrNn(int /*unused*/) {}
void TForm1::SelectrSr(int /*unused*/) {}
void TForm1::SelectrSh(int /*unused*/) {}
void TForm1::SelectrPs(int /*unused*/) {}
void TForm1::S1Click() {}
void TForm1::Y1Click() {}
void TForm1::N6061Click() {}
void TForm1::N4541Click() {}
void TForm1::K3Click() {}
void TForm1::M2Click() {}
void TForm1::N1001Click() {}
void TForm1::N5051Click() {}
void TForm1::N001Click() {}
void TForm1::N4Click() {}
void TForm1::N5Click() {}
void TForm1::N8Click() {}
void TForm1::H1Click() {}
void TForm1::U1Click() {}
void TForm1::R2Click() {}
void TForm1::N22Click() {}
void TForm1::M1Click() {}
void TForm1::N110Click() {}
void TForm1::N23Click() {}
void TForm1::A1Click() {}
void TForm1::D2Click() {}
void TForm1::Q1Click() {}
void TForm1::N32Click() {}
