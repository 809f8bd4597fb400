// Two zeptu processes on one emulated Zeptu at the same time, as two users (or two scripts)
// would start them: one has the device for its whole command, from its first exchange to its
// last, the other is refused before it sends anything. Where a command is made of several device
// sessions (a read and its version query, a write and its verify, set, an upgrade's question and
// its pages), the second program starts between two of them, and the first waits 3 s before each
// lock it takes (tests/support/LockDelay.cpp): a command that held the Zeptu only session by
// session would let the second one in every time.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <utility>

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

// zeptu ARGS as the first of two programs on the Zeptu, in the emulator's shell: its log lines
// on standard error (-v), and 3 s of waiting before each lock of the Zeptu it takes.
std::string Widened(const std::string& arguments) {
    return std::string("timeout 60 env LD_PRELOAD=\"$LD_PRELOAD:") + ZEPTU_LOCK_DELAY +
           "\" ZEPTU_LOCK_DELAY_MS=3000 " + ZEPTU + " -v " + arguments;
}

// Shell words that wait (a minute at most) until `file` holds `text`.
std::string WaitFor(const std::string& file, const std::string& text) {
    return "n=0; until grep -qF \"" + text + "\" " + file +
           " || [ $n -ge 1200 ]; do sleep 0.05; n=$((n+1)); done; ";
}

// Two exit statuses, as the shell script echoes them.
std::pair<int, int> Statuses(const std::string& out) {
    std::pair<int, int> statuses{-1, -1};
    std::istringstream(out) >> statuses.first >> statuses.second;
    return statuses;
}

struct Contest {
    const char* name;
    const char* first;  // zeptu's arguments; FILES/ stands for the test's folder
    const char* second;
    const char* eepromIfFirstWins;   // the image file the EEPROM must then equal
    const char* eepromIfSecondWins;  // the same when the second one has the device
    // Null: both start at once. Else the first is Widened() and the second starts once the first
    // has logged this line, which it does between two of its device sessions.
    const char* firstReaches = nullptr;
    const char* emulatorOptions = "";  // besides the reply delay
};

void PrintTo(const Contest& contest, std::ostream* out) {
    *out << contest.name;
}

class TwoPrograms : public ::testing::Test {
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

    // The script's output, run in the emulator (its EEPROM in the test's folder) with `options`.
    testsupport::ShellResult Emulated(const std::string& options, const std::string& script) {
        return testsupport::RunShell(std::string("timeout 120 ") + ZEPTU_EMULATOR + " --eeprom " +
                                     files.Path("eeprom.bin") + " " + options + " -- sh -c '" +
                                     script + "'");
    }

    testsupport::TempDir files;
};

class SharedDevice : public TwoPrograms, public ::testing::WithParamInterface<Contest> {};

// Both start at once, or the second between two sessions of the first; a reply delay of 20 ms
// stretches each transfer over more than a second, so they overlap whoever starts first. Every
// process is bounded by `timeout`.
TEST_P(SharedDevice, OneHasTheDeviceTheOtherIsRefusedWithStatus3AndSendsNothing) {
    const Contest& contest = GetParam();
    const std::string zeptu = std::string("timeout 60 ") + ZEPTU + " ";
    const std::string firstErr = files.Path("1.err");
    // Their data (get's values) is left out of the statuses the script prints.
    const std::string firstStreams = " >" + files.Path("1.out") + " 2>" + firstErr + " & ";
    const std::string start = contest.firstReaches != nullptr
                                  ? Widened(Arguments(contest.first)) + firstStreams +
                                        WaitFor(firstErr, contest.firstReaches)
                                  : zeptu + Arguments(contest.first) + firstStreams;
    const std::string script = start + zeptu + Arguments(contest.second) + " >" +
                               files.Path("2.out") + " 2>" + files.Path("2.err") +
                               "; second=$?; wait $!; echo $? $second";
    const auto run = Emulated(std::string("--delay 20 ") + contest.emulatorOptions, script);
    ASSERT_EQ(run.status, 0) << run.err;
    const auto [first, second] = Statuses(run.out);
    const std::string firstText = ReadAll(firstErr);
    const std::string secondErr = ReadAll(files.Path("2.err"));

    const bool firstWon = first == 0;
    ASSERT_TRUE((first == 0 && second == 3) || (first == 3 && second == 0))
        << "statuses " << first << " " << second << "\n1: " << firstText << "\n2: " << secondErr;
    const std::string& loserErr = firstWon ? secondErr : firstText;
    EXPECT_NE(loserErr.find(kInUse), std::string::npos) << loserErr;
    EXPECT_EQ(loserErr.find("Page"), std::string::npos) << loserErr;
    const std::string& winnerErr = firstWon ? firstText : secondErr;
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
                              "a.bin", "before.bin"},
                      // Between the pages written and the verify reading them back.
                      Contest{"WriteBetweenAWriteAndItsVerify", "write FILES/a.bin",
                              "write --no-verify FILES/b.bin", "a.bin", "b.bin",
                              "Eeprom write success"},
                      // Between a read's pages and its version query, for read and get. The version
                      // request gets no reply and the query takes its whole time limit (1 s): the
                      // read still has the Zeptu when the second program asks.
                      Contest{"WriteBetweenAReadAndItsVersionQuery", "read -o FILES/read.json",
                              "write --no-verify FILES/b.bin", "before.bin", "b.bin",
                              "Eeprom read success.", "--fault fb:0:none"},
                      Contest{"WriteBetweenAGetsReadAndItsVersionQuery", "get aprsIs.comment",
                              "write --no-verify FILES/b.bin", "before.bin", "b.bin",
                              "Eeprom read success.", "--fault fb:0:none"}),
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

