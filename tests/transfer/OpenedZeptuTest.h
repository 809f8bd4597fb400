// Test fixture: the emulated Zeptu, opened with OpenDevice as a command would. The test binary
// must run under umockdev-wrapper.
#pragma once

#include <gtest/gtest.h>

#include "device/Connection.h"
#include "emulator/EmulatedBus.h"
#include "tests/support/EmulatedZeptu.h"
#include "tests/support/RecordingStatusLog.h"

namespace transfertest {

class OpenedZeptuTest : public ::testing::Test, protected testsupport::EmulatedZeptu {
  protected:
    void SetUp() override {
        ASSERT_TRUE(emulator::EmulatedBus::Available()) << "run under umockdev-wrapper";
        Plug();
        ASSERT_TRUE(link.OpenDevice()) << (searchLog.lines.empty() ? "" : searchLog.lines.back());
    }

    testsupport::RecordingStatusLog searchLog;  // the device search, apart from the transfer
    device::Connection link{backend, searchLog};
};

}  // namespace transfertest
