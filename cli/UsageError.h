// What zeptu says when its command line cannot be parsed: the option parser's own message, made
// to speak like every other message of the program and to repeat nothing typed after an "=".
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace cli {

// The lines for a parse error whose text (from the option parser) is `parserText`, with the
// command line `arguments`: "zeptu: <parserText, its first letter small unless it starts a word
// in capitals>\nzeptu: run '<help>' for the usage\n", every line starting with "zeptu: ". A word of
// `arguments` holding an "=" is shown only up to its first "=" and "=..." for the rest, wherever
// the parser quotes it (whole, as it splits an option from its value "--x = VALUE", or with other
// letters before the "="), so a value typed after "=" (perhaps a password) is never repeated; any
// other word the parser quotes is shown as text::Excerpt shows outside text (escaped, bounded);
// nothing of the text acts on a terminal, and no line is longer than 300 characters.
std::string UsageErrorText(std::string_view parserText, const std::vector<std::string>& arguments,
                           std::string_view help);

}  // namespace cli
