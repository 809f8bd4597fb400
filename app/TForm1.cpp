// The main window: controls and their defaults, the date and time fields, and the commands.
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
#include <QPointer>
#include <QProgressBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>
#include <QWindow>
#include <algorithm>
#include <optional>
#include <string>

#include "app/QtDialogs.h"
#include "app/QtProgressIndicator.h"
#include "app/QtStatusLog.h"
#include "app/TypingLimit.h"
#include "commands/Commands.h"
#include "commands/StandardErrorText.h"
#include "config/VendorDefaults.h"
#include "zeptu/Version.h"

namespace app {
namespace {

constexpr int kEditHeight = 21;
constexpr int kProgressBarHeight = 17;
// Row labels stand this far below their row's top, level with the text of the row's fields.
constexpr int kLabelDrop = 4;
constexpr int kLabelGap = 4;
constexpr int kNoLimit = 0;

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

// A word-wrapped label keeps its width and grows downwards when a wider font needs more
// lines than its height holds; nothing stands below the two such labels.
void PlaceWrappedLabel(QLabel& label, int left, int top, int width, int height) {
    label.setWordWrap(true);
    label.setAlignment(Qt::AlignLeft | Qt::AlignTop);
    label.setGeometry(left, top, width, std::max(height, label.heightForWidth(width)));
}

}  // namespace

TForm1::TForm1(const config::Clock& clock, device::HidBackend& backend, ports::Dialogs* dialogs)
    : m_clock(clock), m_backend(backend) {
    setObjectName("Form1");
    setWindowTitle(QString("Zeptu configurator v") + Text(zeptu::kVersion));
    setFont(WindowFont());

    auto* client = new QWidget(this);
    client->setObjectName("ClientArea");
    setCentralWidget(client);
    client->installEventFilter(this);

    m_pageControl1 = new QTabWidget(client);
    m_pageControl1->setObjectName("PageControl1");
    m_pageControl1->setGeometry(0, 0, 537, 273);
    struct PageEntry {
        const char* name;
        const char* caption;
        void (TForm1::*build)(QWidget&);
    };
    const PageEntry pages[] = {
        {"TabSheet1", "Device setup", &TForm1::BuildDeviceSetupPage},
        {"TabSheet4", "Date/time setup", &TForm1::BuildDateTimePage},
        {"TabSheet2", "WeatherUnderground", &TForm1::BuildWeatherUndergroundPage},
        {"TabSheet3", "APRS-IS", &TForm1::BuildAprsPage},
        {"TabSheet5", "Other", &TForm1::BuildOtherPage},
    };
    for (const PageEntry& entry : pages) {
        auto* page = new QWidget;
        page->setObjectName(entry.name);
        m_pageControl1->addTab(page, entry.caption);
        (this->*entry.build)(*page);
    }
    m_pageControl1->setCurrentWidget(m_pageControl1->findChild<QWidget*>("TabSheet3"));

    m_memo1 = new QPlainTextEdit(client);
    m_memo1->setObjectName("Memo1");
    m_memo1->setAccessibleName("Status log");
    m_memo1->setGeometry(0, 280, 537, 89);
    m_memo1->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);

    m_progressBar1 = new QProgressBar(client);
    m_progressBar1->setObjectName("ProgressBar1");
    m_progressBar1->setAccessibleName("Progress");
    m_progressBar1->setTextVisible(false);
    m_progressBar1->setRange(0, 100);
    m_progressBar1->setValue(0);

    BuildMenu();
    SetTabOrder();

    if (dialogs == nullptr) {
        m_ownDialogs = std::make_unique<QtDialogs>(this);
        dialogs = m_ownDialogs.get();
    }
    m_dialogs = dialogs;
    m_log = std::make_unique<QtStatusLog>(*m_memo1);
    m_progress = std::make_unique<QtProgressIndicator>(*m_progressBar1);

    // Without a frame the outer size is the widget's size; FitOuterSize() corrects it once the
    // window manager has put a frame around the window.
    resize(kOuterWidth, kOuterHeight);
    move(kLeft, kTop);
    PlaceProgressBar();

    SelectItem(*m_comboBox1, 0);
    SelectItem(*m_comboBox2, 0);
    FillCurrentDateTime();
}

TForm1::~TForm1() = default;

