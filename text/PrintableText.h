// Text from a file or a device made fit to be shown to people: control characters and bytes
// that are no UTF-8 spelt out as escapes, excerpts of bounded length, and whole messages cut to
// a few lines. Terminals act on control characters (a title, a colour, a cleared screen), and a
// window lays out every character of a box, so outside text is never shown as it came.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace text {

// Whether a line feed stays a line feed (a message of several lines) or is escaped (a value or a
// key, which is shown on one line).
enum class LineFeeds { Escape, Keep };

// Whether a terminal or a text layout acts on the character `codePoint` rather than shows it,
// though it is no C0 control: the C1 controls (U+0080 to U+009F; U+009B starts a sequence), the
// left-to-right and right-to-left marks, the line and paragraph separators, and the
// bidirectional embeddings, overrides and isolates.
bool ActsRatherThanShows(std::uint32_t codePoint);

// Whether `text` is well-formed UTF-8 (no overlong forms, no surrogates, nothing beyond U+10FFFF).
bool IsUtf8(std::string_view text);

// `text` with every character that would act on a terminal rather than be shown spelt out:
// C0 controls and DEL as "\xNN" (e.g. ESC as "\x1B"; a line feed only when `lineFeeds` is
// Escape), C1 controls, the bidirectional formatting characters and the line and paragraph
// separators as "\u{NNNN}" in hexadecimal (e.g. "\u{9B}", "\u{202E}"), and every byte that is
// not part of well-formed UTF-8 (overlong forms and surrogates included) as "\xNN". Everything
// else, all other UTF-8 characters included, is kept as it is; the result is well-formed UTF-8.
std::string PrintableText(std::string_view text, LineFeeds lineFeeds = LineFeeds::Escape);

// The length of an excerpt of outside text in a message, in characters.
inline constexpr std::size_t kExcerptCharacters = 40;

// PrintableText(text) (line feeds escaped) when it is at most `maxCharacters` characters long
// (an escape counts as its characters); otherwise its start, cut at a character or escape and
// kept under `maxCharacters` with the "..." appended to it.
std::string Excerpt(std::string_view text, std::size_t maxCharacters = kExcerptCharacters);

// UTF-8 `text` cut to at most `maxLines` lines and `maxCharacters` characters (a line feed
// counts as one); "..." ends a text that was cut. A text within both bounds comes back as it is.
// Cuts fall between characters, so well-formed UTF-8 stays well-formed.
std::string BoundedText(std::string_view text, std::size_t maxLines, std::size_t maxCharacters);

}  // namespace text
