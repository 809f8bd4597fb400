// The main window: the form's controls mapped to the fields, input blocking, and the menu
// commands handed to the command runner.
#include "app/TForm1.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QScreen>
#include <QTabWidget>
#include <QWindow>
#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>

#include "app/CommandRunner.h"
#include "app/FieldControls.h"
#include "app/QtDialogs.h"
#include "app/QtFileChooser.h"
#include "app/QtProgressIndicator.h"
#include "app/QtStatusLog.h"
#include "app/RefusalBox.h"
#include "app/TypingLimit.h"
#include "app/WindowPlacement.h"
#include "app/WindowText.h"
#include "commands/Commands.h"
#include "commands/ConfigurationFiles.h"
#include "commands/FirmwareRefusal.h"
#include "config/ConfigFields.h"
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
    // MS Sans Serif is a raster face on Windows (cells of 13, 16 and 20 pixels); the Qt this
    // program ships asks GDI for the 13-pixel cell, its 8 point size. Then the scalable face of
    // the same design, the common sans faces, and one every Linux machine has, so that a system
    // with none of the others never falls to whatever face comes first (a mathematical one).
    font.setFamilies({"MS Sans Serif", "Microsoft Sans Serif", "Arial", "Liberation Sans",
                      "Nimbus Sans", "Helvetica", "DejaVu Sans"});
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
    return choice.path + (choice.kind == config::ConfigurationKind::Image ? ".bin" : ".json");
}

void AddItems(QComboBox& combo, std::span<const std::string_view> items) {
    for (std::string_view item : items) combo.addItem(Text(item));
}

// The control of the form named `name`, which must be a T.
template <typename T>
T* FindControl(const QWidget& form, std::string_view name) {
    T* control = form.findChild<T*>(Text(name));
    if (control == nullptr) {
        throw std::logic_error("the form has no control " + std::string(name) + " of its kind");
    }
    return control;
}

}  // namespace

TForm1::TForm1(const config::Clock& clock, device::HidBackend& backend, ports::Dialogs* dialogs,
               ports::FileChooser* files)
    : m_clock(clock), m_ui(std::make_unique<Ui::TForm1>()) {
    m_ui->setupUi(this);
    // The window's own texts share TForm1.ui's context, "TForm1", in the catalogues.
    //: The window's title; %1 is the program's version.
    setWindowTitle(
        QCoreApplication::translate("TForm1", "Zeptu configurator v%1").arg(Text(zeptu::kVersion)));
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
    m_runner = std::make_unique<CommandRunner>(
        *this, backend, clock, *m_log, *m_progress, *m_dialogs,
        [this](const config::FormFields& fields) { ApplyFormFields(fields); },
        [this](bool blocked) { SetInputBlocked(blocked); });
    // The refused field first: a command has finished once the field is in front of the user.
    connect(m_runner.get(), &CommandRunner::DeviceCommandEnded, this,
            [this] { ShowRefusedField(m_refusedField.exchange(std::nullopt)); });
    connect(m_runner.get(), &CommandRunner::DeviceCommandEnded, this, &TForm1::CommandFinished);

    // Without a frame the outer size is the widget's size; FitOuterSize() corrects it once the
    // window manager has put a frame around the window.
    resize(kOuterWidth, kOuterHeight);
    PlaceOnScreen();
    centralWidget()->installEventFilter(this);
    PlaceProgressBar();

    ApplyFormFields(config::DefaultFormFields(m_clock.Now()));
    CheckBox1Click();
}

TForm1::~TForm1() {
    // The command's end opens the window to input again: it must come while the window is whole.
    m_runner->WaitUntilEnded();
}

bool TForm1::CommandRunning() const {
    return m_runner->DeviceCommandRunning();
}

