// The four request/reply exchanges with the Zeptu (layouts in device/Report.h).
//
// Every exchange: builds the 65-byte request (bytes without meaning are 0); fails at once,
// reading nothing, when WriteHandle is not open (NotOpen) or the backend's Write does not
// return exactly 65 (SendFailed); fails when ReadHandle is not open (NotOpen), or when the
// backend's Read, waiting at most kReplyTimeoutMs, returns -1 (ReadFailed), 0 (NoReply), fewer
// than 64 bytes (ShortReply) or more (LongReply): a whole report is 64 bytes without its id
// byte, stored from offset 1 on so that the layouts' offsets hold; fails when reply byte 1 is
// not the request's command (WrongEcho). Only byte counts decide whether a transfer worked. No
// exchange retries, discards input, logs, or shows anything on failure: it returns how it
// failed (device/ExchangeFailure.h), and the caller reports it.
#pragma once

#include <cstdint>
#include <span>
#include <string>

#include "device/Connection.h"
#include "device/ExchangeFailure.h"
#include "device/Report.h"
#include "ports/Expected.h"
#include "text/Message.h"

namespace device {

inline constexpr int kReplyTimeoutMs = 1000;
inline constexpr std::size_t kPageDataSize = kReportPageSize;

using PageData = std::span<const std::uint8_t, kPageDataSize>;
using PageBuffer = std::span<std::uint8_t, kPageDataSize>;

// An exchange that hands nothing back: Done, or how it failed.
using Exchanged = ports::Expected<ports::Done, ExchangeFailure>;

// Command 0xFE: page number `page`, the 32 bytes of `data` and their sum. Done when the device
// echoed 0xFE.
Exchanged SendFirmwarePage(Connection& link, PageData data, std::uint16_t page);

// Command 0xFD: as SendFirmwarePage, differing only in the command byte. Done when the device
// echoed 0xFD.
Exchanged WriteEepromPage(Connection& link, PageData data, std::uint16_t page);

// Command 0xFC for page number `page`. Done when a reply with the right echo arrived whose page
// sum (bytes 36..37) equals the sum of its page data (bytes 4..35), else BadSum; only when Done
// are those 32 bytes copied into `destination`, which is otherwise left untouched. The reply's
// page number is not compared with the request's.
Exchanged ReadEepromPage(Connection& link, PageBuffer destination, std::uint16_t page);

// Command 0xFB. When a reply with the right echo arrived, its bytes 2..5 (32-bit, in
// hundredths; the window shows FormatFirmwareVersion of it in a plain box); else how it failed.
ports::Expected<std::uint32_t, ExchangeFailure> QueryFirmwareVersion(Connection& link);

// "Firmware version: " followed by hundredths / 100 with two decimals, independent of the C
// locale: 103 -> "Firmware version: 1.03", 0xFFFFFFFF -> "Firmware version: 42949672.95".
text::Message FormatFirmwareVersion(std::uint32_t hundredths);

// The version number alone, as FormatFirmwareVersion writes it: 103 -> "1.03".
std::string FormatVersionNumber(std::uint32_t hundredths);

}  // namespace device
