// The window without a device: controls, defaults, the menus, typing limits, accessibility
// names, tab order, the date and time fields, CheckBox1, the log, the progress bar, resizing,
// and the File menu's files.
#include <gtest/gtest.h>

#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>

#include "app/QtDialogs.h"
#include "app/QtFileChooser.h"
#include "app/QtProgressIndicator.h"
#include "app/QtStatusLog.h"
#include "app/StandardErrorBox.h"
#include "app/TForm1.h"
#include "app/TypingLimit.h"
#include "app/WorkerPorts.h"
#include "config/ConfigFields.h"
#include "config/ConfigView.h"
#include "config/VendorDefaults.h"
#include "device/hidapi/HidapiBackend.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/OffscreenScreen.h"
#include "tests/support/FailingInitBackend.h"
#include "tests/support/TempDir.h"

namespace {

using namespace std::chrono;
using apptest::Control;
using apptest::EditControl;
using config::FieldId;

// Adds the time of day to the date as a UTC day count, so the result is seconds since the start of
// 1970 in UTC and the time zone of the PC plays no part. 17 May 2024 at 13:45 is day 19860, so
// 19860 * 86400 + 49500 gives 1715953500.
std::int64_t UtcSeconds(year_month_day date, hours hour, minutes minute) {
    return duration_cast<seconds>((sys_days{date} + hour + minute).time_since_epoch()).count();
}

// The time the fixture's clock starts with. DateTimeTest replaces it before its window is built.
const std::int64_t kSomeTime = UtcSeconds(2024y / May / 17, 13h, 45min);

// The date and time fields of the Date/time setup page: year, month, day, hour, minute.
const char* const kDateControls[] = {"Edit13", "Edit14", "Edit15", "Edit16", "Edit17"};

// Builds a new window for each test on a fixed clock, with dialogs and a file chooser that record
// what they are asked. A test therefore reads boxes and file choices from those members instead of
// having to close a modal dialog; the tests of the real Qt dialogs make their own objects.
class WindowTest : public ::testing::Test {
  protected:
    // DateTimeTest calls this from its own SetUp once the clock and the time zone are set, so
    // building the window has to stay here and not move into the constructor.
    void SetUp() override { form = MakeForm(); }

    // The window is shown before it is returned, because the checks on focus, popups, frame
    // geometry and drawing need a visible window.
    std::unique_ptr<app::TForm1> MakeForm() {
        auto window = std::make_unique<app::TForm1>(clock, backend, &dialogs, &files);
        window->show();
        return window;
    }

    // Precondition: the name is that of a QLineEdit in the window, since the found control is used
    // directly.
    QString Text(const char* edit) const { return Control<QLineEdit>(*form, edit)->text(); }

    apptest::FixedClock clock{kSomeTime};
    device::HidapiBackend backend;
    apptest::HookedDialogs dialogs;
    testsupport::RecordingFileChooser files;
    // Declared last so that it is destroyed first: members go in reverse order, and the window was
    // handed the clock, the backend, the dialogs and the file chooser above.
    std::unique_ptr<app::TForm1> form;
};

// ---- Controls and defaults ------------------------------------------------------------------

struct EditRow {
    // The control's object name is "Edit" followed by this number.
    int number;
    const char* page;
    // Left and top count from the page that holds the edit, not from the window.
    int left;
    int top;
    int width;
    int maxLength;     // 0: no limit
    const char* text;  // nullptr: filled from the clock
    // Left out in the rows of fields with plain echo; rows 19 and 25 set it.
    bool password = false;
};

// These four strings live at namespace scope because kEditRows keeps the pointers from their
// c_str(). They must also stand above that table: variables of one source file are initialised in
// the order they are defined, so a table placed first would take pointers from strings not yet
// built.
const std::string kWu0(config::DottedParts(config::kWeatherUndergroundServerIp)[0]);
const std::string kWu1(config::DottedParts(config::kWeatherUndergroundServerIp)[1]);
const std::string kWu2(config::DottedParts(config::kWeatherUndergroundServerIp)[2]);
const std::string kWu3(config::DottedParts(config::kWeatherUndergroundServerIp)[3]);

// One row for each of the 45 edits, page by page and not by number, which is why Edit44 stands
// between Edit23 and Edit24. The typing test further down uses the same limits, so a changed limit
// is entered once, here.
const EditRow kEditRows[] = {
    {1, "TabSheet1", 232, 88, 25, 3, "192"},
    {2, "TabSheet1", 264, 88, 25, 3, "168"},
    {3, "TabSheet1", 296, 88, 25, 3, "2"},
    {4, "TabSheet1", 328, 88, 25, 3, "2"},
    {5, "TabSheet1", 232, 112, 25, 3, "255"},
    {6, "TabSheet1", 264, 112, 25, 3, "255"},
    {7, "TabSheet1", 296, 112, 25, 3, "255"},
    {8, "TabSheet1", 328, 112, 25, 3, "0"},
    {9, "TabSheet1", 232, 136, 25, 3, "192"},
    {10, "TabSheet1", 264, 136, 25, 3, "168"},
    {11, "TabSheet1", 296, 136, 25, 3, "2"},
    {12, "TabSheet1", 328, 136, 25, 3, "1"},
    {13, "TabSheet4", 248, 48, 49, 4, nullptr},
    {14, "TabSheet4", 248, 72, 49, 2, nullptr},
    {15, "TabSheet4", 248, 96, 49, 2, nullptr},
    {16, "TabSheet4", 248, 120, 49, 2, nullptr},
    {17, "TabSheet4", 248, 144, 49, 2, nullptr},
    {18, "TabSheet2", 232, 16, 105, 24, ""},
    {19, "TabSheet2", 232, 40, 105, 24, "", true},
    {20, "TabSheet2", 232, 72, 25, 0, kWu0.c_str()},
    {21, "TabSheet2", 264, 72, 25, 0, kWu1.c_str()},
    {22, "TabSheet2", 296, 72, 25, 0, kWu2.c_str()},
    {23, "TabSheet2", 328, 72, 25, 0, kWu3.c_str()},
    {44, "TabSheet2", 304, 104, 33, 2, "1"},
    {24, "TabSheet3", 256, 8, 73, 16, ""},
    {25, "TabSheet3", 256, 32, 73, 16, "", true},
    {26, "TabSheet3", 176, 72, 25, 3, ""},
    {27, "TabSheet3", 208, 72, 25, 3, ""},
    {28, "TabSheet3", 240, 72, 25, 3, ""},
    {29, "TabSheet3", 272, 72, 25, 3, ""},
    {30, "TabSheet3", 312, 72, 49, 5, ""},
    {31, "TabSheet3", 176, 96, 25, 3, ""},
    {32, "TabSheet3", 208, 96, 25, 3, ""},
    {33, "TabSheet3", 240, 96, 25, 3, ""},
    {34, "TabSheet3", 272, 96, 25, 3, ""},
    {35, "TabSheet3", 312, 96, 49, 5, ""},
    {36, "TabSheet3", 176, 120, 25, 3, ""},
    {37, "TabSheet3", 208, 120, 25, 3, ""},
    {38, "TabSheet3", 240, 120, 25, 3, ""},
    {39, "TabSheet3", 272, 120, 25, 3, ""},
    {40, "TabSheet3", 312, 120, 49, 5, ""},
    {41, "TabSheet3", 200, 152, 65, 8, "5221.60N"},
    {42, "TabSheet3", 336, 152, 65, 9, "01653.63E"},
    {43, "TabSheet3", 216, 184, 161, 64, "ZEPTU v1.03"},
    {45, "TabSheet3", 272, 216, 33, 2, "1"},
};

TEST_F(WindowTest, EveryEditHasItsPagePlaceSizeDefaultLimitAndEcho) {
    // Collects the numbers met. A row entered twice or left out makes the set smaller than 45,
    // which the last check of the test reports.
    std::set<int> seen;
    for (const EditRow& row : kEditRows) {
        SCOPED_TRACE("Edit" + std::to_string(row.number));
        seen.insert(row.number);
        QLineEdit* edit = EditControl(*form, row.number);
        ASSERT_NE(edit, nullptr);
        // The parent is compared first because the geometry below is relative to it: the same
        // rectangle on another page would otherwise pass.
        EXPECT_EQ(edit->parentWidget()->objectName().toStdString(), row.page);
        EXPECT_EQ(edit->geometry(), QRect(row.left, row.top, row.width, 21));
        if (row.text != nullptr) {
            EXPECT_EQ(edit->text().toStdString(), row.text);
        }
        EXPECT_EQ(edit->echoMode(), row.password ? QLineEdit::Password : QLineEdit::Normal);
        // The typing limit is a validator; setMaxLength would cut texts set by a read.
        EXPECT_EQ(edit->maxLength(), 32767);
        // The cast gives null both for no validator and for a validator of another type, so a
        // field with a limit must have exactly this kind.
        const auto* limit = qobject_cast<const app::TypingLimit*>(edit->validator());
        // A field without a limit has no validator at all, rather than one with a limit of 0.
        if (row.maxLength == 0) {
            EXPECT_EQ(edit->validator(), nullptr);
        } else {
            ASSERT_NE(limit, nullptr);
            EXPECT_EQ(limit->MaxLength(), row.maxLength);
        }
        // The clock's fields are off while the PC clock is used, as it is at start-up.
        EXPECT_EQ(edit->isEnabled(), row.text != nullptr);
    }
    EXPECT_EQ(seen.size(), 45u);
}

// Each control shows its own field: a read of an image whose shown values all differ puts each
// value in the control the form has for that field, and takes it back from there.
TEST_F(WindowTest, EachValueOfAReadIsShownInTheControlOfItsField) {
    // Ties a control to the bytes of the configuration image its value comes from.
    struct Shown {
        const char* control;
        // Counted in bytes from the start of the image.
        std::size_t offset;
        std::size_t width;  // 0: a text
    };
    // The date fields, Edit13 to Edit17, have no row here; they are covered by the comparison of
    // all fields at the end of the test.
    const Shown shown[] = {
        {"Edit1", 6, 1},    {"Edit2", 7, 1},    {"Edit3", 8, 1},    {"Edit4", 9, 1},
        {"Edit5", 10, 1},   {"Edit6", 11, 1},   {"Edit7", 12, 1},   {"Edit8", 13, 1},
        {"Edit9", 14, 1},   {"Edit10", 15, 1},  {"Edit11", 16, 1},  {"Edit12", 17, 1},
        {"Edit18", 24, 0},  {"Edit19", 49, 0},  {"Edit20", 74, 1},  {"Edit21", 75, 1},
        {"Edit22", 76, 1},  {"Edit23", 77, 1},  {"Edit44", 78, 1},  {"Edit24", 80, 0},
        {"Edit25", 97, 0},  {"Edit26", 114, 1}, {"Edit27", 115, 1}, {"Edit28", 116, 1},
        {"Edit29", 117, 1}, {"Edit30", 118, 2}, {"Edit31", 120, 1}, {"Edit32", 121, 1},
        {"Edit33", 122, 1}, {"Edit34", 123, 1}, {"Edit35", 124, 2}, {"Edit36", 126, 1},
        {"Edit37", 127, 1}, {"Edit38", 128, 1}, {"Edit39", 129, 1}, {"Edit40", 130, 2},
        {"Edit41", 132, 0}, {"Edit42", 141, 0}, {"Edit43", 151, 0}, {"Edit45", 216, 1},
    };
    // Starts as all zeros, which also ends the texts copied in below: they are stored without a
    // terminator of their own.
    config::ConfigImage image{};
    std::vector<std::string> expected;
    for (const Shown& field : shown) {
        // Ten plus the number of rows done gives each row a value of its own that still fits in
        // one byte. Edit1 gets 10, Edit18 as the 13th row gets "text22" and Edit45 as the 40th
        // gets 49. Two controls swapped in the form would thus show up as two mismatches.
        const auto value = static_cast<std::uint32_t>(10 + expected.size());
        if (field.width == 0) {
            const std::string text = "text" + std::to_string(value);
            std::copy(text.begin(), text.end(),
                      image.begin() + static_cast<std::ptrdiff_t>(field.offset));
            expected.push_back(text);
        } else {
            // The width matters for the ports: Edit30 gets 35, stored at offset 118 as the bytes
            // 35 and 0.
            config::StoreLittleEndian(image, field.offset, field.width, value);
            expected.push_back(std::to_string(value));
        }
    }
    image[4] = 4;  // ComboBox1
    image[5] = 1;  // ComboBox2
    // Sealed after the last byte is set, because a change made later would no longer match the
    // checksum.
    config::SealChecksum(image);
    // Starts from the window's own fields, so that the ones the image does not set hold what the
    // form shows and the whole struct can be compared at the end.
    config::FormFields fields = form->TakeFormFields();
    ASSERT_TRUE(config::ShowConfigImage(image, fields));
    // The window starts with CheckBox1 on, so turning it off here lets the check below see that
    // applying the fields really changes the box.
    fields.usePcClock = false;

    form->ApplyFormFields(fields);

    for (std::size_t i = 0; i < std::size(shown); ++i) {
        EXPECT_EQ(Text(shown[i].control).toStdString(), expected[i]) << shown[i].control;
    }
    EXPECT_EQ(Control<QComboBox>(*form, "ComboBox1")->currentIndex(), 4);
    EXPECT_EQ(Control<QComboBox>(*form, "ComboBox2")->currentIndex(), 1);
    EXPECT_FALSE(Control<QCheckBox>(*form, "CheckBox1")->isChecked());
    // The way back: reading the form must give the very fields that were applied, including those
    // with no row in the table.
    EXPECT_EQ(form->TakeFormFields(), fields);
}

// The outer rectangle ends at x 757 + 547 = 1304 and y 164 + 443 = 607, inside the 1920 by 1080
// screen that main sets up. On a smaller screen the window could not be sure to keep this
// position.
TEST_F(WindowTest, WindowHasItsCaptionOuterSizeAndPosition) {
    EXPECT_EQ(form->windowTitle().toStdString(), "Zeptu configurator v1.03");
    EXPECT_EQ(form->frameGeometry(), QRect(757, 164, 547, 443));
}

TEST_F(WindowTest, PagesStandInOrderAndTheWindowOpensOnAprsIs) {
    auto* pages = Control<QTabWidget>(*form, "PageControl1");
    ASSERT_NE(pages, nullptr);
    EXPECT_EQ(pages->geometry(), QRect(0, 0, 537, 273));
    // The order in which the tabs stand, which is not the order of the numbers: TabSheet4 comes
    // second.
    const char* const names[] = {"TabSheet1", "TabSheet4", "TabSheet2", "TabSheet3", "TabSheet5"};
    const char* const captions[] = {"Device setup", "Date/time setup", "WeatherUnderground",
                                    "APRS-IS", "Other"};
    ASSERT_EQ(pages->count(), 5);
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(pages->widget(i)->objectName().toStdString(), names[i]);
        EXPECT_EQ(pages->tabText(i).toStdString(), captions[i]);
    }
    EXPECT_EQ(pages->currentWidget()->objectName().toStdString(), "TabSheet3");
}

