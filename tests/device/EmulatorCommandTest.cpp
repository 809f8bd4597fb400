// zeptu-emulator as a user runs it: a plain hidapi program (zeptu_hid_probe) started under it
// finds the emulated Zeptu and talks to it. This test binary itself runs without umockdev: the
// command must set up everything its child needs.
#include <gmock/gmock.h>
#include <sys/wait.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

using ::testing::HasSubstr;

struct Outcome {
    int exitCode;
    std::string output;  // stdout and stderr
};

Outcome Emulate(const std::string& arguments) {
    const std::string command = std::string(ZEPTU_EMULATOR) + " " + arguments + " 2>&1";
    FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) return {-1, "popen failed"};
    std::string output;
    std::array<char, 256> chunk;
    while (std::fgets(chunk.data(), chunk.size(), pipe) != nullptr) output += chunk.data();
    const int status = ::pclose(pipe);
    return {WIFEXITED(status) ? WEXITSTATUS(status) : -1, output};
}

std::string Probe(const std::string& arguments) {
    return std::string("-- ") + ZEPTU_HID_PROBE + " " + arguments;
}

class EmulatorCommand : public ::testing::Test {
  protected:
    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() /
                ("zeptu-emulator-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    std::filesystem::path m_dir;
};

TEST_F(EmulatorCommand, AnyHidapiProgramFindsTheZeptuAndGetsItsVersion) {
    const Outcome list = Emulate(Probe("list"));
    EXPECT_EQ(list.exitCode, 0) << list.output;
    EXPECT_EQ(list.output, "/dev/hidraw0 0483:A049 0200\n");

    const Outcome version = Emulate("--version 250 " + Probe("version"));
    EXPECT_EQ(version.exitCode, 0) << version.output;
    EXPECT_EQ(version.output, "version 250\n");

    EXPECT_EQ(Emulate(Probe("version")).output, "version 103\n");

    // String queries on an open handle find the device by the open node's device number.
    EXPECT_EQ(Emulate(Probe("strings")).output, "Zeptu\nZeptu weather interface\nEMU0001\n");
}

TEST_F(EmulatorCommand, KeepsTheEepromInItsFileBetweenRuns) {
    const std::string file = (m_dir / "eeprom.bin").string();
    const Outcome write = Emulate("--eeprom " + file + " " + Probe("write 3 171"));
    ASSERT_EQ(write.exitCode, 0) << write.output;

    std::ifstream saved(file, std::ios::binary);
    const std::vector<char> bytes((std::istreambuf_iterator<char>(saved)), {});
    ASSERT_EQ(bytes.size(), 2048u);
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        ASSERT_EQ(static_cast<unsigned char>(bytes[i]), i / 32 == 3 ? 0xAB : 0x00) << "byte " << i;
    }

    const Outcome read = Emulate("--eeprom " + file + " " + Probe("read 3"));
    EXPECT_EQ(read.exitCode, 0) << read.output;
    std::string expected = "page 3:";
    for (int i = 0; i < 32; ++i) expected += " AB";
    EXPECT_EQ(read.output, expected + "\n");
}

TEST_F(EmulatorCommand, RefusesToOverwriteAFileThatIsNotAnEepromImage) {
    const std::string file = (m_dir / "notes.txt").string();
    std::ofstream(file) << "not an EEPROM image";
    const Outcome run = Emulate("--eeprom " + file + " " + Probe("write 0 1"));
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output, HasSubstr("is not a 2048-byte EEPROM image"));
    EXPECT_EQ(std::filesystem::file_size(file), 19u);
}

struct OptionCase {
    const char* options;
    const char* probe;
    int exitCode;  // the probe's, passed through
};

class EmulatorOptions : public EmulatorCommand, public ::testing::WithParamInterface<OptionCase> {};

TEST_P(EmulatorOptions, ShapeWhatTheProgramSees) {
    const Outcome run = Emulate(std::string(GetParam().options) + " " + Probe(GetParam().probe));
    EXPECT_EQ(run.exitCode, GetParam().exitCode) << run.output;
}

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
    EXPECT_EQ(Emulate("-- sh -c 'kill -TERM $$'").exitCode, 128 + 15);
    const Outcome missing = Emulate("-- /nonexistent/program");
    EXPECT_EQ(missing.exitCode, 127);
    EXPECT_THAT(missing.output, HasSubstr("cannot run /nonexistent/program"));
}

TEST_F(EmulatorCommand, ExplainsItsUsage) {
    const Outcome help = Emulate("--help");
    EXPECT_EQ(help.exitCode, 0);
    for (const char* option : {"--eeprom FILE", "--version N", "--fault CMD:PAGE:KIND",
                               "--delay MS", "--frame-pacing", "--refuse-open", "-- COMMAND"}) {
        EXPECT_THAT(help.output, HasSubstr(option));
    }
    for (const char* wrong : {"--bogus -- true", "--fault fa:0:none -- true",
                              "--fault fb:0:maybe -- true", "--delay soon -- true", ""}) {
        const Outcome run = Emulate(wrong);
        EXPECT_EQ(run.exitCode, 2) << wrong;
        EXPECT_THAT(run.output, HasSubstr("zeptu-emulator --help")) << wrong;
    }
}

}  // namespace
