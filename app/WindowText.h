// The core's messages in the window's words: every phrase through Qt's translation, so that the
// catalogue loaded for the user's language words it (English, the source, when none is).
#pragma once

#include <string>

#include "text/Message.h"

namespace app {

// `phrase` as the installed catalogues translate it in its context, UTF-8; a phrase without a
// context (named after a product) and one no catalogue holds stay as written. Thread-safe: the
// worker words its log lines too.
std::string TranslatedPhrase(const text::Phrase& phrase);

// The message worded with TranslatedPhrase: the system's words and paths in it as they came.
std::string WindowWords(const text::Message& message);

}  // namespace app
