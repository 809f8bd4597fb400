// JSON as this program prints and saves it: nlohmann's text, with every character a terminal
// would act on written as an escape, so that a file or a device cannot steer the terminal that
// shows the JSON.
#pragma once

#include <nlohmann/json.hpp>
#include <string>

namespace config {

// `dumped`, a JSON text as nlohmann writes it (well-formed UTF-8), with every character that
// PrintableText spells out because a terminal acts on it rather than shows it (DEL, C1 controls
// U+0080 to U+009F, the bidirectional marks, embeddings and isolates, the line and paragraph
// separators) written as "\u00XX" or "\uXXXX". Such characters stand only inside strings, where
// the escape is the same character: a reader gets back the same value. nlohmann escapes the C0
// controls itself. A text with nothing to escape is returned as it came; else `dumped`, which
// may hold a password, is overwritten before it is let go.
std::string EscapeActingCharacters(std::string dumped);

// `value` as JSON text (nlohmann's dump with `indent`, -1 for one line), escaped as
// EscapeActingCharacters does. Every JSON the programs print or save is written by this.
// Throws nlohmann's type_error when a string of `value` is not UTF-8.
template <typename Json>
std::string JsonText(const Json& value, int indent = -1) {
    return EscapeActingCharacters(value.dump(indent));
}

}  // namespace config
