// The raw image file.
#include "config/ImageFile.h"

#include <algorithm>

#include "config/FileAccess.h"

namespace config {

Loaded<ConfigImage> ImageFromBytes(std::string_view bytes) {
    if (bytes.size() != kImageSize) {
        return {std::nullopt, "not a configuration image: " + std::to_string(bytes.size()) +
                                  " bytes, an image has " + std::to_string(kImageSize)};
    }
    ConfigImage image{};
    std::transform(bytes.begin(), bytes.end(), image.begin(),
                   [](char c) { return static_cast<std::uint8_t>(c); });
    if (!ChecksumValid(image)) {
        return {std::nullopt, "the checksum does not match: the image is damaged"};
    }
    return {image, {}};
}

Loaded<ConfigImage> ReadImageFile(const std::string& path) {
    const Loaded<std::string> bytes = ReadSmallFile(path, kImageSize);
    if (!bytes) return {std::nullopt, bytes.error};
    Loaded<ConfigImage> image = ImageFromBytes(*bytes.value);
    if (!image) image.error = path + ": " + image.error;
    return image;
}

}  // namespace config
