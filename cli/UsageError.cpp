// What zeptu says when its command line cannot be parsed.
#include "cli/UsageError.h"

#include <algorithm>

#include "config/ConfigurationKeys.h"
#include "text/PrintableText.h"

namespace cli {

namespace {

// The longest line of a parser's message shown, in characters.
constexpr std::size_t kMaxLine = 300;

// Whether the characters around `text[at, at + length)` make it a word of its own in a
// message: the parser puts a value after "=", a space or a quote, and before a space, a quote,
// a comma or the end.
bool StandsAlone(std::string_view text, std::size_t at, std::size_t length) {
    const auto before = [](char c) { return c == '=' || c == ' ' || c == '\'' || c == '"'; };
    const auto after = [](char c) {
        return c == ' ' || c == '\'' || c == '"' || c == ',' || c == '\n';
    };
    return (at == 0 || before(text[at - 1])) &&
           (at + length == text.size() || after(text[at + length]));
}

// `text` with every occurrence of `word` that StandsAlone replaced by `shown`.
std::string ReplaceWord(std::string_view text, std::string_view word, std::string_view shown) {
    std::string result;
    std::size_t from = 0;
    for (std::size_t at = text.find(word); at != std::string_view::npos;
         at = text.find(word, at + 1)) {
        if (at < from || !StandsAlone(text, at, word.size())) continue;
        result.append(text.substr(from, at - from)).append(shown);
        from = at + word.size();
    }
    return result.append(text.substr(from));
}

}  // namespace

std::string UsageErrorText(std::string_view parserText, const std::vector<std::string>& arguments,
                           std::string_view help) {
    std::string text(parserText);
    // The longest first, so that a value holding another is hidden whole.
    std::vector<std::string> words(arguments);
    std::sort(words.begin(), words.end(),
              [](const std::string& a, const std::string& b) { return a.size() > b.size(); });
    for (const std::string& word : words) {
        const std::size_t equals = word.find('=');
        if (equals == std::string::npos) {
            // Quoted whole, escaped and bounded.
            if (const std::string shown = text::Excerpt(word); shown != word) {
                text = ReplaceWord(text, word, shown);
            }
        } else {
            text = ReplaceWord(text, word, config::TypedKeyText(word));
            // The parser may quote the value apart from its option, or after other letters.
            if (const std::string_view value = std::string_view(word).substr(equals + 1);
                !value.empty()) {
                text = ReplaceWord(text, value, "...");
            }
        }
    }
    // "The following ..." -> "the following ...", as the program's own messages start; a name
    // in capitals ("FILE is required") stays.
    const auto capital = [&](std::size_t at) { return text[at] >= 'A' && text[at] <= 'Z'; };
    if (text.size() > 1 && capital(0) && !capital(1)) {
        text[0] = static_cast<char>(text[0] - 'A' + 'a');
    }
    std::string lines;
    std::size_t start = 0;
    while (start <= text.size()) {
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end > start) {
            lines += "zeptu: " + text::Excerpt(text.substr(start, end - start), kMaxLine) + "\n";
        }
        start = end + 1;
    }
    return lines + "zeptu: run '" + std::string(help) + "' for the usage\n";
}

}  // namespace cli
