// The window in each shipped language: the language picked from a locale's interface languages,
// English exactly as written when there is no catalogue for it, a menu, a page, a label, the About
// box and a refused field's box (the core's message) translated in Polish and German, and every
// page laid out so that each text can be read.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QMenuBar>
#include <QStringList>
#include <QTabBar>
#include <QTabWidget>
#include <memory>
#include <string>

#include "app/TForm1.h"
#include "app/WindowLanguage.h"
#include "device/hidapi/HidapiBackend.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/LayoutCheck.h"
#include "tests/app/OffscreenScreen.h"
#include "tests/support/RecordingFileChooser.h"
#include "tests/support/TempDir.h"

namespace {

using apptest::Control;

constexpr std::int64_t kSomeTime = 1'700'000'000;

// Every text the window shows of its own, each named by where it stands: the title, the
// menus and their items, the page captions, the labels, check boxes, and accessible names.
QStringList WindowTexts(const app::TForm1& form) {
    QStringList texts{"title=" + form.windowTitle()};
    for (const QAction* action : form.findChildren<QAction*>()) {
        texts << action->objectName() + "=" + action->text();
    }
    for (const QMenu* menu : form.findChildren<QMenu*>()) {
        texts << menu->objectName() + "=" + menu->title();
    }
    const auto* pages = Control<QTabWidget>(form, "PageControl1");
    for (int page = 0; page < pages->count(); ++page) {
        texts << pages->widget(page)->objectName() + "=" + pages->tabText(page);
    }
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        texts << label->objectName() + "=" + label->text();
    }
    for (const QAbstractButton* button : form.findChildren<QAbstractButton*>()) {
        texts << button->objectName() + "=" + button->text();
    }
    for (const QWidget* widget : form.findChildren<QWidget*>()) {
        // The tab bar's scroll buttons are Qt's, named in Qt's own catalogue.
        if (qobject_cast<const QTabBar*>(widget->parentWidget()) != nullptr) continue;
        if (!widget->accessibleName().isEmpty()) {
            texts << widget->objectName() + ".accessibleName=" + widget->accessibleName();
        }
    }
    return texts;
}

class TranslationTest : public ::testing::Test {
  protected:
    std::unique_ptr<app::TForm1> MakeForm() {
        auto window = std::make_unique<app::TForm1>(clock, backend, &dialogs, &files);
        window->show();
        QApplication::processEvents();
        return window;
    }

    apptest::FixedClock clock{kSomeTime};
    device::HidapiBackend backend;
    apptest::HookedDialogs dialogs;
    testsupport::RecordingFileChooser files;
};

// ---- English: the source, and what every language without a catalogue gets ----------------

struct EnglishCase {
    const char* locale;
    const char* why;
};

const EnglishCase kEnglishCases[] = {
    {"C", "LANG=C"},
    {"en", "--language en"},
    {"en_US", "an English system"},
    {"fr_FR", "a language with no catalogue"},
    {"xx", "a code Qt does not know"},
};

class EnglishTest : public TranslationTest, public ::testing::WithParamInterface<EnglishCase> {};

TEST_P(EnglishTest, TheWindowShowsExactlyTheTextsOfAWindowWithNoTranslation) {
    QStringList untranslated;
    {
        const std::unique_ptr<app::TForm1> form = MakeForm();
        untranslated = WindowTexts(*form);
    }
    const app::WindowLanguage language{QLocale(GetParam().locale)};
    EXPECT_EQ(language.Language().toStdString(), "en") << GetParam().why;
    const std::unique_ptr<app::TForm1> form = MakeForm();
    EXPECT_EQ(WindowTexts(*form), untranslated) << GetParam().why;
    EXPECT_EQ(Control<QMenu>(*form, "File1")->title().toStdString(), "&File");
    EXPECT_EQ(Control<QLabel>(*form, "WeatherStationLabel")->text().toStdString(),
              "Weather station:");
}

