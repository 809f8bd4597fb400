// A text for the user as data: an English format and its arguments. The core says what happened
// with its parameters (a page, a total, a field, a path); each front end words it, zeptu in
// English, the window in its user's language.
#pragma once

#include <concepts>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace text {

// An English source text a front end may translate, with the context its translation is kept in.
// Written with ZEPTU_PHRASE, which the window's catalogue tool finds in the sources.
struct Phrase {
    std::string_view context;
    std::string_view source;

    bool operator==(const Phrase&) const = default;
};

// A Phrase that the catalogue tool collects: ZEPTU_PHRASE("StatusLog", "Verify success").
#define ZEPTU_PHRASE(context, source) (::text::Phrase{context, source})

class Message {
  public:
    Message() = default;
    // `format`'s words with %1 .. %9 standing for `arguments`, in order.
    // Implicit: a phrase alone is a message.
    Message(Phrase format, std::vector<Message> arguments = {})
        : m_format(format), m_arguments(std::move(arguments)) {}

    // Words from outside the program, never translated: a path, a number, the system's reason.
    static Message Verbatim(std::string words);
    // A number in plain decimal, never translated.
    template <std::integral Integer>
    static Message Number(Integer value) {
        return Verbatim(std::to_string(value));
    }

    const Phrase& Format() const { return m_format; }
    const std::vector<Message>& Arguments() const { return m_arguments; }
    bool IsVerbatim() const { return m_verbatim; }
    const std::string& VerbatimWords() const { return m_words; }

    bool operator==(const Message&) const = default;

  private:
    Phrase m_format{};
    std::vector<Message> m_arguments;
    bool m_verbatim = false;
    std::string m_words;  // a verbatim message's words
};

// A phrase's words in the front end's language, UTF-8.
using Translate = std::function<std::string(const Phrase&)>;

// The message in words: its format as `translate` gives it, each %1 .. %9 replaced by the words
// of that argument (worded the same way), in one pass, so that an argument's own "%1" stays as
// it is. A "%" not followed by the number of an argument stays as it is too. A verbatim message
// gives its words.
std::string Worded(const Message& message, const Translate& translate);

// The Translate of English: a phrase's source as it stands.
std::string Untranslated(const Phrase& phrase);

// The message in English: Worded(message, Untranslated).
std::string English(const Message& message);

}  // namespace text
