// How a refusal of a configuration file names what it refuses: the file's path or a key in it
// (as they are, never translated), then why.
#pragma once

#include "text/Message.h"

namespace config {

// What a refusal names when it is about no key of the file: "configuration file".
text::Message TheWholeFile();

// "<where>: <why>": `where` a path, a key's path in the file or TheWholeFile().
text::Message RefusalOf(text::Message where, text::Message why);

}  // namespace config
