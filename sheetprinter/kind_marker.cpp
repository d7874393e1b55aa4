/*
 * Checks a line's raw CP932 bytes for the marker pair just before the last byte, then splits off
 * that last byte, decoded.
 */
#include "sheetprinter/kind_marker.h"

#include "platform/codec.h"

namespace tovelbra {

std::optional<KindMarker> ReadKindMarker(const std::string& bytes) {
    const std::size_t n = bytes.size();
    if (n < 3 || bytes[n - 3] != '\x81' || bytes[n - 2] != '\x7A') return std::nullopt;
    KindMarker marker;
    marker.last_char = vcl::DecodeCp932(bytes.substr(n - 1));
    marker.without_last = bytes.substr(0, n - 1);
    return marker;
}

}  // namespace tovelbra
