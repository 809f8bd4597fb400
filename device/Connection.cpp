// OpenDevice / CloseDevice: find the Zeptu among the present HID devices and open its handles.
#include "device/Connection.h"

#include <string>

#include "device/HardwareId.h"

namespace device {

namespace {

//: The device's vendor and product numbers are its own: they stay as they are.
constexpr text::Phrase kFoundLine =
    ZEPTU_PHRASE("StatusLog", "Zeptu found, vid: Vid_0483, pid: A049");

}  // namespace

ports::Expected<ports::Done, DeviceUnavailable> Connection::OpenDevice() {
    using Why = DeviceUnavailable::Why;
    // Every reason is logged as it is returned, in its place after the lines before it.
    const auto unavailable = [this](DeviceUnavailable reason) {
        m_log.Append(UnavailableLine(reason));
        return ports::Fail(std::move(reason));
    };
    std::string hidError;
    const auto devices = m_backend.Enumerate(&hidError);
    if (!devices) return unavailable(HidLayerFailed(hidError));
    // A command's later sessions use the Zeptu its first one found, whichever is first now.
    const std::string& wanted = m_hold.Path().empty() ? m_devicePath : m_hold.Path();
    const HidDeviceInfo* zeptu = nullptr;
    for (const HidDeviceInfo& info : *devices) {
        if (MatchesZeptu(info.hardwareId) && (wanted.empty() || info.path == wanted)) {
            zeptu = &info;
            break;
        }
    }
    if (zeptu == nullptr) return unavailable({Why::NotFound, {}});
    m_log.Append(kFoundLine);

    // Before anything is opened: a second program's open or request must not reach a device
    // that is in the middle of another program's transfer.
    if (m_hold.Claim(zeptu->path) == DeviceLock::Claim::InUse) {
        return unavailable({Why::InUse, {}});
    }
    HidOpenError error;
    WriteHandle = m_backend.Open(zeptu->path, HidAccess::Write, &error);
    if (WriteHandle != kNoHandle) {
        ReadHandle = m_backend.Open(zeptu->path, HidAccess::Read, &error);
    }
    if (WriteHandle == kNoHandle || ReadHandle == kNoHandle) {
        // Reporting "found" and going on would only show up later as a misleading page error.
        CloseDevice();
        return unavailable(OpenFailed(error));
    }
    return ports::Done{};
}

void Connection::CloseDevice() {
    if (WriteHandle != kNoHandle) m_backend.Close(WriteHandle);
    if (ReadHandle != kNoHandle) m_backend.Close(ReadHandle);
    WriteHandle = kNoHandle;
    ReadHandle = kNoHandle;
    if (&m_hold == &m_ownHold) m_ownHold.Release();
}

}  // namespace device
