// The status log port on the window's Memo1.
#pragma once

#include <span>
#include <string>

#include "ports/StatusLog.h"

class QPlainTextEdit;

namespace app {

// Use it on the memo's thread only. Appending schedules a repaint; it is drawn when the
// window's thread next handles its events.
class QtStatusLog final : public ports::StatusLog {
  public:
    explicit QtStatusLog(QPlainTextEdit& memo) : m_memo(memo) {}

    // Adds `line`, in the window's words (WindowWords), as a new last line of the memo, whatever
    // the user typed into it, and scrolls it into view.
    void Append(const text::Message& line) override;

    // Appends each of `lines` (UTF-8, already worded) as Append does, in order, scrolling once at
    // the end.
    void AppendLines(std::span<const std::string> lines);

  private:
    QPlainTextEdit& m_memo;
};

}  // namespace app
