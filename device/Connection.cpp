// OpenDevice / CloseDevice: find the Zeptu among the present HID devices and open its handles.
#include "device/Connection.h"

#include <string>

#include "device/AccessHint.h"
#include "device/HardwareId.h"

namespace device {

namespace {

constexpr std::string_view kFoundLine = "Zeptu found, vid: Vid_0483, pid: A049";
constexpr std::string_view kInUseLine = "The Zeptu is in use by another program.";
constexpr std::string_view kNotOpenedLine = "Zeptu could not be opened: ";
constexpr std::string_view kHidLayerLine = "HID layer error: ";

}  // namespace

bool Connection::OpenDevice() {
    std::string hidError;
    const auto devices = m_backend.Enumerate(&hidError);
    if (!devices) {
        m_log.Append(std::string(kHidLayerLine) + (hidError.empty() ? "unknown error" : hidError));
        return false;
    }
    // A command's later sessions use the Zeptu its first one found, whichever is first now.
    const std::string& wanted = m_hold.Path().empty() ? m_devicePath : m_hold.Path();
    const HidDeviceInfo* zeptu = nullptr;
    for (const HidDeviceInfo& info : *devices) {
        if (MatchesZeptu(info.hardwareId) && (wanted.empty() || info.path == wanted)) {
            zeptu = &info;
            break;
        }
    }
    if (zeptu == nullptr) {
        m_log.Append(kNotFoundLine);
        return false;
    }
    m_log.Append(kFoundLine);

    // Before anything is opened: a second program's open or request must not reach a device
    // that is in the middle of another program's transfer.
    if (m_hold.Claim(zeptu->path) == DeviceLock::Claim::InUse) {
        m_log.Append(kInUseLine);
        return false;
    }
    HidOpenError error;
    WriteHandle = m_backend.Open(zeptu->path, HidAccess::Write, &error);
    if (WriteHandle != kNoHandle) {
        ReadHandle = m_backend.Open(zeptu->path, HidAccess::Read, &error);
    }
    if (WriteHandle == kNoHandle || ReadHandle == kNoHandle) {
        // Reporting "found" and going on would only show up later as a misleading page error.
        std::string line(kNotOpenedLine);
        line += error.reason.empty() ? std::string("unknown error") : error.reason;
        if (error.accessDenied) line += kAccessHint;
        m_log.Append(line);
        CloseDevice();
        return false;
    }
    return true;
}

void Connection::CloseDevice() {
    if (WriteHandle != kNoHandle) m_backend.Close(WriteHandle);
    if (ReadHandle != kNoHandle) m_backend.Close(ReadHandle);
    WriteHandle = kNoHandle;
    ReadHandle = kNoHandle;
    if (&m_hold == &m_ownHold) m_ownHold.Release();
}

}  // namespace device
