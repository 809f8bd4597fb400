// The yardstick of the front ends' benchmarks: a plain hidapi loop that sends the requests a
// command sends, to the same emulated Zeptu, with nothing around it (no log, no bar, no ports).
#pragma once

#include <string>

namespace bench {

// "Write to device": one session, 64 page writes.
void PlainWrite();
// "Read from device": one session of 64 page reads, then one session for the version.
void PlainRead();
// "Upgrade firmware" of the 54272-byte file at `path`: one session, 1696 page writes.
void PlainUpgrade(const std::string& path);

}  // namespace bench
