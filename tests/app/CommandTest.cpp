// The three menu commands end to end: the window, the core, real hidapi and the emulated Zeptu
// under umockdev. Each outcome the user can meet: the log lines, the boxes, the fields.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QEvent>
#include <QMenuBar>
#include <QProgressBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <array>
#include <cstdio>
#include <fstream>
#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "app/TForm1.h"
#include "config/ConfigBuilder.h"
#include "config/ConfigImage.h"
#include "config/ConfigView.h"
#include "device/hidapi/HidapiBackend.h"
#include "emulator/DeviceModel.h"
#include "emulator/EmulatedBus.h"
#include "tests/app/AppTestSupport.h"

namespace {

using apptest::Control;
using apptest::EditControl;
using apptest::LogLines;
using Box = testsupport::ShownBox;
using Lines = std::vector<std::string>;

constexpr std::int64_t kNow = 1715953500;  // 2024-05-17 13:45 UTC
constexpr std::size_t kWuSendRateOffset = 78;
const std::string kFound = "Zeptu found, vid: Vid_0483, pid: A049";
const std::string kNotFound = "Zeptu not found.";
const std::string kNotOpened = "Zeptu could not be opened: ";
const std::string kReadSuccess = "Eeprom read success.";
const std::string kChecksumError = "Eeprom checksum error. Please reload configuration.";
const std::string kReadIncomplete = "Eeprom read incomplete. Please reload configuration.";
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
        form = std::make_unique<app::TForm1>(clock, backend, &dialogs);
        form->show();
    }

    void Plug(const emulator::DeviceOptions& options = {}) { bus.AddDevice(model, options); }

    // A configuration the device holds, made from fields unlike the window's defaults. Its
    // Weather Underground send rate is 255, more digits than the field takes from the keyboard.
    config::ConfigImage StoredConfiguration() {
        config::FormFields fields = form->TakeFormFields();
        fields.comboBox1 = 3;
        fields.comboBox2 = 1;
        const std::pair<int, const char*> texts[] = {
            {1, "10"}, {2, "0"},  {3, "0"},       {4, "7"},       {9, "10"},  {10, "0"},
            {11, "0"}, {12, "1"}, {18, "KXYZ1"},  {19, "secret"}, {20, "1"},  {21, "2"},
            {22, "3"}, {23, "4"}, {24, "N0CALL"}, {25, "12345"},  {26, "57"}, {27, "1"},
            {28, "2"}, {29, "3"}, {30, "14580"},  {43, "Roof"},   {45, "10"},
        };
        for (const auto& [number, text] : texts) fields.Edit(number) = text;
        config::ConfigImage image{};
        testsupport::RecordingDialogs quiet;
        EXPECT_TRUE(config::BuildConfigImage(fields, image, clock, quiet));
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
    std::unique_ptr<app::TForm1> form;

  private:
    QTemporaryDir m_files;
};

// ---- Write to device ------------------------------------------------------------------------

TEST_F(CommandTest, WriteWithAFieldOutOfRangeShowsItsMessageAndLooksForNoDevice) {
    Plug();
    EditControl(*form, 1)->setText("256");
    form->Writetodevice1Click();
    EXPECT_EQ(
        dialogs.record.boxes,
        (std::vector<Box>{{Box::Kind::Information,
                           "(Device setup) Device IP - range error (0 - 255).", "Information"}}));
    EXPECT_EQ(LogLines(*form), Lines{});
    EXPECT_TRUE(model.Requests().empty());
}

class ConversionErrorTest
    : public CommandTest,
      public ::testing::WithParamInterface<std::pair<const char*, const char*>> {};

TEST_P(ConversionErrorTest, EndsTheWriteInTheStandardErrorDisplayAndTheNextCommandRuns) {
    Plug();
    EditControl(*form, 44)->setText(GetParam().first);
    form->Writetodevice1Click();
    EXPECT_EQ(dialogs.record.boxes, (std::vector<Box>{{Box::Kind::Error, GetParam().second, ""}}));
    EXPECT_EQ(LogLines(*form), Lines{});
    EXPECT_TRUE(model.Requests().empty());
    EXPECT_FALSE(form->CommandRunning());

    EditControl(*form, 44)->setText("1");
    form->Writetodevice1Click();
    EXPECT_EQ(LogLines(*form).back(), "Eeprom write success");
}

INSTANTIATE_TEST_SUITE_P(FieldTexts, ConversionErrorTest,
                         ::testing::Values(std::pair{"abc", "'abc' is not a valid integer value."},
                                           std::pair{"", "'' is not a valid integer value."},
                                           std::pair{"1 ", "'1 ' is not a valid integer value."}));

