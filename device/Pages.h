// A byte range seen as 32-byte pages, the unit every transfer to and from the device moves.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "device/Report.h"

namespace device {

inline constexpr std::size_t kPageBytes = kReportPageSize;
using PageBytes = std::array<std::uint8_t, kPageBytes>;

class Pages {
  public:
    // A range of `byteCount` bytes: ceil(byteCount / 32) pages, page p holding bytes
    // 32p .. 32p + 31. Its page count must fit 16-bit page numbers (at most 65536 pages).
    explicit constexpr Pages(std::size_t byteCount) : m_byteCount(byteCount) {}

    constexpr std::uint32_t Count() const {
        return static_cast<std::uint32_t>((m_byteCount + kPageBytes - 1) / kPageBytes);
    }

    // Page `page` (< Count()) of `bytes` (byteCount long); the bytes beyond the range's end
    // are zero.
    PageBytes Get(std::span<const std::uint8_t> bytes, std::uint32_t page) const;

    // Stores `data` as page `page` (< Count()) of `bytes`; what lies beyond the range's end is
    // dropped.
    void Put(std::span<std::uint8_t> bytes, std::uint32_t page, const PageBytes& data) const;

  private:
    std::size_t m_byteCount;
};

}  // namespace device
