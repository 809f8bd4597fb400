// The full-stop rule of the standard error display.
#include "app/StandardErrorText.h"

namespace app {

std::string StandardErrorText(std::string_view message) {
    std::string text(message);
    if (!text.empty() &&
        static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
        text += '.';
    }
    return text;
}

}  // namespace app
