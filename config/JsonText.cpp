// JSON as this program prints and saves it.
#include "config/JsonText.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <optional>

#include "text/PrintableText.h"

namespace config {

namespace {

// The character at `at` of well-formed UTF-8 `text`: its length, and its code point when it is
// one a terminal acts on.
struct Character {
    std::size_t length;
    std::optional<std::uint32_t> acting;
};

Character CharacterAt(const std::string& text, std::size_t at) {
    const auto byte = [&](std::size_t i) {
        return static_cast<std::uint32_t>(static_cast<unsigned char>(text[at + i]));
    };
    // The lead byte tells the length.
    const std::uint32_t lead = byte(0);
    const std::size_t length = std::min<std::size_t>(lead < 0x80   ? 1
                                                     : lead < 0xE0 ? 2
                                                     : lead < 0xF0 ? 3
                                                                   : 4,
                                                     text.size() - at);
    std::uint32_t codePoint = 0x110000;  // none that acts, unless decoded below
    if (length == 1) {
        codePoint = lead;
    } else if (length == 2) {
        codePoint = ((lead & 0x1Fu) << 6) | (byte(1) & 0x3Fu);
    } else if (length == 3) {
        codePoint = ((lead & 0x0Fu) << 12) | ((byte(1) & 0x3Fu) << 6) | (byte(2) & 0x3Fu);
    }
    if (codePoint == 0x7F || text::ActsRatherThanShows(codePoint)) return {length, codePoint};
    return {length, std::nullopt};
}

}  // namespace

std::string EscapeActingCharacters(std::string dumped) {
    std::size_t at = 0;
    while (at < dumped.size()) {
        const Character character = CharacterAt(dumped, at);
        if (character.acting) break;
        at += character.length;
    }
    if (at == dumped.size()) return dumped;

    std::string text = dumped.substr(0, at);
    while (at < dumped.size()) {
        const Character character = CharacterAt(dumped, at);
        if (character.acting) {
            char escape[16];
            std::snprintf(escape, sizeof escape, "\\u%04x",
                          static_cast<unsigned>(*character.acting));
            text += escape;
        } else {
            text.append(dumped, at, character.length);
        }
        at += character.length;
    }
    volatile char* bytes = dumped.data();
    for (std::size_t i = 0; i < dumped.size(); ++i) bytes[i] = 0;
    return text;
}

}  // namespace config
