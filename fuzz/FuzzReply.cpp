// Fuzz target reply: the checks of a device reply on any bytes of any length. As the exchange
// does, at most one report plus one byte is received; only exactly one device report (64 bytes)
// becomes a Report, stored behind the report id byte. The checks must then agree with the bytes
// as device/Report.h lays them out.
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "device/Report.h"
#include "fuzz/FuzzTarget.h"

namespace {

using zeptufuzz::Require;

// The little-endian number of `width` bytes at `offset` of `reply`.
std::uint32_t Number(const device::Report& reply, std::size_t offset, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = width; i-- > 0;) value = value << 8 | reply[offset + i];
    return value;
}

}  // namespace

int FuzzReply(const std::uint8_t* data, std::size_t size) {
    std::array<std::uint8_t, device::kReportSize> incoming{};
    const std::size_t received = std::min(size, incoming.size());
    std::copy_n(data, received, incoming.begin());
    if (received != device::kDeviceReportSize) return 0;  // the exchange refuses it unread
    device::Report reply{};
    std::copy_n(incoming.begin(), device::kDeviceReportSize, reply.begin() + 1);

    for (int command = 0; command < 256; ++command) {
        const auto code = static_cast<std::uint8_t>(command);
        Require(device::ReplyEchoes(reply, code) == (reply[device::kOffCommand] == code),
                "ReplyEchoes disagrees for command " + std::to_string(command));
    }
    const auto page = device::ReplyPageData(reply);
    Require(page.data() == reply.data() + device::kOffPageData, "page data not at its offset");
    std::uint32_t sum = 0;
    for (const std::uint8_t byte : page) sum += byte;
    Require(device::ReplyPageSumValid(reply) == (Number(reply, device::kOffPageSum, 2) == sum),
            "ReplyPageSumValid disagrees with the page's sum");
    Require(device::ReplyVersion(reply) == Number(reply, device::kOffVersion, 4),
            "ReplyVersion disagrees with the version bytes");
    return 0;
}

ZEPTU_FUZZ_ENTRY(FuzzReply)
