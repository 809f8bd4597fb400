// zeptu-emulator as a user runs it: a plain hidapi program (zeptu_hid_probe) started under it
// finds the emulated Zeptu and talks to it. This test binary itself runs without umockdev: the
// command must set up everything its child needs.
#include <gmock/gmock.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

#include "config/Clock.h"
#include "config/ConfigBuilder.h"
#include "config/ConfigFields.h"
#include "config/ConfigView.h"
#include "config/WindowDefaults.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/ShellCommand.h"
#include "tests/support/ShownResults.h"
#include "tests/support/TempDir.h"

namespace {

using config::FieldId;
using ::testing::HasSubstr;

// Runs the zeptu-emulator command through a shell and judges it by its exit code and by what
// arrives on stdout and stderr. Emulate builds and runs the command line, and Probe supplies its
// last part, the "--" and the hidapi program to start, so emulator options go in front of it. The
// child's results are read from stdout, the emulator's own messages from stderr. Every Emulate
// call is a new run, so EEPROM contents pass from one run to another only through a file named
// with --eeprom.
struct Outcome {
    int exitCode;
    std::string output;  // stdout
    std::string errors;  // stderr
};

// The arguments are joined into one shell command line, so quotes and $ in them have their usual
// shell meaning.
Outcome Emulate(const std::string& arguments) {
    const testsupport::ShellResult run =
        testsupport::RunShell(std::string(ZEPTU_EMULATOR) + " " + arguments);
    return {run.status, run.out, run.err};
}

// Compared with the whole of stderr, so the probe must not print anything there in a successful
// run.
constexpr const char* kAttachedInMemory =
    "zeptu-emulator: an emulated Zeptu is attached (EEPROM in memory only)\n";

// The result starts with the "--" that ends the emulator's options; Probe("read 3") gives "-- ",
// the probe's path and " read 3".
std::string Probe(const std::string& arguments) {
    return std::string("-- ") + ZEPTU_HID_PROBE + " " + arguments;
}

class EmulatorCommand : public ::testing::Test {
  protected:
    testsupport::TempDir m_files;
    // Refers into m_files, so it must stay declared after it.
    const std::filesystem::path& m_dir = m_files.Dir();
};

TEST_F(EmulatorCommand, AnyHidapiProgramFindsTheZeptuAndGetsItsVersion) {
    const Outcome list = Emulate(Probe("list"));
    EXPECT_EQ(list.exitCode, 0) << list.errors;
    // The exact match also rules out other HID devices: the host's own must not show up in the
    // listing.
    EXPECT_EQ(list.output, "/dev/hidraw0 0483:A049 0200\n");
    EXPECT_EQ(list.errors, kAttachedInMemory);

    const Outcome version = Emulate("--firmware-version 250 " + Probe("version"));
    EXPECT_EQ(version.exitCode, 0) << version.output;
    EXPECT_EQ(version.output, "version 250\n");

    // Without --firmware-version the emulated device reports 103.
    EXPECT_EQ(Emulate(Probe("version")).output, "version 103\n");

    // String queries on an open handle find the device by the open node's device number.
    // The product says it is emulated, wherever a program shows it.
    EXPECT_EQ(Emulate(Probe("strings")).output,
              "Zeptu\nZeptu weather interface (emulated)\nEMU0001\n");
}

TEST_F(EmulatorCommand, KeepsTheEepromInItsFileBetweenRuns) {
    const std::string file = (m_dir / "eeprom.bin").string();
    // The probe takes decimal numbers: 171 is 0xAB, the value looked for below.
    const Outcome write = Emulate("--eeprom " + file + " " + Probe("write 3 171"));
    ASSERT_EQ(write.exitCode, 0) << write.errors;
    EXPECT_EQ(write.errors,
              "zeptu-emulator: an emulated Zeptu is attached (EEPROM: " + file + ")\n");

    // The file started as the window's defaults; page 3 is what was written.
    std::ifstream saved(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(saved)), {});
    ASSERT_EQ(bytes.size(), 2048u);
    // A page has 32 bytes, so page 3 covers bytes 3 * 32 = 96 up to 127. The cast is needed
    // because a plain char may be signed, and 0xAB would then compare as a negative number.
    for (std::size_t i = 96; i < 128; ++i) {
        ASSERT_EQ(static_cast<unsigned char>(bytes[i]), 0xAB) << "byte " << i;
    }
    // Saved whole under its name, readable by its owner only, with no temporary file left over.
    EXPECT_EQ(std::filesystem::status(file).permissions(),
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(m_dir)) {
        names.push_back(entry.path().filename().string());
    }
    EXPECT_EQ(names, std::vector<std::string>{"eeprom.bin"});

