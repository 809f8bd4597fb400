// The per-device lock one program holds on one device while a command uses it (device/DeviceHold
// keeps it from the command's first session to its last), so that no second program (nor a
// second command in the same program) sends to it meanwhile.
#pragma once

#include <cstdint>
#include <string>

namespace device {

class DeviceLock {
  public:
    enum class Claim {
        Held,   // the lock is ours until Release() or the end of this object
        InUse,  // another holder has it, in this program or another; nothing was taken
        None,   // the lock could not be tried (e.g. the node cannot be opened); nothing taken
    };

    DeviceLock() = default;
    ~DeviceLock() { Release(); }
    DeviceLock(const DeviceLock&) = delete;
    DeviceLock& operator=(const DeviceLock&) = delete;

    // Tries, without waiting, to take the lock of the device at `path` (a path as
    // HidBackend::Enumerate lists it). Must not be called while this object holds a lock.
    //  - Linux and other POSIX systems: opens the device node (read-only, non-blocking) and
    //    takes flock(LOCK_EX | LOCK_NB) on it. The lock belongs to that open file: a second
    //    DeviceLock of the same process is refused as one of another process is, and the
    //    system drops it when the process ends, however it ends. A node that cannot be opened
    //    (no access, no such file: a path that is no file, as on macOS) gives None.
    //  - Windows: creates the named mutex "Global\zeptu-device-<hash of the lower-cased path>"
    //    (one name for every session and user of the computer) and keeps its handle. A mutex
    //    that exists already gives InUse, as does one another user made (access denied): a
    //    holder keeps its handle only while it holds the lock, and the system closes it when
    //    the process ends. Existence, not ownership, is the test, because a mutex's owner may
    //    wait on it again and a second session on the same thread would pass.
    Claim TryAcquire(const std::string& path);

    // Gives the lock up; harmless when none is held.
    void Release();

    bool IsHeld() const { return m_held; }

  private:
    bool m_held = false;
    std::intptr_t m_native = 0;  // the open node (POSIX) or the mutex handle (Windows)
};

}  // namespace device