// The first item is checked in three ways: by the index, by the text in the edit part and by the
// number the form hands out for the field, which counts from 0.
TEST_F(WindowTest, ComboBoxesAreEditableWithTheirItemsAndTheFirstSelected) {
    const std::vector<std::string> stations = {"Peet Bros Ultimeter 100",
                                               "Peet Bros Ultimeter 800",
                                               "Peet Bros Ultimeter 2000",
                                               "Peet Bros Ultimeter 2100",
                                               "WS-2300",
                                               "WS-2350"};
    const std::vector<std::string> services = {std::string(config::kWeatherUndergroundHost),
                                               "APRS-IS"};
    const std::pair<const char*, const std::vector<std::string>*> combos[] = {
        {"ComboBox1", &stations}, {"ComboBox2", &services}};
    // The first box stands at y 16 and the second 24 pixels lower, at 40; the loop below adds the
    // step after each box.
    int top = 16;
    for (const auto& [name, items] : combos) {
        SCOPED_TRACE(name);
        auto* combo = Control<QComboBox>(*form, name);
        ASSERT_NE(combo, nullptr);
        EXPECT_TRUE(combo->isEditable());
        EXPECT_EQ(combo->geometry(), QRect(232, top, 161, 21));
        top += 24;
        std::vector<std::string> shown;
        for (int i = 0; i < combo->count(); ++i) shown.push_back(combo->itemText(i).toStdString());
        EXPECT_EQ(shown, *items);
        EXPECT_EQ(combo->currentIndex(), 0);
        EXPECT_EQ(combo->currentText().toStdString(), items->front());
    }
    EXPECT_EQ(form->TakeFormFields().Item(FieldId::StationType), 0);
    EXPECT_EQ(form->TakeFormFields().Item(FieldId::WeatherService), 0);
}

// The number taken from the form follows the text in the box. A text that matches no item gives
// -1, while typing the last of the six names gives 5, without anything being picked from the list.
TEST_F(WindowTest, ComboBoxTextNamingNoItemIsNoSelectionAndEnterAddsNoItem) {
    auto* combo = Control<QComboBox>(*form, "ComboBox1");
    combo->clearEditText();
    QTest::keyClicks(combo, "Davis Vantage");
    // An editable QComboBox by default adds the typed text to its list on Enter. The count staying
    // at 6 shows that this is turned off.
    QTest::keyClick(combo, Qt::Key_Return);
    EXPECT_EQ(combo->count(), 6);
    EXPECT_EQ(form->TakeFormFields().Item(FieldId::StationType), -1);

    // Emptied first, or the new keys would be added to the text typed before and match no item.
    combo->clearEditText();
    QTest::keyClicks(combo, "WS-2350");
    EXPECT_EQ(form->TakeFormFields().Item(FieldId::StationType), 5);
}

// Covers the box itself. That the five fields start disabled is checked with the other edits, in
// the test that walks kEditRows.
TEST_F(WindowTest, DateTimePageHasItsCheckedBoxAndDisabledFields) {
    auto* box = Control<QCheckBox>(*form, "CheckBox1");
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text().toStdString(), "Upload PC system time on config save");
    EXPECT_EQ(box->geometry(), QRect(160, 16, 209, 17));
    EXPECT_TRUE(box->isChecked());
    EXPECT_EQ(box->parentWidget()->objectName().toStdString(), "TabSheet4");
}

// The position and the width are compared but not the height, since the height of a wrapped text
// depends on the font.
TEST_F(WindowTest, LabelsOfAprsIsAndOtherPagesCarryTheirTexts) {
    auto* notice = Control<QLabel>(*form, "Label25");
    ASSERT_NE(notice, nullptr);
    EXPECT_EQ(notice->text().toStdString(),
              "You should be a licensed radio amateur to use APRS-IS service.");
    EXPECT_EQ(notice->pos(), QPoint(8, 16));
    EXPECT_EQ(notice->width(), 114);
    EXPECT_TRUE(notice->wordWrap());
    EXPECT_EQ(notice->palette().color(QPalette::WindowText), QColor(Qt::red));

    auto* other = Control<QLabel>(*form, "Label14");
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->text().toStdString(),
              "If you know any other web service which accepts weather data from the internet "
              "and you want to use it with our device, please let us know at: " +
                  std::string(config::kContactAddress) + ".");
    EXPECT_EQ(other->parentWidget()->objectName().toStdString(), "TabSheet5");
    EXPECT_EQ(other->pos(), QPoint(16, 8));
    EXPECT_EQ(other->width(), 488);
    EXPECT_TRUE(other->wordWrap());
}

struct MenuItemRow {
    const char* name;
    const char* text;
    // Empty for an item without a shortcut; the key sequence built from it is then empty, as is
    // that of such an action.
    const char* shortcut;
};

struct MenuRow {
    const char* name;
    // The letter after the ampersand opens the menu with Alt. In "F&irmware" it is the I, because
    // F already belongs to the File menu.
    const char* title;
    std::vector<MenuItemRow> items;
};

// Finds each menu and item by object name, then compares lists of action pointers. An item
// missing, added, moved or placed in another menu makes the lists differ, even when all texts are
// right.
TEST_F(WindowTest, MenuBarHoldsFileFirstThenTheDeviceMenusAndHelp) {
    const MenuRow menus[] = {
        {"File1",
         "&File",
         {{"Openconfiguration1", "Open configuration\u2026", "Ctrl+O"},
          {"Saveconfigurationas1", "Save configuration as\u2026", "Ctrl+Shift+S"},
          {"Quit1", "Quit", "Ctrl+Q"}}},
        {"Configuration1",
         "&Configuration",
         {{"Writetodevice1", "Write to device", ""}, {"Readfromdevice1", "Read from device", ""}}},
        {"Firmware1", "F&irmware", {{"Upgradefirmware1", "Upgrade firmware", ""}}},
        {"Help1", "&Help", {{"About1", "About", ""}, {"AboutQt1", "About Qt", ""}}},
    };
    // Gathers the menus in table order. The comparison after the loop then fails for an extra menu
    // in the bar as well as for a wrong order.
    QList<QAction*> bar;
    for (const MenuRow& row : menus) {
        SCOPED_TRACE(row.name);
        auto* menu = Control<QMenu>(*form, row.name);
        ASSERT_NE(menu, nullptr);
        EXPECT_EQ(menu->title().toStdString(), row.title);
        bar.push_back(menu->menuAction());
        QList<QAction*> expected;
        for (const MenuItemRow& item : row.items) {
            auto* action = Control<QAction>(*form, item.name);
            ASSERT_NE(action, nullptr);
            EXPECT_EQ(action->text().toStdString(), item.text);
            EXPECT_EQ(action->shortcut(), QKeySequence(item.shortcut)) << item.name;
            expected.push_back(action);
        }
        QList<QAction*> shown = menu->actions();
        // Separators are actions too. They are taken out so that grouping the items does not count
        // as a difference.
        shown.removeIf([](const QAction* action) { return action->isSeparator(); });
        EXPECT_EQ(shown, expected);
    }
    EXPECT_EQ(form->menuBar()->actions(), bar);
}

