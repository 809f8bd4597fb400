// A HidBackend whose HID layer cannot start: every enumeration fails with the text hidapi's
// Windows backend gives when hid_init cannot resolve its cfgmgr32 functions. Nothing may be
// opened through it; a test that reaches Open, Write or Read has a fault to show.
#pragma once

#include <gtest/gtest.h>

#include <atomic>
#include <optional>
#include <string>
#include <vector>

#include "device/HidBackend.h"

namespace testsupport {

class FailingInitBackend final : public device::HidBackend {
  public:
    static constexpr const char* kError =
        "hidapi hid_init: resolve DLL functions: (0x0000007F) Procedure not found.";

    std::optional<std::vector<device::HidDeviceInfo>> Enumerate(std::string* error) override {
        ++enumerations;
        if (error != nullptr) *error = kError;
        return std::nullopt;
    }
    device::HidHandle Open(const std::string& path, device::HidAccess,
                           device::HidOpenError*) override {
        ADD_FAILURE() << "opened " << path << " though the HID layer failed";
        return device::kNoHandle;
    }
    int Write(device::HidHandle, std::span<const std::uint8_t>) override {
        ADD_FAILURE() << "wrote though the HID layer failed";
        return -1;
    }
    int Read(device::HidHandle, std::span<std::uint8_t>, int) override {
        ADD_FAILURE() << "read though the HID layer failed";
        return -1;
    }
    void Close(device::HidHandle) override {}

    std::atomic<int> enumerations = 0;  // the window enumerates on its worker thread
};

}  // namespace testsupport
