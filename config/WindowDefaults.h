// What the window shows at start-up: the items of its two combo boxes and the default of every
// field. The window, the configuration files and the demo device all start from here.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "config/FormFields.h"
#include "config/VendorDefaults.h"

namespace config {

// Items of ComboBox1 ("Weather station:") and ComboBox2 ("Weather service:"), in order.
inline constexpr std::array<std::string_view, 6> kStationTypeItems = {"Peet Bros Ultimeter 100",
                                                                      "Peet Bros Ultimeter 800",
                                                                      "Peet Bros Ultimeter 2000",
                                                                      "Peet Bros Ultimeter 2100",
                                                                      "WS-2300",
                                                                      "WS-2350"};
inline constexpr std::array<std::string_view, 2> kWeatherServiceItems = {kWeatherUndergroundHost,
                                                                         "APRS-IS"};

// The window's fields at start-up: both combo boxes on their first item, CheckBox1 checked, the
// date and time fields (Edit13..Edit17) from `now` broken down as UTC, without leading zeros.
FormFields DefaultFormFields(std::int64_t now);

}  // namespace config