TEST_F(WindowTest, HelpIsTheLastMenuAndAboutTellsVersionLicenceCopyrightAndHomepage) {
    const QList<QAction*> bar = form->menuBar()->actions();
    // Gives -1 for a menu that is not in the bar. Help being last is checked against the size of
    // the bar, so it holds for however many menus there are.
    const auto position = [&bar, this](const char* menu) {
        return bar.indexOf(Control<QMenu>(*form, menu)->menuAction());
    };
    // Other menus may join the bar; these three keep their order and Help stays last.
    EXPECT_LT(position("Configuration1"), position("Firmware1"));
    EXPECT_EQ(position("Help1"), bar.size() - 1);
    EXPECT_EQ(Control<QMenu>(*form, "Help1")->title().toStdString(), "&Help");
    EXPECT_EQ(
        Control<QMenu>(*form, "Help1")->actions(),
        (QList<QAction*>{Control<QAction>(*form, "About1"), Control<QAction>(*form, "AboutQt1")}));

    // The box goes to the recording dialogs, so triggering the action does not wait for anyone to
    // close it and the record can be read straight after.
    Control<QAction>(*form, "About1")->trigger();
    QApplication::processEvents();
    ASSERT_EQ(dialogs.record.boxes.size(), 1u);
    const testsupport::ShownBox& about = dialogs.record.boxes.front();
    EXPECT_EQ(about.kind, testsupport::ShownBox::Kind::Information);
    EXPECT_EQ(about.caption, "About Zeptu configurator");
    EXPECT_EQ(about.text,
              "Zeptu configurator 1.03\nConfigures the Zeptu weather-station interface over "
              "USB.\nLicence: MIT\nCopyright \u00a9 2026 The Zeptu configurator "
              "authors\nhttps://github.com/zeptu/configurator");
}

// The menu titles' mnemonics open their menus; the File menu's keys reach their items, Save
// on Ctrl+Shift+S alone.
TEST_F(WindowTest, AltKeysOpenTheMenusAndSaveAsSitsOnCtrlShiftS) {
    const std::pair<Qt::Key, const char*> mnemonics[] = {
        {Qt::Key_F, "File1"},
        {Qt::Key_C, "Configuration1"},
        {Qt::Key_I, "Firmware1"},
        {Qt::Key_H, "Help1"},
    };
    for (const auto& [key, menu] : mnemonics) {
        SCOPED_TRACE(menu);
        // Repeated for each menu, because key shortcuts are matched in the active window and the
        // popup of the round before has taken that role for a while.
        form->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
        QTest::keyClick(form.get(), key, Qt::AltModifier);
        // Waits, since the popup may come up only after further events are handled; reading the
        // active popup at once could find none.
        EXPECT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() != nullptr; }));
        EXPECT_EQ(QApplication::activePopupWidget(), Control<QMenu>(*form, menu));
        // As the user leaves it: Escape closes the menu, a second one leaves the menu bar.
        if (QWidget* popup = QApplication::activePopupWidget()) {
            QTest::keyClick(popup, Qt::Key_Escape);
        }
        // Stops the test here if the popup stays up, as the next Alt key would then go to the open
        // menu instead of the window.
        ASSERT_TRUE(QTest::qWaitFor([] { return QApplication::activePopupWidget() == nullptr; }));
        QTest::keyClick(form->menuBar(), Qt::Key_Escape);
    }

    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    // Without Shift the key must do nothing, so the count of dialogs is still 0. It is read before
    // the second key, or the one dialog expected there could have come from either.
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier);
    QApplication::processEvents();
    EXPECT_EQ(files.saveDialogsShown, 0);
    QTest::keyClick(form.get(), Qt::Key_S, Qt::ControlModifier | Qt::ShiftModifier);
    QApplication::processEvents();
    EXPECT_EQ(files.saveDialogsShown, 1);
}

// The memo starts empty, can be typed in and hides both scroll bars. The progress bar starts at 0
// of 100, along the bottom edge of its parent: full width and 17 pixels high.
TEST_F(WindowTest, MemoAndProgressBarStartAsTheLogAndAnEmptyBar) {
    auto* memo = Control<QPlainTextEdit>(*form, "Memo1");
    ASSERT_NE(memo, nullptr);
    EXPECT_EQ(memo->geometry(), QRect(0, 280, 537, 89));
    EXPECT_EQ(memo->toPlainText().toStdString(), "");
    EXPECT_EQ(memo->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(memo->isReadOnly());

    auto* bar = Control<QProgressBar>(*form, "ProgressBar1");
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->minimum(), 0);
    EXPECT_EQ(bar->maximum(), 100);
    EXPECT_EQ(bar->value(), 0);
    // The bar is measured against its parent instead of fixed numbers, so the same formula also
    // serves after a resize.
    const QWidget* client = bar->parentWidget();
    EXPECT_EQ(bar->geometry(), QRect(0, client->height() - 17, client->width(), 17));
}

TEST_F(WindowTest, OnlyTheProgressBarFollowsAResize) {
    auto* pages = Control<QTabWidget>(*form, "PageControl1");
    auto* memo = Control<QPlainTextEdit>(*form, "Memo1");
    auto* bar = Control<QProgressBar>(*form, "ProgressBar1");
    // Grows both ways, so a page control or log tied to either edge would move or stretch and fail
    // the fixed rectangles below.
    form->resize(form->width() + 150, form->height() + 120);
    QApplication::processEvents();
    const QWidget* client = bar->parentWidget();
    EXPECT_EQ(bar->geometry(), QRect(0, client->height() - 17, client->width(), 17));
    // Proves that the resize took place. The whole frame is 547 wide before, so a bar wider than
    // 600 is possible only after it, while the formula above would also hold for a window that had
    // not changed.
    EXPECT_GT(bar->width(), 600);
    EXPECT_EQ(pages->geometry(), QRect(0, 0, 537, 273));
    EXPECT_EQ(memo->geometry(), QRect(0, 280, 537, 89));
}

// ---- Accessibility and keyboard -------------------------------------------------------------

QString AccessibleName(QWidget* widget) {
    // The interface belongs to Qt and is not deleted here. A control that was not found gives no
    // interface and so an empty name, which the callers report as a mismatch.
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
    return accessible == nullptr ? QString() : accessible->text(QAccessible::Name);
}

// Samples at least one field of each labelled row by its exact name, then checks that all 45 edits
// have a name and that no page holds the same name twice.
TEST_F(WindowTest, AccessibilityNamesEveryFieldByItsLabel) {
    const std::pair<const char*, const char*> names[] = {
        {"Edit1", "Device IP: octet 1"},
        {"Edit4", "Device IP: octet 4"},
        {"Edit5", "Device netmask: octet 1"},
        {"Edit12", "Device gateway: octet 4"},
        {"Edit13", "Year:"},
        {"Edit17", "Min:"},
        {"Edit18", "Station ID:"},
        {"Edit19", "Password:"},
        {"Edit20", "Server IP: octet 1"},
        {"Edit44", "Weather send rate [min]:"},
        {"Edit24", "APRS-IS username:"},
        {"Edit25", "APRS-IS password:"},
        {"Edit26", "IP1: octet 1"},
        {"Edit30", "IP1: port"},
        {"Edit39", "IP3: octet 4"},
        {"Edit40", "IP3: port"},
        {"Edit41", "Latitude:"},
        {"Edit42", "Longitude:"},
        {"Edit43", "Comment:"},
        {"Edit45", "Weather send rate [min]:"},
    };
    for (const auto& [control, name] : names) {
        EXPECT_EQ(AccessibleName(Control<QWidget>(*form, control)).toStdString(), name) << control;
    }
    // On Linux a combo box's accessible name is its text; its label is a relation.
    for (const auto& [control, label] :
         {std::pair{"ComboBox1", "Weather station:"}, std::pair{"ComboBox2", "Weather service:"}}) {
        QAccessibleInterface* combo =
            QAccessible::queryAccessibleInterface(Control<QWidget>(*form, control));
        ASSERT_NE(combo, nullptr);
        QStringList labels;
        // The label relation yields the widgets that label the box, and their own names are
        // compared, so exactly one label with that text must be attached.
        for (const auto& [other, relation] : combo->relations(QAccessible::Label)) {
            labels.append(other->text(QAccessible::Name));
        }
        EXPECT_EQ(labels, QStringList{label}) << control;
    }
    // Every field can be told apart from the others on its page.
    std::set<std::pair<QString, QString>> perPage;
    // Names may repeat across pages: Edit44 and Edit45 are both called "Weather send rate [min]:",
    // one on TabSheet2 and one on TabSheet3. The key is therefore the page together with the name.
    for (int number = 1; number <= 45; ++number) {
        QLineEdit* edit = EditControl(*form, number);
        const QString name = AccessibleName(edit);
        EXPECT_FALSE(name.isEmpty()) << number;
        EXPECT_TRUE(perPage.insert({edit->parentWidget()->objectName(), name}).second)
            << name.toStdString();
    }
}

// Walks Qt's focus chain once round from the log. The chain also holds the widgets of pages that
// are not shown, so one walk covers the whole window without changing tabs.
TEST_F(WindowTest, TabOrderRunsFromTheLogToThePagesAndRowByRow) {
    // The list grows to 50 names: these 4, 12 edits, the check box, 12 more edits with Edit44
    // after Edit23, then Edit24 to Edit43 and last Edit45.
    std::vector<std::string> expected = {"Memo1", "PageControl1", "ComboBox1", "ComboBox2"};
    for (int n = 1; n <= 12; ++n) expected.push_back("Edit" + std::to_string(n));
    expected.push_back("CheckBox1");
    for (int n : {13, 14, 15, 16, 17, 18, 19, 20, 21, 22, 23, 44}) {
        expected.push_back("Edit" + std::to_string(n));
    }
    for (int n = 24; n <= 43; ++n) expected.push_back("Edit" + std::to_string(n));
    expected.push_back("Edit45");
    // The same names as a set, used below to find out which control a focusable inner widget
    // belongs to.
    const std::set<std::string> named(expected.begin(), expected.end());

    std::vector<std::string> order;
    QWidget* start = Control<QWidget>(*form, "Memo1");
    QWidget* widget = start;
    do {
        // A widget with a focus proxy hands its focus on; the proxy stands in the chain itself.
        // The tab bar's scroll buttons show only when the tabs overflow, which they never do.
        const bool tabScroller = qobject_cast<QTabBar*>(widget->parentWidget()) != nullptr;
        if ((widget->focusPolicy() & Qt::TabFocus) && widget->focusProxy() == nullptr &&
            !tabScroller) {
            // Name a control's inner parts (a combo's edit, the page control's tab bar) after it.
            const QWidget* owner = widget;
            // Climbs from the widget to the nearest parent with an expected name. A widget outside
            // all of them ends at null and is left out of the order.
            while (owner != nullptr && !named.contains(owner->objectName().toStdString())) {
                owner = owner->parentWidget();
            }
            if (owner != nullptr) {
                const std::string name = owner->objectName().toStdString();
                // Parts of one control that follow each other count once: a combo box and its edit
                // give one "ComboBox1". If the chain comes back to a control later, the name is
                // added again and the comparison fails.
                if (order.empty() || order.back() != name) order.push_back(name);
            }
        }
        widget = widget->nextInFocusChain();
    } while (widget != start && order.size() <= expected.size());
    // The loop stops when it is back at the log or as soon as it holds one name too many, so a
    // chain that never returns to the log still ends and is reported here.
    EXPECT_EQ(order, expected);
}

// ---- Typing limits --------------------------------------------------------------------------

TEST_F(WindowTest, AFourthDigitIsRefusedInEdit1ButAnyLengthIsTakenInEdit20) {
    QLineEdit* ip = EditControl(*form, 1);
    // Puts the cursor behind "192", so the key would make "1924" and the refusal is due to the
    // length alone.
    ip->setCursorPosition(3);
    QTest::keyClicks(ip, "4");
    EXPECT_EQ(ip->text().toStdString(), "192");

    // Edit20 has limit 0 in kEditRows, so it takes all 13 digits.
    QLineEdit* server = EditControl(*form, 20);
    server->clear();
    QTest::keyClicks(server, "1234567890123");
    EXPECT_EQ(server->text().toStdString(), "1234567890123");
}

