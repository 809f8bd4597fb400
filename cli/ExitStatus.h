// The exit statuses of `zeptu`, as its --help and manual page list them.
#pragma once

namespace cli {

inline constexpr int kExitSuccess = 0;
inline constexpr int kExitDeclined = 1;   // the user answered no; nothing was sent
inline constexpr int kExitDiffers = 1;    // `diff`: the configurations differ (as diff(1))
inline constexpr int kExitUsage = 2;      // bad usage or an invalid file; nothing was sent
inline constexpr int kExitNoDevice = 3;   // no Zeptu found, it could not be opened, or in use
inline constexpr int kExitTransfer = 4;   // a transfer, a checksum or a verify failed
inline constexpr int kExitInternal = 70;  // an internal error (sysexits.h: EX_SOFTWARE)

// Stopped by `signal` (a second interruption of a write or an upgrade), as a shell reports it.
constexpr int ExitStoppedBy(int signal) {
    return 128 + signal;
}

}  // namespace cli
