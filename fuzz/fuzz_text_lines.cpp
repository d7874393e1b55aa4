// The text line reader on any bytes: lines hold no line end byte and no more than the text.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "platform/codec.h"
#include "platform/text_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    const std::vector<std::string> lines = vcl::SplitTextLinesRaw(bytes);
    std::size_t total = 0;
    for (const std::string& line : lines) {
        if (line.find_first_of(std::string("\r\n\x1A", 3)) != std::string::npos) std::abort();
        total += line.size() + 1;
        vcl::DecodeCp932(line);
    }
    if (total > bytes.size() + 1) std::abort();
    return 0;
}
