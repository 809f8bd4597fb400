// A configuration file by name: reading a JSON one, and telling an image file by its name.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "config/Clock.h"
#include "config/ConfigFile.h"
#include "ports/Expected.h"

namespace config {

// The longest configuration file read: far more than any real one.
inline constexpr std::size_t kMaxConfigurationFileBytes = 1 << 20;

// Reads the configuration file at `path` (UTF-8 JSON, at most 1 MiB); messages name the file
// ("<path>: " and why, the path as it is).
ports::Expected<LoadedConfiguration, text::Message> ReadConfigurationFile(const std::string& path,
                                                                          const Clock& clock);

// Whether `path` names an image file: it ends in ".bin" (any case); everything else is JSON.
bool IsImagePath(std::string_view path);

}  // namespace config
