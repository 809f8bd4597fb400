// JSON as this program prints and saves it.
#include "config/JsonText.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>

#include "config/PrintableText.h"

namespace config {

std::string EscapeActingCharacters(const std::string& dumped) {
    std::string text;
    text.reserve(dumped.size());
    for (std::size_t at = 0; at < dumped.size();) {
        const auto byte = [&](std::size_t i) {
            return static_cast<std::uint32_t>(static_cast<unsigned char>(dumped[at + i]));
        };
        // The text is well-formed UTF-8: its lead byte tells a character's length.
        const std::uint32_t lead = byte(0);
        const std::size_t length = std::min<std::size_t>(lead < 0x80   ? 1
                                                         : lead < 0xE0 ? 2
                                                         : lead < 0xF0 ? 3
                                                                       : 4,
                                                         dumped.size() - at);
        std::uint32_t codePoint = 0x10FFFF + 1;  // none that acts, unless decoded below
        if (length == 1) {
            codePoint = lead;
        } else if (length == 2) {
            codePoint = ((lead & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
        } else if (length == 3) {
            codePoint = ((lead & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
        }
        if (codePoint == 0x7F || ActsRatherThanShows(codePoint)) {
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\u%04x", static_cast<unsigned>(codePoint));
            text += escape;
        } else {
            text.append(dumped, at, length);
        }
        at += length;
    }
    return text;
}

}  // namespace config
