// What an editor or another system may leave before the "[" of a property's first section.
#pragma once

#include <string>

namespace prefixes {

struct Prefix {
    const char* what;
    std::string bytes;
};

inline const std::string kBom = "\xEF\xBB\xBF";

inline const Prefix kPrefixes[] = {
    {"byte-order mark", kBom},
    {"full-width blank", "\x81\x40"},
    {"space", " "},
    {"tab", "\t"},
    {"byte-order mark and a blank", kBom + " "},
    {"byte-order mark and a full-width blank", kBom + "\x81\x40"},
    {"blanks of every kind", "\x81\x40 \t\x81\x40"},
    {"byte-order mark twice", kBom + kBom},
};

}  // namespace prefixes
