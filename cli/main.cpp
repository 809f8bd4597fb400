// zeptu: the command line on the same commands as the window.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cctype>
#include <cstdio>
#include <exception>
#include <initializer_list>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "cli/ExitStatus.h"
#include "cli/InternalError.h"
#include "cli/ProcessText.h"
#include "cli/Subcommands.h"
#include "cli/UsageError.h"
#include "commands/CoreDumps.h"
#include "commands/Interruption.h"
#include "config/Clock.h"
#include "config/ConfigurationKeys.h"
#include "device/hidapi/HidapiBackend.h"
#include "text/NearestName.h"
#include "zeptu/Version.h"

namespace {

// Plain text, not built from the constants in cli/ExitStatus.h, so a status added or changed there
// has to be changed here by hand. The literal starts with a line feed, since the text begins on
// the line after the opening parenthesis.
constexpr const char* kFooter = R"(
Data goes to standard output, messages to standard error. Passwords are printed only with
--show-secrets; a file written with -o holds everything and is readable by its owner only.

Exit status:
  0  success
  1  the user declined the firmware upgrade, nothing was sent; or diff found differences
  2  bad usage, an invalid file or an output that cannot be written; nothing was sent
  3  no Zeptu found, it could not be opened, or another program is using it
  4  a transfer, a checksum or a verify failed
  70  an internal error, a fault in zeptu itself (its message says which)
  130, 143  stopped by Ctrl+C (SIGINT) or SIGTERM; a write or an upgrade stops only at a
            second one, after the current page

Run 'zeptu COMMAND --help' for the options of a command.)";

// The names are in small letters because the --format validator lowers what was typed before it
// looks here. FileFormat::ByExtension has no name: it is what a command gets when --format is
// absent, and it cannot be asked for.
const std::map<std::string, cli::FileFormat> kFormats = {{"json", cli::FileFormat::Json},
                                                         {"image", cli::FileFormat::Image}};

