// The window's cost on top of the device: whole menu commands driven through TForm1 (offscreen,
// the real log and bar, a dialogs port that answers the file dialog) against the emulated
// Zeptu, timed next to a plain hidapi loop that sends the same requests to the same device in
// the same run. Prints the median time of each and their ratio, without and with the emulated
// device's USB frame pacing. Run under umockdev-wrapper (`make bench` does).
//
// Usage: zeptu-window-bench [repetitions-scale]   (default 1; 2 doubles every repetition count)
#include <hidapi.h>

#include <QApplication>
#include <QEventLoop>
#include <QPlainTextEdit>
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
#include "config/Clock.h"
#include "device/Report.h"
#include "device/hidapi/HidapiBackend.h"
#include "emulator/DeviceModel.h"
#include "emulator/EmulatedBus.h"
#include "firmware/FirmwareUpgrade.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kReplyTimeoutMs = 1000;
constexpr std::uint16_t kConfigPages = 64;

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

// ---- The plain hidapi loop ------------------------------------------------------------------

// One session as a command has it: find the Zeptu, open it, exchange, close.
class PlainSession {
  public:
    PlainSession() {
        hid_device_info* list = hid_enumerate(0x0483, 0xA049);
        if (list != nullptr) m_device = hid_open_path(list->path);
        hid_free_enumeration(list);
        if (m_device == nullptr) Fail("plain loop: no device");
    }
    ~PlainSession() { hid_close(m_device); }
    PlainSession(const PlainSession&) = delete;
    PlainSession& operator=(const PlainSession&) = delete;

    // Sends `request`, waits for its reply and checks the echo.
    void Exchange(const device::Report& request) {
        if (hid_write(m_device, request.data(), request.size()) !=
            static_cast<int>(request.size())) {
            Fail("plain loop: write failed");
        }
        device::Report reply{};
        const int read = hid_read_timeout(m_device, reply.data() + 1, device::kDeviceReportSize,
                                          kReplyTimeoutMs);
        if (read != static_cast<int>(device::kDeviceReportSize) ||
            !device::ReplyEchoes(reply, request[device::kOffCommand])) {
            Fail("plain loop: bad reply");
        }
    }

    [[noreturn]] static void Fail(const char* what) {
        std::fprintf(stderr, "%s\n", what);
        std::exit(1);
    }

  private:
    hid_device* m_device = nullptr;
};

void PlainWrite() {
    PlainSession session;
    std::array<std::uint8_t, device::kReportPageSize> data{};
    for (std::uint16_t page = 0; page < kConfigPages; ++page) {
        data.fill(static_cast<std::uint8_t>(page));
        session.Exchange(device::BuildPageWriteRequest(device::kCmdEepromWrite, data, page));
    }
}

void PlainRead() {
    {
        PlainSession session;
        for (std::uint16_t page = 0; page < kConfigPages; ++page) {
            session.Exchange(device::BuildPageReadRequest(page));
        }
    }
    PlainSession session;  // the read command asks for the version in a session of its own
    session.Exchange(device::BuildVersionRequest());
}

void PlainUpgrade(const std::string& path) {
    PlainSession session;
    std::vector<std::uint8_t> file(firmware::kFirmwareBufferSize);
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(file.data()), static_cast<std::streamsize>(file.size()));
    const auto pages = static_cast<std::uint16_t>(file.size() / device::kReportPageSize);
    for (std::uint16_t page = 0; page < pages; ++page) {
        const std::span<const std::uint8_t, device::kReportPageSize> data(
            file.data() + page * device::kReportPageSize, device::kReportPageSize);
        session.Exchange(device::BuildPageWriteRequest(device::kCmdFirmwarePage, data, page));
    }
}

// ---- The window -------------------------------------------------------------------------------

