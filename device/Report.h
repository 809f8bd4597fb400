// The 65-byte report exchanged with the Zeptu: the layouts of the four requests and the checks
// of their replies. Every offset counts from the report id byte (offset 0), in both directions;
// numbers wider than one byte are little-endian.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

namespace device {

inline constexpr std::size_t kReportSize = 65;        // report id byte + the device's report
inline constexpr std::size_t kDeviceReportSize = 64;  // the report without its id byte
inline constexpr std::size_t kReportPageSize = 32;

inline constexpr std::uint8_t kCmdFirmwarePage = 0xFE;
inline constexpr std::uint8_t kCmdEepromWrite = 0xFD;
inline constexpr std::uint8_t kCmdEepromRead = 0xFC;
inline constexpr std::uint8_t kCmdFirmwareVersion = 0xFB;

// Offsets within a Report.
inline constexpr std::size_t kOffCommand = 1;
inline constexpr std::size_t kOffPage = 2;
inline constexpr std::size_t kOffPageData = 4;
inline constexpr std::size_t kOffPageSum = 36;
inline constexpr std::size_t kOffVersion = 2;

// Byte 0 is the report id (always 0); bytes 1..64 are the device's report.
using Report = std::array<std::uint8_t, kReportSize>;

// The sum of the 32 bytes, each 0..255, as a 16-bit number (at most 8160, never wraps).
std::uint16_t PageSum(std::span<const std::uint8_t, kReportPageSize> data);

// 0xFE / 0xFD request: command at 1, page number at 2..3, page data at 4..35, page sum at
// 36..37; every other byte 0.
Report BuildPageWriteRequest(std::uint8_t command,
                             std::span<const std::uint8_t, kReportPageSize> data,
                             std::uint16_t page);

// 0xFC request: command at 1, page number at 2..3; every other byte 0.
Report BuildPageReadRequest(std::uint16_t page);

// 0xFB request: command at 1; every other byte 0.
Report BuildVersionRequest();

// True when byte 1 of `reply` is `command`.
bool ReplyEchoes(const Report& reply, std::uint8_t command);

// 0xFC reply: true when the 16-bit number at 36..37 equals the sum of bytes 4..35.
bool ReplyPageSumValid(const Report& reply);

// 0xFC reply: bytes 4..35.
std::span<const std::uint8_t, kReportPageSize> ReplyPageData(const Report& reply);

// 0xFB reply: bytes 2..5 as a 32-bit number, in hundredths.
std::uint32_t ReplyVersion(const Report& reply);

// The 16-bit little-endian number at `offset` (a page number or a page sum).
std::uint16_t LoadU16(const Report& report, std::size_t offset);
void StoreU16(Report& report, std::size_t offset, std::uint16_t value);

// The device's side of the same layouts, for the emulated Zeptu.
// A request's command (byte 1), page number (2..3) and page data (4..35).
std::uint8_t RequestCommand(const Report& request);
std::uint16_t RequestPage(const Report& request);
std::span<const std::uint8_t, kReportPageSize> RequestPageData(const Report& request);
// A reply that only echoes `command` (0xFE, 0xFD); every other byte 0.
Report BuildEchoReply(std::uint8_t command);
// 0xFC reply: command at 1, page number at 2..3, page data at 4..35, page sum at 36..37.
Report BuildPageReadReply(std::uint16_t page, std::span<const std::uint8_t, kReportPageSize> data);
// 0xFB reply: command at 1, version in hundredths at 2..5.
Report BuildVersionReply(std::uint32_t hundredths);

}  // namespace device
