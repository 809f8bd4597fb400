// The window's cost on top of the device: whole menu commands driven through TForm1 (the real
// log and bar, a dialogs port that answers the file dialog) against the emulated Zeptu, timed
// next to a plain hidapi loop that sends the same requests to the same device in the same run.
// Prints the median time of each and their ratio, the CPU per page of each, and how often the
// window was drawn per command, without and with the emulated device's USB frame pacing. Run
// under umockdev-wrapper (`make bench` does), on the platform QT_QPA_PLATFORM names (offscreen
// when unset); on xcb, ZEPTU_BENCH_X_SERVER_PID names the X server whose CPU is reported too.
//
// Usage: zeptu-window-bench [repetitions-scale]   (default 1; 2 doubles every repetition count)
#include <time.h>

#include <QApplication>
#include <QDir>
#include <QEvent>
#include <QEventLoop>
#include <QFile>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/TForm1.h"
#include "bench/PlainLoop.h"
#include "bench/Ratio.h"
#include "config/Clock.h"
#include "device/Report.h"
#include "device/hidapi/HidapiBackend.h"
#include "emulator/DeviceModel.h"
#include "emulator/EmulatedBus.h"
#include "firmware/FirmwareImage.h"

namespace {

using Clock = std::chrono::steady_clock;

// Answers the file dialog with one path; every box is closed at once.
class BenchDialogs final : public ports::Dialogs {
  public:
    explicit BenchDialogs(std::string path) : m_path(std::move(path)) {}
    void InformationBox(std::string_view text, std::string_view) override { Refused(text); }
    void PlainBox(std::string_view) override {}
    void ErrorBox(std::string_view text) override { Refused(text); }
    std::optional<std::string> OpenFileDialog() override { return m_path; }

  private:
    static void Refused(std::string_view text) {
        std::fprintf(stderr, "unexpected box: %.*s\n", static_cast<int>(text.size()), text.data());
        std::exit(1);
    }
    std::string m_path;
};

// ---- The window -------------------------------------------------------------------------------

// The CPU seconds the calling thread has used so far.
double ThreadCpuSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

// Counts, while a command runs, how often the window is drawn: paints of the whole window (each
// one a copy of the window to the screen) and paints of the log and of the bar.
class PaintCounter final : public QObject {
  public:
    explicit PaintCounter(app::TForm1& form)
        : m_window(&form),
          m_memo(form.findChild<QPlainTextEdit*>("Memo1")->viewport()),
          m_bar(form.findChild<QProgressBar*>("ProgressBar1")) {
        QCoreApplication::instance()->installEventFilter(this);
    }

    bool counting = false;
    long windowFlushes = 0;
    long memoPaints = 0;
    long barPaints = 0;
    long commands = 0;
    double windowThreadSeconds = 0;  // the window's thread's CPU while commands ran

    void Print() {
        const auto perCommand = [this](double count) {
            return count / static_cast<double>(std::max(commands, 1L));
        };
        std::printf(
            "%-27s per command: window drawn %.1f times (log %.1f, bar %.1f), its thread's "
            "CPU %.2f ms\n",
            "", perCommand(static_cast<double>(windowFlushes)),
            perCommand(static_cast<double>(memoPaints)), perCommand(static_cast<double>(barPaints)),
            perCommand(windowThreadSeconds) * 1e3);
        Reset();
    }

    void Reset() {
        windowFlushes = memoPaints = barPaints = commands = 0;
        windowThreadSeconds = 0;
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (counting) {
            if (event->type() == QEvent::UpdateRequest && watched == m_window) ++windowFlushes;
            if (event->type() == QEvent::Paint && watched == m_memo) ++memoPaints;
            if (event->type() == QEvent::Paint && watched == m_bar) ++barPaints;
        }
        return false;
    }

