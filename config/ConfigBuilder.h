// Validation and packing of the window's fields into a configuration image.
#pragma once

#include "config/Clock.h"
#include "config/ConfigImage.h"
#include "config/FormFields.h"
#include "ports/Dialogs.h"

namespace config {

// Clears `image`, then stores and checks every field in the fixed order. At the first bad field
// shows its message in an information box (caption "Information") and returns false; the fields
// before it, and a failing numeric field's own value, are already in `image`.
// On success stamps the image from the clock, stores the checksum and returns true.
// Throws EConvertError for a numeric field whose text is not an integer.
bool BuildConfigImage(const FormFields& fields, ConfigImage& image, const Clock& clock,
                      ports::Dialogs& dialogs);

// The configuration stamp for a clock reading: the second value of the generator seeded with
// `seconds`, modulo 10000.
std::uint16_t ConfigStampFor(std::int64_t seconds);

}  // namespace config