TEST_F(CommandTest, WriteSendsAll64PagesOfTheImageBuiltFromTheFields) {
    Plug();
    EditControl(*form, 18)->setText("KXYZ1");
    form->Writetodevice1Click();
    EXPECT_EQ(LogLines(*form),
              Concat({{kFound}, PageLines("Page written: ", 1, 64, 64), {"Eeprom write success"}}));
    EXPECT_EQ(model.GetEeprom(), model.GetEeprom());
    config::FormFields stored = form->TakeFormFields();
    EXPECT_TRUE(config::ShowConfigImage(model.GetEeprom(), stored));
    EXPECT_EQ(stored.Edit(18), "KXYZ1");
    EXPECT_TRUE(dialogs.record.boxes.empty());
    EXPECT_EQ(Bar().value(), 0);
    EXPECT_EQ(Bar().maximum(), 64);
}

TEST_F(CommandTest, WriteStopsAtTheFirstFailedPageAndTheBarShowsThePagesDone) {
    Plug();
    model.AddFault(emulator::kCmdEepromWrite, 4, emulator::Fault::WrongEcho);
    form->Writetodevice1Click();
    EXPECT_EQ(
        LogLines(*form),
        Concat({{kFound}, PageLines("Page written: ", 1, 4, 64), {"Page write error: 5/64"}}));
    EXPECT_EQ(model.Requests().size(), 5u);
    EXPECT_EQ(Bar().value(), 4);
}

TEST_F(CommandTest, WrittenValuesReadBackInANewWindow) {
    Plug();
    config::FormFields written = form->TakeFormFields();
    written.comboBox1 = 4;
    written.Edit(18) = "KXYZ1";
    written.Edit(43) = "Garden mast";
    // Every server row filled: an empty row is stored as zeros and reads back as "0".
    const char* const servers[] = {"57", "1", "2",  "3", "14580", "10", "0", "0",
                                   "2",  "1", "10", "0", "0",     "3",  "2"};
    for (int i = 0; i < 15; ++i) written.Edit(26 + i) = servers[i];
    form->ApplyFormFields(written);
    form->Writetodevice1Click();
    ASSERT_EQ(LogLines(*form).back(), "Eeprom write success");

    form = std::make_unique<app::TForm1>(clock, backend, &dialogs);
    form->Readfromdevice1Click();
    EXPECT_EQ(form->TakeFormFields(), written);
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

    form->Readfromdevice1Click();

    const Lines lines =
        Concat({{kFound}, PageLines("Page read: ", 1, 64, 64), {kReadSuccess, kFound}});
    EXPECT_EQ(LogLines(*form), lines);
    EXPECT_EQ(dialogs.record.boxes, std::vector<Box>{kVersionBox});
    EXPECT_EQ(linesWhenBoxShown, lines.size());
    EXPECT_EQ(form->TakeFormFields(), expected);
    EXPECT_EQ(EditControl(*form, 44)->text().toStdString(), "255");
    EXPECT_EQ(EditControl(*form, 18)->text().toStdString(), "KXYZ1");
    EXPECT_EQ(Control<QComboBox>(*form, "ComboBox1")->currentIndex(), 3);
    EXPECT_EQ(EditControl(*form, 13)->text().toStdString(), "2020");  // date fields stay
    EXPECT_FALSE(Control<QCheckBox>(*form, "CheckBox1")->isChecked());
    EXPECT_EQ(Bar().value(), 0);
}

TEST_F(CommandTest, ReadWithAChecksumMismatchKeepsWhatTheUserTyped) {
    Plug();
    config::ConfigImage image = StoredConfiguration();
    image[40] ^= 0x01;
    model.SetEeprom(image);
    TypeUserEntries();
    const config::FormFields before = form->TakeFormFields();

    form->Readfromdevice1Click();

    EXPECT_EQ(LogLines(*form),
              Concat({{kFound}, PageLines("Page read: ", 1, 64, 64), {kChecksumError, kFound}}));
    EXPECT_EQ(dialogs.record.boxes, std::vector<Box>{kVersionBox});
    EXPECT_EQ(form->TakeFormFields(), before);
}

struct ReadFailureRow {
    int failingPage;  // counted from 1, as in the log
    std::string verdict;
    bool fieldsShown;
};

class ReadFailureTest : public CommandTest, public ::testing::WithParamInterface<ReadFailureRow> {};

