// The log line of each reason a Zeptu could not be used.
#include "device/DeviceUnavailable.h"

#include "device/AccessHint.h"

namespace device {

namespace {

// A system's or HID layer's text as a reason carries it: never empty.
std::string TextOrUnknown(const std::string& text) {
    return text.empty() ? std::string("unknown error") : text;
}

}  // namespace

DeviceUnavailable OpenFailed(const HidOpenError& error) {
    return {error.accessDenied ? DeviceUnavailable::Why::AccessRefused
                               : DeviceUnavailable::Why::NotOpened,
            TextOrUnknown(error.reason)};
}

DeviceUnavailable HidLayerFailed(const std::string& text) {
    return {DeviceUnavailable::Why::HidLayer, TextOrUnknown(text)};
}

text::Message UnavailableLine(const DeviceUnavailable& reason) {
    using Why = DeviceUnavailable::Why;
    const text::Message said = text::Message::Verbatim(reason.text);
    switch (reason.why) {
        case Why::NotFound:
            break;
        case Why::InUse:
            return ZEPTU_PHRASE("StatusLog", "The Zeptu is in use by another program.");
        case Why::AccessRefused:
            //: %1 is the system's reason, %2 a hint on what to do, or nothing.
            return {ZEPTU_PHRASE("StatusLog", "Zeptu could not be opened: %1%2"),
                    {said, AccessHint()}};
        case Why::NotOpened:
            //: %1 is the system's reason.
            return {ZEPTU_PHRASE("StatusLog", "Zeptu could not be opened: %1"), {said}};
        case Why::HidLayer:
            //: %1 is the reason the system's HID layer gave.
            return {ZEPTU_PHRASE("StatusLog", "HID layer error: %1"), {said}};
    }
    return ZEPTU_PHRASE("StatusLog", "Zeptu not found.");
}

}  // namespace device
