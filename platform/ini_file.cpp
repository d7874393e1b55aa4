#include "platform/ini_file.h"

#include <cstring>
#include <optional>

#include "platform/codec.h"
#include "platform/text_file.h"

namespace vcl {

namespace {

constexpr std::size_t kNotFound = static_cast<std::size_t>(-1);

bool IsBlankOrControl(char c) { return static_cast<unsigned char>(c) <= 0x20; }

std::string_view Trim(std::string_view s) {
    std::size_t b = 0;
    std::size_t e = s.size();
    while (b < e && IsBlankOrControl(s[b])) ++b;
    while (e > b && IsBlankOrControl(s[e - 1])) --e;
    return s.substr(b, e - b);
}

// One unit of a name in its folded form: a full-width Latin letter (EF BC A1..BA, EF BD 81..9A)
// as a whole, an ASCII letter made small, any other byte as it stands.
std::uint32_t FoldedUnit(std::string_view s, std::size_t& i) {
    const auto b = static_cast<unsigned char>(s[i]);
    if (b == 0xEF && i + 2 < s.size()) {
        const auto b1 = static_cast<unsigned char>(s[i + 1]);
        const auto b2 = static_cast<unsigned char>(s[i + 2]);
        if (b1 == 0xBC && b2 >= 0xA1 && b2 <= 0xBA) {
            i += 3;
            return 0xEFBD00u | (b2 - 0x20u);
        }
        if (b1 == 0xBD && b2 >= 0x81 && b2 <= 0x9A) {
            i += 3;
            return 0xEFBD00u | b2;
        }
    }
    ++i;
    if (b >= 'A' && b <= 'Z') return b - 'A' + 'a';
    return b;
}

// The form a name given by the program is compared in: as it will be stored, then folded.
std::string LookupForm(const std::string& utf8_name) {
    return FoldIniName(NormalizeCp932(utf8_name));
}

// The form of a name read from the file.
std::string StoredForm(std::string_view cp932_name) { return FoldIniName(DecodeCp932(cp932_name)); }

// The position of the first CR or LF at or after `pos`, or the size: eight bytes at a time.
std::size_t FindLineEnd(std::string_view text, std::size_t pos) {
    constexpr std::uint64_t kOnes = 0x0101010101010101;
    constexpr std::uint64_t kHighs = 0x8080808080808080;
    const auto has_byte = [](std::uint64_t word, std::uint64_t pattern) {
        const std::uint64_t x = word ^ pattern;
        return ((x - kOnes) & ~x & kHighs) != 0;
    };
    const std::size_t n = text.size();
    while (pos + 8 <= n) {
        std::uint64_t word;
        std::memcpy(&word, text.data() + pos, 8);
        if (has_byte(word, kOnes * '\r') || has_byte(word, kOnes * '\n')) break;
        pos += 8;
    }
    while (pos < n && text[pos] != '\r' && text[pos] != '\n') ++pos;
    return pos;
}

// True when the line's last byte is a character of its own, not the second byte of a pair.
bool EndsWithWholeChar(std::string_view cp932) {
    std::size_t i = 0;
    std::size_t last = 0;
    while (i < cp932.size()) {
        last = i;
        i += Cp932CharLength(cp932, i);
    }
    return last == cp932.size() - 1;
}

// Calls fn(line, start, next) for each line of `text`: the line trimmed, the offset where it
// starts and the offset after its end. CR LF, a lone CR or a lone LF ends a line.
template <class Fn>
void ForEachLine(std::string_view text, Fn&& fn) {
    const std::size_t n = text.size();
    std::size_t pos = 0;
    while (pos < n) {
        const std::size_t start = pos;
        const std::size_t eol = FindLineEnd(text, pos);
        const std::string_view line = Trim(text.substr(pos, eol - pos));
        pos = eol;
        if (pos < n && text[pos++] == '\r' && pos < n && text[pos] == '\n') ++pos;
        fn(line, start, pos);
    }
}

// A byte-order mark an editor may put at the start of a file; it is no text of the file.
constexpr std::string_view kUtf8Bom = "\xEF\xBB\xBF";

// The line without the blanks an editor may leave before a "[": spaces, tabs and full-width
// blanks (81 40). Whole characters go, so the rest starts at a character boundary.
std::string_view WithoutLeadingBlanks(std::string_view line) {
    for (;;) {
        if (!line.empty() && (line.front() == ' ' || line.front() == '\t')) {
            line.remove_prefix(1);
        } else if (line.starts_with("\x81\x40")) {
            line.remove_prefix(2);
        } else {
            return line;
        }
    }
}

// The name between the brackets of a section line (trimmed), or nothing for any other line.
std::optional<std::string_view> SectionName(std::string_view trimmed_line) {
    const std::string_view line = WithoutLeadingBlanks(trimmed_line);
    if (line.size() < 2 || line.front() != '[' || line.back() != ']' || !EndsWithWholeChar(line))
        return std::nullopt;
    return Trim(line.substr(1, line.size() - 2));
}

// The bytes of a line without its line end.
std::string_view WithoutLineEnd(std::string_view line) {
    while (!line.empty() && (line.back() == '\n' || line.back() == '\r')) line.remove_suffix(1);
    return line;
}

// Calls fn(key, value, has_value) for each entry line of `part`, a part of a file that holds no
// section line: blank lines and comments hold none.
template <class Fn>
void ForEachEntryLine(std::string_view part, Fn&& fn) {
    ForEachLine(part, [&](std::string_view line, std::size_t, std::size_t) {
        if (line.empty() || line.front() == ';') return;
        const std::size_t eq = line.find('=');
        if (eq == std::string_view::npos) {
            fn(line, std::string_view{}, false);
        } else {
            fn(Trim(line.substr(0, eq)), Trim(line.substr(eq + 1)), true);
        }
    });
}

}  // namespace

std::string FoldIniName(std::string_view name) {
    std::string out;
    out.reserve(name.size());
    for (std::size_t i = 0; i < name.size();) {
        const std::uint32_t u = FoldedUnit(name, i);
        if (u > 0xFF) {
            const char b[3] = {static_cast<char>(u >> 16), static_cast<char>((u >> 8) & 0xFF),
                               static_cast<char>(u & 0xFF)};
            out.append(b, 3);
        } else {
            out.push_back(static_cast<char>(u));
        }
    }
    return out;
}

bool SameIniName(const std::string& a, const std::string& b) {
    if (a.size() != b.size()) return false;  // folding keeps the length
    std::size_t i = 0;
    std::size_t j = 0;
    while (i < a.size() && j < b.size()) {
        if (FoldedUnit(a, i) != FoldedUnit(b, j)) return false;
    }
    return i == a.size() && j == b.size();
}

bool ParseIniInteger(std::string_view text, std::int32_t& value) {
    std::size_t i = 0;
    while (i < text.size() && text[i] == ' ') ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
    int base = 10;
    // Only "0x" and "0X" introduce a hexadecimal value in a stored file.
    if (i + 1 < text.size() && text[i] == '0' && (text[i + 1] == 'x' || text[i + 1] == 'X')) {
        base = 16;
        i += 2;
    }
    if (i == text.size()) return false;
    const std::int64_t limit = negative ? std::int64_t{1} << 31 : (std::int64_t{1} << 31) - 1;
    std::int64_t magnitude = 0;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        int digit;
        if (c >= '0' && c <= '9') {
            digit = c - '0';
        } else if (base == 16 && c >= 'a' && c <= 'f') {
            digit = c - 'a' + 10;
        } else if (base == 16 && c >= 'A' && c <= 'F') {
            digit = c - 'A' + 10;
        } else {
            return false;
        }
        magnitude = magnitude * base + digit;
        if (magnitude > limit) return false;
    }
    value = static_cast<std::int32_t>(negative ? -magnitude : magnitude);
    return true;
}

