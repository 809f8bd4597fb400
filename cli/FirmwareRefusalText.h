// A firmware file the loader refused, as zeptu tells it: one line naming the file.
#pragma once

#include <string>

#include "firmware/FirmwareFile.h"

namespace cli {

// Why the file `path` cannot be a Zeptu's firmware, in one line that starts with `path`: e.g.
// "fw.bin: No such file or directory", "fw.bin: not a regular file", "fw.bin: 54273 bytes; a
// Zeptu takes at most 54272", "fw.bin: empty; ...", or, for a configuration file, what it is and
// that 'zeptu write' writes it.
std::string FirmwareRefusalText(const std::string& path, const firmware::LoadFailure& failure);

}  // namespace cli
