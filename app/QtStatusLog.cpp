// Memo1 as the status log.
#include "app/QtStatusLog.h"

#include <QPlainTextEdit>
#include <QTextCursor>

#include "app/WindowText.h"

namespace app {

void QtStatusLog::Append(const text::Message& line) {
    const std::string one = WindowWords(line);
    AppendLines(std::span<const std::string>(&one, 1));
}

void QtStatusLog::AppendLines(std::span<const std::string> lines) {
    if (lines.empty()) return;
    QTextCursor end(m_memo.document());
    // Inside the edit block the cursor does not lay out the last line to find its x position.
    end.beginEditBlock();
    end.movePosition(QTextCursor::End);
    for (const std::string& line : lines) {
        // Always a new block: the memo starts with one empty line, so the first message stands
        // on the second line, and a line the user left unfinished is not extended.
        end.insertBlock();
        end.insertText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    }
    end.endEditBlock();
    m_memo.setTextCursor(end);
    m_memo.ensureCursorVisible();
}

}  // namespace app
