// Benchmarks: packing, unpacking and integer conversion of the configuration core.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/ConfigBuilder.h"
#include "config/ConfigView.h"
#include "config/IntegerConversion.h"
#include "tests/support/FixedClock.h"

namespace {

// Every field filled, so that every packing step runs.
config::FormFields FilledFields() {
    config::FormFields fields;
    // clang-format off
    const char* const texts[config::kTextFieldCount] = {  // in the order of config::kTextFields
        "192", "168", "2", "2", "255", "255", "255", "0", "192", "168", "2", "1",
        "2012", "3", "1", "0", "30", "KXXWEATHER1", "secret", "38", "102", "136", "125", "5",
        "N0CALL-13", "12345", "57", "128", "9", "1", "14580", "10", "0", "0", "1", "14580",
        "10", "0", "0", "2", "$3904", "5221.60N", "01653.63E", "ZEPTU v1.03 weather", "10",
    };
    // clang-format on
    for (std::size_t i = 0; i < config::kTextFieldCount; ++i) {
        // The pairing is by position alone, so an entry inserted or moved in the list shifts every
        // later value to another field. A list that is too short still compiles and leaves null
        // pointers at its end, which must not reach this assignment; one that is too long is
        // rejected by the compiler.
        fields.Text(config::kTextFields[i]) = texts[i];
    }
    return fields;
}

// The fields, the clock and the image are made before the loop, so only the packing is timed. The
// fixed clock gives every iteration the same input.
void BM_BuildConfigImage(benchmark::State& state) {
    const config::FormFields fields = FilledFields();
    const testsupport::FixedClock clock{testsupport::kMarch2012};
    config::ConfigImage image{};
    for (auto _ : state) {
        benchmark::DoNotOptimize(config::BuildConfigImage(fields, image, clock));
        // Makes the compiler treat the bytes written to `image` as read, so that it cannot drop
        // the stores of an iteration whose image is never used.
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_BuildConfigImage);

void BM_ShowConfigImage(benchmark::State& state) {
    const testsupport::FixedClock clock{testsupport::kMarch2012};
    config::ConfigImage image{};
    // Packed once, outside the timed loop, so that unpacking works on an image with filled fields
    // rather than on zeros.
    config::BuildConfigImage(FilledFields(), image, clock);
    config::FormFields fields;
    for (auto _ : state) {
        benchmark::DoNotOptimize(config::ShowConfigImage(image, fields));
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ShowConfigImage);

// One iteration converts all five texts, so the reported time is for five conversions, not one.
void BM_StrToInt(benchmark::State& state) {
    const std::string_view texts[] = {"192", "  -2147483648", "$FFFFFFFF", "0x1F", "65535"};
    for (auto _ : state) {
        for (const std::string_view text : texts) {
            benchmark::DoNotOptimize(config::StrToInt(text));
        }
    }
}
BENCHMARK(BM_StrToInt);

}  // namespace

BENCHMARK_MAIN();
