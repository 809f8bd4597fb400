// Start-up of zeptu-configurator: the application, the main window, the message loop.
#include <QApplication>
#include <exception>
#include <string>

#include "app/QtDialogs.h"
#include "commands/StandardErrorText.h"
#include "app/TForm1.h"
#include "config/Clock.h"
#include "device/hidapi/HidapiBackend.h"

int main(int argc, char** argv) {
    // The application title stays Qt's default, the executable's name without extension
    // ("zeptu-configurator"); the plain and error boxes take it as their caption.
    QApplication application(argc, argv);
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
