// The window's command runner: one command at a time, a device command on a worker thread with
// the window closed to input, a File menu command at once on the window's thread.
#pragma once

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <functional>
#include <memory>
#include <thread>
#include <vector>

#include "app/WorkerPorts.h"
#include "commands/Commands.h"
#include "config/Clock.h"
#include "config/FormFields.h"
#include "device/HidBackend.h"
#include "ports/Dialogs.h"

class QWidget;

namespace app {

class QtProgressIndicator;
class QtStatusLog;

// Lives on the window's thread. While a device command runs, its log lines, progress and shown
// fields reach `log`, `progress` and `showFields` in the order it made them, at most once per
// frame (PortEventQueue::kFrameMs), and its boxes are shown by `dialogs` on the window's thread
// after everything before them. An exception escaping a command is shown in the standard error
// box; it ends the command, never the program.
class CommandRunner final : public QObject {
    Q_OBJECT

  public:
    // A device command gets the worker's context and the boxes it shows its results in (shown on
    // the window's thread, in their place after the log lines before them). The context carries
    // the command's own hold on the Zeptu (CommandContext::hold), kept until the command returns.
    using DeviceCommand =
        std::function<void(const commands::CommandContext&, ports::Dialogs& boxes)>;

    // `window` is the one the commands belong to: `blockInput(true)` closes it to input when a
    // device command starts, `blockInput(false)` opens it again at the end. The controls it
    // closes (disables) keep their look until the command has run kShowClosedAfterMs. Every
    // reference must outlive the runner.
    CommandRunner(QWidget& window, device::HidBackend& backend, const config::Clock& clock,
                  QtStatusLog& log, QtProgressIndicator& progress, ports::Dialogs& dialogs,
                  PortEventQueue::ShowFields showFields, std::function<void(bool)> blockInput);
    // Waits for a running device command to end first (see WaitUntilEnded).
    ~CommandRunner() override;

    // True from the start of a device command until it has ended and the window takes input
    // again.
    bool DeviceCommandRunning() const { return m_deviceCommandRunning; }

    // Starts `command` on the worker thread with the window closed to input and remembers the
    // focused control, which has the focus again at the end. Does nothing while a command runs.
    // The worker starts before this returns.
    void RunDeviceCommand(DeviceCommand command);

    // A device command that ends sooner leaves the look of the controls it closed alone: they
    // take no input from the start, and are drawn greyed out once the command has run this
    // long. Drawing the pages greyed and then again as they were costs a quick command (a
    // configuration read or write takes about a tenth of a second) a good part of its time,
    // for a flash the user hardly sees.
    static constexpr int kShowClosedAfterMs = 250;

    // Runs `command` at once on the window's thread, unless a command runs. Its dialogs may run
    // a nested event loop; no other command starts meanwhile.
    void RunFileCommand(const std::function<void()>& command);

    // Any thread, while a device command runs: `fields` are shown on the window in their place
    // among the log lines queued so far.
    void ShowFields(const config::FormFields& fields);

    // The window is asked to close. Returns true when a device command runs: the close must be
    // refused for now, and the window is closed as soon as the command has ended (tearing it
    // down under a running transfer would cut it).
    bool DeferClose();

    // Handles the window's events until no device command runs: the worker may be waiting for a
    // box on this thread.
    void WaitUntilEnded();

  protected:
    // A resize of the window repaints all of it: the held controls are shown at once.
    bool eventFilter(QObject* watched, QEvent* event) override;

  signals:
    // A device command has ended: everything it logged and showed is on screen, input is open.
    void DeviceCommandEnded();

  private:
    // On the window's thread once the worker is done: the rest of its output, input open again.
    void EndDeviceCommand();
    // The controls blockInput(true) disabled (each disabled widget of the window whose parent
    // is enabled) keep what they show on screen until ShowClosedControls().
    void HoldClosedControls();
    void ShowClosedControls();

    QWidget& m_window;
    ports::Dialogs& m_dialogs;
    std::function<void(bool)> m_blockInput;

    // What the worker uses: queued to the window, boxes answered on the window's thread.
    PortEventQueue m_events;
    QueuedStatusLog m_workerLog;
    QueuedProgressIndicator m_workerProgress;
    BlockingDialogs m_workerDialogs;
    commands::CommandContext m_context;
    std::thread m_worker;

    QTimer m_showClosed;
    std::vector<QPointer<QWidget>> m_heldControls;
    QPointer<QWidget> m_focusBeforeCommand;
    bool m_deviceCommandRunning = false;
    bool m_fileCommandRunning = false;
    bool m_closePending = false;
};

}  // namespace app
