// A firmware file, loaded once: read whole and checked before any device is asked anything, then
// handed on as a FirmwareImage, or why the file is no firmware, as data.
#pragma once

#include <cstdint>
#include <string>

#include "config/ConfigurationKind.h"
#include "firmware/FirmwareImage.h"
#include "ports/Expected.h"

namespace firmware {

// Why a file is no firmware for the Zeptu. Each front end words it: the window in its boxes,
// zeptu in one line with the file's name.
struct LoadFailure {
    enum class Kind {
        Missing,         // nothing is found at the name, or it cannot be followed: `systemText`
        NotRegularFile,  // a folder, a FIFO, a device or a socket: never read
        CannotOpen,      // the system refused to open it: `systemText`
        CannotRead,      // a read failed (`systemText`), or gave fewer bytes than the file's size
        TooLong,         // more than kFirmwareBufferSize bytes: `size`
        Empty,           // 0 bytes
        Configuration,   // one of this program's configuration files (`configuration` says
                         // which): a backup taken for firmware by mistake
    };
    Kind kind = Kind::Missing;
    std::string systemText{};  // the system's own text of the failure, where it gave one
    std::uintmax_t size = 0;   // TooLong: the file's size (may pass 4 GiB)
    config::ConfigurationKind configuration = config::ConfigurationKind::None;

    bool operator==(const LoadFailure&) const = default;
};

using LoadedFirmware = ports::Expected<FirmwareImage, LoadFailure>;

// Reads the file at `path` (UTF-8) once, whole, and checks it; touches no device. The first
// failure found, in this order: Missing, NotRegularFile (refused before it is opened, so a FIFO
// never hangs it), CannotOpen, TooLong, CannotRead, Empty, Configuration (its bytes, which hold
// passwords, are wiped: a backup sent as firmware would leave the Zeptu without working
// firmware). The file is closed again before this returns.
LoadedFirmware LoadFirmware(const std::string& path);

}  // namespace firmware
