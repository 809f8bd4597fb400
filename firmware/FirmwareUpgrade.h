// Firmware upgrade: choose a file, check its size, send it to the device in 32-byte pages.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>

#include "device/Connection.h"
#include "ports/Dialogs.h"
#include "ports/ProgressIndicator.h"
#include "ports/StatusLog.h"

namespace firmware {

inline constexpr std::uint32_t kFirmwareBufferSize = 54272;  // 1696 pages of 32 bytes

class FirmwareUpgrade {
public:
    // Shows the open-file dialog, reads the chosen file into FirmwareBuffer and sends it with
    // SendFirmwarePage, one log line per page. Expects `link` to be open.
    void UpgradeFirmware(device::Connection& link, ports::Dialogs& dialogs, ports::StatusLog& log,
                         ports::ProgressIndicator& progress);

    std::FILE* FirmwareFile = nullptr;  // open only while UpgradeFirmware reads it
    std::uint32_t FirmwareSize = 0;
    std::uint32_t FirmwarePageCount = 0;
    std::array<std::uint8_t, kFirmwareBufferSize> FirmwareBuffer{};
};

}  // namespace firmware
