// The menu commands from the window, through the command layer and real hidapi to the emulated
// Zeptu under umockdev: what only the window can get wrong. Fields taken from and shown in the
// controls, boxes after the lines before them, the bar and log visibly advancing, repaints while
// the device is slow, input blocked during a command, closing during one, and a configuration
// file's way through the window to the device and back. Every outcome's log lines and boxes are
// tested once, without Qt, in tests/commands.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QLocale>
#include <QMenuBar>
#include <QProgressBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

#include "app/TForm1.h"
#include "app/WindowLanguage.h"
#include "config/ConfigBuilder.h"
#include "config/ConfigFields.h"
#include "config/ConfigImage.h"
#include "config/ConfigView.h"
#include "device/Connection.h"
#include "device/hidapi/HidapiBackend.h"
#include "emulator/DeviceModel.h"
#include "emulator/EmulatedBus.h"
#include "tests/app/AppTestSupport.h"
#include "tests/support/RecordingStatusLog.h"
#include "tests/support/ShellCommand.h"
#include "tests/support/ShownResults.h"
#include "tests/support/TempDir.h"

namespace {

using apptest::Control;
using apptest::EditControl;
using apptest::LogLines;
using apptest::RunToEnd;
using config::FieldId;
using Box = testsupport::ShownBox;
using Lines = std::vector<std::string>;

constexpr std::int64_t kNow = 1715953500;  // 2024-05-17 13:45 UTC
constexpr std::size_t kWuSendRateOffset = 78;
const std::string kFound = "Zeptu found, vid: Vid_0483, pid: A049";
const std::string kNotFound = "Zeptu not found.";
const std::string kReadSuccess = "Eeprom read success.";
const Box kVersionBox{Box::Kind::Plain, "Firmware version: 1.03", ""};

// "<prefix><n>/<count>" for n = first .. last.
Lines PageLines(const std::string& prefix, int first, int last, int count) {
    Lines lines;
    for (int n = first; n <= last; ++n) {
        lines.push_back(prefix + std::to_string(n) + "/" + std::to_string(count));
    }
    return lines;
}

Lines Concat(std::initializer_list<Lines> parts) {
    Lines all;
    for (const Lines& part : parts) all.insert(all.end(), part.begin(), part.end());
    return all;
}

void StoreChecksum(config::ConfigImage& image) {
    const std::uint16_t sum = config::ComputeChecksum(image);
    image[0] = static_cast<std::uint8_t>(sum & 0xFF);
    image[1] = static_cast<std::uint8_t>(sum >> 8);
}

class CommandTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(emulator::EmulatedBus::Available()) << "run under umockdev-wrapper";
        form = std::make_unique<app::TForm1>(clock, backend, &dialogs, &files);
        form->show();
    }

    void Plug(const emulator::DeviceOptions& options = {}) { bus.AddDevice(model, options); }

    // A configuration the device holds, made from fields unlike the window's defaults. Its
    // Weather Underground send rate is 255, more digits than the field takes from the keyboard.
    config::ConfigImage StoredConfiguration() {
        config::FormFields fields = form->TakeFormFields();
        fields.Item(FieldId::StationType) = 3;
        fields.Item(FieldId::WeatherService) = 1;
        const std::pair<FieldId, const char*> texts[] = {
            {FieldId::DeviceIp1, "10"},          {FieldId::DeviceIp2, "0"},
            {FieldId::DeviceIp3, "0"},           {FieldId::DeviceIp4, "7"},
            {FieldId::DeviceGateway1, "10"},     {FieldId::DeviceGateway2, "0"},
            {FieldId::DeviceGateway3, "0"},      {FieldId::DeviceGateway4, "1"},
            {FieldId::WuStationId, "KXYZ1"},     {FieldId::WuPassword, "secret"},
            {FieldId::WuServerIp1, "1"},         {FieldId::WuServerIp2, "2"},
            {FieldId::WuServerIp3, "3"},         {FieldId::WuServerIp4, "4"},
            {FieldId::AprsUsername, "N0CALL"},   {FieldId::AprsPassword, "12345"},
            {FieldId::AprsServer1Ip1, "57"},     {FieldId::AprsServer1Ip2, "1"},
            {FieldId::AprsServer1Ip3, "2"},      {FieldId::AprsServer1Ip4, "3"},
            {FieldId::AprsServer1Port, "14580"}, {FieldId::AprsComment, "Roof"},
            {FieldId::AprsSendRate, "10"},
        };
        for (const auto& [id, text] : texts) fields.Text(id) = text;
        config::ConfigImage image{};
        testsupport::RecordingDialogs quiet;
        EXPECT_TRUE(testsupport::BuildShowingBoxes(fields, image, clock, quiet));
        image[kWuSendRateOffset] = 255;
        StoreChecksum(image);
        return image;
    }

    // What the window must show after reading `image` over `before`.
    static config::FormFields Shown(const config::ConfigImage& image, config::FormFields before) {
        EXPECT_TRUE(config::ShowConfigImage(image, before));
        return before;
    }

    // The user's own entries, unlike both the defaults and the stored configuration.
    void TypeUserEntries() {
        Control<QCheckBox>(*form, "CheckBox1")->setChecked(false);
        for (const auto& [number, text] : {std::pair{13, "2020"}, std::pair{18, "typed"}}) {
            QLineEdit* edit = EditControl(*form, number);
            edit->clear();
            QTest::keyClicks(edit, text);
        }
    }

    int FirmwareRequests() const {
        int count = 0;
        for (const emulator::Request& request : model.Requests()) {
            if (request.command == emulator::kCmdFirmwarePage) ++count;
        }
        return count;
    }

    QProgressBar& Bar() const { return *Control<QProgressBar>(*form, "ProgressBar1"); }

    std::string FilePath(const std::string& name) const {
        return (m_files.path() + "/").toStdString() + name;
    }

    std::string WriteFile(const std::string& name, std::size_t size) {
        const std::string path = FilePath(name);
        std::ofstream file(path, std::ios::binary);
        for (std::size_t i = 0; i < size; ++i)
            file.put(static_cast<char>((i * 7 + i / 256) & 0xFF));
        return path;
    }

    emulator::DeviceModel model;
    emulator::EmulatedBus bus;
    device::HidapiBackend backend;
    apptest::FixedClock clock{kNow};
    apptest::HookedDialogs dialogs;
    testsupport::RecordingFileChooser files;
    std::unique_ptr<app::TForm1> form;

  private:
    QTemporaryDir m_files;
};

