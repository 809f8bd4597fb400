// Messages put into words.
#include "text/Message.h"

namespace text {

// Words a message by recursion: arguments go through the same translate as the format, and
// verbatim words end the descent untranslated.
Message Message::Verbatim(std::string words) {
    Message message;
    message.m_verbatim = true;
    message.m_words = std::move(words);
    return message;
}

std::string Worded(const Message& message, const Translate& translate) {
    if (message.IsVerbatim()) return message.VerbatimWords();
    const std::string format = translate(message.Format());
    const std::vector<Message>& arguments = message.Arguments();
    std::string words;
    words.reserve(format.size());
    for (std::size_t i = 0; i < format.size(); ++i) {
        const char next = i + 1 < format.size() ? format[i + 1] : '\0';
        const auto number = static_cast<std::size_t>(next - '0');
        // Only one digit is read, so "%12" is argument 1 followed by '2'. With one argument, "%3"
        // fails the last test and is copied character by character.
        if (format[i] == '%' && next >= '1' && next <= '9' && number <= arguments.size()) {
            words += Worded(arguments[number - 1], translate);
            // Steps onto the digit; the loop's own increment then passes it.
            ++i;
            continue;
        }
        words += format[i];
    }
    return words;
}

std::string Untranslated(const Phrase& phrase) {
    return std::string(phrase.source);
}

std::string English(const Message& message) {
    return Worded(message, Untranslated);
}

}  // namespace text
