// zeptu as a user runs it: real processes under zeptu-emulator, their exit status, standard
// output and standard error.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/ShellCommand.h"
#include "tests/support/TempDir.h"

namespace {

namespace fs = std::filesystem;

using Result = testsupport::ShellResult;

// Reads the file as raw bytes, with no line-end translation. A file that cannot be opened gives an
// empty string and no failure, so a comparison of two such results holds when neither file exists.
// Tests that need a known starting image therefore write one first, usually under an ASSERT.
std::string ReadAll(const fs::path& path) {
    std::ifstream file(path, std::ios::binary);
    // The braces pick the string constructor that takes a pair of iterators. istreambuf_iterator,
    // unlike istream_iterator, does not skip white space, so zero bytes, blanks and line ends in
    // an image all arrive.
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

// Fixture that runs the real binary through a shell and hands back its status and both streams.
// googletest builds a new object for each test, so a test starts with its own temporary folder.
// Within a test the same EEPROM file is given to each Zeptu() call, which is how a write in one
// process is seen by a read in the next. The second, public part exists for Interrupted(), a free
// function that needs the paths.
class CliTest : public ::testing::Test {
  protected:
    // The emulator's own line about the device it attached is left out of `err`.
    Result Zeptu(const std::string& arguments, const std::string& emulatorOptions = "") {
        // Options before "--" are the emulator's, what follows is zeptu's command line. The whole
        // is one shell string: arguments with blanks need their own quotes, and a test may use
        // $(printf ...) to pass bytes that are awkward to type. Starting from a std::string makes
        // the + work with the two path macros, which are string literals.
        Result result =
            testsupport::RunShell(std::string(ZEPTU_EMULATOR) + " --eeprom " + eeprom + " " +
                                  emulatorOptions + " -- " + ZEPTU + " " + arguments);
        if (result.err.starts_with("zeptu-emulator: ")) {
            // Erases up to and including the first line end. If there is none, find() gives npos,
            // adding 1 wraps to 0, and nothing is erased.
            result.err.erase(0, result.err.find('\n') + 1);
        }
        return result;
    }

    // zeptu ARGS with no Zeptu present (an empty emulated bus).
    Result ZeptuAlone(const std::string& arguments) {
        // No EEPROM is given and nothing is stripped from the error stream. Besides the
        // missing-device cases, this suits commands that work on files alone: if such a command
        // began to look for a Zeptu, it would end with status 3 here.
        return testsupport::RunShell(std::string("umockdev-wrapper ") + ZEPTU + " " + arguments);
    }

  public:
    std::string Path(const std::string& name) const { return files.Path(name); }
    const std::string& Eeprom() const { return eeprom; }
    void WriteText(const std::string& name, const std::string& text) { files.Write(name, text); }

    // Must stay above dir and eeprom. Members are initialised in the order they are declared, and
    // both of those are made from this one.
    testsupport::TempDir files;
    const fs::path& dir = files.Dir();
    // The emulated EEPROM lives in the test's folder under a known name, so
    // WriteText("eeprom.bin", ...) presets what the device holds and ReadAll(eeprom) shows what it
    // was left with.
    const std::string eeprom = files.Path("eeprom.bin");
};

// Names only some keys; the rest take default values, as the tests that read device.ip back show.
// The texts here are searched for elsewhere: "wu-secret" to see whether a password leaked or was
// kept, "Roof" to see whether the comment survived. Changing one means changing those expectations
// too.
const char* const kConfig = R"({"format": "zeptu-configuration", "version": 1,
  "weatherUnderground": {"stationId": "KXYZ1", "password": "wu-secret"},
  "aprsIs": {"username": "N0CALL", "password": "12345", "server1Ip": "57.1.2.3",
             "server1Port": 14580, "comment": "Roof"}})";

TEST_F(CliTest, HelpAndVersionNeedNoDevice) {
    const Result help = ZeptuAlone("--help");
    EXPECT_EQ(help.status, 0);
    EXPECT_NE(help.out.find("Exit status:"), std::string::npos) << help.out;
    EXPECT_NE(help.out.find("\n  70  an internal error"), std::string::npos) << help.out;
    for (const char* command :
         {"list", "version", "read", "write", "upgrade", "show", "pack", "diff", "get", "set"}) {
        // The two leading blanks ask for an indented entry in the command list, so a mention of
        // the word inside a sentence is less likely to satisfy the test.
        EXPECT_NE(help.out.find(std::string("  ") + command), std::string::npos) << command;
        EXPECT_EQ(ZeptuAlone(std::string(command) + " --help").status, 0) << command;
    }
    const Result version = ZeptuAlone("--version");
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.out, "zeptu " ZEPTU_VERSION "\n");
    // Usage errors end with 2, also when no Zeptu is present: the command line is judged before a
    // device is sought, otherwise this would be 3.
    EXPECT_EQ(ZeptuAlone("read --no-such-option").status, 2);
    EXPECT_EQ(ZeptuAlone("").status, 2);
}

// A misspelt command or key is named, with the nearest one when one is close.
TEST_F(CliTest, AMisspeltCommandOrKeyNamesTheNearestOne) {
    // The rows differ in how the command word is found. In the second, an option with a value
    // stands before it, and that value must not be taken for the command. In the third, upper case
    // does not spoil the match and the argument after it is ignored. The fourth is close to
    // nothing, so the message points to the help instead of suggesting a word.
    const std::pair<std::string, std::string> commands[] = {
        {"reed", "zeptu: unknown command 'reed' (did you mean 'read'?)\n"},
        {"-v --device /dev/hidraw0 lst", "zeptu: unknown command 'lst' (did you mean 'list'?)\n"},
        {"UPGARDE x.bin", "zeptu: unknown command 'UPGARDE' (did you mean 'upgrade'?)\n"},
        {"frobnicate", "zeptu: unknown command 'frobnicate'; 'zeptu --help' lists the commands\n"},
        // `set` forgotten: the value may be a password, and is not repeated.
        {"aprsIs.password=hunter2",
         "zeptu: unknown command 'aprsIs.password=...'; 'zeptu --help' lists the commands\n"},
    };
    for (const auto& [arguments, message] : commands) {
        const Result run = ZeptuAlone(arguments);
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_EQ(run.err, message);
    }

    // A value typed after a misspelt key, or without its "=", is not repeated either.
    const Result get = ZeptuAlone("get aprsIs.pasword=hunter2");
    EXPECT_EQ(get.status, 2);
    EXPECT_EQ(get.err,
              "zeptu: aprsIs.pasword=...: unknown key (did you mean 'aprsIs.password'?)\n");
    const Result set = ZeptuAlone("set aprsIs.password:hunter2");
    EXPECT_EQ(set.status, 2);
    // Here just the absence of the value is checked, not the wording, since a colon in place of
    // "=" leaves no clear end to the key.
    EXPECT_EQ(set.err.find("hunter2"), std::string::npos) << set.err;

    // The complaint gives the full path of the key, while the suggestion is the bare name within
    // its group: 'stationId', not 'weatherUnderground.stationId'. The last row ends in a line end
    // to prove that no suggestion follows a key that resembles none.
    const std::pair<std::string, std::string> keys[] = {
        {R"("weatherUnderground": {"stationID": "K"})",
         "weatherUnderground.stationID: unknown key (did you mean 'stationId'?)"},
        {R"("aprs": {})", "aprs: unknown key (did you mean 'aprsIs'?)"},
        {R"("device": {"colour": "red"})", "device.colour: unknown key\n"},
    };
    for (const auto& [group, message] : keys) {
        // The fixed part ends with a comma, so the group must be at least one JSON member with no
        // comma after it.
        WriteText("typo.json", R"({"format": "zeptu-configuration", "version": 1, )" + group + "}");
        const Result run = ZeptuAlone("show " + Path("typo.json"));
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
    }
}

