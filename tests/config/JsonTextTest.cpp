// JSON as the programs print and save it: what a terminal acts on is escaped, and the escape is
// the same JSON string.
#include <gtest/gtest.h>

#include <cstdint>
#include <nlohmann/json.hpp>
#include <string>

#include "config/JsonText.h"

namespace config {
namespace {

// `c` (below U+10000) in UTF-8.
std::string Utf8(std::uint32_t c) {
    const auto byte = [](std::uint32_t value) { return static_cast<char>(value); };
    if (c < 0x80) return {byte(c)};
    if (c < 0x800) return {byte(0xC0 | (c >> 6)), byte(0x80 | (c & 0x3F))};
    return {byte(0xE0 | (c >> 12)), byte(0x80 | ((c >> 6) & 0x3F)), byte(0x80 | (c & 0x3F))};
}

struct Character {
    std::uint32_t codePoint;
    std::string written;  // as JsonText writes it inside a string; empty: the character itself
};

const Character kCharacters[] = {
    // Escaped: DEL, the C1 controls, the bidirectional marks, embeddings, overrides and isolates,
    // the line and paragraph separators.
    {0x7F, "\\u007f"},
    {0x80, "\\u0080"},
    {0x85, "\\u0085"},
    {0x9B, "\\u009b"},
    {0x9F, "\\u009f"},
    {0x200E, "\\u200e"},
    {0x200F, "\\u200f"},
    {0x2028, "\\u2028"},
    {0x2029, "\\u2029"},
    {0x202A, "\\u202a"},
    {0x202C, "\\u202c"},
    {0x202E, "\\u202e"},
    {0x2066, "\\u2066"},
    {0x2069, "\\u2069"},
    // Kept: their neighbours and other text.
    {0x7E, ""},
    {0xA0, ""},
    {0xE9, ""},
    {0xFF, ""},
    {0x200D, ""},
    {0x2010, ""},
    {0x202F, ""},
    {0x2065, ""},
    {0x206A, ""},
    {0x20AC, ""},
};

TEST(JsonText, EscapesWhatATerminalActsOnInValuesAndKeysAndReadsBackTheSame) {
    for (const Character& character : kCharacters) {
        const std::string raw = Utf8(character.codePoint);
        SCOPED_TRACE(character.codePoint);
        const nlohmann::ordered_json value = {{"k" + raw, {"a" + raw + "b", 1}}};
        const std::string text = JsonText(value);
        const std::string shown = character.written.empty() ? raw : character.written;
        EXPECT_EQ(text, "{\"k" + shown + "\":[\"a" + shown + "b\",1]}");
        EXPECT_EQ(nlohmann::ordered_json::parse(text), value);
    }
    // The C0 controls are nlohmann's to escape; a character beyond the BMP stays as it is.
    EXPECT_EQ(JsonText(nlohmann::json("\x1b\xF0\x9F\x98\x80")), "\"\\u001b\xF0\x9F\x98\x80\"");
    EXPECT_EQ(JsonText(nlohmann::json{{"a", 1}}, 2), "{\n  \"a\": 1\n}");
}

}  // namespace
}  // namespace config
