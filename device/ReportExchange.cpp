// The four request/reply exchanges with the Zeptu.
#include "device/ReportExchange.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "device/Report.h"

namespace device {

namespace {

// Writes `request` on WriteHandle and reads one reply on ReadHandle into `reply`.
// True only when all 65 bytes went out and a whole 64-byte device report came back within
// kReplyTimeoutMs. The backend delivers the report without its id byte, so it is stored from
// offset 1 on and the layouts' offsets hold; reply[0] stays 0.
bool Transfer(Connection& link, const Report& request, Report& reply) {
    if (link.WriteHandle == kNoHandle) return false;
    const int written = link.Backend().Write(link.WriteHandle, request);
    if (written != static_cast<int>(kReportSize)) return false;
    if (link.ReadHandle == kNoHandle) return false;

    // One byte more than a whole report, so that a longer report is seen as such.
    std::array<std::uint8_t, kReportSize> incoming{};
    const int read = link.Backend().Read(link.ReadHandle, incoming, kReplyTimeoutMs);
    if (read != static_cast<int>(kDeviceReportSize)) return false;
    reply[0] = 0;
    std::copy_n(incoming.begin(), kDeviceReportSize, reply.begin() + 1);
    return true;
}

bool SendPage(Connection& link, std::uint8_t command, PageData data, std::uint16_t page) {
    Report reply{};
    return Transfer(link, BuildPageWriteRequest(command, data, page), reply) &&
           ReplyEchoes(reply, command);
}

}  // namespace

bool SendFirmwarePage(Connection& link, PageData data, std::uint16_t page) {
    return SendPage(link, kCmdFirmwarePage, data, page);
}

bool WriteEepromPage(Connection& link, PageData data, std::uint16_t page) {
    return SendPage(link, kCmdEepromWrite, data, page);
}

bool ReadEepromPage(Connection& link, PageBuffer destination, std::uint16_t page) {
    Report reply{};
    if (!Transfer(link, BuildPageReadRequest(page), reply)) return false;
    if (!ReplyEchoes(reply, kCmdEepromRead) || !ReplyPageSumValid(reply)) return false;
    const auto data = ReplyPageData(reply);
    std::copy(data.begin(), data.end(), destination.begin());
    return true;
}

std::string FormatVersionNumber(std::uint32_t hundredths) {
    // to_chars does not follow the C locale, which a GUI toolkit may have set to one with a
    // decimal comma.
    char number[32];
    const auto result = std::to_chars(number, number + sizeof number, hundredths / 100.0,
                                      std::chars_format::fixed, 2);
    return std::string(number, result.ptr);
}

std::string FormatFirmwareVersion(std::uint32_t hundredths) {
    return "Firmware version: " + FormatVersionNumber(hundredths);
}

std::optional<std::uint32_t> QueryFirmwareVersion(Connection& link) {
    Report reply{};
    if (!Transfer(link, BuildVersionRequest(), reply)) return std::nullopt;
    if (!ReplyEchoes(reply, kCmdFirmwareVersion)) return std::nullopt;
    return ReplyVersion(reply);
}

}  // namespace device
