// Where the window opens, on screens of several sizes and at several scale factors. Each case
// starts this program again as the window's process (a screen and a scale factor are fixed when
// Qt starts), on the offscreen platform with one screen, and reads where the frame went.
#include <gtest/gtest.h>

#include <QApplication>
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QRect>
#include <QScreen>
#include <QStringList>
#include <QTest>
#include <cstdio>
#include <fstream>
#include <string>

#include "app/TForm1.h"
#include "tests/app/OffscreenScreen.h"
#include "tests/support/FailingInitBackend.h"
#include "tests/support/FixedClock.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/RecordingFileChooser.h"
#include "tests/support/TempDir.h"

namespace {

constexpr const char* kShowWindow = "--show-window";

QString Describe(const QRect& rect) {
    return QString("%1 %2 %3 %4").arg(rect.x()).arg(rect.y()).arg(rect.width()).arg(rect.height());
}

QRect ReadRect(const QStringList& words, qsizetype first) {
    return {words.value(first).toInt(), words.value(first + 1).toInt(),
            words.value(first + 2).toInt(), words.value(first + 3).toInt()};
}

// The window's process: shows the window and prints its frame and its screen's available area
// ("<x> <y> <width> <height>" each), device-independent pixels.
int ShowWindow(int argc, char** argv) {
    QApplication application(argc, argv);
    testsupport::FixedClock clock(testsupport::kMarch2012);
    testsupport::FailingInitBackend backend;
    testsupport::RecordingDialogs dialogs;
    testsupport::RecordingFileChooser files;
    app::TForm1 form(clock, backend, &dialogs, &files);
    form.show();
    if (!QTest::qWaitForWindowExposed(&form)) return 1;
    QCoreApplication::processEvents();
    const QScreen* screen = form.screen();
    std::printf("%s %s\n", qUtf8Printable(Describe(form.frameGeometry())),
                qUtf8Printable(Describe(screen->availableGeometry())));
    return 0;
}

struct PlacementRow {
    const char* what;
    QRect screen;        // device pixels
    const char* scale;   // QT_SCALE_FACTOR
    QRect available;     // the screen's area as the window sees it, device-independent
    QPoint frameCorner;  // where the 547 x 443 frame goes
};

class WindowPlacementTest : public ::testing::TestWithParam<PlacementRow> {};

TEST_P(WindowPlacementTest, FrameOpensAtItsPlaceOrJustInsideTheScreen) {
    const PlacementRow& row = GetParam();
    testsupport::TempDir dir;
    dir.Write("screen.json", apptest::OffscreenConfiguration(row.screen));
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    // Named relative to the process's folder: the platform's options are split at ':', which a
    // Windows path has after its drive letter.
    environment.insert("QT_QPA_PLATFORM", "offscreen:configfile=screen.json");
    environment.insert("QT_SCALE_FACTOR", row.scale);
    QProcess window;
    window.setProcessEnvironment(environment);
    window.setWorkingDirectory(QString::fromStdString(dir.Dir().string()));
    window.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    window.start(QCoreApplication::applicationFilePath(), {kShowWindow});
    ASSERT_TRUE(window.waitForFinished(60000)) << "the window's process did not end";
    ASSERT_EQ(window.exitStatus(), QProcess::NormalExit);
    ASSERT_EQ(window.exitCode(), 0);
    const QStringList words =
        QString::fromUtf8(window.readAllStandardOutput()).simplified().split(' ');
    ASSERT_EQ(words.size(), 8) << words.join(' ').toStdString();

    EXPECT_EQ(ReadRect(words, 4), row.available);
    EXPECT_EQ(ReadRect(words, 0),
              QRect(row.frameCorner, QSize(app::TForm1::kOuterWidth, app::TForm1::kOuterHeight)));
}

INSTANTIATE_TEST_SUITE_P(
    Screens, WindowPlacementTest,
    ::testing::Values(
        PlacementRow{"FullHd", {0, 0, 1920, 1080}, "1", {0, 0, 1920, 1080}, {757, 164}},
        PlacementRow{"FrameJustFits", {0, 0, 1304, 607}, "1", {0, 0, 1304, 607}, {757, 164}},
        PlacementRow{
            "OnePixelTooNarrowAndLow", {0, 0, 1303, 606}, "1", {0, 0, 1303, 606}, {756, 163}},
        PlacementRow{"Screen1280x1024", {0, 0, 1280, 1024}, "1", {0, 0, 1280, 1024}, {733, 164}},
        PlacementRow{
            "Screen1280x1024AtScale2", {0, 0, 1280, 1024}, "2", {0, 0, 640, 512}, {93, 69}},
        PlacementRow{"FullHdAtScale2", {0, 0, 1920, 1080}, "2", {0, 0, 960, 540}, {413, 97}},
        PlacementRow{
            "FullHdAtScale1Point5", {0, 0, 1920, 1080}, "1.5", {0, 0, 1280, 720}, {733, 164}},
        PlacementRow{"ScreenSmallerThanTheWindow", {0, 0, 500, 400}, "1", {0, 0, 500, 400}, {0, 0}},
        PlacementRow{"ScreenAwayFromTheOrigin",
                     {100, 50, 1000, 700},
                     "1",
                     {100, 50, 1000, 700},
                     {553, 164}}),
    [](const auto& info) { return std::string(info.param.what); });

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && std::string(argv[1]) == kShowWindow) return ShowWindow(argc, argv);
    QCoreApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
