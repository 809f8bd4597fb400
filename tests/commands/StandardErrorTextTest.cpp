// The text of the standard error display for an exception's message.
#include <gtest/gtest.h>

#include "commands/StandardErrorText.h"

namespace {

// Compares messages with their displayed form: a full stop is added only when the last byte sorts
// after '.' (0x2E), so '/' (0x2F) gets one, ')' (0x29) does not, and an empty message stays empty.
TEST(StandardErrorText, AddsAFullStopOnlyAfterACharacterSortingAfterIt) {
    const std::pair<const char*, const char*> rows[] = {
        {"'abc' is not a valid integer value", "'abc' is not a valid integer value."},
        {"'' is not a valid integer value", "'' is not a valid integer value."},
        {"", ""},
        {"Ends with a stop.", "Ends with a stop."},
        {"Ends with a comma,", "Ends with a comma,"},  // ',' sorts before '.'
        {"Ends with a slash/", "Ends with a slash/."},
        {"Ends with a digit 0", "Ends with a digit 0."},
        {"Ends with a bracket)", "Ends with a bracket)"},
    };
    for (const auto& [message, shown] : rows) {
        EXPECT_EQ(commands::StandardErrorText(message), shown) << message;
    }
    // The last byte, 0xA9, must compare as 169; as a signed char it would be -87 and get no stop.
    EXPECT_EQ(commands::StandardErrorText("caf\xC3\xA9"), "caf\xC3\xA9.");
}

}  // namespace
