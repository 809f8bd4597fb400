// A refusal's words.
#include "commands/Refusal.h"

#include "commands/StandardErrorText.h"

namespace commands {

std::string RefusalText(const Refusal& refusal, const text::Translate& translate) {
    std::string words = text::Worded(refusal.text, translate);
    // The full-stop rule looks at the last byte of the final wording, so it must run after
    // translation, not before.
    if (refusal.display == Refusal::Display::StandardError) return StandardErrorText(words);
    return words;
}

}  // namespace commands