// A read that stops before all pages carrying fields (1 to 7) arrived shows nothing: an image
// missing them would put zeros in the fields, and one missing page 1 even passes the checksum.
TEST_P(ReadFailureTest, ShowsTheImageOnlyWhenEveryPageCarryingFieldsArrived) {
    const ReadFailureRow& row = GetParam();
    Plug();
    const config::ConfigImage image = StoredConfiguration();
    model.SetEeprom(image);
    model.AddFault(emulator::kCmdEepromRead, static_cast<std::uint16_t>(row.failingPage - 1),
                   emulator::Fault::BadPageSum);
    TypeUserEntries();
    const config::FormFields before = form->TakeFormFields();

    form->Readfromdevice1Click();

    EXPECT_EQ(LogLines(*form),
              Concat({{kFound},
                      PageLines("Page read: ", 1, row.failingPage - 1, 64),
                      {"Page read error: " + std::to_string(row.failingPage) + "/64", row.verdict,
                       kFound}}));
    EXPECT_EQ(dialogs.record.boxes, std::vector<Box>{kVersionBox});
    EXPECT_EQ(form->TakeFormFields(), row.fieldsShown ? Shown(image, before) : before);
    EXPECT_EQ(Bar().value(), row.failingPage - 1);
}

INSTANTIATE_TEST_SUITE_P(Pages, ReadFailureTest,
                         ::testing::Values(ReadFailureRow{1, kReadIncomplete, false},
                                           ReadFailureRow{2, kReadIncomplete, false},
                                           ReadFailureRow{7, kReadIncomplete, false},
                                           ReadFailureRow{8, kReadSuccess, true},
                                           ReadFailureRow{64, kReadSuccess, true}),
                         [](const auto& info) {
                             return "Page" + std::to_string(info.param.failingPage);
                         });

TEST_F(CommandTest, ReadWhoseVersionQueryFailsShowsNoBox) {
    Plug();
    model.SetEeprom(StoredConfiguration());
    model.AddFault(emulator::kCmdFirmwareVersion, 0, emulator::Fault::WrongEcho);
    form->Readfromdevice1Click();
    EXPECT_EQ(LogLines(*form),
              Concat({{kFound}, PageLines("Page read: ", 1, 64, 64), {kReadSuccess, kFound}}));
    EXPECT_TRUE(dialogs.record.boxes.empty());
}

TEST_F(CommandTest, ASecondReadAfterAnUnplugLeavesTheFirstReadsValues) {
    Plug();
    model.SetEeprom(StoredConfiguration());
    form->Readfromdevice1Click();
    const config::FormFields afterFirst = form->TakeFormFields();
    bus.RemoveAll();
    form->Readfromdevice1Click();
    EXPECT_EQ(LogLines(*form).back(), kNotFound);
    EXPECT_EQ(form->TakeFormFields(), afterFirst);
}

// ---- Upgrade firmware -----------------------------------------------------------------------

TEST_F(CommandTest, UpgradeWithTheDialogCancelledLogsOnlyTheFoundLine) {
    Plug();
    form->Upgradefirmware1Click();
    EXPECT_EQ(dialogs.record.fileDialogsShown, 1);
    EXPECT_EQ(LogLines(*form), Lines{kFound});
    EXPECT_TRUE(dialogs.record.boxes.empty());
    EXPECT_EQ(FirmwareRequests(), 0);
}

TEST_F(CommandTest, UpgradeRefusesAFileItCannotOpenOrThatIsTooLong) {
    Plug();
    const std::pair<std::string, Box> rows[] = {
        {FilePath("missing.bin"), {Box::Kind::Information, "File open error.", "File open error"}},
        {WriteFile("large.bin", 54273),
         {Box::Kind::Information, "Firmware file error.", "File to long."}},
    };
    for (const auto& [path, box] : rows) {
        dialogs.record.boxes.clear();
        dialogs.record.chosenFile = path;
        form->Upgradefirmware1Click();
        EXPECT_EQ(dialogs.record.boxes, std::vector<Box>{box}) << path;
    }
    EXPECT_EQ(LogLines(*form), (Lines{kFound, kFound}));
    EXPECT_EQ(FirmwareRequests(), 0);
}

TEST_F(CommandTest, UpgradeStopsAtTheFirstFailedPage) {
    Plug();
    model.AddFault(emulator::kCmdFirmwarePage, 1, emulator::Fault::WrongEcho);
    dialogs.record.chosenFile = WriteFile("three-pages.bin", 70);
    form->Upgradefirmware1Click();
    EXPECT_EQ(LogLines(*form), (Lines{kFound, "Page written: 1/3", "Page write error: 2/3"}));
    EXPECT_EQ(Bar().value(), 1);
    EXPECT_EQ(Bar().maximum(), 3);
}

// Records the value ProgressBar1 showed at every repaint.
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

