// A firmware file the loader refused, as the window tells it.
#include "commands/FirmwareRefusal.h"

#include <string>
#include <utility>

namespace commands {

namespace {

// Turns a loader's failure into an information box tied to no form field. Kinds that mean the same
// to the user share one text, and the configuration case builds its own from the sort of
// configuration found.
Refusal Box(std::string text, std::string caption) {
    return {.display = Refusal::Display::Information,
            .text = std::move(text),
            .caption = std::move(caption),
            .formField = std::nullopt};
}

}  // namespace

Refusal FirmwareRefusal(const firmware::LoadFailure& failure) {
    using Kind = firmware::LoadFailure::Kind;
    // Configuration leaves the switch because its text also depends on `failure.configuration`;
    // the other kinds return fixed texts.
    switch (failure.kind) {
        case Kind::Missing:
        case Kind::NotRegularFile:
        case Kind::CannotOpen:
            return Box("File open error.", "File open error");
        case Kind::TooLong:
            return Box("Firmware file error.", "File to long.");
        case Kind::Empty:
            return Box("Firmware file error.", "File is empty.");
        case Kind::CannotRead:
            return Box("File read error.", "File read error");
        case Kind::Configuration:
            break;
    }
    // A Json configuration gives "This file is a Zeptu configuration (JSON), not firmware"; any
    // other gives " image" in that place.
    return Box(
        std::string("This file is a Zeptu configuration") +
            (failure.configuration == config::ConfigurationKind::Json ? " (JSON)" : " image") +
            ", not firmware; nothing was sent.\nTo put it on the Zeptu, open it with File > "
            "Open configuration and choose Configuration > Write to device.",
        kNotFirmwareCaption);
}

}  // namespace commands
