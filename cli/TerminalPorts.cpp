// The ports as a terminal program shows them.
#include "cli/TerminalPorts.h"

#include <unistd.h>

#include <algorithm>
#include <utility>

#include "text/PrintableText.h"

namespace cli {

Terminal::Terminal(std::FILE* stream) : Terminal(stream, ::isatty(::fileno(stream)) == 1) {}

Terminal::Terminal(std::FILE* stream, bool isTerminal)
    : m_stream(stream), m_isTerminal(isTerminal) {}

void Terminal::ClearBar() {
    if (!m_barDrawn) return;
    std::fputs("\r\033[K", m_stream);
    m_barDrawn = false;
}

void Terminal::Line(std::string_view text) {
    if (m_barPaused) {
        EndBar();
    } else {
        ClearBar();
    }
    // Lines quote files, paths and what the device says; none of it may act on the terminal.
    const std::string shown = text::PrintableText(text, text::LineFeeds::Keep);
    std::fwrite(shown.data(), 1, shown.size(), m_stream);
    std::fputc('\n', m_stream);
    std::fflush(m_stream);
}

void Terminal::Bar(const std::string& text) {
    std::fputs("\r\033[K", m_stream);
    std::fputs(text.c_str(), m_stream);
    std::fflush(m_stream);
    m_barDrawn = true;
    m_barPaused = false;
}

void Terminal::PauseBar() {
    m_barPaused = m_barDrawn;
}

void Terminal::EndBar() {
    m_barPaused = false;
    if (!m_barDrawn) return;
    std::fputc('\n', m_stream);
    std::fflush(m_stream);
    m_barDrawn = false;
}

void TerminalLog::Append(const text::Message& line) {
    if (m_verbosity == Verbosity::Verbose) m_terminal.Line(text::English(line));
}

TerminalProgress::TerminalProgress(Terminal& terminal, Verbosity verbosity, int plannedPages,
                                   Clock now)
    : m_terminal(terminal),
      m_enabled(terminal.IsTerminal() && verbosity == Verbosity::Normal),
      m_planned(plannedPages),
      m_now(std::move(now)) {}

void TerminalProgress::Start(int total) {
    if (!m_started) {
        m_started = true;
        m_start = m_now();
    }
    // A phase beyond the plan widens the bar rather than run past its end.
    m_total = std::max({m_total, m_planned, m_done + total});
}

void TerminalProgress::Advance() {
    ++m_done;
    if (m_enabled && m_total > 0) Draw(m_done == m_total);
}

void TerminalProgress::Finish() {
    if (!m_enabled) return;
    if (m_done < m_total) {
        // A phase of a longer command: the bar shows where it stands, and goes on at the next.
        if (m_done > 0) Draw(true);
        m_terminal.PauseBar();
        return;
    }
    // The command's transfers are over: the bar stays as a record of them.
    m_terminal.EndBar();
}

void TerminalProgress::Draw(bool force) {
    using namespace std::chrono;
    if (m_drawn == m_done) return;
    const auto now = m_now();
    if (!force && now - m_lastDrawn < milliseconds(100)) return;
    m_lastDrawn = now;
    m_drawn = m_done;
    constexpr int kWidth = 30;
    const int filled = m_done * kWidth / m_total;
    const double seconds = duration<double>(now - m_start).count();
    const int rate = seconds > 0 ? static_cast<int>(m_done / seconds) : 0;
    // Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "[" + std::string(...)
    // once inlined, as in the Windows build.
    std::string bar = "[";
    bar.append(static_cast<std::size_t>(filled), '#');
    bar.append(static_cast<std::size_t>(kWidth - filled), '.');
    bar += "] " + std::to_string(m_done) + "/" + std::to_string(m_total) + " pages  " +
           std::to_string(rate) + " pages/s";
    m_terminal.Bar(bar);
}

}  // namespace cli
