// The window's text-to-integer conversion.
#include "config/IntegerConversion.h"

#include <cstdint>

namespace config {

namespace {

// Converts text to a signed 32-bit integer or throws EConvertError. StrToInt skips leading spaces,
// then follows either a prefixed hexadecimal path or a signed decimal one; both gather digits in
// 64 bits and test the limit after each digit.
int HexDigitValue(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

}  // namespace

EConvertError::EConvertError(const std::string& text)
    : std::runtime_error("'" + text + "' is not a valid integer value"), m_typed(text) {}

std::int32_t StrToInt(std::string_view text) {
    // Holds the whole argument, so the error shows the skipped spaces too.
    const auto fail = [text]() { return EConvertError(std::string(text)); };

    std::string_view rest = text;
    while (!rest.empty() && rest.front() == ' ') rest.remove_prefix(1);
    if (rest.empty()) throw fail();

    std::size_t prefix = 0;
    if (rest.starts_with("0x") || rest.starts_with("0X")) {
        prefix = 2;
    } else if (rest.front() == '$' || rest.front() == 'x' || rest.front() == 'X') {
        prefix = 1;
    }

    if (prefix != 0) {
        const std::string_view digits = rest.substr(prefix);
        if (digits.empty()) throw fail();
        std::uint64_t value = 0;
        for (const char c : digits) {
            const int digit = HexDigitValue(c);
            if (digit < 0) throw fail();
            value = value * 16 + static_cast<std::uint64_t>(digit);
            // Tested per digit, so value stays within 32 bits before the next step and cannot
            // wrap, however long the text.
            if (value > 0xFFFFFFFFu) throw fail();
        }
        // Hexadecimal is a 32-bit pattern: $FFFFFFFF is -1.
        return static_cast<std::int32_t>(static_cast<std::uint32_t>(value));
    }

    bool negative = false;
    // A sign is accepted only on the decimal path: "-$10" throws at its "$".
    if (rest.front() == '+' || rest.front() == '-') {
        negative = rest.front() == '-';
        rest.remove_prefix(1);
    }
    if (rest.empty()) throw fail();
    // The negative side reaches one further: "-2147483648" passes, "2147483648" throws.
    const std::uint64_t limit = negative ? 2147483648u : 2147483647u;
    std::uint64_t magnitude = 0;
    for (const char c : rest) {
        if (!IsDecimalDigit(c)) throw fail();
        magnitude = magnitude * 10 + static_cast<std::uint64_t>(c - '0');
        if (magnitude > limit) throw fail();
    }
    // Negated in 64 bits, because a magnitude of 2147483648 does not fit a signed 32-bit integer.
    const auto signedMagnitude = static_cast<std::int64_t>(magnitude);
    return static_cast<std::int32_t>(negative ? -signedMagnitude : signedMagnitude);
}

}  // namespace config
