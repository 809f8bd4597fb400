// A byte range seen as 32-byte pages: the count, the zero padding of the last page, and storing
// a page without running past the range.
#include "device/Pages.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <vector>

namespace {

std::vector<std::uint8_t> Counting(std::size_t size) {
    std::vector<std::uint8_t> bytes(size);
    std::iota(bytes.begin(), bytes.end(), std::uint8_t{1});
    return bytes;
}

TEST(Pages, CountIsTheSizeInPagesRoundedUp) {
    const std::pair<std::size_t, std::uint32_t> cases[] = {
        {0, 0}, {1, 1}, {32, 1}, {33, 2}, {2048, 64}, {54272, 1696}, {54273, 1697}};
    for (const auto& [size, count] : cases) EXPECT_EQ(device::Pages(size).Count(), count) << size;
}

TEST(Pages, TheLastPageCarriesTheRangesEndAndZerosAfterIt) {
    const auto bytes = Counting(33);
    const device::Pages pages(bytes.size());

    device::PageBytes first{};
    std::copy_n(bytes.begin(), 32, first.begin());
    EXPECT_EQ(pages.Get(bytes, 0), first);

    device::PageBytes last{};
    last[0] = bytes[32];
    EXPECT_EQ(pages.Get(bytes, 1), last);
}

TEST(Pages, PutFillsItsPageAndDropsWhatLiesBeyondTheRange) {
    std::vector<std::uint8_t> bytes(40, 0xEE);
    const device::Pages pages(36);  // the range ends 4 bytes into page 1
    device::PageBytes data{};
    std::iota(data.begin(), data.end(), std::uint8_t{1});

    pages.Put(bytes, 1, data);

    EXPECT_TRUE(std::all_of(bytes.begin(), bytes.begin() + 32, [](auto b) { return b == 0xEE; }));
    EXPECT_EQ(std::vector<std::uint8_t>(bytes.begin() + 32, bytes.begin() + 36),
              (std::vector<std::uint8_t>{1, 2, 3, 4}));
    EXPECT_TRUE(std::all_of(bytes.begin() + 36, bytes.end(), [](auto b) { return b == 0xEE; }));
}

}  // namespace
