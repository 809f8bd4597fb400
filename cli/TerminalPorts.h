// The ports as a terminal program shows them: log lines and messages on standard error, a
// progress bar on standard error only when it is a terminal.
#pragma once

#include <chrono>
#include <cstdio>
#include <functional>
#include <string>
#include <string_view>

#include "ports/ProgressIndicator.h"
#include "ports/StatusLog.h"

namespace cli {

enum class Verbosity { Quiet, Normal, Verbose };

// Standard error, shared by the log and the bar: a line printed while the bar is drawn first
// takes the bar away, and the bar is drawn again at its next step; a bar paused between two
// phases of its command stays instead, as the record of what the command did.
class Terminal {
  public:
    explicit Terminal(std::FILE* stream);
    // `stream`, taken as a terminal or not as `isTerminal` says (for tests: a file stands in).
    Terminal(std::FILE* stream, bool isTerminal);
    bool IsTerminal() const { return m_isTerminal; }
    void Line(std::string_view text);   // prints `text` (as text::PrintableText) and a line end
    void Bar(const std::string& text);  // draws (or redraws) the bar in place
    // The bar drawn stands at the end of a phase: a line printed before it moves on leaves it as
    // it stands, on a line of its own (the command ended there).
    void PauseBar();
    void EndBar();  // leaves the bar as it stands, on a line of its own

  private:
    void ClearBar();

    std::FILE* m_stream;
    bool m_isTerminal;
    bool m_barDrawn = false;
    bool m_barPaused = false;
};

// The window's log lines (the found line, the page lines, the verdicts) only when verbose: by
// default the command prints its own one-line outcome, from its result.
class TerminalLog final : public ports::StatusLog {
  public:
    TerminalLog(Terminal& terminal, Verbosity verbosity)
        : m_terminal(terminal), m_verbosity(verbosity) {}
    // In English, as every message of zeptu.
    void Append(const text::Message& line) override;

  private:
    Terminal& m_terminal;
    Verbosity m_verbosity;
};

// One bar per command: "[#####.....]  32/64 pages  118 pages/s", drawn only on a terminal and
// only at normal verbosity (verbose prints the page lines instead). A command of several phases
// (a write and its verify; a read, a write and a verify) gives the pages of all its phases
// (`plannedPages`), and its phases run on one bar that only moves forward: each phase's Start
// goes on from where the last one ended, each weighs its pages. Without a plan, the first
// phase's pages are the bar. Redrawn at most every 100 ms, and at each phase's end; after the
// last planned page the bar stays as a record of the command, and after an earlier phase's end
// it stays when the command ends there.
class TerminalProgress final : public ports::ProgressIndicator {
  public:
    using Clock = std::function<std::chrono::steady_clock::time_point()>;

    // `now` tells the time for the rate and the redraw pace (tests give their own).
    TerminalProgress(Terminal& terminal, Verbosity verbosity, int plannedPages = 0,
                     Clock now = &std::chrono::steady_clock::now);
    void Start(int total) override;
    void Advance() override;
    void Finish() override;

  private:
    void Draw(bool force);

    Terminal& m_terminal;
    bool m_enabled;
    int m_planned;
    Clock m_now;
    bool m_started = false;
    int m_done = 0;    // pages of the command done, over every phase so far
    int m_total = 0;   // the bar's pages: the plan, or the first phase's
    int m_drawn = -1;  // m_done when the bar was last drawn
    std::chrono::steady_clock::time_point m_start{};
    std::chrono::steady_clock::time_point m_lastDrawn{};
};

}  // namespace cli