// Types three characters more than the limit into each emptied field and expects the surplus to be
// dropped. Edit14 with limit 2 is sent five sevens and keeps "77".
TEST_F(WindowTest, EveryLimitedFieldTakesExactlyItsLimitFromTheKeyboard) {
    Control<QCheckBox>(*form, "CheckBox1")->setChecked(false);  // the date fields take typing
    for (const EditRow& row : kEditRows) {
        // Fields without a limit have nothing to refuse here; Edit20 stands for them in the test
        // above.
        if (row.maxLength == 0) continue;
        SCOPED_TRACE("Edit" + std::to_string(row.number));
        QLineEdit* edit = EditControl(*form, row.number);
        edit->clear();
        QTest::keyClicks(edit, QString(row.maxLength + 3, '7'));
        EXPECT_EQ(edit->text(), QString(row.maxLength, '7'));
    }
}

// Values coming from a file or a device may be longer than what can be typed. They must be shown
// and given back unchanged, while the limit goes on holding for the keyboard.
TEST_F(WindowTest, TextSetByTheProgramIsShownWholeAndTypingStillCannotLengthenIt) {
    config::FormFields fields = form->TakeFormFields();
    // Three characters for Edit44, whose typing limit is 2.
    fields.Text(FieldId::WuSendRate) = "255";
    fields.Text(FieldId::AprsServer1Port) = "65535";
    // One character more than the limit of 24 that Edit18 has for typing.
    fields.Text(FieldId::WuStationId) =
        std::string(25, 'S');  // a stored text without its zero byte
    form->ApplyFormFields(fields);
    EXPECT_EQ(form->TakeFormFields(), fields);

    QLineEdit* rate = EditControl(*form, 44);
    EXPECT_EQ(rate->text().toStdString(), "255");
    rate->setCursorPosition(3);
    QTest::keyClicks(rate, "9");
    EXPECT_EQ(rate->text().toStdString(), "255");
    // Deleting has to work in a text that is over its limit, or the user could never correct it.
    // Here "255" becomes "25", which is exactly the limit of 2, so the next digit is refused
    // again.
    QTest::keyClick(rate, Qt::Key_Backspace);
    EXPECT_EQ(rate->text().toStdString(), "25");
    QTest::keyClicks(rate, "9");
    EXPECT_EQ(rate->text().toStdString(), "25");
    EXPECT_EQ(EditControl(*form, 18)->text().size(), 25);
}

// ---- Date and time, CheckBox1 ---------------------------------------------------------------

struct DateTimeRow {
    // Becomes part of the test's name, so it may hold only letters, digits and underscores.
    const char* what;
    std::int64_t seconds;
    const char* timeZone;  // TZ of the PC while the window starts (POSIX and Windows form)
    // In the order of kDateControls: year, month, day, hour, minute.
    std::array<const char*, 5> shown;
};

// Sets the C library's time zone (TZ), or unsets it for nullptr.
void SetTimeZone(const char* timeZone) {
#if defined(_WIN32)
    // On Windows an empty value removes the variable, which serves the null case.
    _putenv_s("TZ", timeZone != nullptr ? timeZone : "");
    _tzset();
#else
    if (timeZone != nullptr) {
        setenv("TZ", timeZone, 1);
    } else {
        unsetenv("TZ");
    }
    // Makes the C library read TZ again. Without it, local time could go on being worked out with
    // the zone read earlier.
    tzset();
#endif
}

// Runs the window under another time zone and another clock for each row. The zone belongs to the
// whole process, so the old one is saved before the change and put back afterwards; otherwise
// later tests would run in the last row's zone.
class DateTimeTest : public WindowTest, public ::testing::WithParamInterface<DateTimeRow> {
  protected:
    void SetUp() override {
        // Copied into a string because the pointer from getenv may stop being valid once the
        // variable is changed, which the next step does.
        if (const char* previous = std::getenv("TZ")) m_previousTz = previous;
        SetTimeZone(GetParam().timeZone);
        clock.Set(GetParam().seconds);
        // Comes last: the window takes its date and time while it is being built, so a clock or
        // zone set after this would not be seen in the fields.
        WindowTest::SetUp();
    }
    void TearDown() override { SetTimeZone(m_previousTz ? m_previousTz->c_str() : nullptr); }

  private:
    // Empty when TZ was not set at all, in which case TearDown removes the variable instead of
    // setting it to an empty text.
    std::optional<std::string> m_previousTz;
};

// The expected texts are UTC, although the zone of the PC differs in three of the four rows. A
// window that used local time would show 1 March, 0:30 in the first row instead of 29 February,
// 22:30.
TEST_P(DateTimeTest, FieldsShowTheUtcDateAndTimeWithoutLeadingZeros) {
    for (std::size_t i = 0; i < std::size(kDateControls); ++i) {
        EXPECT_EQ(Text(kDateControls[i]).toStdString(), GetParam().shown.at(i)) << kDateControls[i];
    }
}

// In these zone texts the sign counts against UTC: "ZZT-2" is two hours ahead and "ZZT+5" five
// hours behind. Midnight on 31 December in the last row is thus still 19:00 on 30 December on that
// PC, so day and hour both tell the two readings apart.
INSTANTIATE_TEST_SUITE_P(
    Clock, DateTimeTest,
    ::testing::Values(
        // 00:30 local on 1 March, two hours ahead of UTC: still February in UTC.
        DateTimeRow{"LeapYearMarchFirstTwoHoursAhead",
                    UtcSeconds(2024y / February / 29, 22h, 30min),
                    "ZZT-2",
                    {"2024", "2", "29", "22", "30"}},
        DateTimeRow{"MarchFirstTwoHoursAhead",
                    UtcSeconds(2023y / February / 28, 22h, 30min),
                    "ZZT-2",
                    {"2023", "2", "28", "22", "30"}},
        DateTimeRow{"JanuaryMorning",
                    UtcSeconds(2025y / January / 7, 9h, 5min),
                    "UTC0",
                    {"2025", "1", "7", "9", "5"}},
        DateTimeRow{"MidnightWestOfUtc",
                    UtcSeconds(2012y / December / 31, 0h, 0min),
                    "ZZT+5",
                    {"2012", "12", "31", "0", "0"}}),
    [](const auto& info) { return std::string(info.param.what); });

TEST_F(WindowTest, CheckBox1EnablesAndDisablesTheDateFieldsKeepingTheirTexts) {
    auto* box = Control<QCheckBox>(*form, "CheckBox1");
    std::vector<QString> before;
    for (const char* date : kDateControls) before.push_back(Text(date));

    // A real click, so that the box's own signal switches the fields as it does for a user.
    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_FALSE(box->isChecked());
    for (std::size_t i = 0; i < std::size(kDateControls); ++i) {
        EXPECT_TRUE(Control<QLineEdit>(*form, kDateControls[i])->isEnabled()) << kDateControls[i];
        EXPECT_EQ(Text(kDateControls[i]), before.at(i));
    }
    // Typed while the fields are enabled. The year has to survive the box being checked again, so
    // disabling the fields must not fill them from the clock anew.
    QLineEdit* year = Control<QLineEdit>(*form, kDateControls[0]);
    year->clear();
    QTest::keyClicks(year, "2030");

    QTest::mouseClick(box, Qt::LeftButton);
    EXPECT_TRUE(box->isChecked());
    for (const char* date : kDateControls) {
        EXPECT_FALSE(Control<QLineEdit>(*form, date)->isEnabled()) << date;
    }
    EXPECT_EQ(Text(kDateControls[0]).toStdString(), "2030");
    EXPECT_TRUE(form->TakeFormFields().usePcClock);
}

// ---- The log and the progress bar adapters --------------------------------------------------

TEST_F(WindowTest, LogLinesFollowTheEmptyFirstLineAndNeverJoinWhatTheUserTyped) {
    auto* memo = Control<QPlainTextEdit>(*form, "Memo1");
    // A second log adapter on the window's own memo, so Append can be called directly without
    // running a command.
    app::QtStatusLog log(*memo);
    const text::Message notFound = text::Message::Verbatim("Zeptu not found.");
    log.Append(notFound);
    // Append starts a new line before its text instead of ending the line after it, which is where
    // the empty first line comes from.
    EXPECT_EQ(memo->toPlainText().toStdString(), "\nZeptu not found.");
    // The keys land behind the logged text, on the same line. The next logged line must still
    // begin on a line of its own, since the break is put in front of it.
    QTest::keyClicks(memo, "note");
    log.Append(notFound);
    EXPECT_EQ(memo->toPlainText().toStdString(), "\nZeptu not found.note\nZeptu not found.");
}

// One key that leaves the log and the place where the focus must be afterwards.
struct LeaveLogRow {
    const char* what;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* focused;  // the control that has the focus next (or holds the focused part)
};

// Keyboard users are not trapped in the log: Tab and Shift+Tab move on as from any field, and
// no tab character is typed.
TEST_F(WindowTest, TabAndShiftTabMoveTheFocusOutOfTheLog) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* memo = Control<QPlainTextEdit>(*form, "Memo1");
    const LeaveLogRow rows[] = {
        {"Tab", Qt::Key_Tab, Qt::NoModifier, "PageControl1"},
        // Back from the first control of the window to the last field of the page shown.
        {"ShiftTab", Qt::Key_Backtab, Qt::ShiftModifier, "Edit45"},
    };
    for (const LeaveLogRow& row : rows) {
        SCOPED_TRACE(row.what);
        // Both rows start from the log again, as the key before has moved the focus away.
        memo->setFocus();
        ASSERT_TRUE(memo->hasFocus());
        QTest::keyClick(memo, row.key, row.modifiers);
        const QWidget* focused = QApplication::focusWidget();
        const auto* expected = Control<QWidget>(*form, row.focused);
        // The focus may land on an inner part, such as the tab bar inside PageControl1, so being
        // inside the expected control counts too.
        EXPECT_TRUE(focused == expected || expected->isAncestorOf(focused))
            << (focused != nullptr ? focused->objectName().toStdString() : "nothing");
        // A Tab taken as typing would leave a tab character in the text.
        EXPECT_EQ(memo->toPlainText().toStdString(), "");
    }
}

