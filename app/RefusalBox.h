// A command's refusal, shown as the window shows it, in the window's words.
#pragma once

#include "app/WindowText.h"
#include "commands/Refusal.h"
#include "ports/Dialogs.h"

namespace app {

inline void ShowRefusal(const commands::Refusal& refusal, ports::Dialogs& dialogs) {
    const std::string text = commands::RefusalText(refusal, TranslatedPhrase);
    if (refusal.display == commands::Refusal::Display::StandardError) {
        dialogs.ErrorBox(text);
    } else {
        dialogs.InformationBox(text, WindowWords(refusal.caption));
    }
}

}  // namespace app
