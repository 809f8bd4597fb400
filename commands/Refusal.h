// A refusal as a command returns it: what the user is told and how the window shows it. The
// command shows nothing; its front end does.
#pragma once

#include <string>

namespace commands {

struct Refusal {
    enum class Display {
        Information,    // an information box with `caption`
        StandardError,  // the standard error display (the full-stop rule already applied)
    };
    Display display = Display::Information;
    std::string text;
    std::string caption;  // Information only

    bool operator==(const Refusal&) const = default;
};

}  // namespace commands
