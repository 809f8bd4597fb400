// Fuzz target image-file: the image file check on any bytes. Only 2048 bytes with a matching
// checksum are taken, and what a taken image shows can always be written as a configuration file,
// with nothing a terminal acts on (the texts are Latin-1, whose bytes 0x80-0x9F are C1
// controls), which reads back as the same configuration when the window's rules allow it.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/ConfigFile.h"
#include "config/ImageFile.h"
#include "fuzz/FuzzTarget.h"
#include "text/Message.h"
#include "text/PrintableText.h"

namespace {

using zeptufuzz::Require;

int FuzzImageFile(const std::uint8_t* data, std::size_t size) {
    const std::string_view bytes(reinterpret_cast<const char*>(data), size);
    const auto image = config::ImageFromBytes(bytes);
    if (!image) {
        Require(!text::English(image.Error()).empty(), "a refusal without a message");
        Require(size != config::kImageSize || !config::ChecksumValid([&] {
                    config::ConfigImage copy{};
                    std::copy_n(data, size, copy.begin());
                    return copy;
                }()),
                "a whole image with a valid checksum was refused");
        return 0;
    }
    Require(size == config::kImageSize && config::ChecksumValid(*image),
            "an image was taken that is not whole and intact");

    const zeptufuzz::FixedClock clock;
    const auto json = config::ImageToConfigurationJson(*image);
    Require(json.has_value(), "a taken image gives no configuration file");
    Require(text::PrintableText(*json, text::LineFeeds::Keep) == *json,
            "a configuration file holds characters a terminal acts on");
    // What the device held may break the window's rules (a send rate of 255): the reader may
    // refuse it, but with a message.
    const auto loaded = config::ReadConfigurationJson(*json, clock);
    Require(loaded || !text::English(loaded.Error()).empty(), "a refusal without a message");
    if (loaded) {
        Require(config::WriteConfigurationJson(loaded->fields, {.includeDateTime = false}) == *json,
                "a configuration file from an image does not read back as itself");
    }
    return 0;
}

}  // namespace

ZEPTU_FUZZ_ENTRY(FuzzImageFile)
