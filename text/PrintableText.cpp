// Text from a file or a device made fit to be shown to people.
#include "text/PrintableText.h"

#include <cstdint>
#include <cstdio>
#include <optional>

namespace text {

namespace {

// One well-formed UTF-8 character at the start of `text`: its code point and length.
struct Decoded {
    std::uint32_t codePoint;
    std::size_t length;
};

std::optional<Decoded> DecodeOne(std::string_view text) {
    const auto byte = [&](std::size_t i) { return static_cast<std::uint8_t>(text[i]); };
    const std::uint8_t lead = byte(0);
    if (lead < 0x80) return Decoded{lead, 1};
    std::size_t length = 0;
    std::uint32_t codePoint = 0;
    std::uint32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        codePoint = lead & 0x1Fu;
        least = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        codePoint = lead & 0x0Fu;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        codePoint = lead & 0x07u;
        least = 0x10000;
    } else {
        return std::nullopt;  // a continuation byte, an overlong lead (C0, C1) or beyond F4
    }
    if (text.size() < length) return std::nullopt;
    for (std::size_t i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0u) != 0x80u) return std::nullopt;
        codePoint = (codePoint << 6) | (byte(i) & 0x3Fu);
    }
    if (codePoint < least || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) {
        return std::nullopt;
    }
    return Decoded{codePoint, length};
}

std::string ByteEscape(std::uint8_t byte) {
    char escape[8];
    std::snprintf(escape, sizeof escape, "\\x%02X", byte);
    return escape;
}

std::string CodePointEscape(std::uint32_t codePoint) {
    char escape[16];
    std::snprintf(escape, sizeof escape, "\\u{%X}", static_cast<unsigned>(codePoint));
    return escape;
}

// The shown form of the character or stray byte at the start of `text` (never empty), and how
// many bytes of `text` it stands for.
struct Piece {
    std::string shown;
    std::size_t bytes;
    std::size_t characters;
};

Piece NextPiece(std::string_view text, LineFeeds lineFeeds) {
    const std::optional<Decoded> decoded = DecodeOne(text);
    if (!decoded) {
        std::string escape = ByteEscape(static_cast<std::uint8_t>(text[0]));
        return {escape, 1, escape.size()};
    }
    const std::uint32_t c = decoded->codePoint;
    if ((c < 0x20 && !(c == '\n' && lineFeeds == LineFeeds::Keep)) || c == 0x7F) {
        std::string escape = ByteEscape(static_cast<std::uint8_t>(c));
        return {escape, 1, escape.size()};
    }
    if (ActsRatherThanShows(c)) {
        std::string escape = CodePointEscape(c);
        return {escape, decoded->length, escape.size()};
    }
    return {std::string(text.substr(0, decoded->length)), decoded->length, 1};
}

std::size_t Utf8Length(std::string_view text, std::size_t at) {
    const std::optional<Decoded> decoded = DecodeOne(text.substr(at));
    return decoded ? decoded->length : 1;
}

constexpr std::string_view kCutMark = "...";

}  // namespace

bool ActsRatherThanShows(std::uint32_t c) {
    return (c >= 0x80 && c <= 0x9F)          // C1 controls (0x9B starts a sequence)
           || c == 0x200E || c == 0x200F     // left-to-right and right-to-left marks
           || (c >= 0x2028 && c <= 0x202E)   // separators, bidirectional embeddings
           || (c >= 0x2066 && c <= 0x2069);  // bidirectional isolates
}

bool IsUtf8(std::string_view text) {
    while (!text.empty()) {
        const std::optional<Decoded> decoded = DecodeOne(text);
        if (!decoded) return false;
        text.remove_prefix(decoded->length);
    }
    return true;
}

std::string PrintableText(std::string_view text, LineFeeds lineFeeds) {
    std::string shown;
    shown.reserve(text.size());
    while (!text.empty()) {
        const Piece piece = NextPiece(text, lineFeeds);
        shown += piece.shown;
        text.remove_prefix(piece.bytes);
    }
    return shown;
}

std::string Excerpt(std::string_view text, std::size_t maxCharacters) {
    std::string shown;
    std::size_t characters = 0;
    std::size_t keptBytes = 0;  // of `shown`, with its characters within the room left for "..."
    const std::size_t room = maxCharacters > kCutMark.size() ? maxCharacters - kCutMark.size() : 0;
    while (!text.empty()) {
        const Piece piece = NextPiece(text, LineFeeds::Escape);
        characters += piece.characters;
        if (characters > maxCharacters) {
            shown.resize(keptBytes);
            return shown + std::string(kCutMark);
        }
        shown += piece.shown;
        if (characters <= room) keptBytes = shown.size();
        text.remove_prefix(piece.bytes);
    }
    return shown;
}

std::string BoundedText(std::string_view text, std::size_t maxLines, std::size_t maxCharacters) {
    std::size_t lines = 1;
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); at += Utf8Length(text, at)) {
        if (++characters > maxCharacters || (text[at] == '\n' && ++lines > maxLines)) {
            return std::string(text.substr(0, at)) + std::string(kCutMark);
        }
    }
    return std::string(text);
}

}  // namespace text
