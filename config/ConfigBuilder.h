// Validation and packing of the window's fields into a configuration image.
#pragma once

#include <string>

#include "config/Clock.h"
#include "config/ConfigFields.h"
#include "config/ConfigImage.h"
#include "config/FormFields.h"
#include "ports/Expected.h"
#include "text/Message.h"

namespace config {

// Why BuildConfigImage refused the fields: the first bad field and the message the user is told.
struct BuildRefusal {
    const ConfigField* field = nullptr;  // the refused field, an entry of kConfigFields
    FieldId formField{};                 // the text that was refused (one of an address's four)
    text::Message message;      // its message, or the conversion error's ("'x' is not a valid ...")
    bool notAnInteger = false;  // a numeric field's text is no integer (EConvertError's case)
};

// What BuildConfigImage built: Done when the image holds the packed configuration, else the
// refusal.
using BuildResult = ports::Expected<ports::Done, BuildRefusal>;

// Clears `image`, then stores and checks every field in the order of kConfigFields. At the first
// bad field returns its refusal (the window shows it in an information box, caption
// "Information");
// the fields before it, and a failing numeric field's or comment's own value, are already in
// `image`; checksum and stamp stay zero.
// Texts (UTF-8 in `fields`) are stored as ISO-8859-1. A text holding a character outside
// ISO-8859-1, ill-formed UTF-8 or a zero character (U+0000, which would end the stored text) is
// refused with "(<page>) <field> - forbidden characters.",
// one longer than its field's width minus one with "(<page>) <field> - too long (max N
// characters)."; either leaves the field all zero.
// On success stamps the image from the clock (ConfigStampFor), stores the checksum of bytes
// 2..214 at offset 0 and returns success.
// A numeric field whose text is not an integer is refused with notAnInteger set and the integer
// conversion's message (EConvertError's); that field is not stored.
BuildResult BuildConfigImage(const FormFields& fields, ConfigImage& image, const Clock& clock);

// The configuration stamp for a clock reading, 0..9999: the second value of the generator
// (StampGenerator) seeded with the low 32 bits of `seconds`, modulo 10000.
std::uint16_t ConfigStampFor(std::int64_t seconds);

}  // namespace config
