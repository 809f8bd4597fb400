// The standard error display for an exception.
#include "app/StandardErrorBox.h"

#include <string>

#include "commands/StandardErrorText.h"

namespace app {

void ShowStandardError(ports::Dialogs& dialogs, const std::exception_ptr& failure) noexcept {
    try {
        std::string message;
        try {
            if (failure) std::rethrow_exception(failure);
        } catch (const std::exception& exception) {
            message = exception.what();
        } catch (...) {
            // Not one of ours: shown as a box with no text.
        }
        dialogs.ErrorBox(commands::StandardErrorText(message));
    } catch (...) {
        // Nothing is left to tell the user with.
    }
}

}  // namespace app
