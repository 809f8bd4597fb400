// What every fuzz target shares: how its entry point is named once for both libFuzzer and the
// corpus replay, how it states a property, and the window ports it needs.
//
// A target source defines `int Function(const std::uint8_t* data, std::size_t size)`, which
// returns 0 and throws zeptufuzz::Broken (through Require) when a property does not hold, and then
// writes ZEPTU_FUZZ_ENTRY(Function). Built for libFuzzer (ZEPTU_LIBFUZZER), that becomes
// LLVMFuzzerTestOneInput, which aborts on Broken so libFuzzer records the input; otherwise it
// registers the function under the target's name (ZEPTU_FUZZ_NAME, set by zeptu_add_fuzz_target)
// for the replay test, which reports Broken as a failure.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigBuilder.h"
#include "config/IntegerConversion.h"
#include "ports/Dialogs.h"
#include "tests/support/BuildShowingBoxes.h"
#include "tests/support/FixedClock.h"

namespace zeptufuzz {

using Entry = int (*)(const std::uint8_t* data, std::size_t size);

// A property of the code under test did not hold.
class Broken : public std::logic_error {
  public:
    using std::logic_error::logic_error;
};

inline void Require(bool holds, const std::string& what) {
    if (!holds) throw Broken(what);
}

struct Target {
    std::string name;  // also the folder of its corpus
    Entry entry;
};

// The targets linked into this program, in no particular order.
inline std::vector<Target>& Targets() {
    static std::vector<Target> targets;
    return targets;
}

struct Registrar {
    Registrar(std::string_view name, Entry entry) {
        Targets().push_back({std::string(name), entry});
    }
};

// The tests' fixed clock, at the second they use: 2012-03-01 00:30:59 UTC.
struct FixedClock : testsupport::FixedClock {
    FixedClock() : testsupport::FixedClock(testsupport::kMarch2012) {}
};

// Records the information boxes; any other box, or the file dialog, is a broken property (the
// packing under test shows only information boxes).
class RecordingDialogs final : public ports::Dialogs {
  public:
    struct Box {
        std::string text;
        std::string caption;
    };
    void InformationBox(std::string_view text, std::string_view caption) override {
        boxes.push_back({std::string(text), std::string(caption)});
    }
    void PlainBox(std::string_view text) override {
        throw Broken("unexpected plain box: " + std::string(text));
    }
    void ErrorBox(std::string_view text) override {
        throw Broken("unexpected error box: " + std::string(text));
    }
    std::optional<std::string> OpenFileDialog() override { throw Broken("unexpected file dialog"); }

    std::vector<Box> boxes;
};

using testsupport::BuildShowingBoxes;

}  // namespace zeptufuzz

#if defined(ZEPTU_LIBFUZZER)
#define ZEPTU_FUZZ_ENTRY(function)                                                      \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        try {                                                                           \
            return function(data, size);                                                \
        } catch (const std::exception& error) {                                         \
            std::fprintf(stderr, "%s: %s\n", ZEPTU_FUZZ_NAME, error.what());            \
            std::abort();                                                               \
        }                                                                               \
    }
#else
#define ZEPTU_FUZZ_ENTRY(function) \
    static const zeptufuzz::Registrar kRegistrar_##function{ZEPTU_FUZZ_NAME, function};
#endif
