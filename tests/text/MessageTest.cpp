// Messages worded in English and through a translation.
#include <gtest/gtest.h>

#include <map>

#include "text/Message.h"

namespace {

using text::Message;
using text::Phrase;

// Builds messages from a phrase and its arguments, words them and compares the whole string. The
// first test runs a table of formats through English with verbatim arguments only. The second
// words one message twice, through a map-backed translation and then in English, so the same data
// must serve both.
TEST(MessageTest, EnglishFillsEachArgumentInItsPlace) {
    struct Case {
        const char* format;
        std::vector<std::string> arguments;
        const char* expected;
    };
    const Case cases[] = {
        {"Verify success", {}, "Verify success"},
        {"Page written: %1/%2", {"5", "64"}, "Page written: 5/64"},
        {"%2 before %1", {"a", "b"}, "b before a"},
        // An argument's own placeholders and percent signs are words, not placeholders.
        {"%1: %2", {"%2", "100%"}, "%2: 100%"},
        // A placeholder without an argument, and a lone or trailing '%', stay as written.
        {"%1 %3 %", {"x"}, "x %3 %"},
        {"50% of %1", {"pages"}, "50% of pages"},
    };
    for (const Case& c : cases) {
        std::vector<Message> arguments;
        for (const std::string& a : c.arguments) arguments.push_back(Message::Verbatim(a));
        EXPECT_EQ(text::English(Message(Phrase{"Test", c.format}, arguments)), c.expected)
            << c.format;
    }
}

TEST(MessageTest, TranslatesTheFormatAndEveryPhraseArgumentButNoVerbatimWords) {
    const std::map<std::string, std::string> german = {
        {"(%1) %2 - range error (%3 - %4).", "(%1) %2 – Bereichsfehler (%3 – %4)."},
        {"Device setup", "Gerät"},
        {"Device IP", "Geräte-IP"},
    };
    // A phrase missing from the map falls back to its English source. The lookup uses the source
    // alone, so the contexts given below do not affect the result.
    const text::Translate translate = [&german](const Phrase& phrase) {
        const auto found = german.find(std::string(phrase.source));
        return found == german.end() ? std::string(phrase.source) : found->second;
    };
    // The fourth argument has the same words as the second and is also a key of the map, yet only
    // the second, a phrase, may become "Geräte-IP".
    const Message message(Phrase{"FieldMessages", "(%1) %2 - range error (%3 - %4)."},
                          {Phrase{"TForm1", "Device setup"}, Phrase{"Fields", "Device IP"},
                           Message::Verbatim("0"), Message::Verbatim("Device IP")});
    EXPECT_EQ(text::Worded(message, translate),
              "(Gerät) Geräte-IP – Bereichsfehler (0 – Device IP).");
    EXPECT_EQ(text::English(message), "(Device setup) Device IP - range error (0 - Device IP).");
}

}  // namespace