void TForm1::BuildMenu() {
    m_configuration1 = menuBar()->addMenu("Configuration");
    m_configuration1->setObjectName("Configuration1");
    m_writetodevice1 = m_configuration1->addAction("Write to device");
    m_writetodevice1->setObjectName("Writetodevice1");
    m_readfromdevice1 = m_configuration1->addAction("Read from device");
    m_readfromdevice1->setObjectName("Readfromdevice1");
    m_firmware1 = menuBar()->addMenu("Firmware");
    m_firmware1->setObjectName("Firmware1");
    m_upgradefirmware1 = m_firmware1->addAction("Upgrade firmware");
    m_upgradefirmware1->setObjectName("Upgradefirmware1");
    for (QMenu* menu : {m_configuration1, m_firmware1}) menu->setFont(font());

    // Queued, so that a command starts after the menu has closed and whoever triggered the
    // item (the menu, an accessibility client) has had its answer.
    connect(m_writetodevice1, &QAction::triggered, this, &TForm1::Writetodevice1Click,
            Qt::QueuedConnection);
    connect(m_readfromdevice1, &QAction::triggered, this, &TForm1::Readfromdevice1Click,
            Qt::QueuedConnection);
    connect(m_upgradefirmware1, &QAction::triggered, this, &TForm1::Upgradefirmware1Click,
            Qt::QueuedConnection);
}

QLineEdit* TForm1::AddEdit(QWidget& page, int number, int left, int top, int width, int maxLength,
                           const QString& text) {
    auto* edit = new QLineEdit(&page);
    edit->setObjectName(QString("Edit%1").arg(number));
    edit->setGeometry(left, top, width, kEditHeight);
    edit->setText(text);
    if (maxLength != kNoLimit) new TypingLimit(maxLength, *edit);
    m_edits.at(static_cast<std::size_t>(number - 1)) = edit;
    return edit;
}

QLabel* TForm1::AddLabel(QWidget& page, const QString& caption, int left, int rowTop,
                         QWidget* buddy) {
    auto* label = new QLabel(caption, &page);
    label->adjustSize();
    int x = left;
    if (buddy != nullptr) {
        label->setBuddy(buddy);
        // A font wider than the one the layout was drawn for must not put the label over its
        // field: it then ends just before the field.
        const int room = buddy->x() - kLabelGap - left;
        if (label->width() > room) x = std::max(0, buddy->x() - kLabelGap - label->width());
    }
    label->move(x, buddy != nullptr ? rowTop + kLabelDrop : rowTop);
    return label;
}

void TForm1::AddAddressRow(QWidget& page, const QString& caption, int labelLeft, int rowTop,
                           int firstEdit, int firstLeft, int maxLength,
                           const std::array<QString, 4>& texts) {
    constexpr int kOctetWidth = 25;
    constexpr int kOctetPitch = 32;
    QLineEdit* first = nullptr;
    for (int i = 0; i < 4; ++i) {
        QLineEdit* edit = AddEdit(page, firstEdit + i, firstLeft + i * kOctetPitch, rowTop,
                                  kOctetWidth, maxLength, texts.at(static_cast<std::size_t>(i)));
        edit->setAccessibleName(QString("%1 octet %2").arg(caption).arg(i + 1));
        if (first == nullptr) first = edit;
    }
    AddLabel(page, caption, labelLeft, rowTop, first);
}

void TForm1::BuildDeviceSetupPage(QWidget& page) {
    constexpr int kLabelLeft = 136;
    constexpr int kInputLeft = 232;

    m_comboBox1 = new QComboBox(&page);
    m_comboBox1->setObjectName("ComboBox1");
    m_comboBox1->addItems({"Peet Bros Ultimeter 100", "Peet Bros Ultimeter 800",
                           "Peet Bros Ultimeter 2000", "Peet Bros Ultimeter 2100", "WS-2300",
                           "WS-2350"});
    m_comboBox2 = new QComboBox(&page);
    m_comboBox2->setObjectName("ComboBox2");
    m_comboBox2->addItems({Text(config::kWeatherUndergroundHost), "APRS-IS"});
    int top = 16;
    for (QComboBox* combo : {m_comboBox1, m_comboBox2}) {
        combo->setEditable(true);
        // Typing a text and pressing Enter must not add an item: the list is fixed.
        combo->setInsertPolicy(QComboBox::NoInsert);
        combo->setGeometry(kInputLeft, top, 161, kEditHeight);
        connect(combo, &QComboBox::activated, combo,
                [combo] { SelectItem(*combo, combo->currentIndex()); });
        top += 24;
    }
    // A combo box's accessible name is its current text unless it is given one.
    for (QComboBox* combo : {m_comboBox1, m_comboBox2}) {
        const QString caption = combo == m_comboBox1 ? "Weather station:" : "Weather service:";
        AddLabel(page, caption, kLabelLeft, combo->y(), combo);
        combo->setAccessibleName(caption);
    }

    AddAddressRow(page, "Device IP:", 168, 88, 1, kInputLeft, 3, {"192", "168", "2", "2"});
    AddAddressRow(page, "Device netmask:", kLabelLeft, 112, 5, kInputLeft, 3,
                  {"255", "255", "255", "0"});
    AddAddressRow(page, "Device gateway:", kLabelLeft, 136, 9, kInputLeft, 3,
                  {"192", "168", "2", "1"});
}

