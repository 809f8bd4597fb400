// The subcommands of `zeptu`: each maps its arguments to one command of the command layer, or
// to the configuration files, and its result to output and an exit status.
#include "cli/Subcommands.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>
#include <utility>

#include "cli/ExitStatus.h"
#include "cli/FirmwareFileCheck.h"
#include "commands/Commands.h"
#include "commands/ImageWipe.h"
#include "commands/Interruption.h"
#include "commands/PackFields.h"
#include "config/ConfigFields.h"
#include "config/ConfigFile.h"
#include "config/FileAccess.h"
#include "config/ImageFile.h"
#include "config/PrintableText.h"
#include "config/WindowDefaults.h"
#include "device/AccessHint.h"
#include "device/ReportExchange.h"

namespace cli {

namespace {

using commands::Outcome;

// The ports of one command run, with what they show.
struct Ports {
    explicit Ports(const Session& session)
        : log(session.terminal, session.verbosity), progress(session.terminal, session.verbosity) {}

    commands::CommandContext Context(const Session& session,
                                     const std::atomic<bool>* stop = nullptr) {
        return {session.backend, session.clock, log, progress, session.devicePath, stop};
    }

    TerminalLog log;
    TerminalProgress progress;
};

void Error(const Session& session, const std::string& message) {
    session.terminal.Line("zeptu: " + message);
}

// A refusal as a terminal tells it: one "zeptu: <text>" line, whatever box the window would use.
void Refused(const Session& session, const commands::Refusal& refusal) {
    Error(session, refusal.text);
}

// The status for how a command ended. A quiet run that failed still says why, with the line the
// log ended on.
int StatusOf(const Session& session, Outcome outcome, const TerminalLog& log) {
    switch (outcome) {
        case Outcome::Success:
            return kExitSuccess;
        case Outcome::Cancelled:
        case Outcome::Refused:
            return kExitUsage;
        case Outcome::NoDevice:
        case Outcome::TransferFailed:
        case Outcome::ChecksumError:
        case Outcome::VerifyFailed:
        case Outcome::Stopped:
            break;
    }
    if (session.verbosity == Verbosity::Quiet && !log.LastLine().empty()) {
        Error(session, log.LastLine());
    }
    return outcome == Outcome::NoDevice ? kExitNoDevice : kExitTransfer;
}

bool WantsImage(const std::string& path, FileFormat format) {
    if (format == FileFormat::ByExtension) return config::IsImagePath(path);
    return format == FileFormat::Image;
}

void WriteStdout(const std::string& data) {
    std::fwrite(data.data(), 1, data.size(), stdout);
    std::fflush(stdout);
}

std::string ImageBytes(const config::ConfigImage& image) {
    return std::string(image.begin(), image.end());
}

// `-o -`, or no -o at all: standard output.
bool IsStandardOutput(const std::string& output) {
    return output.empty() || output == "-";
}

// An image holds both passwords in the clear and is binary: it goes to standard output only
// into a pipe or a file, and only when asked for with --show-secrets. Says why it may not.
bool MayPrintImage(const Session& session) {
    if (::isatty(::fileno(stdout)) == 1) {
        Error(session,
              "an image is binary and holds the passwords: it is not printed on a terminal; "
              "give -o FILE");
        return false;
    }
    if (!session.showSecrets) {
        Error(session,
              "an image holds the passwords: give --show-secrets to send it to standard output, "
              "or -o FILE");
        return false;
    }
    return true;
}

// Writes `data` to the output named on the command line (standard output for "-"); says why it
// could not.
bool Deliver(const Session& session, const std::string& output, const std::string& data) {
    if (IsStandardOutput(output)) {
        WriteStdout(data);
        return true;
    }
    if (const std::string error = config::WriteOutputFile(output, data, true); !error.empty()) {
        Error(session, error);
        return false;
    }
    return true;
}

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

// A configuration file of either kind, packed into an image (a JSON file with a fresh stamp and
// checksum, from the PC clock when the file says so), or nothing after saying why.
std::optional<config::ConfigImage> LoadImage(const Session& session, const std::string& file,
                                             FileFormat format) {
    if (WantsImage(file, format)) {
        config::Loaded<config::ConfigImage> image = config::ReadImageFile(file);
        if (!image) Error(session, image.error);
        return image.value;
    }
    const auto loaded = config::ReadConfigurationFile(file, session.clock);
    if (!loaded) {
        Error(session, loaded.error);
        return std::nullopt;
    }
    // Reading the file packed it, with the same checks as a write.
    return loaded.value->image;
}

// The file as JSON (passwords withheld unless asked for), or nothing after saying why.
std::optional<std::string> LoadAsJson(const Session& session, const std::string& file,
                                      FileFormat format) {
    const config::JsonOptions options{.withholdSecrets = !session.showSecrets};
    if (WantsImage(file, format)) {
        const auto image = config::ReadImageFile(file);
        if (!image) {
            Error(session, image.error);
            return std::nullopt;
        }
        return config::ImageToConfigurationJson(*image.value, options);
    }
    const auto loaded = config::ReadConfigurationFile(file, session.clock);
    if (!loaded) {
        Error(session, loaded.error);
        return std::nullopt;
    }
    config::JsonOptions withClock = options;
    withClock.includeDateTime = loaded.value->holdsDateTime;
    return config::WriteConfigurationJson(loaded.value->fields, withClock);
}

// The window's page each group of keys stands on, from the field table.
std::string PageOf(const std::string& group) {
    for (const config::ConfigField& field : config::kConfigFields) {
        if (field.group == group) return std::string(field.page);
    }
    return group;
}

std::string Readable(const std::string& json) {
    const auto root = nlohmann::ordered_json::parse(json);
    std::string text;
    for (const auto& [group, members] : root.items()) {
        if (!members.is_object()) continue;
        text += PageOf(group) + "\n";
        for (const auto& [key, value] : members.items()) {
            std::string shown;
            if (value.is_string()) {
                shown = value.get<std::string>();
            } else if (value.is_null()) {
                shown = "(none)";
            } else if (value.is_object()) {
                shown = "(withheld; --show-secrets shows it)";
            } else {
                shown = value.dump();
            }
            text += "  " + key + ": " + config::PrintableText(shown) + "\n";
        }
    }
    return text;
}

}  // namespace

int ListCommand(const Session& session) {
    const commands::ListResult listed = commands::ListZeptus(session.backend);
    if (listed.outcome != Outcome::Success) {
        // Said even when quiet: it is the reason of the failure.
        Error(session, "HID layer error: " + listed.hidLayerError);
        return kExitNoDevice;
    }
    const std::vector<commands::DeviceListing>& zeptus = listed.zeptus;
    if (session.json) {
        nlohmann::ordered_json list = nlohmann::ordered_json::array();
        for (const auto& zeptu : zeptus) {
            list.push_back({{"path", zeptu.path},
                            {"hardwareId", zeptu.hardwareId},
                            {"product", zeptu.product},
                            {"serial", zeptu.serial},
                            {"openable", zeptu.openable},
                            {"openError", zeptu.openError}});
        }
        WriteStdout(list.dump(2) + "\n");
    } else {
        for (const auto& zeptu : zeptus) {
            std::string line = zeptu.path + "  " + zeptu.hardwareId + "  " +
                               (zeptu.product.empty() ? "-" : zeptu.product) + "  " +
                               (zeptu.serial.empty() ? "-" : zeptu.serial) + "  ";
            if (zeptu.openable) {
                line += "ready";
            } else {
                line += "cannot be opened: " + zeptu.openError;
                if (zeptu.accessDenied) line += device::kAccessHint;
            }
            WriteStdout(config::PrintableText(line) + "\n");
        }
    }
    if (zeptus.empty()) {
        if (session.verbosity != Verbosity::Quiet) Error(session, "no Zeptu found");
        return kExitNoDevice;
    }
    return kExitSuccess;
}

int VersionCommand(const Session& session) {
    Ports ports(session);
    const commands::VersionResult result = commands::QueryVersion(ports.Context(session));
    if (result.outcome != Outcome::Success) {
        if (result.outcome == Outcome::TransferFailed) {
            Error(session, "the Zeptu did not report its firmware version");
        }
        return StatusOf(session, result.outcome, ports.log);
    }
    const std::string version = device::FormatVersionNumber(*result.version);
    if (session.json) {
        WriteStdout(
            nlohmann::ordered_json{{"version", version}, {"hundredths", *result.version}}.dump() +
            "\n");
    } else {
        WriteStdout(version + "\n");
    }
    return kExitSuccess;
}

int ReadCommand(const Session& session, const std::string& output, FileFormat format, bool raw) {
    const bool toStdout = IsStandardOutput(output);
    // What the output itself asks for: an image by --format, or by a file's ".bin".
    const bool outputIsImage =
        format == FileFormat::Image ||
        (!toStdout && format == FileFormat::ByExtension && WantsImage(output, format));
    if (raw && !toStdout && !outputIsImage) {
        Error(session, "--raw saves an image: name the output FILE.bin, or give --format image");
        return kExitUsage;
    }
    if (raw && format == FileFormat::Json) {
        Error(session, "--raw saves an image, not JSON");
        return kExitUsage;
    }
    const bool image = raw || outputIsImage;
    if (image && toStdout && !MayPrintImage(session)) return kExitUsage;

    Ports ports(session);
    const commands::ReadResult result = commands::ReadConfiguration(
        ports.Context(session), config::DefaultFormFields(session.clock.Now()), {});
    if (result.version && session.verbosity != Verbosity::Quiet) {
        session.terminal.Line(device::FormatFirmwareVersion(*result.version));
    }
    if (result.outcome == Outcome::NoDevice) return StatusOf(session, result.outcome, ports.log);
    if (!result.version) Error(session, "the Zeptu did not report its firmware version");

    std::string data;
    if (result.outcome == Outcome::Success || raw) {
        if (image) {
            data = ImageBytes(result.image);
        } else {
            // Printed, the passwords are withheld unless asked for; a file holds everything.
            const config::JsonOptions options{.withholdSecrets = toStdout && !session.showSecrets};
            data = config::ImageToConfigurationJson(result.image, options).value_or("");
        }
    }
    const bool delivered = data.empty() || Deliver(session, output, data);
    commands::WipeText(data);
    if (!delivered) return kExitUsage;
    if (result.outcome != Outcome::Success) {
        Error(session, result.outcome == Outcome::ChecksumError
                           ? "the configuration read has a wrong checksum"
                           : "the read stopped after " + std::to_string(result.pagesRead) + " of " +
                                 std::to_string(config::kPageCount) + " pages");
        if (!raw) Error(session, "nothing was saved; --raw saves what arrived, as an image");
    } else if (result.fields) {
        // An EEPROM that was never written (all zeros) passes its checksum, but holds values
        // that a write refuses.
        config::ConfigImage repacked{};
        const commands::WipeOnExit wipe(repacked);
        if (const auto refusal = commands::PackFields(*result.fields, repacked, session.clock)) {
            Error(session,
                  "this configuration would be refused by 'zeptu write': " + refusal->text +
                      "; a file saved from it cannot be written back as it is");
        }
    }
    return StatusOf(session, result.outcome, ports.log);
}

int WriteCommand(const Session& session, const std::string& file, FileFormat format, bool verify) {
    std::optional<config::ConfigImage> image = LoadImage(session, file, format);
    if (!image) return kExitUsage;
    const commands::WipeOnExit wipe(*image);

    Ports ports(session);
    const auto [written, signal] =
        Shielded(session, "write", "the Zeptu's configuration incomplete", [&](const auto* stop) {
            return commands::WriteConfigurationImage(ports.Context(session, stop), *image);
        });
    if (written.outcome == Outcome::Stopped) {
        Error(session, "Stopped after page " + std::to_string(written.pagesDone) + " of " +
                           std::to_string(config::kPageCount) +
                           ": the Zeptu's configuration is incomplete. Write it again "
                           "before using the station.");
        return ExitStoppedBy(signal);
    }
    if (written.outcome != Outcome::Success) return StatusOf(session, written.outcome, ports.log);
    if (signal != 0) {
        Error(session, "the write has finished; it was not read back to verify it");
        return ExitStoppedBy(signal);
    }
    if (!verify) return kExitSuccess;
    const commands::VerifyResult verified =
        commands::VerifyConfiguration(ports.Context(session), *image);
    return StatusOf(session, verified.outcome, ports.log);
}

int UpgradeCommand(const Session& session, const std::string& firmware, bool yes) {
    if (const std::string refusal = CheckFirmwareFile(firmware); !refusal.empty()) {
        Error(session, refusal);
        return kExitUsage;
    }
    if (!yes) {
        if (::isatty(::fileno(stdin)) != 1 || !session.terminal.IsTerminal()) {
            Error(session, "an upgrade needs confirmation: run it on a terminal, or give --yes");
            return kExitUsage;
        }
        std::error_code error;
        const auto size = std::filesystem::file_size(firmware, error);
        std::cerr << "Upgrade the Zeptu's firmware with " << config::PrintableText(firmware);
        if (!error) std::cerr << " (" << size << " bytes)";
        std::cerr << "? Do not unplug it until the upgrade has ended. [y/N] " << std::flush;
        std::string answer;
        std::getline(std::cin, answer);
        if (answer != "y" && answer != "Y" && answer != "yes") {
            Error(session, "upgrade not started");
            return kExitDeclined;
        }
    }
    Ports ports(session);
    const auto [result, signal] =
        Shielded(session, "upgrade", "the Zeptu without working firmware", [&](const auto* stop) {
            return commands::UpgradeFirmware(ports.Context(session, stop),
                                             [&firmware] { return firmware; });
        });
    const std::string incomplete =
        "the Zeptu's firmware is incomplete. Run the upgrade again before unplugging the Zeptu.";
    if (result.outcome == Outcome::Stopped) {
        Error(session, "Stopped after page " + std::to_string(result.pagesDone) + " of " +
                           std::to_string(result.pageCount) + ": " + incomplete);
        return ExitStoppedBy(signal);
    }
    if (result.outcome == Outcome::TransferFailed) {
        const int status = StatusOf(session, result.outcome, ports.log);
        Error(session, "The upgrade failed at page " + std::to_string(result.pagesDone + 1) +
                           " of " + std::to_string(result.pageCount) + ": " + incomplete);
        return status;
    }
    if (result.refusal) Refused(session, *result.refusal);
    if (result.outcome == Outcome::Success && signal != 0) {
        Error(session, "the upgrade has finished");
        return ExitStoppedBy(signal);
    }
    return StatusOf(session, result.outcome, ports.log);
}

int ShowCommand(const Session& session, const std::string& file, FileFormat format) {
    const std::optional<std::string> json = LoadAsJson(session, file, format);
    if (!json) return kExitUsage;
    WriteStdout(session.json ? *json : Readable(*json));
    return kExitSuccess;
}

int PackCommand(const Session& session, const std::string& file, const std::string& output) {
    if (config::IsImagePath(file)) {
        Error(session, file + ": already an image; pack takes a JSON configuration file");
        return kExitUsage;
    }
    if (!IsStandardOutput(output) && config::IsSameFile(file, output)) {
        Error(session, output + ": is the input file; give another name for the image");
        return kExitUsage;
    }
    if (IsStandardOutput(output) && !MayPrintImage(session)) return kExitUsage;
    std::optional<config::ConfigImage> image = LoadImage(session, file, FileFormat::Json);
    if (!image) return kExitUsage;
    const commands::WipeOnExit wipe(*image);
    std::string bytes = ImageBytes(*image);
    const bool delivered = Deliver(session, output, bytes);
    commands::WipeText(bytes);
    return delivered ? kExitSuccess : kExitUsage;
}

}  // namespace cli
