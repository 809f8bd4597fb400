// What reading a configuration file must hold whatever the text, for the fuzz targets that feed
// the reader: the byte-level one and the one that builds documents of the format.
#pragma once

#include <string>
#include <string_view>

#include "config/ConfigFile.h"
#include "fuzz/FuzzTarget.h"
#include "text/Message.h"
#include "text/PrintableText.h"

namespace zeptufuzz {

// The longest refusal a configuration file may get, in bytes.
inline constexpr std::size_t kMaxRefusalBytes = 400;

// Reads `text` as a configuration file. A refusal has a message, short and escaped (it may quote
// the file only so). A file it takes holds only values the window takes, is written back as
// printable text (nothing a terminal acts on), and writing those fields and reading them again
// gives them back. Returns whether the file was taken.
inline bool RequireConfigurationReadHolds(std::string_view text) {
    const FixedClock clock;
    const auto loaded = config::ReadConfigurationJson(text, clock);
    if (!loaded) {
        const std::string refusal = text::English(loaded.Error());
        Require(!refusal.empty(), "a refusal without a message");
        Require(refusal.size() <= kMaxRefusalBytes && text::PrintableText(refusal) == refusal,
                "a refusal message is long or holds raw control characters: " +
                    text::Excerpt(refusal, kMaxRefusalBytes));
        return false;
    }
    const config::FormFields& fields = loaded->fields;
    config::ConfigImage image{};
    RecordingDialogs dialogs;
    Require(BuildShowingBoxes(fields, image, clock, dialogs),
            "a file was taken whose fields the window refuses");

    const std::string written = config::WriteConfigurationJson(fields);
    Require(text::PrintableText(written, text::LineFeeds::Keep) == written,
            "a written file holds characters a terminal acts on");
    const auto again = config::ReadConfigurationJson(written, clock);
    if (!again) Require(false, "a written file is refused: " + text::English(again.Error()));
    Require(again->fields == fields, "written fields do not read back as they were");
    return true;
}

}  // namespace zeptufuzz