void TForm1::BuildDateTimePage(QWidget& page) {
    m_checkBox1 = new QCheckBox("Upload PC system time on config save", &page);
    m_checkBox1->setObjectName("CheckBox1");
    m_checkBox1->setGeometry(160, 16, 209, 17);
    m_checkBox1->setChecked(true);
    connect(m_checkBox1, &QCheckBox::toggled, this, &TForm1::CheckBox1Click);

    struct Row {
        const char* caption;
        int number;
        int top;
        int maxLength;
    };
    const Row rows[] = {{"Year:", 13, 48, 4},
                        {"Month:", 14, 72, 2},
                        {"Day:", 15, 96, 2},
                        {"Hour:", 16, 120, 2},
                        {"Min:", 17, 144, 2}};
    for (const Row& row : rows) {
        QLineEdit* edit = AddEdit(page, row.number, 248, row.top, 49, row.maxLength, QString());
        edit->setEnabled(false);
        AddLabel(page, row.caption, 208, row.top, edit);
    }
}

void TForm1::BuildWeatherUndergroundPage(QWidget& page) {
    constexpr int kLabelLeft = 176;
    AddLabel(page, "Station ID:", kLabelLeft, 16, AddEdit(page, 18, 232, 16, 105, 24, QString()));
    QLineEdit* password = AddEdit(page, 19, 232, 40, 105, 24, QString());
    password->setEchoMode(QLineEdit::Password);
    AddLabel(page, "Password:", kLabelLeft, 40, password);
    AddAddressRow(
        page, "Server IP:", kLabelLeft, 72, 20, 232, kNoLimit,
        {Text(config::kWeatherUndergroundServerIp[0]), Text(config::kWeatherUndergroundServerIp[1]),
         Text(config::kWeatherUndergroundServerIp[2]),
         Text(config::kWeatherUndergroundServerIp[3])});
    AddLabel(page, "Weather send rate [min]:", kLabelLeft, 104,
             AddEdit(page, 44, 304, 104, 33, 2, "1"));
}

void TForm1::BuildAprsPage(QWidget& page) {
    constexpr int kLabelLeft = 152;
    auto* notice =
        new QLabel("You should be a licensed radio amateur to use APRS-IS service.", &page);
    notice->setObjectName("Label25");
    PlaceWrappedLabel(*notice, 8, 16, 114, 39);
    QPalette red = notice->palette();
    red.setColor(QPalette::WindowText, Qt::red);
    notice->setPalette(red);

    AddLabel(page, "APRS-IS username:", kLabelLeft, 8,
             AddEdit(page, 24, 256, 8, 73, 16, QString()));
    QLineEdit* password = AddEdit(page, 25, 256, 32, 73, 16, QString());
    password->setEchoMode(QLineEdit::Password);
    AddLabel(page, "APRS-IS password:", kLabelLeft, 32, password);

    AddLabel(page, "APRS-IS servers:", kLabelLeft, 56, nullptr);
    AddLabel(page, "Port:", 312, 56, nullptr);
    const char* const servers[] = {"IP1:", "IP2:", "IP3:"};
    for (int row = 0; row < 3; ++row) {
        const int top = 72 + 24 * row;
        const int firstEdit = 26 + 5 * row;
        AddAddressRow(page, servers[row], kLabelLeft, top, firstEdit, 176, 3, {});
        QLineEdit* port = AddEdit(page, firstEdit + 4, 312, top, 49, 5, QString());
        port->setAccessibleName(QString("%1 port").arg(servers[row]));
    }

    AddLabel(page, "Latitude:", kLabelLeft, 152, AddEdit(page, 41, 200, 152, 65, 8, "5221.60N"));
    AddLabel(page, "Longitude:", 280, 152, AddEdit(page, 42, 336, 152, 65, 9, "01653.63E"));
    AddLabel(page, "Comment:", kLabelLeft, 184,
             AddEdit(page, 43, 216, 184, 161, 64, "ZEPTU v1.03"));
    AddLabel(page, "Weather send rate [min]:", kLabelLeft, 216,
             AddEdit(page, 45, 272, 216, 33, 2, "1"));
}

void TForm1::BuildOtherPage(QWidget& page) {
    auto* text = new QLabel(
        QString("If you know any other web service which accepts weather data from the internet "
                "and you want to use it with our device, please let us know at: %1.")
            .arg(Text(config::kContactAddress)),
        &page);
    text->setObjectName("Label14");
    PlaceWrappedLabel(*text, 16, 8, 488, 26);
}

