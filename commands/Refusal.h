// A refusal as a command returns it: what the user is told and how the window shows it. The
// command shows nothing; its front end does.
#pragma once

#include <optional>
#include <string>

#include "config/FieldId.h"

namespace commands {

struct Refusal {
    enum class Display {
        Information,    // an information box with `caption`
        StandardError,  // the standard error display (the full-stop rule already applied)
    };
    Display display = Display::Information;
    std::string text;
    std::string caption;  // Information only
    // The form field whose text was refused, so the window can show it; nothing when the
    // refusal is about no field (a file, a device).
    std::optional<config::FieldId> formField;

    bool operator==(const Refusal&) const = default;
};

}  // namespace commands
