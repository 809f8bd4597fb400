// The bar zeptu draws, step by step: the terminal ports on a file that stands in for a terminal,
// with a clock of their own (every step a second after the last, so none is skipped for pace).
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "cli/TerminalPorts.h"

namespace {

using cli::Terminal;
using cli::TerminalProgress;
using cli::Verbosity;

constexpr const char* kErase = "\r\033[K";

// A clock a second ahead at every call.
TerminalProgress::Clock SteppingClock() {
    auto ticks = std::make_shared<int>(0);
    return
        [ticks] { return std::chrono::steady_clock::time_point(std::chrono::seconds(++*ticks)); };
}

// Standard error as a terminal shows it, written into a temporary file.
class TerminalPortsTest : public ::testing::Test {
  protected:
    ~TerminalPortsTest() override { std::fclose(m_file); }

    // Everything written so far.
    std::string Output() const {
        std::fflush(m_file);
        std::rewind(m_file);
        std::string text;
        char chunk[4096];
        std::size_t got;
        while ((got = std::fread(chunk, 1, sizeof chunk, m_file)) > 0) text.append(chunk, got);
        return text;
    }

    // The "done/total" of every bar drawn, in order.
    std::vector<std::string> Steps() const {
        std::vector<std::string> steps;
        const std::string text = Output();
        for (std::size_t at = text.find(kErase); at != std::string::npos;
             at = text.find(kErase, at + 1)) {
            const std::size_t close = text.find("] ", at);
            if (text.compare(at + 4, 1, "[") != 0 || close == std::string::npos) continue;
            steps.push_back(text.substr(close + 2, text.find(' ', close + 2) - close - 2));
        }
        return steps;
    }

    // One phase of `pages` pages, all acknowledged.
    static void Phase(TerminalProgress& bar, int pages) {
        bar.Start(pages);
        for (int page = 0; page < pages; ++page) bar.Advance();
        bar.Finish();
    }

    static std::vector<std::string> Counting(int from, int to, int total) {
        std::vector<std::string> steps;
        for (int done = from; done <= to; ++done) {
            steps.push_back(std::to_string(done) + "/" + std::to_string(total));
        }
        return steps;
    }

    std::FILE* m_file = std::tmpfile();
    Terminal terminal{m_file, true};
};

// `zeptu set`: a read, a write and a verify of 64 pages each run on one bar of 192 pages, which
// never falls back, and stays once, as the record of the command.
TEST_F(TerminalPortsTest, ThePhasesOfACommandRunOnOneBarWeightedByTheirPages) {
    TerminalProgress bar(terminal, Verbosity::Normal, 192, SteppingClock());
    for (int phase = 0; phase < 3; ++phase) Phase(bar, 64);

    EXPECT_EQ(Steps(), Counting(1, 192, 192));
    const std::string text = Output();
    EXPECT_EQ(text.find('\n'), text.size() - 1) << text;
    EXPECT_NE(text.find("[##########....................] 64/192 pages"), std::string::npos);
    EXPECT_NE(text.find("[##############################] 192/192 pages"), std::string::npos);
}

// A phase of other weight (an upgrade's pages) goes on from where the one before ended.
TEST_F(TerminalPortsTest, EachPhaseWeighsItsOwnPages) {
    TerminalProgress bar(terminal, Verbosity::Normal, 10, SteppingClock());
    Phase(bar, 4);
    Phase(bar, 6);

    EXPECT_EQ(Steps(), Counting(1, 10, 10));
}

// Without a plan, a command of one phase has that phase's pages as its bar.
TEST_F(TerminalPortsTest, ASinglePhaseIsTheWholeBar) {
    TerminalProgress bar(terminal, Verbosity::Normal, 0, SteppingClock());
    Phase(bar, 4);

    EXPECT_EQ(Steps(), Counting(1, 4, 4));
    EXPECT_TRUE(Output().ends_with("4/4 pages  1 pages/s\n")) << Output();
}

// A command that ends after an earlier phase (nothing to write) keeps the bar where it stands,
// above its line; a phase that failed takes the bar away before the line that says so.
TEST_F(TerminalPortsTest, TheBarStaysAfterAFinishedPhaseAndGoesAfterAFailedOne) {
    {
        TerminalProgress bar(terminal, Verbosity::Normal, 192, SteppingClock());
        Phase(bar, 64);
        terminal.Line("zeptu: nothing was sent");
    }
    EXPECT_TRUE(Output().ends_with("64/192 pages  1 pages/s\nzeptu: nothing was sent\n"))
        << Output();

    std::FILE* other = std::tmpfile();
    {
        Terminal failing(other, true);
        TerminalProgress bar(failing, Verbosity::Normal, 128, SteppingClock());
        bar.Start(64);
        for (int page = 0; page < 5; ++page) bar.Advance();
        failing.Line("zeptu: the write failed");
    }
    std::fflush(other);
    std::rewind(other);
    char text[4096] = {};
    const std::size_t got = std::fread(text, 1, sizeof text - 1, other);
    std::fclose(other);
    const std::string shown(text, got);
    EXPECT_TRUE(shown.ends_with(std::string("5/128 pages  1 pages/s") + kErase +
                                "zeptu: the write failed\n"))
        << shown;
}

// Verbose prints the page lines instead; quiet prints nothing; a pipe gets no bar.
TEST_F(TerminalPortsTest, OnlyATerminalAtNormalVerbosityGetsABar) {
    std::FILE* piped = std::tmpfile();
    Terminal pipe(piped, false);
    const struct {
        Terminal* on;
        Verbosity verbosity;
    } rows[] = {
        {&terminal, Verbosity::Verbose}, {&terminal, Verbosity::Quiet}, {&pipe, Verbosity::Normal}};
    for (const auto& row : rows) {
        TerminalProgress bar(*row.on, row.verbosity, 128, SteppingClock());
        Phase(bar, 64);
        Phase(bar, 64);
    }
    std::fflush(piped);
    EXPECT_EQ(std::ftell(piped), 0);
    std::fclose(piped);
    EXPECT_EQ(Output(), "");
}

}  // namespace
