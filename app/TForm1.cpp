// The main window: the form's controls mapped to the fields, input blocking, the device's menu
// commands on a worker thread and the File menu's on the window's thread.
#include "app/TForm1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <string>

#include "app/QtDialogs.h"
#include "app/QtFileChooser.h"
#include "app/QtProgressIndicator.h"
#include "app/QtStatusLog.h"
#include "app/RefusalBox.h"
#include "app/TypingLimit.h"
#include "app/WorkerPorts.h"
#include "commands/ConfigurationFiles.h"
#include "commands/StandardErrorText.h"
#include "config/VendorDefaults.h"
#include "config/WindowDefaults.h"
#include "device/ReportExchange.h"
#include "ui_TForm1.h"
#include "zeptu/Version.h"

namespace app {
namespace {

constexpr int kProgressBarHeight = 17;
constexpr int kLabelGap = 4;

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QFont WindowFont() {
    QFont font;
    font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans",
                      "Nimbus Sans", "Helvetica"});
    // 8 points on the 96-dpi screens the layout was drawn for.
    font.setPixelSize(11);
    return font;
}

// The item a combo box shows: its text must name an item, else nothing is selected.
int ShownItem(const QComboBox& combo) {
    return combo.findText(combo.currentText());
}

// Selects `index` (-1: none) and shows the item's text from its start, which matters for a
// host name longer than the box.
void SelectItem(QComboBox& combo, int index) {
    combo.setCurrentIndex(index);
    combo.lineEdit()->setCursorPosition(0);
}

// The path to save to: a name chosen without an extension gets the chosen kind's.
std::string SavePath(const ports::SaveChoice& choice) {
    if (!std::filesystem::path(choice.path).extension().empty()) return choice.path;
    return choice.path + (choice.kind == ports::ConfigurationKind::Image ? ".bin" : ".json");
}

template <std::size_t N>
void AddItems(QComboBox& combo, const std::array<std::string_view, N>& items) {
    for (std::string_view item : items) combo.addItem(Text(item));
}

}  // namespace

TForm1::TForm1(const config::Clock& clock, device::HidBackend& backend, ports::Dialogs* dialogs,
               ports::FileChooser* files)
    : m_clock(clock), m_ui(std::make_unique<Ui::TForm1>()) {
    m_ui->setupUi(this);
    setWindowTitle(QString("Zeptu configurator v") + Text(zeptu::kVersion));
    setFont(WindowFont());
    SetUpControls();
    ConnectMenu();

    if (dialogs == nullptr) {
        m_ownDialogs = std::make_unique<QtDialogs>(this);
        dialogs = m_ownDialogs.get();
    }
    m_dialogs = dialogs;
    if (files == nullptr) {
        m_ownFiles = std::make_unique<QtFileChooser>(this);
        files = m_ownFiles.get();
    }
    m_files = files;
    m_log = std::make_unique<QtStatusLog>(*m_ui->Memo1);
    m_progress = std::make_unique<QtProgressIndicator>(*m_ui->ProgressBar1);
    m_events = std::make_unique<PortEventQueue>(
        *m_log, *m_progress, [this](const config::FormFields& fields) { ApplyFormFields(fields); });
    m_workerLog = std::make_unique<QueuedStatusLog>(*m_events);
    m_workerProgress = std::make_unique<QueuedProgressIndicator>(*m_events);
    m_workerDialogs = std::make_unique<BlockingDialogs>(*m_events, *m_dialogs);
    m_context = std::make_unique<commands::CommandContext>(
        commands::CommandContext{backend, clock, *m_workerLog, *m_workerProgress});

    // Without a frame the outer size is the widget's size; FitOuterSize() corrects it once the
    // window manager has put a frame around the window.
    resize(kOuterWidth, kOuterHeight);
    move(kLeft, kTop);
    centralWidget()->installEventFilter(this);
    PlaceProgressBar();

    ApplyFormFields(config::DefaultFormFields(m_clock.Now()));
    CheckBox1Click();
}

