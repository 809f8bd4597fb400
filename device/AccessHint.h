// The hint added to "Zeptu could not be opened: <reason>" when access to the Zeptu was refused,
// for every front end that reports a refused open.
#pragma once

#include <string_view>

#include "zeptu/UdevRule.h"

namespace device {

#if defined(__linux__)
// On Linux a refused open usually means the udev rule is missing or not yet in force: the hint
// names the installed rule and the manual page that says how to put it in force.
inline constexpr std::string_view kAccessHint =
    " - install the udev rule " ZEPTU_UDEV_RULE_FILE ", see man zeptu-configurator";
#else
inline constexpr std::string_view kAccessHint = "";
#endif

}  // namespace device
