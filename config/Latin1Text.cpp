// ISO-8859-1 <-> UTF-8 conversion of field texts.
#include "config/Latin1Text.h"

#include <cstdint>

namespace config {

std::optional<std::string> EncodeLatin1(std::string_view text) {
    std::string bytes;
    bytes.reserve(text.size());
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto lead = static_cast<std::uint8_t>(text[i]);
        if (lead < 0x80) {
            bytes.push_back(static_cast<char>(lead));
            continue;
        }
        // U+0080..U+00FF are exactly the two-byte forms led by 0xC2 or 0xC3; every other lead
        // byte is either ill-formed (0x80..0xC1, 0xF5..) or starts a character above U+00FF.
        if ((lead != 0xC2 && lead != 0xC3) || i + 1 >= text.size()) return std::nullopt;
        const auto trail = static_cast<std::uint8_t>(text[i + 1]);
        if ((trail & 0xC0) != 0x80) return std::nullopt;
        bytes.push_back(static_cast<char>(((lead & 0x03u) << 6) | (trail & 0x3Fu)));
        ++i;
    }
    return bytes;
}

std::string DecodeLatin1(std::string_view bytes) {
    std::string text;
    text.reserve(bytes.size() * 2);
    for (const char c : bytes) {
        const auto byte = static_cast<std::uint8_t>(c);
        if (byte < 0x80) {
            text.push_back(c);
        } else {
            text.push_back(static_cast<char>(0xC0u | (byte >> 6)));
            text.push_back(static_cast<char>(0x80u | (byte & 0x3Fu)));
        }
    }
    return text;
}

}  // namespace config
