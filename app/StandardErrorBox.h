// The application's standard error display for an exception that ended a command.
#pragma once

#include <exception>

#include "ports/Dialogs.h"

namespace app {

// Shows `failure` in `dialogs`' error box: the message of a std::exception as
// commands::StandardErrorText gives it, an empty box for any other exception. When the box
// itself cannot be shown nothing is left to tell the user with, and nothing is thrown.
void ShowStandardError(ports::Dialogs& dialogs, const std::exception_ptr& failure) noexcept;

}  // namespace app
