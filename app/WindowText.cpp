// The core's messages in the window's words.
#include "app/WindowText.h"

#include <QCoreApplication>

namespace app {

std::string TranslatedPhrase(const text::Phrase& phrase) {
    if (phrase.context.empty()) return std::string(phrase.source);
    // Null-terminated copies: a phrase's views need not be.
    const std::string context(phrase.context);
    const std::string source(phrase.source);
    return QCoreApplication::translate(context.c_str(), source.c_str()).toStdString();
}

std::string WindowWords(const text::Message& message) {
    return text::Worded(message, TranslatedPhrase);
}

}  // namespace app