IniFile::IniFile(std::string path, NoLoad)
    : path_(std::move(path)), written_(std::make_unique<std::deque<std::string>>()) {}

IniFile::IniFile(std::string path) : IniFile(std::move(path), NoLoad{}) {
    auto bytes = std::make_unique<std::string>();
    std::string error;
    // A missing or unreadable file loads empty.
    if (ReadFileBytes(path_, *bytes, error)) Parse(std::move(bytes));
}

IniFile IniFile::FromBytes(std::string cp932, std::string path) {
    IniFile ini(std::move(path), NoLoad{});
    ini.Parse(std::make_unique<const std::string>(std::move(cp932)));
    return ini;
}

// A copy holds bytes of its own: it is the object its written form loads into.
IniFile::IniFile(const IniFile& other) : IniFile(FromBytes(other.Serialize(), other.path_)) {}

IniFile& IniFile::operator=(const IniFile& other) {
    if (this != &other) *this = IniFile(other);
    return *this;
}

std::string_view IniFile::Keep(std::string cp932) {
    if (!written_) written_ = std::make_unique<std::deque<std::string>>();  // after a move
    written_->push_back(std::move(cp932));
    return written_->back();
}

// Works on the CP932 bytes: no line end, blank, control character, ";", "[" or "=" can be the
// second byte of a pair, so only the closing "]" needs a look at the character boundaries. Only
// the section lines are read now; the lines between them when their section is first used.
void IniFile::Parse(std::unique_ptr<const std::string> cp932) {
    loaded_ = std::move(cp932);
    std::string_view text = *loaded_;
    // A mark put twice (by two tools) goes too, so that a written file never begins with one.
    while (text.starts_with(kUtf8Bom)) text.remove_prefix(kUtf8Bom.size());
    std::size_t current = kNotFound;  // before the first section
    std::size_t part_start = 0;
    bool lead_has_text = false;
    const auto close_part = [&](std::size_t end) {
        if (current != kNotFound && end > part_start)
            sections_[current].unread.push_back(text.substr(part_start, end - part_start));
    };
    ForEachLine(text, [&](std::string_view line, std::size_t start, std::size_t next) {
        const std::optional<std::string_view> name = SectionName(line);
        if (!name) {
            if (current == kNotFound) {
                lead_lines_.push_back(WithoutLineEnd(text.substr(start, next - start)));
                lead_has_text = lead_has_text || !line.empty();
            }
            return;
        }
        close_part(start);
        std::string folded = StoredForm(*name);
        const auto it = section_index_.find(folded);
        if (it != section_index_.end()) {
            current = it->second;  // a repeated section continues the first one
        } else {
            current = sections_.size();
            AddSection(*name, std::move(folded));
        }
        part_start = next;
    });
    close_part(text.size());
    // Blank lines before the first section are the written form's nothing; any text there stays.
    if (!lead_has_text) lead_lines_.clear();
}

