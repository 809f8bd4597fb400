// The reply limit holds when another reader of the device takes the report that woke the read.
//
// Staged exactly: this program's poll() stands in front of the C library's. When armed, right
// after a poll of the test's own thread reports the device readable, a second reader (another
// open file on the node) takes everything waiting, as another program may do between hidapi's
// poll and its read. hidapi then reads an empty device: with a blocking descriptor that read
// waits for the next report, however long; the backend must return within its limit instead.
// A binary of its own, so that no other test runs with this poll().
#include <dlfcn.h>
#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <atomic>
#include <chrono>
#include <cstdint>
#include <future>
#include <thread>

#include "device/Report.h"
#include "device/ReportExchange.h"
#include "tests/device/DeviceTestBed.h"
#include "tests/support/ShownResults.h"

namespace {

std::atomic<int> thiefFd{-1};  // armed while >= 0; disarmed after one theft
std::atomic<std::thread::id> victimThread{};

}  // namespace

extern "C" int poll(pollfd* fds, nfds_t count, int timeout) {
    using Poll = int (*)(pollfd*, nfds_t, int);
    static const auto real = reinterpret_cast<Poll>(::dlsym(RTLD_NEXT, "poll"));
    const int ready = real(fds, count, timeout);
    if (ready > 0 && count == 1 && (fds[0].revents & POLLIN) != 0 &&
        std::this_thread::get_id() == victimThread.load()) {
        const int thief = thiefFd.exchange(-1);
        if (thief >= 0) {
            std::array<std::uint8_t, 256> taken;
            while (::read(thief, taken.data(), taken.size()) > 0) {
            }
        }
    }
    return ready;
}

namespace devicetest {
namespace {

TEST_F(DeviceTestBed, AReadReturnsWithinItsLimitWhenAnotherReaderTookTheReport) {
    AddDevice();
    ASSERT_TRUE(link.OpenDevice());
    const int thief = ::open("/dev/hidraw0", O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    ASSERT_GE(thief, 0);

    std::array<std::uint8_t, 65> request{};
    request[1] = 0xFB;
    ASSERT_EQ(backend.Write(link.WriteHandle, request), 65);
    thiefFd = thief;
    auto read = std::async(std::launch::async, [&] {
        victimThread = std::this_thread::get_id();
        std::array<std::uint8_t, 65> reply{};
        return backend.Read(link.ReadHandle, reply, device::kReplyTimeoutMs);
    });
    // A hang detector, not a speed test: far beyond the limit.
    const bool returned = read.wait_for(std::chrono::seconds(10)) == std::future_status::ready;
    if (!returned) {
        // Free the blocked read with a report of its own, so that the test can end.
        thiefFd = -1;
        ASSERT_EQ(backend.Write(link.WriteHandle, request), 65);
    }
    EXPECT_TRUE(returned) << "the read blocked after its report was taken";
    EXPECT_EQ(read.get(), 0) << "nothing was left to read";
    EXPECT_EQ(thiefFd.load(), -1) << "the report was never taken: nothing was staged";

    // The link still works afterwards.
    ::close(thief);
    EXPECT_TRUE(testsupport::QueryVersionShowingBox(link, dialogs));
}

}  // namespace
}  // namespace devicetest
