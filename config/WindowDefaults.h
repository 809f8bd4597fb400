// What the window shows at start-up: the default of every field, from the field table's
// defaults. The window, the configuration files and the demo device all start from here.
#pragma once

#include <cstdint>

#include "config/ConfigFields.h"
#include "config/FormFields.h"

namespace config {

// The window's fields at start-up: each field's default from the field table (each item list
// on its default item), FieldId::UsePcClock set, and the date and time fields (kClockFields)
// from `now` broken down as UTC, without leading zeros.
FormFields DefaultFormFields(std::int64_t now);

}  // namespace config