INSTANTIATE_TEST_SUITE_P(Locales, EnglishTest, ::testing::ValuesIn(kEnglishCases));

// ---- Polish and German --------------------------------------------------------------------

struct TranslatedCase {
    const char* locale;    // as the system or --language names it
    const char* language;  // the catalogue it finds
    const char* fileMenu;
    const char* firstPage;
    const char* stationLabel;
    const char* aboutItem;
    const char* aboutCaption;
    const char* aboutFirstLines;
    const char* refusalCaption;
    const char* rangeRefusal;  // Device IP's first octet at 256
    const char* openCaption;
    const char* fileRefusal;  // after "<path>: ": a port that is no number
};

constexpr const char* kPolishCaption = "Informacja";
constexpr const char* kPolishRefusal = "(Urządzenie) Adres IP - wartość spoza zakresu (0 - 255).";
constexpr const char* kGermanCaption = "Information";
constexpr const char* kGermanRefusal = "(Gerät) Geräte-IP - außerhalb des Bereichs (0 - 255).";

constexpr const char* kPolishOpenCaption = "Otwórz konfigurację";
constexpr const char* kPolishFileRefusal = "aprsIs.server1Port: musi być liczbą całkowitą lub null";
constexpr const char* kGermanOpenCaption = "Konfiguration öffnen";
constexpr const char* kGermanFileRefusal =
    "aprsIs.server1Port: muss eine ganze Zahl oder null sein";

const TranslatedCase kTranslatedCases[] = {
    {"pl", "pl", "&Plik", "Urządzenie", "Stacja pogodowa:", "O programie", "O konfiguratorze Zeptu",
     "Konfigurator Zeptu 1.03\nKonfiguruje interfejs stacji pogodowej Zeptu przez USB.\n"
     "Licencja: MIT\n",
     kPolishCaption, kPolishRefusal, kPolishOpenCaption, kPolishFileRefusal},
    {"pl_PL", "pl", "&Plik", "Urządzenie", "Stacja pogodowa:", "O programie",
     "O konfiguratorze Zeptu",
     "Konfigurator Zeptu 1.03\nKonfiguruje interfejs stacji pogodowej Zeptu przez USB.\n"
     "Licencja: MIT\n",
     kPolishCaption, kPolishRefusal, kPolishOpenCaption, kPolishFileRefusal},
    {"de", "de", "&Datei", "Gerät", "Wetterstation:", "Über", "Über den Zeptu-Konfigurator",
     "Zeptu-Konfigurator 1.03\nKonfiguriert die Zeptu-Wetterstationsschnittstelle über USB.\n"
     "Lizenz: MIT\n",
     kGermanCaption, kGermanRefusal, kGermanOpenCaption, kGermanFileRefusal},
    {"de_AT", "de", "&Datei", "Gerät", "Wetterstation:", "Über", "Über den Zeptu-Konfigurator",
     "Zeptu-Konfigurator 1.03\nKonfiguriert die Zeptu-Wetterstationsschnittstelle über USB.\n"
     "Lizenz: MIT\n",
     kGermanCaption, kGermanRefusal, kGermanOpenCaption, kGermanFileRefusal},
};

class TranslatedTest : public TranslationTest,
                       public ::testing::WithParamInterface<TranslatedCase> {};

