// Telling this program's own configuration files apart from anything else.
#include "config/ConfigurationKind.h"

#include <nlohmann/json.hpp>

#include "config/ConfigFile.h"
#include "config/ImageFile.h"

namespace config {

ConfigurationKind RecogniseConfiguration(std::string_view bytes) {
    if (ImageFromBytes(bytes)) return ConfigurationKind::Image;
    const auto start = bytes.find_first_not_of(" \t\r\n");
    // Only a text that starts as an object is parsed at all: firmware is binary.
    if (start == std::string_view::npos || bytes[start] != '{') return ConfigurationKind::None;
    const auto root = nlohmann::json::parse(bytes, nullptr, false);
    if (!root.is_object()) return ConfigurationKind::None;
    const auto format = root.find("format");
    if (format != root.end() && format->is_string() &&
        format->get<std::string>() == kConfigFormatName) {
        return ConfigurationKind::Json;
    }
    return ConfigurationKind::None;
}

}  // namespace config
