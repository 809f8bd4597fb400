// The full-stop rule of the standard error display.
#include "commands/StandardErrorText.h"

namespace commands {

std::string StandardErrorText(std::string_view message) {
    std::string text(message);
    if (!text.empty() &&
        static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
        text += '.';
    }
    return text;
}

}  // namespace commands