// The option parser's messages speak like the program's own: every line starts with "zeptu: ",
// a word typed with an "=" is shown only up to it, whatever the parser does with the word, and
// the last line says where the usage is.
TEST_F(CliTest, TheOptionParsersMessagesRepeatNoValueTypedAfterAnEquals) {
    // The usage hint names the subcommand in play, even when the bad option was typed before it.
    // Rows for other commands spell their own hint out, and with no subcommand it names zeptu
    // itself.
    const std::string kHint = "zeptu: run 'zeptu read --help' for the usage\n";
    // Each message is compared whole, so a row fixes the wording as well as the hiding. In the row
    // with printf the shell turns \033 and \007 into real ESC and BEL bytes, which must come back
    // as the visible texts \x1B and \x07. In the last row 5000 letters are cut to 37 plus three
    // dots, 40 characters in all.
    const std::pair<std::string, std::string> rows[] = {
        // A word not expected: a positional too many, an unknown option with a value.
        {"list aprsIs.password=Secret123",
         "zeptu: the following argument was not expected: aprsIs.password=...\n"
         "zeptu: run 'zeptu list --help' for the usage\n"},
        {"read --output-file=Secret123",
         "zeptu: the following argument was not expected: --output-file=...\n" + kHint},
        {"read --bogus=Secret -x=Secret",
         "zeptu: the following arguments were not expected: --bogus=... -x=...\n" + kHint},
        {"--bogus=Secret read",
         "zeptu: the following argument was not expected: --bogus=...\n" + kHint},
        {"read -- a=Secret", "zeptu: the following argument was not expected: a=...\n" + kHint},
        {"read --=Secret", "zeptu: the following argument was not expected: --=...\n" + kHint},
        // The parser splits flags and quotes what it made of the rest.
        {"-qx=Secret read", "zeptu: the following argument was not expected: -x=...\n" + kHint},
        {"write a.json b=Secret",
         "zeptu: the following argument was not expected: b=...\n"
         "zeptu: run 'zeptu write --help' for the usage\n"},
        // A value given to a flag, which the parser quotes apart from its name.
        {"read --raw=Secret", "zeptu: could not convert: --raw = ...\n" + kHint},
        {"--json=Secret read", "zeptu: could not convert: --json = ...\n" + kHint},
        // An option's value refused, missing, or a required argument missing.
        {"read --format=Secret", "zeptu: --format: must be json or image\n" + kHint},
        {"read -o", "zeptu: --output: 1 required FILE missing\n" + kHint},
        {"write", "zeptu: FILE is required\nzeptu: run 'zeptu write --help' for the usage\n"},
        {"get --file=x.json",
         "zeptu: KEY is required\nzeptu: run 'zeptu get --help' for the usage\n"},
        {"", "zeptu: a subcommand is required\nzeptu: run 'zeptu --help' for the usage\n"},
        // A word the parser quotes whole is escaped and bounded.
        {"list \"$(printf 'a\\033]0;x\\007')\"",
         "zeptu: the following argument was not expected: a\\x1B]0;x\\x07\n"
         "zeptu: run 'zeptu list --help' for the usage\n"},
        {"list " + std::string(5000, 'w'),
         "zeptu: the following argument was not expected: " + std::string(37, 'w') +
             "...\nzeptu: run 'zeptu list --help' for the usage\n"},
    };
    for (const auto& [arguments, message] : rows) {
        SCOPED_TRACE(arguments);
        const Result run = ZeptuAlone(arguments);
        EXPECT_EQ(run.status, 2);
        EXPECT_EQ(run.out, "");
        EXPECT_EQ(run.err, message);
        EXPECT_EQ(run.err.find("Secret"), std::string::npos);
        // Steps from one line start to the next by finding the line end and adding 1. After the
        // last line, which is ended as well, the position equals the size and the loop stops.
        for (std::size_t line = 0; line < run.err.size(); line = run.err.find('\n', line) + 1) {
            EXPECT_EQ(run.err.compare(line, 7, "zeptu: "), 0) << run.err.substr(line);
        }
    }
}

// The window's log lines only with -v; by default one line of the command's own, which never
// says success when the status says failure; nothing but errors with -q.
TEST_F(CliTest, EachRunEndsWithOneLineOfItsOwnAndTheLogOnlyWithVerbose) {
    WriteText("config.json", kConfig);
    // `normal` is what the error stream must begin with, not its full text, so a row can leave out
    // an ending that depends on the system, such as the reason after "could not be opened: ".
    struct Row {
        std::string arguments;
        std::string emulatorOptions;
        int status;
        std::string normal;
    };
    // The number in the middle of a fault counts pages from zero. With 20, pages 0 to 19 arrive
    // and the next one fails, which the message reports as 20 of 64.
    const Row rows[] = {
        {"read -o " + Path("out.json"), "", 0,
         "zeptu: read the configuration (64 pages), firmware version 1.03; saved to " +
             Path("out.json") + "\n"},
        {"read -o " + Path("out.json"), "--fault fc:20:none", 4,
         "zeptu: the read stopped after 20 of 64 pages; nothing was saved (--raw saves what "
         "arrived, as an image)\n"},
        {"write --no-verify " + Path("config.json"), "", 0,
         "zeptu: wrote the configuration (64 pages); not verified\n"},
        {"version", "--refuse-open", 3, "zeptu: Zeptu could not be opened: "},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.arguments + " " + row.emulatorOptions);
        const Result normal = Zeptu(row.arguments, row.emulatorOptions);
        EXPECT_EQ(normal.status, row.status);
        // rfind with position 0 can match at the very start and nowhere else, so this is a "starts
        // with" test. Together with the count of line ends below, it proves that the expected line
        // is the whole output.
        EXPECT_EQ(normal.err.rfind(row.normal, 0), 0u) << normal.err;
        EXPECT_EQ(std::count(normal.err.begin(), normal.err.end(), '\n'), 1) << normal.err;
        EXPECT_EQ(normal.err.find("Zeptu found"), std::string::npos);
        if (row.status != 0) {
            EXPECT_EQ(normal.err.find("success"), std::string::npos);
        }

        const Result verbose = Zeptu("-v " + row.arguments, row.emulatorOptions);
        EXPECT_NE(verbose.err.find("Zeptu found, vid: Vid_0483, pid: A049\n"), std::string::npos)
            << verbose.err;

        const Result quiet = Zeptu("-q " + row.arguments, row.emulatorOptions);
        // -q drops the success line but must leave an error exactly as the normal run printed it,
        // so the second run has to fail in the same way as the first.
        EXPECT_EQ(quiet.err, row.status == 0 ? "" : normal.err);
    }
    EXPECT_NE(Zeptu("-v read").err.find("Page read: 64/64\nEeprom read success.\n"),
              std::string::npos);
}

TEST_F(CliTest, ACommandsHelpListsTheGlobalOptionsItTakes) {
    const Result read = ZeptuAlone("read --help");
    EXPECT_NE(read.out.find("--format json|image "), std::string::npos) << read.out;
    EXPECT_EQ(read.out.find("ENUM"), std::string::npos) << read.out;
    for (const char* global : {"--device PATH", "--show-secrets", "-q,--quiet", "-v,--verbose"}) {
        EXPECT_NE(read.out.find(global), std::string::npos) << global;
    }
    EXPECT_EQ(read.out.find("Exit status:"), std::string::npos) << "listed once, by zeptu --help";
    // show works on a file, so offering it an option that picks a device would mislead.
    EXPECT_EQ(ZeptuAlone("show --help").out.find("--device"), std::string::npos);
    const Result format = ZeptuAlone("show --format jsn x.json");
    EXPECT_EQ(format.status, 2);
    EXPECT_NE(format.err.find("--format: must be json or image"), std::string::npos) << format.err;
}

// "-" is standard input for show and write: a JSON file, or an image with --format image.
TEST_F(CliTest, ShowAndWriteReadStandardInput) {
    WriteText("config.json", kConfig);
    ASSERT_EQ(Zeptu("pack " + Path("config.json") + " -o " + Path("packed.bin")).status, 0);
    // zeptu ARGS with `file` on its standard input, alone or with the emulated Zeptu.
    const auto fed = [this](const std::string& file, const std::string& arguments, bool withZeptu) {
        const std::string emulator =
            withZeptu ? std::string(ZEPTU_EMULATOR) + " --eeprom " + Eeprom() + " -- "
                      : std::string("umockdev-wrapper ");
        return testsupport::RunShell("(cat " + file + " | " + emulator + ZEPTU + " " + arguments +
                                     ")");
    };
    const Result shown = fed(Path("config.json"), "--json show -", false);
    EXPECT_EQ(shown.status, 0) << shown.err;
    // The JSON output must not depend on how the file came in, so it may hold no trace of the path
    // or of "-".
    EXPECT_EQ(shown.out, ZeptuAlone("--json show " + Path("config.json")).out);
    EXPECT_NE(fed(Path("packed.bin"), "show --format image -", false).out.find("comment: Roof"),
              std::string::npos);
    // An empty stream is a refused file, not an empty configuration, and the message says
    // "standard input" where a path would stand.
    const Result empty = fed("/dev/null", "show -", false);
    EXPECT_EQ(empty.status, 2);
    EXPECT_NE(empty.err.find("zeptu: standard input: "), std::string::npos) << empty.err;

    const Result write = fed(Path("config.json"), "write -", true);
    EXPECT_EQ(write.status, 0) << write.err;
    EXPECT_NE(Zeptu("read").out.find("\"comment\": \"Roof\""), std::string::npos);
    // A format given by hand is not overruled by what the content looks like: JSON text offered as
    // an image is refused.
    EXPECT_EQ(fed(Path("config.json"), "write --format image -", true).status, 2);
}