// The log stays open to typing, but Ctrl+Z takes back no line a command logged (nor anything
// else: the log keeps no undo steps).
TEST_F(WindowTest, CtrlZTakesBackNoLogLine) {
    // With this backend a read ends with a log line and needs no device, which gives the log real
    // lines from real commands.
    testsupport::FailingInitBackend failing;
    app::TForm1 window(clock, failing, &dialogs, &files);
    window.show();
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // Each of the two runs is waited for to its end, so exactly two lines stand in the log when
    // the typing starts.
    for (int i = 0; i < 2; ++i) apptest::RunToEnd(window, &app::TForm1::Readfromdevice1Click);
    auto* memo = Control<QPlainTextEdit>(window, "Memo1");
    ASSERT_EQ(apptest::LogLines(window).size(), 2u);
    EXPECT_FALSE(memo->isReadOnly());
    EXPECT_FALSE(memo->isUndoRedoEnabled());

    memo->setFocus();
    memo->moveCursor(QTextCursor::End);
    // Typed text comes on top of the logged lines, so an undo would have both kinds of change to
    // take back.
    QTest::keyClicks(memo, " note");
    const QString typed = memo->toPlainText();
    EXPECT_TRUE(typed.endsWith(" note"));
    // Four presses are more than the two logged lines and the typed note would need as steps, yet
    // the text must stay exactly the same.
    for (int i = 0; i < 4; ++i) QTest::keyClick(memo, Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(memo->toPlainText(), typed);
    EXPECT_EQ(memo->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(memo->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

TEST_F(WindowTest, ProgressKeepsItsRangeAndAnEmptyRangeShowsAnEmptyBar) {
    auto* bar = Control<QProgressBar>(*form, "ProgressBar1");
    // Put on the window's bar directly; the adapter keeps the range and position that the worker's
    // calls refer to, and the checks compare those with what the bar shows.
    app::QtProgressIndicator progress(*bar);
    progress.Start(64);
    progress.Advance();
    EXPECT_EQ(progress.Position(), 1);
    EXPECT_EQ(bar->maximum(), 64);
    EXPECT_EQ(bar->value(), 1);

    // An empty firmware file: range 0..0. A QProgressBar with such a range would spin as busy.
    progress.Start(0);
    // The adapter reports the range it was given, while the bar keeps a range that is not empty
    // and stands at its start. The two therefore differ on purpose for a total of 0.
    EXPECT_EQ(progress.Max(), 0);
    EXPECT_EQ(progress.Position(), 0);
    EXPECT_GT(bar->maximum(), bar->minimum());
    EXPECT_EQ(bar->value(), bar->minimum());
}

// Only the stretch of the bar where the end of its fill moved is drawn again: after each batch of
// steps the screen shows what a repaint of the whole bar shows. Short and long ranges, batches of
// one step and of many, the end of the range, back to 0, and a new range over an old one.
TEST_F(WindowTest, TheBarOnScreenIsTheBarDrawnWhole) {
    auto* bar = Control<QProgressBar>(*form, "ProgressBar1");
    app::QtProgressIndicator progress(*bar);
    // Lets the pending drawing happen and then takes the bar's rectangle from the screen. The
    // picture shows what was really drawn, whereas rendering the widget afresh would hide stale
    // pixels.
    const auto onScreen = [&] {
        QApplication::processEvents();  // the window draws what is pending
        const QPoint at = bar->mapTo(form.get(), QPoint(0, 0));
        return form->screen()
            ->grabWindow(form->winId(), at.x(), at.y(), bar->width(), bar->height())
            .toImage();
    };
    // Takes the picture left by drawing in parts, redraws the whole bar and takes a second one.
    // Any stretch that was not updated in the first shows as a difference. The order matters,
    // because after the repaint the first state is gone.
    const auto expectDrawnWhole = [&](const std::string& when) {
        const QImage shown = onScreen();
        ASSERT_FALSE(shown.isNull());
        bar->repaint();
        EXPECT_EQ(shown, onScreen()) << when;
    };
    struct Row {
        int total;
        int batch;  // steps drawn together
    };
    // The totals are mostly no multiples of the batch, so a short last batch occurs: 64 by 3 ends
    // with one step, 1696 by 41 ends with 15 after 41 full batches, and 5 by 2 goes 2, 2, 1.
    for (const Row row : {Row{7, 1}, Row{64, 3}, Row{1696, 41}, Row{5, 2}}) {
        const std::string name = std::to_string(row.total) + " by " + std::to_string(row.batch);
        progress.Start(row.total);
        expectDrawnWhole(name + ", started");
        for (int done = 0; done < row.total;) {
            // Steps between HoldDisplay and ShowHeld appear on the bar together, which makes the
            // end of the fill jump by a whole batch.
            progress.HoldDisplay();
            // Stops at the batch size or at the end of the range, whichever comes first, and moves
            // the outer loop's count along with it.
            for (int step = 0; step < row.batch && done < row.total; ++step, ++done) {
                progress.Advance();
            }
            progress.ShowHeld();
            expectDrawnWhole(name + ", at " + std::to_string(done));
        }
        if (row.total == 5) continue;  // the next range starts over a full bar
        progress.Finish();
        expectDrawnWhole(name + ", finished");
    }
}

// ---- The worker's ports ----------------------------------------------------------------------

// What a command on the worker makes reaches the window whole and in order: lines, progress
// calls and shown fields in batches, every box after exactly the lines before it.
TEST_F(WindowTest, WorkerPortsDeliverEveryEventInOrderAndBoxesAfterTheLinesBeforeThem) {
    auto* memo = Control<QPlainTextEdit>(*form, "Memo1");
    auto* bar = Control<QProgressBar>(*form, "ProgressBar1");
    app::QtStatusLog log(*memo);
    app::QtProgressIndicator progress(*bar);
    std::vector<std::pair<std::size_t, int>> fieldsShown;  // (lines, Edit18 length) when shown
    // Called when a fields event is delivered. Noting how many lines the log holds at that moment
    // shows where in the order the event arrived.
    app::PortEventQueue queue(log, progress, [&](const config::FormFields& fields) {
        fieldsShown.emplace_back(apptest::LogLines(*form).size(),
                                 fields.Text(FieldId::WuStationId).size());
    });
    app::QueuedStatusLog workerLog(queue);
    app::QueuedProgressIndicator workerProgress(queue);
    // Passes the worker's boxes on to the window's dialogs and holds the worker until they are
    // answered, so their result can be returned on the worker.
    app::BlockingDialogs workerDialogs(queue, dialogs);
    std::vector<std::size_t> linesAtBoxes;
    std::vector<int> positionsAtBoxes;
    // Runs while a box is up. The numbers taken here are what the user would see behind the box:
    // all lines and steps made before it, and none made after it.
    dialogs.whileShown = [&] {
        linesAtBoxes.push_back(apptest::LogLines(*form).size());
        positionsAtBoxes.push_back(progress.Position());
    };
    dialogs.record.chosenFile = "/tmp/firmware.bin";

    constexpr int kPages = 500;
    std::optional<std::string> chosen;
    queue.Start();
    // Set by the worker and polled by the window's thread, hence atomic.
    std::atomic<bool> done = false;
    std::thread worker([&] {
        workerProgress.Start(kPages);
        for (int page = 1; page <= kPages; ++page) {
            workerLog.Append(text::Message::Verbatim("Page " + std::to_string(page)));
            workerProgress.Advance();
            // Comes after the line and the step of page 100, so the box must find 100 lines and
            // position 100.
            if (page == 100) workerDialogs.PlainBox("after 100");
            if (page == 250) {
                config::FormFields fields;
                // The text is 250 characters long, so its length alone identifies the fields that
                // arrive.
                fields.Text(FieldId::WuStationId) =
                    std::string(static_cast<std::size_t>(page), 'x');
                // Pushed right after the line of page 250, which is why the callback has to count
                // exactly 250 lines, whatever batches the queue forms.
                queue.PushFields(fields);
            }
        }
        workerProgress.Advance();  // held within the range, as the bar holds it
        chosen = workerDialogs.OpenFileDialog();
        workerLog.Append(text::Message::Verbatim("last"));
        done = true;
    });
    // Waiting this way keeps the event loop of the window's thread running. The worker stands
    // still at each box until this thread has shown it, so joining at once would leave both
    // waiting for each other. The limit is one minute.
    const bool ended = QTest::qWaitFor([&] { return done.load(); }, 60000);
    worker.join();
    // The worker may be done while its last events are still in the queue. Stopping the queue and
    // then flushing it delivers them, so the line "last" is in the log before it is read below.
    queue.Stop();
    queue.Flush();
    // Checked after the join, because leaving the test with a thread still joinable would end the
    // whole program.
    ASSERT_TRUE(ended);

    std::vector<std::string> expected;
    for (int page = 1; page <= kPages; ++page) expected.push_back("Page " + std::to_string(page));
    expected.push_back("last");
    EXPECT_EQ(apptest::LogLines(*form), expected);
    EXPECT_EQ(linesAtBoxes, (std::vector<std::size_t>{100, kPages}));
    EXPECT_EQ(fieldsShown, (std::vector<std::pair<std::size_t, int>>{{250, 250}}));
    // The second box, the file dialog, comes after 501 calls of Advance but finds position 500,
    // the end of the range.
    EXPECT_EQ(positionsAtBoxes, (std::vector<int>{100, kPages}));
    EXPECT_EQ((std::array{progress.Min(), progress.Max(), progress.Position()}),
              (std::array{0, kPages, kPages}));
    EXPECT_EQ(bar->value(), kPages);
    EXPECT_EQ(chosen, std::optional<std::string>("/tmp/firmware.bin"));
}

// A box that throws on the window's thread throws on the worker, not into Qt's event loop.
TEST_F(WindowTest, AnExceptionFromABoxReachesTheWorker) {
    auto* memo = Control<QPlainTextEdit>(*form, "Memo1");
    app::QtStatusLog log(*memo);
    app::QtProgressIndicator progress(*Control<QProgressBar>(*form, "ProgressBar1"));
    // No fields are pushed in this test, so there is no callback for them.
    app::PortEventQueue queue(log, progress, nullptr);
    app::BlockingDialogs workerDialogs(queue, dialogs);
    dialogs.whileShown = [] { throw std::runtime_error("box failed"); };
    std::atomic<bool> done = false;
    // A plain string is enough: the worker writes it and this thread reads it after the join.
    std::string caught;
    std::thread worker([&] {
        // The exception has to arrive at this call as if the box had run on the worker itself. It
        // is caught here because one that leaves a thread's function ends the program.
        try {
            workerDialogs.ErrorBox("x");
        } catch (const std::runtime_error& error) {
            caught = error.what();
        }
        done = true;
    });
    const bool ended = QTest::qWaitFor([&] { return done.load(); }, 60000);
    worker.join();
    ASSERT_TRUE(ended);
    EXPECT_EQ(caught, "box failed");
}

// ---- The standard error box ------------------------------------------------------------------

// Whatever ended a command, the user sees exactly one error box, and a box that cannot be shown
// throws nothing further.
TEST(StandardErrorBoxTest, EveryExceptionGivesOneErrorBoxAndAFailingBoxThrowsNothing) {
    struct Row {
        const char* what;
        // A pointer to the exception, so that a thrown int can stand in the same table as a
        // std::exception.
        std::exception_ptr failure;
        // What the box must say. In the first row this is the exception's message with a full stop
        // added.
        std::string text;
    };
    const Row rows[] = {
        {"a conversion error",
         std::make_exception_ptr(std::runtime_error("'abc' is not a valid integer value")),
         "'abc' is not a valid integer value."},
        {"not a std::exception", std::make_exception_ptr(42), ""},
    };
    for (const Row& row : rows) {
        apptest::HookedDialogs dialogs;
        app::ShowStandardError(dialogs, row.failure);
        EXPECT_EQ(dialogs.record.boxes, (std::vector<testsupport::ShownBox>{
                                            {testsupport::ShownBox::Kind::Error, row.text, ""}}))
            << row.what;

        // Set only now, so that the first call above had a box that worked.
        dialogs.whileShown = [] { throw std::runtime_error("box failed"); };
        EXPECT_NO_THROW(app::ShowStandardError(dialogs, row.failure)) << row.what;
        // Two boxes in all, one from each call: the second is recorded although it threw, and no
        // further box was put up to report that.
        EXPECT_EQ(dialogs.record.boxes.size(), 2U) << row.what;
    }
}

// ---- The File menu ---------------------------------------------------------------------------

class FileMenuTest : public WindowTest {
  protected:
    // Fields unlike the defaults, with both passwords and a manual date. Every server row is
    // filled: an image stores an empty row as zeros, which open as "0".
    config::FormFields Typed() const {
        config::FormFields fields = form->TakeFormFields();
        const char* const servers[] = {"57", "1", "2",  "3", "14580", "10", "0", "0",
                                       "2",  "1", "10", "0", "0",     "3",  "2"};
        for (std::size_t i = 0; i < 15; ++i) {
            // Counts on from the first server field, so the 15 server fields must stand next to
            // each other in kTextFields in that same order.
            fields.Text(config::kTextFields[config::IndexOf(FieldId::AprsServer1Ip1) + i]) =
                servers[i];
        }
        fields.Item(FieldId::StationType) = 4;
        fields.Item(FieldId::WeatherService) = 1;
        fields.Text(FieldId::WuStationId) = "KXYZ1";
        // Holds a letter outside ASCII, so the round trip through a file also covers the encoding
        // of texts.
        fields.Text(FieldId::WuPassword) = "w\u00fc-secret";
        fields.Text(FieldId::AprsUsername) = "N0CALL";
        fields.Text(FieldId::AprsPassword) = "12345";
        fields.Text(FieldId::WuSendRate) = "7";
        // With the PC clock off the date fields count, so the checks on refused fields reach the
        // year as well.
        fields.usePcClock = false;
        fields.Text(FieldId::Year) = "2020";
        return fields;
    }

    // `fields` with every field an open can set changed; the date and CheckBox1 stay.
    static config::FormFields Changed(config::FormFields fields) {
        // The two indices and the texts below differ from what Typed sets. If opening a file did
        // nothing, the comparison with the typed fields would fail.
        fields.Item(FieldId::StationType) = 0;
        fields.Item(FieldId::WeatherService) = 0;
        for (const FieldId id :
             {FieldId::DeviceIp1, FieldId::WuStationId, FieldId::WuPassword, FieldId::AprsUsername,
              FieldId::AprsPassword, FieldId::AprsComment, FieldId::WuSendRate}) {
            fields.Text(id) = "9";
        }
        return fields;
    }

    // Names without their folder, in no fixed order, which suits the callers: they check that the
    // folder is empty.
    std::vector<std::string> SavedFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(dir.Dir())) {
            names.push_back(entry.path().filename().string());
        }
        return names;
    }

    // Read as binary so that no line ends are converted and the length is that of the file; an
    // image is recognised by its 2048 bytes. A file that cannot be opened gives an empty text.
    static std::string Content(const std::string& path) {
        std::ifstream file(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>()};
    }

    testsupport::TempDir dir;
};

struct SaveRow {
    const char* what;
    // What the user picked, relative to the test's folder, before any extension is added.
    const char* chosen;
    config::ConfigurationKind kind;
    // Where the file must be found, also relative to the test's folder.
    const char* saved;
    // Which content to expect: an image of 2048 bytes, or a text that starts with a brace.
    bool image;
};

// Save writes the kind the dialog's type list names, unless the chosen name says otherwise;
// opening the file shows the saved fields again, an image as a read from the device shows it.
TEST_F(FileMenuTest, SavedFieldsOpenAgainAsJsonOrImageByTheChosenTypeOrExtension) {
    using Kind = config::ConfigurationKind;
    // An extension in the chosen name wins over the type in the list, and the type decides when
    // there is none. In the last row the dot belongs to the folder, so "station" still counts as a
    // name without extension and gets ".bin".
    const SaveRow rows[] = {
        {"JsonWithoutExtension", "station", Kind::Json, "station.json", false},
        {"ImageWithoutExtension", "station", Kind::Image, "station.bin", true},
        {"BinExtensionUnderJsonType", "station.bin", Kind::Json, "station.bin", true},
        {"JsonExtensionUnderImageType", "station.json", Kind::Image, "station.json", false},
        {"DottedFolderImage", "my.configs/station", Kind::Image, "my.configs/station.bin", true},
    };
    // Made beforehand for the last row, whose file goes into this folder.
    std::filesystem::create_directory(dir.Dir() / "my.configs");
    const config::FormFields typed = Typed();
    for (const SaveRow& row : rows) {
        SCOPED_TRACE(row.what);
        const std::string path = dir.Path(row.saved);
        // Several rows end in the same file: two in station.bin and two in station.json. Without
        // removing it, the check that the file exists could be met by the row before.
        std::filesystem::remove(path);
        form->ApplyFormFields(typed);
        files.saveChoice = ports::SaveChoice{dir.Path(row.chosen), row.kind};

        apptest::Trigger(*form, "Saveconfigurationas1");

        ASSERT_TRUE(std::filesystem::exists(path));
        const std::string content = Content(path);
        if (row.image) {
            EXPECT_EQ(content.size(), 2048u);
        } else {
            EXPECT_EQ(content.substr(0, 1), "{");
        }
        EXPECT_EQ(apptest::LogLines(*form).back(), "Configuration saved to " + path);

        const config::FormFields changed = Changed(typed);
        // Overwrites the fields between saving and opening, so that what the form shows at the end
        // must have come from the file.
        form->ApplyFormFields(changed);
        files.openChoice = path;
        apptest::Trigger(*form, "Openconfiguration1");

        if (row.image) {
            // Decodes the saved bytes directly, onto the same changed fields the form held.
            // Opening an image must then show just what ShowConfigImage gives, the way a read is
            // shown.
            config::ConfigImage image{};
            std::copy(content.begin(), content.end(), image.begin());
            config::FormFields shown = changed;
            ASSERT_TRUE(config::ShowConfigImage(image, shown));
            EXPECT_EQ(form->TakeFormFields(), shown);
        }
        EXPECT_EQ(form->TakeFormFields(), typed);
        EXPECT_EQ(apptest::LogLines(*form).back(), "Configuration loaded from " + path);
    }
    // One dialog for each of the five rows: a save or an open never asks twice.
    EXPECT_EQ(files.saveDialogsShown, 5);
    EXPECT_EQ(files.openDialogsShown, 5);
    EXPECT_TRUE(dialogs.record.boxes.empty());
}

// A field "Write to device" refuses is refused by Save with the very same box; nothing is saved.
TEST_F(FileMenuTest, SaveRefusesABadFieldWithTheBoxWriteToDeviceShows) {
    // One send rate above its range, one text that is no number and one octet above 255, so that
    // different kinds of refusal are compared.
    const std::pair<FieldId, const char*> badFields[] = {
        {FieldId::AprsSendRate, "61"}, {FieldId::WuSendRate, "abc"}, {FieldId::DeviceIp1, "256"}};
    for (const auto& [id, text] : badFields) {
        SCOPED_TRACE(config::FieldName(id) + " = " + text);
        config::FormFields fields = Typed();
        fields.Text(id) = text;
        form->ApplyFormFields(fields);
        // Emptied so that the count below covers this field's save alone.
        dialogs.record.boxes.clear();
        files.saveChoice = ports::SaveChoice{dir.Path("bad.json"), config::ConfigurationKind::Json};

        apptest::Trigger(*form, "Saveconfigurationas1");
        // Copied before the record is cleared for the second command; the two lists are then
        // compared as a whole, kind and caption included.
        const std::vector<testsupport::ShownBox> saveBoxes = dialogs.record.boxes;
        dialogs.record.boxes.clear();
        apptest::RunToEnd(*form, &app::TForm1::Writetodevice1Click);

        ASSERT_EQ(saveBoxes.size(), 1u);
        EXPECT_EQ(saveBoxes, dialogs.record.boxes);
        EXPECT_TRUE(SavedFiles().empty());
        EXPECT_TRUE(apptest::LogLines(*form).empty());  // refused before the device is looked for
    }
}

// A field with a text that is refused, the control that shows it and the page on which that
// control stands.
struct RefusedFieldRow {
    FieldId id;
    const char* control;  // the control showing it
    const char* text;
    const char* page;
};

// Once the user has closed a refused field's box (an information box, or the error display for
// a text that is no integer), the field's page is shown and the field has the focus, whichever
// page was shown and whatever had the focus before; after Save as after Write to device.
TEST_F(FileMenuTest, AfterARefusedFieldsBoxItsPageIsShownAndItHasTheFocus) {
    // Covers all four pages that have fields, and both kinds of box: "256" is a number out of
    // range, "abc" is no number at all.
    const RefusedFieldRow rows[] = {
        {FieldId::DeviceIp1, "Edit1", "256", "TabSheet1"},
        {FieldId::Year, "Edit13", "abc", "TabSheet4"},
        {FieldId::WuSendRate, "Edit44", "abc", "TabSheet2"},
        {FieldId::WuServerIp1, "Edit20", "-1", "TabSheet2"},
        {FieldId::AprsSendRate, "Edit45", "61", "TabSheet3"},
        {FieldId::AprsLatitude, "Edit41", "91", "TabSheet3"},
        {FieldId::AprsComment, "Edit43", "\t", "TabSheet3"},
    };
    using Command = std::pair<const char*, std::function<void()>>;
    // Both commands as plain calls, so that the same checks run after each of them.
    const Command commands[] = {
        {"Save",
         [this] {
             // The chooser has an answer ready in case it is asked. The check at the end of the
             // test shows that no file was written.
             files.saveChoice =
                 ports::SaveChoice{dir.Path("bad.json"), config::ConfigurationKind::Json};
             apptest::Trigger(*form, "Saveconfigurationas1");
         }},
        {"Write", [this] { apptest::RunToEnd(*form, &app::TForm1::Writetodevice1Click); }},
    };
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* pages = Control<QTabWidget>(*form, "PageControl1");
    auto* memo = Control<QPlainTextEdit>(*form, "Memo1");
    const config::FormFields typed = Typed();  // CheckBox1 off: the date fields count
    for (const RefusedFieldRow& row : rows) {
        for (const auto& [command, run] : commands) {
            SCOPED_TRACE(std::string(command) + ": " + row.control + " = " + row.text);
            config::FormFields fields = typed;
            fields.Text(row.id) = row.text;
            form->ApplyFormFields(fields);
            // Starts from the page without fields and with the focus in the log, so neither the
            // right page nor the right focus can be left over from the round before.
            pages->setCurrentWidget(Control<QWidget>(*form, "TabSheet5"));
            memo->setFocus();
            dialogs.record.boxes.clear();
            std::string pageWhileBoxShown;
            // Notes the page while the box is still up. Together with the check after the command
            // this fixes the order of the two steps.
            dialogs.whileShown = [&] {
                pageWhileBoxShown = pages->currentWidget()->objectName().toStdString();
            };

            run();

            ASSERT_EQ(dialogs.record.boxes.size(), 1u);
            EXPECT_EQ(pageWhileBoxShown, "TabSheet5");  // the box first, then the field
            EXPECT_EQ(pages->currentWidget()->objectName().toStdString(), row.page);
            auto* field = Control<QLineEdit>(*form, row.control);
            EXPECT_EQ(QApplication::focusWidget(), field)
                << (QApplication::focusWidget() != nullptr
                        ? QApplication::focusWidget()->objectName().toStdString()
                        : "nothing");
            // The refused text stays in the field, so the user can correct it instead of typing it
            // again.
            EXPECT_EQ(field->text().toStdString(), row.text);
        }
    }
    EXPECT_TRUE(SavedFiles().empty());
}

// Other refusals name no field: the page shown and the focus stay.
TEST_F(FileMenuTest, AFileRefusalMovesNeitherThePageNorTheFocus) {
    form->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(form.get()));
    auto* pages = Control<QTabWidget>(*form, "PageControl1");
    pages->setCurrentWidget(Control<QWidget>(*form, "TabSheet5"));
    form->ApplyFormFields(Typed());
    Control<QPlainTextEdit>(*form, "Memo1")->setFocus();
    // One refusal for each command: this file is broken JSON, and the folder in the save path
    // below does not exist.
    files.openChoice = dir.Write("broken.json", "{");
    files.saveChoice =
        ports::SaveChoice{dir.Path("missing/x.json"), config::ConfigurationKind::Json};

    apptest::Trigger(*form, "Openconfiguration1");
    apptest::Trigger(*form, "Saveconfigurationas1");

    // One box for each command, which shows that both were really refused and the checks below
    // mean something.
    EXPECT_EQ(dialogs.record.boxes.size(), 2u);
    EXPECT_EQ(pages->currentWidget()->objectName().toStdString(), "TabSheet5");
    EXPECT_EQ(QApplication::focusWidget(), Control<QWidget>(*form, "Memo1"));
}

// A file that fails a check leaves every field as it was and logs nothing; one box says why.
TEST_F(FileMenuTest, AFileThatFailsACheckLeavesEveryFieldAsItWas) {
    // A folder with the name of a configuration file: it exists but cannot be read as one.
    std::filesystem::create_directory(dir.Dir() / "folder.json");
    // Each file fails at a different point. The 10 bytes are too short for an image, the 2048
    // bytes have the right length but no matching checksum, and the last JSON is well formed with
    // an octet of 300.
    const std::pair<const char*, std::string> badFiles[] = {
        {"broken.json", "{"},
        {"short.bin", std::string(10, 'x')},
        {"checksum.bin", std::string(2048, 'x')},
        {"range.json", R"({"format": "zeptu-configuration", "version": 1,
                           "device": {"ip": "300.1.1.1"}})"},
        {"missing.json", ""},
        {"folder.json", ""},
    };
    const config::FormFields typed = Typed();
    form->ApplyFormFields(typed);
    for (const auto& [name, content] : badFiles) {
        SCOPED_TRACE(name);
        const std::string path = dir.Path(name);
        // Empty content means that nothing is written: missing.json then does not exist, and
        // folder.json stays the folder made above.
        if (!content.empty()) dir.Write(name, content);
        dialogs.record.boxes.clear();
        files.openChoice = path;

        apptest::Trigger(*form, "Openconfiguration1");

        ASSERT_EQ(dialogs.record.boxes.size(), 1u);
        EXPECT_EQ(dialogs.record.boxes[0].kind, testsupport::ShownBox::Kind::Information);
        EXPECT_EQ(dialogs.record.boxes[0].caption, "Open configuration");
        // Compares all fields, so a file that is partly valid must not leave the part read before
        // the error in the form.
        EXPECT_EQ(form->TakeFormFields(), typed);
    }
    EXPECT_TRUE(apptest::LogLines(*form).empty());
}

