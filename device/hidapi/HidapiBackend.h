// The HidBackend port over hidapi (hidapi-hidraw on Linux; the same code builds against hidapi
// on Windows and macOS).
#pragma once

#include "device/HidBackend.h"

namespace device {

class HidapiBackend : public HidBackend {
  public:
    // hid_init(); a failure is reported by Enumerate. hid_exit() is left to process end:
    // hidapi's state is process-wide and other backends may still be using it.
    HidapiBackend();
    HidapiBackend(const HidapiBackend&) = delete;
    HidapiBackend& operator=(const HidapiBackend&) = delete;

    // hid_init() (again, as it may have failed before), then hid_enumerate(0, 0) in hidapi's
    // order; each entry's hardwareId is FormatHardwareId(vendor_id, product_id, release_number).
    // Nothing when hid_init fails, or when hid_enumerate gives no list and hid_error(NULL) says
    // why (anything but hidapi's "Success" or "No HID devices ..."); `error` is then
    // "hidapi hid_init: <hid_error(NULL)>" or "hidapi hid_enumerate: <hid_error(NULL)>".
    std::optional<std::vector<HidDeviceInfo>> Enumerate(std::string* error) override;

    // hid_open_path. Both directions open the device read/write, as hidapi has no other mode.
    // On Linux the descriptor hidapi opened is made non-blocking (see Read).
    // On failure the reason is the system's text for errno where hidapi sets it (Linux), else
    // hid_error(NULL); accessDenied is set for EACCES / EPERM.
    HidHandle Open(const std::string& path, HidAccess access, HidOpenError* error) override;

    // hid_write of the whole span; hidapi's result (-1 on error).
    int Write(HidHandle handle, std::span<const std::uint8_t> report) override;

    // hid_read_timeout until a report came, an error, or `timeoutMs` ran out: hidapi's result
    // (0 on timeout, -1 on error or disconnect). Never waits beyond the limit, also when
    // another reader of the device took the report that woke hidapi's poll (on Linux that
    // needs the non-blocking descriptor Open makes).
    int Read(HidHandle handle, std::span<std::uint8_t> buffer, int timeoutMs) override;

    // hid_close.
    void Close(HidHandle handle) override;
};

}  // namespace device