// ---- Write to device ------------------------------------------------------------------------

// The command layer shows the error; the window must be open for the next command afterwards.
TEST_F(CommandTest, AfterAConversionErrorTheNextCommandRuns) {
    Plug();
    EditControl(*form, 44)->setText("abc");
    RunToEnd(*form, &app::TForm1::Writetodevice1Click);
    EXPECT_EQ(dialogs.record.boxes,
              (std::vector<Box>{{Box::Kind::Error, "'abc' is not a valid integer value.", ""}}));
    EXPECT_TRUE(Control<QTabWidget>(*form, "PageControl1")->isEnabled());

    EditControl(*form, 44)->setText("1");
    RunToEnd(*form, &app::TForm1::Writetodevice1Click);
    EXPECT_EQ(LogLines(*form).back(), "Eeprom write success");
}

TEST_F(CommandTest, WriteStopsAtTheFirstFailedPageAndTheBarShowsThePagesDone) {
    Plug();
    model.AddFault(emulator::kCmdEepromWrite, 4, emulator::Fault::WrongEcho);
    RunToEnd(*form, &app::TForm1::Writetodevice1Click);
    EXPECT_EQ(
        LogLines(*form),
        Concat({{kFound}, PageLines("Page written: ", 1, 4, 64), {"Page write error: 5/64"}}));
    EXPECT_EQ(model.Requests().size(), 5u);
    EXPECT_EQ(Bar().value(), 4);
}

TEST_F(CommandTest, WrittenValuesReadBackInANewWindow) {
    Plug();
    config::FormFields written = form->TakeFormFields();
    written.Item(FieldId::StationType) = 4;
    written.Text(FieldId::WuStationId) = "KXYZ1";
    written.Text(FieldId::AprsComment) = "Garden mast";
    // Every server row filled: an empty row is stored as zeros and reads back as "0".
    const char* const servers[] = {"57", "1", "2",  "3", "14580", "10", "0", "0",
                                   "2",  "1", "10", "0", "0",     "3",  "2"};
    for (std::size_t i = 0; i < 15; ++i) {
        written.Text(config::kTextFields[config::IndexOf(FieldId::AprsServer1Ip1) + i]) =
            servers[i];
    }
    form->ApplyFormFields(written);
    RunToEnd(*form, &app::TForm1::Writetodevice1Click);
    ASSERT_EQ(LogLines(*form).back(), "Eeprom write success");

    form = std::make_unique<app::TForm1>(clock, backend, &dialogs);
    RunToEnd(*form, &app::TForm1::Readfromdevice1Click);
    EXPECT_EQ(form->TakeFormFields(), written);
}