void TForm1::SetUpControls() {
    for (const FieldControl& field : kFieldControls) {
        if (config::IsTextField(field.id)) {
            QLineEdit* edit = FindControl<QLineEdit>(*this, field.objectName);
            m_controls.at(config::IndexOf(field.id)) = edit;
            // The form gives the typing limit; setMaxLength would also cut texts a read shows.
            const QVariant limit = edit->property("typingLimit");
            if (limit.isValid()) new TypingLimit(limit.toInt(), *edit);
        } else if (config::IsItemField(field.id)) {
            m_controls.at(config::IndexOf(field.id)) =
                FindControl<QComboBox>(*this, field.objectName);
        } else {
            m_controls.at(config::IndexOf(field.id)) =
                FindControl<QCheckBox>(*this, field.objectName);
        }
    }

    for (const config::ConfigField& field : config::kConfigFields) {
        if (field.kind != config::FieldKind::ItemIndex) continue;
        QComboBox* combo = ItemControl(*field.id);
        AddItems(*combo, field.items);
        connect(combo, &QComboBox::activated, combo,
                [combo] { SelectItem(*combo, combo->currentIndex()); });
    }
    connect(ClockSwitchControl(), &QCheckBox::toggled, this, &TForm1::CheckBox1Click);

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
        {m_ui->AboutQt1, &TForm1::AboutQt1Click},
    };
    for (const auto& [item, handler] : items) {
        connect(item, &QAction::triggered, this, handler, Qt::QueuedConnection);
    }
}

QLineEdit* TForm1::TextControl(config::FieldId id) const {
    if (!config::IsTextField(id)) throw std::out_of_range("not a text field");
    return static_cast<QLineEdit*>(Control(id));
}

QComboBox* TForm1::ItemControl(config::FieldId id) const {
    if (!config::IsItemField(id)) throw std::out_of_range("not an item list");
    return static_cast<QComboBox*>(Control(id));
}

QCheckBox* TForm1::ClockSwitchControl() const {
    return static_cast<QCheckBox*>(Control(config::FieldId::UsePcClock));
}

config::FormFields TForm1::TakeFormFields() const {
    config::FormFields fields;
    for (const config::FieldId id : config::kTextFields) {
        fields.Text(id) = TextControl(id)->text().toStdString();
    }
    for (const config::FieldId id : config::kItemFields) {
        fields.Item(id) = ShownItem(*ItemControl(id));
    }
    fields.usePcClock = ClockSwitchControl()->isChecked();
    return fields;
}

void TForm1::ApplyFormFields(const config::FormFields& fields) {
    for (const config::FieldId id : config::kItemFields) {
        QComboBox* combo = ItemControl(id);
        const int index = fields.Item(id);
        SelectItem(*combo, index >= 0 && index < combo->count() ? index : -1);
    }
    for (const config::FieldId id : config::kTextFields) {
        TypingLimit::ShowWhole(*TextControl(id), QString::fromStdString(fields.Text(id)));
    }
    ClockSwitchControl()->setChecked(fields.usePcClock);
}

void TForm1::FillCurrentDateTime() {
    const config::UtcTime now = config::BreakDownUtc(m_clock.Now());
    for (const config::ConfigField& field : config::kConfigFields) {
        if (field.clockPart == config::ClockPart::None) continue;
        TypingLimit::ShowWhole(*TextControl(*field.id),
                               QString::number(config::ClockValue(now, field.clockPart)));
    }
}

void TForm1::CheckBox1Click() {
    const bool manual = !ClockSwitchControl()->isChecked();
    for (const config::FieldId id : config::kClockFields) TextControl(id)->setEnabled(manual);
}

void TForm1::Openconfiguration1Click() {
    m_runner->RunFileCommand([this] {
        const std::optional<std::string> path = m_files->OpenConfigurationPath();
        if (!path.has_value()) return;
        const commands::OpenedConfiguration opened =
            commands::OpenConfigurationFile(*path, TakeFormFields(), m_clock, *m_log);
        if (!opened) app::ShowRefusal(opened.Error(), *m_dialogs);
        if (opened) ApplyFormFields(*opened);
    });
}

void TForm1::Saveconfigurationas1Click() {
    m_runner->RunFileCommand([this] {
        const std::optional<ports::SaveChoice> choice = m_files->SaveConfigurationPath();
        if (!choice.has_value()) return;
        const commands::SavedConfiguration saved =
            commands::SaveConfigurationFile(SavePath(*choice), TakeFormFields(), m_clock, *m_log);
        if (saved) return;
        app::ShowRefusal(saved.Error(), *m_dialogs);
        ShowRefusedField(saved.Error().formField);
    });
}

