// What another program would get, right now, when it tried to take a device's lock: a child
// process tries it and ends at once (giving it up again when it got it).
#pragma once

#include <sys/wait.h>
#include <unistd.h>

#include <string>

#include "device/DeviceLock.h"

namespace testsupport {

inline device::DeviceLock::Claim ClaimInAnotherProcess(const std::string& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        device::DeviceLock lock;
        ::_exit(static_cast<int>(lock.TryAcquire(path)));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return static_cast<device::DeviceLock::Claim>(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}

}  // namespace testsupport
