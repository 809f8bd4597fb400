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

std::string UnavailableLine(const DeviceUnavailable& reason) {
    using Why = DeviceUnavailable::Why;
    switch (reason.why) {
        case Why::NotFound:
            return "Zeptu not found.";
        case Why::InUse:
            return "The Zeptu is in use by another program.";
        case Why::AccessRefused:
            return "Zeptu could not be opened: " + reason.text + std::string(kAccessHint);
        case Why::NotOpened:
            return "Zeptu could not be opened: " + reason.text;
        case Why::HidLayer:
            return "HID layer error: " + reason.text;
    }
    return "Zeptu not found.";
}

}  // namespace device
