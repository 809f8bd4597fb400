// The 2048-byte configuration image shared with the device firmware, and its checksum.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace config {

inline constexpr std::size_t kImageSize = 2048;
inline constexpr std::size_t kPageSize = 32;
inline constexpr std::size_t kPageCount = kImageSize / kPageSize;  // 64

using ConfigImage = std::array<std::uint8_t, kImageSize>;

// The two program-wide images: packed for writing, and filled by a read.
extern ConfigImage ConfigWriteImage;
extern ConfigImage ConfigReadImage;

// 16-bit sum of the unsigned bytes at offsets 2 to 214 inclusive.
std::uint16_t ComputeChecksum(const ConfigImage& image);

// True when the little-endian word at offset 0 equals ComputeChecksum(image).
bool ChecksumValid(const ConfigImage& image);

}  // namespace config
