// Puts a created main window on a property file as the start would, without "Qrtt.dat" and without
// a dialog: the home folder, the blank layout, the caption, the pick-up list of the file and its
// first pick-up on screen. For the programs that drive the window directly (benchmarks, tools,
// the print-system test).
#pragma once

#include <string>

#include "main/UT_CLDir.h"
#include "main/main1.h"
#include "platform/ini_file.h"

inline void OpenPropertyDirectly(TForm1& f, const std::string& home, const std::string& property) {
    f.FormCreate();
    f.HomeDir = home;
    f.ActList();
    f.PropertyFile = property;
    f.SetCaption("Mirvak：" + FileTitle(property));
    f.ComboBox1.SetItems(vcl::IniFile(property).ReadSections());
    f.ComboBox1.SetItemIndex(0);
    f.ListInput(f.ComboBox1.Text(), property);
}