// The question before an upgrade names the Zeptu, its firmware and the file (script(1) gives
// it a terminal); anything but yes sends nothing.
TEST_F(CliTest, TheUpgradeQuestionNamesTheZeptuAndTheFile) {
    WriteText("fw.bin", std::string(100, 'F'));
    const std::string before = ReadAll(eeprom);
    // script gives zeptu a terminal, and its -e passes the exit status on. A terminal has a single
    // stream, so the error text arrives in `out` too and the checks below look there. The command
    // sits in single quotes, so nothing in it may contain one. A page holds 32 bytes, so 100 bytes
    // need 4 pages.
    const Result run = testsupport::RunShell(
        "echo n | script -qec '" + std::string(ZEPTU_EMULATOR) + " --firmware-version 250 -- " +
        ZEPTU + " upgrade " + Path("fw.bin") + "' /dev/null");
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find("Upgrade the Zeptu at /dev/hidraw0 (serial EMU0001), firmware version "
                           "2.50, with " +
                           Path("fw.bin") + " (100 bytes, 4 pages)? "),
              std::string::npos)
        << run.out;
    EXPECT_NE(run.out.find("zeptu: upgrade not started"), std::string::npos) << run.out;
}

TEST_F(CliTest, WithoutADeviceEveryDeviceCommandEndsWithStatus3) {
    // The content has to pass as firmware. The file is checked before the device is sought, so a
    // bad one would end the upgrade with status 2 and never reach the case tested here.
    WriteText("fw.bin", std::string(100, 'F'));
    // A braced list in a range for needs one element type. The last element is a std::string, so
    // the literals are wrapped to match it.
    for (const std::string& command : {std::string("list"), std::string("version"),
                                       std::string("read"), "upgrade --yes " + Path("fw.bin")}) {
        const Result run = ZeptuAlone(command);
        EXPECT_EQ(run.status, 3) << command << "\n" << run.err;
        EXPECT_EQ(run.out, "") << command;
    }
    // One wording for a missing Zeptu, whatever the command.
    for (const char* command : {"list", "version", "read", "-q version"}) {
        // The -q entry shows that the message is an error, which quiet mode keeps, and not a
        // progress line.
        EXPECT_EQ(ZeptuAlone(command).err, "zeptu: Zeptu not found.\n") << command;
    }
}

TEST_F(CliTest, ListAndVersionDescribeTheZeptu) {
    const Result list = Zeptu("list");
    EXPECT_EQ(list.status, 0) << list.err;
    EXPECT_EQ(list.out.rfind("/dev/hidraw0  HID\\VID_0483&PID_A049&REV_0200  ", 0), 0u) << list.out;
    EXPECT_NE(list.out.find("  EMU0001  ready  firmware 1.03\n"), std::string::npos) << list.out;
    // The emulator takes the version in hundredths: 250 is shown as 2.50. The default of 103
    // appears below both as text, 1.03, and as the bare number.
    const Result json = Zeptu("--json list", "--firmware-version 250");
    EXPECT_NE(json.out.find("\"serial\": \"EMU0001\""), std::string::npos) << json.out;
    EXPECT_NE(json.out.find("\"firmwareVersion\": \"2.50\""), std::string::npos) << json.out;

    const Result version = Zeptu("version", "--firmware-version 250");
    EXPECT_EQ(version.status, 0) << version.err;
    EXPECT_EQ(version.out, "2.50\n");
    EXPECT_EQ(Zeptu("--json version").out, "{\"version\":\"1.03\",\"hundredths\":103}\n");

    // A Zeptu that cannot be opened is still listed, on standard output, with the reason in its
    // row. A command that has to talk to it ends with status 3 instead, as checked further down.
    const Result refused = Zeptu("list", "--refuse-open");
    EXPECT_NE(refused.out.find("cannot be opened"), std::string::npos) << refused.out;
    // The device layer's hint: where the udev rule is installed, and the manual page.
    EXPECT_NE(refused.out.find("/70-zeptu.rules, see man zeptu-configurator\n"), std::string::npos)
        << refused.out;
    EXPECT_EQ(Zeptu("version", "--refuse-open").status, 3);
    EXPECT_EQ(Zeptu("--device /dev/hidraw7 version").status, 3);
    EXPECT_EQ(Zeptu("--device /dev/hidraw0 version").status, 0);
}

// The backup round trip: write a file, read it back to a file, change it, write it again.
TEST_F(CliTest, AConfigurationWrittenIsReadBackAndVerified) {
    WriteText("config.json", kConfig);
    const Result write = Zeptu("write " + Path("config.json"));
    EXPECT_EQ(write.status, 0) << write.err;
    // The default write reads the pages back and compares them, and the line says so. --no-verify
    // has another wording, so the two cannot be confused in a log.
    EXPECT_EQ(write.err,
              "zeptu: wrote the configuration (64 pages) and read it back: it matches\n");
    EXPECT_EQ(write.out, "");

    const Result backup = Zeptu("read -o " + Path("backup.json"));
    EXPECT_EQ(backup.status, 0) << backup.err;
    const std::string saved = ReadAll(Path("backup.json"));
    EXPECT_NE(saved.find("\"wu-secret\""), std::string::npos) << "a file holds everything";
    // The saved file holds the passwords, so the owner alone may read or write it. The test asks
    // for exactly these bits and would fail on any bit more.
    EXPECT_EQ(fs::status(Path("backup.json")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);

    std::string changed = saved;
    // Six characters are the word with its two quotes, replaced by a word of the same length. If
    // the comment were not in the saved text, replace() would throw at npos and the test would
    // fail there.
    changed.replace(changed.find("\"Roof\""), 6, "\"Shed\"");
    WriteText("changed.json", changed);
    EXPECT_EQ(Zeptu("-q write " + Path("changed.json")).status, 0);

    const Result printed = Zeptu("read");
    EXPECT_EQ(printed.status, 0) << printed.err;
    EXPECT_NE(printed.out.find("\"comment\": \"Shed\""), std::string::npos) << printed.out;
    // The same read hides passwords when it prints and keeps them when it saves with -o;
    // --show-secrets lifts the hiding. This is why a saved file can restore a Zeptu and a printed
    // one is refused below.
    EXPECT_EQ(printed.out.find("wu-secret"), std::string::npos) << "printed without secrets";
    EXPECT_NE(Zeptu("--show-secrets read").out.find("\"wu-secret\""), std::string::npos);

    // A printed backup cannot clear the passwords later.
    WriteText("printed.json", printed.out);
    const Result refused = Zeptu("write " + Path("printed.json"));
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("zeptu read -o FILE"), std::string::npos) << refused.err;
}

TEST_F(CliTest, AnInvalidFileIsRefusedWithStatus2AndNothingIsSent) {
    WriteText("config.json", kConfig);
    // Gives the EEPROM real content first. Without it the comparison at the end could hold simply
    // because neither read found a file.
    ASSERT_EQ(Zeptu("-q write " + Path("config.json")).status, 0);
    const std::string before = ReadAll(eeprom);

    // One file for each way of being wrong: a value one past its limit of 60, text that is not
    // complete JSON, and an image of 100 bytes where 2048 are needed.
    const std::pair<std::string, std::string> files[] = {
        {"range.json", R"({"format": "zeptu-configuration", "version": 1,
                          "weatherUnderground": {"sendRate": 61}})"},
        {"broken.json", "{"},
        {"short.bin", std::string(100, '\0')},
    };
    for (const auto& [name, content] : files) {
        WriteText(name, content);
        const Result run = Zeptu("write " + Path(name));
        EXPECT_EQ(run.status, 2) << name << "\n" << run.err;
        EXPECT_EQ(run.err.find("Zeptu found"), std::string::npos) << "the device is not looked for";
    }
    EXPECT_NE(Zeptu("write " + Path("range.json"))
                  .err.find("weatherUnderground.sendRate: (WeatherUnderground) Weather send rate - "
                            "range error (1 - 60)."),
              std::string::npos);
    EXPECT_EQ(ReadAll(eeprom), before);
}

TEST_F(CliTest, DeviceFaultsEndWithStatus4AndSaveNothing) {
    WriteText("config.json", kConfig);
    // The fault counts from 0 and the message from 1, so 5 is reported as page 6. A write that
    // stops midway leaves old and new pages mixed, which is why the message asks for another
    // write.
    const Result write = Zeptu("write " + Path("config.json"), "--fault fd:5:echo");
    EXPECT_EQ(write.status, 4);
    EXPECT_EQ(write.err,
              "zeptu: the write failed at page 6 of 64: the Zeptu's configuration is incomplete. "
              "Write it again before using the station.\n");

    // The device acknowledges every page but keeps page 6 changed: only the verify sees it.
    const Result verify = Zeptu("write " + Path("config.json"), "--fault fd:5:amiss");
    EXPECT_EQ(verify.status, 4);
    EXPECT_EQ(verify.err, "zeptu: the verify failed: page 6 of 64 differs from what was written\n");
    // The same damaged page goes unnoticed without the verify, so status 0 here means that the
    // pages were acknowledged, not that they were stored right.
    EXPECT_EQ(Zeptu("write --no-verify " + Path("config.json"), "--fault fd:5:amiss").status, 0);

    const Result read = Zeptu("read -o " + Path("out.json"), "--fault fc:3:short");
    EXPECT_EQ(read.status, 4);
    EXPECT_FALSE(fs::exists(Path("out.json")));
    EXPECT_EQ(read.err,
              "zeptu: the read stopped after 3 of 64 pages; nothing was saved (--raw saves what "
              "arrived, as an image)\n");

    const Result raw = Zeptu("read --raw -o " + Path("raw.bin"), "--fault fc:3:short");
    EXPECT_EQ(raw.status, 4);
    // Three pages are 96 bytes, yet the file has the full 2048: a raw save keeps the size of an
    // image whatever arrived. The status stays 4, so a script can tell it from a complete one.
    EXPECT_EQ(fs::file_size(Path("raw.bin")), 2048u);

    const Result quiet = Zeptu("-q write " + Path("config.json"), "--fault fd:0:none");
    EXPECT_EQ(quiet.status, 4);
    EXPECT_EQ(quiet.err,
              "zeptu: the write failed at page 1 of 64: the Zeptu's configuration is incomplete. "
              "Write it again before using the station.\n")
        << "quiet still says why";
}

