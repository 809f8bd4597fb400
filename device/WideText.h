// Wide-character text from the platform's HID layer, as UTF-8 for the log.
#pragma once

#include <string>

namespace device {

// Converts a NUL-terminated wide string to UTF-8; nullptr gives "". wchar_t is UTF-32 on Linux
// and UTF-16 on Windows: a high surrogate followed by a low one is one code point (4 bytes of
// UTF-8); an unpaired surrogate, or anything else that is no code point, becomes U+FFFD.
std::string WideToUtf8(const wchar_t* text);

}  // namespace device
