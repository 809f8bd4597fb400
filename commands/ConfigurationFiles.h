// The window's File menu without the window: opening a configuration file into the fields and
// saving the fields as one, with the same checks and messages as "Write to device".
#pragma once

#include <string>

#include "commands/Refusal.h"
#include "config/Clock.h"
#include "config/FormFields.h"
#include "ports/Expected.h"
#include "ports/StatusLog.h"

namespace commands {

// The fields an opened file gives, or why it was refused.
using OpenedConfiguration = ports::Expected<config::FormFields, Refusal>;

// Done when the file was saved, else why not.
using SavedConfiguration = ports::Expected<ports::Done, Refusal>;

// Opens the configuration file at `path` (an image when it ends in ".bin", else JSON) over
// `current`, and returns the fields to show; logs "Configuration loaded from <path>".
// A JSON file sets every field it holds (a missing key: its start-up default), the clock switch
// and the date and time only when it has its "dateTime" group; an image sets what a read from
// the device sets. A file that fails any check changes nothing: the refusal (an information box,
// caption "Open configuration") says why, and nothing is logged.
OpenedConfiguration OpenConfigurationFile(const std::string& path,
                                          const config::FormFields& current,
                                          const config::Clock& clock, ports::StatusLog& log);

// Saves `fields` to `path`: as JSON, or as the packed 2048-byte image when `path` ends in
// ".bin". The fields are first checked as "Write to device" checks them (PackFields' refusal)
// and nothing is saved when one fails. The file is written atomically and readable by its owner
// only (it holds passwords). Logs "Configuration saved to <path>"; a file that cannot be written
// is refused with an information box (caption "Save configuration") saying why.
SavedConfiguration SaveConfigurationFile(const std::string& path, const config::FormFields& fields,
                                         const config::Clock& clock, ports::StatusLog& log);

}  // namespace commands