TEST_F(CliTest, AnImageIsSavedPackedShownAndWrittenByteForByte) {
    WriteText("config.json", kConfig);
    const Result pack = Zeptu("pack " + Path("config.json") + " -o " + Path("packed.bin"));
    EXPECT_EQ(pack.status, 0) << pack.err;
    EXPECT_EQ(fs::file_size(Path("packed.bin")), 2048u);

    const Result write = Zeptu("write " + Path("packed.bin"));
    EXPECT_EQ(write.status, 0) << write.err;
    // An image goes to the device exactly as it is. A write from JSON sets the stamp and the clock
    // anew, so tests that compare whole images use a packed file.
    EXPECT_EQ(ReadAll(eeprom), ReadAll(Path("packed.bin")));
    const Result read = Zeptu("read -o " + Path("read.bin"));
    EXPECT_EQ(read.status, 0) << read.err;
    EXPECT_EQ(ReadAll(Path("read.bin")), ReadAll(Path("packed.bin")));

    const Result shown = Zeptu("show " + Path("read.bin"));
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_NE(shown.out.find("APRS-IS\n  username: N0CALL\n"), std::string::npos) << shown.out;
    EXPECT_NE(shown.out.find("password: (withheld"), std::string::npos) << shown.out;
    const Result json = Zeptu("--json --show-secrets show " + Path("config.json"));
    EXPECT_NE(json.out.find("\"password\": \"12345\""), std::string::npos) << json.out;
    // pack turns JSON into an image. Given an image it refuses, rather than copying it.
    EXPECT_EQ(Zeptu("pack " + Path("read.bin") + " -o " + Path("x.bin")).status, 2);
}

// Hostile files: what zeptu prints holds no password, no byte a terminal acts on, and stays short.
struct HostileFileRow {
    const char* name;
    // A std::string rather than a char pointer, since one row ends in a zero byte that must reach
    // the file.
    std::string content;
};

// Wraps members in the header a valid file needs, so that a refusal comes from them and not from a
// missing format or version. The text is not checked: a row may leave a string open on purpose.
std::string Hostile(const std::string& members) {
    return R"({"format": "zeptu-configuration", "version": 1, )" + members + "}";
}

// An image whose comment holds `comment` (at most 64 bytes), with its checksum.
std::string ImageWithComment(const std::string& comment) {
    std::string image(2048, '\0');
    // Replaces as many bytes as it inserts, so the image stays 2048 bytes long. A comment of 64
    // bytes fills 151 to 214, and 214 is also the last byte the checksum covers.
    image.replace(151, comment.size(), comment);
    unsigned sum = 0;
    // The sum skips its own two bytes, 0 and 1. The cast matters where char is signed: 0x9B would
    // otherwise lower the sum by 101 instead of adding 155. At most it is 213 times 255, or 54315,
    // which fits the two bytes. The low byte is stored first: 0x1234 becomes 0x34, 0x12.
    for (std::size_t i = 2; i <= 214; ++i) sum += static_cast<unsigned char>(image[i]);
    image[0] = static_cast<char>(sum & 0xFF);
    image[1] = static_cast<char>((sum >> 8) & 0xFF);
    return image;
}

// No password, no control character (C0, DEL, or C1 in UTF-8) but line ends, no bidirectional
// formatting character, at most `maxBytes`.
void ExpectHarmless(const std::string& what, const std::string& text, std::size_t maxBytes) {
    // Two overlapping pieces of the password are looked for, so a message that cuts it short or
    // quotes just its tail is caught as well. The hostile files must use this password for the
    // check to mean anything.
    EXPECT_EQ(text.find("MySecret"), std::string::npos) << what << ": " << text;
    EXPECT_EQ(text.find("ecretPw"), std::string::npos) << what << ": " << text;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Gives the byte k places on, or 0 past the end, so a sequence cut off by the end of the
        // text matches nothing and no read goes out of range. The cast keeps bytes above 0x7F from
        // turning negative in the comparisons.
        const auto at = [&](std::size_t k) {
            return i + k < text.size() ? static_cast<unsigned char>(text[i + k]) : 0;
        };
        const auto byte = at(0);
        const bool c0 = (byte < 0x20 && byte != '\n') || byte == 0x7F;
        // In UTF-8 the C1 controls are 0xC2 followed by 0x80 to 0x9F: U+009B is C2 9B. From C2 A0
        // on the characters are printable, so the second byte has to be tested too.
        const bool c1 = byte == 0xC2 && at(1) >= 0x80 && at(1) <= 0x9F;
        // U+200E, U+200F, U+202A..U+202E, U+2066..U+2069
        const bool bidi = byte == 0xE2 && ((at(1) == 0x80 && (at(2) == 0x8E || at(2) == 0x8F ||
                                                              (at(2) >= 0xAA && at(2) <= 0xAE))) ||
                                           (at(1) == 0x81 && at(2) >= 0xA6 && at(2) <= 0xA9));
        if (c0 || c1 || bidi) {
            ADD_FAILURE() << what << ": a raw control character at byte " << i << ": " << text;
            break;
        }
    }
    // The failure text is itself cut to 300 bytes, since the case it reports is output that has
    // grown far too long.
    EXPECT_LE(text.size(), maxBytes) << what << ": " << text.substr(0, 300);
}

TEST_F(CliTest, HostileFilesAreRefusedWithAShortHarmlessMessage) {
    // A million open brackets would exhaust the stack of a parser that recursed without a limit,
    // and a crash would not give status 2. The escaped row looks harmless as a file and turns into
    // control characters once its JSON is decoded. The last row puts 100000 letters in a value
    // that the message may quote, which the limit of 400 bytes holds in check.
    const HostileFileRow rows[] = {
        {"unterminated.json", Hostile(R"("aprsIs": {"password": "MySecretPw)"
                                      "\n}}")},
        {"deep.json", std::string(1000000, '[')},
        {"nul.json", Hostile(R"("aprsIs": {"password": "MySecretPw"})") + std::string(1, '\0')},
        {"escape.json", Hostile("\"aprsIs\": {\"comment\": \"\x1b]0;owned\x07\"}")},
        {"escaped.json",
         Hostile(R"("aprsIs": {"comment": "\u001b]0;owned\u0007"}, "\u001b[2J": 1)")},
        {"latin1.json", Hostile("\"aprsIs\": {\"password\": \"MySecretPw\xe9\"}")},
        {"station.json", Hostile(R"("device": {"station": "\u009b2J\u001b]0;owned\u0007)" +
                                 std::string(100000, 'x') + "\"}")},
    };
    for (const auto& [name, content] : rows) {
        WriteText(name, content);
        for (const std::string& command : {std::string("show "), std::string("--json show "),
                                           "pack -o " + Path("x.bin") + " "}) {
            SCOPED_TRACE(command + name);
            const Result run = Zeptu(command + Path(name));
            EXPECT_EQ(run.status, 2) << run.err;
            EXPECT_EQ(run.out, "");
            // The message must start with the path and, by the next check, be a single line, so a
            // line end inside a hostile value cannot fake a second message.
            EXPECT_EQ(run.err.rfind("zeptu: " + Path(name) + ": ", 0), 0u) << run.err;
            EXPECT_EQ(std::count(run.err.begin(), run.err.end(), '\n'), 1) << run.err;
            ExpectHarmless("stderr", run.err, 400);
        }
    }
    EXPECT_FALSE(fs::exists(Path("x.bin")));
}

