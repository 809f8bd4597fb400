// The vendor's choices the window shows by default: the Weather Underground upload host and its
// server address, and the contact address for new services. Defined here once; nothing else in
// the program spells these values.
#pragma once

#include <string_view>

namespace config {

// Item 0 of the "Weather service:" box: the host name the device uploads Weather Underground
// data to (the service's real-time update host).
inline constexpr std::string_view kWeatherUndergroundHost = "rtupdate.wunderground.com";

// Default of "Server IP:" on the WeatherUnderground page, as dotted text: the address the
// upload host above has been published at. The user can change it; the device uses what is
// stored.
inline constexpr std::string_view kWeatherUndergroundServerIp = "38.102.136.125";

// Where users tell the vendor about other weather services (end of the "Other" page's text).
// A reserved example domain until the vendor publishes its support address.
inline constexpr std::string_view kContactAddress = "support@zeptu.example";

}  // namespace config
