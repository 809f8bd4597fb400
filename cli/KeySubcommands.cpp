// The subcommands that work key by key: `zeptu diff`, `get` and `set`. Each reads the Zeptu (or
// a file) through the command layer, as a configuration file holding every key, and works on
// that text; `set` writes through the same path as `zeptu write`.
#include <nlohmann/json.hpp>
#include <utility>

#include "cli/ExitStatus.h"
#include "cli/SubcommandParts.h"
#include "cli/Subcommands.h"
#include "commands/ImageWipe.h"
#include "config/ConfigView.h"
#include "config/ConfigurationFile.h"
#include "config/ConfigurationKeys.h"
#include "config/JsonText.h"
#include "config/WindowDefaults.h"
#include "text/Message.h"
#include "text/PrintableText.h"

namespace cli {

namespace {

using commands::Outcome;
using Json = nlohmann::ordered_json;

// What a key holds, as configuration file text (every key, the passwords in the clear).
// Wiped when it ends.
struct KeyText {
    KeyText() = default;
    KeyText(const KeyText&) = delete;
    KeyText& operator=(const KeyText&) = delete;
    ~KeyText() { commands::WipeText(json); }
    std::string json;
};

// An image as a configuration file with every key: what a read shows, plus (`withClock`) the
// date and time the image holds, with "usePcClock": false so that packing it again keeps them.
// Every configuration is compared in this form, as the bytes the Zeptu would hold: an unused
// server row reads as "0.0.0.0" and 0 whether a file wrote it as "" and null or not.
std::string ImageKeys(const config::ConfigImage& image, bool withClock = true) {
    config::FormFields fields = config::DefaultFormFields(0);
    config::ShowConfigImage(image, fields);
    config::ShowStoredClock(image, fields);
    return config::WriteConfigurationJson(fields, {.includeDateTime = withClock});
}

// A loaded file in the same form; a JSON file without a "dateTime" group has no clock to
// compare.
std::string FileKeys(const Configuration& configuration) {
    return ImageKeys(configuration.image, !configuration.file || configuration.file->holdsDateTime);
}

// Reads the Zeptu's configuration into `keys` through `ports`; on failure says why and returns
// the status.
int ReadZeptuKeys(const Session& session, Ports& ports, KeyText& keys,
                  config::ConfigImage* asRead = nullptr) {
    commands::ReadResult result = commands::ReadConfiguration(
        ports.Context(session), config::DefaultFormFields(session.clock.Now()), {});
    const int status = Finish(session, result.outcome, result.unavailable, "", ReadFailure(result));
    if (status != kExitSuccess) return status;
    keys.json = ImageKeys(result.image);
    if (asRead != nullptr) *asRead = result.image;
    return kExitSuccess;
}

// Loads a file named on the command line into `keys`; says why not.
bool LoadFileKeys(const Session& session, const std::string& file, FileFormat format,
                  KeyText& keys) {
    std::optional<Configuration> loaded = LoadConfiguration(session, file, format);
    if (!loaded) return false;
    const commands::WipeOnExit wipe(loaded->image);
    keys.json = FileKeys(*loaded);
    return true;
}

// A value as a line shows it: a text as it stands, anything else in the file's syntax.
std::string Shown(const Json& value) {
    return value.is_string() ? value.get<std::string>() : value.dump();
}

// Prints the differences (passwords as "differs" unless --show-secrets), one line per key or
// as a JSON array.
void PrintDifferences(const Session& session,
                      const std::vector<config::KeyDifference>& differences) {
    const Json withheld = {{"withheld", true}};
    if (session.json) {
        Json list = Json::array();
        for (const auto& difference : differences) {
            const bool hide = difference.password && !session.showSecrets;
            list.push_back({{"key", difference.key},
                            {"from", hide ? withheld : Json::parse(difference.from)},
                            {"to", hide ? withheld : Json::parse(difference.to)}});
        }
        WriteStdout(config::JsonText(list, 2) + "\n");
        return;
    }
    std::string text;
    for (const auto& difference : differences) {
        text += difference.key + ": " +
                (difference.password && !session.showSecrets
                     ? std::string("differs")
                     : difference.from + " -> " + difference.to) +
                "\n";
    }
    WriteStdout(text::PrintableText(text, text::LineFeeds::Keep));
    commands::WipeText(text);
}

// Every key named must exist; a password is printed only with --show-secrets.
bool KeysKnown(const Session& session, const std::vector<std::string>& keys, bool printed) {
    for (const std::string& key : keys) {
        if (const auto known = config::KnownKey(key); !known) {
            Error(session, known.Error());
            return false;
        }
        if (printed && config::IsPasswordKey(key) && !session.showSecrets) {
            Error(session, key + ": a password is printed only with --show-secrets");
            return false;
        }
    }
    return true;
}

}  // namespace

int DiffCommand(const Session& session, const std::string& a, const std::string& b,
                FileFormat format) {
    KeyText from;
    KeyText to;
    if (b.empty()) {
        // The Zeptu against a file: what writing the file would change.
        if (!LoadFileKeys(session, a, format, to)) return kExitUsage;
        Ports ports(session);
        if (const int status = ReadZeptuKeys(session, ports, from); status != kExitSuccess) {
            return status;
        }
    } else if (!LoadFileKeys(session, a, format, from) || !LoadFileKeys(session, b, format, to)) {
        return kExitUsage;
    }
    const auto differences = config::DiffConfigurations(from.json, to.json);
    PrintDifferences(session, differences);
    return differences.empty() ? kExitSuccess : kExitDiffers;
}

int GetCommand(const Session& session, const std::vector<std::string>& keys,
               const std::string& file, FileFormat format) {
    if (!KeysKnown(session, keys, true)) return kExitUsage;
    KeyText source;
    if (!file.empty()) {
        if (!LoadFileKeys(session, file, format, source)) return kExitUsage;
    } else {
        Ports ports(session);
        if (const int status = ReadZeptuKeys(session, ports, source); status != kExitSuccess) {
            return status;
        }
    }
    Json values = Json::object();
    std::string text;
    for (const std::string& key : keys) {
        const std::string value = config::KeyValue(source.json, key);
        if (value.empty()) {
            Error(session, key + ": not held by " +
                               (file.empty() ? std::string("the Zeptu") : file) +
                               " (a file without its \"dateTime\" group)");
            return kExitUsage;
        }
        values[key] = Json::parse(value);
        text += Shown(values[key]) + "\n";
    }
    WriteStdout(session.json ? config::JsonText(values, 2) + "\n"
                             : text::PrintableText(text, text::LineFeeds::Keep));
    commands::WipeText(text);
    return kExitSuccess;
}

int SetCommand(const Session& session, const std::vector<std::string>& assignments,
               const std::string& backup, bool dryRun) {
    std::vector<config::KeyAssignment> changes;
    for (const std::string& assignment : assignments) {
        const std::size_t equals = assignment.find('=');
        if (equals == std::string::npos) {
            // Not quoted: a mistyped "aprsIs.password:..." would show the password.
            Error(session, "set takes KEY=VALUE; argument " + std::to_string(changes.size() + 1) +
                               " has no \"=\"");
            return kExitUsage;
        }
        changes.push_back({assignment.substr(0, equals), assignment.substr(equals + 1)});
        if (!KeysKnown(session, {changes.back().key}, false)) return kExitUsage;
    }

    KeyText current;
    config::ConfigImage asRead{};
    const commands::WipeOnExit wipeRead(asRead);
    // One bar over the read and, unless a dry run, the write and its verify.
    Ports ports(session, (dryRun ? 1 : 3) * kConfigurationPages);
    if (const int status = ReadZeptuKeys(session, ports, current, &asRead);
        status != kExitSuccess) {
        return status;
    }
    if (!backup.empty()) {
        // Saved as `zeptu read -o` saves it: everything, readable by its owner only.
        std::string content =
            config::IsImagePath(backup)
                ? ImageBytes(asRead)
                : config::ImageToConfigurationJson(asRead, {.includeDateTime = false}).value_or("");
        const bool saved = Deliver(session, backup, content);
        commands::WipeText(content);
        if (!saved) return kExitUsage;
    }

    auto assigned = config::AssignKeys(current.json, changes);
    if (!assigned) {
        Error(session, assigned.Error());
        return kExitUsage;
    }
    KeyText changed;
    changed.json = std::move(*assigned);
    commands::WipeText(*assigned);
    // Read back as a file: the window's checks and messages, a new stamp, the clock as asked.
    auto loaded = config::ReadConfigurationJson(changed.json, session.clock);
    if (!loaded) {
        Error(session, text::English(loaded.Error()));
        return kExitUsage;
    }
    const commands::WipeOnExit wipePacked(loaded->image);
    const auto differences = config::DiffConfigurations(current.json, changed.json);
    if (dryRun) {
        PrintDifferences(session, differences);
        Note(session, "a dry run: nothing was sent");
        return kExitSuccess;
    }
    if (differences.empty()) {
        Note(session, "the Zeptu already holds these values; nothing was sent");
        return kExitSuccess;
    }
    return WriteAndVerify(session, ports, loaded->image, true);
}

}  // namespace cli
