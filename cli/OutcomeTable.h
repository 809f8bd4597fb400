// The one table of how a command's outcome ends a run of `zeptu`: the exit status, and what the
// run's one line of its own says (cli/SubcommandParts.h: Finish).
#pragma once

#include <array>
#include <cstddef>

#include "cli/ExitStatus.h"
#include "commands/Commands.h"

namespace cli {

// What the one line says for an outcome.
enum class Says {
    Done,     // the command's line of success, unless quiet (none when it has no such line)
    Nothing,  // nothing more: the command has told it already (the refusal)
    Reason,   // why the Zeptu could not be used, in the log's words (device::UnavailableLine),
              // unless verbose has shown that very line already; said even when quiet
    Failure,  // the command's line of failure (what stopped where, and what it left); said even
              // when quiet
};

struct Ending {
    commands::Outcome outcome;
    int status;
    Says says;
};

// One row per outcome, in the order commands::Outcome lists them.
inline constexpr std::array kEndings{
    Ending{commands::Outcome::Success, kExitSuccess, Says::Done},
    Ending{commands::Outcome::Refused, kExitUsage, Says::Nothing},
    Ending{commands::Outcome::Cancelled, kExitUsage, Says::Nothing},
    Ending{commands::Outcome::NoDevice, kExitNoDevice, Says::Reason},
    Ending{commands::Outcome::TransferFailed, kExitTransfer, Says::Failure},
    Ending{commands::Outcome::ChecksumError, kExitTransfer, Says::Failure},
    Ending{commands::Outcome::VerifyFailed, kExitTransfer, Says::Failure},
    // A stop that an interruption asked for is told, and ends with ExitStoppedBy(signal), by
    // the command that was shielded from it (cli/SubcommandParts.h: Shielded); this row is a
    // stop without one.
    Ending{commands::Outcome::Stopped, kExitTransfer, Says::Failure},
};

// The row of `outcome`.
constexpr const Ending& EndingOf(commands::Outcome outcome) {
    return kEndings[static_cast<std::size_t>(outcome)];
}

static_assert(
    [] {
        for (std::size_t row = 0; row < kEndings.size(); ++row) {
            if (static_cast<std::size_t>(kEndings[row].outcome) != row) return false;
        }
        return kEndings.size() == static_cast<std::size_t>(commands::Outcome::Stopped) + 1;
    }(),
    "kEndings holds every outcome once, in the order of commands::Outcome");

}  // namespace cli
