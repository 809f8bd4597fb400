// The umockdev binding: presents emulated HID devices to real hidapi/libudev.
//
// The bus is a umockdev testbed (its directory is exported as UMOCKDEV_DIR). A process doing
// HID I/O on it must run with libumockdev-preload (umockdev-wrapper, or LD_PRELOAD): this
// process, or a child that inherits LD_PRELOAD and UMOCKDEV_DIR (zeptu-emulator works so).
// Each device is a usb device, usb interface, hid device (HID_ID, HID_NAME, HID_UNIQ) and
// hidraw node; the node is a pty. An ioctl handler per device answers HIDIOCGRDESCSIZE,
// HIDIOCGRDESC and HIDIOCGRAWINFO and passes every write() to the device's model; it runs on
// umockdev's worker thread. Replies go to the pty from a writer thread of the bus, one at a
// time (a reply waits until the one before it has been read), after the model's delay and
// frame pacing, so every read() sees one whole 64-byte report. An open() of a node that no one
// else holds open drops replies a former opener left unread, as a fresh hidraw descriptor
// would; while another opener holds it, its replies stay.
//
// No Qt header may be included in the same translation unit as umockdev.h; this header
// includes neither.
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
    // Opening the device node fails; the device is still listed. The node becomes a file of
    // mode 0 (EACCES for ordinary users) with the immutable attribute where the bus may set it
    // (EPERM for everyone, root included, who file modes alone do not stop).
    bool refuseOpen = false;
};

class EmulatedBus {
  public:
    EmulatedBus();  // an empty testbed: no HID device present
    ~EmulatedBus();
    EmulatedBus(const EmulatedBus&) = delete;
    EmulatedBus& operator=(const EmulatedBus&) = delete;

    // True when the umockdev preload library is active in this process, i.e. when HID I/O of
    // this process reaches emulated devices.
    static bool Available();

    // Adds one device backed by `model`, which must outlive the bus. Devices enumerate in the
    // order they were added: the n-th (from 0) is /dev/hidraw<n> under usb port <b>-<p> with
    // b = 1 + n / 9, p = 1 + n % 9, so that libudev's order by sys path is the order added.
    // Returns the device node path (e.g. "/dev/hidraw0"). Throws std::runtime_error when
    // umockdev refuses the device.
    std::string AddDevice(DeviceModel& model, const DeviceOptions& options = {});

    // Removes every device (an unplug): it is no longer listed, and a read on a handle still
    // open reports a disconnect (given CAP_SYS_ADMIN to hang up the pty; else it times out).
    void RemoveAll();

  private:
    struct Impl;
    std::unique_ptr<Impl> m_impl;
};

}  // namespace emulator
