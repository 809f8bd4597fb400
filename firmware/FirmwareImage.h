// Firmware for the Zeptu, as a checked file delivered it: the bytes to send, nothing else.
#pragma once

#include <cstdint>
#include <vector>

#include "device/Pages.h"

namespace firmware {

// The most firmware a Zeptu takes: 1696 pages of 32 bytes.
inline constexpr std::uint32_t kFirmwareBufferSize = 54272;

// A firmware image: 1..kFirmwareBufferSize bytes when LoadFirmware made it. It is sent in
// 32-byte pages, the last one padded with zeros.
struct FirmwareImage {
    std::vector<std::uint8_t> bytes;

    std::uint32_t Size() const { return static_cast<std::uint32_t>(bytes.size()); }
    // The pages it is sent as: ceil(Size() / 32).
    std::uint32_t PageCount() const { return device::Pages(Size()).Count(); }
};

}  // namespace firmware
