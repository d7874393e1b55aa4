// The in-memory INI object: load the whole file, read and change keys, write the whole file back.
#pragma once

#include <cstdint>
#include <deque>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vcl {

struct SaveResult {
    bool ok = true;
    std::string error;  // the reason, in Japanese, when !ok
};

// Section and key names are UTF-8 and compared without regard to the case of ASCII and
// full-width Latin letters only, as they will be stored (a character CP932 cannot hold is "?").
// The file is CP932 with CR LF lines. A byte-order mark at its start is skipped and never written;
// blanks before the "[" of a section line are no part of it; lines before the first section
// belong to no section and are written back at the top as they were read. Look-ups build
// indexes: one object serves one thread at a time.
class IniFile {
  public:
    // Loads `path` at once; a missing or unreadable file loads empty.
    explicit IniFile(std::string path);
    // The object `path` would give if the file held `cp932`; the object keeps the bytes.
    static IniFile FromBytes(std::string cp932, std::string path = {});
    IniFile(const IniFile& other);
    IniFile& operator=(const IniFile& other);
    IniFile(IniFile&&) noexcept = default;
    IniFile& operator=(IniFile&&) noexcept = default;

    const std::string& FileName() const { return path_; }

    std::string ReadString(const std::string& section, const std::string& key,
                           const std::string& def) const;
    // Decimal, or hexadecimal after "0x" or "0X"; anything else gives `def`.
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
    // True when UpdateFile would write exactly the bytes the object was loaded from; builds no
    // copy of them.
    bool WritesLoadedBytes() const;

  private:
    // Names and values are the file's CP932 bytes: views into the loaded file, or into texts of
    // their own once written. A load and a save copy what nobody changed byte for byte, without
    // an allocation per line; only what is read or written is converted.
    struct Entry {
        std::string_view key;  // for a line without "=", the whole line
        std::string_view value;
        bool has_value = true;
    };
    struct Section {
        std::string_view name;
        std::string folded;  // the name as compared: decoded, then folded
        // A section's lines are read when it is first looked into: until then its parts of the
        // loaded file stay as they are (a start reads one pick-up of hundreds).
        mutable std::vector<Entry> entries;
        mutable std::vector<std::string_view> unread;  // parts of the file, in file order
        // Folded key -> index of its first entry; built on the first look-up in the section.
        mutable std::unordered_map<std::string, std::size_t> key_index;
        mutable bool key_index_valid = false;
    };
    struct NoLoad {};
    IniFile(std::string path, NoLoad);
    Section* FindSection(const std::string& name);
    const Section* FindSection(const std::string& name) const;
    // The first entry of `key` with a value, or nullptr.
    const Entry* FindEntry(const std::string& section, const std::string& key) const;
    std::size_t FindEntryIndex(const Section& section, const std::string& key) const;
    Section& AddSection(std::string_view cp932_name, std::string folded);
    std::string_view Keep(std::string cp932);  // stores written bytes for the views
    void RebuildSectionIndex();
    void Parse(std::unique_ptr<const std::string> cp932);
    // Calls fn(const Entry&) for each entry in the parts of the file `section` has not read yet.
    template <class Fn>
    static void ForEachUnreadEntry(const Section& section, Fn&& fn);
    // Reads the parts of the file that `section` has not read yet into its entries.
    static void ReadEntries(const Section& section);
    // Calls fn(const Entry&) for each entry of `section` in order, read or not.
    template <class Fn>
    static void ForEachEntry(const Section& section, Fn&& fn);
    // Hands the written form to `out` piece by piece (bool out(std::string_view)); stops after
    // the section in which `out` returned false.
    template <class Out>
    void Emit(Out&& out) const;

    std::string path_;
    std::unique_ptr<const std::string> loaded_;  // the file's bytes
    std::unique_ptr<std::deque<std::string>> written_;
    // The lines before the first section as read, without their line ends; none when they hold
    // no text.
    std::vector<std::string_view> lead_lines_;
    std::vector<Section> sections_;
    std::unordered_map<std::string, std::size_t> section_index_;  // folded name -> index
};

// `name` with ASCII and full-width Latin capitals made small: the form SameIniName compares.
std::string FoldIniName(std::string_view name);

// Reads a whole number as the INI reader does: ASCII blanks, one optional sign, then decimal
// digits, or hexadecimal digits after "0x" or "0X", within the 32-bit range.
bool ParseIniInteger(std::string_view text, std::int32_t& value);

// True when two section or key names are equal ignoring the case of ASCII and full-width Latin
// letters.
bool SameIniName(const std::string& a, const std::string& b);

}  // namespace vcl
