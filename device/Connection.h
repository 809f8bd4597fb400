// Discovery of the Zeptu and its two handles, one per direction.
#pragma once

#include <string>
#include <string_view>
#include <utility>

#include "device/DeviceHold.h"
#include "device/DeviceUnavailable.h"
#include "device/HidBackend.h"
#include "ports/Expected.h"
#include "ports/StatusLog.h"

namespace device {

class Connection {
  public:
    // `devicePath` empty: the first Zeptu present; otherwise only the Zeptu at that path.
    // `hold`: the hold of the command this connection is a session of, which must outlive the
    // connection; it keeps the device's lock between this session and the command's next one.
    // Without one, the connection keeps a hold of its own, from OpenDevice to CloseDevice.
    Connection(HidBackend& backend, ports::StatusLog& log, std::string devicePath = {},
               DeviceHold* hold = nullptr)
        : m_backend(backend),
          m_log(log),
          m_devicePath(std::move(devicePath)),
          m_hold(hold != nullptr ? *hold : m_ownHold) {}
    ~Connection() { CloseDevice(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Finds the first present device whose first hardware id matches the Zeptu (at the chosen
    // path, when one was given; only at the hold's path once the hold is on a Zeptu), claims
    // it for the hold (DeviceHold::Claim: its lock, unless the hold has it already), then opens
    // its path once for writing (WriteHandle) and once for reading (ReadHandle); Done when both
    // are open. Logs "Zeptu found, vid: Vid_0483, pid: A049" when found. Otherwise returns why,
    // having logged its line (UnavailableLine) after the found line when there was one:
    //  - HidLayer: the HID layer failed to list the devices (its text; "unknown error" when it
    //    gave none); nothing opened.
    //  - NotFound: no device matches.
    //  - InUse: another holder (of this program or another) has the device; nothing was opened
    //    or sent.
    //  - AccessRefused / NotOpened: an open failed (the system's reason; "unknown error" when
    //    it gave none); what was opened is closed again (giving its own hold up).
    // A lock that cannot even be tried (the node cannot be opened) does not stop the opens:
    // they fail themselves, with the reason.
    // Must not be called while the handles are open.
    ports::Expected<ports::Done, DeviceUnavailable> OpenDevice();

    // Closes each open handle and sets both to kNoHandle, then gives its own hold up (a
    // command's hold keeps the lock until the command ends); harmless when nothing is open.
    void CloseDevice();

    HidBackend& Backend() { return m_backend; }

    HidHandle WriteHandle = kNoHandle;
    HidHandle ReadHandle = kNoHandle;

  private:
    HidBackend& m_backend;
    ports::StatusLog& m_log;
    std::string m_devicePath;
    DeviceHold m_ownHold;  // used when no command's hold was given
    DeviceHold& m_hold;    // claimed before the opens
};

}  // namespace device
