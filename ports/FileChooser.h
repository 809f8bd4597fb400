// The dialogs that choose a configuration file for the window's File menu. Every call returns
// only after the user closed the dialog.
#pragma once

#include <optional>
#include <string>

#include "config/ConfigurationKind.h"

namespace ports {

// A file chosen to save to, with the kind the user picked in the dialog's type list: JSON text,
// or the raw 2048-byte EEPROM image.
struct SaveChoice {
    std::string path;
    config::ConfigurationKind kind = config::ConfigurationKind::Json;

    bool operator==(const SaveChoice&) const = default;
};

class FileChooser {
  public:
    virtual ~FileChooser() = default;
    // The open dialog for a configuration file (JSON or image). Returns the chosen file's full
    // path in the file system's encoding, or nothing when the user cancelled.
    virtual std::optional<std::string> OpenConfigurationPath() = 0;
    // The save dialog for a configuration file; the user picks the kind from the dialog's type
    // list. Returns the chosen path in the file system's encoding (it may lack an extension)
    // and that kind, or nothing when the user cancelled.
    virtual std::optional<SaveChoice> SaveConfigurationPath() = 0;
};

}  // namespace ports
