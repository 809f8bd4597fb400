// The firmware file named on the command line, checked whole before any device is looked for.
#pragma once

#include <string>

namespace cli {

// Why `path` cannot be a Zeptu's firmware, in one line naming the file, or an empty text when
// it can be sent: it must exist, be a regular file, be neither empty nor longer than
// firmware::kFirmwareBufferSize ("fw.bin: 54273 bytes; a Zeptu takes at most 54272"), and not be
// one of this program's configuration files (a backup is written with `zeptu write`).
std::string CheckFirmwareFile(const std::string& path);

}  // namespace cli