// Hostile files get one short box: no password, no key path as deep as the file, no megabytes.
TEST_F(FileMenuTest, AHostileFileGetsAShortBoxWithoutThePassword) {
    // Three shapes of content that could blow up a parser's message: a million opened arrays, a
    // password text that breaks off at a line end, and a complete document followed by a zero byte
    // and half a million brackets.
    const std::pair<const char*, std::string> hostileFiles[] = {
        {"deep.json", std::string(1000000, '[')},
        {"unterminated.json", R"({"format": "zeptu-configuration", "version": 1,
                                  "aprsIs": {"password": "MySecretPw)"
                              "\n}}"},
        {"nul.json", R"({"format": "zeptu-configuration", "version": 1})" + std::string(1, '\0') +
                         std::string(500000, '[')},
    };
    const config::FormFields typed = Typed();
    form->ApplyFormFields(typed);
    for (const auto& [name, content] : hostileFiles) {
        SCOPED_TRACE(name);
        dir.Write(name, content);
        dialogs.record.boxes.clear();
        files.openChoice = dir.Path(name);

        apptest::Trigger(*form, "Openconfiguration1");

        ASSERT_EQ(dialogs.record.boxes.size(), 1u);
        const std::string& text = dialogs.record.boxes[0].text;
        // Searching backwards from position 0 can match only at the start, so this asks whether
        // the text begins with the path of the file.
        EXPECT_EQ(text.rfind(dir.Path(name) + ": ", 0), 0u) << text;
        // The path may be of any length, so it is allowed for, and 200 characters are left for the
        // reason.
        EXPECT_LE(text.size(), dir.Path(name).size() + 200) << text.substr(0, 300);
        EXPECT_EQ(text.find('\n'), std::string::npos) << text;
        // Looks for the tail of the password, so that a message quoting just the text near the
        // error is caught as well.
        EXPECT_EQ(text.find("ecretPw"), std::string::npos) << text;
        EXPECT_EQ(form->TakeFormFields(), typed);
    }
}

// Neither openChoice nor saveChoice is set, which the recording chooser gives back as a cancelled
// dialog. The counts show that both dialogs were put up, and the rest that nothing followed from
// them.
TEST_F(FileMenuTest, CancellingEitherDialogChangesNothing) {
    const config::FormFields before = form->TakeFormFields();
    apptest::Trigger(*form, "Openconfiguration1");
    apptest::Trigger(*form, "Saveconfigurationas1");
    EXPECT_EQ(files.openDialogsShown, 1);
    EXPECT_EQ(files.saveDialogsShown, 1);
    EXPECT_EQ(form->TakeFormFields(), before);
    EXPECT_TRUE(SavedFiles().empty());
    EXPECT_TRUE(apptest::LogLines(*form).empty());
    EXPECT_TRUE(dialogs.record.boxes.empty());
}

TEST_F(FileMenuTest, QuitClosesTheWindow) {
    ASSERT_TRUE(form->isVisible());
    apptest::Trigger(*form, "Quit1");
    EXPECT_FALSE(form->isVisible());
}

// ---- The Qt boxes ---------------------------------------------------------------------------

struct ShownQtBox {
    QString caption;
    QString text;
    // The values a box has if it was never read, so a test that expects an icon does not pass by
    // accident.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    Qt::TextFormat format = Qt::AutoText;
};

// Shows one box through `show` and reads it back while it is up, then presses its OK button.
ShownQtBox ShowAndRead(const std::function<void()>& show) {
    ShownQtBox seen;
    // Showing a box blocks until it is closed, so the reading has to run from the box's own event
    // loop. The function starts itself again through a timer of 0 ms until the message box is the
    // active modal widget. It refers to itself and to the result by reference, which holds because
    // `show` returns only once the box is closed.
    std::function<void()> readBox = [&seen, &readBox] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            QTimer::singleShot(0, readBox);  // not up yet
            return;
        }
        // Read before the click, since the box may be gone once it is closed.
        seen = {box->windowTitle(), box->text(), box->icon(), box->textFormat()};
        // Closes the box; without this `show` would not come back.
        box->button(QMessageBox::Ok)->click();
    };
    // Queued before `show` is called, because nothing after that call runs while the box is up.
    QTimer::singleShot(0, readBox);
    show();
    return seen;
}