// ---- The File menu and the device ------------------------------------------------------------

// What the product owner does: save, change the fields, open the file, write it to the device,
// read it back: the fields are what was saved.
TEST_F(CommandTest, ASavedConfigurationOpensWritesAndReadsBackAsSaved) {
    Plug();
    const std::pair<const char*, config::ConfigurationKind> kinds[] = {
        {"station", config::ConfigurationKind::Json},
        {"station", config::ConfigurationKind::Image},
    };
    testsupport::TempDir dir;
    for (const auto& [name, kind] : kinds) {
        const bool image = kind == config::ConfigurationKind::Image;
        SCOPED_TRACE(image ? "image" : "JSON");
        config::FormFields saved = form->TakeFormFields();
        saved.Item(FieldId::StationType) = 3;
        saved.Item(FieldId::WeatherService) = 1;
        const std::pair<FieldId, const char*> texts[] = {
            {FieldId::DeviceIp1, "10"},          {FieldId::DeviceIp4, "7"},
            {FieldId::WuStationId, "KXYZ1"},     {FieldId::WuPassword, "w\u00fc-secret"},
            {FieldId::AprsUsername, "N0CALL"},   {FieldId::AprsPassword, "12345"},
            {FieldId::AprsServer1Ip1, "57"},     {FieldId::AprsServer1Ip2, "1"},
            {FieldId::AprsServer1Ip3, "2"},      {FieldId::AprsServer1Ip4, "3"},
            {FieldId::AprsServer1Port, "14580"}, {FieldId::AprsComment, image ? "Image" : "Json"},
        };
        for (const auto& [id, text] : texts) saved.Text(id) = text;
        // Every server row filled: an empty row is stored as zeros and reads back as "0".
        for (std::size_t i = config::IndexOf(FieldId::AprsServer2Ip1);
             i <= config::IndexOf(FieldId::AprsServer3Port); ++i) {
            saved.Text(config::kTextFields[i]) = "1";
        }
        form->ApplyFormFields(saved);
        files.saveChoice = ports::SaveChoice{dir.Path(name), kind};
        apptest::Trigger(*form, "Saveconfigurationas1");
        const std::string path = dir.Path(image ? "station.bin" : "station.json");
        ASSERT_EQ(LogLines(*form).back(), "Configuration saved to " + path);

        config::FormFields changed = saved;
        changed.Item(FieldId::StationType) = 0;
        for (const FieldId id :
             {FieldId::DeviceIp1, FieldId::WuStationId, FieldId::WuPassword, FieldId::AprsUsername,
              FieldId::AprsPassword, FieldId::AprsComment}) {
            changed.Text(id) = "9";
        }
        form->ApplyFormFields(changed);
        files.openChoice = path;
        apptest::Trigger(*form, "Openconfiguration1");
        ASSERT_EQ(LogLines(*form).back(), "Configuration loaded from " + path);

        RunToEnd(*form, &app::TForm1::Writetodevice1Click);
        ASSERT_EQ(LogLines(*form).back(), "Eeprom write success");
        form->ApplyFormFields(changed);
        RunToEnd(*form, &app::TForm1::Readfromdevice1Click);

        EXPECT_EQ(form->TakeFormFields(), saved);
        EXPECT_EQ(dialogs.record.boxes, std::vector<Box>{kVersionBox});
        dialogs.record.boxes.clear();
    }
}

// ---- Read from device -----------------------------------------------------------------------

