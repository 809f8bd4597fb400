// A firmware file the loader refused, as the window tells it.
#include "commands/FirmwareRefusal.h"

namespace commands {

namespace {

Refusal Box(text::Phrase text, text::Phrase caption) {
    return {.display = Refusal::Display::Information,
            .text = text,
            .caption = caption,
            .formField = std::nullopt};
}

}  // namespace

Refusal FirmwareRefusal(const firmware::LoadFailure& failure) {
    using Kind = firmware::LoadFailure::Kind;
    switch (failure.kind) {
        case Kind::Missing:
        case Kind::NotRegularFile:
        case Kind::CannotOpen:
            //: The text and the caption of the box for a firmware file that cannot be opened.
            return Box(ZEPTU_PHRASE("Boxes", "File open error."),
                       ZEPTU_PHRASE("Boxes", "File open error"));
        case Kind::TooLong:
            //: The box for a firmware file larger than the device takes; its caption says why.
            return Box(ZEPTU_PHRASE("Boxes", "Firmware file error."),
                       ZEPTU_PHRASE("Boxes", "File to long."));
        case Kind::Empty:
            return Box(ZEPTU_PHRASE("Boxes", "Firmware file error."),
                       ZEPTU_PHRASE("Boxes", "File is empty."));
        case Kind::CannotRead:
            return Box(ZEPTU_PHRASE("Boxes", "File read error."),
                       ZEPTU_PHRASE("Boxes", "File read error"));
        case Kind::Configuration:
            break;
    }
    if (failure.configuration == config::ConfigurationKind::Json) {
        //: A configuration file chosen as firmware; the menu names are those of the window.
        return Box(ZEPTU_PHRASE("Boxes",
                                "This file is a Zeptu configuration (JSON), not firmware; nothing "
                                "was sent.\nTo put it on the Zeptu, open it with File > Open "
                                "configuration and choose Configuration > Write to device."),
                   kNotFirmwareCaption);
    }
    //: A configuration image chosen as firmware; the menu names are those of the window.
    return Box(ZEPTU_PHRASE("Boxes",
                            "This file is a Zeptu configuration image, not firmware; nothing was "
                            "sent.\nTo put it on the Zeptu, open it with File > Open "
                            "configuration and choose Configuration > Write to device."),
               kNotFirmwareCaption);
}

}  // namespace commands
