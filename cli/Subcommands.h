// The subcommands of `zeptu`, each returning the program's exit status (cli/ExitStatus.h).
#pragma once

#include <string>
#include <vector>

#include "cli/TerminalPorts.h"
#include "config/Clock.h"
#include "device/DeviceHold.h"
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
    // The command's hold on its Zeptu (one command per run of the program): every device
    // session of the command uses it, from the first exchange to the last. Null: each step of
    // the command holds the Zeptu for itself only.
    device::DeviceHold* hold = nullptr;
};

int ListCommand(const Session& session);
int VersionCommand(const Session& session);
int ReadCommand(const Session& session, const std::string& output, FileFormat format, bool raw);
int WriteCommand(const Session& session, const std::string& file, FileFormat format, bool verify);
int UpgradeCommand(const Session& session, const std::string& firmware, bool yes);
int ShowCommand(const Session& session, const std::string& file, FileFormat format);
int PackCommand(const Session& session, const std::string& file, const std::string& output);

// `zeptu diff A [B]`: the Zeptu against file A, or file A against file B, key by key. 0 when
// they are equal, 1 when they differ.
int DiffCommand(const Session& session, const std::string& a, const std::string& b,
                FileFormat format);
// `zeptu get KEY...`: the keys' values from the Zeptu, or from `file` when one is named.
int GetCommand(const Session& session, const std::vector<std::string>& keys,
               const std::string& file, FileFormat format);
// `zeptu set KEY=VALUE...`: reads the Zeptu, changes the keys, checks, writes and verifies.
int SetCommand(const Session& session, const std::vector<std::string>& assignments,
               const std::string& backup, bool dryRun);

// `--device serial:SERIAL`: the path of the Zeptu with that serial, put into `devicePath`.
// Any other value is left as it is. Says why and returns false when none has it.
bool ChooseDeviceBySerial(device::HidBackend& backend, Terminal& terminal, std::string& devicePath);

}  // namespace cli
