// ISO-8859-1 encoding of the window's UTF-8 texts and decoding of image texts.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "config/Latin1Text.h"

namespace config {
namespace {

struct Encoding {
    std::string utf8;
    std::optional<std::string> latin1;
};

class EncodeLatin1Test : public ::testing::TestWithParam<Encoding> {};

TEST_P(EncodeLatin1Test, EncodesOrRefuses) {
    EXPECT_EQ(EncodeLatin1(GetParam().utf8), GetParam().latin1);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, EncodeLatin1Test,
    ::testing::Values(Encoding{"", ""}, Encoding{"N0CALL-13", "N0CALL-13"},
                      Encoding{"Z\xC3\xBCrich", "Z\xFCrich"},      // U+00FC
                      Encoding{"\xC2\x80", "\x80"},                // U+0080, lowest two-byte form
                      Encoding{"\xC3\xBF", "\xFF"},                // U+00FF, the last one held
                      Encoding{"\xC4\x80", std::nullopt},          // U+0100
                      Encoding{"\xE2\x82\xAC", std::nullopt},      // euro sign
                      Encoding{"\xCE\xA9", std::nullopt},          // Greek capital omega
                      Encoding{"\xF0\x9F\x98\x80", std::nullopt},  // emoji
                      Encoding{"\xC0\x80", std::nullopt},          // overlong NUL
                      Encoding{"\xC1\xBF", std::nullopt},          // overlong "?"
                      Encoding{"ab\xC3", std::nullopt},            // truncated
                      Encoding{"\xC3\x41", std::nullopt},          // bad continuation
                      Encoding{"\x80", std::nullopt},              // stray continuation
                      Encoding{"\xFF", std::nullopt}));            // Latin-1 byte, not UTF-8

TEST(DecodeLatin1, EveryByteComesBackThroughEncoding) {
    for (int byte = 0; byte < 256; ++byte) {
        const std::string single(1, static_cast<char>(byte));
        const std::string utf8 = DecodeLatin1(single);
        EXPECT_EQ(utf8.size(), byte < 128 ? 1u : 2u) << byte;
        EXPECT_EQ(EncodeLatin1(utf8), single) << byte;
    }
}

TEST(DecodeLatin1, GivesTheMatchingCodePoints) {
    EXPECT_EQ(DecodeLatin1("Z\xFCrich"), "Z\xC3\xBCrich");
    EXPECT_EQ(DecodeLatin1("\xA9\xFF"), "\xC2\xA9\xC3\xBF");
}

}  // namespace
}  // namespace config
