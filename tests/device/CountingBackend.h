// A HidBackend that passes every call on to the real one (hidapi) and counts the calls.
// It can also make one later call fail the way the platform would, for the failure paths the
// emulated device cannot produce on its own: an enumeration error, or a refusal of the second
// open after the first succeeded.
#pragma once

#include <optional>
#include <set>
#include <string>

#include "device/HidBackend.h"

namespace devicetest {

class CountingBackend final : public device::HidBackend {
  public:
    explicit CountingBackend(device::HidBackend& real) : m_real(real) {}

    std::optional<std::vector<device::HidDeviceInfo>> Enumerate(std::string* error) override {
        ++enumerations;
        if (failEnumeration) {
            if (error != nullptr) *error = kEnumerationError;
            return std::nullopt;
        }
        return m_real.Enumerate(error);
    }
    device::HidHandle Open(const std::string& path, device::HidAccess access,
                           device::HidOpenError* error) override {
        ++opens;
        if (opens == refuseOpenNumber) {
            if (error != nullptr) *error = {"Permission denied", true};
            return device::kNoHandle;
        }
        device::HidHandle handle = m_real.Open(path, access, error);
        if (handle != device::kNoHandle) openHandles.insert(handle);
        return handle;
    }
    int Write(device::HidHandle handle, std::span<const std::uint8_t> report) override {
        ++writes;
        return m_real.Write(handle, report);
    }
    int Read(device::HidHandle handle, std::span<std::uint8_t> buffer, int timeoutMs) override {
        ++reads;
        return m_real.Read(handle, buffer, timeoutMs);
    }
    void Close(device::HidHandle handle) override {
        ++closes;
        openHandles.erase(handle);
        m_real.Close(handle);
    }

    static constexpr const char* kEnumerationError =
        "hidapi hid_enumerate: Failed to get HID device interface list";
    bool failEnumeration = false;
    int refuseOpenNumber = 0;  // the n-th Open (counted from 1) is refused; 0 = none
    int enumerations = 0, opens = 0, writes = 0, reads = 0, closes = 0;
    std::set<device::HidHandle> openHandles;  // opened and not yet closed

  private:
    device::HidBackend& m_real;
};

}  // namespace devicetest