  private:
    QObject* m_window;
    QObject* m_memo;
    QObject* m_bar;
};

// Runs one menu command to its end, as the user waits for it, and returns the seconds and the
// process's CPU from the click until the window takes input again with every line and step
// shown (CommandFinished). Before the click the log is emptied and the window's pending
// repaints are done, so that no run pays for the one before it.
bench::Run RunWindowCommand(app::TForm1& form, PaintCounter& paints, void (app::TForm1::*handler)(),
                            std::string_view lastLine) {
    auto* memo = form.findChild<QPlainTextEdit*>("Memo1");
    memo->setPlainText(QString());
    QCoreApplication::processEvents();
    QEventLoop loop;
    QObject::connect(&form, &app::TForm1::CommandFinished, &loop, &QEventLoop::quit);
    paints.counting = true;
    ++paints.commands;
    const double cpu = bench::ProcessCpuSeconds();
    const double threadCpu = ThreadCpuSeconds();
    const Clock::time_point start = Clock::now();
    (form.*handler)();
    if (form.CommandRunning()) loop.exec();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const double cpuSeconds = bench::ProcessCpuSeconds() - cpu;
    paints.windowThreadSeconds += ThreadCpuSeconds() - threadCpu;
    paints.counting = false;
    const QString log = memo->toPlainText();
    const QString last = log.mid(log.lastIndexOf('\n') + 1);
    if (last.toStdString() != lastLine) {
        std::fprintf(stderr, "window: last line \"%s\"\n", last.toStdString().c_str());
        std::exit(1);
    }
    return {seconds, cpuSeconds};
}

// The CPU seconds process `pid` has spent, all its threads (the scheduler's own nanosecond
// count; /proc/PID/stat counts in 10 ms ticks).
double ProcessCpuSecondsOf(const QString& pid) {
    double seconds = 0;
    const QDir tasks("/proc/" + pid + "/task");
    for (const QString& task : tasks.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        QFile stat(tasks.filePath(task + "/schedstat"));
        if (stat.open(QIODevice::ReadOnly)) {
            seconds += stat.readAll().split(' ').value(0).toDouble() * 1e-9;
        }
    }
    return seconds;
}

}  // namespace

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    const int scale = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;

    char path[] = "/tmp/zeptu-window-bench-XXXXXX";
    const int fd = mkstemp(path);
    if (fd < 0) return 1;
    {
        std::ofstream file(path, std::ios::binary);
        for (std::uint32_t i = 0; i < firmware::kFirmwareBufferSize; ++i) {
            file.put(static_cast<char>((i * 7 + i / 256) & 0xFF));
        }
    }

    emulator::DeviceModel model;
    emulator::EmulatedBus bus;
    if (!emulator::EmulatedBus::Available()) {
        std::fprintf(stderr, "no emulated bus: run under umockdev-wrapper\n");
        return 1;
    }
    bus.AddDevice(model);
    config::SystemClock clock;
    device::HidapiBackend backend;
    BenchDialogs dialogs(path);
    app::TForm1 form(clock, backend, &dialogs);
    form.show();
    PaintCounter paints(form);
    // A stored configuration, so that every read shows its fields.
    RunWindowCommand(form, paints, &app::TForm1::Writetodevice1Click, "Eeprom write success");
    paints.Reset();

    bench::Server server;
    const QString serverPid = qEnvironmentVariable("ZEPTU_BENCH_X_SERVER_PID");
    if (!serverPid.isEmpty()) {
        server = {"X server", [serverPid] { return ProcessCpuSecondsOf(serverPid); }};
    }
    std::printf("Qt platform %s\n", QGuiApplication::platformName().toStdString().c_str());

    const std::string file(path);
    for (const bool paced : {false, true}) {
        model.SetFramePacing(paced);
        std::printf("USB frame pacing %s\n", paced ? "on" : "off");
        const int paceCut = paced ? 3 : 1;
        const bench::RatioRow rows[] = {
            {"firmware upgrade (1696 p)", 9 / paceCut,
             [&] {
                 return RunWindowCommand(form, paints, &app::TForm1::Upgradefirmware1Click,
                                         "Firmware upgrade success");
             },
             [&] { bench::PlainUpgrade(file); }, paced ? 1.03 : 1.10, 1696},
            {"configuration write (64 p)", 31 / paceCut,
             [&] {
                 return RunWindowCommand(form, paints, &app::TForm1::Writetodevice1Click,
                                         "Eeprom write success");
             },
             [] { bench::PlainWrite(); }, paced ? 1.03 : 1.15, 64},
            {"configuration read (64 p)", 31 / paceCut,
             [&] {
                 return RunWindowCommand(form, paints, &app::TForm1::Readfromdevice1Click,
                                         "Zeptu found, vid: Vid_0483, pid: A049");
             },
             [] { bench::PlainRead(); }, paced ? 1.03 : 1.15, 64},
        };
        for (const bench::RatioRow& row : rows) {
            bench::MeasureRatio("window", row, scale, stdout, 1.5, server);
            paints.Print();
        }
    }
    std::remove(path);
    return 0;
}