TEST_F(CommandTest, ALargestFileIsSentAs1696PagesWhileTheBarVisiblyAdvances) {
    Plug();
    const std::string path = WriteFile("largest.bin", 54272);
    dialogs.record.chosenFile = path;
    PaintProbe bar(Bar(), [this] { return Bar().value(); });
    QPlainTextEdit* memo = Control<QPlainTextEdit>(*form, "Memo1");
    // The log's lines are painted on its viewport; count the page lines shown at each paint.
    PaintProbe log(*memo->viewport(), [memo] { return memo->blockCount() - 2; });

    form->Upgradefirmware1Click();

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

// ---- No device, or one that cannot be opened ------------------------------------------------

enum class Command { Write, Read, Upgrade };

void RunCommand(app::TForm1& form, Command command) {
    switch (command) {
        case Command::Write:
            form.Writetodevice1Click();
            break;
        case Command::Read:
            form.Readfromdevice1Click();
            break;
        case Command::Upgrade:
            form.Upgradefirmware1Click();
            break;
    }
}

class NoUsableDeviceTest : public CommandTest,
                           public ::testing::WithParamInterface<std::tuple<Command, bool>> {};

// Not found, or found but refused (no access): the command ends there, with no box, no file
// dialog, no request and the fields unchanged.
TEST_P(NoUsableDeviceTest, EndsTheCommandAfterTheSearchLine) {
    const auto [command, present] = GetParam();
    if (present) Plug({.refuseOpen = true});
    dialogs.record.chosenFile = WriteFile("firmware.bin", 64);
    TypeUserEntries();
    const config::FormFields before = form->TakeFormFields();

    RunCommand(*form, command);

    const Lines lines = LogLines(*form);
    if (present) {
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(lines[0], kFound);
        EXPECT_EQ(lines[1].rfind(kNotOpened, 0), 0u) << lines[1];
    } else {
        EXPECT_EQ(lines, Lines{kNotFound});
    }
    EXPECT_TRUE(dialogs.record.boxes.empty());
    EXPECT_EQ(dialogs.record.fileDialogsShown, 0);
    EXPECT_TRUE(model.Requests().empty());
    EXPECT_EQ(form->TakeFormFields(), before);
}

std::string SituationName(const ::testing::TestParamInfo<std::tuple<Command, bool>>& info) {
    static const char* const kNames[] = {"Write", "Read", "Upgrade"};
    return std::string(kNames[static_cast<int>(std::get<0>(info.param))]) +
           (std::get<1>(info.param) ? "Refused" : "NotFound");
}

INSTANTIATE_TEST_SUITE_P(Commands, NoUsableDeviceTest,
                         ::testing::Combine(::testing::Values(Command::Write, Command::Read,
                                                              Command::Upgrade),
                                            ::testing::Bool()),
                         SituationName);

// ---- The window while a command runs -------------------------------------------------------

TEST_F(CommandTest, MenuItemsRunTheirCommandsOnceTheMenuHasClosed) {
    for (const char* item : {"Writetodevice1", "Readfromdevice1", "Upgradefirmware1"}) {
        const std::size_t before = LogLines(*form).size();
        Control<QAction>(*form, item)->trigger();
        EXPECT_EQ(LogLines(*form).size(), before) << item;  // not yet: queued
        QApplication::processEvents();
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
        EXPECT_FALSE(Control<QAction>(*form, "Writetodevice1")->isEnabled());
        EXPECT_FALSE(Control<QTabWidget>(*form, "PageControl1")->isEnabled());
        const QString log = memo->toPlainText();
        QTest::keyClicks(memo, "typed");
        QTest::keyClicks(EditControl(*form, 18), "typed");
        EXPECT_EQ(memo->toPlainText(), log);
        const std::size_t requests = model.Requests().size();
        form->Writetodevice1Click();
        Control<QAction>(*form, "Upgradefirmware1")->trigger();
        QApplication::processEvents();
        EXPECT_EQ(memo->toPlainText(), log);
        EXPECT_EQ(model.Requests().size(), requests);
    };

    form->Readfromdevice1Click();

    EXPECT_TRUE(checked);
    EXPECT_EQ(EditControl(*form, 18)->text().toStdString(), "KXYZ1");
    EXPECT_FALSE(form->CommandRunning());
    EXPECT_TRUE(form->menuBar()->isEnabled());
    EXPECT_TRUE(Control<QAction>(*form, "Writetodevice1")->isEnabled());
    EXPECT_TRUE(Control<QTabWidget>(*form, "PageControl1")->isEnabled());
    EXPECT_FALSE(memo->isReadOnly());
    QTest::keyClicks(EditControl(*form, 18), "2");
    EXPECT_EQ(EditControl(*form, 18)->text().toStdString(), "KXYZ12");
}

TEST_F(CommandTest, ClosingDuringATransferLetsItFinishAndThenCloses) {
    Plug();
    // Fires at the first repaint inside the transfer, as a click on the close button would.
    QTimer::singleShot(0, form.get(), [this] { EXPECT_FALSE(form->close()); });
    form->Writetodevice1Click();
    EXPECT_EQ(LogLines(*form).back(), "Eeprom write success");
    EXPECT_TRUE(form->isVisible());
    QApplication::processEvents();
    EXPECT_FALSE(form->isVisible());
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
