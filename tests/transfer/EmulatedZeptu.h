// Test fixture: an emulated Zeptu on a umockdev bus, reached through real hidapi and opened
// with OpenDevice, as a menu command would. The test binary must run under umockdev-wrapper.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "device/Connection.h"
#include "device/hidapi/HidapiBackend.h"
#include "emulator/DeviceModel.h"
#include "emulator/EmulatedBus.h"
#include "tests/support/RecordingStatusLog.h"

namespace transfertest {

class EmulatedZeptuTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(emulator::EmulatedBus::Available()) << "run under umockdev-wrapper";
        bus.AddDevice(model);
        ASSERT_TRUE(link.OpenDevice()) << (searchLog.lines.empty() ? "" : searchLog.lines.back());
    }

    // Every request the device received, as (command, page) pairs in order.
    std::vector<std::pair<int, int>> Requests() const {
        std::vector<std::pair<int, int>> requests;
        for (const emulator::Request& request : model.Requests()) {
            requests.emplace_back(request.command, request.page);
        }
        return requests;
    }

    // (command, page) for pages 0 .. count - 1.
    static std::vector<std::pair<int, int>> PageRequests(std::uint8_t command, int count) {
        std::vector<std::pair<int, int>> requests;
        for (int page = 0; page < count; ++page) {
            requests.emplace_back(command, page);
        }
        return requests;
    }

    // Declared in the order they depend on each other: the model outlives the bus, the bus the
    // open connection.
    emulator::DeviceModel model;
    emulator::EmulatedBus bus;
    device::HidapiBackend backend;
    testsupport::RecordingStatusLog searchLog;  // the device search, apart from the transfer
    device::Connection link{backend, searchLog};
};

}  // namespace transfertest