TEST_F(WindowTest, QtBoxesCarryTheirCaptionIconAndPlainText) {
    app::QtDialogs boxes(form.get());
    // The caption of boxes that are given none. Qt falls back on the name of the executable when
    // the application sets no display name.
    const QString title = QGuiApplication::applicationDisplayName();
    EXPECT_EQ(title.toStdString(), "zeptu_app_window_tests");  // the executable's name

    const ShownQtBox error =
        ShowAndRead([&] { boxes.ErrorBox("'<b>x</b>' is not a valid integer value."); });
    EXPECT_EQ(error.caption, title);
    EXPECT_EQ(error.text.toStdString(), "'<b>x</b>' is not a valid integer value.");
    EXPECT_EQ(error.icon, QMessageBox::Critical);
    EXPECT_EQ(error.format, Qt::PlainText);  // what the user typed is never read as markup

    const ShownQtBox plain = ShowAndRead([&] { boxes.PlainBox("Firmware version: 1.03"); });
    EXPECT_EQ(plain.caption, title);
    EXPECT_EQ(plain.icon, QMessageBox::NoIcon);

    const ShownQtBox info =
        ShowAndRead([&] { boxes.InformationBox("Firmware file error.", "File to long."); });
    EXPECT_EQ(info.caption.toStdString(), "File to long.");
    EXPECT_EQ(info.text.toStdString(), "Firmware file error.");
    EXPECT_EQ(info.icon, QMessageBox::Information);
}

// The About box's web address is a link that opens in the browser; the rest stays as it is.
TEST_F(WindowTest, QtAboutBoxMakesTheHomepageALinkAndShowsTheRestAsItIs) {
    app::QtDialogs boxes(form.get());
    QString shown;
    bool opensLinks = false;
    std::function<void()> readBox = [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            QTimer::singleShot(0, readBox);
            return;
        }
        shown = box->text();
        EXPECT_EQ(box->icon(), QMessageBox::Information);
        EXPECT_EQ(box->windowTitle().toStdString(), "About");
        // The object name Qt itself gives to the label holding a message box's text. The box has
        // no public access to that label, so its link settings can be read only this way.
        auto* label = box->findChild<QLabel*>("qt_msgbox_label");
        opensLinks = label != nullptr && label->openExternalLinks() &&
                     (label->textInteractionFlags() & Qt::LinksAccessibleByMouse);
        box->button(QMessageBox::Ok)->click();
    };
    QTimer::singleShot(0, readBox);
    // Holds markup, an ampersand and a line break outside the address, and an ampersand inside it.
    // The expected text shows each one escaped, the break turned into a tag, and the address
    // escaped both in the link's target and in its visible text.
    boxes.AboutBox("Zeptu <b>1</b> & co\nhttps://example.org/a?b=1&c=2", "About");
    EXPECT_EQ(shown.toStdString(),
              "Zeptu &lt;b&gt;1&lt;/b&gt; &amp; co<br><a "
              "href=\"https://example.org/a?b=1&amp;c=2\">https://example.org/a?b=1&amp;c=2</a>");
    EXPECT_TRUE(opensLinks);
}

// The box comes from Qt and not through the window's dialogs, so the record stays empty and the
// box has to be read from the screen.
TEST_F(WindowTest, AboutQtShowsQtsOwnBox) {
    const ShownQtBox box = ShowAndRead([this] { apptest::Trigger(*form, "AboutQt1"); });
    EXPECT_EQ(box.caption.toStdString(), "About Qt");
    EXPECT_TRUE(dialogs.record.boxes.empty());
}

