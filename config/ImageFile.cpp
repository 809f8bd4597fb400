// The raw image file.
#include "config/ImageFile.h"

#include <algorithm>

#include "files/FileAccess.h"

namespace config {

// Turns raw bytes into a configuration image only if both length and checksum hold; the path-based
// reader passes its bytes through the same check.
ports::Expected<ConfigImage, std::string> ImageFromBytes(std::string_view bytes) {
    // The size test must come first: the copy below writes one array element per input byte, so a
    // longer input would run past the image's end.
    if (bytes.size() != kImageSize) {
        return ports::Fail("not a configuration image: " + std::to_string(bytes.size()) +
                           " bytes, an image has " + std::to_string(kImageSize));
    }
    ConfigImage image{};
    std::transform(bytes.begin(), bytes.end(), image.begin(),
                   [](char c) { return static_cast<std::uint8_t>(c); });
    if (!ChecksumValid(image)) {
        return ports::Fail(std::string("the checksum does not match: the image is damaged"));
    }
    return image;
}

ports::Expected<ConfigImage, std::string> ReadImageFile(const std::string& path) {
    const auto bytes = files::ReadSmallFile(path, kImageSize);
    if (!bytes) return ports::Fail(bytes.Error());
    auto image = ImageFromBytes(*bytes);
    // The byte check knows no path, so it is added here.
    if (!image) return ports::Fail(path + ": " + image.Error());
    return image;
}

}  // namespace config
