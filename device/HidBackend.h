// The HID port: the four abilities the device link needs from the platform.
//
// Production uses hidapi (device/hidapi/); tests use the same hidapi against the emulated Zeptu.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace device {

// One present HID device.
struct HidDeviceInfo {
    std::string path;        // platform device path, passed back to Open() unchanged
    std::string hardwareId;  // first hardware id, Windows form: HID\VID_0483&PID_A049&REV_0200
    std::string product;     // the device's product string (UTF-8), empty when it gives none
    std::string serial;      // its serial number string (UTF-8), empty when it gives none
};

// An open device; kNoHandle is "not open".
using HidHandle = void*;
inline constexpr HidHandle kNoHandle = nullptr;

enum class HidAccess { Write, Read };

// Why an open failed, in the platform's words.
struct HidOpenError {
    std::string reason;         // e.g. "Permission denied"
    bool accessDenied = false;  // the platform refused access (on Linux: EACCES / EPERM)
};

class HidBackend {
  public:
    virtual ~HidBackend() = default;

    // Lists the HID devices present, in the platform's enumeration order.
    // An empty list means none is present; nothing means the HID layer itself failed (it could
    // not start, or could not list the devices), and `error` (when given) then receives the
    // HID layer's own text, naming the call that failed.
    virtual std::optional<std::vector<HidDeviceInfo>> Enumerate(std::string* error) = 0;

    // Opens `path` for one direction, shared with other openers.
    // Returns kNoHandle on failure and fills `error` (when given) with the reason.
    virtual HidHandle Open(const std::string& path, HidAccess access, HidOpenError* error) = 0;

    // Writes one output report. `report[0]` is the report id (0 for a device without numbered
    // reports) and is sent as the first byte; the rest is the report's data.
    // Returns the number of bytes written including the report id byte (65 for a whole Zeptu
    // request), or -1 on error. Blocks until the report has been handed to the platform.
    virtual int Write(HidHandle handle, std::span<const std::uint8_t> report) = 0;

    // Reads one input report into `buffer` (at most buffer.size() bytes), waiting at most
    // `timeoutMs` milliseconds. For a device without numbered reports the report id byte is
    // not delivered: a whole Zeptu reply is 64 bytes here.
    // Returns the number of bytes read, 0 when no report arrived in time, or -1 on error.
    virtual int Read(HidHandle handle, std::span<std::uint8_t> buffer, int timeoutMs) = 0;

    // Closes an open handle. kNoHandle is ignored.
    virtual void Close(HidHandle handle) = 0;
};

}  // namespace device
