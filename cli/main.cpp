// zeptu: the command line on the same commands as the window.
#include <CLI/CLI.hpp>
#include <algorithm>
#include <cstdio>
#include <exception>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "cli/ExitStatus.h"
#include "cli/ProcessText.h"
#include "cli/Subcommands.h"
#include "commands/CoreDumps.h"
#include "commands/Interruption.h"
#include "config/Clock.h"
#include "device/hidapi/HidapiBackend.h"
#include "zeptu/Version.h"

namespace {

constexpr const char* kFooter = R"(
Data goes to standard output, messages to standard error. Passwords are printed only with
--show-secrets; a file written with -o holds everything and is readable by its owner only.

Exit status:
  0  success
  1  the user declined the firmware upgrade; nothing was sent
  2  bad usage, an invalid file or an output that cannot be written; nothing was sent
  3  no Zeptu found, it could not be opened, or another program is using it
  4  a transfer, a checksum or a verify failed
  130, 143  stopped by Ctrl+C (SIGINT) or SIGTERM; a write or an upgrade stops only at a
            second one, after the current page

Run 'zeptu COMMAND --help' for the options of a command.)";

const std::map<std::string, cli::FileFormat> kFormats = {{"json", cli::FileFormat::Json},
                                                         {"image", cli::FileFormat::Image}};

// The --format option of a command that takes a configuration file.
void AddFormatOption(CLI::App& command, cli::FileFormat& format) {
    command.add_option("--format", format, "json or image (default: by the file's extension)")
        ->transform(CLI::CheckedTransformer(kFormats, CLI::ignore_case));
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
    app.require_subcommand(1);
    app.fallthrough();

    std::string devicePath;
    bool quiet = false;
    bool verbose = false;
    bool json = false;
    bool showSecrets = false;
    app.add_option("--device", devicePath,
                   "the Zeptu at PATH (as 'zeptu list' prints it); "
                   "default: the first Zeptu")
        ->type_name("PATH");
    app.add_flag("-q,--quiet", quiet, "no messages but errors, no progress bar");
    app.add_flag("-v,--verbose", verbose, "a line for every page");
    app.add_flag("--json", json, "data as JSON (list, version, show)");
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
    bool noVerify = false;
    write->add_option("FILE", writeFile, "JSON configuration or 2048-byte image (.bin)")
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
    show->add_option("FILE", showFile, "JSON configuration or 2048-byte image (.bin)")->required();
    AddFormatOption(*show, showFormat);

    CLI::App* pack = app.add_subcommand("pack", "pack a JSON configuration file into an image");
    std::string packFile;
    std::string packOutput;
    pack->add_option("FILE", packFile, "JSON configuration")->required();
    pack->add_option("-o,--output", packOutput,
                     "the image file to write; - is standard output (with --show-secrets)")
        ->required()
        ->type_name("IMAGE");

    cli::PrepareStandardStreams();
    try {
        // CLI11 takes a vector of arguments last to first.
        std::vector<std::string> arguments = cli::Utf8Arguments(argc, argv);
        std::reverse(arguments.begin(), arguments.end());
        app.parse(arguments);
    } catch (const CLI::ParseError& error) {
        const int status = app.exit(error);
        return status == 0 ? cli::kExitSuccess : cli::kExitUsage;
    }
    if (quiet && verbose) {
        std::cerr << "zeptu: --quiet and --verbose exclude each other\n";
        return cli::kExitUsage;
    }

    try {
        config::SystemClock clock;
        device::HidapiBackend backend;
        cli::Terminal terminal(stderr);
        const cli::Session session{
            backend,
            clock,
            terminal,
            quiet     ? cli::Verbosity::Quiet
            : verbose ? cli::Verbosity::Verbose
                      : cli::Verbosity::Normal,
            devicePath,
            json,
            showSecrets,
        };
        if (*list) return cli::ListCommand(session);
        if (*version) return cli::VersionCommand(session);
        if (*read) return cli::ReadCommand(session, readOutput, readFormat, raw);
        if (*write) return cli::WriteCommand(session, writeFile, writeFormat, !noVerify);
        if (*upgrade) return cli::UpgradeCommand(session, firmware, yes);
        if (*show) return cli::ShowCommand(session, showFile, showFormat);
        if (*pack) return cli::PackCommand(session, packFile, packOutput);
    } catch (const std::exception& error) {
        std::cerr << "zeptu: " << error.what() << "\n";
        return cli::kExitTransfer;
    }
    return cli::kExitUsage;
}