// The box adapter is the last guard: whatever text reaches it, a box holds a few short lines.
TEST_F(WindowTest, AQtBoxHoldsAFewLinesWhateverTextReachesIt) {
    app::QtDialogs boxes(form.get());
    const std::string path = "[0]";
    std::string deepPath;
    // Makes three million characters without one line break, so a limit on lines alone would not
    // help.
    for (int i = 0; i < 1000000; ++i) deepPath += path;
    const ShownQtBox wide = ShowAndRead([&] { boxes.InformationBox(deepPath, "Open"); });
    // The limit includes the three dots at the end. The beginning is what is kept, as the next
    // check shows.
    EXPECT_LE(wide.text.size(), 700) << "characters";
    EXPECT_TRUE(wide.text.startsWith("[0][0]"));
    EXPECT_TRUE(wide.text.endsWith("...")) << "the box says it was cut";

    std::string tall;
    // Ten thousand short lines: here the number of lines has to be cut, not just the length.
    for (int i = 0; i < 10000; ++i) tall += "line\n";
    const ShownQtBox high = ShowAndRead([&] { boxes.ErrorBox(tall); });
    EXPECT_LE(high.text.count('\n'), 12) << "lines";

    // The texts the program gives stay whole.
    const std::string about =
        "Zeptu configurator 1.0\nConfigures the Zeptu weather-station "
        "interface over USB.\nLicence: MIT";
    // Three lines are well below both limits, so the text must come through without dots or any
    // other change.
    EXPECT_EQ(ShowAndRead([&] { boxes.InformationBox(about, "About"); }).text.toStdString(), about);
}

// ---- The Qt file dialogs ---------------------------------------------------------------------

// Runs `show` while `answer` acts on the file dialog it puts up, once that is up.
void AnswerFileDialog(const std::function<void()>& show,
                      const std::function<void(QFileDialog&)>& answer) {
    // The same scheme as in ShowAndRead, for a file dialog. It finds the dialog only if it is Qt's
    // own widget, as a native dialog of the system would not be the active modal widget.
    std::function<void()> act = [&act, &answer] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            QTimer::singleShot(0, act);  // not up yet
            return;
        }
        // The answer has to end with accept or reject, as `show` waits until the dialog is closed.
        answer(*dialog);
    };
    QTimer::singleShot(0, act);
    show();
}

struct SaveDialogRow {
    const char* what;
    int typeIndex;  // in the dialog's type list
    // The name as the user enters it, and next to it the name the chooser must give back:
    // "station" becomes "station.bin" under the image type, while "backup.bin" gets no second
    // extension.
    const char* typed;
    const char* chosen;
    config::ConfigurationKind kind;
};

TEST_F(WindowTest, QtSaveDialogOffersJsonAndImageAndGivesATypedNameTheChosenTypesExtension) {
    using Kind = config::ConfigurationKind;
    const SaveDialogRow rows[] = {
        {"Json", 0, "station", "station.json", Kind::Json},
        {"Image", 1, "station", "station.bin", Kind::Image},
        {"ImageNamedWithItsExtension", 1, "backup.bin", "backup.bin", Kind::Image},
    };
    testsupport::TempDir dir;
    app::QtFileChooser chooser(form.get());
    for (const SaveDialogRow& row : rows) {
        SCOPED_TRACE(row.what);
        // Filled while the dialog is up and compared once it is closed.
        QStringList types;
        std::optional<ports::SaveChoice> choice;
        AnswerFileDialog([&] { choice = chooser.SaveConfigurationPath(); },
                         [&](QFileDialog& dialog) {
                             types = dialog.nameFilters();
                             auto* typeList = dialog.findChild<QComboBox*>("fileTypeCombo");
                             ASSERT_NE(typeList, nullptr);
                             // As the user picks the type: from the first, downwards.
                             for (int i = 0; i < row.typeIndex; ++i) {
                                 // Keys are used instead of setting the index, so that the dialog
                                 // receives the signals a user's choice gives and can change the
                                 // extension.
                                 QTest::keyClick(typeList, Qt::Key_Down);
                             }
                             ASSERT_EQ(typeList->currentIndex(), row.typeIndex);
                             auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
                             ASSERT_NE(name, nullptr);
                             // The full path puts the file into the test's own folder, whatever
                             // folder the dialog shows.
                             name->setText(QString::fromStdString(dir.Path(row.typed)));
                             // The function is protected in QFileDialog but public in QDialog.
                             // Calling it through the base type is allowed and, being virtual,
                             // still runs the file dialog's version.
                             static_cast<QDialog&>(dialog).accept();  // the Save button
                         });
        EXPECT_EQ(types,
                  (QStringList{"JSON configuration (*.json)", "Configuration image (*.bin)"}));
        ASSERT_TRUE(choice.has_value());
        EXPECT_EQ(*choice, (ports::SaveChoice{dir.Path(row.chosen), row.kind}));
    }
}

TEST_F(WindowTest, QtOpenDialogListsTheConfigurationTypesAndCancelGivesNothing) {
    app::QtFileChooser chooser(form.get());
    QStringList types;
    // Starts with a text, so the empty result at the end must have come from the chooser.
    std::optional<std::string> choice = "not asked";
    AnswerFileDialog([&] { choice = chooser.OpenConfigurationPath(); },
                     [&](QFileDialog& dialog) {
                         types = dialog.nameFilters();
                         dialog.reject();
                     });
    EXPECT_EQ(types,
              (QStringList{"Configuration files (*.json *.bin)", "JSON configuration (*.json)",
                           "Configuration image (*.bin)", "All files (*)"}));
    EXPECT_EQ(choice, std::nullopt);
}

// The folder a file dialog shows, comparable with a std::filesystem path.
std::filesystem::path ShownFolder(const QFileDialog& dialog) {
    // Resolves links and relative parts, so a temporary folder reached through a link compares
    // equal to its real path. The folder must exist, or this throws.
    return std::filesystem::canonical(dialog.directory().absolutePath().toStdString());
}

// Answers a file dialog of the window with `path`, noting the folder it opened in.
std::function<void(QFileDialog&)> ChooseIn(std::filesystem::path& opened, const std::string& path) {
    // The path is copied because the returned function is called after this one has ended. The
    // folder is kept by reference, so the caller's variable must outlive the dialog.
    return [&opened, path](QFileDialog& dialog) {
        // Noted before the path is entered, as the dialog might change its folder because of it.
        opened = ShownFolder(dialog);
        auto* name = dialog.findChild<QLineEdit*>("fileNameEdit");
        ASSERT_NE(name, nullptr);
        name->setText(QString::fromStdString(path));
        static_cast<QDialog&>(dialog).accept();
    };
}

// Open and Save configuration open in the folder last used through either of them, in this
// window only: a new window starts from the working folder again, whatever Qt remembers.
TEST_F(WindowTest, ConfigurationDialogsOpenInTheFolderLastUsedByThisWindow) {
    testsupport::TempDir first;
    testsupport::TempDir second;
    const std::filesystem::path start = std::filesystem::canonical(std::filesystem::current_path());
    // If both were the same folder, a dialog that remembered nothing would pass as well.
    ASSERT_NE(start, std::filesystem::canonical(first.Dir()));
    // Not a valid configuration, yet its folder is expected in the next dialog: what counts is
    // that the file was chosen, not that it was loaded.
    const std::string opened = first.Write("opened.json", "{");
    const std::string saved = (second.Dir() / "saved.json").string();
    std::filesystem::path shown;
    {
        app::TForm1 window(clock, backend, &dialogs, nullptr);  // Qt's own file dialogs
        window.show();
        // Three dialogs in turn show the memory passing both ways: the first opens in the working
        // folder, Save then in the folder of the opened file, and Open last in the folder of the
        // saved one.
        AnswerFileDialog([&] { apptest::Trigger(window, "Openconfiguration1"); },
                         ChooseIn(shown, opened));
        EXPECT_EQ(shown, start);
        AnswerFileDialog([&] { apptest::Trigger(window, "Saveconfigurationas1"); },
                         ChooseIn(shown, saved));
        EXPECT_EQ(shown, std::filesystem::canonical(first.Dir()));
        AnswerFileDialog([&] { apptest::Trigger(window, "Openconfiguration1"); },
                         ChooseIn(shown, opened));
        EXPECT_EQ(shown, std::filesystem::canonical(second.Dir()));
    }
    // Built after the first window is gone, in the same process. It must start from the working
    // folder even though the dialogs before it ended elsewhere.
    app::TForm1 another(clock, backend, &dialogs, nullptr);
    another.show();
    AnswerFileDialog([&] { apptest::Trigger(another, "Saveconfigurationas1"); },
                     [&](QFileDialog& dialog) {
                         shown = ShownFolder(dialog);
                         dialog.reject();
                     });
    EXPECT_EQ(shown, start);
}

// The firmware file dialog keeps its own folder the same way.
TEST_F(WindowTest, FirmwareDialogOpensInTheFolderLastUsedThroughIt) {
    testsupport::TempDir folder;
    const std::string firmware = folder.Write("zeptu.bin", "x");
    const std::filesystem::path start = std::filesystem::canonical(std::filesystem::current_path());
    std::filesystem::path shown;
    app::QtDialogs boxes(form.get());
    std::optional<std::string> chosen;
    AnswerFileDialog([&] { chosen = boxes.OpenFileDialog(); }, ChooseIn(shown, firmware));
    EXPECT_EQ(shown, start);
    ASSERT_TRUE(chosen.has_value());
    // Qt names it with '/' on Windows too.
    EXPECT_EQ(std::filesystem::path(*chosen).lexically_normal(),
              std::filesystem::path(firmware).lexically_normal());
    // Cancelled this time, which must still open in the firmware's folder and must replace the
    // earlier choice by nothing.
    AnswerFileDialog([&] { chosen = boxes.OpenFileDialog(); },
                     [&](QFileDialog& dialog) {
                         shown = ShownFolder(dialog);
                         dialog.reject();
                     });
    EXPECT_EQ(shown, std::filesystem::canonical(folder.Dir()));
    EXPECT_EQ(chosen, std::nullopt);
}

// ---- The standard error display's text ------------------------------------------------------

// ---- A HID layer that cannot start ----------------------------------------------------------

// The log says what failed, in the HID layer's words, and never that the Zeptu is missing.
TEST_F(WindowTest, DeviceMenuItemsLogTheHidLayersFailure) {
    testsupport::FailingInitBackend failing;
    app::TForm1 window(clock, failing, &dialogs, &files);
    window.show();
    // The expected line is put together from the backend's own error text, so it shows that the
    // cause is passed on word for word.
    const std::string line = std::string("HID layer error: ") + failing.kError;
    for (const char* item : {"Writetodevice1", "Readfromdevice1", "Upgradefirmware1"}) {
        // Taken before the action, as the count runs on over the three commands.
        const int before = failing.enumerations;
        Control<QAction>(window, item)->trigger();
        // Both parts are needed. A command that has not begun yet is not running either, so the
        // count must first show that this one has reached the backend. Only when it has also ended
        // is its line looked for.
        ASSERT_TRUE(QTest::qWaitFor([&] {
            return failing.enumerations > before && !window.CommandRunning();
        })) << item;
        EXPECT_EQ(apptest::LogLines(window).back(), line) << item;
    }
}

}  // namespace

int main(int argc, char** argv) {
    // A full HD screen, on which the window opens at its own place.
    apptest::OffscreenScreenArguments arguments(argc, argv, QRect(0, 0, 1920, 1080));
    // Takes the arguments with the screen settings added. Qt keeps referring to the count and the
    // values for as long as the application lives, so the object that holds them is declared first
    // and goes last.
    QApplication application(arguments.Count(), arguments.Values());
    ::testing::InitGoogleTest(&argc, argv);
    // Runs after the application exists, because no widget can be made without one.
    return RUN_ALL_TESTS();
}
