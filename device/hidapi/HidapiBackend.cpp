// hidapi implementation of the HID port.
#include "device/hidapi/HidapiBackend.h"

#include <hidapi.h>

#include <cerrno>
#include <chrono>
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

std::optional<std::vector<HidDeviceInfo>> HidapiBackend::Enumerate() {
    hid_device_info* list = hid_enumerate(0, 0);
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
    using Clock = std::chrono::steady_clock;
    const auto deadline = Clock::now() + std::chrono::milliseconds(timeoutMs);
    int remaining = timeoutMs;
    for (;;) {
        errno = 0;
        const int n = hid_read_timeout(Device(handle), buffer.data(), buffer.size(), remaining);
        if (n >= 0 || errno != EINTR) return n;
        // A signal the program holds back (an interruption during a write) broke the wait:
        // wait out the rest of the limit.
        remaining = static_cast<int>(
            std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now()).count());
        if (remaining <= 0) return 0;
    }
}

void HidapiBackend::Close(HidHandle handle) {
    if (handle != kNoHandle) hid_close(Device(handle));
}

}  // namespace device
