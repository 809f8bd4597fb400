// A configuration file by name.
#include "config/ConfigurationFile.h"

#include <algorithm>
#include <cctype>

#include "config/FileRefusal.h"
#include "files/FileAccess.h"

namespace config {

ports::Expected<LoadedConfiguration, text::Message> ReadConfigurationFile(const std::string& path,
                                                                          const Clock& clock) {
    const auto text = files::ReadSmallFile(path, kMaxConfigurationFileBytes);
    if (!text) return ports::Fail(text.Error());
    auto loaded = ReadConfigurationJson(*text, clock);
    if (!loaded) return ports::Fail(RefusalOf(text::Message::Verbatim(path), loaded.Error()));
    return loaded;
}

bool IsImagePath(std::string_view path) {
    if (path.size() < 4) return false;
    std::string end(path.substr(path.size() - 4));
    std::transform(end.begin(), end.end(), end.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return end == ".bin";
}

}  // namespace config
