// Reply checks that the emulated device has no fault for: a 0xFC reply is judged by its echo
// and page sum only, not by the page number it carries.
#include <gtest/gtest.h>

#include <numeric>

#include "device/Report.h"

namespace devicetest {
namespace {

device::Report PageReply(std::uint16_t page, std::uint16_t sumOffset) {
    device::Report reply{};
    reply[1] = device::kCmdEepromRead;
    reply[2] = static_cast<std::uint8_t>(page & 0xFF);
    reply[3] = static_cast<std::uint8_t>(page >> 8);
    std::iota(reply.begin() + 4, reply.begin() + 36, std::uint8_t{200});  // wraps past 255
    const std::uint16_t sum =
        static_cast<std::uint16_t>(device::PageSum(device::ReplyPageData(reply)) + sumOffset);
    reply[36] = static_cast<std::uint8_t>(sum & 0xFF);
    reply[37] = static_cast<std::uint8_t>(sum >> 8);
    return reply;
}

TEST(PageReadReply, IsAcceptedWhateverPageNumberItCarries) {
    for (const std::uint16_t page : {std::uint16_t{0}, std::uint16_t{7}, std::uint16_t{0xFFFF}}) {
        const device::Report reply = PageReply(page, 0);
        EXPECT_TRUE(device::ReplyEchoes(reply, device::kCmdEepromRead));
        EXPECT_TRUE(device::ReplyPageSumValid(reply)) << page;
    }
}

TEST(PageReadReply, WithItsSumOffByOneEitherWayIsRejected) {
    EXPECT_FALSE(device::ReplyPageSumValid(PageReply(3, 1)));
    EXPECT_FALSE(device::ReplyPageSumValid(PageReply(3, 0xFFFF)));
}

}  // namespace
}  // namespace devicetest
