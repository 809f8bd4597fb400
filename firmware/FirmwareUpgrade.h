// Firmware upgrade: choose a file, check its size, send it to the device in 32-byte pages.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <cstdio>

#include "device/Connection.h"
#include "ports/Dialogs.h"
#include "ports/ProgressIndicator.h"
#include "ports/StatusLog.h"

namespace firmware {

inline constexpr std::uint32_t kFirmwareBufferSize = 54272;  // 1696 pages of 32 bytes

// The caption of the box that refuses a configuration file chosen as firmware.
inline constexpr const char* kNotFirmwareCaption = "Not a firmware file";

// How an upgrade ended.
struct UpgradeOutcome {
    enum class Kind {
        Cancelled,  // the dialog was cancelled
        Refused,    // the file was refused with a box; nothing was sent
        Sent,       // the transfer ran: pagesDone == pageCount when every page went through
    };
    Kind kind = Kind::Cancelled;
    std::uint32_t pagesDone = 0;
    std::uint32_t pageCount = 0;
};

class FirmwareUpgrade {
  public:
    // Shows the open-file dialog, reads the chosen file into FirmwareBuffer and sends it with
    // SendFirmwarePage, one log line per page. Expects `link` to be open.
    //  - Dialog cancelled: returns; nothing shown, logged or changed.
    //  - File is not a regular file (a FIFO, device, directory or socket; refused before it is
    //    opened, so this never waits for a writer) or cannot be opened (mode "rb"): information
    //    box "File open error." with caption "File open error"; nothing logged.
    //  - Size above kFirmwareBufferSize, or not determinable: information box
    //    "Firmware file error." with caption "File to long."; nothing sent.
    //  - Size 0: information box "Firmware file error." with caption "File is empty."; nothing
    //    sent or logged.
    //  - FirmwareBuffer is cleared, then the file is read into it from its first byte; a read
    //    that delivers fewer than FirmwareSize bytes shows the information box
    //    "File read error." with caption "File read error" and nothing is sent.
    //  - A file that is one of this program's configuration files (JSON or image) is a
    //    mistake, not firmware: an information box with caption kNotFirmwareCaption says what
    //    it is and how to load it instead; nothing is sent.
    //  - Otherwise sends FirmwarePageCount = ceil(FirmwareSize / 32) pages, page p carrying
    //    buffer bytes 32p..32p+31 (zeros beyond the end of the file), with the page lines
    //    "Page written: p+1/count", "Page write error: p+1/count" (stops there) and
    //    "Firmware upgrade success" after the last page; the progress indicator as in
    //    device::RunPagedTransfer.
    // The file is closed before any page is sent. When `stop` is set, the upgrade ends before
    // the next page, without a line.
    UpgradeOutcome UpgradeFirmware(device::Connection& link, ports::Dialogs& dialogs,
                                   ports::StatusLog& log, ports::ProgressIndicator& progress,
                                   const std::atomic<bool>* stop = nullptr);

    // What the last upgrade that got that far read: the file's size, its page count and content.
    std::uint32_t FirmwareSize() const { return m_firmwareSize; }
    std::uint32_t FirmwarePageCount() const { return m_firmwarePageCount; }
    const std::array<std::uint8_t, kFirmwareBufferSize>& FirmwareBuffer() const {
        return m_firmwareBuffer;
    }
    // True while UpgradeFirmware holds the file open (never between calls).
    bool FirmwareFileOpen() const { return m_firmwareFile != nullptr; }

  private:
    // Sizes and reads the open FirmwareFile into FirmwareBuffer; shows the box of the first
    // problem and returns false when the file is refused. Leaves the file open.
    bool ReadFirmwareFile(ports::Dialogs& dialogs);

    std::FILE* m_firmwareFile = nullptr;
    std::uint32_t m_firmwareSize = 0;
    std::uint32_t m_firmwarePageCount = 0;
    std::array<std::uint8_t, kFirmwareBufferSize> m_firmwareBuffer{};
};

}  // namespace firmware