TEST_P(TranslatedTest, AMenuAPageALabelTheAboutBoxAndARefusalSpeakTheLanguage) {
    const TranslatedCase& expected = GetParam();
    const app::WindowLanguage language{QLocale(expected.locale)};
    EXPECT_EQ(language.Language().toStdString(), expected.language);
    const std::unique_ptr<app::TForm1> form = MakeForm();

    EXPECT_EQ(Control<QMenu>(*form, "File1")->title().toStdString(), expected.fileMenu);
    EXPECT_EQ(Control<QTabWidget>(*form, "PageControl1")->tabText(0).toStdString(),
              expected.firstPage);
    EXPECT_EQ(Control<QLabel>(*form, "WeatherStationLabel")->text().toStdString(),
              expected.stationLabel);
    EXPECT_EQ(Control<QAction>(*form, "About1")->text().toStdString(), expected.aboutItem);
    // The product's names and the device's data stay as they are.
    EXPECT_EQ(Control<QTabWidget>(*form, "PageControl1")->tabText(2).toStdString(),
              "WeatherUnderground");
    EXPECT_EQ(Control<QComboBox>(*form, "ComboBox2")->itemText(1).toStdString(), "APRS-IS");

    apptest::Trigger(*form, "About1");
    ASSERT_EQ(dialogs.record.boxes.size(), 1u);
    const testsupport::ShownBox& about = dialogs.record.boxes.front();
    EXPECT_EQ(about.caption, expected.aboutCaption);
    EXPECT_EQ(about.text.substr(0, std::string(expected.aboutFirstLines).size()),
              expected.aboutFirstLines);

    // A refusal of the core's, worded here: nothing reaches a device.
    dialogs.record.boxes.clear();
    apptest::EditControl(*form, 1)->setText("256");
    apptest::RunToEnd(*form, &app::TForm1::Writetodevice1Click);
    EXPECT_EQ(
        dialogs.record.boxes,
        (std::vector<testsupport::ShownBox>{{testsupport::ShownBox::Kind::Information,
                                             expected.rangeRefusal, expected.refusalCaption}}));
}

// Every text of the window's own is translated: none of them is left as the English one,
// except those that read the same in the language (names, numbers, "Port:").
TEST_P(TranslatedTest, NoTextIsLeftInEnglishButThoseThatReadTheSame) {
    QStringList english;
    {
        const std::unique_ptr<app::TForm1> form = MakeForm();
        english = WindowTexts(*form);
    }
    const app::WindowLanguage language{QLocale(GetParam().locale)};
    const std::unique_ptr<app::TForm1> form = MakeForm();
    const QStringList translated = WindowTexts(*form);
    ASSERT_EQ(translated.size(), english.size());
    const QStringList same = {
        "WeatherUnderground", "APRS-IS",   "Port:",     "IP1:",      "IP2:", "IP3:",
        "IP1: port",          "IP2: port", "IP3: port", "F&irmware", ""};
    for (qsizetype i = 0; i < english.size(); ++i) {
        const QString text = english[i].section('=', 1);
        if (same.contains(text) || text.startsWith("Ctrl+")) continue;
        EXPECT_NE(translated[i].toStdString(), english[i].toStdString()) << "left in English";
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, TranslatedTest, ::testing::ValuesIn(kTranslatedCases));

// ---- The layout in every shipped language ---------------------------------------------------

class LayoutTest : public TranslationTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(LayoutTest, EveryLabelCanBeReadAndNoControlCoversAnother) {
    const app::WindowLanguage language{QLocale(GetParam())};
    const std::unique_ptr<app::TForm1> form = MakeForm();
    const auto* pages = Control<QTabWidget>(*form, "PageControl1");
    for (const std::string& problem : apptest::LayoutProblems(*pages)) {
        ADD_FAILURE() << problem;
    }
    // Every page caption is shown whole, without the tab bar's scroll buttons.
    const QTabBar* tabs = pages->tabBar();
    EXPECT_LE(tabs->sizeHint().width(), pages->width()) << GetParam();
}

INSTANTIATE_TEST_SUITE_P(ShippedLanguages, LayoutTest, ::testing::Values("en", "pl", "de"));

}  // namespace

int main(int argc, char** argv) {
    // A full HD screen, as the other window tests have.
    apptest::OffscreenScreenArguments arguments(argc, argv, QRect(0, 0, 1920, 1080));
    QApplication application(arguments.Count(), arguments.Values());
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