TEST_F(CommandTest, ReadShowsTheStoredValuesThenTheFirmwareVersion) {
    Plug();
    const config::ConfigImage image = StoredConfiguration();
    model.SetEeprom(image);
    TypeUserEntries();
    const config::FormFields expected = Shown(image, form->TakeFormFields());
    std::size_t linesWhenBoxShown = 0;
    dialogs.whileShown = [&] { linesWhenBoxShown = LogLines(*form).size(); };
    // The fields are shown on the window's thread, after the page lines, before the verdict.
    std::vector<std::pair<std::size_t, bool>> shownAt;
    QObject::connect(EditControl(*form, 18), &QLineEdit::textChanged, form.get(), [&] {
        shownAt.emplace_back(LogLines(*form).size(), QThread::currentThread() == qApp->thread());
    });

    RunToEnd(*form, &app::TForm1::Readfromdevice1Click);

    const Lines lines =
        Concat({{kFound}, PageLines("Page read: ", 1, 64, 64), {kReadSuccess, kFound}});
    EXPECT_EQ(LogLines(*form), lines);
    EXPECT_EQ(dialogs.record.boxes, std::vector<Box>{kVersionBox});
    EXPECT_EQ(linesWhenBoxShown, lines.size());
    EXPECT_EQ(shownAt, (std::vector<std::pair<std::size_t, bool>>{{1 + 64, true}}));
    EXPECT_EQ(form->TakeFormFields(), expected);
    EXPECT_EQ(EditControl(*form, 44)->text().toStdString(), "255");
    EXPECT_EQ(EditControl(*form, 18)->text().toStdString(), "KXYZ1");
    EXPECT_EQ(Control<QComboBox>(*form, "ComboBox1")->currentIndex(), 3);
    EXPECT_EQ(EditControl(*form, 13)->text().toStdString(), "2020");  // date fields stay
    EXPECT_FALSE(Control<QCheckBox>(*form, "CheckBox1")->isChecked());
    EXPECT_EQ(Bar().value(), 0);
}

// ---- Upgrade firmware -----------------------------------------------------------------------

TEST_F(CommandTest, UpgradeAsksForTheFileAfterTheFoundLineIsShown) {
    Plug();
    Lines linesWhenDialogShown;
    dialogs.whileShown = [&] { linesWhenDialogShown = LogLines(*form); };
    RunToEnd(*form, &app::TForm1::Upgradefirmware1Click);
    EXPECT_EQ(dialogs.record.fileDialogsShown, 1);
    EXPECT_EQ(linesWhenDialogShown, Lines{kFound});
    EXPECT_EQ(LogLines(*form), Lines{kFound});
    EXPECT_TRUE(dialogs.record.boxes.empty());
    EXPECT_EQ(FirmwareRequests(), 0);
}

// A backup chosen by mistake is refused with a box that says what it is; nothing is sent.
TEST_F(CommandTest, AConfigurationChosenAsFirmwareIsRefusedWithABox) {
    Plug();
    const std::string json = FilePath("backup.json");
    std::ofstream(json) << R"({"format": "zeptu-configuration", "version": 1,
        "aprsIs": {"password": "12345"}})";
    const std::string image = FilePath("backup.bin");
    config::ConfigImage packed{};
    packed[10] = 5;
    config::SealChecksum(packed);
    std::ofstream(image, std::ios::binary)
        .write(reinterpret_cast<const char*>(packed.data()), packed.size());
    for (const std::string& path : {json, image}) {
        SCOPED_TRACE(path);
        dialogs.record.boxes.clear();
        dialogs.record.chosenFile = path;
        RunToEnd(*form, &app::TForm1::Upgradefirmware1Click);
        ASSERT_EQ(dialogs.record.boxes.size(), 1u);
        EXPECT_EQ(dialogs.record.boxes[0].caption, "Not a firmware file");
        EXPECT_NE(dialogs.record.boxes[0].text.find("Zeptu configuration"), std::string::npos);
        EXPECT_NE(dialogs.record.boxes[0].text.find("File > Open configuration"),
                  std::string::npos);
        EXPECT_EQ(FirmwareRequests(), 0);
        EXPECT_EQ(LogLines(*form).back(), kFound);
    }
}

// Records, at every repaint of a widget, what `probe` says then (a value, a line count).
class PaintProbe : public QObject {
  public:
    PaintProbe(QWidget& widget, std::function<int()> probe)
        : m_widget(widget), m_probe(std::move(probe)) {
        widget.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_widget && event->type() == QEvent::Paint) values.insert(m_probe());
        return false;
    }
    // True when some recorded value lies in each tenth of 1..last.
    bool InEveryTenth(int last) const {
        for (int tenth = 0; tenth < 10; ++tenth) {
            const auto value = values.lower_bound(1 + tenth * last / 10);
            if (value == values.end() || *value > (tenth + 1) * last / 10) return false;
        }
        return true;
    }
    std::set<int> values;

  private:
    QWidget& m_widget;
    std::function<int()> m_probe;
};

// Calls `moved` at every move of a widget.
class MoveProbe : public QObject {
  public:
    MoveProbe(QWidget& widget, std::function<void()> moved)
        : m_widget(widget), m_moved(std::move(moved)) {
        widget.installEventFilter(this);
    }
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &m_widget && event->type() == QEvent::Move) m_moved();
        return false;
    }

  private:
    QWidget& m_widget;
    std::function<void()> m_moved;
};

