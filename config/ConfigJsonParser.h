// The configuration file's JSON reader: the document, or a refusal that says where the text
// went wrong (line and column, key path) without quoting what it says there.
#pragma once

#include <cstddef>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>

#include "text/Message.h"

namespace config {

// A place in a file's text: its line and column, both from 1, columns in characters.
struct TextPlace {
    std::size_t line = 1;
    std::size_t column = 1;
};

// Parses `text` into `root` and returns nothing when it is one JSON document. Else returns the
// refusal and leaves `root` unspecified: a NUL byte anywhere ("configuration file: a NUL byte
// at line L, column C; a configuration file is text"), nesting deeper than 8 levels ("<path>:
// nested deeper than 8 levels"), a key repeated within its object ("<path>: appears more than
// once"), or whatever the JSON library refuses, worded by JsonLibraryRefusal with the line and
// column: text that is not JSON or not UTF-8 ("<path>: not valid JSON at line L, column C
// (<reason>)"), a number too large for a double ("<path>: a number out of range at line L,
// column C", the place of the number's first character). The path is TheWholeFile() at the top,
// else the keys as Excerpt shows them (as they are, never translated), at most 80 characters;
// the parser's own quote of the text is never kept, so a refusal is short whatever the file
// holds.
std::optional<text::Message> ParseConfigurationJson(std::string_view text, nlohmann::json& root);

// The refusal for an exception `error` of the JSON library met while reading a configuration
// file, in one wording for every kind the library throws: "<where>: " and what is wrong, then
// " at line L, column C" when `place` is known:
//   parse_error:      "not valid JSON<place> (<reason>)", the library's reason (what it
//                     expected, in its own words) without its quote of the text read
//                     (`lastRead`, or anything after "; last read: "), at most 160 characters;
//   out_of_range:     "a number out of range<place>";
//   type_error:       "a value of the wrong type<place>";
//   invalid_iterator, other_error: "a value this program cannot read<place>".
// Nothing of the library's text but a parse error's reason is kept: it may quote the file.
text::Message JsonLibraryRefusal(const text::Message& where, const nlohmann::json::exception& error,
                                 std::optional<TextPlace> place = std::nullopt,
                                 std::string_view lastRead = {});

}  // namespace config
