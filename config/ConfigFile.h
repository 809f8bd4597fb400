// The configuration file: the window's fields as JSON, one key per field, grouped like the
// window's pages (docs/configuration-format.md describes every key). Reading and writing go
// through the field table and the window's own validation, so a file can never carry a value the
// window would refuse, and the window's messages are the messages.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "config/Clock.h"
#include "config/ConfigImage.h"
#include "config/FormFields.h"
#include "ports/Expected.h"
#include "text/Message.h"

namespace config {

inline constexpr std::string_view kConfigFormatName = "zeptu-configuration";
inline constexpr int kConfigFormatVersion = 1;

// What a configuration file holds, as the window's fields.
struct LoadedConfiguration {
    FormFields fields;           // every field: the file's value, else the start-up default
    bool holdsDateTime = false;  // the file has its "dateTime" group (the clock switch and fields)
    ConfigImage image{};  // `fields` packed as "Write to device" packs them, stamped from the clock
};

// Reads a configuration file: what it holds, or the message that refuses it. A missing key takes
// the window's start-up default (the date and time from `clock`). Refused, with a message naming
// the key: text that is not JSON or not UTF-8
// (the message gives its line and column), a NUL byte anywhere, nesting deeper than 8 levels,
// another format or a newer version, an unknown or repeated key, a value of the wrong type, a
// value that does not fit its field (an address that is not four dotted numbers, an item text
// the box does not list, a server row with an address but no port or the reverse), a withheld
// password or any other key withheld, and any value the window's "Write to device" would refuse
// (with its message, e.g. "aprsIs.server1Port: (APRS-IS) Server Port 1 - range error (0 -
// 65535)."). A message never quotes a password, and quotes other text of the file (a key, a
// value) only as an Excerpt: escaped and at most about 40 characters, and never translated.
ports::Expected<LoadedConfiguration, text::Message> ReadConfigurationJson(std::string_view text,
                                                                          const Clock& clock);

struct JsonOptions {
    bool includeDateTime = true;   // write the "dateTime" group
    bool withholdSecrets = false;  // write the two passwords as {"withheld": true}
};

// Writes `fields` as a configuration file: UTF-8 without byte-order mark, "\n" line ends, two
// spaces of indentation, a final line end. The fields must pass the window's validation
// (BuildConfigImage): numbers are written as numbers, and a server row the window would skip
// (one of its five boxes empty) as "" and null.
std::string WriteConfigurationJson(const FormFields& fields, const JsonOptions& options = {});

// What a read of `image` shows, as a configuration file without the "dateTime" group (a read
// does not show the date and time). Nothing when the image's checksum does not match.
std::optional<std::string> ImageToConfigurationJson(const ConfigImage& image,
                                                    const JsonOptions& options = {});

// Every key of the configuration file as "group.key", in the order the file holds them.
std::vector<std::string> ConfigurationKeyPaths();

// Whether the key "group.key" holds a password.
bool IsPasswordKey(std::string_view path);

}  // namespace config
