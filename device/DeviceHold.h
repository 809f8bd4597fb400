// The hold one command keeps on one Zeptu from its first device session to its last: the
// device's lock and which device it is, so that every session of the command talks to the same
// Zeptu and no other program gets in between two of them.
#pragma once

#include <string>

#include "device/DeviceLock.h"

namespace device {

class DeviceHold {
  public:
    DeviceHold() = default;
    DeviceHold(const DeviceHold&) = delete;
    DeviceHold& operator=(const DeviceHold&) = delete;

    // The path of the Zeptu this hold is on (as HidBackend::Enumerate lists it); empty until a
    // session has claimed one.
    const std::string& Path() const { return m_path; }

    // Claims the Zeptu at `path` for the command, before a session opens it: takes its lock
    // (DeviceLock::TryAcquire) unless this hold has it already.
    //  - Held: the lock is this hold's until Release() or the end of the hold; `path` is kept.
    //  - InUse: another program (or another hold of this one) has it; nothing is kept.
    //  - None: the lock could not be tried (e.g. the node cannot be opened); `path` is kept all
    //    the same, and the next Claim tries the lock again.
    // Once a path is kept, only that path may be claimed (std::logic_error otherwise): a
    // command never moves to another Zeptu half way.
    DeviceLock::Claim Claim(const std::string& path);

    bool IsHeld() const { return m_lock.IsHeld(); }

    // Gives the lock up and forgets the path; harmless when nothing is held.
    void Release();

  private:
    std::string m_path;
    DeviceLock m_lock;
};

}  // namespace device
