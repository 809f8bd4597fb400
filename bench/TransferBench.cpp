// Benchmarks of the device link end to end: whole configuration transfers and a full-size
// firmware upgrade through real hidapi against the emulated Zeptu. Run under umockdev-wrapper
// (`make bench` does); the emulated device answers at once, so the figures are the tool's own
// cost per exchange plus the kernel's pty round trip.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <string_view>

#include "config/ConfigImage.h"
#include "device/Connection.h"
#include "device/hidapi/HidapiBackend.h"
#include "emulator/DeviceModel.h"
#include "emulator/EmulatedBus.h"
#include "firmware/FirmwareFile.h"
#include "transfer/ConfigTransfer.h"
#include "transfer/FirmwareTransfer.h"

namespace {

class NullLog final : public ports::StatusLog {
  public:
    void Append(const text::Message&) override {}
};

class NullProgress final : public ports::ProgressIndicator {
  public:
    void Start(int) override {}
    void Advance() override {}
    void Finish() override {}
};

// One emulated Zeptu, opened as a menu command would open it.
struct OpenZeptu {
    OpenZeptu() {
        bus.AddDevice(model);
        opened = link.OpenDevice().HasValue();
    }
    emulator::DeviceModel model;
    emulator::EmulatedBus bus;
    device::HidapiBackend backend;
    NullLog log;
    NullProgress progress;
    device::Connection link{backend, log};
    bool opened = false;
};

void BM_WriteConfigImage(benchmark::State& state) {
    OpenZeptu zeptu;
    if (!zeptu.opened) return state.SkipWithError("no emulated Zeptu (run under umockdev-wrapper)");
    config::ConfigImage image{};
    for (auto _ : state) {
        transfer::WriteConfigImage(zeptu.link, image, zeptu.log, zeptu.progress);
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(config::kPageCount));
}
BENCHMARK(BM_WriteConfigImage)->Unit(benchmark::kMillisecond);

void BM_ReadConfigImage(benchmark::State& state) {
    OpenZeptu zeptu;
    if (!zeptu.opened) return state.SkipWithError("no emulated Zeptu (run under umockdev-wrapper)");
    config::ConfigImage image{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(
            transfer::ReadConfigImage(zeptu.link, image, zeptu.log, zeptu.progress));
    }
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(config::kPageCount));
}
BENCHMARK(BM_ReadConfigImage)->Unit(benchmark::kMillisecond);

// The largest firmware file: 1696 pages.
void BM_UpgradeFirmware(benchmark::State& state) {
    OpenZeptu zeptu;
    if (!zeptu.opened) return state.SkipWithError("no emulated Zeptu (run under umockdev-wrapper)");
    char path[] = "/tmp/zeptu-bench-firmware-XXXXXX";
    const int fd = mkstemp(path);
    std::FILE* file = fd < 0 ? nullptr : fdopen(fd, "wb");
    if (file == nullptr) return state.SkipWithError("cannot create a firmware file");
    for (std::uint32_t i = 0; i < firmware::kFirmwareBufferSize; ++i) {
        std::fputc(static_cast<int>(i & 0xFF), file);
    }
    std::fclose(file);

    const std::string chosen(path);
    for (auto _ : state) {
        // As an upgrade runs: the file loaded once, then sent.
        const firmware::LoadedFirmware loaded = firmware::LoadFirmware(chosen);
        if (!loaded) {
            std::remove(path);
            return state.SkipWithError("the firmware file was refused");
        }
        benchmark::DoNotOptimize(
            transfer::SendFirmware(zeptu.link, loaded->bytes, zeptu.log, zeptu.progress));
    }
    std::remove(path);
    state.SetItemsProcessed(state.iterations() * (firmware::kFirmwareBufferSize / 32));
}
BENCHMARK(BM_UpgradeFirmware)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
