// A command's refusal, shown as the window shows it.
#pragma once

#include "commands/Refusal.h"
#include "ports/Dialogs.h"

namespace app {

inline void ShowRefusal(const commands::Refusal& refusal, ports::Dialogs& dialogs) {
    if (refusal.display == commands::Refusal::Display::StandardError) {
        dialogs.ErrorBox(refusal.text);
    } else {
        dialogs.InformationBox(refusal.text, refusal.caption);
    }
}

}  // namespace app
