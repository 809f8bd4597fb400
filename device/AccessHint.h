// The hint added to "Zeptu could not be opened: <reason>" when access to the Zeptu was refused,
// for every front end that reports a refused open.
#pragma once

#include <string>

#include "text/Message.h"
#include "zeptu/UdevRule.h"

namespace device {

// On Linux a refused open usually means the udev rule is missing or not yet in force: the hint
// names the installed rule and the manual page that says how to put it in force
// (" - install the udev rule <rule file>, see man zeptu-configurator"). Elsewhere no words.
inline text::Message AccessHint() {
#if defined(__linux__)
    //: Follows "Zeptu could not be opened: <the system's reason>"; %1 is the rule's file.
    return {ZEPTU_PHRASE("StatusLog", " - install the udev rule %1, see man zeptu-configurator"),
            {text::Message::Verbatim(ZEPTU_UDEV_RULE_FILE)}};
#else
    return text::Message::Verbatim("");
#endif
}

}  // namespace device
