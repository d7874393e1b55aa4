// The codec on any bytes, read both as CP932 and as UTF-8.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/codec.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);

    // CP932 -> UTF-8 -> CP932 keeps the length (a canonicalised code is two bytes for two) and
    // decodes to the same text.
    const std::string utf8 = vcl::DecodeCp932(bytes);
    const std::string back = vcl::EncodeCp932(utf8);
    if (back.size() != bytes.size()) std::abort();
    if (vcl::DecodeCp932(back) != utf8) std::abort();

    // Any bytes as UTF-8: the character functions agree with each other.
    const std::vector<std::string> chars = vcl::SplitChars(bytes);
    if (chars.size() != vcl::CharCount(bytes)) std::abort();
    std::string joined;
    for (const std::string& c : chars) joined += c;
    if (joined != bytes) std::abort();
    if (!chars.empty() && !vcl::ContainsChar(bytes, chars.back())) std::abort();
    vcl::NormalizeCp932(bytes);
    return 0;
}
