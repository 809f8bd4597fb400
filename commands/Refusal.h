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
    // The Edit control (1..45) whose text was refused, so the window can show it; 0 when the
    // refusal is about no field (a file, a device).
    int control = 0;

    bool operator==(const Refusal&) const = default;
};

}  // namespace commands
