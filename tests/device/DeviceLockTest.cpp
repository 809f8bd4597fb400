// The per-device lock through the Connection, against the emulated Zeptu: a second session is
// refused, in this process as in another, until the first has closed; the sessions of one
// command's hold keep it from the first to the last.
#include <gmock/gmock.h>

#include <stdexcept>

#include "device/DeviceHold.h"
#include "device/DeviceLock.h"
#include "device/ReportExchange.h"
#include "tests/device/DeviceTestBed.h"
#include "tests/support/ClaimInAnotherProcess.h"
#include "tests/support/ShownResults.h"

namespace devicetest {
namespace {

using ::testing::ElementsAre;

constexpr const char* kFound = "Zeptu found, vid: Vid_0483, pid: A049";
constexpr const char* kInUse = "The Zeptu is in use by another program.";

using testsupport::ClaimInAnotherProcess;

TEST_F(DeviceTestBed, ASecondSessionIsRefusedUntilTheFirstHasClosed) {
    emulator::DeviceModel& zeptu = AddDevice();
    ASSERT_TRUE(link.OpenDevice());

    testsupport::RecordingStatusLog secondLog;
    device::Connection second(backend, secondLog);
    const auto opened = second.OpenDevice();
    ASSERT_FALSE(opened);
    EXPECT_EQ(opened.Error(),
              (device::DeviceUnavailable{device::DeviceUnavailable::Why::InUse, {}}));
    EXPECT_THAT(secondLog.lines, ElementsAre(kFound, kInUse));
    EXPECT_EQ(second.WriteHandle, device::kNoHandle);
    EXPECT_EQ(second.ReadHandle, device::kNoHandle);
    EXPECT_EQ(ClaimInAnotherProcess("/dev/hidraw0"), device::DeviceLock::Claim::InUse);

    // The first session is undisturbed by the refused ones.
    EXPECT_TRUE(testsupport::QueryVersionShowingBox(link, dialogs));
    EXPECT_EQ(zeptu.Requests().size(), 1u);

    link.CloseDevice();
    EXPECT_EQ(ClaimInAnotherProcess("/dev/hidraw0"), device::DeviceLock::Claim::Held);
    EXPECT_TRUE(second.OpenDevice());
    EXPECT_TRUE(testsupport::QueryVersionShowingBox(second, dialogs));
}

// A failed open gives the lock up as well: the next session is not refused.
TEST_F(DeviceTestBed, AFailedOpenLeavesTheDeviceFree) {
    AddDevice({.refuseOpen = true});
    EXPECT_FALSE(link.OpenDevice());
    EXPECT_EQ(std::count(log.lines.begin(), log.lines.end(), kInUse), 0);
    device::DeviceLock lock;
    EXPECT_NE(lock.TryAcquire("/dev/hidraw0"), device::DeviceLock::Claim::InUse);
}

// Two devices are two locks.
TEST_F(DeviceTestBed, EachDeviceHasItsOwnLock) {
    AddDevice();
    AddDevice();
    device::Connection first(backend, log, "/dev/hidraw0");
    device::Connection second(backend, log, "/dev/hidraw1");
    EXPECT_TRUE(first.OpenDevice());
    EXPECT_TRUE(second.OpenDevice());
    EXPECT_THAT(log.lines, ElementsAre(kFound, kFound));
}

// A command's sessions share its hold: between two of them the device stays held, another
// session is refused, and the command's next session opens it without asking again.
TEST_F(DeviceTestBed, TheSessionsOfOneHoldKeepTheDeviceBetweenThem) {
    emulator::DeviceModel& zeptu = AddDevice();
    device::DeviceHold hold;
    {
        device::Connection first(backend, log, "", &hold);
        ASSERT_TRUE(first.OpenDevice());
        EXPECT_TRUE(testsupport::QueryVersionShowingBox(first, dialogs));
    }
    EXPECT_EQ(hold.Path(), "/dev/hidraw0");
    EXPECT_EQ(ClaimInAnotherProcess("/dev/hidraw0"), device::DeviceLock::Claim::InUse);
    testsupport::RecordingStatusLog otherLog;
    device::Connection other(backend, otherLog);
    EXPECT_FALSE(other.OpenDevice());
    EXPECT_THAT(otherLog.lines, ElementsAre(kFound, kInUse));

    {
        device::Connection second(backend, log, "", &hold);
        ASSERT_TRUE(second.OpenDevice());
        EXPECT_TRUE(testsupport::QueryVersionShowingBox(second, dialogs));
    }
    EXPECT_THAT(log.lines, ElementsAre(kFound, kFound));  // the lines of two sessions, as ever
    EXPECT_EQ(zeptu.Requests().size(), 2u);

    hold.Release();
    EXPECT_EQ(hold.Path(), "");
    EXPECT_EQ(ClaimInAnotherProcess("/dev/hidraw0"), device::DeviceLock::Claim::Held);
    EXPECT_TRUE(other.OpenDevice());
}

// A hold that meets a device in use keeps nothing: the command ends there, and its hold can
// claim the device once it is free.
TEST_F(DeviceTestBed, AHoldRefusedKeepsNothing) {
    AddDevice();
    ASSERT_TRUE(link.OpenDevice());
    device::DeviceHold hold;
    device::Connection refused(backend, log, "", &hold);
    EXPECT_FALSE(refused.OpenDevice());
    EXPECT_FALSE(hold.IsHeld());
    EXPECT_EQ(hold.Path(), "");

    link.CloseDevice();
    EXPECT_TRUE(refused.OpenDevice());
    EXPECT_TRUE(hold.IsHeld());
}

// The first session of a command chooses the Zeptu (here the second of two, by its path); every
// later one talks to that Zeptu, even when it looks for the first present.
TEST_F(DeviceTestBed, ALaterSessionOfAHoldTalksToTheZeptuItsFirstOneFound) {
    emulator::DeviceModel& firstZeptu = AddDevice();
    emulator::DeviceModel& secondZeptu = AddDevice();
    secondZeptu.SetVersion(250);
    device::DeviceHold hold;
    {
        device::Connection chosen(backend, log, "/dev/hidraw1", &hold);
        ASSERT_TRUE(chosen.OpenDevice());
    }
    device::Connection later(backend, log, "", &hold);
    ASSERT_TRUE(later.OpenDevice());
    const auto version = device::QueryFirmwareVersion(later);
    ASSERT_TRUE(version);
    EXPECT_EQ(*version, 250u);
    EXPECT_TRUE(firstZeptu.Requests().empty());
    EXPECT_EQ(ClaimInAnotherProcess("/dev/hidraw0"), device::DeviceLock::Claim::Held);
    EXPECT_THROW(hold.Claim("/dev/hidraw0"), std::logic_error);
}

}  // namespace
}  // namespace devicetest
