// A byte range seen as 32-byte pages.
#include "device/Pages.h"

#include <algorithm>

namespace device {

namespace {

// How many bytes of page `page` lie inside both the range and `available` bytes.
std::size_t PageLength(std::size_t byteCount, std::size_t available, std::uint32_t page) {
    const std::size_t end = std::min(byteCount, available);
    const std::size_t first = std::size_t{page} * kPageBytes;
    return first < end ? std::min(kPageBytes, end - first) : 0;
}

}  // namespace

PageBytes Pages::Get(std::span<const std::uint8_t> bytes, std::uint32_t page) const {
    PageBytes data{};
    const std::size_t first = std::size_t{page} * kPageBytes;
    const std::size_t length = PageLength(m_byteCount, bytes.size(), page);
    std::copy_n(bytes.begin() + static_cast<std::ptrdiff_t>(first), length, data.begin());
    return data;
}

void Pages::Put(std::span<std::uint8_t> bytes, std::uint32_t page, const PageBytes& data) const {
    const std::size_t first = std::size_t{page} * kPageBytes;
    const std::size_t length = PageLength(m_byteCount, bytes.size(), page);
    std::copy_n(data.begin(), length, bytes.begin() + static_cast<std::ptrdiff_t>(first));
}

}  // namespace device
