// The standard finishes of "Qrtt.dat": three lists (front, back and top finishes), each a section
// of ten lines "LSF1" to "LSF10". The main window's finish boxes and the editor read them.
#pragma once

#include <string>
#include <vector>

#include "platform/ini_file.h"

inline constexpr int kFinishLines = 10;
// List k's section, which the editor also shows as the list's name.
inline constexpr const char* kFinishSections[3] = {"表面仕上", "裏面仕上", "天端仕上"};

// The key of line n (1 to 10).
std::string FinishKey(int n);
// The ten lines of list k as stored; a missing line is empty.
std::vector<std::string> FinishEntries(const vcl::IniFile& data, int k);
