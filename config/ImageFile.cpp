// The raw image file.
#include "config/ImageFile.h"

#include <algorithm>

#include "config/FileRefusal.h"
#include "files/FileAccess.h"

namespace config {

// Turns raw file content into a ConfigImage only when both its size and its checksum hold, so no
// partly checked image reaches a caller. ReadImageFile feeds it from disk and adds the file's name
// to a refusal.
ports::Expected<ConfigImage, text::Message> ImageFromBytes(std::string_view bytes) {
    if (bytes.size() != kImageSize) {
        //: %1 is the file's size, %2 the size of every image.
        return ports::Fail(text::Message{
            ZEPTU_PHRASE("ConfigurationFile",
                         "not a configuration image: %1 bytes, an image has %2"),
            {text::Message::Number(bytes.size()), text::Message::Number(kImageSize)}});
    }
    ConfigImage image{};
    // Needs the size check above: the copy has no bound of its own and writes one image element
    // per byte.
    std::transform(bytes.begin(), bytes.end(), image.begin(),
                   [](char c) { return static_cast<std::uint8_t>(c); });
    if (!ChecksumValid(image)) {
        return ports::Fail(text::Message{ZEPTU_PHRASE(
            "ConfigurationFile", "the checksum does not match: the image is damaged")});
    }
    return image;
}

ports::Expected<ConfigImage, text::Message> ReadImageFile(const std::string& path) {
    const auto bytes = files::ReadSmallFile(path, kImageSize);
    if (!bytes) return ports::Fail(bytes.Error());
    auto image = ImageFromBytes(*bytes);
    // ImageFromBytes knows no path, so its reason gets the path put before it here.
    if (!image) return ports::Fail(RefusalOf(text::Message::Verbatim(path), image.Error()));
    return image;
}

}  // namespace config