TForm1::~TForm1() {
    // The worker may be waiting for a box on this thread: keep handling events until it is done.
    while (m_commandRunning) QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
}

void TForm1::SetUpControls() {
    for (int number = 1; number <= config::FormFields::kEditCount; ++number) {
        QLineEdit* edit = findChild<QLineEdit*>(QString("Edit%1").arg(number));
        m_edits.at(static_cast<std::size_t>(number - 1)) = edit;
        // The form gives the typing limit; setMaxLength would also cut texts a read shows.
        const QVariant limit = edit->property("typingLimit");
        if (limit.isValid()) new TypingLimit(limit.toInt(), *edit);
    }

    AddItems(*m_ui->ComboBox1, config::kStationTypeItems);
    AddItems(*m_ui->ComboBox2, config::kWeatherServiceItems);
    for (QComboBox* combo : {m_ui->ComboBox1, m_ui->ComboBox2}) {
        connect(combo, &QComboBox::activated, combo,
                [combo] { SelectItem(*combo, combo->currentIndex()); });
    }
    connect(m_ui->CheckBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);

    m_ui->Label14->setText(m_ui->Label14->text().arg(Text(config::kContactAddress)));
    PlaceLabels();
}

void TForm1::PlaceLabels() {
    for (QLabel* label : m_ui->PageControl1->findChildren<QLabel*>()) {
        if (label->wordWrap()) {
            // A word-wrapped label keeps its width and grows downwards when a wider font needs
            // more lines than its height holds; nothing stands below the two such labels.
            const int width = label->width();
            label->resize(width, std::max(label->height(), label->heightForWidth(width)));
            continue;
        }
        const int left = label->x();
        label->adjustSize();
        const QWidget* buddy = label->buddy();
        if (buddy == nullptr) continue;
        // A font wider than the one the layout was drawn for must not put the label over its
        // field: it then ends just before the field.
        const int room = buddy->x() - kLabelGap - left;
        if (label->width() > room) {
            label->move(std::max(0, buddy->x() - kLabelGap - label->width()), label->y());
        }
    }
}

void TForm1::ConnectMenu() {
    for (QMenu* menu : menuBar()->findChildren<QMenu*>()) menu->setFont(font());
    // Queued, so that a command starts after the menu has closed and whoever triggered the
    // item (the menu, an accessibility client) has had its answer.
    const std::pair<QAction*, void (TForm1::*)()> items[] = {
        {m_ui->Openconfiguration1, &TForm1::Openconfiguration1Click},
        {m_ui->Saveconfigurationas1, &TForm1::Saveconfigurationas1Click},
        {m_ui->Quit1, &TForm1::Quit1Click},
        {m_ui->Writetodevice1, &TForm1::Writetodevice1Click},
        {m_ui->Readfromdevice1, &TForm1::Readfromdevice1Click},
        {m_ui->Upgradefirmware1, &TForm1::Upgradefirmware1Click},
        {m_ui->About1, &TForm1::About1Click},
    };
    for (const auto& [item, handler] : items) {
        connect(item, &QAction::triggered, this, handler, Qt::QueuedConnection);
    }
}

config::FormFields TForm1::TakeFormFields() const {
    config::FormFields fields;
    for (int number = 1; number <= config::FormFields::kEditCount; ++number) {
        fields.Edit(number) = Edit(number)->text().toStdString();
    }
    fields.comboBox1 = ShownItem(*m_ui->ComboBox1);
    fields.comboBox2 = ShownItem(*m_ui->ComboBox2);
    fields.checkBox1 = m_ui->CheckBox1->isChecked();
    return fields;
}

