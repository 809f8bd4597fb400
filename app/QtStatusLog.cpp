// Memo1 as the status log.
#include "app/QtStatusLog.h"

#include <QCoreApplication>
#include <QPlainTextEdit>
#include <QTextCursor>

namespace app {

void QtStatusLog::Append(std::string_view line) {
    QTextCursor end(m_memo.document());
    end.movePosition(QTextCursor::End);
    // Always a new block: the memo starts with one empty line, so the first message stands on
    // the second line, and a line the user left unfinished is not extended.
    end.insertBlock();
    end.insertText(QString::fromUtf8(line.data(), static_cast<qsizetype>(line.size())));
    m_memo.setTextCursor(end);
    m_memo.ensureCursorVisible();
    QCoreApplication::processEvents(QEventLoop::ExcludeUserInputEvents);
}

}  // namespace app
