// The subcommands of `zeptu`, each returning the program's exit status (cli/ExitStatus.h).
#pragma once

#include <string>

#include "cli/TerminalPorts.h"
#include "config/Clock.h"
#include "device/HidBackend.h"

namespace cli {

enum class FileFormat { ByExtension, Json, Image };

// What every subcommand takes from the command line and the machine.
struct Session {
    device::HidBackend& backend;
    const config::Clock& clock;
    Terminal& terminal;
    Verbosity verbosity = Verbosity::Normal;
    std::string devicePath;    // empty: the first Zeptu
    bool json = false;         // data as JSON
    bool showSecrets = false;  // passwords printed
};

int ListCommand(const Session& session);
int VersionCommand(const Session& session);
int ReadCommand(const Session& session, const std::string& output, FileFormat format, bool raw);
int WriteCommand(const Session& session, const std::string& file, FileFormat format, bool verify);
int UpgradeCommand(const Session& session, const std::string& firmware, bool yes);
int ShowCommand(const Session& session, const std::string& file, FileFormat format);
int PackCommand(const Session& session, const std::string& file, const std::string& output);

}  // namespace cli
