// The umockdev binding behaves like a hidraw node where a pty alone would not: one whole report
// per read, a fresh open sees no leftovers, and an unplug is a disconnect.
#include <gmock/gmock.h>

#include <array>
#include <chrono>

#include "device/Report.h"
#include "device/ReportExchange.h"
#include "tests/device/DeviceTestBed.h"
#include "tests/support/ShownResults.h"

namespace devicetest {
namespace {

using ::testing::ElementsAre;

TEST_F(DeviceTestBed, EachReadDeliversOneWholeReplyEvenWhenTwoAreWaiting) {
    AddDevice();
    ASSERT_TRUE(link.OpenDevice());
    ASSERT_EQ(backend.Write(link.WriteHandle, device::BuildVersionRequest()), 65);
    ASSERT_EQ(backend.Write(link.WriteHandle, device::BuildPageReadRequest(0)), 65);

    std::array<std::uint8_t, 65> reply{};
    EXPECT_EQ(backend.Read(link.ReadHandle, reply, 2000), 64);
    EXPECT_EQ(reply[0], 0xFB);
    reply = {};
    EXPECT_EQ(backend.Read(link.ReadHandle, reply, 2000), 64);
    EXPECT_EQ(reply[0], 0xFC);
}

TEST_F(DeviceTestBed, AFreshOpenDoesNotSeeALateReplyMeantForTheLastOne) {
    emulator::DeviceModel& zeptu = AddDevice();
    zeptu.SetVersion(101);
    zeptu.SetReplyDelay(std::chrono::milliseconds(device::kReplyTimeoutMs + 300));
    ASSERT_TRUE(link.OpenDevice());
    EXPECT_FALSE(testsupport::QueryVersionShowingBox(link, dialogs));
    link.CloseDevice();

    zeptu.SetVersion(202);
    zeptu.SetReplyDelay(std::chrono::milliseconds(600));  // lets the late reply fall due first
    ASSERT_TRUE(link.OpenDevice());
    EXPECT_TRUE(testsupport::QueryVersionShowingBox(link, dialogs));
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].text, "Firmware version: 2.02");
}

TEST_F(DeviceTestBed, UnpluggedDeviceFailsTheExchangeAndIsNotFoundAgain) {
    AddDevice();
    ASSERT_TRUE(link.OpenDevice());
    bus.RemoveAll();
    EXPECT_FALSE(testsupport::QueryVersionShowingBox(link, dialogs));
    link.CloseDevice();
    EXPECT_FALSE(link.OpenDevice());
    EXPECT_THAT(log.lines,
                ElementsAre("Zeptu found, vid: Vid_0483, pid: A049", "Zeptu not found."));
}

}  // namespace
}  // namespace devicetest
