// zeptu-configurator as a process started from a shell with no graphical session: --version and
// --help are answered without a display, and without one the window is refused with one clear
// line and status 1, not Qt's abort.
#include <fcntl.h>
#include <gmock/gmock.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "zeptu/Version.h"

namespace {

using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr const char* kNoDisplay =
    "zeptu-configurator: cannot open a display; the window needs a graphical session "
    "(use `zeptu` on the command line)\n";

struct Outcome {
    int exitStatus = -1;  // -1: did not exit normally (killed by a signal, for one)
    int signal = 0;
    std::string out;
    std::string err;
};

std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class ConfiguratorProcess : public ::testing::Test {
  protected:
    void SetUp() override {
        m_dir = std::filesystem::temp_directory_path() /
                ("zeptu-configurator-test-" + std::to_string(::getpid()));
        std::filesystem::create_directories(m_dir);
    }
    void TearDown() override { std::filesystem::remove_all(m_dir); }

    // Runs the built zeptu-configurator with exactly `environment` (no DISPLAY, no
    // QT_QPA_PLATFORM unless given) and no standard input.
    Outcome Run(std::vector<std::string> arguments, std::vector<std::string> environment = {}) {
        const std::string outPath = (m_dir / "out").string();
        const std::string errPath = (m_dir / "err").string();
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
        posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);
        posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                         0600);

        // A sanitizer build reports through ASAN_OPTIONS; pass it on, nothing else.
        if (const char* asan = std::getenv("ASAN_OPTIONS")) {
            environment.push_back(std::string("ASAN_OPTIONS=") + asan);
        }
        arguments.insert(arguments.begin(), ZEPTU_CONFIGURATOR);
        std::vector<char*> argv;
        for (std::string& argument : arguments) argv.push_back(argument.data());
        argv.push_back(nullptr);
        std::vector<char*> envp;
        for (std::string& variable : environment) envp.push_back(variable.data());
        envp.push_back(nullptr);

        Outcome outcome;
        pid_t pid = 0;
        const int spawned =
            posix_spawn(&pid, ZEPTU_CONFIGURATOR, &actions, nullptr, argv.data(), envp.data());
        posix_spawn_file_actions_destroy(&actions);
        if (spawned != 0) {
            ADD_FAILURE() << "cannot start " << ZEPTU_CONFIGURATOR;
            return outcome;
        }
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        if (WIFEXITED(status)) outcome.exitStatus = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) outcome.signal = WTERMSIG(status);
        outcome.out = ReadAll(outPath);
        outcome.err = ReadAll(errPath);
        return outcome;
    }

    std::filesystem::path m_dir;
};

TEST_F(ConfiguratorProcess, VersionIsTheProjectVersionAndNeedsNoDisplay) {
    const Outcome outcome = Run({"--version"});
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.err;
    EXPECT_EQ(outcome.out, "zeptu-configurator " + std::string(zeptu::kVersion) + "\n");
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(Run({"-v"}).out, outcome.out);
}

TEST_F(ConfiguratorProcess, HelpListsTheOptionsAndNeedsNoDisplay) {
    const Outcome outcome = Run({"--help"});
    EXPECT_EQ(outcome.exitStatus, 0) << outcome.err;
    EXPECT_THAT(outcome.out, StartsWith("Usage: "));
    EXPECT_THAT(outcome.out, HasSubstr("Configure the Zeptu weather interface"));
    EXPECT_THAT(outcome.out, HasSubstr("--help"));
    EXPECT_THAT(outcome.out, HasSubstr("--version"));
    EXPECT_THAT(outcome.out, HasSubstr("-platform <name>"));
    EXPECT_THAT(outcome.out, HasSubstr("--language <code>"));
    EXPECT_EQ(outcome.err, "");
    EXPECT_EQ(Run({"-h"}).out, outcome.out);
}

TEST_F(ConfiguratorProcess, WithoutADisplayTheWindowIsRefusedWithStatusOne) {
    const Outcome plain = Run({});
    EXPECT_EQ(plain.signal, 0);
    EXPECT_EQ(plain.exitStatus, 1);
    EXPECT_EQ(plain.err, kNoDisplay);
    EXPECT_EQ(plain.out, "");

    // Asking for X11 explicitly changes nothing when no X display is named.
    const Outcome x11 = Run({}, {"QT_QPA_PLATFORM=xcb"});
    EXPECT_EQ(x11.exitStatus, 1);
    EXPECT_EQ(x11.err, kNoDisplay);
}

TEST_F(ConfiguratorProcess, ADisplayThatDoesNotAnswerEndsWithStatusOneNotAnAbort) {
    // A named X display with no server behind it: Qt's xcb plugin fails while QApplication
    // starts, which Qt itself would end with abort().
    const Outcome outcome = Run({}, {"DISPLAY=:65531", "QT_QPA_PLATFORM=xcb"});
    EXPECT_EQ(outcome.signal, 0);
    EXPECT_EQ(outcome.exitStatus, 1);
    EXPECT_THAT(outcome.err, ::testing::EndsWith(kNoDisplay));
}

TEST_F(ConfiguratorProcess, AnUnknownOptionIsAUsageError) {
    // The offscreen platform needs no display, so the options are judged after Qt's own.
    const Outcome outcome = Run({"-platform", "offscreen", "--no-such-option"});
    EXPECT_EQ(outcome.exitStatus, 2);
    EXPECT_THAT(outcome.err, HasSubstr("no-such-option"));
    EXPECT_THAT(outcome.err, HasSubstr("--help"));
}

}  // namespace
