// The status log port on the window's Memo1.
#pragma once

#include "ports/StatusLog.h"

class QPlainTextEdit;

namespace app {

class QtStatusLog final : public ports::StatusLog {
  public:
    explicit QtStatusLog(QPlainTextEdit& memo) : m_memo(memo) {}

    // Adds `line` (UTF-8) as a new last line of the memo, whatever the user typed into it,
    // scrolls it into view, and lets the window repaint before returning (user input stays
    // queued), so a long transfer visibly advances line by line.
    void Append(std::string_view line) override;

  private:
    QPlainTextEdit& m_memo;
};

}  // namespace app
