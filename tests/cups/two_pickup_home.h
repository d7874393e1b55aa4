// A home folder for the CUPS tests: the shipped data file and pictures, and a property of the
// sample's first two pick-ups (a retaining wall and an equipment base: kinds 1 and 2).
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/ini_file.h"

inline void MakeTwoPickUpHome(const std::string& data, const std::string& home,
                              const std::string& property) {
    namespace fs = std::filesystem;
    for (const char* name : {"Qrtt.dat", "擁壁１.bmp", "設備基礎.bmp", "Ｕ字側溝.bmp"})
        fs::copy_file(data + "/" + name, home + "/" + name);
    const vcl::IniFile sample(data + "/サンプル物件.Fa1");
    vcl::IniFile out(property);
    const std::vector<std::string> sections = sample.ReadSections();
    for (std::size_t i = 0; i < 2 && i < sections.size(); ++i)
        for (const std::string& key : sample.ReadSection(sections[i]))
            out.WriteString(sections[i], key, sample.ReadString(sections[i], key, ""));
    out.UpdateFile();
}
