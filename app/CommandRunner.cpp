// The window's command runner.
#include "app/CommandRunner.h"

#include <QApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <exception>
#include <utility>

#include "app/StandardErrorBox.h"

namespace app {

CommandRunner::CommandRunner(QWidget& window, device::HidBackend& backend,
                             const config::Clock& clock, QtStatusLog& log,
                             QtProgressIndicator& progress, ports::Dialogs& dialogs,
                             PortEventQueue::ShowFields showFields,
                             std::function<void(bool)> blockInput)
    : m_window(window),
      m_dialogs(dialogs),
      m_blockInput(std::move(blockInput)),
      m_events(log, progress, std::move(showFields)),
      m_workerLog(m_events),
      m_workerProgress(m_events),
      m_workerDialogs(m_events, dialogs),
      m_context{backend, clock, m_workerLog, m_workerProgress} {
    m_showClosed.setSingleShot(true);
    m_showClosed.setInterval(kShowClosedAfterMs);
    connect(&m_showClosed, &QTimer::timeout, this, &CommandRunner::ShowClosedControls);
    m_window.installEventFilter(this);
}

CommandRunner::~CommandRunner() {
    WaitUntilEnded();
}

void CommandRunner::RunFileCommand(const std::function<void()>& command) {
    if (m_deviceCommandRunning || m_fileCommandRunning) return;
    m_fileCommandRunning = true;
    try {
        command();
    } catch (...) {
        ShowStandardError(m_dialogs, std::current_exception());
    }
    m_fileCommandRunning = false;
}

void CommandRunner::RunDeviceCommand(DeviceCommand command) {
    if (m_deviceCommandRunning || m_fileCommandRunning) return;
    m_deviceCommandRunning = true;
    m_focusBeforeCommand = QApplication::focusWidget();
    m_events.Start();

    const auto work = [this, command = std::move(command)] {
        std::exception_ptr failure;
        {
            // The menu command holds the Zeptu from its first exchange to its last; the hold
            // ends with it, before the window takes input again.
            device::DeviceHold hold;
            commands::CommandContext context = m_context;
            context.hold = &hold;
            try {
                command(context, m_workerDialogs);
            } catch (...) {
                failure = std::current_exception();
            }
        }
        // Shown on the window's thread after everything the command logged; the command has
        // ended either way.
        if (failure) ShowStandardError(m_workerDialogs, failure);
        QMetaObject::invokeMethod(this, &CommandRunner::EndDeviceCommand, Qt::QueuedConnection);
    };
    // The worker starts first: no input can reach the window before this function returns, and
    // the device need not wait for the pages to grey out.
    try {
        m_worker = std::thread(work);
    } catch (...) {
        QMetaObject::invokeMethod(this, &CommandRunner::EndDeviceCommand, Qt::QueuedConnection);
        ShowStandardError(m_dialogs, std::current_exception());
    }
    m_blockInput(true);
    HoldClosedControls();
    m_showClosed.start();
}

void CommandRunner::HoldClosedControls() {
    const auto hold = [this](const auto& self, const QWidget& parent) -> void {
        for (QWidget* child : parent.findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            if (child->isWindow()) continue;
            if (child->isEnabled()) {
                self(self, *child);
            } else if (child->updatesEnabled()) {
                child->setUpdatesEnabled(false);
                m_heldControls.emplace_back(child);
            }
        }
    };
    hold(hold, m_window);
}

bool CommandRunner::eventFilter(QObject* watched, QEvent* event) {
    if (watched == &m_window && event->type() == QEvent::Resize && !m_heldControls.empty()) {
        ShowClosedControls();
    }
    return QObject::eventFilter(watched, event);
}

void CommandRunner::ShowClosedControls() {
    m_showClosed.stop();
    // Each repaints as it is now: greyed out while the command runs, as before it at the end.
    for (const QPointer<QWidget>& control : m_heldControls) {
        if (control) control->setUpdatesEnabled(true);
    }
    m_heldControls.clear();
}

void CommandRunner::ShowFields(const config::FormFields& fields) {
    m_events.PushFields(fields);
}

void CommandRunner::EndDeviceCommand() {
    if (m_worker.joinable()) m_worker.join();
    m_events.Stop();
    m_events.Flush();
    m_blockInput(false);
    ShowClosedControls();
    if (m_focusBeforeCommand != nullptr) m_focusBeforeCommand->setFocus();
    m_deviceCommandRunning = false;
    emit DeviceCommandEnded();

    if (m_closePending) {
        m_closePending = false;
        QTimer::singleShot(0, &m_window, &QWidget::close);
    }
}

bool CommandRunner::DeferClose() {
    if (!m_deviceCommandRunning) return false;
    m_closePending = true;
    return true;
}

void CommandRunner::WaitUntilEnded() {
    while (m_deviceCommandRunning) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

}  // namespace app
