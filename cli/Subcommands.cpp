// The subcommands of `zeptu`: each maps its arguments to one command of the command layer, or
// to the configuration files, and its result to output and an exit status.
#include "cli/Subcommands.h"

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <iostream>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>
#include <variant>

#include "cli/ExitStatus.h"
#include "cli/FirmwareRefusalText.h"
#include "cli/SubcommandParts.h"
#include "commands/Commands.h"
#include "commands/ImageWipe.h"
#include "commands/Interruption.h"
#include "commands/PackFields.h"
#include "config/ConfigFields.h"
#include "config/ConfigFile.h"
#include "config/ConfigurationFile.h"
#include "config/ImageFile.h"
#include "config/JsonText.h"
#include "config/WindowDefaults.h"
#include "device/AccessHint.h"
#include "device/DeviceUnavailable.h"
#include "device/ReportExchange.h"
#include "files/FileAccess.h"
#include "text/Message.h"
#include "text/PrintableText.h"

namespace cli {

namespace {

using commands::Outcome;

// The window's page each group of keys stands on, from the field table.
std::string PageOf(const std::string& group) {
    for (const config::ConfigField& field : config::kConfigFields) {
        if (field.group == group) return std::string(field.page.source);
    }
    return group;
}

// Takes the JSON that AsJson wrote, so what is withheld there stays withheld here. The ordered
// type keeps groups and keys in the order of that text; the plain one would sort them by name.
std::string Readable(const std::string& json) {
    const auto root = nlohmann::ordered_json::parse(json);
    std::string text;
    for (const auto& [group, members] : root.items()) {
        // A value at the top level that is not a group has no keys to list and is left out.
        if (!members.is_object()) continue;
        text += PageOf(group) + "\n";
        for (const auto& [key, value] : members.items()) {
            std::string shown;
            if (value.is_string()) {
                shown = value.get<std::string>();
            } else if (value.is_null()) {
                shown = "(none)";
            } else if (value.is_object()) {
                // A key's value that is itself an object is taken as the mark of a withheld
                // password, so its content is not printed.
                shown = "(withheld; --show-secrets shows it)";
            } else {
                // Numbers and booleans appear as JSON writes them, such as 80 or true.
                shown = value.dump();
            }
            text += "  " + key + ": " + text::PrintableText(shown) + "\n";
        }
    }
    return text;
}

using Why = device::DeviceUnavailable::Why;

// Why a listed Zeptu's firmware version is unknown: why its session could not use it, in the
// log's words, or that it did not answer the query.
std::string VersionProblem(const std::optional<commands::FirmwareVersion>& version) {
    if (!version) return "not asked";
    if (const auto* unavailable = std::get_if<device::DeviceUnavailable>(&version->Error())) {
        return text::English(device::UnavailableLine(*unavailable));
    }
    return "did not report its firmware version";
}

}  // namespace

int ListCommand(const Session& session) {
    const commands::ListResult listed = commands::ListZeptus(session.backend, true);
    if (listed.outcome != Outcome::Success) {
        // Said even when quiet: it is the reason of the failure.
        return Unusable(session, listed.unavailable.value());
    }
    nlohmann::ordered_json list = nlohmann::ordered_json::array();
    for (const commands::DeviceListing& zeptu : listed.zeptus) {
        const bool inUse = zeptu.unavailable && zeptu.unavailable->why == Why::InUse;
        const bool openable = !zeptu.unavailable;
        const std::string openError = openable || inUse ? "" : zeptu.unavailable->text;
        const bool reported = zeptu.version && zeptu.version->HasValue();
        const std::string versionText =
            reported ? device::FormatVersionNumber(zeptu.version->Value()) : "";
        if (session.json) {
            list.push_back({{"path", zeptu.path},
                            {"hardwareId", zeptu.hardwareId},
                            {"product", zeptu.product},
                            {"serial", zeptu.serial},
                            {"inUse", inUse},
                            {"openable", openable},
                            {"openError", openError},
                            {"firmwareVersion", reported ? nlohmann::ordered_json(versionText)
                                                         : nlohmann::ordered_json()}});
            continue;
        }
        std::string line = zeptu.path + "  " + zeptu.hardwareId + "  " +
                           (zeptu.product.empty() ? "-" : zeptu.product) + "  " +
                           (zeptu.serial.empty() ? "-" : zeptu.serial) + "  ";
        if (inUse) {
            line += "in use by another program";
        } else if (!openable) {
            line += "cannot be opened: " + openError;
            if (zeptu.unavailable->why == Why::AccessRefused)
                line += text::English(device::AccessHint());
        } else if (reported) {
            line += "ready  firmware " + versionText;
        } else {
            line += "ready  firmware unknown: " + VersionProblem(zeptu.version);
        }
        WriteStdout(text::PrintableText(line) + "\n");
    }
    if (session.json) WriteStdout(config::JsonText(list, 2) + "\n");
    if (listed.zeptus.empty()) return Unusable(session, {Why::NotFound, {}});
    return kExitSuccess;
}

bool ChooseDeviceBySerial(device::HidBackend& backend, Terminal& terminal,
                          std::string& devicePath) {
    constexpr std::string_view kPrefix = "serial:";
    if (!devicePath.starts_with(kPrefix)) return true;
    const std::string serial = devicePath.substr(kPrefix.size());
    const commands::ListResult listed = commands::ListZeptus(backend);
    for (const commands::DeviceListing& zeptu : listed.zeptus) {
        if (zeptu.serial == serial) {
            devicePath = zeptu.path;
            return true;
        }
    }
    terminal.Line(listed.outcome != Outcome::Success
                      ? "zeptu: " +
                            text::English(device::UnavailableLine(listed.unavailable.value()))
                      : "zeptu: no Zeptu with serial '" + text::Excerpt(serial) +
                            "' is present ('zeptu list' shows the serials)");
    return false;
}

int VersionCommand(const Session& session) {
    Ports ports(session);
    const commands::VersionResult result = commands::QueryVersion(ports.Context(session));
    // Called before anything is printed, so a failure leaves standard output empty. The line of
    // success is empty because the version is the output.
    const int status = Finish(session, result.outcome, result.unavailable, "",
                              "the Zeptu did not report its firmware version");
    if (status != kExitSuccess) return status;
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
    if (result.outcome == Outcome::NoDevice) {
        return Finish(session, result.outcome, result.unavailable, "", "");
    }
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
    const std::string savedTo = toStdout ? "" : "; saved to " + output;
    if (result.outcome == Outcome::Success && result.fields) {
        // An EEPROM that was never written (all zeros) passes its checksum, but holds values
        // that a write refuses.
        config::ConfigImage repacked{};
        const commands::WipeOnExit wipe(repacked);
        if (const auto packed = commands::PackFields(*result.fields, repacked, session.clock);
            !packed) {
            Error(session, "this configuration would be refused by 'zeptu write': " +
                               commands::RefusalText(packed.Error(), text::Untranslated) +
                               "; a file saved from it cannot be written back as it is");
        }
    }
    const std::string what = ReadFailure(result);
    return Finish(
        session, result.outcome, result.unavailable,
        "read the configuration (" + PagesText(result.pagesRead) + ")" +
            (result.version ? ", firmware version " + device::FormatVersionNumber(*result.version)
                            : "") +
            savedTo,
        what + (raw ? "; what arrived was saved as an image" + savedTo
                    : "; nothing was saved (--raw saves what arrived, as an image)"));
}

int WriteCommand(const Session& session, const std::string& file, FileFormat format, bool verify) {
    std::optional<Configuration> loaded = LoadConfiguration(session, file, format);
    if (!loaded) return kExitUsage;
    // Declared after `loaded`, so it is destroyed first, while the image it wipes still exists. It
    // covers every return from here on.
    const commands::WipeOnExit wipe(loaded->image);
    // The bar is planned for both phases at once: 64 pages for the write alone, 128 with the
    // verify, so it does not start again from zero halfway.
    Ports ports(session, (verify ? 2 : 1) * kConfigurationPages);  // the write, then the verify
    return WriteAndVerify(session, ports, loaded->image, verify);
}

namespace {

// Asks on the terminal before an upgrade, naming the Zeptu that would take it (path, serial,
// firmware version) and the file (size, pages). The version is asked for under the command's
// hold, which is kept while the question waits: no other program gets the Zeptu between the
// question and the upgrade. Returns the exit status when the upgrade is not to go on (the Zeptu
// is missing, cannot be used, or the answer was not yes).
std::optional<int> ConfirmUpgrade(const Session& session, const std::string& file,
                                  const firmware::FirmwareImage& image) {
    // Both ends are needed: standard input to give the answer and the terminal to show the
    // question. Without them the upgrade is refused rather than taken as agreed.
    if (::isatty(::fileno(stdin)) != 1 || !session.terminal.IsTerminal()) {
        Error(session, "an upgrade needs confirmation: run it on a terminal, or give --yes");
        return kExitUsage;
    }
    const commands::ListResult listed = commands::ListZeptus(session.backend);
    // Points into `listed`, which must therefore stay alive and unchanged until the question has
    // been put together.
    const commands::DeviceListing* zeptu = nullptr;
    for (const commands::DeviceListing& listing : listed.zeptus) {
        // Without a device named, the first one listed is taken; with one, only that path will do.
        if (session.devicePath.empty() || listing.path == session.devicePath) {
            zeptu = &listing;
            break;
        }
    }
    if (listed.outcome != Outcome::Success) return Unusable(session, listed.unavailable.value());
    // Either no Zeptu is present or the path that was named is not among those listed.
    if (zeptu == nullptr) return Unusable(session, {device::DeviceUnavailable::Why::NotFound, {}});
    // Quiet: the question says what came of it.
    const Session silent{
        session.backend, session.clock, session.terminal, Verbosity::Quiet, zeptu->path,
        false,           false,         session.hold};
    Ports ports(silent);
    const commands::VersionResult asked = commands::QueryVersion(ports.Context(silent));
    // Only an unusable device ends it here. A Zeptu that is there but does not report its version
    // can still be upgraded, and the question says that the version is unknown.
    if (asked.outcome == Outcome::NoDevice) {
        // Gone, in use, or not to be opened: the upgrade could not be sent either.
        return Unusable(session, asked.unavailable.value());
    }
    const commands::FirmwareVersion& version = asked.version;
    std::string question = "Upgrade the Zeptu at " + zeptu->path;
    if (!zeptu->serial.empty()) question += " (serial " + zeptu->serial + ")";
    question += version ? ", firmware version " + device::FormatVersionNumber(*version)
                        : ", firmware version unknown (did not report its firmware version)";
    question += ", with " + file + " (" + std::to_string(image.Size()) + " bytes, " +
                PagesText(image.PageCount()) + ")";
    question += "? Do not unplug it until the upgrade has ended. [y/N] ";
    // Goes to standard error, which keeps it out of redirected output, and is flushed because the
    // line does not end before the answer.
    std::cerr << text::PrintableText(question) << std::flush;
    std::string answer;
    // At the end of input the answer stays empty, which counts as no. Only "y", "Y" and "yes" go
    // on; anything else, "Yes" included, declines.
    std::getline(std::cin, answer);
    if (answer != "y" && answer != "Y" && answer != "yes") {
        Error(session, "upgrade not started");
        return kExitDeclined;
    }
    return std::nullopt;
}

}  // namespace

int UpgradeCommand(const Session& session, const std::string& file, bool yes) {
    // Read once and checked whole before any device is looked for.
    const firmware::LoadedFirmware loaded = firmware::LoadFirmware(file);
    if (!loaded) {
        Error(session, FirmwareRefusalText(file, loaded.Error()));
        return kExitUsage;
    }
    if (!yes) {
        // A status means that the upgrade ends here, with its reason already told; none means that
        // the answer was yes.
        if (const auto status = ConfirmUpgrade(session, file, *loaded)) return *status;
    }
    Ports ports(session);
    const auto [result, signal] =
        Shielded(session, "upgrade", "the Zeptu without working firmware", [&](const auto* stop) {
            // Hands over the firmware loaded above instead of reading the file again, so that what
            // is sent is what was checked and named in the question, even if the file has changed
            // while the question waited.
            return commands::UpgradeFirmware(ports.Context(session, stop), [&loaded] {
                return std::optional<firmware::LoadedFirmware>(loaded);
            });
        });
    const std::string incomplete =
        "the Zeptu's firmware is incomplete. Run the upgrade again before unplugging the Zeptu.";
    // As in WriteAndVerify, a stop is told here because its status comes from the signal, not from
    // the outcome's row.
    if (result.outcome == Outcome::Stopped) {
        Error(session, "Stopped after page " + std::to_string(result.pagesDone) + " of " +
                           std::to_string(result.pageCount) + ": " + incomplete);
        return ExitStoppedBy(signal);
    }
    // Must be told here: for a refusal Finish prints nothing and only gives the status.
    if (result.refusal) Error(session, FirmwareRefusalText(file, *result.refusal));
    // The first interruption did not stop the upgrade, which ran to its end. The line says so even
    // when quiet, and the status still reports the signal.
    if (result.outcome == Outcome::Success && signal != 0) {
        Error(session, "the upgrade has finished");
        return ExitStoppedBy(signal);
    }
    // `pagesDone` counts finished pages: with 9 done of 40, a failure is told as page 10 of 40.
    return Finish(session, result.outcome, result.unavailable,
                  "upgraded the firmware (" + PagesText(result.pagesDone) + ")",
                  "The upgrade failed at page " + std::to_string(result.pagesDone + 1) + " of " +
                      std::to_string(result.pageCount) + ": " + incomplete);
}

int ShowCommand(const Session& session, const std::string& file, FileFormat format) {
    std::optional<Configuration> loaded = LoadConfiguration(session, file, format);
    if (!loaded) return kExitUsage;
    const commands::WipeOnExit wipe(loaded->image);
    // The passwords are withheld here, before the output form is chosen, so the JSON and the
    // readable text follow the same rule.
    std::string json = AsJson(*loaded, !session.showSecrets);
    WriteStdout(session.json ? json : Readable(json));
    commands::WipeText(json);
    return kExitSuccess;
}

// The checks that need no content come first, so that a refusal is given before any password has
// been read into memory.
int PackCommand(const Session& session, const std::string& file, const std::string& output) {
    if (config::IsImagePath(file)) {
        Error(session, file + ": already an image; pack takes a JSON configuration file");
        return kExitUsage;
    }
    // Checked before anything is written, since the image would otherwise take the place of the
    // JSON it was made from.
    if (!IsStandardOutput(output) && files::IsSameFile(file, output)) {
        Error(session, output + ": is the input file; give another name for the image");
        return kExitUsage;
    }
    if (IsStandardOutput(output) && !MayPrintImage(session)) return kExitUsage;
    // The format is fixed to JSON, so neither a file's name nor standard input can bring in an
    // image here.
    std::optional<Configuration> loaded = LoadConfiguration(session, file, FileFormat::Json);
    if (!loaded) return kExitUsage;
    const commands::WipeOnExit wipe(loaded->image);
    std::string bytes = ImageBytes(loaded->image);
    // The result is kept rather than returned at once, so that the bytes are wiped whether or not
    // the delivery worked.
    const bool delivered = Deliver(session, output, bytes);
    commands::WipeText(bytes);
    return delivered ? kExitSuccess : kExitUsage;
}

}  // namespace cli
