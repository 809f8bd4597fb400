// What the subcommands of `zeptu` share: how they speak (one line of their own, the window's
// log only when verbose), where their data goes, how they load a configuration and write one
// to the Zeptu.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include "cli/Subcommands.h"
#include "cli/TerminalPorts.h"
#include "commands/Commands.h"
#include "commands/Interruption.h"
#include "config/ConfigFile.h"
#include "config/ConfigImage.h"
#include "device/DeviceUnavailable.h"

namespace cli {

// The pages one read, write or verify of the configuration moves.
inline constexpr int kConfigurationPages = static_cast<int>(config::kPageCount);

// The ports of one command run, with what they show. A command of several phases gives the pages
// of them all (`plannedPages`), and uses these same ports for each: they show one bar.
struct Ports {
    explicit Ports(const Session& session, int plannedPages = 0)
        : log(session.terminal, session.verbosity),
          progress(session.terminal, session.verbosity, plannedPages) {}

    commands::CommandContext Context(const Session& session,
                                     const std::atomic<bool>* stop = nullptr) {
        return {session.backend,    session.clock, log,         progress,
                session.devicePath, stop,          session.hold};
    }

    TerminalLog log;
    TerminalProgress progress;
};

// "zeptu: <message>" on standard error, always.
void Error(const Session& session, const std::string& message);

// A line saying how a command went, unless quiet.
void Note(const Session& session, const std::string& message);

// Tells how a command ended, in one line, and returns the exit status, both as the outcome's
// row of kEndings (cli/OutcomeTable.h) says: `done` on success (unless quiet; nothing when
// empty), `failed` when a transfer, a checksum or a verify failed, and when the device could not
// be used, `unavailable`'s line ("Zeptu not found.", in use, could not be opened, the HID layer
// failed) unless verbose already showed it in the log. A refusal or a cancel was told by the
// caller. A result whose outcome is NoDevice always says why (`unavailable`); one that does not
// is a fault of this program, thrown as std::bad_optional_access.
int Finish(const Session& session, commands::Outcome outcome,
           const std::optional<device::DeviceUnavailable>& unavailable, const std::string& done,
           const std::string& failed);

// Says why the Zeptu could not be used when no log line has said it (a listing, a question's
// quiet query), even when quiet, and returns the exit status of kEndings' NoDevice row.
int Unusable(const Session& session, const device::DeviceUnavailable& reason);

// "1 page", "64 pages".
std::string PagesText(std::uint32_t pages);

// How a read of the configuration failed: "the read stopped after 20 of 64 pages", or "the
// configuration read has a wrong checksum".
std::string ReadFailure(const commands::ReadResult& result);

// Whether `path` (with --format `format`) names an image rather than JSON.
bool WantsImage(const std::string& path, FileFormat format);

// Data on standard output, flushed.
void WriteStdout(const std::string& data);

std::string ImageBytes(const config::ConfigImage& image);

// `-o -`, or no -o at all: standard output.
bool IsStandardOutput(const std::string& output);

// An image holds both passwords in the clear and is binary: it goes to standard output only
// into a pipe or a file, and only when asked for with --show-secrets. Says why it may not.
bool MayPrintImage(const Session& session);

// Writes `data` to the output named on the command line (standard output for "-"); says why it
// could not.
bool Deliver(const Session& session, const std::string& output, const std::string& data);

// Runs `step` (given the stop flag) shielded from the first interruption, which only prints that
// the `what` is finishing and that stopping now would leave `leaves`. Returns the step's result
// and the signal that came meanwhile (0: none).
template <typename Step>
auto Shielded(const Session& session, const std::string& what, const std::string& leaves,
              Step&& step) {
    const commands::InterruptionShield shield(
        std::string(session.terminal.IsTerminal() ? "\r\033[K" : "") + "zeptu: finishing the " +
        what + "; stopping now would leave " + leaves +
        ". Interrupt again to stop after the current page.\n");
    auto result = step(shield.StopFlag());
    return std::pair{std::move(result), shield.ReceivedSignal()};
}

// A configuration named on the command line, loaded: as an image (a JSON file packed with a
// fresh stamp and checksum, from the PC clock when the file says so) and, for a JSON file, what
// the file holds.
struct Configuration {
    config::ConfigImage image{};
    std::optional<config::LoadedConfiguration> file;  // only for a JSON file; its image is in
                                                      // `image`, wiped here
};

// Loads the configuration file `file`, or standard input for "-" (JSON unless --format image),
// or says why not. Whoever holds the result wipes its image.
std::optional<Configuration> LoadConfiguration(const Session& session, const std::string& file,
                                               FileFormat format);

// The configuration as JSON (passwords withheld unless asked for): an image shows what a read
// shows; a JSON file keeps its "dateTime" group when it has one.
std::string AsJson(const Configuration& configuration, bool withholdSecrets);

// Writes `image` to the Zeptu (shielded from the first interruption) and, when `verify`, reads
// it back to compare, through `ports` (planned for these phases and any before them); says how
// it ended, in one line, and returns the exit status.
int WriteAndVerify(const Session& session, Ports& ports, const config::ConfigImage& image,
                   bool verify);

}  // namespace cli
