// Text-to-integer conversion with the window's accepted syntax.
#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>

namespace config {

// The conversion error: "'<text>' is not a valid integer value".
class EConvertError : public std::runtime_error {
  public:
    explicit EConvertError(const std::string& text);
    // The text that is no integer, as given.
    const std::string& Typed() const { return m_typed; }

  private:
    std::string m_typed;
};

// Leading spaces (code 32 only) are skipped; then either an optional "+"/"-" and decimal digits
// (the value must fit a signed 32-bit integer), or one of "$", "x", "X", "0x", "0X" and hex
// digits of either case (must fit 32 bits, read as two's complement). Nothing may follow.
// Throws EConvertError for any other text, the empty text included.
std::int32_t StrToInt(std::string_view text);

}  // namespace config