// Values the box may hold but a terminal would act on (a Latin-1 control character in a text, a
// device's comment read back as an image) are shown escaped; --json escapes them its own way.
TEST_F(CliTest, ShowPrintsControlCharactersFromAFileEscaped) {
    WriteText("station.json",
              Hostile(R"("weatherUnderground": {"stationId": "\u001b]0;owned\u0007\u0085"})"));
    const Result shown = Zeptu("show " + Path("station.json"));
    EXPECT_EQ(shown.status, 0) << shown.err;
    EXPECT_NE(shown.out.find("  stationId: \\x1B]0;owned\\x07\\u{85}\n"), std::string::npos)
        << shown.out;
    ExpectHarmless("stdout", shown.out, 4000);

    const Result json = Zeptu("--json show " + Path("station.json"));
    EXPECT_EQ(json.status, 0) << json.err;
    EXPECT_NE(json.out.find(R"("stationId": "\u001b]0;owned\u0007)"), std::string::npos)
        << json.out;

    // The literal is split after \x9b because a hex escape takes as many digits as follow: "\x9b2"
    // would be read as one escape. The last byte, 0xFF, is a plain Latin-1 letter and must be
    // shown as such, not escaped.
    WriteText("comment.bin", ImageWithComment("\x1b]2;owned\x07 \x9b"
                                              "2J \xff"));
    for (const char* options : {"", "--json "}) {
        SCOPED_TRACE(options);
        const Result image = Zeptu(std::string(options) + "show " + Path("comment.bin"));
        EXPECT_EQ(image.status, 0) << image.err;
        EXPECT_EQ(image.out.find('\x1b'), std::string::npos) << image.out;
        EXPECT_EQ(image.out.find('\x07'), std::string::npos) << image.out;
    }
    EXPECT_NE(Zeptu("show " + Path("comment.bin"))
                  .out.find("comment: \\x1B]2;owned\\x07 \\u{9B}2J \u00ff\n"),
              std::string::npos);
}

// `image` with `text` and zero bytes in its `width` bytes from `offset`, its checksum sealed.
std::string WithText(std::string image, std::size_t offset, std::size_t width,
                     const std::string& text) {
    // Replaces exactly `width` bytes, so later fields do not move. The text must be no longer than
    // that: the padding length is unsigned and would wrap. The zeros clear what a longer old text
    // left behind.
    image.replace(offset, width, text + std::string(width - text.size(), '\0'));
    unsigned sum = 0;
    for (std::size_t i = 2; i <= 214; ++i) sum += static_cast<unsigned char>(image[i]);
    image[0] = static_cast<char>(sum & 0xFF);
    image[1] = static_cast<char>((sum >> 8) & 0xFF);
    return image;
}

// A station id read from the Zeptu is Latin-1, whose bytes 0x80-0x9F are the C1 controls: every
// JSON the commands print or save writes them as \u00XX, and reading such a file back gives the
// same configuration.
TEST_F(CliTest, EveryJsonEscapesC1ControlsAndReadsBackAsTheSameConfiguration) {
    WriteText("config.json", kConfig);
    ASSERT_EQ(ZeptuAlone("pack " + Path("config.json") + " -o " + Path("packed.bin")).status, 0);
    const std::string stationId =
        "K\x80\x85\x9b\x9f"
        "2J";
    // The station id occupies 25 bytes from offset 24, inside the range the checksum covers, so it
    // has to be sealed again or the image would no longer match its sum.
    const std::string image = WithText(ReadAll(Path("packed.bin")), 24, 25, stationId);
    // The same bytes are stored twice, once as what the device holds and once as a file to show,
    // so both sources can be held to the same escaped text.
    WriteText("eeprom.bin", image);
    WriteText("image.bin", image);
    const std::string escaped = R"("K\u0080\u0085\u009b\u009f2J")";

    const Result read = Zeptu("read -o " + Path("read.json"));
    ASSERT_EQ(read.status, 0) << read.err;
    const std::string saved = ReadAll(Path("read.json"));
    EXPECT_NE(saved.find(R"("stationId": )" + escaped), std::string::npos) << saved;
    ExpectHarmless("read -o", saved, 4000);

    // The flag says whether the command needs a Zeptu. Those without it run on the empty bus, so
    // they also prove that they work from the files alone.
    const std::pair<std::string, bool> commands[] = {
        {"read", true},
        {"--json show " + Path("image.bin"), false},
        {"--json show " + Path("read.json"), false},
        {"--json get weatherUnderground.stationId", true},
        {"--json get --file " + Path("read.json") + " weatherUnderground.stationId", false},
        {"--json diff " + Path("config.json"), true},
        {"--json diff " + Path("config.json") + " " + Path("read.json"), false},
    };
    for (const auto& [command, withZeptu] : commands) {
        SCOPED_TRACE(command);
        const Result run = withZeptu ? Zeptu(command) : ZeptuAlone(command);
        EXPECT_NE(run.out.find(escaped), std::string::npos) << run.out;
        ExpectHarmless("stdout", run.out, 4000);
    }
    ExpectHarmless("list", Zeptu("--json list").out, 4000);

    // The saved file is the same configuration: written back, the Zeptu holds the same bytes
    // (the stamp and the date and time apart, which a write sets anew).
    ASSERT_EQ(Zeptu("write " + Path("read.json")).status, 0);
    // Bytes before 24 hold the checksum, the stamp and the clock, which differ after a write from
    // JSON. From 24 on, the station id with its control bytes must have survived the trip from
    // Latin-1 through escapes and back.
    EXPECT_EQ(ReadAll(eeprom).substr(24), image.substr(24));
    const Result shown = ZeptuAlone("show " + Path("read.json"));
    EXPECT_NE(shown.out.find("stationId: K\\u{80}\\u{85}\\u{9B}\\u{9F}2J\n"), std::string::npos)
        << shown.out;
}

TEST_F(CliTest, AnUpgradeNeedsYesWhenUnattendedAndDrawsNoBarWhenPiped) {
    WriteText("fw.bin", std::string(100, 'F'));
    // The shell run has no terminal to ask the question on, so the command refuses and names the
    // option that replaces the answer, instead of waiting.
    const Result unattended = Zeptu("upgrade " + Path("fw.bin"));
    EXPECT_EQ(unattended.status, 2);
    EXPECT_NE(unattended.err.find("--yes"), std::string::npos) << unattended.err;

    const Result upgrade = Zeptu("upgrade --yes " + Path("fw.bin"));
    EXPECT_EQ(upgrade.status, 0) << upgrade.err;
    // The whole error stream is compared, so a single character of a progress bar would fail it.
    EXPECT_EQ(upgrade.err, "zeptu: upgraded the firmware (4 pages)\n");

    const Result verbose = Zeptu("-v upgrade --yes " + Path("fw.bin"));
    EXPECT_NE(verbose.err.find("Page written: 4/4\n"), std::string::npos) << verbose.err;

    // One byte past the limit: 54272 is 1696 pages of 32 bytes.
    WriteText("big.bin", std::string(54273, 'F'));
    const Result big = Zeptu("upgrade --yes " + Path("big.bin"));
    EXPECT_EQ(big.status, 2);
    EXPECT_EQ(big.err,
              "zeptu: " + Path("big.bin") + ": 54273 bytes; a Zeptu takes at most 54272\n");
}