// Runs one menu command to its end, as the user waits for it, and returns the seconds from the
// click until the window takes input again with every line and step shown (CommandFinished).
// Before the click the log is emptied and the window's pending repaints are done, so that no
// run pays for the one before it.
double RunWindowCommand(app::TForm1& form, void (app::TForm1::*handler)(),
                        std::string_view lastLine) {
    auto* memo = form.findChild<QPlainTextEdit*>("Memo1");
    memo->setPlainText(QString());
    QCoreApplication::processEvents();
    QEventLoop loop;
    QObject::connect(&form, &app::TForm1::CommandFinished, &loop, &QEventLoop::quit);
    const Clock::time_point start = Clock::now();
    (form.*handler)();
    if (form.CommandRunning()) loop.exec();
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    const QString log = memo->toPlainText();
    const QString last = log.mid(log.lastIndexOf('\n') + 1);
    if (last.toStdString() != lastLine) {
        std::fprintf(stderr, "window: last line \"%s\"\n", last.toStdString().c_str());
        std::exit(1);
    }
    return seconds;
}

double Seconds(const std::function<void()>& run) {
    const Clock::time_point start = Clock::now();
    run();
    return std::chrono::duration<double>(Clock::now() - start).count();
}

double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t n = values.size();
    return n % 2 == 1 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2;
}

struct Row {
    const char* name;
    int repetitions;
    std::function<double()> window;  // returns its own time
    std::function<void()> plain;
    double goal;
};

// Alternates window and plain runs, so that load from elsewhere on the machine (this one is
// shared) hits both alike; the ratio is the median of the ratios of neighbouring runs. The
// spread is (slowest - fastest) / median of the plain runs, a measure of the machine's noise.
void Measure(const Row& row, int scale) {
    std::vector<double> window;
    std::vector<double> plain;
    std::vector<double> ratios;
    row.window();  // warm-up
    row.plain();
    for (int i = 0; i < row.repetitions * scale; ++i) {
        window.push_back(row.window());
        plain.push_back(Seconds(row.plain));
        ratios.push_back(window.back() / plain.back());
    }
    const double ratio = Median(ratios);
    const auto [fastest, slowest] = std::minmax_element(plain.begin(), plain.end());
    std::printf(
        "%-27s %3zu pairs  window %8.2f ms  plain %8.2f ms (noise %4.0f%%)  "
        "best %8.2f / %8.2f ms  ratio %.3f (best %.3f)  goal <= %.2f %s\n",
        row.name, window.size(), Median(window) * 1e3, Median(plain) * 1e3,
        (*slowest - *fastest) / Median(plain) * 100.0,
        *std::min_element(window.begin(), window.end()) * 1e3, *fastest * 1e3, ratio,
        *std::min_element(window.begin(), window.end()) / *fastest, row.goal,
        ratio <= row.goal ? "ok" : "MISSED");
    std::fflush(stdout);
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
    // A stored configuration, so that every read shows its fields.
    RunWindowCommand(form, &app::TForm1::Writetodevice1Click, "Eeprom write success");

    const std::string file(path);
    for (const bool paced : {false, true}) {
        model.SetFramePacing(paced);
        std::printf("USB frame pacing %s\n", paced ? "on" : "off");
        const int paceCut = paced ? 3 : 1;
        const Row rows[] = {
            {"firmware upgrade (1696 p)", 9 / paceCut,
             [&] {
                 return RunWindowCommand(form, &app::TForm1::Upgradefirmware1Click,
                                         "Firmware upgrade success");
             },
             [&] { PlainUpgrade(file); }, paced ? 1.03 : 1.10},
            {"configuration write (64 p)", 31 / paceCut,
             [&] {
                 return RunWindowCommand(form, &app::TForm1::Writetodevice1Click,
                                         "Eeprom write success");
             },
             [] { PlainWrite(); }, paced ? 1.03 : 1.15},
            {"configuration read (64 p)", 31 / paceCut,
             [&] {
                 return RunWindowCommand(form, &app::TForm1::Readfromdevice1Click,
                                         "Zeptu found, vid: Vid_0483, pid: A049");
             },
             [] { PlainRead(); }, paced ? 1.03 : 1.15},
        };
        for (const Row& row : rows) Measure(row, scale);
    }
    std::remove(path);
    return 0;
}
