// hidapi implementation of the HID port.
#include "device/hidapi/HidapiBackend.h"

#include <hidapi.h>

#include <cerrno>
#include <cstring>

#include "device/HardwareId.h"
#include "device/WideText.h"

namespace device {

namespace {

hid_device* Device(HidHandle handle) {
    return static_cast<hid_device*>(handle);
}

}  // namespace

HidapiBackend::HidapiBackend() {
    hid_init();
}

std::optional<std::vector<HidDeviceInfo>> HidapiBackend::Enumerate(std::string* error) {
    // hid_enumerate gives NULL both for no device and for a failure; only hid_error(NULL)
    // tells them apart. Taking a failure for "no device" would hide a broken HID layer (on
    // Windows, missing cfgmgr32 functions) behind "Zeptu not found."
    const auto failed = [error](const char* call) -> std::optional<std::vector<HidDeviceInfo>> {
        if (error != nullptr)
            *error = std::string("hidapi ") + call + ": " + WideToUtf8(hid_error(nullptr));
        return std::nullopt;
    };
    if (hid_init() < 0) return failed("hid_init");
    hid_device_info* list = hid_enumerate(0, 0);
    if (list == nullptr) {
        const std::string reason = WideToUtf8(hid_error(nullptr));
        if (reason != "Success" && !reason.starts_with("No HID devices")) {
            return failed("hid_enumerate");
        }
    }
    std::vector<HidDeviceInfo> devices;
    for (const hid_device_info* entry = list; entry != nullptr; entry = entry->next) {
        devices.push_back(
            {entry->path != nullptr ? entry->path : "",
             FormatHardwareId(entry->vendor_id, entry->product_id, entry->release_number),
             WideToUtf8(entry->product_string), WideToUtf8(entry->serial_number)});
    }
    hid_free_enumeration(list);
    return devices;
}

HidHandle HidapiBackend::Open(const std::string& path, HidAccess /*access*/, HidOpenError* error) {
    errno = 0;
    hid_device* device = hid_open_path(path.c_str());
    const int openErrno = errno;
    if (device != nullptr) return device;
    if (error != nullptr) {
        error->accessDenied = openErrno == EACCES || openErrno == EPERM;
#if defined(__linux__)
        // hidraw's hid_open_path fails with errno from open(2); its own text adds the path.
        error->reason = openErrno != 0 ? std::strerror(openErrno) : WideToUtf8(hid_error(nullptr));
#else
        error->reason = WideToUtf8(hid_error(nullptr));
#endif
    }
    return kNoHandle;
}

int HidapiBackend::Write(HidHandle handle, std::span<const std::uint8_t> report) {
    if (handle == kNoHandle) return -1;
    return hid_write(Device(handle), report.data(), report.size());
}

int HidapiBackend::Read(HidHandle handle, std::span<std::uint8_t> buffer, int timeoutMs) {
    if (handle == kNoHandle) return -1;
    return hid_read_timeout(Device(handle), buffer.data(), buffer.size(), timeoutMs);
}

void HidapiBackend::Close(HidHandle handle) {
    if (handle != kNoHandle) hid_close(Device(handle));
}

}  // namespace device
