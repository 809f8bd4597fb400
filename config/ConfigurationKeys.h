// The keys of a configuration file one by one ("weatherUnderground.sendRate"): what differs
// between two configurations, a key's value, and a configuration with some keys changed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ports/Expected.h"

namespace config {

// One key that differs, its values in the file's syntax (JSON: "text", 5, null, true).
struct KeyDifference {
    std::string key;  // "group.key"
    std::string from;
    std::string to;
    bool password = false;
};

// The keys whose values differ between the configuration files `from` and `to` (both as
// WriteConfigurationJson writes them), in the file's order. A key only one of them holds (the
// "dateTime" group of a file beside an image) is not compared.
std::vector<KeyDifference> DiffConfigurations(std::string_view from, std::string_view to);

// What a message may quote of a word typed on the command line that may be KEY=VALUE: the
// part before the first "=" (escaped and bounded), and "=..." for the rest, which may be a
// password.
std::string TypedKeyText(std::string_view typed);

// Done when "group.key" `path` names a key of the file, else why not ("aprsIs.sendrate: unknown
// key (did you mean 'aprsIs.sendRate'?)").
ports::Expected<ports::Done, std::string> KnownKey(std::string_view path);

// The value of the key `path` in the configuration file `json`, in the file's syntax; empty
// when the file does not hold it.
std::string KeyValue(std::string_view json, std::string_view path);

// One "group.key=value" of the command line.
struct KeyAssignment {
    std::string key;
    std::string value;  // as typed
};

// `json` (as WriteConfigurationJson writes it, every key present) with the keys of `changes`
// set. A value is read in the file's syntax (10, null, true, "text"), except where the key
// holds text, which takes the value as typed unless it is a quoted JSON string: so
// device.ip=10.0.0.7, aprsIs.comment=Roof and aprsIs.server2Port=null all work. Refused with
// KnownKey's message for a key the file does not have, "<key>: not UTF-8 text" for a text that
// is not, "<key>: a number out of range" for a number JSON cannot hold, and "<key>: not a value:
// <value>" for anything else that is not JSON (a password's value shown as "(withheld)"). The
// result is checked by whoever reads it.
ports::Expected<std::string, std::string> AssignKeys(std::string_view json,
                                                     const std::vector<KeyAssignment>& changes);

}  // namespace config
