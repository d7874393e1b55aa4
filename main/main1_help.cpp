#include "main/main1.h"

// Not built yet: these handlers do nothing.

void TForm1::FileE1Click() {}
void TForm1::R1Click() {}
void TForm1::N10Click() {}
void TForm1::N11Click() {}
void TForm1::N12Click() {}
void TForm1::N13Click() {}
void TForm1::N15Click() {}
void TForm1::N16Click() {}
void TForm1::N18Click() {}
void TForm1::N20Click() {}
void TForm1::N24Click() {}
void TForm1::N25Click() {}
void TForm1::N26Click() {}
void TForm1::N27Click() {}
