// The umockdev binding: presents emulated HID devices to real hidapi/libudev in this process.
// The process must run with libumockdev-preload (umockdev-wrapper). No Qt header may be included
// in the same translation unit as umockdev.h; this header includes neither.
#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "emulator/DeviceModel.h"

namespace emulator {

struct DeviceOptions {
    std::uint16_t vendorId = 0x0483;
    std::uint16_t productId = 0xA049;
    std::uint16_t release = 0x0200;
    bool refuseOpen = false;  // opening the device node fails
};

class EmulatedBus {
  public:
    EmulatedBus();  // an empty testbed: no HID device present
    ~EmulatedBus();
    EmulatedBus(const EmulatedBus&) = delete;
    EmulatedBus& operator=(const EmulatedBus&) = delete;

    // True when the umockdev preload library is active in this process.
    static bool Available();

    // Adds one device backed by `model`, which must outlive the bus. Devices enumerate in the
    // order they were added. Returns the device node path (e.g. "/dev/hidraw0").
    std::string AddDevice(DeviceModel& model, const DeviceOptions& options = {});

    // Removes every device (an unplug).
    void RemoveAll();

  private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace emulator