TEST_F(CommandTest, ALargestFileIsSentAs1696PagesWhileTheBarVisiblyAdvances) {
    Plug();
    // Replies at USB frame pace, as from a real device: the upgrade spans many display frames.
    model.SetFramePacing(true);
    const std::string path = WriteFile("largest.bin", 54272);
    dialogs.record.chosenFile = path;
    PaintProbe bar(Bar(), [this] { return Bar().value(); });
    QPlainTextEdit* memo = Control<QPlainTextEdit>(*form, "Memo1");
    // The log's lines are painted on its viewport; count the page lines shown at each paint.
    PaintProbe log(*memo->viewport(), [memo] { return memo->blockCount() - 2; });

    RunToEnd(*form, &app::TForm1::Upgradefirmware1Click);

    EXPECT_EQ(LogLines(*form), Concat({{kFound},
                                       PageLines("Page written: ", 1, 1696, 1696),
                                       {"Firmware upgrade success"}}));
    const auto pages = model.FirmwarePages();
    ASSERT_EQ(pages.size(), 1696u);
    std::ifstream file(path, std::ios::binary);
    for (const auto& [number, data] : pages) {
        std::array<char, 32> expected{};
        file.read(expected.data(), 32);
        ASSERT_TRUE(
            std::equal(data.begin(), data.end(), expected.begin(),
                       [](std::uint8_t a, char b) { return a == static_cast<std::uint8_t>(b); }))
            << "page " << number;
    }
    // The window repainted as the upgrade went on, not only at its end.
    EXPECT_TRUE(bar.InEveryTenth(1696)) << bar.values.size() << " bar paints";
    EXPECT_TRUE(log.InEveryTenth(1696)) << log.values.size() << " log paints";
    EXPECT_EQ(Bar().value(), 0);
}

// The worker waits for the device's answer; the window meanwhile repaints and can be moved.
TEST_F(CommandTest, WhileAReplyIsAwaitedTheWindowRepaintsAndCanBeMoved) {
    Plug();
    model.SetReplyDelay(std::chrono::milliseconds(500));
    dialogs.record.chosenFile = WriteFile("two-pages.bin", 64);
    QPlainTextEdit* memo = Control<QPlainTextEdit>(*form, "Memo1");
    // At each repaint: how many requests the device has had.
    PaintProbe paints(*memo->viewport(),
                      [this] { return static_cast<int>(model.Requests().size()); });
    QPoint movedTo;
    int requestsWhenMoved = -1;
    MoveProbe moves(*form, [&] {
        movedTo = form->pos();
        requestsWhenMoved = static_cast<int>(model.Requests().size());
    });

    form->Upgradefirmware1Click();
    // The first page is out; its reply is held back.
    ASSERT_TRUE(QTest::qWaitFor([this] { return !model.Requests().empty(); }));
    const QPoint target = form->pos() + QPoint(40, 30);
    form->move(target);
    memo->viewport()->update();
    EXPECT_TRUE(QTest::qWaitFor([&] { return paints.values.contains(1); }));
    EXPECT_EQ(movedTo, target);
    EXPECT_EQ(requestsWhenMoved, 1);

    ASSERT_TRUE(QTest::qWaitFor([this] { return !form->CommandRunning(); }, 20000));
    EXPECT_EQ(LogLines(*form), (Lines{kFound, "Page written: 1/2", "Page written: 2/2",
                                      "Firmware upgrade success"}));
}

// ---- The window while a command runs -------------------------------------------------------

TEST_F(CommandTest, MenuItemsRunTheirCommandsOnceTheMenuHasClosed) {
    for (const char* item : {"Writetodevice1", "Readfromdevice1", "Upgradefirmware1"}) {
        const std::size_t before = LogLines(*form).size();
        Control<QAction>(*form, item)->trigger();
        EXPECT_EQ(LogLines(*form).size(), before) << item;  // not yet: queued
        QApplication::processEvents();
        EXPECT_TRUE(QTest::qWaitFor([this] { return !form->CommandRunning(); }));
        EXPECT_EQ(LogLines(*form).size(), before + 1) << item;
        EXPECT_EQ(LogLines(*form).back(), kNotFound) << item;
    }
}

