// Start-up of zeptu-configurator: the command line (answered without a display), the display
// check, the application, the main window, the message loop.
#include <QApplication>
#include <QCommandLineOption>
#include <QCommandLineParser>
#include <QCoreApplication>
#include <QLocale>
#include <QString>
#include <QStringList>
#include <QtGlobal>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>

#include "app/QtDialogs.h"
#include "app/TForm1.h"
#include "app/WindowLanguage.h"
#include "commands/CoreDumps.h"
#include "commands/Interruption.h"
#include "commands/StandardErrorText.h"
#include "config/Clock.h"
#include "device/hidapi/HidapiBackend.h"
#include "text/PrintableText.h"
#include "zeptu/Version.h"

namespace {

constexpr const char* kProgram = "zeptu-configurator";
constexpr const char* kNoDisplay =
    "zeptu-configurator: cannot open a display; the window needs a graphical session "
    "(use `zeptu` on the command line)\n";

// The program's options. Qt's own GUI options (-style, -reverse, ...) are not listed: QApplication
// takes them out of argv before the second reading. -platform is listed because it decides
// whether a display is needed.
struct Options {
    QCommandLineOption help{{"h", "help"}, "Show this help and exit."};
    QCommandLineOption version{{"v", "version"}, "Show the program's version and exit."};
    QCommandLineOption platform{
        "platform",
        "Qt platform plugin to use (as QT_QPA_PLATFORM), e.g. xcb, wayland or offscreen.", "name"};
    QCommandLineOption language{
        "language",
        "The window's language (e.g. en, pl, de) instead of the system's; English when the "
        "language has no translation.",
        "code"};

    void DescribeTo(QCommandLineParser& parser) const {
        parser.setApplicationDescription(
            "Configure the Zeptu weather interface (USB HID 0483:A049): write and read its\n"
            "configuration and upgrade its firmware. The window needs a graphical session.");
        parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
        parser.addOption(help);
        parser.addOption(version);
        parser.addOption(platform);
        parser.addOption(language);
    }
};

// What the first reading of the command line decided.
struct FirstReading {
    bool answered = false;  // --help or --version was printed: exit with status 0
    QString platform;       // the -platform value, empty when not given
};

// Reads the command line with a QCoreApplication, which needs no display. Options unknown
// here may be Qt's GUI options; they are judged after QApplication has removed those.
FirstReading ReadCommandLine(int argc, char** argv) {
    int count = argc;  // QCoreApplication keeps a reference for its lifetime
    QCoreApplication commandLine(count, argv);
    const Options options;
    QCommandLineParser parser;
    options.DescribeTo(parser);
    parser.parse(QCoreApplication::arguments());
    FirstReading reading;
    if (parser.isSet(options.help)) {
        std::fputs(qUtf8Printable(parser.helpText()), stdout);
        reading.answered = true;
    } else if (parser.isSet(options.version)) {
        std::printf("%s %.*s\n", kProgram, static_cast<int>(zeptu::kVersion.size()),
                    zeptu::kVersion.data());
        reading.answered = true;
    }
    reading.platform = parser.value(options.platform);
    return reading;
}

// Whether a display is named for the platform Qt will choose. xcb needs DISPLAY; with no
// platform chosen Qt picks xcb or wayland, so one of DISPLAY and WAYLAND_DISPLAY is needed.
// Every other platform (offscreen, wayland, eglfs, vnc, ...) is left to Qt; if it fails after
// all, StartupMessageHandler catches it. Windows and macOS always have their display.
bool DisplayNamed(const QString& platformOption) {
#if !defined(Q_OS_UNIX) || defined(Q_OS_DARWIN)
    Q_UNUSED(platformOption);
    return true;
#else
    const QString platform =
        platformOption.isEmpty() ? qEnvironmentVariable("QT_QPA_PLATFORM") : platformOption;
    const bool x11 = !qEnvironmentVariableIsEmpty("DISPLAY");
    const bool wayland = !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY");
    const QStringList candidates = platform.split(';', Qt::SkipEmptyParts);
    if (candidates.isEmpty()) return x11 || wayland;
    for (const QString& candidate : candidates) {
        const QString plugin = candidate.section(':', 0, 0).trimmed();  // "xcb:option=..."
        if (plugin != "xcb" || x11) return true;
    }
    return false;
#endif
}

QtMessageHandler g_previousHandler = nullptr;

// Installed while QApplication starts. A fatal message then means that no platform plugin
// could be initialized (Qt would abort with status 134): Qt's message is shown, then ours,
// and the program leaves with status 1.
void StartupMessageHandler(QtMsgType type, const QMessageLogContext& context,
                           const QString& message) {
    if (g_previousHandler != nullptr) {
        g_previousHandler(type, context, message);
    } else {
        std::fprintf(stderr, "%s\n", qUtf8Printable(qFormatLogMessage(type, context, message)));
    }
    if (type == QtFatalMsg) {
        std::fputs(kNoDisplay, stderr);
        std::fflush(stderr);
        std::_Exit(1);  // inside QApplication's constructor: no destructors may run
    }
}

}  // namespace

int main(int argc, char** argv) {
    commands::DisableCoreDumps();
    commands::InstallInterruptionHandling();
    const FirstReading reading = ReadCommandLine(argc, argv);
    if (reading.answered) return 0;
    if (!DisplayNamed(reading.platform)) {
        std::fputs(kNoDisplay, stderr);
        return 1;
    }

    QCoreApplication::setApplicationVersion(
        QString::fromUtf8(zeptu::kVersion.data(), static_cast<qsizetype>(zeptu::kVersion.size())));
    // The application title stays Qt's default, the executable's name without extension
    // ("zeptu-configurator"); the plain and error boxes take it as their caption.
    g_previousHandler = qInstallMessageHandler(StartupMessageHandler);
    QApplication application(argc, argv);
    qInstallMessageHandler(g_previousHandler);
    // Matches the window to its desktop entry (the Wayland app id).
    QGuiApplication::setDesktopFileName(ZEPTU_APP_ID);

    // Second reading: Qt's own options are gone from argv now, so anything unknown is a mistake.
    QString languageCode;
    {
        const Options options;
        QCommandLineParser parser;
        options.DescribeTo(parser);
        if (!parser.parse(QCoreApplication::arguments())) {
            std::fprintf(stderr, "%s: %s\nRun '%s --help' for usage.\n", kProgram,
                         qUtf8Printable(parser.errorText()), kProgram);
            return 2;
        }
        if (parser.isSet(options.language)) languageCode = parser.value(options.language);
    }
    // The system's interface languages, or the one named; installed before the window is made.
    const QLocale locale = languageCode.isEmpty() ? QLocale::system() : QLocale(languageCode);
    const app::WindowLanguage language(locale);
    if (!languageCode.isEmpty() && language.Language() == QStringLiteral("en") &&
        !app::IsSourceLanguage(locale)) {
        std::fprintf(stderr,
                     "%s: no translation for the language '%s'; the window stays in English\n",
                     kProgram, text::PrintableText(languageCode.toStdString()).c_str());
    }

    std::string failure;
    bool failed = false;
    try {
        config::SystemClock clock;
        device::HidapiBackend backend;
        app::TForm1 form1(clock, backend);
        form1.show();
        QApplication::exec();
    } catch (const std::exception& exception) {
        failed = true;
        failure = exception.what();
    } catch (...) {
        failed = true;  // shown as a box with no text
    }
    if (failed) {
        try {
            app::QtDialogs(nullptr).ErrorBox(commands::StandardErrorText(failure));
        } catch (...) {
            // Nothing is left to tell the user with.
        }
    }
    return 0;
}
