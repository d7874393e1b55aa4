// The INI reader on any bytes: no crash, its written form is stable under a second load, and it
// tells rightly whether that form is the loaded bytes.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/ini_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    vcl::IniFile ini = vcl::IniFile::FromBytes(bytes);
    const std::vector<std::string> sections = ini.ReadSections();
    for (const std::string& section : sections) {
        for (const std::string& key : ini.ReadSection(section)) {
            ini.ReadInteger(section, key, 0);
            ini.ReadBool(section, key, false);
            if (!ini.ValueExists(section, key)) std::abort();
        }
    }
    const std::string written = ini.Serialize();
    if (ini.WritesLoadedBytes() != (written == bytes)) std::abort();
    if (vcl::IniFile::FromBytes(written).Serialize() != written) std::abort();
    if (!sections.empty()) {
        ini.WriteString(sections.front(), "新キー", bytes.substr(0, 16));
        ini.DeleteKey(sections.back(), "k");
        ini.EraseSection(sections.back());
        ini.Serialize();
    }
    return 0;
}
