// Firmware upgrade: load and check the file (no device), then send it in 32-byte pages.
#pragma once

#include <array>
#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "device/Connection.h"
#include "device/ExchangeFailure.h"
#include "ports/ProgressIndicator.h"
#include "ports/StatusLog.h"

namespace firmware {

inline constexpr std::uint32_t kFirmwareBufferSize = 54272;  // 1696 pages of 32 bytes

// The caption of the box that refuses a configuration file chosen as firmware.
inline constexpr const char* kNotFirmwareCaption = "Not a firmware file";

// Why a firmware file was refused: the text and caption of the information box the window
// shows.
struct FirmwareRefusal {
    std::string text;
    std::string caption;

    bool operator==(const FirmwareRefusal&) const = default;
};

// A firmware file read whole, or why it was refused.
struct LoadedFirmware {
    std::vector<std::uint8_t> bytes;  // 1..kFirmwareBufferSize bytes when accepted
    std::optional<FirmwareRefusal> refusal;

    explicit operator bool() const { return !refusal.has_value(); }
};

// Reads the firmware file at `path` (UTF-8) and checks it; touches no device. Refusals, first
// match wins:
//  - not a regular file (a FIFO, device, directory or socket; refused before it is opened, so
//    this never waits for a writer) or cannot be opened (mode "rb"): "File open error." with
//    caption "File open error";
//  - size above kFirmwareBufferSize, or not determinable: "Firmware file error." with caption
//    "File to long.";
//  - size 0: "Firmware file error." with caption "File is empty.";
//  - a read that delivers fewer bytes than the size: "File read error." with caption
//    "File read error";
//  - one of this program's configuration files (JSON or image), a mistake rather than
//    firmware: caption kNotFirmwareCaption, a text saying what it is and how to load it instead
//    (its bytes, which hold passwords, are wiped).
// The file is closed again before this returns.
LoadedFirmware LoadFirmware(const std::string& path);

// Asks the user for the firmware file: its path (UTF-8), or nothing when cancelled.
using ChooseFile = std::function<std::optional<std::string>()>;

// How an upgrade ended.
struct UpgradeOutcome {
    enum class Kind {
        Cancelled,  // no file was chosen
        Refused,    // the file was refused (`refusal`); nothing was sent
        Sent,       // the transfer ran: pagesDone == pageCount when every page went through
    };
    Kind kind = Kind::Cancelled;
    std::uint32_t pagesDone = 0;
    std::uint32_t pageCount = 0;
    std::optional<FirmwareRefusal> refusal;
    // How page pagesDone + 1 failed, when Sent stopped at a page that failed.
    std::optional<device::ExchangeFailure> pageFailure;
};

class FirmwareUpgrade {
  public:
    // Asks for the file (`chooseFile`), loads it (LoadFirmware) into FirmwareBuffer and sends it
    // with SendFirmwarePage, one log line per page. Expects `link` to be open.
    //  - No file chosen: returns Cancelled; nothing logged or changed.
    //  - A refused file: returns Refused with LoadFirmware's refusal; nothing sent or logged.
    //  - Otherwise FirmwareBuffer is cleared and takes the file from its first byte, and
    //    FirmwarePageCount = ceil(FirmwareSize / 32) pages are sent, page p carrying buffer
    //    bytes 32p..32p+31 (zeros beyond the end of the file), with the page lines
    //    "Page written: p+1/count", "Page write error: p+1/count" (stops there) and
    //    "Firmware upgrade success" after the last page; the progress indicator as in
    //    device::RunPagedTransfer.
    // The file is closed before any page is sent. When `stop` is set, the upgrade ends before
    // the next page, without a line.
    UpgradeOutcome UpgradeFirmware(device::Connection& link, const ChooseFile& chooseFile,
                                   ports::StatusLog& log, ports::ProgressIndicator& progress,
                                   const std::atomic<bool>* stop = nullptr);

    // What the last upgrade that got that far read: the file's size, its page count and content.
    std::uint32_t FirmwareSize() const { return m_firmwareSize; }
    std::uint32_t FirmwarePageCount() const { return m_firmwarePageCount; }
    const std::array<std::uint8_t, kFirmwareBufferSize>& FirmwareBuffer() const {
        return m_firmwareBuffer;
    }
    // Whether an upgrade holds the file open: never, as LoadFirmware closes it before returning.
    bool FirmwareFileOpen() const { return false; }

  private:
    std::uint32_t m_firmwareSize = 0;
    std::uint32_t m_firmwarePageCount = 0;
    std::array<std::uint8_t, kFirmwareBufferSize> m_firmwareBuffer{};
};

}  // namespace firmware
