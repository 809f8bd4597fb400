// The firmware file named on the command line, checked whole before any device is looked for.
#include "cli/FirmwareFileCheck.h"

#include <filesystem>

#include "config/ConfigurationKind.h"
#include "config/FileAccess.h"
#include "config/Files.h"
#include "firmware/FirmwareUpgrade.h"

namespace cli {

// Turns a path into either an empty text, which means it may be sent, or the first reason found
// against it. The checks run from cheap to costly: file status, then size, then the content
// itself.
std::string CheckFirmwareFile(const std::string& path) {
    namespace fs = std::filesystem;
    const fs::path name = config::PathFromUtf8(path);
    std::error_code error;
    const fs::file_status status = fs::status(name, error);
    if (error) return path + ": " + error.message();
    // Comes before the size and the read, which make sense only for a regular file; a link to one
    // passes, since status() follows links.
    if (!fs::is_regular_file(status)) return path + ": not a regular file";
    const std::uintmax_t size = fs::file_size(name, error);
    if (error) return path + ": " + error.message();
    if (size == 0) return path + ": empty; a firmware file holds the firmware's bytes";
    if (size > firmware::kFirmwareBufferSize) {
        return path + ": " + std::to_string(size) + " bytes; a Zeptu takes at most " +
               std::to_string(firmware::kFirmwareBufferSize);
    }
    // Read only to be recognised, then dropped. A failed read's message goes out unchanged,
    // without the path put in front.
    const auto content = config::ReadSmallFile(path, firmware::kFirmwareBufferSize);
    if (!content) return content.Error();
    switch (config::RecogniseConfiguration(*content)) {
        case config::ConfigurationKind::Json:
            return path + ": a Zeptu configuration file (JSON), not firmware; 'zeptu write " +
                   path + "' writes it to the Zeptu";
        case config::ConfigurationKind::Image:
            return path + ": a Zeptu configuration image, not firmware; 'zeptu write " + path +
                   "' writes it to the Zeptu";
        // Nothing recognised is the one result that lets the file through.
        case config::ConfigurationKind::None:
            break;
    }
    return {};
}

}  // namespace cli
