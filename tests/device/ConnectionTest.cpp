// OpenDevice / CloseDevice through real hidapi against emulated devices.
#include <gmock/gmock.h>

#include <array>
#include <cerrno>
#include <cstring>

#include "device/ReportExchange.h"
#include "tests/device/DeviceTestBed.h"

namespace devicetest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr const char* kFound = "Zeptu found, vid: Vid_0483, pid: A049";

TEST_F(DeviceTestBed, OpensTheZeptuAndExchangesWithIt) {
    emulator::DeviceModel& zeptu = AddDevice();
    ASSERT_TRUE(link.OpenDevice());
    EXPECT_THAT(log.lines, ElementsAre(kFound));
    EXPECT_NE(link.WriteHandle, device::kNoHandle);
    EXPECT_NE(link.ReadHandle, device::kNoHandle);
    EXPECT_TRUE(device::QueryFirmwareVersion(link, dialogs));
    EXPECT_EQ(zeptu.Requests().size(), 1u);
}

}  // namespace
}  // namespace devicetest
