// The worker's ports: queued to the window's thread, boxes answered there.
#include "app/WorkerPorts.h"

#include <QThread>
#include <condition_variable>
#include <utility>

#include "app/QtProgressIndicator.h"
#include "app/QtStatusLog.h"

namespace app {

PortEventQueue::PortEventQueue(QtStatusLog& log, QtProgressIndicator& progress,
                               ShowFields showFields, QObject* parent)
    : QObject(parent), m_log(log), m_progress(progress), m_showFields(std::move(showFields)) {
    m_frame.setInterval(kFrameMs);
    m_frame.setTimerType(Qt::PreciseTimer);
    connect(&m_frame, &QTimer::timeout, this, &PortEventQueue::Flush);
}

void PortEventQueue::PushLine(std::string_view line) {
    Push(LogLine{std::string(line)});
}

void PortEventQueue::PushProgress(ProgressCall call, int total) {
    Push(Progress{call, total});
}

void PortEventQueue::PushFields(const config::FormFields& fields) {
    Push(Fields{fields});
}

void PortEventQueue::Push(Event event) {
    const std::lock_guard lock(m_mutex);
    m_queued.push_back(std::move(event));
}

void PortEventQueue::Start() {
    m_frame.start();
}

void PortEventQueue::Stop() {
    m_frame.stop();
}

void PortEventQueue::Flush() {
    {
        const std::lock_guard lock(m_mutex);
        if (m_queued.empty()) return;
        std::swap(m_queued, m_applying);
    }
    // Nothing is drawn while a batch is applied, so only where the bar ends matters: it follows
    // every step and is shown once.
    m_progress.HoldDisplay();
    try {
        Apply(m_applying);
    } catch (...) {
        // Only a failed allocation can get here; what was applied stays, the rest is lost.
    }
    m_progress.ShowHeld();
    m_applying.clear();
    m_lines.clear();
}

void PortEventQueue::Apply(std::vector<Event>& events) {
    // Runs of log lines go into the memo together. Shown fields keep their place among the lines.
    const auto appendLines = [this] {
        m_log.AppendLines(m_lines);
        m_lines.clear();
    };
    for (Event& event : events) {
        if (auto* line = std::get_if<LogLine>(&event)) {
            m_lines.push_back(std::move(line->text));
        } else if (const auto* progress = std::get_if<Progress>(&event)) {
            switch (progress->call) {
                case ProgressCall::Start:
                    m_progress.Start(progress->total);
                    break;
                case ProgressCall::Advance:
                    m_progress.Advance();
                    break;
                case ProgressCall::Finish:
                    m_progress.Finish();
                    break;
            }
        } else if (const auto* fields = std::get_if<Fields>(&event)) {
            appendLines();
            if (m_showFields) m_showFields(fields->fields);
        }
    }
    appendLines();
}

void PortEventQueue::CallOnOwnThread(const std::function<void()>& call) {
    std::exception_ptr failure;
    const auto run = [this, &call, &failure] {
        try {
            Flush();
            call();
        } catch (...) {
            failure = std::current_exception();
        }
    };
    if (QThread::currentThread() == thread()) {
        run();
    } else {
        // A plain mutex and condition rather than a blocking queued connection: the hand-over is
        // then visible to the thread sanitizer, which does not see Qt's own synchronisation.
        std::mutex mutex;
        std::condition_variable answered;
        bool done = false;
        QMetaObject::invokeMethod(
            this,
            [&] {
                run();
                const std::lock_guard lock(mutex);
                done = true;
                answered.notify_one();
            },
            Qt::QueuedConnection);
        std::unique_lock lock(mutex);
        answered.wait(lock, [&done] { return done; });
    }
    if (failure) std::rethrow_exception(failure);
}

void BlockingDialogs::InformationBox(std::string_view text, std::string_view caption) {
    m_queue.CallOnOwnThread([&] { m_shown.InformationBox(text, caption); });
}

void BlockingDialogs::PlainBox(std::string_view text) {
    m_queue.CallOnOwnThread([&] { m_shown.PlainBox(text); });
}

void BlockingDialogs::ErrorBox(std::string_view text) {
    m_queue.CallOnOwnThread([&] { m_shown.ErrorBox(text); });
}

std::optional<std::string> BlockingDialogs::OpenFileDialog() {
    std::optional<std::string> choice;
    m_queue.CallOnOwnThread([&] { choice = m_shown.OpenFileDialog(); });
    return choice;
}

}  // namespace app
