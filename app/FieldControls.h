// The form's control for every field, by the object name TForm1.ui gives it: the one place
// where the window's controls meet the fields.
#pragma once

#include <array>
#include <string_view>

#include "config/FieldId.h"

namespace app {

// Maps each configuration field to the object name of its form control through a table built at
// compile time. A lookup turns the field's id into an index and reads that row directly, without a
// search, so it is right only while row order and id order agree. A compile-time check walks the
// table and stops the build when they differ. The check compares ids alone, so the names have to
// be kept in step with the form by hand.
struct FieldControl {
    config::FieldId id;
    // Views a string literal, so the name stays valid for the whole run and can be handed out
    // without a copy.
    std::string_view objectName;  // as TForm1.ui names the control
};

// One entry per field, in the order of config::FieldId.
inline constexpr std::array<FieldControl, config::kFieldIdCount> kFieldControls = {{
    // clang-format off
    {config::FieldId::DeviceIp1, "Edit1"},
    {config::FieldId::DeviceIp2, "Edit2"},
    {config::FieldId::DeviceIp3, "Edit3"},
    {config::FieldId::DeviceIp4, "Edit4"},
    {config::FieldId::DeviceNetmask1, "Edit5"},
    {config::FieldId::DeviceNetmask2, "Edit6"},
    {config::FieldId::DeviceNetmask3, "Edit7"},
    {config::FieldId::DeviceNetmask4, "Edit8"},
    {config::FieldId::DeviceGateway1, "Edit9"},
    {config::FieldId::DeviceGateway2, "Edit10"},
    {config::FieldId::DeviceGateway3, "Edit11"},
    {config::FieldId::DeviceGateway4, "Edit12"},
    {config::FieldId::Year, "Edit13"},
    {config::FieldId::Month, "Edit14"},
    {config::FieldId::Day, "Edit15"},
    {config::FieldId::Hour, "Edit16"},
    {config::FieldId::Minute, "Edit17"},
    {config::FieldId::WuStationId, "Edit18"},
    {config::FieldId::WuPassword, "Edit19"},
    {config::FieldId::WuServerIp1, "Edit20"},
    {config::FieldId::WuServerIp2, "Edit21"},
    {config::FieldId::WuServerIp3, "Edit22"},
    {config::FieldId::WuServerIp4, "Edit23"},
    {config::FieldId::WuSendRate, "Edit44"},
    {config::FieldId::AprsUsername, "Edit24"},
    {config::FieldId::AprsPassword, "Edit25"},
    {config::FieldId::AprsServer1Ip1, "Edit26"},
    {config::FieldId::AprsServer1Ip2, "Edit27"},
    {config::FieldId::AprsServer1Ip3, "Edit28"},
    {config::FieldId::AprsServer1Ip4, "Edit29"},
    {config::FieldId::AprsServer1Port, "Edit30"},
    {config::FieldId::AprsServer2Ip1, "Edit31"},
    {config::FieldId::AprsServer2Ip2, "Edit32"},
    {config::FieldId::AprsServer2Ip3, "Edit33"},
    {config::FieldId::AprsServer2Ip4, "Edit34"},
    {config::FieldId::AprsServer2Port, "Edit35"},
    {config::FieldId::AprsServer3Ip1, "Edit36"},
    {config::FieldId::AprsServer3Ip2, "Edit37"},
    {config::FieldId::AprsServer3Ip3, "Edit38"},
    {config::FieldId::AprsServer3Ip4, "Edit39"},
    {config::FieldId::AprsServer3Port, "Edit40"},
    {config::FieldId::AprsLatitude, "Edit41"},
    {config::FieldId::AprsLongitude, "Edit42"},
    {config::FieldId::AprsComment, "Edit43"},
    {config::FieldId::AprsSendRate, "Edit45"},
    {config::FieldId::StationType, "ComboBox1"},
    {config::FieldId::WeatherService, "ComboBox2"},
    {config::FieldId::UsePcClock, "CheckBox1"},
    // clang-format on
}};

namespace detail {

constexpr bool EveryFieldInItsPlace() {
    for (std::size_t i = 0; i < kFieldControls.size(); ++i) {
        // With the Year and Month rows swapped, i = 12 would find Month, whose index is 13, and
        // the check would fail there.
        if (config::IndexOf(kFieldControls[i].id) != i) return false;
    }
    return true;
}

// Evaluated wherever this header is included, at no cost at run time. A new field needs its row at
// the matching position, not just at the end.
static_assert(EveryFieldInItsPlace(), "kFieldControls must list the fields in FieldId's order");

}  // namespace detail

// The object name of the control showing `id`.
constexpr std::string_view ControlName(config::FieldId id) {
    // The row comes from the id, not from the number in the name: WuSendRate has index 23 and
    // gives "Edit44". The index is not range-checked at run time, so `id` must be one of the
    // listed fields.
    return kFieldControls[config::IndexOf(id)].objectName;
}

}  // namespace app
