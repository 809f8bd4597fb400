// Discovery of the Zeptu and its two handles, one per direction.
#pragma once

#include <string>
#include <utility>

#include "device/HidBackend.h"
#include "ports/StatusLog.h"

namespace device {

class Connection {
  public:
    // `devicePath` empty: the first Zeptu present; otherwise only the Zeptu at that path.
    Connection(HidBackend& backend, ports::StatusLog& log, std::string devicePath = {})
        : m_backend(backend), m_log(log), m_devicePath(std::move(devicePath)) {}
    ~Connection() { CloseDevice(); }
    Connection(const Connection&) = delete;
    Connection& operator=(const Connection&) = delete;

    // Finds the first present device whose first hardware id matches the Zeptu (at the chosen
    // path, when one was given), opens its path
    // once for writing (WriteHandle) and once for reading (ReadHandle).
    // Logs "Zeptu found, vid: Vid_0483, pid: A049" when found; if an open then fails, also logs
    // "Zeptu could not be opened: <reason>" (plus " - install the udev rule, see README" when
    // access was refused), closes what was opened and returns false.
    // Logs "Zeptu not found." and returns false when no device matches; when the HID layer
    // failed, logs "HID layer error: <the backend's text>" instead and returns false.
    // Must not be called while the handles are open.
    bool OpenDevice();

    // Closes each open handle and sets both to kNoHandle; harmless when nothing is open.
    void CloseDevice();

    HidBackend& Backend() { return m_backend; }

    HidHandle WriteHandle = kNoHandle;
    HidHandle ReadHandle = kNoHandle;

  private:
    HidBackend& m_backend;
    ports::StatusLog& m_log;
    std::string m_devicePath;
};

}  // namespace device