// Two scripts, each changing one key of the same Zeptu, the second a moment after the first has
// read it: both changes are kept, or one is refused with status 3 and changes nothing. Never is
// one written over by the other's stale copy.
TEST_F(TwoPrograms, TwoSetsOfDifferentKeysKeepBothChangesOrOneIsRefused) {
    const std::string keys = "aprsIs.sendRate weatherUnderground.sendRate";
    const auto before = Emulated("", std::string(ZEPTU) + " get " + keys);
    ASSERT_EQ(before.status, 0) << before.err;
    std::string aprsBefore;
    std::string wuBefore;
    std::istringstream(before.out) >> aprsBefore >> wuBefore;
    ASSERT_NE(aprsBefore, "31");
    ASSERT_NE(wuBefore, "21");

    const std::string firstErr = files.Path("1.err");
    const auto run =
        Emulated("--delay 20", Widened("set aprsIs.sendRate=31") + " 2>" + firstErr + " & " +
                                   WaitFor(firstErr, "Eeprom read success.") + "timeout 60 " +
                                   ZEPTU + " set weatherUnderground.sendRate=21 2>" +
                                   files.Path("2.err") + "; second=$?; wait $!; echo $? $second");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto [first, second] = Statuses(run.out);
    const std::string firstText = ReadAll(firstErr);
    const std::string secondErr = ReadAll(files.Path("2.err"));
    ASSERT_TRUE((first == 0 || first == 3) && (second == 0 || second == 3) &&
                !(first == 3 && second == 3))
        << "statuses " << first << " " << second << "\n1: " << firstText << "\n2: " << secondErr;
    if (first == 3) {
        EXPECT_NE(firstText.find(kInUse), std::string::npos) << firstText;
    }
    if (second == 3) {
        EXPECT_NE(secondErr.find(kInUse), std::string::npos) << secondErr;
    }

    const auto after = Emulated("", std::string(ZEPTU) + " get " + keys);
    EXPECT_EQ(after.out,
              (first == 0 ? "31" : aprsBefore) + "\n" + (second == 0 ? "21" : wuBefore) + "\n")
        << "statuses " << first << " " << second;
}

// The question before an upgrade waits for the user with the Zeptu held (script(1) gives the
// upgrade a terminal, and a FIFO its answer): a program asking meanwhile is told at once that the
// Zeptu is in use; then the answer is given and the upgrade runs.
TEST_F(TwoPrograms, AnUpgradeHoldsTheZeptuWhileItsQuestionWaits) {
    const std::string answer = files.Path("answer");
    const std::string out = files.Path("1.out");
    const auto run = Emulated(
        "", "mkfifo " + answer + "; (timeout 60 script -qfec \"" + ZEPTU + " upgrade " +
                files.Path("fw.bin") + "\" /dev/null <" + answer + " >" + out + "; echo $? >" +
                files.Path("1.status") + ") & exec 3>" + answer + "; " + WaitFor(out, "[y/N]") +
                "timeout 60 " + ZEPTU + " version >" + files.Path("2.out") + " 2>" +
                files.Path("2.err") + "; second=$?; echo y >&3; exec 3>&-; wait; echo $(cat " +
                files.Path("1.status") + ") $second");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto [first, second] = Statuses(run.out);
    const std::string question = ReadAll(out);
    EXPECT_EQ(second, 3) << ReadAll(files.Path("2.out"));
    EXPECT_EQ(ReadAll(files.Path("2.err")), std::string("zeptu: ") + kInUse);
    EXPECT_EQ(first, 0) << question;
    EXPECT_NE(question.find("firmware version 1.03"), std::string::npos) << question;
    EXPECT_NE(question.find("zeptu: upgraded the firmware (64 pages)"), std::string::npos)
        << question;
}

// `list` while another program writes: the Zeptu is listed as in use, and the write, whose
// transfer it did not touch, is read back and matches.
TEST_F(TwoPrograms, AListDuringACommandTellsTheZeptuInUseAndLeavesItAlone) {
    const std::string firstErr = files.Path("1.err");
    const auto run = Emulated(
        "--delay 20", std::string("timeout 60 ") + ZEPTU + " -v write " + files.Path("a.bin") +
                          " 2>" + firstErr + " & " + WaitFor(firstErr, "Page written: 1/64") +
                          "timeout 60 " + ZEPTU + " list >" + files.Path("list.out") +
                          "; listed=$?; timeout 60 " + ZEPTU + " --json list >" +
                          files.Path("list.json") + "; wait $!; echo $? $listed");
    ASSERT_EQ(run.status, 0) << run.err;
    const auto [written, listed] = Statuses(run.out);
    EXPECT_EQ(listed, 0);
    const std::string list = ReadAll(files.Path("list.out"));
    EXPECT_NE(list.find("  EMU0001  in use by another program\n"), std::string::npos) << list;
    const std::string json = ReadAll(files.Path("list.json"));
    EXPECT_NE(json.find("\"inUse\": true"), std::string::npos) << json;
    EXPECT_NE(json.find("\"firmwareVersion\": null"), std::string::npos) << json;

    const std::string writeErr = ReadAll(firstErr);
    EXPECT_EQ(written, 0) << writeErr;
    EXPECT_NE(writeErr.find("Verify success"), std::string::npos) << writeErr;
    EXPECT_TRUE(ReadAll(files.Path("eeprom.bin")) == ReadAll(files.Path("a.bin")));
}

}  // namespace
