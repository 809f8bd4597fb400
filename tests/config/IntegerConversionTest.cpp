// StrToInt: the accepted syntax, the 32-bit limits and the error message.
#include <gtest/gtest.h>

#include <cstdint>
#include <limits>
#include <string>

#include "config/IntegerConversion.h"

namespace config {
namespace {

// Runs StrToInt over two lists of texts, one that must convert and one that must be refused. Each
// list feeds its own parameterized suite, so every text is a separate test case. Refused texts
// need no expected value beside them, since the error message is built from the text itself.
struct Valid {
    std::string text;
    std::int32_t value;
};

class StrToIntValid : public ::testing::TestWithParam<Valid> {};

TEST_P(StrToIntValid, Converts) {
    EXPECT_EQ(StrToInt(GetParam().text), GetParam().value);
}

// Hexadecimal digits are read as a 32-bit pattern, so $80000000 gives the minimum and $FFFFFFFF
// gives -1. Leading zeros do not count towards the width.
INSTANTIATE_TEST_SUITE_P(
    Forms, StrToIntValid,
    ::testing::Values(Valid{"0", 0}, Valid{"7", 7}, Valid{" 7", 7}, Valid{"   -7", -7},
                      Valid{"+7", 7}, Valid{"-0", 0}, Valid{"00012", 12}, Valid{"255", 255},
                      Valid{"2147483647", std::numeric_limits<std::int32_t>::max()},
                      Valid{"-2147483648", std::numeric_limits<std::int32_t>::min()},
                      Valid{"$1F", 31}, Valid{"x1F", 31}, Valid{"X1f", 31}, Valid{"0x1F", 31},
                      Valid{"0X1f", 31}, Valid{" $ff", 255}, Valid{"$0", 0},
                      Valid{"$7FFFFFFF", std::numeric_limits<std::int32_t>::max()},
                      Valid{"$80000000", std::numeric_limits<std::int32_t>::min()},
                      Valid{"$FFFFFFFF", -1}, Valid{"0xFFFFFF00", -256},
                      Valid{"$000000000001", 1}));

class StrToIntInvalid : public ::testing::TestWithParam<std::string> {};

TEST_P(StrToIntInvalid, RaisesConvertErrorNamingTheText) {
    const std::string& text = GetParam();
    try {
        // Returning normally reaches FAIL(); an exception of another type is not caught here and
        // fails the test through the framework.
        StrToInt(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const EConvertError& error) {
        EXPECT_EQ(std::string(error.what()), "'" + text + "' is not a valid integer value");
    }
}

// The decimal limits are passed by one, and $100000000 needs a 33rd bit.
INSTANTIATE_TEST_SUITE_P(Forms, StrToIntInvalid,
                         ::testing::Values("", " ", "   ", "7 ", "abc", "\t7", "+", "-", "- 7",
                                           "--7", "+-7", "$", "x", "0x", "0X", "$ 1", "0x 1F",
                                           "$1G", "-$1F", "+$1F", "$-1", "7.0", "1e3", "1,000",
                                           "2147483648", "-2147483649", "99999999999999999999",
                                           "$100000000", "0x1FFFFFFFF",
                                           "\xEF\xBC\x91" /* fullwidth 1 */));

}  // namespace
}  // namespace config
