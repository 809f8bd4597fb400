// Two zeptu processes on one emulated Zeptu at the same time, as two users (or two scripts)
// would start them: one has the device for its whole transfer, the other is refused before it
// sends anything.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>

#include "tests/support/ShellCommand.h"
#include "tests/support/TempDir.h"

namespace {

constexpr const char* kInUse = "The Zeptu is in use by another program.\n";

std::string ReadAll(const std::string& path) {
    std::ifstream file(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
}

std::string Config(const std::string& comment) {
    return R"({"format": "zeptu-configuration", "version": 1,
  "aprsIs": {"username": "N0CALL", "password": "12345", "server1Ip": "57.1.2.3",
             "server1Port": 14580, "comment": ")" +
           comment + R"("}})";
}

struct Contest {
    const char* name;
    const char* first;  // zeptu's arguments; FILES/ stands for the test's folder
    const char* second;
    const char* eepromIfFirstWins;   // the image file the EEPROM must then equal
    const char* eepromIfSecondWins;  // the same when the second one has the device
};

void PrintTo(const Contest& contest, std::ostream* out) {
    *out << contest.name;
}

class SharedDevice : public ::testing::TestWithParam<Contest> {
  protected:
    void SetUp() override {
        // Three different images: the EEPROM starts as the third.
        for (const char* name : {"a", "b", "before"}) {
            files.Write(std::string(name) + ".json", Config(name));
            const auto packed = testsupport::RunShell(std::string(ZEPTU) + " pack " +
                                                      files.Path(std::string(name) + ".json") +
                                                      " -o " + files.Path(name) + ".bin");
            ASSERT_EQ(packed.status, 0) << packed.err;
        }
        std::filesystem::copy_file(files.Path("before.bin"), files.Path("eeprom.bin"));
        // 64 firmware pages.
        files.Write("fw.bin", std::string(2048, 'F'));
    }

    std::string Arguments(std::string arguments) const {
        for (std::size_t at; (at = arguments.find("FILES/")) != std::string::npos;) {
            arguments.replace(at, 6, files.Dir().string() + "/");
        }
        return arguments;
    }

    testsupport::TempDir files;
};

// Both start at once; a reply delay of 20 ms stretches each transfer over more than a second,
// so they overlap whoever starts first. Every process is bounded by `timeout`.
TEST_P(SharedDevice, OneHasTheDeviceTheOtherIsRefusedWithStatus3AndSendsNothing) {
    const Contest& contest = GetParam();
    const std::string zeptu = std::string("timeout 60 ") + ZEPTU + " ";
    const std::string script = zeptu + Arguments(contest.first) + " 2>" + files.Path("1.err") +
                               " & " + zeptu + Arguments(contest.second) + " 2>" +
                               files.Path("2.err") + "; second=$?; wait $!; echo $? $second";
    const auto run =
        testsupport::RunShell(std::string("timeout 120 ") + ZEPTU_EMULATOR + " --eeprom " +
                              files.Path("eeprom.bin") + " --delay 20 -- sh -c '" + script + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    int first = -1;
    int second = -1;
    std::istringstream(run.out) >> first >> second;
    const std::string firstErr = ReadAll(files.Path("1.err"));
    const std::string secondErr = ReadAll(files.Path("2.err"));

    const bool firstWon = first == 0;
    ASSERT_TRUE((first == 0 && second == 3) || (first == 3 && second == 0))
        << "statuses " << first << " " << second << "\n1: " << firstErr << "\n2: " << secondErr;
    const std::string& loserErr = firstWon ? secondErr : firstErr;
    EXPECT_NE(loserErr.find(kInUse), std::string::npos) << loserErr;
    EXPECT_EQ(loserErr.find("Page"), std::string::npos) << loserErr;
    const std::string& winnerErr = firstWon ? firstErr : secondErr;
    EXPECT_EQ(winnerErr.find("in use"), std::string::npos) << winnerErr;

    const std::string expected =
        files.Path(firstWon ? contest.eepromIfFirstWins : contest.eepromIfSecondWins);
    EXPECT_TRUE(ReadAll(files.Path("eeprom.bin")) == ReadAll(expected))
        << "the EEPROM is not " << expected;
}

INSTANTIATE_TEST_SUITE_P(
    Table, SharedDevice,
    ::testing::Values(Contest{"TwoWrites", "write --no-verify FILES/a.bin",
                              "write --no-verify FILES/b.bin", "a.bin", "b.bin"},
                      Contest{"WriteDuringUpgrade", "upgrade --yes FILES/fw.bin",
                              "write --no-verify FILES/b.bin", "before.bin", "b.bin"},
                      Contest{"ReadDuringWrite", "write FILES/a.bin", "read -o FILES/read.json",
                              "a.bin", "before.bin"}),
    [](const ::testing::TestParamInfo<Contest>& info) { return std::string(info.param.name); });

// A quiet refusal still says why, as "Zeptu not found." does.
TEST(SharedDeviceQuiet, TheRefusalIsTheOneLineOfAQuietRun) {
    testsupport::TempDir files;
    files.Write("fw.bin", std::string(4096, 'F'));
    const std::string zeptu = std::string("timeout 60 ") + ZEPTU;
    const std::string script = zeptu + " -q upgrade --yes " + files.Path("fw.bin") +
                               " & sleep 0.5; " + zeptu + " -q version 2>" +
                               files.Path("version.err") + "; echo $?; wait";
    const auto run = testsupport::RunShell(std::string("timeout 120 ") + ZEPTU_EMULATOR +
                                           " --delay 20 -- sh -c '" + script + "'");
    ASSERT_EQ(run.status, 0) << run.err;
    EXPECT_EQ(run.out, "3\n");
    EXPECT_EQ(ReadAll(files.Path("version.err")),
              "zeptu: The Zeptu is in use by another program.\n");
}

}  // namespace