void TForm1::SetTabOrder() {
    // Memo1, then the pages (their tabs, then each page's fields row by row, left to right).
    // The tab bar stands for the page control: ordering after the page control itself would
    // mean after all the fields it holds.
    QList<QWidget*> chain = {m_memo1, m_pageControl1->tabBar(), m_comboBox1, m_comboBox2};
    const int pageOrder[] = {1,  2,  3,  4,  5,  6,  7,  8,  9,  10, 11, 12, 13, 14, 15,
                             16, 17, 18, 19, 20, 21, 22, 23, 44, 24, 25, 26, 27, 28, 29,
                             30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 45};
    for (int number : pageOrder) {
        if (number == 13) chain.append(m_checkBox1);
        chain.append(Edit(number));
    }
    for (qsizetype i = 1; i < chain.size(); ++i) QWidget::setTabOrder(chain[i - 1], chain[i]);
}

config::FormFields TForm1::TakeFormFields() const {
    config::FormFields fields;
    for (int number = 1; number <= config::FormFields::kEditCount; ++number) {
        fields.Edit(number) = Edit(number)->text().toStdString();
    }
    fields.comboBox1 = ShownItem(*m_comboBox1);
    fields.comboBox2 = ShownItem(*m_comboBox2);
    fields.checkBox1 = m_checkBox1->isChecked();
    return fields;
}

void TForm1::ApplyFormFields(const config::FormFields& fields) {
    for (QComboBox* combo : {m_comboBox1, m_comboBox2}) {
        const int index = combo == m_comboBox1 ? fields.comboBox1 : fields.comboBox2;
        SelectItem(*combo, index >= 0 && index < combo->count() ? index : -1);
    }
    for (int number = 1; number <= config::FormFields::kEditCount; ++number) {
        TypingLimit::ShowWhole(*Edit(number), QString::fromStdString(fields.Edit(number)));
    }
    m_checkBox1->setChecked(fields.checkBox1);
}

void TForm1::FillCurrentDateTime() {
    const config::UtcTime now = config::BreakDownUtc(m_clock.Now());
    const int values[] = {now.year, now.month, now.day, now.hour, now.minute};
    for (int i = 0; i < 5; ++i) TypingLimit::ShowWhole(*Edit(13 + i), QString::number(values[i]));
}

void TForm1::CheckBox1Click() {
    const bool manual = !m_checkBox1->isChecked();
    for (int number = 13; number <= 17; ++number) Edit(number)->setEnabled(manual);
}

void TForm1::Writetodevice1Click() {
    RunCommand([this](const commands::CommandContext& context) {
        commands::WriteConfiguration(context, TakeFormFields());
    });
}

void TForm1::Readfromdevice1Click() {
    RunCommand([this](const commands::CommandContext& context) {
        commands::ReadConfiguration(
            context, TakeFormFields(),
            [this](const config::FormFields& shown) { ApplyFormFields(shown); });
    });
}

void TForm1::Upgradefirmware1Click() {
    RunCommand([](const commands::CommandContext& context) { commands::UpgradeFirmware(context); });
}

void TForm1::RunCommand(const std::function<void(const commands::CommandContext&)>& command) {
    if (m_commandRunning) return;
    m_commandRunning = true;
    const QPointer<QWidget> focus = QApplication::focusWidget();
    SetInputBlocked(true);

    std::optional<std::string> error;
    try {
        command(commands::CommandContext{m_backend, m_clock, *m_log, *m_progress, *m_dialogs});
    } catch (const std::exception& exception) {
        error = exception.what();
    } catch (...) {
        error = std::string();
    }
    if (error.has_value()) {
        try {
            m_dialogs->ErrorBox(commands::StandardErrorText(*error));
        } catch (...) {
            // Nothing is left to tell the user with; the command has ended either way.
        }
    }

    // Input that arrived while the command ran has been held back; deliver it now, while the
    // window still refuses it, so that it is dropped rather than replayed into the fields.
    QCoreApplication::processEvents();
    SetInputBlocked(false);
    if (focus != nullptr) focus->setFocus();
    m_commandRunning = false;

    if (m_closePending) {
        m_closePending = false;
        QTimer::singleShot(0, this, &QWidget::close);
    }
}

void TForm1::SetInputBlocked(bool blocked) {
    // The log and the progress bar stay as they look; the pages and the menus grey out.
    menuBar()->setEnabled(!blocked);
    for (QAction* item : {m_writetodevice1, m_readfromdevice1, m_upgradefirmware1}) {
        item->setEnabled(!blocked);
    }
    m_pageControl1->setEnabled(!blocked);
    m_memo1->setReadOnly(blocked);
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
    m_progressBar1->setGeometry(0, client->height() - kProgressBarHeight, client->width(),
                                kProgressBarHeight);
}

}  // namespace app