TEST_F(CommandTest, WhileACommandRunsTheWindowTakesNoInputAndNoSecondCommand) {
    Plug();
    model.SetEeprom(StoredConfiguration());
    auto* memo = Control<QPlainTextEdit>(*form, "Memo1");
    bool checked = false;
    dialogs.whileShown = [&] {
        checked = true;
        EXPECT_TRUE(form->CommandRunning());
        EXPECT_FALSE(form->menuBar()->isEnabled());
        for (const char* item :
             {"Openconfiguration1", "Saveconfigurationas1", "Quit1", "Writetodevice1",
              "Readfromdevice1", "Upgradefirmware1", "About1"}) {
            EXPECT_FALSE(Control<QAction>(*form, item)->isEnabled()) << item;
        }
        EXPECT_FALSE(Control<QTabWidget>(*form, "PageControl1")->isEnabled());
        const QString log = memo->toPlainText();
        QTest::keyClicks(memo, "typed");
        QTest::keyClicks(EditControl(*form, 18), "typed");
        EXPECT_EQ(memo->toPlainText(), log);
        const std::size_t requests = model.Requests().size();
        form->Writetodevice1Click();
        form->Openconfiguration1Click();
        form->Saveconfigurationas1Click();
        Control<QAction>(*form, "Upgradefirmware1")->trigger();
        QApplication::processEvents();
        EXPECT_EQ(memo->toPlainText(), log);
        EXPECT_EQ(model.Requests().size(), requests);
        EXPECT_EQ(files.openDialogsShown + files.saveDialogsShown, 0);
    };

    RunToEnd(*form, &app::TForm1::Readfromdevice1Click);

    EXPECT_TRUE(checked);
    EXPECT_EQ(EditControl(*form, 18)->text().toStdString(), "KXYZ1");
    EXPECT_FALSE(form->CommandRunning());
    EXPECT_TRUE(form->menuBar()->isEnabled());
    for (const char* item :
         {"Openconfiguration1", "Saveconfigurationas1", "Quit1", "Writetodevice1", "About1"}) {
        EXPECT_TRUE(Control<QAction>(*form, item)->isEnabled()) << item;
    }
    EXPECT_TRUE(Control<QTabWidget>(*form, "PageControl1")->isEnabled());
    EXPECT_FALSE(memo->isReadOnly());
    QTest::keyClicks(EditControl(*form, 18), "2");
    EXPECT_EQ(EditControl(*form, 18)->text().toStdString(), "KXYZ12");
}

// Input is refused from the click on. A command that lasts shows the pages greyed out while it
// runs; one that ends at once (no Zeptu) may leave their look alone. After either the pages are
// drawn open again and take input.
TEST_F(CommandTest, TheWindowIsClosedFromTheClickShownSoWhenACommandLastsAndOpenAfterIt) {
    struct Row {
        const char* what;
        bool lasting;  // a Zeptu that answers each of two pages after 200 ms; else none
    };
    for (const Row row : {Row{"no Zeptu", false}, Row{"a lasting upgrade", true}}) {
        SCOPED_TRACE(row.what);
        if (row.lasting) {
            Plug();
            model.SetReplyDelay(std::chrono::milliseconds(200));
        }
        dialogs.record.chosenFile = WriteFile("two-pages.bin", 64);
        form = std::make_unique<app::TForm1>(clock, backend, &dialogs, &files);
        form->show();
        auto* pages = Control<QTabWidget>(*form, "PageControl1");
        // At each paint of the pages: 2 while a command runs, + 1 when the pages are enabled.
        PaintProbe paints(*pages, [&] {
            return (form->CommandRunning() ? 2 : 0) + (pages->isEnabled() ? 1 : 0);
        });
        QLineEdit* edit = EditControl(*form, 18);

        form->Upgradefirmware1Click();
        QTest::keyClicks(edit, "typed");
        EXPECT_EQ(edit->text().toStdString(), "");
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form->CommandRunning(); }, 20000));
        if (row.lasting) {
            EXPECT_TRUE(paints.values.contains(2)) << "not greyed out while it ran";
        }
        EXPECT_FALSE(paints.values.contains(3)) << "drawn open while the command ran";

        paints.values.clear();
        pages->update();
        EXPECT_TRUE(QTest::qWaitFor([&] { return paints.values.contains(1); }));
        QTest::keyClicks(edit, "typed");
        EXPECT_EQ(edit->text().toStdString(), "typed");
    }
}

