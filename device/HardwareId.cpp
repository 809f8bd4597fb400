// Building a device's first hardware id and matching it against the Zeptu's.
#include "device/HardwareId.h"

#include <algorithm>
#include <cctype>
#include <cstdio>

namespace device {

std::string FormatHardwareId(std::uint16_t vendorId, std::uint16_t productId,
                             std::uint16_t release) {
    char text[40];
    // A 16-bit value fills exactly four hex digits, so the text is 30 characters and fits the
    // buffer with its terminator.
    std::snprintf(text, sizeof text, "HID\\VID_%04X&PID_%04X&REV_%04X", unsigned{vendorId},
                  unsigned{productId}, unsigned{release});
    return text;
}

namespace {

std::string ToLower(std::string_view text) {
    std::string lower(text);
    // std::tolower is undefined for negative values, which a plain char can hold for bytes above
    // 0x7F; hence the unsigned char parameter.
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return lower;
}

}  // namespace

bool MatchesZeptu(std::string_view hardwareId) {
    // The revision is outside the pattern, so every release matches.
    return ToLower(hardwareId).find(ToLower(kHardwareIdPattern)) != std::string::npos;
}

}  // namespace device