    // This is a new emulator process, so the bytes it returns can only have come from the file.
    const Outcome read = Emulate("--eeprom " + file + " " + Probe("read 3"));
    EXPECT_EQ(read.exitCode, 0) << read.errors;
    std::string expected = "page 3:";
    for (int i = 0; i < 32; ++i) expected += " AB";
    EXPECT_EQ(read.output, expected + "\n");
}

TEST_F(EmulatorCommand, RefusesToOverwriteAFileThatIsNotAnEepromImage) {
    const std::string file = (m_dir / "notes.txt").string();
    // The stream is a temporary that closes at the end of the statement, so the text is on disk
    // before the emulator looks at the file.
    std::ofstream(file) << "not an EEPROM image";
    const Outcome run = Emulate("--eeprom " + file + " " + Probe("write 0 1"));
    // The probe does not use exit code 1, so this is the emulator's own refusal and not a failed
    // write.
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.errors, HasSubstr("is not a 2048-byte EEPROM image"));
    // The text written above is 19 characters long, so the size shows that the file was neither
    // replaced nor extended.
    EXPECT_EQ(std::filesystem::file_size(file), 19u);
}

struct OptionCase {
    const char* options;
    const char* probe;
    int exitCode;  // the probe's, passed through
};

// EmulatorCommand is already a gtest fixture, so only the parameter interface is added to it.
class EmulatorOptions : public EmulatorCommand, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(EmulatorOptions, ShapeWhatTheProgramSees) {
    const Outcome run = Emulate(std::string(GetParam().options) + " " + Probe(GetParam().probe));
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.errors;
}

// The probe exits with 5 after a failed exchange and with 4 when it cannot open the device. The
// command byte is accepted with or without 0x. A fault applies to its own page: fd:2 leaves a
// write to page 3 alone, and the row with two faults fails only because the second is kept beside
// the first. A delay of 300 ms stays within the probe's read timeout of 2000 ms.
INSTANTIATE_TEST_SUITE_P(Table, EmulatorOptions,
                         ::testing::Values(OptionCase{"--fault fb:0:none", "version", 5},
                                           OptionCase{"--fault 0xFB:0:echo", "version", 5},
                                           OptionCase{"--fault fb:0:short", "version", 5},
                                           OptionCase{"--fault fd:2:none --fault fd:3:echo",
                                                      "write 3 1", 5},
                                           OptionCase{"--fault fd:2:none", "write 3 1", 0},
                                           OptionCase{"--delay 300 --frame-pacing", "version", 0},
                                           OptionCase{"--refuse-open", "version", 4}));

TEST_F(EmulatorCommand, PassesTheCommandsExitCodeOn) {
    EXPECT_EQ(Emulate("-- sh -c 'exit 7'").exitCode, 7);
    // The single quotes keep the outer shell from expanding $$, so the inner sh kills itself. A
    // child ended by a signal is reported as 128 plus the signal number, here 143 for SIGTERM.
    EXPECT_EQ(Emulate("-- sh -c 'kill -TERM $$'").exitCode, 128 + 15);
    const Outcome missing = Emulate("-- /nonexistent/program");
    // 127 is also what a shell returns for a command it cannot find.
    EXPECT_EQ(missing.exitCode, 127);
    EXPECT_THAT(missing.errors, HasSubstr("cannot run /nonexistent/program"));
}