template <class Fn>
void IniFile::ForEachUnreadEntry(const Section& section, Fn&& fn) {
    for (std::string_view part : section.unread) {
        ForEachEntryLine(part, [&](std::string_view key, std::string_view value, bool has_value) {
            fn(Entry{key, value, has_value});
        });
    }
}

void IniFile::ReadEntries(const Section& section) {
    ForEachUnreadEntry(section, [&](const Entry& e) { section.entries.push_back(e); });
    section.unread.clear();
}

template <class Fn>
void IniFile::ForEachEntry(const Section& section, Fn&& fn) {
    for (const Entry& e : section.entries) fn(e);
    ForEachUnreadEntry(section, fn);
}

IniFile::Section& IniFile::AddSection(std::string_view cp932_name, std::string folded) {
    section_index_.emplace(folded, sections_.size());
    Section& s = sections_.emplace_back();
    s.name = cp932_name;
    s.folded = std::move(folded);
    return s;
}

IniFile::Section* IniFile::FindSection(const std::string& name) {
    const auto it = section_index_.find(LookupForm(name));
    return it == section_index_.end() ? nullptr : &sections_[it->second];
}

const IniFile::Section* IniFile::FindSection(const std::string& name) const {
    const auto it = section_index_.find(LookupForm(name));
    return it == section_index_.end() ? nullptr : &sections_[it->second];
}

std::size_t IniFile::FindEntryIndex(const Section& section, const std::string& key) const {
    ReadEntries(section);
    if (!section.key_index_valid) {
        section.key_index.clear();
        for (std::size_t i = 0; i < section.entries.size(); ++i) {
            const Entry& e = section.entries[i];
            if (e.has_value) section.key_index.emplace(StoredForm(e.key), i);  // the first wins
        }
        section.key_index_valid = true;
    }
    const auto it = section.key_index.find(LookupForm(key));
    return it == section.key_index.end() ? kNotFound : it->second;
}

const IniFile::Entry* IniFile::FindEntry(const std::string& section, const std::string& key) const {
    const Section* s = FindSection(section);
    if (!s) return nullptr;
    const std::size_t i = FindEntryIndex(*s, key);
    return i == kNotFound ? nullptr : &s->entries[i];
}

void IniFile::RebuildSectionIndex() {
    section_index_.clear();
    for (std::size_t i = 0; i < sections_.size(); ++i)
        section_index_.emplace(sections_[i].folded, i);
}

std::string IniFile::ReadString(const std::string& section, const std::string& key,
                                const std::string& def) const {
    const Entry* e = FindEntry(section, key);
    return e ? DecodeCp932(e->value) : def;
}

// An integer is ASCII, so it is read from the stored bytes as they stand.
std::int32_t IniFile::ReadInteger(const std::string& section, const std::string& key,
                                  std::int32_t def) const {
    const Entry* e = FindEntry(section, key);
    std::int32_t value;
    return e && ParseIniInteger(e->value, value) ? value : def;
}

