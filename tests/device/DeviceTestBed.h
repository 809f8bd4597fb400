// Fixture for the device-link tests: an umockdev bus with emulated devices, real hidapi, and a
// Connection logging into a recording status log. The test binary runs under umockdev-wrapper.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "device/Connection.h"
#include "device/hidapi/HidapiBackend.h"
#include "emulator/DeviceModel.h"
#include "emulator/EmulatedBus.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/RecordingStatusLog.h"

namespace devicetest {

class DeviceTestBed : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(emulator::EmulatedBus::Available()) << "run under umockdev-wrapper";
    }

    // Adds one emulated device with its own model, enumerated after those added before.
    emulator::DeviceModel& AddDevice(const emulator::DeviceOptions& options = {}) {
        models.push_back(std::make_unique<emulator::DeviceModel>());
        bus.AddDevice(*models.back(), options);
        return *models.back();
    }

    // Declared so that each outlives what depends on it: models, then bus, then connection.
    std::vector<std::unique_ptr<emulator::DeviceModel>> models;
    emulator::EmulatedBus bus;
    device::HidapiBackend backend;
    testsupport::RecordingStatusLog log;
    testsupport::RecordingDialogs dialogs;
    device::Connection link{backend, log};
};

}  // namespace devicetest
