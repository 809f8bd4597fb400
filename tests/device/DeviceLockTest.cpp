// The per-device lock through the Connection, against the emulated Zeptu: a second session is
// refused, in this process as in another, until the first has closed.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include "device/DeviceLock.h"
#include "device/ReportExchange.h"
#include "tests/device/DeviceTestBed.h"
#include "tests/support/ShownResults.h"

namespace devicetest {
namespace {

using ::testing::ElementsAre;

constexpr const char* kFound = "Zeptu found, vid: Vid_0483, pid: A049";
constexpr const char* kInUse = "The Zeptu is in use by another program.";

// What a DeviceLock of a new process gets for `path` (the child takes it and ends at once).
device::DeviceLock::Claim ClaimInAnotherProcess(const std::string& path) {
    const pid_t child = ::fork();
    if (child == 0) {
        device::DeviceLock lock;
        ::_exit(static_cast<int>(lock.TryAcquire(path)));
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return static_cast<device::DeviceLock::Claim>(WIFEXITED(status) ? WEXITSTATUS(status) : -1);
}

TEST_F(DeviceTestBed, ASecondSessionIsRefusedUntilTheFirstHasClosed) {
    emulator::DeviceModel& zeptu = AddDevice();
    ASSERT_TRUE(link.OpenDevice());

    testsupport::RecordingStatusLog secondLog;
    device::Connection second(backend, secondLog);
    EXPECT_FALSE(second.OpenDevice());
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

}  // namespace
}  // namespace devicetest