TEST_F(CommandTest, ClosingOrQuittingDuringATransferLetsItFinishAndThenCloses) {
    Plug();
    const std::pair<const char*, std::function<void()>> closers[] = {
        {"close", [this] { EXPECT_FALSE(form->close()); }},
        {"Quit", [this] { form->Quit1Click(); }},
    };
    for (const auto& [what, closeWindow] : closers) {
        SCOPED_TRACE(what);
        form = std::make_unique<app::TForm1>(clock, backend, &dialogs, &files);
        form->show();
        form->Writetodevice1Click();
        ASSERT_TRUE(form->CommandRunning());
        closeWindow();
        EXPECT_TRUE(form->isVisible());
        ASSERT_TRUE(QTest::qWaitFor([this] { return !form->CommandRunning(); }, 120000));
        EXPECT_EQ(LogLines(*form).back(), "Eeprom write success");
        EXPECT_TRUE(QTest::qWaitFor([this] { return !form->isVisible(); }));
    }
}

TEST_F(CommandTest, DestroyingTheWindowDuringACommandWaitsForItsEnd) {
    Plug();
    model.SetEeprom(StoredConfiguration());
    form->Readfromdevice1Click();
    ASSERT_TRUE(form->CommandRunning());
    form.reset();  // must wait, answering the version box on the way
    EXPECT_EQ(dialogs.record.boxes, std::vector<Box>{kVersionBox});
    EXPECT_EQ(model.Requests().size(), 65u);
}

// ---- A Zeptu another program holds ------------------------------------------------------------

// Another session holds the device (here one of this process: the lock is refused to it just as
// to another program). Each command logs the refusal as a line, shows no box, sends nothing and
// ends; once the device is free again the next command runs.
TEST_F(CommandTest, ACommandOnAZeptuInUseLogsTheRefusalSendsNothingAndEnds) {
    Plug();
    testsupport::RecordingStatusLog otherLog;
    auto other = std::make_unique<device::Connection>(backend, otherLog);
    ASSERT_TRUE(other->OpenDevice());

    for (auto handler : {&app::TForm1::Writetodevice1Click, &app::TForm1::Readfromdevice1Click,
                         &app::TForm1::Upgradefirmware1Click}) {
        const std::size_t before = LogLines(*form).size();
        RunToEnd(*form, handler);
        const Lines lines = LogLines(*form);
        EXPECT_EQ(Lines(lines.begin() + static_cast<std::ptrdiff_t>(before), lines.end()),
                  (Lines{kFound, "The Zeptu is in use by another program."}));
    }
    EXPECT_TRUE(dialogs.record.boxes.empty());
    EXPECT_EQ(dialogs.record.fileDialogsShown, 0);
    EXPECT_TRUE(model.Requests().empty());

    other.reset();
    RunToEnd(*form, &app::TForm1::Writetodevice1Click);
    EXPECT_EQ(LogLines(*form).back(), "Eeprom write success");
}

