// The four request/reply exchanges with the Zeptu. Each writes one request on WriteHandle and
// reads one reply on ReadHandle; only byte counts decide whether a transfer worked, and a reply
// that does not arrive within kReplyTimeoutMs fails the exchange. None logs anything.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "device/Connection.h"
#include "ports/Dialogs.h"

namespace device {

inline constexpr int kReplyTimeoutMs = 1000;
inline constexpr std::size_t kPageDataSize = 32;

using PageData = std::span<const std::uint8_t, kPageDataSize>;
using PageBuffer = std::span<std::uint8_t, kPageDataSize>;

// Command 0xFE. True when the device echoed the command.
bool SendFirmwarePage(Connection& link, PageData data, std::uint16_t page);

// Command 0xFD. True when the device echoed the command.
bool WriteEepromPage(Connection& link, PageData data, std::uint16_t page);

// Command 0xFC. True when a reply with the right echo and page sum arrived; only then are its
// 32 page-data bytes copied into `destination`, which is otherwise left untouched.
bool ReadEepromPage(Connection& link, PageBuffer destination, std::uint16_t page);

// Command 0xFB. On success shows "Firmware version: %.2f" (hundredths) in a plain box.
bool QueryFirmwareVersion(Connection& link, ports::Dialogs& dialogs);

// "Firmware version: " followed by hundredths / 100 with two decimals, independent of the C
// locale: 103 -> "Firmware version: 1.03", 0xFFFFFFFF -> "Firmware version: 42949672.95".
std::string FormatFirmwareVersion(std::uint32_t hundredths);

}  // namespace device
