// Text from files and the device as it is shown: escapes for what a terminal would act on,
// bounded excerpts, and boxes of a few lines.
#include <gtest/gtest.h>

#include <string>

#include "text/PrintableText.h"

namespace text {
namespace {

struct PrintableRow {
    const char* name;
    std::string text;
    std::string shown;
};

const PrintableRow kPrintableRows[] = {
    {"PlainAsciiStays", "N0CALL-13 ~!\\", "N0CALL-13 ~!\\"},
    {"Utf8Stays", "Z\u00fcrich \u20ac \U0001F600", "Z\u00fcrich \u20ac \U0001F600"},
    {"TitleSequence", "\x1b]0;pwned\x07", "\\x1B]0;pwned\\x07"},
    {"LineFeedTabCarriageReturnDel", "a\nb\tc\rd\x7f", "a\\x0Ab\\x09c\\x0Dd\\x7F"},
    {"NulByte", std::string("a\0b", 3), "a\\x00b"},
    {"C1ControlSequenceIntroducer",
     "\xc2\x9b"
     "31m",
     "\\u{9B}31m"},
    {"RightToLeftOverride", "abc\u202Efed", "abc\\u{202E}fed"},
    {"Latin1ByteIsNoUtf8", "caf\xe9!", "caf\\xE9!"},
    {"LoneContinuationByte", "\x80", "\\x80"},
    {"OverlongSlash", "\xc0\xaf", "\\xC0\\xAF"},
    {"EncodedSurrogate", "\xed\xa0\x80", "\\xED\\xA0\\x80"},
    {"BeyondU10FFFF", "\xf4\x90\x80\x80", "\\xF4\\x90\\x80\\x80"},
    {"TruncatedAtTheEnd", "ok\xe2\x82", "ok\\xE2\\x82"},
};

class Printable : public ::testing::TestWithParam<PrintableRow> {};

TEST_P(Printable, ShowsWhatATerminalWouldActOnAsEscapes) {
    EXPECT_EQ(PrintableText(GetParam().text), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Texts, Printable, ::testing::ValuesIn(kPrintableRows),
                         [](const auto& info) { return std::string(info.param.name); });

// Well-formed UTF-8 is every row whose bytes all stand in characters, controls included.
TEST(PrintableTextTest, IsUtf8TellsWellFormedTextFromStrayBytes) {
    for (const PrintableRow& row : kPrintableRows) {
        const std::string name = row.name;
        const bool stray = name == "Latin1ByteIsNoUtf8" || name == "LoneContinuationByte" ||
                           name == "OverlongSlash" || name == "EncodedSurrogate" ||
                           name == "BeyondU10FFFF" || name == "TruncatedAtTheEnd";
        EXPECT_EQ(IsUtf8(row.text), !stray) << name;
    }
    EXPECT_TRUE(IsUtf8(""));
}

TEST(PrintableTextTest, AMessageOfSeveralLinesKeepsItsLineFeedsOnlyWhenAsked) {
    EXPECT_EQ(PrintableText("one\ntwo\x1b", LineFeeds::Keep), "one\ntwo\\x1B");
    EXPECT_EQ(PrintableText("one\ntwo", LineFeeds::Escape), "one\\x0Atwo");
}

TEST(PrintableTextTest, AnExcerptIsBoundedCutBetweenEscapesAndMarked) {
    EXPECT_EQ(Excerpt(std::string(40, 'a')), std::string(40, 'a'));
    EXPECT_EQ(Excerpt(std::string(41, 'a')), std::string(37, 'a') + "...");
    EXPECT_EQ(Excerpt(std::string(1000000, 'a')).size(), 40u);
    // Characters, not bytes: forty two-byte characters fit.
    std::string umlauts;
    for (int i = 0; i < 40; ++i) umlauts += "\u00fc";
    EXPECT_EQ(Excerpt(umlauts), umlauts);
    // An escape is never cut in half.
    EXPECT_EQ(Excerpt(std::string(35, 'a') + "\x1b\x1b", 40), std::string(35, 'a') + "...");
    EXPECT_EQ(Excerpt("\x1b"
                      "abcd",
                      7),
              "\\x1B...");
    EXPECT_EQ(Excerpt("\x1b"
                      "abcd",
                      6),
              "...");
}

TEST(PrintableTextTest, ABoundedTextKeepsAFewLinesAndCharactersAndSaysItWasCut) {
    EXPECT_EQ(BoundedText("a\nb\nc", 3, 100), "a\nb\nc");
    EXPECT_EQ(BoundedText("a\nb\nc\nd", 3, 100), "a\nb\nc...");
    EXPECT_EQ(BoundedText(std::string(5000, '\n'), 12, 600), std::string(11, '\n') + "...");
    EXPECT_EQ(BoundedText(std::string(3000000, '['), 12, 600), std::string(600, '[') + "...");
    // Cut between characters: a two-byte character is kept whole or not at all.
    std::string umlauts;
    for (int i = 0; i < 10; ++i) umlauts += "\u00fc";
    EXPECT_EQ(BoundedText(umlauts, 12, 4), "\u00fc\u00fc\u00fc\u00fc...");
}

}  // namespace
}  // namespace text
