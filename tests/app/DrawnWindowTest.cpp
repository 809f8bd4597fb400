// The window as it reaches the screen, on the platform users run it on (xcb on Linux, windows
// under wine), after Read from device from a Zeptu outside this process (zeptu-emulator starts
// the test): each page is taken from the screen and every edit and combo box holding a value
// must show drawn text in its text area, every empty one none. Holding the value is not enough:
// a font whose line height the edit misjudges draws the text outside the visible area. Also the
// font the window ends up with, and that every label can be read.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLineEdit>
#include <QList>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QScreen>
#include <QTabWidget>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "app/TForm1.h"
#include "device/hidapi/HidapiBackend.h"
#include "tests/app/AppTestSupport.h"
#include "tests/app/LayoutCheck.h"

namespace {

using apptest::Control;

// The pixels of `image` inside `area` whose colour is `colour`, give or take what smoothing
// leaves of a glyph's stem.
int PixelsOfColour(const QImage& image, const QRect& area, const QColor& colour) {
    int count = 0;
    const QRect inside = area.intersected(image.rect());
    for (int y = inside.top(); y <= inside.bottom(); ++y) {
        for (int x = inside.left(); x <= inside.right(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - colour.red()) <= 48 &&
                std::abs(pixel.green() - colour.green()) <= 48 &&
                std::abs(pixel.blue() - colour.blue()) <= 48) {
                ++count;
            }
        }
    }
    return count;
}

// The box of an edit's text in the window's coordinates: the edit less its frame.
QRect TextArea(const QWidget& window, const QLineEdit& edit) {
    const QRect box(edit.mapTo(&window, QPoint(0, 0)), edit.size());
    const int frame = edit.hasFrame() ? 3 : 1;
    return box.adjusted(frame, frame, -frame, -frame);
}

std::string ControlName(const QLineEdit& edit) {
    const auto* combo = qobject_cast<const QComboBox*>(edit.parentWidget());
    return (combo != nullptr ? combo->objectName() : edit.objectName()).toStdString();
}

class DrawnWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        form = std::make_unique<app::TForm1>(clock, backend, &dialogs, &files);
        form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form.get()));
    }

    // The window as the screen shows it.
    QImage Screen() {
        // Drawn and handed to the screen before it is taken.
        QApplication::processEvents();
        QTest::qWait(200);
        QApplication::processEvents();
        return form->screen()->grabWindow(form->winId()).toImage();
    }

    apptest::FixedClock clock{1715953500};
    device::HidapiBackend backend;
    apptest::HookedDialogs dialogs;
    testsupport::RecordingFileChooser files;
    std::unique_ptr<app::TForm1> form;
};

TEST_F(DrawnWindowTest, AfterAReadEveryFieldWithAValueShowsItsTextAndEveryEmptyOneNone) {
    apptest::RunToEnd(*form, &app::TForm1::Readfromdevice1Click);
    const std::vector<std::string> log = apptest::LogLines(*form);
    ASSERT_NE(std::find(log.begin(), log.end(), "Eeprom read success."), log.end())
        << "the read did not succeed; is the emulated Zeptu there?";

    auto* pages = Control<QTabWidget>(*form, "PageControl1");
    ASSERT_NE(pages, nullptr);
    // A read fills every field; one emptied by the user shows nothing.
    const QList<QLineEdit*> aprsIs = pages->widget(3)->findChildren<QLineEdit*>();
    ASSERT_FALSE(aprsIs.isEmpty());
    aprsIs.back()->clear();
    // No caret in a field: the focus stays in the log.
    Control<QPlainTextEdit>(*form, "Memo1")->setFocus();
    int drawn = 0;
    int empty = 0;
    for (int index = 0; index < pages->count(); ++index) {
        pages->setCurrentIndex(index);
        const QImage screen = Screen();
        for (const QLineEdit* edit : pages->widget(index)->findChildren<QLineEdit*>()) {
            if (!edit->isVisible()) continue;
            const QPalette::ColorGroup group =
                edit->isEnabled() ? QPalette::Active : QPalette::Disabled;
            const int pixels = PixelsOfColour(screen, TextArea(*form, *edit),
                                              edit->palette().color(group, QPalette::Text));
            if (edit->text().isEmpty()) {
                ++empty;
                EXPECT_EQ(pixels, 0) << ControlName(*edit) << " is empty but shows text";
            } else {
                ++drawn;
                // A password's text is never repeated, not even in a failure.
                const std::string value = edit->echoMode() == QLineEdit::Normal
                                              ? "\"" + edit->text().toStdString() + "\""
                                              : "a password";
                EXPECT_GE(pixels, 3) << ControlName(*edit) << " holds " << value
                                     << " but its text area shows none of it";
            }
        }
    }
    EXPECT_GE(drawn, 40);
    EXPECT_EQ(empty, 1);
    if (const char* picture = std::getenv("SCREENSHOT"); picture != nullptr && *picture != 0) {
        pages->setCurrentIndex(0);
        Screen().save(QString::fromLocal8Bit(picture));
    }
}

TEST_F(DrawnWindowTest, EveryLabelCanBeReadAndNoControlCoversAnother) {
    const auto* pages = Control<QTabWidget>(*form, "PageControl1");
    ASSERT_NE(pages, nullptr);
    for (const std::string& problem : apptest::LayoutProblems(*pages)) ADD_FAILURE() << problem;
}

#if defined(_WIN32)
// MS Sans Serif at 8 points on a 96-dpi screen: its 13-pixel raster cell, 11 above the baseline.
TEST_F(DrawnWindowTest, TheWindowShowsMsSansSerifAtEightPoints) {
    EXPECT_EQ(QFontInfo(form->font()).family().toStdString(), "MS Sans Serif");
    const QFontMetrics metrics(form->font());
    EXPECT_EQ(metrics.height(), 13);
    EXPECT_EQ(metrics.ascent(), 11);
    EXPECT_EQ(form->screen()->logicalDotsPerInchY(), 96);
}
#endif

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