void TForm1::ApplyFormFields(const config::FormFields& fields) {
    for (QComboBox* combo : {m_ui->ComboBox1, m_ui->ComboBox2}) {
        const int index = combo == m_ui->ComboBox1 ? fields.comboBox1 : fields.comboBox2;
        SelectItem(*combo, index >= 0 && index < combo->count() ? index : -1);
    }
    for (int number = 1; number <= config::FormFields::kEditCount; ++number) {
        TypingLimit::ShowWhole(*Edit(number), QString::fromStdString(fields.Edit(number)));
    }
    m_ui->CheckBox1->setChecked(fields.checkBox1);
}

void TForm1::FillCurrentDateTime() {
    const config::UtcTime now = config::BreakDownUtc(m_clock.Now());
    const int values[] = {now.year, now.month, now.day, now.hour, now.minute};
    for (int i = 0; i < 5; ++i) TypingLimit::ShowWhole(*Edit(13 + i), QString::number(values[i]));
}

void TForm1::CheckBox1Click() {
    const bool manual = !m_ui->CheckBox1->isChecked();
    for (int number = 13; number <= 17; ++number) Edit(number)->setEnabled(manual);
}

void TForm1::Openconfiguration1Click() {
    RunFileCommand([this] {
        const std::optional<std::string> path = m_files->OpenConfigurationPath();
        if (!path.has_value()) return;
        const commands::OpenedConfiguration opened =
            commands::OpenConfigurationFile(*path, TakeFormFields(), m_clock, *m_log);
        if (opened.refusal) app::ShowRefusal(*opened.refusal, *m_dialogs);
        if (opened.fields.has_value()) ApplyFormFields(*opened.fields);
    });
}

void TForm1::Saveconfigurationas1Click() {
    RunFileCommand([this] {
        const std::optional<ports::SaveChoice> choice = m_files->SaveConfigurationPath();
        if (!choice.has_value()) return;
        const commands::SavedConfiguration saved =
            commands::SaveConfigurationFile(SavePath(*choice), TakeFormFields(), m_clock, *m_log);
        if (saved.refusal) app::ShowRefusal(*saved.refusal, *m_dialogs);
    });
}

void TForm1::Quit1Click() {
    close();
}

void TForm1::Writetodevice1Click() {
    RunCommand([this, fields = TakeFormFields()](const commands::CommandContext& context) {
        const commands::WriteResult written = commands::WriteConfiguration(context, fields);
        if (written.refusal) app::ShowRefusal(*written.refusal, *m_workerDialogs);
    });
}

void TForm1::Readfromdevice1Click() {
    RunCommand([this, current = TakeFormFields()](const commands::CommandContext& context) {
        // Shown on this window's thread, in its place among the log lines.
        const commands::ReadResult read = commands::ReadConfiguration(
            context, current,
            [this](const config::FormFields& fields) { m_events->PushFields(fields); });
        if (read.version) m_workerDialogs->PlainBox(device::FormatFirmwareVersion(*read.version));
    });
}

void TForm1::Upgradefirmware1Click() {
    RunCommand([this](const commands::CommandContext& context) {
        const commands::UpgradeResult upgraded = commands::UpgradeFirmware(
            context, [this] { return m_workerDialogs->OpenFileDialog(); });
        if (upgraded.refusal) app::ShowRefusal(*upgraded.refusal, *m_workerDialogs);
    });
}

void TForm1::About1Click() {
    try {
        m_dialogs->InformationBox(
            "Zeptu configurator " + std::string(zeptu::kVersion) +
                "\nConfigures the Zeptu weather-station interface over USB.\nLicence: MIT",
            "About Zeptu configurator");
    } catch (...) {
        // Nothing is left to tell the user with; the box is not shown.
    }
}

void TForm1::RunFileCommand(const std::function<void()>& command) {
    if (m_commandRunning || m_fileCommandRunning) return;
    m_fileCommandRunning = true;
    try {
        command();
    } catch (const std::exception& exception) {
        try {
            m_dialogs->ErrorBox(commands::StandardErrorText(exception.what()));
        } catch (...) {
            // Nothing is left to tell the user with.
        }
    } catch (...) {
        try {
            m_dialogs->ErrorBox(commands::StandardErrorText(""));
        } catch (...) {
            // Nothing is left to tell the user with.
        }
    }
    m_fileCommandRunning = false;
}