// The --format option of a command that takes a configuration file.
void AddFormatOption(CLI::App& command, cli::FileFormat& format) {
    // The validator rewrites the typed name into the number of its enumerator, which the parser
    // then converts to the enum: "JSON" becomes "json", is found as FileFormat::Json and leaves as
    // "1". It therefore has to be attached with transform; check would discard the rewritten
    // value. A returned text is the error message, an empty one means accepted. A typed "1" is
    // refused, as only names are looked up.
    const CLI::Validator formatName(
        [](std::string& value) -> std::string {
            // Lowered in a copy, so a refused value stays as it was typed.
            std::string name = value;
            std::transform(name.begin(), name.end(), name.begin(),
                           [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
            const auto known = kFormats.find(name);
            if (known == kFormats.end()) return "must be json or image";
            value = std::to_string(static_cast<int>(known->second));
            return {};
        },
        "");
    command.add_option("--format", format, "json or image (default: by the file's extension)")
        ->transform(formatName)
        ->type_name("json|image");
}

// The end of a command's help: the global options it takes (given before or after it), and
// where the exit statuses are.
void ListGlobalOptions(CLI::App& command, const CLI::App& app,
                       std::initializer_list<const char*> names) {
    // `names` must be options already added to `app`, as get_option throws for one it does not
    // know. Either spelling finds an option: "-q" finds the one added as "-q,--quiet".
    std::string footer = "\nGlobal options it takes (before or after the command):\n";
    for (const char* name : names) {
        const CLI::Option* option = app.get_option(name);
        std::string shown = "  " + option->get_name(false, true);
        // A flag has type size 0 and takes no value; --device has one and is shown as "--device
        // PATH".
        if (option->get_type_size() != 0) shown += " " + option->get_type_name();
        // Descriptions start at column 30, or two spaces after a longer name: "  --device PATH" is
        // 15 characters and gets 15 spaces, while one of 29 characters would be widened to 31.
        shown.resize(std::max<std::size_t>(shown.size() + 2, 30), ' ');
        footer += shown + option->get_description() + "\n";
    }
    footer += "\nThe exit statuses are listed by 'zeptu --help'.";
    command.footer(footer);
}

// The first argument that is neither an option nor an option's value: the command meant.
std::string FirstWord(const std::vector<std::string>& arguments) {
    // Works on the raw arguments, because after a failed parse the parser may not have recognised
    // a command. With `--device X reed` it passes over both "--device" and "X" and returns "reed".
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        const std::string& argument = arguments[i];
        // After "--" nothing is an option, so the next argument is the word even if it starts with
        // a dash.
        if (argument == "--") return i + 1 < arguments.size() ? arguments[i + 1] : "";
        // The only global option whose value is an argument of its own; `--device=X` is one
        // argument and is passed over by its dash. Another global option with a value has to be
        // added here, or its value would be reported as an unknown command.
        if (argument == "--device") {
            ++i;
        } else if (argument.empty() || argument.front() != '-') {
            return argument;
        }
    }
    return "";
}

// "zeptu: unknown command 'reed' (did you mean 'read'?)" when the command line names a command
// that does not exist; false when the fault is another.
bool ToldUnknownCommand(const CLI::App& app, const std::vector<std::string>& arguments) {
    const std::string word = FirstWord(arguments);
    // Called without a filter, get_subcommands gives the commands that were parsed. If there is
    // one, the command was recognised and the fault lies in what follows it.
    if (word.empty() || !app.get_subcommands().empty()) return false;
    std::vector<std::string> names;
    // With an empty filter the same call gives every command defined, parsed or not.
    for (const CLI::App* command : app.get_subcommands({})) names.push_back(command->get_name());
    if (std::find(names.begin(), names.end(), word) != names.end()) return false;
    // Empty when no name is close enough; otherwise it is printed straight after the closing
    // quote, so it carries its own leading space.
    const std::string nearest = text::DidYouMean(word, names);
    // A value after "=" is not repeated: `zeptu aprsIs.password=...` (for `set`) may hold one.
    std::cerr << "zeptu: unknown command '" << config::TypedKeyText(word) << "'"
              << (nearest.empty() ? "; 'zeptu --help' lists the commands" : nearest) << "\n";
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    commands::DisableCoreDumps();
    commands::InstallInterruptionHandling();
    CLI::App app{"Configures a Zeptu weather-station interface over USB."};
    app.name("zeptu");
    // A "/x/a.json" is a file name on every system: no Windows-style "/option" (CLI11's default
    // on Windows). Set before the subcommands are added, which take it over from here.
    app.allow_windows_style_options(false);
    app.footer(kFooter);
    app.set_version_flag("--version", "zeptu " + std::string(zeptu::kVersion));
    // Exactly one command. Without this, a bare `zeptu` would parse and main would run to its last
    // return without a message.
    app.require_subcommand(1);
    // An option a command does not know is offered to the program, so `zeptu read --device X`
    // means the same as `zeptu --device X read`. Subcommands take this setting over when they are
    // added, so it comes before them.
    app.fallthrough();

    // The options keep references to these variables and to those of each command below. app.parse
    // fills them; until then they hold their defaults, and they have to outlive it.
    std::string devicePath;
    bool quiet = false;
    bool verbose = false;
    bool json = false;
    bool showSecrets = false;
    app.add_option("--device", devicePath,
                   "the Zeptu at PATH, or serial:SERIAL (as 'zeptu list' prints them); "
                   "default: the first Zeptu")
        ->type_name("PATH");
    app.add_flag("-q,--quiet", quiet, "no messages but errors, no progress bar");
    app.add_flag("-v,--verbose", verbose,
                 "the window's log lines (the Zeptu found, every page, the result) "
                 "instead of the progress bar and the one-line outcome");
    app.add_flag("--json", json, "data as JSON (list, version, show, diff, get)");
    app.add_flag("--show-secrets", showSecrets, "print passwords instead of withholding them");

    CLI::App* list =
        app.add_subcommand("list", "list every Zeptu present and whether it can be opened");
    CLI::App* version = app.add_subcommand("version", "print the Zeptu's firmware version");

    CLI::App* read = app.add_subcommand("read", "read the configuration from the Zeptu");
    std::string readOutput;
    cli::FileFormat readFormat = cli::FileFormat::ByExtension;
    bool raw = false;
    read->add_option("-o,--output", readOutput,
                     "write to FILE (JSON, or a 2048-byte image for .bin) instead of printing "
                     "JSON; - is standard output")
        ->type_name("FILE");
    AddFormatOption(*read, readFormat);
    read->add_flag("--raw", raw,
                   "save what arrived as an image even when the read failed (needs an image "
                   "output)");

    CLI::App* write = app.add_subcommand(
        "write", "write a configuration file to the Zeptu, then read it back to verify");
    std::string writeFile;
    cli::FileFormat writeFormat = cli::FileFormat::ByExtension;
    // Holds the flag as typed; WriteCommand takes the opposite sense, so it is negated when passed
    // on.
    bool noVerify = false;
    write
        ->add_option("FILE", writeFile,
                     "JSON configuration or 2048-byte image (.bin); - is standard input")
        ->required();
    AddFormatOption(*write, writeFormat);
    write->add_flag("--no-verify", noVerify, "do not read the configuration back");

    CLI::App* upgrade = app.add_subcommand("upgrade", "upload new firmware to the Zeptu");
    std::string firmware;
    bool yes = false;
    upgrade->add_option("FIRMWARE", firmware, "the firmware file (at most 54272 bytes)")
        ->required();
    upgrade->add_flag("-y,--yes", yes, "do not ask for confirmation (needed when unattended)");

    CLI::App* show = app.add_subcommand("show", "print a configuration file (JSON or image)");
    std::string showFile;
    cli::FileFormat showFormat = cli::FileFormat::ByExtension;
    show->add_option("FILE", showFile,
                     "JSON configuration or 2048-byte image (.bin); - is standard input")
        ->required();
    AddFormatOption(*show, showFormat);

    CLI::App* pack = app.add_subcommand("pack", "pack a JSON configuration file into an image");
    std::string packFile;
    std::string packOutput;
    pack->add_option("FILE", packFile, "JSON configuration")->required();
    pack->add_option("-o,--output", packOutput,
                     "the image file to write; - is standard output (with --show-secrets)")
        ->required()
        ->type_name("IMAGE");

    CLI::App* diff = app.add_subcommand(
        "diff", "compare configurations key by key: the Zeptu against file A, or A against B");
    std::string diffA;
    // Stays empty when only A is given, and that is how main tells a comparison with the Zeptu
    // from one between two files. An empty getFile plays the same part for `get`.
    std::string diffB;
    cli::FileFormat diffFormat = cli::FileFormat::ByExtension;
    diff->add_option("A", diffA, "JSON configuration or image; - is standard input")->required();
    diff->add_option("B", diffB, "a second file: compare A against it instead of the Zeptu");
    AddFormatOption(*diff, diffFormat);

    CLI::App* get = app.add_subcommand("get", "print keys' values, e.g. aprsIs.sendRate");
    // A vector takes every free-standing word after the command, so the file cannot be one more of
    // them and has its own option.
    std::vector<std::string> getKeys;
    std::string getFile;
    cli::FileFormat getFormat = cli::FileFormat::ByExtension;
    get->add_option("KEY", getKeys, "group.key, as in a configuration file")->required();
    get->add_option("--file", getFile, "from FILE instead of the Zeptu; - is standard input")
        ->type_name("FILE");
    AddFormatOption(*get, getFormat);

    CLI::App* set = app.add_subcommand(
        "set", "change keys on the Zeptu: read, change, check, write and verify");
    std::vector<std::string> assignments;
    std::string backup;
    bool dryRun = false;
    set->add_option("KEY=VALUE", assignments,
                    "e.g. aprsIs.sendRate=10, device.ip=10.0.0.7, aprsIs.server2Port=null")
        ->required();
    set->add_option("--backup", backup,
                    "save the configuration as read to FILE first (owner-only; .bin: an image)")
        ->type_name("FILE");
    set->add_flag("--dry-run", dryRun, "print what would change and send nothing");

    // These lists only shape the help. The parser accepts any global option with any command, so a
    // change in what a command uses has to be repeated here. They come after the global options
    // are added, because each name is looked up in `app`.
    ListGlobalOptions(*list, app, {"--json", "-q"});
    ListGlobalOptions(*diff, app, {"--device", "--json", "--show-secrets", "-q", "-v"});
    ListGlobalOptions(*get, app, {"--device", "--json", "--show-secrets", "-q", "-v"});
    ListGlobalOptions(*set, app, {"--device", "--json", "--show-secrets", "-q", "-v"});
    ListGlobalOptions(*version, app, {"--device", "--json", "-q", "-v"});
    ListGlobalOptions(*read, app, {"--device", "--show-secrets", "-q", "-v"});
    ListGlobalOptions(*write, app, {"--device", "-q", "-v"});
    ListGlobalOptions(*upgrade, app, {"--device", "-q", "-v"});
    ListGlobalOptions(*show, app, {"--json", "--show-secrets"});
    ListGlobalOptions(*pack, app, {"--show-secrets"});

    cli::PrepareStandardStreams();
    // Without the program's name, which the parser would take for an argument and FirstWord for
    // the command. Kept in typed order for the error messages, since parsing uses up the vector it
    // is given.
    const std::vector<std::string> arguments = cli::Utf8Arguments(argc, argv);
    try {
        // CLI11 takes a vector of arguments last to first.
        std::vector<std::string> reversed(arguments.rbegin(), arguments.rend());
        app.parse(reversed);
    } catch (const CLI::ParseError& error) {
        // --help and --version, printed by the parser.
        if (error.get_exit_code() == 0) {
            return app.exit(error) == 0 ? cli::kExitSuccess : cli::kExitUsage;
        }
        // Tried before the parser's own message, which is printed only when the command word is
        // not the fault.
        if (ToldUnknownCommand(app, arguments)) return cli::kExitUsage;
        const std::vector<CLI::App*> commands = app.get_subcommands();
        // Names the command once one was parsed: "zeptu read --help", otherwise "zeptu --help".
        const std::string help =
            "zeptu " + (commands.empty() ? std::string() : commands.front()->get_name() + " ") +
            "--help";
        std::string text = error.what();
        // The parser lists the words it did not expect last to first; in the order typed:
        if (const std::vector<std::string> extras = app.remaining(true);
            dynamic_cast<const CLI::ExtrasError*>(&error) != nullptr && !extras.empty()) {
            text = extras.size() > 1 ? "The following arguments were not expected:"
                                     : "The following argument was not expected:";
            // Joined by single spaces, since UsageErrorText replaces a word only where it stands
            // alone. An extra `aprsIs.password=x` is thus found and its value withheld.
            for (const std::string& extra : extras) text += " " + extra;
        }
        std::cerr << cli::UsageErrorText(text, arguments, help);
        return cli::kExitUsage;
    }
    // The choice of verbosity below tests `quiet` first, so without this check --verbose would be
    // ignored silently.
    if (quiet && verbose) {
        std::cerr << "zeptu: --quiet and --verbose exclude each other\n";
        return cli::kExitUsage;
    }

    try {
        config::SystemClock clock;
        device::HidapiBackend backend;
        cli::Terminal terminal(stderr);
        // The one command of this run holds its Zeptu from its first exchange to its last.
        device::DeviceHold hold;
        // Filled by position, in the order of Session's fields. `json` and `showSecrets` are both
        // bool: swapped, they would still compile, and --json would print passwords. The session
        // refers to the objects declared above it, which therefore outlive it. The device path is
        // a copy, and only that copy is changed from here on.
        cli::Session session{
            backend,
            clock,
            terminal,
            quiet     ? cli::Verbosity::Quiet
            : verbose ? cli::Verbosity::Verbose
                      : cli::Verbosity::Normal,
            devicePath,
            json,
            showSecrets,
            &hold,
        };
        // Only the commands that use a Zeptu look for one by its serial.
        const bool usesZeptu = *version || *read || *write || *upgrade || *set ||
                               (*diff && diffB.empty()) || (*get && getFile.empty());
        // `serial:SERIAL` is replaced by the path found; any other value passes unchanged. `show`,
        // `pack`, `list`, `diff A B` and `get KEY --file F` skip the search, so they run with no
        // Zeptu attached. On failure the reason has already been printed, and only the status is
        // left to return.
        if (usesZeptu && !cli::ChooseDeviceBySerial(backend, terminal, session.devicePath)) {
            return cli::kExitNoDevice;
        }
        // A command converts to true when it was parsed, and exactly one was, so the order of
        // these tests does not matter. A new command needs a line here, and a place in usesZeptu
        // if it talks to the Zeptu.
        if (*list) return cli::ListCommand(session);
        if (*version) return cli::VersionCommand(session);
        if (*read) return cli::ReadCommand(session, readOutput, readFormat, raw);
        if (*write) return cli::WriteCommand(session, writeFile, writeFormat, !noVerify);
        if (*upgrade) return cli::UpgradeCommand(session, firmware, yes);
        if (*show) return cli::ShowCommand(session, showFile, showFormat);
        if (*pack) return cli::PackCommand(session, packFile, packOutput);
        if (*diff) return cli::DiffCommand(session, diffA, diffB, diffFormat);
        if (*get) return cli::GetCommand(session, getKeys, getFile, getFormat);
        if (*set) return cli::SetCommand(session, assignments, backup, dryRun);
    } catch (...) {
        // The exception is taken inside the handler, as std::current_exception gives null once it
        // is left.
        return cli::ReportInternalError(std::cerr, std::current_exception());
    }
    // Reached only when the parsed command has no line above.
    return cli::kExitUsage;
}
