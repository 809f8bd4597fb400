// Wide-character text to UTF-8, for both widths of wchar_t.
#include "device/WideText.h"

#include <cstdint>
#include <type_traits>

namespace device {

namespace {

// Walks the text unit by unit: WideToUtf8 settles on one valid code point per step, and AppendUtf8
// then encodes it without checking again.
constexpr std::uint32_t kReplacement = 0xFFFD;

bool IsHighSurrogate(std::uint32_t c) {
    return c >= 0xD800 && c <= 0xDBFF;
}
bool IsLowSurrogate(std::uint32_t c) {
    return c >= 0xDC00 && c <= 0xDFFF;
}

// Splits c into six-bit groups, highest first, behind a lead byte that tells the length: 0xE9
// gives C3 A9. Surrogates and values above 0x10FFFF must be replaced before the call.
void AppendUtf8(std::string& out, std::uint32_t c) {
    if (c < 0x80) {
        out += static_cast<char>(c);
    } else if (c < 0x800) {
        out += static_cast<char>(0xC0 | (c >> 6));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else if (c < 0x10000) {
        out += static_cast<char>(0xE0 | (c >> 12));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    } else {
        out += static_cast<char>(0xF0 | (c >> 18));
        out += static_cast<char>(0x80 | ((c >> 12) & 0x3F));
        out += static_cast<char>(0x80 | ((c >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (c & 0x3F));
    }
}

// wchar_t's own unsigned value: on Windows a UTF-16 unit, on Linux a whole code point.
std::uint32_t Unit(wchar_t c) {
    return static_cast<std::uint32_t>(static_cast<std::make_unsigned_t<wchar_t>>(c));
}

}  // namespace

std::string WideToUtf8(const wchar_t* text) {
    std::string out;
    if (text == nullptr) return out;
    while (*text != L'\0') {
        std::uint32_t c = Unit(*text++);
        // text already points past c here. After a final high surrogate this reads the terminator,
        // which is no low surrogate, so the loop still stops there.
        if (IsHighSurrogate(c) && IsLowSurrogate(Unit(*text))) {
            // For example, D83D DE00 gives 0x10000 + 0xF400 + 0x200 = 0x1F600.
            c = 0x10000 + ((c - 0xD800) << 10) + (Unit(*text++) - 0xDC00);
        } else if (IsHighSurrogate(c) || IsLowSurrogate(c) || c > 0x10FFFF) {
            c = kReplacement;
        }
        AppendUtf8(out, c);
    }
    return out;
}

}  // namespace device