bool IniFile::ReadBool(const std::string& section, const std::string& key, bool def) const {
    const Entry* e = FindEntry(section, key);
    std::int32_t value;
    return e && ParseIniInteger(e->value, value) ? value != 0 : def;
}

void IniFile::WriteString(const std::string& section, const std::string& key,
                          const std::string& value) {
    Section* s = FindSection(section);
    if (!s) s = &AddSection(Keep(EncodeCp932(section)), LookupForm(section));
    const std::size_t i = FindEntryIndex(*s, key);
    if (i != kNotFound) {
        s->entries[i].value = Keep(EncodeCp932(value));
        return;
    }
    s->entries.push_back(Entry{Keep(EncodeCp932(key)), Keep(EncodeCp932(value)), true});
    s->key_index.emplace(LookupForm(key), s->entries.size() - 1);
}

void IniFile::WriteInteger(const std::string& section, const std::string& key, std::int32_t value) {
    WriteString(section, key, std::to_string(value));
}

void IniFile::WriteBool(const std::string& section, const std::string& key, bool value) {
    WriteString(section, key, value ? "1" : "0");
}

bool IniFile::SectionExists(const std::string& section) const {
    return FindSection(section) != nullptr;
}

bool IniFile::ValueExists(const std::string& section, const std::string& key) const {
    return FindEntry(section, key) != nullptr;
}

std::vector<std::string> IniFile::ReadSections() const {
    std::vector<std::string> names;
    names.reserve(sections_.size());
    for (const Section& s : sections_) names.push_back(DecodeCp932(s.name));
    return names;
}

std::vector<std::string> IniFile::ReadSection(const std::string& section) const {
    std::vector<std::string> keys;
    if (const Section* s = FindSection(section)) {
        ForEachEntry(*s, [&](const Entry& e) {
            if (e.has_value) keys.push_back(DecodeCp932(e.key));
        });
    }
    return keys;
}

void IniFile::EraseSection(const std::string& section) {
    const auto it = section_index_.find(LookupForm(section));
    if (it == section_index_.end()) return;
    sections_.erase(sections_.begin() + static_cast<std::ptrdiff_t>(it->second));
    RebuildSectionIndex();
}

void IniFile::DeleteKey(const std::string& section, const std::string& key) {
    Section* s = FindSection(section);
    if (!s) return;
    const std::string wanted = LookupForm(key);
    ReadEntries(*s);
    std::erase_if(s->entries,
                  [&](const Entry& e) { return e.has_value && StoredForm(e.key) == wanted; });
    s->key_index.clear();
    s->key_index_valid = false;
}

template <class Out>
void IniFile::Emit(Out&& out) const {
    bool go = true;
    const auto put = [&](std::string_view piece) {
        if (go) go = out(piece);
    };
    // The lines before the first section, which belong to no pick-up, stay at the top as read.
    for (std::string_view line : lead_lines_) {
        put(line);
        put("\r\n");
    }
    if (!go) return;
    for (const Section& s : sections_) {
        put("[");
        put(s.name);
        // A name read from a file may end in a lone lead byte, which would take the "]" as its
        // second byte: a blank keeps them apart and is trimmed away on reading.
        if (!s.name.empty() && !EndsWithWholeChar(std::string(s.name) + ']')) put(" ");
        put("]\r\n");
        ForEachEntry(s, [&](const Entry& e) {
            put(e.key);
            if (e.has_value) {
                put("=");
                put(e.value);
            }
            put("\r\n");
        });
        put("\r\n");
        if (!go) return;
    }
}

std::string IniFile::Serialize() const {
    std::size_t size = 0;
    for (std::string_view line : lead_lines_) size += line.size() + 2;
    for (const Section& s : sections_) {
        size += s.name.size() + 6;
        for (const Entry& e : s.entries) size += e.key.size() + e.value.size() + 3;
        for (std::string_view part : s.unread) size += part.size();
    }
    std::string out;
    out.reserve(size);
    Emit([&out](std::string_view piece) {
        out += piece;
        return true;
    });
    return out;
}

bool IniFile::WritesLoadedBytes() const {
    if (!loaded_) return false;
    const std::string_view loaded = *loaded_;
    std::size_t pos = 0;
    bool same = true;
    Emit([&](std::string_view piece) {
        same = loaded.compare(pos, piece.size(), piece) == 0;
        pos += piece.size();
        return same;
    });
    return same && pos == loaded.size();
}

SaveResult IniFile::UpdateFile() const {
    SaveResult result;
    result.ok = WriteFileAtomically(path_, Serialize(), result.error);
    return result;
}

}  // namespace vcl
