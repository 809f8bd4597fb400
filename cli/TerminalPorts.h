// The ports as a terminal program shows them: log lines and messages on standard error, a
// progress bar on standard error only when it is a terminal.
#pragma once

#include <chrono>
#include <cstdio>
#include <string>
#include <string_view>

#include "ports/ProgressIndicator.h"
#include "ports/StatusLog.h"

namespace cli {

enum class Verbosity { Quiet, Normal, Verbose };

// Standard error, shared by the log and the bar: a line printed while the bar is drawn first
// takes the bar away, and the bar is drawn again at its next step.
class Terminal {
  public:
    explicit Terminal(std::FILE* stream);
    bool IsTerminal() const { return m_isTerminal; }
    void Line(std::string_view text);   // prints `text` (as config::PrintableText) and a line end
    void Bar(const std::string& text);  // draws (or redraws) the bar in place
    void EndBar();                      // leaves the bar as it stands, on a line of its own

  private:
    void ClearBar();

    std::FILE* m_stream;
    bool m_isTerminal;
    bool m_barDrawn = false;
};

// The window's log lines (the found line, the page lines, the verdicts) only when verbose: by
// default the command prints its own one-line outcome, from its result.
class TerminalLog final : public ports::StatusLog {
  public:
    TerminalLog(Terminal& terminal, Verbosity verbosity)
        : m_terminal(terminal), m_verbosity(verbosity) {}
    void Append(std::string_view line) override;
    void AppendPageLine(std::string_view line) override;

  private:
    Terminal& m_terminal;
    Verbosity m_verbosity;
};

// "[#####.....]  32/64 pages  118 pages/s", redrawn at most every 100 ms and at the end; drawn
// only on a terminal and only at normal verbosity (verbose prints the page lines instead).
class TerminalProgress final : public ports::ProgressIndicator {
  public:
    TerminalProgress(Terminal& terminal, Verbosity verbosity);
    void Start(int total) override;
    void Advance() override;
    void Finish() override;

  private:
    void Draw(bool force);

    Terminal& m_terminal;
    bool m_enabled;
    int m_done = 0;
    int m_total = 0;
    std::chrono::steady_clock::time_point m_start{};
    std::chrono::steady_clock::time_point m_lastDrawn{};
};

}  // namespace cli
