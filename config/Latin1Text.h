// Conversion between the window's UTF-8 texts and the image's single-byte ISO-8859-1 texts.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace config {

// Encodes UTF-8 `text` as ISO-8859-1: one byte per character, the byte being the character's
// code point (U+0000 to U+00FF). Returns nothing when `text` is not well-formed UTF-8 (overlong
// forms included) or holds a character above U+00FF.
std::optional<std::string> EncodeLatin1(std::string_view text);

// Decodes ISO-8859-1 `bytes` into UTF-8: bytes 0 to 127 stay as they are, bytes 128 to 255
// become the two-byte UTF-8 form of the code point of the same value. Never fails.
std::string DecodeLatin1(std::string_view bytes);

}  // namespace config
