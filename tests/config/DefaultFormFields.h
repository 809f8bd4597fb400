// The window's field values at start-up, as the tests use them.
#pragma once

#include "config/WindowDefaults.h"

namespace config::test {

// The start-up values of every field, the date/time boxes showing 2012-03-01 00:30 UTC.
inline FormFields DefaultFormFields() {
    return config::DefaultFormFields(1330561800);
}

}  // namespace config::test