void TForm1::RunCommand(Command command) {
    if (m_commandRunning || m_fileCommandRunning) return;
    m_commandRunning = true;
    m_focusBeforeCommand = QApplication::focusWidget();
    m_workerProgress->Reset(m_progress->State());
    m_events->Start();

    const auto work = [this, command = std::move(command)] {
        std::optional<std::string> error;
        try {
            command(*m_context);
        } catch (const std::exception& exception) {
            error = exception.what();
        } catch (...) {
            error = std::string();
        }
        if (error.has_value()) {
            try {
                m_workerDialogs->ErrorBox(commands::StandardErrorText(*error));
            } catch (...) {
                // Nothing is left to tell the user with; the command has ended either way.
            }
        }
        QMetaObject::invokeMethod(this, &TForm1::FinishCommand, Qt::QueuedConnection);
    };
    // The worker starts first: no input can reach the window before this function returns, and
    // the device need not wait for the pages to grey out.
    try {
        m_worker = std::thread(work);
    } catch (const std::exception& exception) {
        QMetaObject::invokeMethod(this, &TForm1::FinishCommand, Qt::QueuedConnection);
        try {
            m_dialogs->ErrorBox(commands::StandardErrorText(exception.what()));
        } catch (...) {
            // Nothing is left to tell the user with.
        }
    }
    SetInputBlocked(true);
}

void TForm1::FinishCommand() {
    if (m_worker.joinable()) m_worker.join();
    m_events->Stop();
    m_events->Flush();
    SetInputBlocked(false);
    if (m_focusBeforeCommand != nullptr) m_focusBeforeCommand->setFocus();
    m_commandRunning = false;
    emit CommandFinished();

    if (m_closePending) {
        m_closePending = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

void TForm1::SetInputBlocked(bool blocked) {
    // The log and the progress bar stay as they look; the pages and the menus grey out.
    // Every item of every menu: a disabled item's shortcut does nothing either.
    menuBar()->setEnabled(!blocked);
    for (const QMenu* menu : menuBar()->findChildren<QMenu*>()) {
        for (QAction* item : menu->actions()) item->setEnabled(!blocked);
    }
    m_ui->PageControl1->setEnabled(!blocked);
    m_ui->Memo1->setReadOnly(blocked);
}

void TForm1::closeEvent(QCloseEvent* event) {
    // Closing in the middle of a transfer would tear the window down under the running
    // command; the window closes as soon as the command has ended instead.
    if (m_commandRunning) {
        m_closePending = true;
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

bool TForm1::event(QEvent* event) {
    const bool handled = QMainWindow::event(event);
    if (!m_outerSizeFitted &&
        (event->type() == QEvent::Show || event->type() == QEvent::Move ||
         event->type() == QEvent::Resize || event->type() == QEvent::WindowActivate)) {
        FitOuterSize();
    }
    return handled;
}

bool TForm1::eventFilter(QObject* watched, QEvent* event) {
    if (watched == centralWidget() && event->type() == QEvent::Resize) PlaceProgressBar();
    return QMainWindow::eventFilter(watched, event);
}

void TForm1::FitOuterSize() {
    const QWindow* window = windowHandle();
    if (window == nullptr || !isVisible()) return;
    const QMargins frame = window->frameMargins();
    if (frame.isNull()) return;
    m_outerSizeFitted = true;
    resize(kOuterWidth - frame.left() - frame.right(), kOuterHeight - frame.top() - frame.bottom());
}

void TForm1::PlaceProgressBar() {
    const QWidget* client = centralWidget();
    m_ui->ProgressBar1->setGeometry(0, client->height() - kProgressBarHeight, client->width(),
                                    kProgressBarHeight);
}

}  // namespace app