// `zeptu set` in another process, and the window's Write to device while it runs, started when
// the set has read the Zeptu and has its write and verify still to do. The set waits 3 s before
// each lock it takes (tests/support/LockDelay.cpp): were it to hold the Zeptu only session by
// session, the window would get in every time and the set would write its stale copy over it.
// One of the two is told that the Zeptu is in use; the other's change is what the Zeptu holds.
TEST_F(CommandTest, WriteToDeviceWhileZeptuSetRunsOneOfThemIsToldInUse) {
    Plug();
    config::ConfigImage stored = StoredConfiguration();
    stored[kWuSendRateOffset] = 10;  // a configuration `zeptu set` takes as it is
    StoreChecksum(stored);
    model.SetEeprom(stored);
    model.SetReplyDelay(std::chrono::milliseconds(20));
    const std::string setErr = FilePath("set.err");
    testsupport::ShellResult set{};
    std::thread other([&] {
        set = testsupport::RunShell(std::string("sh -c 'timeout 60 env LD_PRELOAD=\"$LD_PRELOAD:") +
                                    ZEPTU_LOCK_DELAY + "\" ZEPTU_LOCK_DELAY_MS=3000 " + ZEPTU +
                                    " -v set aprsIs.sendRate=31 2>" + setErr + "'");
    });
    const auto setLog = [&setErr] {
        std::ifstream file(setErr, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
    };
    const bool hasRead =
        QTest::qWaitFor([&] { return setLog().find(kReadSuccess) != std::string::npos; }, 60000);
    if (hasRead) RunToEnd(*form, &app::TForm1::Writetodevice1Click);
    other.join();
    ASSERT_TRUE(hasRead) << setLog();

    const std::string inUse = "The Zeptu is in use by another program.";
    const Lines lines = LogLines(*form);
    const bool windowRefused = lines == Lines{kFound, inUse};
    const bool setRefused = set.status == 3;
    EXPECT_NE(windowRefused, setRefused) << "window: " << lines.back() << "\nset: " << setLog();
    if (setRefused) {
        EXPECT_NE(setLog().find(inUse), std::string::npos) << setLog();
        EXPECT_EQ(lines.back(), "Eeprom write success");
    } else {
        EXPECT_EQ(set.status, 0) << setLog();
        const testsupport::ShellResult got =
            testsupport::RunShell(std::string(ZEPTU) + " get aprsIs.sendRate");
        EXPECT_EQ(got.out, "31\n") << got.err;
    }
}

// ---- The commands in the user's language ---------------------------------------------------

// What the core reports, worded by the window in the language installed: the log lines with their
// page numbers (the version's session finds the Zeptu again), the version box, a refused field's
// box and the conversion error's.
struct SpokenCase {
    const char* language;
    const char* found;
    const char* pageRead;  // before "<n>/64"
    const char* readSuccess;
    const char* versionBox;
    const char* refusalCaption;
    const char* rangeRefusal;  // Device IP's first octet at 256
    const char* notAnInteger;  // the standard error display, its full stop added
    const char* pageWriteError;
    const char* notFound;
};

const SpokenCase kSpokenCases[] = {
    {"pl", "Znaleziono Zeptu, vid: Vid_0483, pid: A049",
     "Odczytano stronę: ", "Odczyt pamięci EEPROM zakończony powodzeniem.", "Wersja firmware: 1.03",
     "Informacja", "(Urządzenie) Adres IP - wartość spoza zakresu (0 - 255).",
     "'abc' nie jest poprawną liczbą całkowitą.", "Błąd zapisu strony: 5/64",
     "Nie znaleziono Zeptu."},
    {"de", "Zeptu gefunden, vid: Vid_0483, pid: A049",
     "Seite gelesen: ", "EEPROM erfolgreich gelesen.", "Firmware-Version: 1.03", "Information",
     "(Gerät) Geräte-IP - außerhalb des Bereichs (0 - 255).", "'abc' ist keine gültige ganze Zahl.",
     "Fehler beim Schreiben der Seite: 5/64", "Kein Zeptu gefunden."},
};

class SpokenCommandTest : public CommandTest, public ::testing::WithParamInterface<SpokenCase> {
  protected:
    void SetUp() override {
        language = std::make_unique<app::WindowLanguage>(QLocale(GetParam().language));
        ASSERT_EQ(language->Language().toStdString(), GetParam().language);
        CommandTest::SetUp();
    }
    void TearDown() override {
        form.reset();
        language.reset();
    }

    std::unique_ptr<app::WindowLanguage> language;
};

TEST_P(SpokenCommandTest, AReadsLinesAndItsVersionBox) {
    const SpokenCase& spoken = GetParam();
    Plug();
    RunToEnd(*form, &app::TForm1::Readfromdevice1Click);
    EXPECT_EQ(LogLines(*form), Concat({{spoken.found},
                                       PageLines(spoken.pageRead, 1, 64, 64),
                                       {spoken.readSuccess},
                                       {spoken.found}}));
    EXPECT_EQ(dialogs.record.boxes, (std::vector<Box>{{Box::Kind::Plain, spoken.versionBox, ""}}));
}

TEST_P(SpokenCommandTest, RefusedFieldsAFailedPageAndAMissingZeptu) {
    const SpokenCase& spoken = GetParam();
    EditControl(*form, 1)->setText("256");
    RunToEnd(*form, &app::TForm1::Writetodevice1Click);
    EditControl(*form, 1)->setText("192");
    EditControl(*form, 44)->setText("abc");
    RunToEnd(*form, &app::TForm1::Writetodevice1Click);
    EXPECT_EQ(
        dialogs.record.boxes,
        (std::vector<Box>{{Box::Kind::Information, spoken.rangeRefusal, spoken.refusalCaption},
                          {Box::Kind::Error, spoken.notAnInteger, ""}}));
    EditControl(*form, 44)->setText("1");

    RunToEnd(*form, &app::TForm1::Writetodevice1Click);
    EXPECT_EQ(LogLines(*form).back(), spoken.notFound);

    Plug();
    model.AddFault(emulator::kCmdEepromWrite, 4, emulator::Fault::WrongEcho);
    RunToEnd(*form, &app::TForm1::Writetodevice1Click);
    EXPECT_EQ(LogLines(*form).back(), spoken.pageWriteError);
}

INSTANTIATE_TEST_SUITE_P(Languages, SpokenCommandTest, ::testing::ValuesIn(kSpokenCases),
                         [](const auto& info) { return std::string(info.param.language); });

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