// Where -o sends its output, as a user means it. Each row runs from a fresh folder holding
// config.json, a link to real.bin, a FIFO read by `cat`, and a folder.
TEST_F(CliTest, AnOutputGoesWhereItsNameSaysAndNeverReplacesWhatIsNoFile) {
    struct Case {
        std::string arguments;  // after "zeptu"; names are relative to the folder
        int status;
        long stdoutSize;  // bytes on standard output; -1: not counted
        std::string stderrHas;
    };
    // "-" asks for the terminal or a pipe, so an image, which carries passwords, needs
    // --show-secrets there. Naming /dev/stdout counts as naming a destination and goes ahead. A
    // JSON read to "-" needs no such option, and its length is not fixed, hence the -1.
    const std::vector<Case> cases = {
        {"--show-secrets pack config.json -o -", 0, 2048, ""},
        {"pack config.json -o -", 2, 0, "give --show-secrets"},
        {"pack config.json -o /dev/stdout", 0, 2048, ""},
        {"pack config.json -o config.json", 2, 0, "is the input file"},
        {"pack config.json -o folder", 2, 0, "folder: a folder"},
        {"pack config.json -o link.bin", 0, 0, ""},
        {"pack config.json -o fifo", 0, 0, ""},
        {"read -o -", 0, -1, ""},
        {"read -o folder", 2, 0, "folder: a folder"},
        {"read --raw -o raw.json", 2, 0, "--raw saves an image"},
        {"read --format image", 2, 0, "give --show-secrets"},
        {"--show-secrets read --format image", 0, 2048, ""},
        {"--show-secrets read --raw -o -", 0, 2048, ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.arguments);
        const testsupport::TempDir work;
        work.Write("config.json", kConfig);
        fs::create_directory(work.Path("folder"));
        work.Write("real.bin", "old");
        // The target is relative and so is resolved from the link's own folder, not from the
        // directory the test runs in.
        fs::create_symlink("real.bin", work.Path("link.bin"));
        // Opening a FIFO for writing waits until something reads it, which is why `cat` is started
        // in the background before zeptu.
        ASSERT_EQ(mkfifo(work.Path("fifo").c_str(), 0600), 0);
        // `cat` drains the FIFO (and is ended if nothing opens it); zeptu runs in the folder.
        const Result run = testsupport::RunShell(
            "(cd " + work.Dir().string() + " && { cat fifo > from-fifo & cat=$!; } && " +
            ZEPTU_EMULATOR + " --eeprom " + eeprom + " -- " + ZEPTU + " " + test.arguments +
            "; status=$?; kill $cat 2>/dev/null; wait; exit $status)");
        // The shell keeps zeptu's status in a variable at once, since the kill and the wait after
        // it would each overwrite $?.
        EXPECT_EQ(run.status, test.status) << run.err;
        if (test.stdoutSize >= 0) {
            EXPECT_EQ(static_cast<long>(run.out.size()), test.stdoutSize);
        }
        // Rows that expect no message hold an empty text, which find() reports at position 0, so
        // they pass whatever is printed.
        EXPECT_NE(run.err.find(test.stderrHas), std::string::npos) << run.err;
        EXPECT_EQ(ReadAll(work.Path("config.json")), kConfig);
        EXPECT_TRUE(fs::is_directory(work.Path("folder")));
        // An output written by renaming a new file over the name would turn the link into a plain
        // file. It has to stay a link, with the 2048 bytes in the file it points to.
        EXPECT_TRUE(fs::is_symlink(work.Path("link.bin")));
        EXPECT_TRUE(fs::is_fifo(work.Path("fifo")));
        if (test.arguments.ends_with("link.bin")) {
            EXPECT_EQ(fs::file_size(work.Path("real.bin")), 2048u);
        }
        if (test.arguments.ends_with("fifo")) {
            EXPECT_EQ(fs::file_size(work.Path("from-fifo")), 2048u);
        }
        if (test.arguments == "read -o -") {
            EXPECT_NE(run.out.find("\"format\": \"zeptu-configuration\""), std::string::npos);
        }
        // Refused and successful runs alike must clean up: no entry may be left with the mark of a
        // temporary file in its name.
        for (const auto& entry : fs::directory_iterator(work.Dir())) {
            EXPECT_EQ(entry.path().filename().string().find(".tmp-"), std::string::npos)
                << entry.path();
        }
    }
}

// On a terminal an image is never printed, secrets shown or not (script(1) gives it a terminal).
TEST_F(CliTest, AnImageIsNotPrintedOnATerminal) {
    WriteText("config.json", kConfig);
    for (const std::string& arguments : {std::string("--show-secrets read --format image"),
                                         "--show-secrets pack " + Path("config.json") + " -o -"}) {
        // There is no Zeptu on this bus, yet the status is 2 and not 3, so the terminal is checked
        // before a device is sought. Output and errors share the terminal, and a printed image
        // would be 2048 bytes, far over the limit of 200.
        const Result run =
            testsupport::RunShell("script -qec 'umockdev-wrapper " + std::string(ZEPTU) + " " +
                                  arguments + "' /dev/null");
        EXPECT_EQ(run.status, 2) << arguments;
        EXPECT_NE(run.out.find("not printed on a terminal; give -o FILE"), std::string::npos)
            << run.out;
        EXPECT_LT(run.out.size(), 200u) << "no image bytes";
    }
}

// A file that cannot be firmware is refused whole, with its name and why, before any device is
// looked for.
TEST_F(CliTest, AMistakenFirmwareFileIsRefusedBeforeTheDeviceIsOpened) {
    WriteText("backup.json", kConfig);
    ASSERT_EQ(Zeptu("pack " + Path("backup.json") + " -o " + Path("backup.bin")).status, 0);
    WriteText("empty.bin", "");
    WriteText("big.bin", std::string(54273, 'F'));
    const std::string before = ReadAll(eeprom);
    // The first two files are real configurations in both formats, recognised by content: their
    // message also names the command the user probably meant. The entry "." stands for the folder
    // itself.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"backup.json",
         "backup.json: a Zeptu configuration file (JSON), not firmware; 'zeptu write "},
        {"backup.bin", "backup.bin: a Zeptu configuration image, not firmware; 'zeptu write "},
        {"empty.bin", "empty.bin: empty"},
        {"big.bin", "big.bin: 54273 bytes; a Zeptu takes at most 54272"},
        {"missing.bin", "missing.bin: No such file or directory"},
        {".", ".: not a regular file"},
    };
    for (const auto& [file, message] : cases) {
        // The fault strikes the first firmware page, so an upgrade that did start would end with
        // the status for device failures, 4, instead of 2.
        const Result run = Zeptu("upgrade --yes " + Path(file), "--fault fe:0:none");
        EXPECT_EQ(run.status, 2) << file;
        EXPECT_NE(run.err.find(message), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("Zeptu found"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("wu-secret"), std::string::npos) << run.err;
    }
}

// zeptu -v ARGS under the emulator (15 ms a reply), sent `signal` once the log shows each of
// the page lines in `afterLines`. Job control is on, so that a job in the background takes
// SIGINT as one in the foreground does.
Result Interrupted(const CliTest& test, const std::string& arguments,
                   const std::vector<std::string>& afterLines, const std::string& signal) {
    const std::string log = test.Path("zeptu.log");
    // The script runs inside single quotes, so it uses double quotes itself and the arguments may
    // contain no single quote. zeptu's error stream goes to a file, because the loops below have
    // to watch it while zeptu is still running.
    std::string script =
        "set -m; " + std::string(ZEPTU) + " -v " + arguments + " 2>" + log + " & pid=$!; ";
    // For each line, waits until the log shows it and then sends one signal, so two lines mean two
    // interruptions in a fixed order. A line that never came would keep the loop going; the
    // timeout of 120 seconds around the emulator ends that.
    for (const std::string& line : afterLines) {
        script += "until grep -q \"" + line + "\" " + log + "; do sleep 0.01; done; kill -" +
                  signal + " $pid; ";
    }
    // The status is saved before cat and rm replace it. The log is removed because a later test
    // counts the files in this folder.
    script += "wait $pid; status=$?; cat " + log + " >&2; rm " + log + "; exit $status";
    // At 15 ms a reply, 64 pages take about a second, long enough for a poll every 10 ms to see
    // page 3 and send the signal before the end.
    Result result =
        testsupport::RunShell("timeout 120 " + std::string(ZEPTU_EMULATOR) + " --delay 15 " +
                              "--eeprom " + test.Eeprom() + " -- bash -c '" + script + "'");
    if (result.err.starts_with("zeptu-emulator: ")) result.err.erase(0, result.err.find('\n') + 1);
    return result;
}

// The first interruption of a write or an upgrade only says what stopping would leave; the
// second stops between two pages and says what state the Zeptu is in.
TEST_F(CliTest, AnInterruptedWriteOrUpgradeStopsOnlyBetweenPagesAndSaysWhatItLeft) {
    WriteText("config.json", kConfig);
    WriteText("fw.bin", std::string(54272, 'F'));
    // Packed to an image so that the stored bytes can be foretold: a JSON write would add a stamp
    // and a clock of its own.
    ASSERT_EQ(Zeptu("pack " + Path("config.json") + " -o " + Path("config.bin")).status, 0);
    const std::string image = ReadAll(Path("config.bin"));

    struct Case {
        std::string arguments;
        // The log lines to wait for, one signal after each. One entry tests the warning, two test
        // the stop.
        std::vector<std::string> delays;
        std::string signal;
        int status;
        std::string stderrHas;
    };
    // The status is 128 plus the signal number: 130 for INT, 143 for TERM. The first row ends with
    // 130 as well, although the write is carried through, so a script still learns that it was
    // interrupted.
    const std::vector<Case> cases = {
        {"write " + Path("config.bin"),
         {"Page written: 3/"},
         "INT",
         130,
         "finishing the write; stopping now would leave the Zeptu's configuration incomplete"},
        {"write " + Path("config.bin"),
         {"Page written: 3/", "Page written: 6/"},
         "INT",
         130,
         " of 64: the Zeptu's configuration is incomplete. Write it again before using the "
         "station.\n"},
        {"write " + Path("config.bin"),
         {"Page written: 3/", "Page written: 6/"},
         "TERM",
         143,
         "Stopped after page "},
        {"upgrade --yes " + Path("fw.bin"),
         {"Page written: 3/", "Page written: 6/"},
         "INT",
         130,
         " of 1696: the Zeptu's firmware is incomplete. Run the upgrade again before unplugging "
         "the Zeptu.\n"},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.arguments + " " + test.signal);
        WriteText("eeprom.bin", std::string(2048, '\xAA'));  // what the write replaces
        const Result run = Interrupted(*this, test.arguments, test.delays, test.signal);
        EXPECT_EQ(run.status, test.status) << run.err;
        EXPECT_NE(run.err.find(test.stderrHas), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("error"), std::string::npos) << run.err;
        EXPECT_EQ(run.err.find("Verify"), std::string::npos) << "an interrupted write is over";
        // Firmware does not go into the configuration EEPROM, so the upgrade row has nothing to
        // compare there.
        if (!test.arguments.starts_with("write")) continue;
        const std::string stored = ReadAll(eeprom);
        ASSERT_EQ(stored.size(), 2048u);
        if (test.delays.size() == 1) {
            EXPECT_EQ(stored, image) << "one interruption: the write ends whole";
            continue;
        }
        // "Stopped after page N": pages 1..N hold the new image, the rest what was there: no
        // page was cut in half.
        const auto at = run.err.find("Stopped after page ");
        ASSERT_NE(at, std::string::npos);
        // 19 is the length of "Stopped after page ", and stoul stops at the first character after
        // the digits. If the number is 7, bytes 0 to 223 must be the new image and 224 to 2047
        // still the 0xAA put there before.
        const std::size_t pages = std::stoul(run.err.substr(at + 19));
        EXPECT_LT(pages, 64u);
        EXPECT_EQ(stored.substr(0, pages * 32), image.substr(0, pages * 32));
        EXPECT_EQ(stored.substr(pages * 32), std::string(2048 - pages * 32, '\xAA'));
    }
}

