// An emulated Zeptu on a umockdev bus and the real hidapi backend that reaches it: what every
// test that talks to the device stands on. The test binary must run under umockdev-wrapper.
#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "device/hidapi/HidapiBackend.h"
#include "emulator/DeviceModel.h"
#include "emulator/EmulatedBus.h"

namespace testsupport {

struct EmulatedZeptu {
    // Attaches the device: it is listed from now on (as /dev/hidraw0 when it is the first).
    std::string Plug(const emulator::DeviceOptions& options = {}) {
        return bus.AddDevice(model, options);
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
        for (int page = 0; page < count; ++page) requests.emplace_back(command, page);
        return requests;
    }

    // Declared in the order they depend on each other: the model outlives the bus.
    emulator::DeviceModel model;
    emulator::EmulatedBus bus;
    device::HidapiBackend backend;
};

}  // namespace testsupport
