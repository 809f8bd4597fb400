// A screen of a chosen size for Qt's offscreen platform, on which the window tests draw. Its
// own screen (800 x 800 pixels) is smaller than the desktop the window was laid out for, where
// the window opens at its place without being moved onto the screen.
#pragma once

#include <QRect>
#include <QString>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <system_error>
#include <vector>

#if defined(_WIN32)
#include <process.h>
#else
#include <unistd.h>
#endif

namespace apptest {

// The offscreen platform's configuration (its "configfile") with one screen at `screen`, in
// device pixels.
inline std::string OffscreenConfiguration(const QRect& screen) {
    return "{\"screens\": [{\"name\": \"test\", \"x\": " + std::to_string(screen.x()) +
           ", \"y\": " + std::to_string(screen.y()) +
           ", \"width\": " + std::to_string(screen.width()) +
           ", \"height\": " + std::to_string(screen.height()) + "}]}";
}

// The arguments to make the QApplication with: those given, and when the tests draw offscreen
// (QT_QPA_PLATFORM or a -platform argument), a last -platform argument that gives the offscreen
// platform one screen of `screen`. Keep the object until the QApplication is made.
class OffscreenScreenArguments {
  public:
    OffscreenScreenArguments(int argc, char** argv, const QRect& screen) {
        for (int i = 0; i < argc; ++i) m_pointers.push_back(argv[i]);
        if (Offscreen(argc, argv)) {
#if defined(_WIN32)
            const int process = _getpid();
#else
            const int process = static_cast<int>(getpid());
#endif
            // In the working folder, named relative to it: the platform's options are split at
            // ':', which a Windows path has after its drive letter.
            m_file = "zeptu-offscreen-screen-" + std::to_string(process) + ".json";
            std::ofstream(m_file) << OffscreenConfiguration(screen);
            m_platform = "offscreen:configfile=" + m_file.string();
            m_pointers.push_back(m_option.data());
            m_pointers.push_back(m_platform.data());
        }
        m_count = static_cast<int>(m_pointers.size());
        m_pointers.push_back(nullptr);
    }
    ~OffscreenScreenArguments() {
        std::error_code ignored;
        if (!m_file.empty()) std::filesystem::remove(m_file, ignored);
    }
    OffscreenScreenArguments(const OffscreenScreenArguments&) = delete;
    OffscreenScreenArguments& operator=(const OffscreenScreenArguments&) = delete;

    int& Count() {
        return m_count;
    }
    char** Values() {
        return m_pointers.data();
    }

  private:
    static bool Offscreen(int argc, char** argv) {
        QString platform = QString::fromLocal8Bit(std::getenv("QT_QPA_PLATFORM"));
        for (int i = 1; i + 1 < argc; ++i) {
            if (std::string(argv[i]) == "-platform") platform = QString::fromLocal8Bit(argv[i + 1]);
        }
        return platform.section(':', 0, 0) == "offscreen" && !platform.contains("configfile=");
    }

    std::filesystem::path m_file;
    std::string m_option = "-platform";
    std::string m_platform;
    std::vector<char*> m_pointers;
    int m_count = 0;
};

}  // namespace apptest
