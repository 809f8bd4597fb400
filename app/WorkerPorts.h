// The ports as a command running on the worker thread sees them. Log lines, progress calls and
// shown fields are queued, in the order the command made them, to the window's thread, which
// applies them in batches, at most once per frame of kFrameMs. A box or the file dialog is shown
// on the window's thread after everything queued before it, and the worker waits for its answer.
#pragma once

#include <QObject>
#include <QTimer>
#include <exception>
#include <functional>
#include <mutex>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

#include "app/WindowText.h"
#include "config/FormFields.h"
#include "ports/Dialogs.h"
#include "ports/ProgressIndicator.h"
#include "ports/StatusLog.h"

namespace app {

class QtProgressIndicator;
class QtStatusLog;

// The window's side: the queue the worker fills and the frame timer that empties it.
class PortEventQueue final : public QObject {
    Q_OBJECT

  public:
    enum class ProgressCall { Start, Advance, Finish };
    using ShowFields = std::function<void(const config::FormFields&)>;

    // Applies log lines to `log`, progress calls to `progress` and shown fields through
    // `showFields`, all on this object's thread (the thread that creates it).
    PortEventQueue(QtStatusLog& log, QtProgressIndicator& progress, ShowFields showFields,
                   QObject* parent = nullptr);

    // Any thread: queue one event behind those queued before.
    void PushLine(std::string_view line);
    void PushProgress(ProgressCall call, int total = 0);  // total: Start's
    void PushFields(const config::FormFields& fields);

    // This object's thread: applies everything queued so far, in order, in one batch.
    void Flush();

    // This object's thread: while started, queued events are applied once per frame.
    void Start();
    void Stop();

    // Runs `call` on this object's thread after applying everything queued before it, and
    // returns when `call` has returned. From another thread the caller blocks meanwhile (the
    // window's thread keeps handling its events: repaints, moves); an exception `call` throws
    // is rethrown to the caller, never left to Qt's event loop.
    void CallOnOwnThread(const std::function<void()>& call);

    // Pages stream at up to a thousand a second, and every batch costs a layout of the log's
    // last lines and a repaint of the log and the bar, sent to the display: about a millisecond
    // of the window's thread on a slow machine, taken from the device's threads when the cores
    // are busy. Twenty batches a second still move the log and the bar visibly, at a third of
    // the cost of one per display refresh.
    static constexpr int kFrameMs = 50;

  private:
    struct LogLine {
        std::string text;
    };
    struct Progress {
        ProgressCall call;
        int total;
    };
    struct Fields {
        config::FormFields fields;
    };
    using Event = std::variant<LogLine, Progress, Fields>;

    void Push(Event event);
    void Apply(std::vector<Event>& events);

    QtStatusLog& m_log;
    QtProgressIndicator& m_progress;
    ShowFields m_showFields;
    QTimer m_frame;

    std::mutex m_mutex;
    std::vector<Event> m_queued;  // guarded by m_mutex
    std::vector<Event> m_applying;
    std::vector<std::string> m_lines;
};

// The status log on the worker: every line is worded in the window's language and queued to the
// window.
class QueuedStatusLog final : public ports::StatusLog {
  public:
    explicit QueuedStatusLog(PortEventQueue& queue) : m_queue(queue) {}
    void Append(const text::Message& line) override { m_queue.PushLine(WindowWords(line)); }

  private:
    PortEventQueue& m_queue;
};

// The progress indicator on the worker: every call is queued to the window's bar.
class QueuedProgressIndicator final : public ports::ProgressIndicator {
  public:
    explicit QueuedProgressIndicator(PortEventQueue& queue) : m_queue(queue) {}

    void Start(int total) override {
        m_queue.PushProgress(PortEventQueue::ProgressCall::Start, total);
    }
    void Advance() override { m_queue.PushProgress(PortEventQueue::ProgressCall::Advance); }
    void Finish() override { m_queue.PushProgress(PortEventQueue::ProgressCall::Finish); }

  private:
    PortEventQueue& m_queue;
};

// The dialogs on the worker: each box is shown by `shown` on the window's thread, in its place
// among the queued events; the worker waits until the user has answered.
class BlockingDialogs final : public ports::Dialogs {
  public:
    BlockingDialogs(PortEventQueue& queue, ports::Dialogs& shown)
        : m_queue(queue), m_shown(shown) {}

    void InformationBox(std::string_view text, std::string_view caption) override;
    void PlainBox(std::string_view text) override;
    void ErrorBox(std::string_view text) override;
    std::optional<std::string> OpenFileDialog() override;

  private:
    PortEventQueue& m_queue;
    ports::Dialogs& m_shown;
};

}  // namespace app
