// Why a session could not use a Zeptu, as data: the session's caller keeps it in its result,
// and each front end words it (the window's log line, zeptu's one-line outcome and exit status).
#pragma once

#include <string>

#include "device/HidBackend.h"
#include "text/Message.h"

namespace device {

struct DeviceUnavailable {
    enum class Why {
        NotFound,       // no Zeptu is present (none at the chosen path, when one was chosen)
        InUse,          // another program (or another hold in this one) has its lock
        AccessRefused,  // the system refused to open it; `text`: the system's words
        NotOpened,      // it could not be opened otherwise; `text`: the system's words
        HidLayer,       // the HID layer could not list the devices; `text`: its own words
    };
    Why why = Why::NotFound;
    std::string text;  // never empty for AccessRefused, NotOpened and HidLayer; else empty

    bool operator==(const DeviceUnavailable&) const = default;
};

// Why an open of the Zeptu failed: AccessRefused or NotOpened, with the platform's reason
// ("unknown error" when it gave none).
DeviceUnavailable OpenFailed(const HidOpenError& error);

// The HID layer's failure to list the devices, with its text ("unknown error" when it gave none).
DeviceUnavailable HidLayerFailed(const std::string& text);

// The line the log says it with:
//  - NotFound: "Zeptu not found."
//  - InUse: "The Zeptu is in use by another program."
//  - AccessRefused: "Zeptu could not be opened: <text>" and AccessHint() (device/AccessHint.h)
//  - NotOpened: "Zeptu could not be opened: <text>"
//  - HidLayer: "HID layer error: <text>"
// The system's and the HID layer's words are kept as they came.
text::Message UnavailableLine(const DeviceUnavailable& reason);

}  // namespace device