TEST_F(EmulatorCommand, ExplainsItsUsage) {
    const Outcome help = Emulate("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option :
         {"--eeprom FILE", "--firmware-version N", "--version", "--fault CMD:PAGE:KIND",
          "--delay MS", "--frame-pacing", "--refuse-open", "-- COMMAND"}) {
        EXPECT_THAT(help.output, HasSubstr(option));
    }
    // Only a page read's reply has a page sum to spoil.
    for (const char* wrong :
         {"--bogus -- true", "--fault fa:0:none -- true", "--fault fb:0:maybe -- true",
          "--delay soon -- true", "", "--eeprom", "stray -- true", "--fault fd:0:sum -- true",
          "--fault fe:0:sum -- true", "--fault fb:0:sum -- true"}) {
        // Where a command is given it is true, which would exit with 0, so code 2 shows that the
        // line was refused. The empty stdout keeps the error text out of a caller's captured
        // output.
        const Outcome run = Emulate(wrong);
        EXPECT_EQ(run.exitCode, 2) << wrong;
        EXPECT_THAT(run.errors, HasSubstr("zeptu-emulator --help")) << wrong;
        EXPECT_EQ(run.output, "") << wrong;
    }
    // The counterpart to the refused sum faults above: with fc, the page read, the same kind is
    // accepted.
    EXPECT_EQ(Emulate("--fault fc:0:sum -- true").exitCode, 0);
}

// Before anything is written, "Read from device" finds the configuration the window starts with:
// the first seven pages, read in one run, carry a valid checksum and show what the window's
// defaults, once written, show.
TEST_F(EmulatorCommand, StartsWithTheWindowsDefaultConfiguration) {
    const std::string missing = (m_dir / "not-yet.bin").string();
    // The defaults must be the same with the EEPROM in memory and with a file that does not exist
    // yet.
    for (const std::string& options : {std::string(), "--eeprom " + missing}) {
        SCOPED_TRACE(options);
        // Seven probes run one after another under a single emulator. The first failure leaves the
        // loop with exit 1, which the emulator passes on to the assertion below.
        const Outcome run = Emulate(options + " -- sh -c 'for p in 0 1 2 3 4 5 6; do " +
                                    ZEPTU_HID_PROBE + " read $p || exit 1; done'");
        ASSERT_EQ(run.exitCode, 0) << run.errors;

        config::ConfigImage image{};
        std::istringstream lines(run.output);
        std::string line;
        for (std::size_t page = 0; page < 7; ++page) {
            ASSERT_TRUE(std::getline(lines, line));
            std::istringstream words(line);
            std::string word;
            // The first extraction takes the word "page" and the second replaces it with the
            // number and its colon, such as "0:".
            words >> word >> word;
            EXPECT_EQ(word, std::to_string(page) + ":");
            for (std::size_t i = 0; i < 32; ++i) {
                // Read into an unsigned because extraction into a std::uint8_t would take a single
                // character instead of a hex number.
                unsigned byte = 0;
                ASSERT_TRUE(words >> std::hex >> byte);
                // Pages lie one after another: byte 5 of page 2 goes to 2 * 32 + 5 = 69, and the
                // last one read is 223.
                image[page * 32 + i] = static_cast<std::uint8_t>(byte);
            }
        }
        // What reading back the window's own defaults shows (empty server rows read as zeros).
        const config::SystemClock clock;
        testsupport::RecordingDialogs dialogs;
        config::ConfigImage packed{};
        ASSERT_TRUE(
            testsupport::BuildShowingBoxes(config::DefaultFormFields(0), packed, clock, dialogs));
        // The expected form takes the same way through an image as the emulator's, because
        // comparing with the plain defaults would fail on the empty server rows.
        config::FormFields expected = config::DefaultFormFields(0);
        ASSERT_TRUE(config::ShowConfigImage(packed, expected));

        config::FormFields shown = config::DefaultFormFields(0);
        // These two items start at -2 instead of their defaults, so a match below has to come from
        // the image and not from the starting values.
        shown.Item(FieldId::StationType) = shown.Item(FieldId::WeatherService) = -2;
        ASSERT_TRUE(config::ShowConfigImage(image, shown));
        // The comparison of the whole form below covers the texts too; this loop names the field
        // that differs.
        for (const FieldId id : config::kTextFields) {
            EXPECT_EQ(shown.Text(id), expected.Text(id)) << config::FieldName(id);
        }
        EXPECT_EQ(shown, expected);
    }
    // Checked after both runs: reading alone must not create the file named with --eeprom.
    EXPECT_FALSE(std::filesystem::exists(missing)) << "nothing was written";
}

}  // namespace
