// The Zeptu's hardware id and how a device's first hardware id is matched against it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace device {

inline constexpr std::uint16_t kZeptuVendorId = 0x0483;
inline constexpr std::uint16_t kZeptuProductId = 0xA049;

// The pattern searched for, compared without regard to case.
inline constexpr std::string_view kHardwareIdPattern = "Vid_0483&Pid_a049";

// "HID\VID_0483&PID_A049&REV_0200": four uppercase hex digits each.
std::string FormatHardwareId(std::uint16_t vendorId, std::uint16_t productId,
                             std::uint16_t release);

// True when kHardwareIdPattern occurs anywhere in `hardwareId`, both lower-cased.
bool MatchesZeptu(std::string_view hardwareId);

}  // namespace device
