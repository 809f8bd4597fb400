// The command line's cost on top of the device: zeptu's subcommands, run in this process as
// `zeptu` runs them (messages to a stream that is no terminal, so no bar), against the emulated
// Zeptu, timed next to the plain hidapi loop sending the same requests to the same device. Prints
// the median time of each and their ratio, without and with the emulated device's USB frame
// pacing. Run under umockdev-wrapper (`make bench` does).
//
// Usage: zeptu-cli-bench [repetitions-scale]   (default 1; 2 doubles every repetition count)
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "bench/PlainLoop.h"
#include "bench/Ratio.h"
#include "cli/ExitStatus.h"
#include "cli/Subcommands.h"
#include "config/Clock.h"
#include "config/ConfigBuilder.h"
#include "config/ConfigFile.h"
#include "config/WindowDefaults.h"
#include "device/hidapi/HidapiBackend.h"
#include "emulator/DeviceModel.h"
#include "emulator/EmulatedBus.h"
#include "firmware/FirmwareImage.h"

namespace {

// Runs one subcommand and returns its seconds and CPU; a failure ends the benchmark.
bench::Run Timed(const std::function<int()>& subcommand) {
    int status = cli::kExitSuccess;
    const bench::Run run = bench::Measure([&] { status = subcommand(); });
    if (status != cli::kExitSuccess) {
        std::fprintf(stderr, "zeptu subcommand failed with status %d\n", status);
        std::exit(1);
    }
    return run;
}

}  // namespace

int main(int argc, char** argv) {
    const int scale = argc > 1 ? std::max(1, std::atoi(argv[1])) : 1;
    char dir[] = "/tmp/zeptu-cli-bench-XXXXXX";
    if (mkdtemp(dir) == nullptr) return 1;
    const std::string firmware = std::string(dir) + "/firmware.bin";
    const std::string configuration = std::string(dir) + "/config.json";
    {
        std::ofstream file(firmware, std::ios::binary);
        for (std::uint32_t i = 0; i < firmware::kFirmwareBufferSize; ++i) {
            file.put(static_cast<char>((i * 7 + i / 256) & 0xFF));
        }
        std::ofstream(configuration, std::ios::binary)
            << config::WriteConfigurationJson(config::DefaultFormFields(0));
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
    config::ConfigImage stored{};
    if (!config::BuildConfigImage(config::DefaultFormFields(0), stored, clock)) return 1;
    // Messages, and the configuration `read` prints, go where a script would send them; the
    // results go to what was standard output.
    std::FILE* report = fdopen(dup(STDOUT_FILENO), "w");
    std::FILE* discard =
        std::getenv("ZEPTU_BENCH_MESSAGES") ? stderr : std::fopen("/dev/null", "w");
    if (report == nullptr || discard == nullptr ||
        std::freopen("/dev/null", "w", stdout) == nullptr) {
        return 1;
    }
    cli::Terminal terminal(discard);
    const cli::Session session{backend, clock, terminal, cli::Verbosity::Normal, "", false, false};

    for (const bool paced : {false, true}) {
        model.SetFramePacing(paced);
        std::fprintf(report, "USB frame pacing %s\n", paced ? "on" : "off");
        const int paceCut = paced ? 3 : 1;
        const bench::RatioRow rows[] = {
            {"firmware upgrade (1696 p)", 9 / paceCut,
             [&] { return Timed([&] { return cli::UpgradeCommand(session, firmware, true); }); },
             [&] { bench::PlainUpgrade(firmware); }, 1.05, 1696},
            {"configuration write (64 p)", 31 / paceCut,
             [&] {
                 return Timed([&] {
                     return cli::WriteCommand(session, configuration, cli::FileFormat::Json, false);
                 });
             },
             [] { bench::PlainWrite(); }, 1.05, 64},
            {"configuration read (64 p)", 31 / paceCut,
             [&] {
                 // The plain write loop leaves pages without a valid checksum behind.
                 model.SetEeprom(stored);
                 return Timed(
                     [&] { return cli::ReadCommand(session, "", cli::FileFormat::Json, false); });
             },
             [] { bench::PlainRead(); }, 1.05, 64},
        };
        for (const bench::RatioRow& row : rows) bench::MeasureRatio("zeptu", row, scale, report);
    }
    std::remove(firmware.c_str());
    std::remove(configuration.c_str());
    rmdir(dir);
    return 0;
}
