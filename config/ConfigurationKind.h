// Telling this program's own configuration files apart from anything else, e.g. so that a
// backup is never sent to the device as firmware.
#pragma once

#include <string_view>

namespace config {

enum class ConfigurationKind {
    None,   // neither of the two below
    Json,   // a JSON object whose "format" is "zeptu-configuration"
    Image,  // exactly 2048 bytes whose checksum holds (as an EEPROM image read or packed)
};

// What the file content `bytes` is. Looks no further than needed: no field is checked.
ConfigurationKind RecogniseConfiguration(std::string_view bytes);

}  // namespace config
