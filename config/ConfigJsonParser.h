// The configuration file's JSON reader: the document, or a refusal that says where the text
// went wrong (line and column, key path) without quoting what it says there.
#pragma once

#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace config {

// Parses `text` into `root` and returns "" when it is one JSON document. Else returns the
// refusal and leaves `root` unspecified: a NUL byte anywhere ("configuration file: a NUL byte
// at line L, column C; a configuration file is text"), nesting deeper than 8 levels ("<path>:
// nested deeper than 8 levels"), a key repeated within its object ("<path>: appears more than
// once"), or whatever the JSON library refuses, worded by JsonLibraryRefusal with the line and
// column: text that is not JSON or not UTF-8 ("<path>: not valid JSON at line L, column C
// (<reason>)"), a number too large for a double ("<path>: a number out of range at line L,
// column C", the place of the number's first character). The path is "configuration file" at
// the top. Keys in a path are shown as Excerpt shows them, the path at most 80 characters; the
// parser's own quote of the text is never kept, so a refusal is short whatever the file holds.
std::string ParseConfigurationJson(std::string_view text, nlohmann::json& root);

// The refusal for an exception `error` of the JSON library met while reading a configuration
// file, in one wording for every kind the library throws: "<where>: " and what is wrong, then
// `place` (" at line L, column C", or empty when it is not known):
//   parse_error:      "not valid JSON<place> (<reason>)", the library's reason (what it
//                     expected) without its quote of the text read (`lastRead`, or anything after
//                     "; last read: "), at most 160 characters;
//   out_of_range:     "a number out of range<place>";
//   type_error:       "a value of the wrong type<place>";
//   invalid_iterator, other_error: "a value this program cannot read<place>".
// Nothing of the library's text but a parse error's reason is kept: it may quote the file.
std::string JsonLibraryRefusal(std::string_view where, const nlohmann::json::exception& error,
                               std::string_view place = {}, std::string_view lastRead = {});

}  // namespace config
