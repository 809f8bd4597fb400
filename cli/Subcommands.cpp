// The subcommands of `zeptu`: each maps its arguments to one command of the command layer, or
// to the configuration files, and its result to output and an exit status.
#include "cli/Subcommands.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <iostream>
#include <nlohmann/json.hpp>

#include "cli/ExitStatus.h"
#include "commands/Commands.h"
#include "commands/ImageWipe.h"
#include "commands/PackFields.h"
#include "config/ConfigFile.h"
#include "config/FileAccess.h"
#include "config/ImageFile.h"
#include "config/WindowDefaults.h"
#include "device/ReportExchange.h"

namespace cli {

namespace {

using commands::Outcome;

// The ports of one command run, with what they show.
struct Ports {
    Ports(const Session& session, bool showVersionBox)
        : log(session.terminal, session.verbosity),
          progress(session.terminal, session.verbosity),
          dialogs(session.terminal, session.verbosity, showVersionBox) {}

    commands::CommandContext Context(const Session& session) {
        return {session.backend, session.clock, log, progress, dialogs, session.devicePath};
    }

    TerminalLog log;
    TerminalProgress progress;
    TerminalDialogs dialogs;
};

void Error(const Session& session, const std::string& message) {
    session.terminal.Line("zeptu: " + message);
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
    config::ConfigImage image{};
    TerminalDialogs dialogs(session.terminal, session.verbosity, false);
    if (!commands::PackFields(loaded.value->fields, image, session.clock, dialogs)) {
        return std::nullopt;
    }
    return image;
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

// The window's page each group of keys stands on.
const char* PageOf(const std::string& group) {
    if (group == "device") return "Device setup";
    if (group == "dateTime") return "Date/time setup";
    if (group == "weatherUnderground") return "WeatherUnderground";
    return "APRS-IS";
}

std::string Readable(const std::string& json) {
    const auto root = nlohmann::ordered_json::parse(json);
    std::string text;
    for (const auto& [group, members] : root.items()) {
        if (!members.is_object()) continue;
        text += std::string(PageOf(group)) + "\n";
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
            text += "  " + key + ": " + shown + "\n";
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
                if (zeptu.accessDenied) line += " - install the udev rule, see README";
            }
            WriteStdout(line + "\n");
        }
    }
    if (zeptus.empty()) {
        if (session.verbosity != Verbosity::Quiet) Error(session, "no Zeptu found");
        return kExitNoDevice;
    }
    return kExitSuccess;
}

int VersionCommand(const Session& session) {
    Ports ports(session, false);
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
    Ports ports(session, true);
    const commands::ReadResult result = commands::ReadConfiguration(
        ports.Context(session), config::DefaultFormFields(session.clock.Now()), {});
    if (result.outcome == Outcome::NoDevice) return StatusOf(session, result.outcome, ports.log);

    const bool image = raw || (!output.empty() && WantsImage(output, format)) ||
                       (output.empty() && format == FileFormat::Image);
    std::string data;
    if (result.outcome == Outcome::Success || raw) {
        if (image) {
            data = ImageBytes(result.image);
        } else {
            // Printed, the passwords are withheld unless asked for; a file holds everything.
            const config::JsonOptions options{.withholdSecrets =
                                                  output.empty() && !session.showSecrets};
            data = config::ImageToConfigurationJson(result.image, options).value_or("");
        }
    }
    if (!data.empty()) {
        if (output.empty()) {
            WriteStdout(data);
        } else if (const std::string error = config::WriteFileAtomically(output, data, true);
                   !error.empty()) {
            Error(session, error);
            return kExitTransfer;
        }
    }
    if (result.outcome != Outcome::Success) {
        Error(session,
              result.outcome == Outcome::ChecksumError
                  ? "the configuration read has a wrong checksum"
                  : "the read stopped after " + std::to_string(result.pagesRead) + " of 64 pages");
        if (!raw) Error(session, "nothing was saved; --raw saves what arrived, as an image");
    }
    return StatusOf(session, result.outcome, ports.log);
}

int WriteCommand(const Session& session, const std::string& file, FileFormat format, bool verify) {
    std::optional<config::ConfigImage> image = LoadImage(session, file, format);
    if (!image) return kExitUsage;
    const commands::WipeOnExit wipe(*image);

    Ports ports(session, true);
    const commands::WriteResult written =
        commands::WriteConfigurationImage(ports.Context(session), *image);
    if (written.outcome != Outcome::Success || !verify) {
        return StatusOf(session, written.outcome, ports.log);
    }
    const commands::VerifyResult verified =
        commands::VerifyConfiguration(ports.Context(session), *image);
    return StatusOf(session, verified.outcome, ports.log);
}

int UpgradeCommand(const Session& session, const std::string& firmware, bool yes) {
    if (!yes) {
        if (::isatty(::fileno(stdin)) != 1 || !session.terminal.IsTerminal()) {
            Error(session, "an upgrade needs confirmation: run it on a terminal, or give --yes");
            return kExitUsage;
        }
        std::error_code error;
        const auto size = std::filesystem::file_size(firmware, error);
        std::cerr << "Upgrade the Zeptu's firmware with " << firmware;
        if (!error) std::cerr << " (" << size << " bytes)";
        std::cerr << "? Do not unplug it until the upgrade has ended. [y/N] " << std::flush;
        std::string answer;
        std::getline(std::cin, answer);
        if (answer != "y" && answer != "Y" && answer != "yes") {
            Error(session, "upgrade not started");
            return kExitDeclined;
        }
    }
    Ports ports(session, true);
    ports.dialogs.chosenFile = firmware;
    const commands::UpgradeResult result = commands::UpgradeFirmware(ports.Context(session));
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
    std::optional<config::ConfigImage> image = LoadImage(session, file, FileFormat::Json);
    if (!image) return kExitUsage;
    const commands::WipeOnExit wipe(*image);
    if (const std::string error = config::WriteFileAtomically(output, ImageBytes(*image), true);
        !error.empty()) {
        Error(session, error);
        return kExitUsage;
    }
    return kExitSuccess;
}

}  // namespace cli
