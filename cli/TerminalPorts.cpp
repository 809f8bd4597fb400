// The ports as a terminal program shows them.
#include "cli/TerminalPorts.h"

#include <unistd.h>

#include <algorithm>

#include "config/PrintableText.h"

namespace cli {

Terminal::Terminal(std::FILE* stream)
    : m_stream(stream), m_isTerminal(::isatty(::fileno(stream)) == 1) {}

void Terminal::ClearBar() {
    if (!m_barDrawn) return;
    std::fputs("\r\033[K", m_stream);
    m_barDrawn = false;
}

void Terminal::Line(std::string_view text) {
    ClearBar();
    // Lines quote files, paths and what the device says; none of it may act on the terminal.
    const std::string shown = config::PrintableText(text, config::LineFeeds::Keep);
    std::fwrite(shown.data(), 1, shown.size(), m_stream);
    std::fputc('\n', m_stream);
    std::fflush(m_stream);
}

void Terminal::Bar(const std::string& text) {
    std::fputs("\r\033[K", m_stream);
    std::fputs(text.c_str(), m_stream);
    std::fflush(m_stream);
    m_barDrawn = true;
}

void Terminal::EndBar() {
    if (!m_barDrawn) return;
    std::fputc('\n', m_stream);
    std::fflush(m_stream);
    m_barDrawn = false;
}

void TerminalLog::Append(std::string_view line) {
    if (m_verbosity == Verbosity::Verbose) m_terminal.Line(line);
}

void TerminalLog::AppendPageLine(std::string_view line) {
    if (m_verbosity == Verbosity::Verbose) m_terminal.Line(line);
}

TerminalProgress::TerminalProgress(Terminal& terminal, Verbosity verbosity)
    : m_terminal(terminal), m_enabled(terminal.IsTerminal() && verbosity == Verbosity::Normal) {}

void TerminalProgress::Start(int total) {
    m_total = total;
    m_done = 0;
    m_start = std::chrono::steady_clock::now();
    m_lastDrawn = {};
}

void TerminalProgress::Advance() {
    ++m_done;
    if (m_enabled && m_total > 0) Draw(m_done == m_total);
}

void TerminalProgress::Finish() {
    // The transfer is over: the bar stays as a record of it.
    if (m_enabled) m_terminal.EndBar();
}

void TerminalProgress::Draw(bool force) {
    using namespace std::chrono;
    const auto now = steady_clock::now();
    if (!force && now - m_lastDrawn < milliseconds(100)) return;
    m_lastDrawn = now;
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