void TForm1::Quit1Click() {
    close();
}

void TForm1::Writetodevice1Click() {
    m_runner->RunDeviceCommand([this, fields = TakeFormFields()](
                                   const commands::CommandContext& context, ports::Dialogs& boxes) {
        const commands::WriteResult written = commands::WriteConfiguration(context, fields);
        if (!written.refusal) return;
        app::ShowRefusal(*written.refusal, boxes);
        // The field can take the focus only once the window takes input again.
        m_refusedField = written.refusal->formField;
    });
}

void TForm1::Readfromdevice1Click() {
    m_runner->RunDeviceCommand([this, current = TakeFormFields()](
                                   const commands::CommandContext& context, ports::Dialogs& boxes) {
        // Shown on this window's thread, in its place among the log lines.
        const commands::ReadResult read = commands::ReadConfiguration(
            context, current,
            [this](const config::FormFields& fields) { m_runner->ShowFields(fields); });
        if (read.version) boxes.PlainBox(WindowWords(device::FormatFirmwareVersion(*read.version)));
    });
}

void TForm1::Upgradefirmware1Click() {
    m_runner->RunDeviceCommand([](const commands::CommandContext& context, ports::Dialogs& boxes) {
        // The file is loaded as the dialog closes, after the found line.
        const commands::UpgradeResult upgraded = commands::UpgradeFirmware(
            context, commands::LoadChosenFile([&boxes] { return boxes.OpenFileDialog(); }));
        if (upgraded.refusal) app::ShowRefusal(commands::FirmwareRefusal(*upgraded.refusal), boxes);
    });
}

void TForm1::About1Click() {
    try {
        //: %1 is the program's version, %2 its licence's name, %3 the copyright line, %4 the
        //: home page's address.
        const QString text =
            QCoreApplication::translate("TForm1",
                                        "Zeptu configurator %1\n"
                                        "Configures the Zeptu weather-station interface over USB.\n"
                                        "Licence: %2\n"
                                        "%3\n"
                                        "%4")
                .arg(Text(zeptu::kVersion), QStringLiteral("MIT"), Text(zeptu::kCopyright),
                     Text(zeptu::kHomepage));
        m_dialogs->AboutBox(
            text.toStdString(),
            QCoreApplication::translate("TForm1", "About Zeptu configurator").toStdString());
    } catch (...) {
        // Nothing is left to tell the user with; the box is not shown.
    }
}

void TForm1::AboutQt1Click() {
    QApplication::aboutQt();
}

void TForm1::ShowRefusedField(std::optional<config::FieldId> refused) {
    if (!refused.has_value() || !config::IsTextField(*refused)) return;
    QLineEdit* field = TextControl(*refused);
    QTabWidget* pages = m_ui->PageControl1;
    for (QWidget* widget = field; widget != nullptr; widget = widget->parentWidget()) {
        const int page = pages->indexOf(widget);
        if (page >= 0) {
            pages->setCurrentIndex(page);
            break;
        }
    }
    field->setFocus(Qt::OtherFocusReason);
    field->selectAll();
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
    if (m_runner->DeferClose()) {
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
    PlaceOnScreen();
}

void TForm1::PlaceOnScreen() {
    // The screen holding the asked-for corner; when no screen does (a smaller desktop), the one
    // the window is on. Sizes and places are device-independent, whatever the scale factor.
    const QScreen* screen = QGuiApplication::screenAt(QPoint(kLeft, kTop));
    if (screen == nullptr) screen = this->screen();
    if (screen == nullptr) return;
    const QRect asked(kLeft, kTop, kOuterWidth, kOuterHeight);
    move(PlaceWithin(asked, screen->availableGeometry()));
}

void TForm1::PlaceProgressBar() {
    const QWidget* client = centralWidget();
    m_ui->ProgressBar1->setGeometry(0, client->height() - kProgressBarHeight, client->width(),
                                    kProgressBarHeight);
}

}  // namespace app
