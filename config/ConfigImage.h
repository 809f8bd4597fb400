// The 2048-byte configuration image shared with the device firmware, and its checksum.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace config {

inline constexpr std::size_t kImageSize = 2048;
inline constexpr std::size_t kPageSize = 32;
inline constexpr std::size_t kPageCount = kImageSize / kPageSize;  // 64

// The checksum covers the bytes at offsets kChecksumFirst to kChecksumLast inclusive (213 bytes);
// it is stored little-endian at offset 0.
inline constexpr std::size_t kChecksumFirst = 2;
inline constexpr std::size_t kChecksumLast = 214;

using ConfigImage = std::array<std::uint8_t, kImageSize>;

// 16-bit sum of the unsigned bytes at offsets 2 to 214 inclusive.
std::uint16_t ComputeChecksum(const ConfigImage& image);

// Stores ComputeChecksum(image) little-endian at offset 0.
void SealChecksum(ConfigImage& image);

// True when the little-endian word at offset 0 equals ComputeChecksum(image).
bool ChecksumValid(const ConfigImage& image);

// Reads the unsigned little-endian integer of `width` bytes (1 to 4) at `offset`.
// offset + width must not exceed kImageSize.
std::uint32_t ReadLittleEndian(const ConfigImage& image, std::size_t offset, std::size_t width);

// Stores the low 8 * `width` bits of `value` little-endian into the `width` bytes (1 to 4) at
// `offset`. offset + width must not exceed kImageSize.
void StoreLittleEndian(ConfigImage& image, std::size_t offset, std::size_t width,
                       std::uint32_t value);

}  // namespace config
