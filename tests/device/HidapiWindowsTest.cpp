// hidapi's Windows backend as the device link uses it, on a machine without a Zeptu (wine):
// the enumeration works and finds none, and an open that fails gives the system's reason.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "device/Connection.h"
#include "device/HardwareId.h"
#include "device/hidapi/HidapiBackend.h"
#include "tests/support/RecordingStatusLog.h"

namespace devicetest {
namespace {

TEST(HidapiWindowsBackend, EnumeratesWithoutAZeptu) {
    device::HidapiBackend backend;
    std::string error;
    const auto devices = backend.Enumerate(&error);
    ASSERT_TRUE(devices.has_value()) << error;
    for (const device::HidDeviceInfo& info : *devices) {
        EXPECT_FALSE(device::MatchesZeptu(info.hardwareId)) << info.path;
    }
}

TEST(HidapiWindowsBackend, OpenDeviceReportsZeptuNotFound) {
    device::HidapiBackend backend;
    testsupport::RecordingStatusLog log;
    device::Connection link(backend, log);
    EXPECT_FALSE(link.OpenDevice());
    EXPECT_EQ(log.lines, std::vector<std::string>{"Zeptu not found."});
    EXPECT_EQ(link.WriteHandle, device::kNoHandle);
    EXPECT_EQ(link.ReadHandle, device::kNoHandle);
}

TEST(HidapiWindowsBackend, FailedOpenGivesTheSystemsReason) {
    device::HidapiBackend backend;
    device::HidOpenError error;
    const device::HidHandle handle =
        backend.Open(R"(\\?\hid#vid_0483&pid_a049#0&0000&0#{4d1e55b2-f16f-11cf-88cb-001111000030})",
                     device::HidAccess::Write, &error);
    EXPECT_EQ(handle, device::kNoHandle);
    EXPECT_FALSE(error.reason.empty());
    EXPECT_FALSE(error.accessDenied) << error.reason;
}

}  // namespace
}  // namespace devicetest
