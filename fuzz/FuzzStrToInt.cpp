// Fuzz target str-to-int: the integer conversion on any text, against a reference built on
// std::from_chars from the contract in config/IntegerConversion.h.
#include <charconv>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "config/IntegerConversion.h"
#include "fuzz/FuzzTarget.h"

namespace {

using zeptufuzz::Require;

// The whole of `digits` as a number of type T in `base`; nothing for an empty text, a sign,
// any other character or a value out of T's range.
template <typename T>
std::optional<T> WholeNumber(std::string_view digits, int base) {
    if (digits.empty() || digits.front() == '-' || digits.front() == '+') return std::nullopt;
    T value{};
    const auto [end, error] =
        std::from_chars(digits.data(), digits.data() + digits.size(), value, base);
    if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
    return value;
}

std::optional<std::int32_t> Reference(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) return std::nullopt;
    text.remove_prefix(first);
    for (const std::string_view prefix : {"0x", "0X", "$", "x", "X"}) {
        if (text.starts_with(prefix)) {
            const auto bits = WholeNumber<std::uint32_t>(text.substr(prefix.size()), 16);
            if (!bits) return std::nullopt;
            return static_cast<std::int32_t>(*bits);
        }
    }
    if (text.starts_with('-')) {
        const auto magnitude = WholeNumber<std::uint32_t>(text.substr(1), 10);
        if (!magnitude || *magnitude > 2147483648u) return std::nullopt;
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(*magnitude));
    }
    if (text.starts_with('+')) text.remove_prefix(1);
    return WholeNumber<std::int32_t>(text, 10);
}

}  // namespace

int FuzzStrToInt(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> expected = Reference(text);
    std::optional<std::int32_t> converted;
    try {
        converted = config::StrToInt(text);
    } catch (const config::EConvertError& error) {
        // what() is a C string: a text holding a zero character is cut there.
        const std::string message = "'" + text + "' is not a valid integer value";
        Require(error.what() == message.substr(0, message.find('\0')),
                "conversion error with the wrong message: " + std::string(error.what()));
    }
    Require(converted == expected,
            "StrToInt('" + text + "') gave " +
                (converted ? std::to_string(*converted) : std::string("an error")) + ", expected " +
                (expected ? std::to_string(*expected) : std::string("an error")));
    if (converted) {
        Require(config::StrToInt(std::to_string(*converted)) == *converted,
                "the decimal form of " + std::to_string(*converted) + " does not convert back");
    }
    return 0;
}

ZEPTU_FUZZ_ENTRY(FuzzStrToInt)
