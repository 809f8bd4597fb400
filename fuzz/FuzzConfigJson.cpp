// Fuzz target config-json: the configuration file reader on any bytes. A file it takes holds only
// values the window takes, and writing those fields and reading them again gives them back.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/ConfigBuilder.h"
#include "config/ConfigFile.h"
#include "config/PrintableText.h"
#include "fuzz/FuzzTarget.h"

namespace {

using zeptufuzz::Require;

int FuzzConfigJson(const std::uint8_t* data, std::size_t size) {
    const zeptufuzz::FixedClock clock;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto loaded = config::ReadConfigurationJson(text, clock);
    if (!loaded) {
        Require(!loaded.Error().empty(), "a refusal without a message");
        // A message may quote the file only short and escaped.
        Require(
            loaded.Error().size() <= 400 && config::PrintableText(loaded.Error()) == loaded.Error(),
            "a refusal message is long or holds raw control characters: " + loaded.Error());
        return 0;
    }
    const config::FormFields& fields = loaded->fields;
    config::ConfigImage image{};
    zeptufuzz::RecordingDialogs dialogs;
    Require(zeptufuzz::BuildShowingBoxes(fields, image, clock, dialogs),
            "a file was taken whose fields the window refuses");

    const auto again = config::ReadConfigurationJson(config::WriteConfigurationJson(fields), clock);
    if (!again) Require(false, "a written file is refused: " + again.Error());
    Require(again->fields == fields, "written fields do not read back as they were");
    return 0;
}

}  // namespace

ZEPTU_FUZZ_ENTRY(FuzzConfigJson)
