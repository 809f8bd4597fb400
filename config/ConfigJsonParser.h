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
// once"), or text that is not JSON or not UTF-8 ("<path>: not valid JSON at line L, column C
// (<reason>)", the path "configuration file" at the top). Keys in a path are shown as Excerpt
// shows them, the path at most 80 characters; the parser's own quote of the text is never kept.
std::string ParseConfigurationJson(std::string_view text, nlohmann::json& root);

}  // namespace config
