// The in-memory INI object: load the whole file, read and change keys, write the whole file back.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace vcl {

struct SaveResult {
    bool ok = true;
    std::string error;  // the reason, in Japanese, when !ok
};

// Section and key names are UTF-8 and compared without regard to the case of ASCII and
// full-width Latin letters only. The file is CP932 with CR LF lines.
class IniFile {
public:
    // Loads `path` at once; a missing or unreadable file loads empty.
    explicit IniFile(std::string path);

    const std::string& FileName() const { return path_; }

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& def) const;
    // Decimal, or hexadecimal after "$", "x", "X", "0x" or "0X"; anything else gives `def`.
    std::int32_t ReadInteger(const std::string& section, const std::string& key,
                             std::int32_t def) const;
    // "0" is false, any other integer true; a value that is no integer gives `def`.
    bool ReadBool(const std::string& section, const std::string& key, bool def) const;

    void WriteString(const std::string& section, const std::string& key, const std::string& value);
    void WriteInteger(const std::string& section, const std::string& key, std::int32_t value);
    void WriteBool(const std::string& section, const std::string& key, bool value);

    bool SectionExists(const std::string& section) const;
    bool ValueExists(const std::string& section, const std::string& key) const;
    // Section names in file order.
    std::vector<std::string> ReadSections() const;
    // Key names of one section in order.
    std::vector<std::string> ReadSection(const std::string& section) const;
    void EraseSection(const std::string& section);
    void DeleteKey(const std::string& section, const std::string& key);

    // Writes the whole file back, replacing it atomically (temporary file in the same folder,
    // flush, rename). A failure leaves the old file as it was.
    SaveResult UpdateFile() const;

    // The bytes UpdateFile writes.
    std::string Serialize() const;

private:
    struct Entry {
        std::string key;    // for a line without "=", the whole line
        std::string value;
        bool has_value = true;
    };
    struct Section {
        std::string name;
        std::vector<Entry> entries;
    };
    Section* FindSection(const std::string& name);
    const Section* FindSection(const std::string& name) const;
    void Parse(const std::string& utf8);

    std::string path_;
    std::vector<Section> sections_;
};

// True when two section or key names are equal ignoring the case of ASCII and full-width Latin
// letters.
bool SameIniName(const std::string& a, const std::string& b);

}  // namespace vcl
