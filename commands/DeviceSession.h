// The device for the length of one step of a command: opened when the session is made, closed
// when it ends, on every path. The command's hold (CommandContext::hold) keeps the device's lock
// from one step to the next.
#pragma once

#include "commands/Commands.h"
#include "device/Connection.h"

namespace commands {

class DeviceSession {
  public:
    // Looks for the Zeptu (the one the command's hold is on, else context.devicePath, else the
    // first present) and opens it, logging the found line or why it cannot be used
    // (device::Connection::OpenDevice).
    explicit DeviceSession(const CommandContext& context)
        : m_link(context.backend, context.log, context.devicePath, context.hold),
          m_opened(m_link.OpenDevice()) {}
    ~DeviceSession() { m_link.CloseDevice(); }
    DeviceSession(const DeviceSession&) = delete;
    DeviceSession& operator=(const DeviceSession&) = delete;

    bool IsOpen() const { return m_opened.HasValue(); }
    // Why the Zeptu could not be used; only when !IsOpen().
    const device::DeviceUnavailable& Unavailable() const { return m_opened.Error(); }
    device::Connection& Link() { return m_link; }

  private:
    device::Connection m_link;
    ports::Expected<ports::Done, device::DeviceUnavailable> m_opened;
};

}  // namespace commands
