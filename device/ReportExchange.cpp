// The four request/reply exchanges with the Zeptu.
#include "device/ReportExchange.h"

#include <algorithm>
#include <charconv>
#include <string>

#include "device/Report.h"

namespace device {

namespace {

// Writes `request` on WriteHandle and reads one reply on ReadHandle into `reply`.
// Done only when all 65 bytes went out and a whole 64-byte device report came back within
// kReplyTimeoutMs. The backend delivers the report without its id byte, so it is stored from
// offset 1 on and the layouts' offsets hold; reply[0] stays 0.
Exchanged Transfer(Connection& link, const Report& request, Report& reply) {
    if (link.WriteHandle == kNoHandle) return ports::Fail(ExchangeFailure::NotOpen);
    const int written = link.Backend().Write(link.WriteHandle, request);
    if (written != static_cast<int>(kReportSize)) return ports::Fail(ExchangeFailure::SendFailed);
    if (link.ReadHandle == kNoHandle) return ports::Fail(ExchangeFailure::NotOpen);

    // One byte more than a whole report, so that a longer report is seen as such.
    std::array<std::uint8_t, kReportSize> incoming{};
    const int read = link.Backend().Read(link.ReadHandle, incoming, kReplyTimeoutMs);
    if (read < 0) return ports::Fail(ExchangeFailure::ReadFailed);
    if (read == 0) return ports::Fail(ExchangeFailure::NoReply);
    if (read < static_cast<int>(kDeviceReportSize)) return ports::Fail(ExchangeFailure::ShortReply);
    if (read > static_cast<int>(kDeviceReportSize)) return ports::Fail(ExchangeFailure::LongReply);
    reply[0] = 0;
    std::copy_n(incoming.begin(), kDeviceReportSize, reply.begin() + 1);
    return ports::Done{};
}

// The exchange of `request`, whose reply must echo `command`.
Exchanged Exchange(Connection& link, const Report& request, std::uint8_t command, Report& reply) {
    if (Exchanged sent = Transfer(link, request, reply); !sent) return sent;
    if (!ReplyEchoes(reply, command)) return ports::Fail(ExchangeFailure::WrongEcho);
    return ports::Done{};
}

Exchanged SendPage(Connection& link, std::uint8_t command, PageData data, std::uint16_t page) {
    Report reply{};
    return Exchange(link, BuildPageWriteRequest(command, data, page), command, reply);
}

}  // namespace

Exchanged SendFirmwarePage(Connection& link, PageData data, std::uint16_t page) {
    return SendPage(link, kCmdFirmwarePage, data, page);
}

Exchanged WriteEepromPage(Connection& link, PageData data, std::uint16_t page) {
    return SendPage(link, kCmdEepromWrite, data, page);
}

Exchanged ReadEepromPage(Connection& link, PageBuffer destination, std::uint16_t page) {
    Report reply{};
    if (Exchanged read = Exchange(link, BuildPageReadRequest(page), kCmdEepromRead, reply); !read) {
        return read;
    }
    if (!ReplyPageSumValid(reply)) return ports::Fail(ExchangeFailure::BadSum);
    const auto data = ReplyPageData(reply);
    std::copy(data.begin(), data.end(), destination.begin());
    return ports::Done{};
}

std::string FormatVersionNumber(std::uint32_t hundredths) {
    // to_chars does not follow the C locale, which a GUI toolkit may have set to one with a
    // decimal comma.
    char number[32];
    const auto result = std::to_chars(number, number + sizeof number, hundredths / 100.0,
                                      std::chars_format::fixed, 2);
    return std::string(number, result.ptr);
}

text::Message FormatFirmwareVersion(std::uint32_t hundredths) {
    //: The version box; %1 is the version number, such as 1.03.
    return {ZEPTU_PHRASE("Boxes", "Firmware version: %1"),
            {text::Message::Verbatim(FormatVersionNumber(hundredths))}};
}

ports::Expected<std::uint32_t, ExchangeFailure> QueryFirmwareVersion(Connection& link) {
    Report reply{};
    if (Exchanged asked = Exchange(link, BuildVersionRequest(), kCmdFirmwareVersion, reply);
        !asked) {
        return ports::Fail(asked.Error());
    }
    return ReplyVersion(reply);
}

}  // namespace device