// A read is stopped at once and leaves no file, not even a temporary one.
TEST_F(CliTest, AnInterruptedReadLeavesNoFile) {
    for (const std::string signal : {"INT", "TERM", "HUP"}) {
        const Result run =
            Interrupted(*this, "read -o " + Path("backup.json"), {"Page read: 3/"}, signal);
        // A shell reports a process ended by signal n as 128 + n, so one check covers the three
        // signals.
        EXPECT_GT(run.status, 128) << signal << run.err;
        EXPECT_EQ(run.err.find("Page read: 64/"), std::string::npos) << "stopped at once";
        // Counts what is left in the folder. The emulator's EEPROM file may be there; a saved
        // file, or part of one under a temporary name, would make the count too high.
        EXPECT_EQ(std::distance(fs::directory_iterator(dir), fs::directory_iterator()),
                  fs::exists(eeprom) ? 1 : 0)
            << signal;
    }
}

// A read that worked still says what it could not do: the version query that failed, and a
// configuration that a write would refuse (an EEPROM never written holds zeros).
TEST_F(CliTest, AReadSaysWhatItsResultLacks) {
    // The version is an extra to a read: when its query fails, the configuration is still saved
    // and the status is 0, with the gap told in a line.
    const Result noVersion = Zeptu("read -o " + Path("a.json"), "--fault fb:0:none");
    EXPECT_EQ(noVersion.status, 0) << noVersion.err;
    EXPECT_NE(noVersion.err.find("zeptu: the Zeptu did not report its firmware version\n"),
              std::string::npos)
        << noVersion.err;

    // The read itself must succeed, since the file holds just what the device does. The warning
    // tells the user now that it will not serve as a backup to write back.
    WriteText("eeprom.bin", std::string(2048, '\0'));
    const Result zeros = Zeptu("read -o " + Path("b.json"));
    EXPECT_EQ(zeros.status, 0) << zeros.err;
    EXPECT_NE(zeros.err.find("zeptu: this configuration would be refused by 'zeptu write': "),
              std::string::npos)
        << zeros.err;
    EXPECT_NE(zeros.err.find("; a file saved from it cannot be written back as it is\n"),
              std::string::npos)
        << zeros.err;
}

}  // namespace

namespace {

// A configuration file like kConfig, with other values for a few keys.
std::string ConfigWith(const std::string& wuPassword, const std::string& sendRate,
                       const std::string& comment = "Roof") {
    // The values go in as they are. sendRate stands without quotes and must be a JSON number; the
    // other two stand inside quotes and may hold nothing that JSON would have to escape.
    return R"({"format": "zeptu-configuration", "version": 1,
  "weatherUnderground": {"stationId": "KXYZ1", "password": ")" +
           wuPassword + R"(", "sendRate": )" + sendRate + R"(},
  "aprsIs": {"username": "N0CALL", "password": "12345", "server1Ip": "57.1.2.3",
             "server1Port": 14580, "comment": ")" +
           comment + R"("}})";
}

}  // namespace

