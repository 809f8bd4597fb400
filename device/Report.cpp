// Request layouts and reply checks of the Zeptu's reports.
#include "device/Report.h"

#include <algorithm>
#include <numeric>

namespace device {

// Writes the low byte first: 0x1234 becomes 0x34, 0x12. The caller must keep `offset + 1` inside
// the report, as the indexing is not checked.
void StoreU16(Report& report, std::size_t offset, std::uint16_t value) {
    report[offset] = static_cast<std::uint8_t>(value & 0xFF);
    report[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

std::uint16_t LoadU16(const Report& report, std::size_t offset) {
    return static_cast<std::uint16_t>(report[offset] | (report[offset + 1] << 8));
}

std::uint16_t PageSum(std::span<const std::uint8_t, kReportPageSize> data) {
    // The type of the start value is the type of the running sum: 0u adds in unsigned int, whereas
    // a byte-sized start would wrap at 256.
    return static_cast<std::uint16_t>(std::accumulate(data.begin(), data.end(), 0u));
}

Report BuildPageWriteRequest(std::uint8_t command,
                             std::span<const std::uint8_t, kReportPageSize> data,
                             std::uint16_t page) {
    // The braces zero all 65 bytes, which sets the report id and leaves the bytes after the page
    // sum 0.
    Report request{};
    request[kOffCommand] = command;
    StoreU16(request, kOffPage, page);
    std::copy(data.begin(), data.end(), request.begin() + kOffPageData);
    // Only the 32 data bytes are summed, so equal data gives an equal sum whatever the page or
    // command.
    StoreU16(request, kOffPageSum, PageSum(data));
    return request;
}

Report BuildPageReadRequest(std::uint16_t page) {
    Report request{};
    request[kOffCommand] = kCmdEepromRead;
    StoreU16(request, kOffPage, page);
    return request;
}

Report BuildVersionRequest() {
    Report request{};
    request[kOffCommand] = kCmdFirmwareVersion;
    return request;
}

bool ReplyEchoes(const Report& reply, std::uint8_t command) {
    return reply[kOffCommand] == command;
}

// Returns a view into `reply`, not a copy: the report must outlive its use.
std::span<const std::uint8_t, kReportPageSize> ReplyPageData(const Report& reply) {
    return std::span<const std::uint8_t, kReportPageSize>(reply.data() + kOffPageData,
                                                          kReportPageSize);
}

bool ReplyPageSumValid(const Report& reply) {
    return LoadU16(reply, kOffPageSum) == PageSum(ReplyPageData(reply));
}

std::uint32_t ReplyVersion(const Report& reply) {
    // Each byte is widened before its shift, because a plain byte promotes to signed int and `<<
    // 24` could reach the sign bit.
    return static_cast<std::uint32_t>(reply[kOffVersion]) |
           static_cast<std::uint32_t>(reply[kOffVersion + 1]) << 8 |
           static_cast<std::uint32_t>(reply[kOffVersion + 2]) << 16 |
           static_cast<std::uint32_t>(reply[kOffVersion + 3]) << 24;
}

std::uint8_t RequestCommand(const Report& request) {
    return request[kOffCommand];
}

std::uint16_t RequestPage(const Report& request) {
    return LoadU16(request, kOffPage);
}

std::span<const std::uint8_t, kReportPageSize> RequestPageData(const Report& request) {
    return std::span<const std::uint8_t, kReportPageSize>(request.data() + kOffPageData,
                                                          kReportPageSize);
}

Report BuildEchoReply(std::uint8_t command) {
    Report reply{};
    reply[kOffCommand] = command;
    return reply;
}

// The shared builder also fills in the page sum, so the reply passes ReplyPageSumValid.
Report BuildPageReadReply(std::uint16_t page, std::span<const std::uint8_t, kReportPageSize> data) {
    // The same layout as a page write request.
    return BuildPageWriteRequest(kCmdEepromRead, data, page);
}

Report BuildVersionReply(std::uint32_t hundredths) {
    Report reply = BuildEchoReply(kCmdFirmwareVersion);
    for (std::size_t i = 0; i < 4; ++i) {
        // Takes the lowest byte first, the order ReplyVersion reads: 300 (0x12C) is stored as
        // 0x2C, 0x01, 0, 0.
        reply[kOffVersion + i] = static_cast<std::uint8_t>(hundredths >> (8 * i));
    }
    return reply;
}

}  // namespace device
