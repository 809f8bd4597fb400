// A firmware file the loader refused, as zeptu tells it.
#include "cli/FirmwareRefusalText.h"

namespace cli {

// Maps the loader's failure kind to one line starting with the path, taking systemText, size or
// configuration from the failure only for the kind that needs it. Several wordings also stand in
// CheckFirmwareFile, so a change to one belongs in both.
std::string FirmwareRefusalText(const std::string& path, const firmware::LoadFailure& failure) {
    using Kind = firmware::LoadFailure::Kind;
    switch (failure.kind) {
        case Kind::Missing:
            return path + ": " + failure.systemText;
        case Kind::NotRegularFile:
            return path + ": not a regular file";
        case Kind::CannotOpen:
            return path + ": cannot be opened";
        case Kind::CannotRead:
            return path + ": cannot be read";
        case Kind::TooLong:
            return path + ": " + std::to_string(failure.size) + " bytes; a Zeptu takes at most " +
                   std::to_string(firmware::kFirmwareBufferSize);
        case Kind::Empty:
            return path + ": empty; a firmware file holds the firmware's bytes";
        // Leaves the switch for the shared ending below, which builds the text for both
        // configuration forms.
        case Kind::Configuration:
            break;
    }
    // Any value other than Json is worded as an image.
    const bool json = failure.configuration == config::ConfigurationKind::Json;
    return path + (json ? ": a Zeptu configuration file (JSON)" : ": a Zeptu configuration image") +
           ", not firmware; 'zeptu write " + path + "' writes it to the Zeptu";
}

}  // namespace cli
