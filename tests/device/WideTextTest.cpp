// The wide text of the HID layer (error messages) as UTF-8, for both widths of wchar_t.
#include <gtest/gtest.h>

#include <string>

#include "device/WideText.h"

namespace devicetest {
namespace {

TEST(WideToUtf8, EncodesEachRangeOfCodePoints) {
    EXPECT_EQ(device::WideToUtf8(nullptr), "");
    EXPECT_EQ(device::WideToUtf8(L""), "");
    EXPECT_EQ(device::WideToUtf8(L"Access denied."), "Access denied.");
    EXPECT_EQ(device::WideToUtf8(L"\u00e9\u20ac"), "\xc3\xa9\xe2\x82\xac");
}

TEST(WideToUtf8, GivesACodePointBeyondSixteenBitsAsFourBytes) {
    // One wchar_t on Linux, a surrogate pair on Windows: the same four bytes either way.
    EXPECT_EQ(device::WideToUtf8(L"a\U0001F600b"),
              "a\xf0\x9f\x98\x80"
              "b");
}

TEST(WideToUtf8, ReplacesAnUnpairedSurrogate) {
    const wchar_t lone[] = {L'x', static_cast<wchar_t>(0xD83D), L'y', 0};
    EXPECT_EQ(device::WideToUtf8(lone), "x\xef\xbf\xbdy");
    const wchar_t trailing[] = {static_cast<wchar_t>(0xDE00), 0};
    EXPECT_EQ(device::WideToUtf8(trailing), "\xef\xbf\xbd");
}

}  // namespace
}  // namespace devicetest
