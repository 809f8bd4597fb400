// A refusal as a command returns it: what the user is told and how the window shows it. The
// command shows nothing; its front end words it and shows it.
#pragma once

#include <optional>
#include <string>

#include "config/FieldId.h"
#include "text/Message.h"

namespace commands {

struct Refusal {
    enum class Display {
        Information,    // an information box with `caption`
        StandardError,  // the standard error display (its full-stop rule applies to the words)
    };
    Display display = Display::Information;
    text::Message text;
    text::Message caption;  // Information only
    // The form field whose text was refused, so the window can show it; nothing when the
    // refusal is about no field (a file, a device).
    std::optional<config::FieldId> formField;

    bool operator==(const Refusal&) const = default;
};

// The refusal's text in the words `translate` gives, as it is shown: for the standard error
// display with its full-stop rule (StandardErrorText) applied.
std::string RefusalText(const Refusal& refusal, const text::Translate& translate);

}  // namespace commands