TEST_F(CliTest, DiffComparesKeyByKeyAndHidesPasswords) {
    WriteText("a.json", ConfigWith("wu-secret", "1"));
    WriteText("same.json", ConfigWith("wu-secret", "1"));
    WriteText("b.json", ConfigWith("other", "10"));
    ASSERT_EQ(Zeptu("pack " + Path("b.json") + " -o " + Path("b.bin")).status, 0);

    const Result equal = ZeptuAlone("diff " + Path("a.json") + " " + Path("same.json"));
    EXPECT_EQ(equal.status, 0) << equal.err;
    EXPECT_EQ(equal.out, "");

    // A changed password is reported as differing, without either value. Other keys show the old
    // and the new one. The same text is expected from JSON, from an image and from the device, so
    // the source of a configuration leaves no mark.
    const std::string expected =
        "weatherUnderground.password: differs\nweatherUnderground.sendRate: 1 -> 10\n";
    for (const char* b : {"b.json", "b.bin"}) {
        SCOPED_TRACE(b);
        const Result differs = ZeptuAlone("diff " + Path("a.json") + " " + Path(b));
        // Status 1 means that the two differ and 0 that they agree. Failures stay apart from both:
        // 2 for a file that is missing, 3 for no Zeptu, as the end of this test shows.
        EXPECT_EQ(differs.status, 1) << differs.err;
        EXPECT_EQ(differs.out, expected) << "no stamp, no checksum, no clock";
    }
    const Result shown = ZeptuAlone("--show-secrets diff " + Path("a.json") + " " + Path("b.json"));
    EXPECT_EQ(shown.out,
              "weatherUnderground.password: \"wu-secret\" -> \"other\"\n"
              "weatherUnderground.sendRate: 1 -> 10\n");
    const Result json = ZeptuAlone("--json diff " + Path("a.json") + " " + Path("b.json"));
    EXPECT_NE(json.out.find(R"("key": "weatherUnderground.password",
    "from": {
      "withheld": true)"),
              std::string::npos)
        << json.out;
    EXPECT_EQ(json.out.find("wu-secret"), std::string::npos);

    // Against the Zeptu: what writing the file would change.
    ASSERT_EQ(Zeptu("-q write " + Path("a.json")).status, 0);
    EXPECT_EQ(Zeptu("diff " + Path("a.json")).status, 0);
    // With one file, the device is the first side and the file the second, so the arrow points
    // from what is stored to what a write would store.
    const Result device = Zeptu("diff " + Path("b.json"));
    EXPECT_EQ(device.status, 1);
    EXPECT_EQ(device.out, expected);
    EXPECT_EQ(ZeptuAlone("diff " + Path("missing.json")).status, 2);
    EXPECT_EQ(ZeptuAlone("diff " + Path("a.json")).status, 3);
}

TEST_F(CliTest, GetPrintsKeysAndPasswordsOnlyWhenAskedFor) {
    WriteText("a.json", ConfigWith("wu-secret", "7"));
    ASSERT_EQ(Zeptu("-q write " + Path("a.json")).status, 0);
    // The values come one to a line in the order asked for, without quotes. The address was not in
    // the file written and shows that a default was stored.
    const Result values = Zeptu("get weatherUnderground.sendRate aprsIs.comment device.ip");
    EXPECT_EQ(values.status, 0) << values.err;
    EXPECT_EQ(values.out, "7\nRoof\n192.168.2.2\n");
    EXPECT_EQ(ZeptuAlone("--json get weatherUnderground.sendRate --file " + Path("a.json")).out,
              "{\n  \"weatherUnderground.sendRate\": 7\n}\n");

    const Result withheld = Zeptu("get aprsIs.password");
    // The refusal leaves standard output empty, so a script that captures it cannot take a
    // placeholder for the password.
    EXPECT_EQ(withheld.status, 2);
    EXPECT_EQ(withheld.out, "");
    EXPECT_EQ(withheld.err,
              "zeptu: aprsIs.password: a password is printed only with --show-secrets\n");
    EXPECT_EQ(Zeptu("--show-secrets get aprsIs.password").out, "12345\n");

    const Result unknown = ZeptuAlone("get aprsIs.sendrate");
    EXPECT_EQ(unknown.status, 2);
    EXPECT_EQ(unknown.err,
              "zeptu: aprsIs.sendrate: unknown key (did you mean 'aprsIs.sendRate'?)\n");
}

TEST_F(CliTest, SetChangesOnlyTheNamedKeysChecksThemAndVerifies) {
    WriteText("a.json", ConfigWith("wu-secret", "1"));
    const std::string clockKeys =
        "dateTime.year dateTime.month dateTime.day dateTime.hour dateTime.minute";

    struct Row {
        // Shell text, so a value with blanks needs quotes in the row.
        std::string assignments;
        int status;
        std::string changes;  // what `diff` shows from the file written first to the result
    };
    // Changes are listed in the order of the configuration, not as typed: in the second row the
    // comment is set before the password but shown after it. The rows from null on are refused for
    // an emptied half of a server row, a value past 60, a word for a number, a key in the wrong
    // case and a missing "=".
    const Row rows[] = {
        {"aprsIs.sendRate=10", 0, "aprsIs.sendRate: 1 -> 10\n"},
        {"device.ip=10.0.0.7 aprsIs.comment='Under the roof' weatherUnderground.password=new", 0,
         "device.ip: \"192.168.2.2\" -> \"10.0.0.7\"\n"
         "weatherUnderground.password: \"wu-secret\" -> \"new\"\n"
         "aprsIs.comment: \"Roof\" -> \"Under the roof\"\n"},
        // A server row, both halves.
        {"aprsIs.server2Ip=57.4.5.6 aprsIs.server2Port=14581", 0,
         "aprsIs.server2Ip: \"0.0.0.0\" -> \"57.4.5.6\"\naprsIs.server2Port: 0 -> 14581\n"},
        {"aprsIs.server1Port=null", 2, ""},
        {"aprsIs.sendRate=61", 2, ""},
        {"aprsIs.sendRate=ten", 2, ""},
        {"aprsIs.sendrate=10", 2, ""},
        {"aprsIs.sendRate", 2, ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.assignments);
        // Puts the device back to the same start for each row, so that no row depends on what the
        // one before it changed.
        ASSERT_EQ(Zeptu("-q write " + Path("a.json")).status, 0);
        const std::string before = ReadAll(eeprom);
        const Result set = Zeptu("set " + row.assignments);
        EXPECT_EQ(set.status, row.status) << set.err;
        if (row.status != 0) {
            EXPECT_EQ(ReadAll(eeprom), before) << "nothing sent";
            EXPECT_EQ(set.err.find("wu-secret"), std::string::npos);
            continue;
        }
        EXPECT_EQ(set.err,
                  "zeptu: wrote the configuration (64 pages) and read it back: it matches\n");
        ASSERT_EQ(Zeptu("-q read -o " + Path("after.json")).status, 0);
        const Result changes =
            ZeptuAlone("--show-secrets diff " + Path("a.json") + " " + Path("after.json"));
        EXPECT_EQ(changes.out, row.changes);
        // The set keeps the date and time the write before it stored (the PC clock's then).
        WriteText("before.bin", before);
        // diff leaves the clock out, so it would not notice a changed one. The date and time are
        // therefore read from the saved old image and compared with the device's.
        const Result stored = ZeptuAlone("get --file " + Path("before.bin") + " " + clockKeys);
        ASSERT_EQ(stored.status, 0) << stored.err;
        EXPECT_EQ(Zeptu("get " + clockKeys).out, stored.out) << "the box's date and time are kept";
    }
    const Result refused = Zeptu("set aprsIs.sendRate=61");
    EXPECT_EQ(refused.err,
              "zeptu: aprsIs.sendRate: (APRS-IS) Weather send rate - range error (1 - 60).\n");
    // Values that are no configuration's: said without the value, and nothing is sent.
    const std::pair<std::string, std::string> refusals[] = {
        {"aprsIs.sendRate=9e999", "zeptu: aprsIs.sendRate: a number out of range\n"},
        {"aprsIs.sendRate=-1" + std::string(400, '0'),
         "zeptu: aprsIs.sendRate: a number out of range\n"},
        {"aprsIs.comment=\"$(printf 'Roof\\377')\"", "zeptu: aprsIs.comment: not UTF-8 text\n"},
    };
    for (const auto& [assignment, message] : refusals) {
        const std::string before = ReadAll(eeprom);
        const Result set = Zeptu("set " + assignment);
        EXPECT_EQ(set.status, 2) << assignment;
        EXPECT_EQ(set.err, message) << assignment;
        EXPECT_EQ(ReadAll(eeprom), before) << assignment;
    }
}

TEST_F(CliTest, ADryRunSendsNothingAndABackupHoldsTheConfigurationAsRead) {
    WriteText("a.json", ConfigWith("wu-secret", "1"));
    ASSERT_EQ(Zeptu("-q write " + Path("a.json")).status, 0);
    const std::string before = ReadAll(eeprom);
    const Result dry = Zeptu("set --dry-run aprsIs.sendRate=10 weatherUnderground.password=new");
    // Unlike diff, a dry run that finds changes ends with 0: it did what was asked. Its list hides
    // the password in the same way.
    EXPECT_EQ(dry.status, 0) << dry.err;
    EXPECT_EQ(dry.out, "weatherUnderground.password: differs\naprsIs.sendRate: 1 -> 10\n");
    EXPECT_EQ(ReadAll(eeprom), before);

    const Result set = Zeptu("set --backup " + Path("backup.json") + " aprsIs.sendRate=10");
    EXPECT_EQ(set.status, 0) << set.err;
    EXPECT_EQ(fs::status(Path("backup.json")).permissions(),
              fs::perms::owner_read | fs::perms::owner_write);
    // The backup still agrees with the file written first although sendRate is now 10 on the
    // device, so it was taken from what was read and not from what was sent.
    EXPECT_EQ(ZeptuAlone("diff " + Path("a.json") + " " + Path("backup.json")).status, 0);
    EXPECT_NE(ReadAll(Path("backup.json")).find("\"wu-secret\""), std::string::npos);
}

// On a terminal (script(1) gives one), `set` draws one bar over its read, its write and its
// verify: it counts on over their 192 pages, never falls back, and stays once, at its end.
TEST_F(CliTest, SetDrawsOneBarOverItsReadItsWriteAndItsVerify) {
    WriteText("a.json", ConfigWith("wu-secret", "1"));
    ASSERT_EQ(Zeptu("-q write " + Path("a.json")).status, 0);
    const Result run =
        testsupport::RunShell("script -qec '" + std::string(ZEPTU_EMULATOR) + " --eeprom " +
                              eeprom + " -- " + ZEPTU + " set aprsIs.sendRate=10' /dev/null");
    ASSERT_EQ(run.status, 0) << run.out;
    // Picks the pages done and the total from each state of the bar. The bar is redrawn in place,
    // so the captured output holds the states one after another. The total is 3 times 64, for the
    // read, the write and the verify.
    const std::regex step(R"(\] (\d+)/(\d+) pages  \d+ pages/s)");
    std::vector<int> done;
    for (auto match = std::sregex_iterator(run.out.begin(), run.out.end(), step);
         match != std::sregex_iterator(); ++match) {
        EXPECT_EQ((*match)[2].str(), "192") << run.out;
        done.push_back(std::stoi((*match)[1].str()));
    }
    // Has to stop the test here: back() on an empty vector is undefined.
    ASSERT_FALSE(done.empty()) << run.out;
    // Repeated numbers are allowed, a step back is not, such as a count that restarts at 0 when
    // the write begins.
    EXPECT_TRUE(std::is_sorted(done.begin(), done.end())) << run.out;
    EXPECT_EQ(done.back(), 192);
    // A redraw does not end the line, so a bar followed by a line end is one left standing. The
    // terminal turns \n into \r\n, hence the optional \r.
    const std::regex standing(R"(pages/s\r?\n)");
    EXPECT_EQ(std::distance(std::sregex_iterator(run.out.begin(), run.out.end(), standing),
                            std::sregex_iterator()),
              1)
        << run.out;
}

// Two Zeptus at once: --device serial:... picks the second.
TEST_F(CliTest, ADeviceIsChosenByItsSerial) {
    WriteText("a.json", ConfigWith("wu-secret", "1", "Second"));
    const Result list = Zeptu("--json list", "--zeptus 2");
    EXPECT_NE(list.out.find("\"serial\": \"EMU0002\""), std::string::npos) << list.out;
    // The configuration goes to the second device. The two reads after it reach that device by
    // serial and by path and must agree.
    const Result write = Zeptu("--device serial:EMU0002 write " + Path("a.json"), "--zeptus 2");
    EXPECT_EQ(write.status, 0) << write.err;
    EXPECT_EQ(Zeptu("--device serial:EMU0002 get aprsIs.comment", "--zeptus 2").out, "Second\n");
    EXPECT_EQ(Zeptu("--device /dev/hidraw1 get aprsIs.comment", "--zeptus 2").out, "Second\n");
    // With no --device the first Zeptu answers. Its comment must not be the one just written, or
    // the choice by serial would have had no effect.
    EXPECT_NE(Zeptu("get aprsIs.comment", "--zeptus 2").out, "Second\n") << "the first untouched";
    const Result missing = Zeptu("--device serial:EMU0003 version", "--zeptus 2");
    EXPECT_EQ(missing.status, 3);
    EXPECT_NE(missing.err.find("no Zeptu with serial 'EMU0003'"), std::string::npos);
}
