// Validation and packing of the window's fields into a configuration image.
#pragma once

#include "config/Clock.h"
#include "config/ConfigImage.h"
#include "config/FormFields.h"
#include "ports/Dialogs.h"

namespace config {

// Clears `image`, then stores and checks every field in the order of kConfigFields. At the first
// bad field shows its message in an information box (caption "Information") and returns false;
// the fields before it, and a failing numeric field's or comment's own value, are already in
// `image`; checksum and stamp stay zero.
// Texts (UTF-8 in `fields`) are stored as ISO-8859-1. A text holding a character outside
// ISO-8859-1, ill-formed UTF-8 or a zero character (U+0000, which would end the stored text) is
// refused with "(<page>) <field> - forbidden characters.",
// one longer than its field's width minus one with "(<page>) <field> - too long (max N
// characters)."; either leaves the field all zero.
// On success stamps the image from the clock (ConfigStampFor), stores the checksum of bytes
// 2..214 at offset 0 and returns true.
// Throws EConvertError for a numeric field whose text is not an integer; that field is not
// stored, and no box is shown.
bool BuildConfigImage(const FormFields& fields, ConfigImage& image, const Clock& clock,
                      ports::Dialogs& dialogs);

// The configuration stamp for a clock reading, 0..9999: the second value of the generator
// (StampGenerator) seeded with the low 32 bits of `seconds`, modulo 10000.
std::uint16_t ConfigStampFor(std::int64_t seconds);

}  // namespace config
