// Verification and unpacking of a configuration image into the window's fields.
#pragma once

#include "config/ConfigImage.h"
#include "config/FormFields.h"

namespace config {

// Returns false, leaving `fields` untouched, when the checksum does not match. Otherwise sets
// every shown field of `fields` from `image` and returns true. Date, time and usePcClock keep
// their values. A combo value naming no item gives index -1. Numbers are unsigned decimal.
// A text is its field's bytes up to the first zero byte, or the whole width when there is none
// (never a byte beyond the field), decoded from ISO-8859-1 to UTF-8.
bool ShowConfigImage(const ConfigImage& image, FormFields& fields);

// Sets the date and time fields of `fields` to the values `image` holds, and clears
// usePcClock, so that packing `fields` again keeps them as they are.
void ShowStoredClock(const ConfigImage& image, FormFields& fields);

}  // namespace config
