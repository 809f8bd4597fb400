// The device for the length of one step of a command: opened when the session is made, closed
// when it ends, on every path.
#pragma once

#include "commands/Commands.h"
#include "device/Connection.h"

namespace commands {

class DeviceSession {
  public:
    // Looks for the Zeptu (context.devicePath, or the first present) and opens it, logging the
    // found or not-found line (device::Connection::OpenDevice).
    explicit DeviceSession(const CommandContext& context)
        : m_link(context.backend, context.log, context.devicePath), m_open(m_link.OpenDevice()) {}
    ~DeviceSession() { m_link.CloseDevice(); }
    DeviceSession(const DeviceSession&) = delete;
    DeviceSession& operator=(const DeviceSession&) = delete;

    bool IsOpen() const { return m_open; }
    device::Connection& Link() { return m_link; }

  private:
    device::Connection m_link;
    bool m_open;
};

}  // namespace commands
