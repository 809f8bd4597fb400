// The configuration image's checksum rule and its little-endian numbers.
#include "config/ConfigImage.h"

namespace config {

// Sums a fixed range of bytes into a 16-bit checksum, and stores and reads it through the
// little-endian helpers. Sealing and checking both recompute the sum, which leaves out bytes 0 and
// 1, so storing it does not change it.
std::uint16_t ComputeChecksum(const ConfigImage& image) {
    std::uint32_t sum = 0;
    for (std::size_t offset = kChecksumFirst; offset <= kChecksumLast; ++offset) {
        sum += image[offset];
    }
    // 213 bytes of at most 255 add up to 54315, so the mask drops nothing.
    return static_cast<std::uint16_t>(sum & 0xFFFFu);
}

void SealChecksum(ConfigImage& image) {
    StoreLittleEndian(image, 0, 2, ComputeChecksum(image));
}

bool ChecksumValid(const ConfigImage& image) {
    return ReadLittleEndian(image, 0, 2) == ComputeChecksum(image);
}

std::uint32_t ReadLittleEndian(const ConfigImage& image, std::size_t offset, std::size_t width) {
    std::uint32_t value = 0;
    for (std::size_t i = width; i > 0; --i) {
        // Goes from the last byte, the most significant, to the first: bytes 34 12 give 0x12, then
        // 0x1234.
        value = (value << 8) | image.at(offset + i - 1);
    }
    return value;
}

void StoreLittleEndian(ConfigImage& image, std::size_t offset, std::size_t width,
                       std::uint32_t value) {
    for (std::size_t i = 0; i < width; ++i) {
        image.at(offset + i) = static_cast<std::uint8_t>((value >> (8 * i)) & 0xFFu);
    }
}

}  // namespace config
