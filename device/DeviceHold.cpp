// The hold of one command on one Zeptu.
#include "device/DeviceHold.h"

#include <stdexcept>

namespace device {

DeviceLock::Claim DeviceHold::Claim(const std::string& path) {
    if (!m_path.empty() && path != m_path) {
        throw std::logic_error("a command's hold on one Zeptu was asked for another");
    }
    // A second TryAcquire would open the device again and be refused by this hold's own lock, so
    // the command's next session would get InUse.
    if (m_lock.IsHeld()) return DeviceLock::Claim::Held;
    const DeviceLock::Claim claim = m_lock.TryAcquire(path);
    if (claim != DeviceLock::Claim::InUse) m_path = path;
    return claim;
}

void DeviceHold::Release() {
    m_lock.Release();
    // With the path empty, the next Claim accepts a different device.
    m_path.clear();
}

}  // namespace device
