// The window's command runner.
#include "app/CommandRunner.h"

#include <QApplication>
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
      m_context{backend, clock, m_workerLog, m_workerProgress} {}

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
        try {
            command(m_context, m_workerDialogs);
        } catch (...) {
            failure = std::current_exception();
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
}

void CommandRunner::ShowFields(const config::FormFields& fields) {
    m_events.PushFields(fields);
}

void CommandRunner::EndDeviceCommand() {
    if (m_worker.joinable()) m_worker.join();
    m_events.Stop();
    m_events.Flush();
    m_blockInput(false);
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
