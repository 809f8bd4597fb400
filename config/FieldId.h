// The fields of the window's form by name: the 45 texts, the two item lists and the clock
// switch. The field table (ConfigFields.h) says which image field each one feeds; the window
// maps each one to its control.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace config {

enum class FieldId : std::uint8_t {
    // The texts, in the order of the field table; an address is four texts, first octet first.
    DeviceIp1,
    DeviceIp2,
    DeviceIp3,
    DeviceIp4,
    DeviceNetmask1,
    DeviceNetmask2,
    DeviceNetmask3,
    DeviceNetmask4,
    DeviceGateway1,
    DeviceGateway2,
    DeviceGateway3,
    DeviceGateway4,
    Year,
    Month,
    Day,
    Hour,
    Minute,
    WuStationId,
    WuPassword,
    WuServerIp1,
    WuServerIp2,
    WuServerIp3,
    WuServerIp4,
    WuSendRate,
    AprsUsername,
    AprsPassword,
    AprsServer1Ip1,
    AprsServer1Ip2,
    AprsServer1Ip3,
    AprsServer1Ip4,
    AprsServer1Port,
    AprsServer2Ip1,
    AprsServer2Ip2,
    AprsServer2Ip3,
    AprsServer2Ip4,
    AprsServer2Port,
    AprsServer3Ip1,
    AprsServer3Ip2,
    AprsServer3Ip3,
    AprsServer3Ip4,
    AprsServer3Port,
    AprsLatitude,
    AprsLongitude,
    AprsComment,
    AprsSendRate,
    // The item lists ("Weather station:", "Weather service:").
    StationType,
    WeatherService,
    // The check box "Upload PC system time on config save".
    UsePcClock,
};

inline constexpr std::size_t kTextFieldCount = static_cast<std::size_t>(FieldId::StationType);
inline constexpr std::size_t kItemFieldCount =
    static_cast<std::size_t>(FieldId::UsePcClock) - kTextFieldCount;
inline constexpr std::size_t kFieldIdCount = static_cast<std::size_t>(FieldId::UsePcClock) + 1;

// The position of `id` among all fields, 0..kFieldIdCount - 1, in the order above.
constexpr std::size_t IndexOf(FieldId id) {
    return static_cast<std::size_t>(id);
}

// Whether `id` is one of the texts.
constexpr bool IsTextField(FieldId id) {
    return IndexOf(id) < kTextFieldCount;
}

// Whether `id` is one of the item lists.
constexpr bool IsItemField(FieldId id) {
    return !IsTextField(id) && IndexOf(id) < kTextFieldCount + kItemFieldCount;
}

// Every text's FieldId, in order.
inline constexpr std::array<FieldId, kTextFieldCount> kTextFields = [] {
    std::array<FieldId, kTextFieldCount> ids{};
    for (std::size_t i = 0; i < ids.size(); ++i) ids[i] = static_cast<FieldId>(i);
    return ids;
}();

// Every item list's FieldId, in order.
inline constexpr std::array<FieldId, kItemFieldCount> kItemFields = {FieldId::StationType,
                                                                     FieldId::WeatherService};
static_assert(IsItemField(kItemFields[0]) && IsItemField(kItemFields[1]));

}  // namespace config
