// The window's field values at start-up, as the tests use them.
#pragma once

#include "config/FormFields.h"

namespace config::test {

// The start-up values of every field. The date/time boxes show 2012-03-01 00:30 and the
// Weather Underground server is 38.102.136.125.
inline FormFields DefaultFormFields() {
    FormFields fields;
    // clang-format off
    const char* const texts[FormFields::kEditCount] = {
        "192", "168", "2", "2",           // Edit1..4 device IP
        "255", "255", "255", "0",         // Edit5..8 netmask
        "192", "168", "2", "1",           // Edit9..12 gateway
        "2012", "3", "1", "0", "30",      // Edit13..17 date/time
        "", "",                           // Edit18, Edit19 station id, password
        "38", "102", "136", "125",        // Edit20..23 WU server
        "", "",                           // Edit24, Edit25 APRS-IS user name, password
        "", "", "", "", "",               // Edit26..30 server row 1
        "", "", "", "", "",               // Edit31..35 server row 2
        "", "", "", "", "",               // Edit36..40 server row 3
        "5221.60N", "01653.63E",          // Edit41, Edit42
        "ZEPTU v1.03",                    // Edit43
        "1", "1",                         // Edit44, Edit45 send rates
    };
    // clang-format on
    for (int i = 0; i < FormFields::kEditCount; ++i) fields.Edit(i + 1) = texts[i];
    fields.comboBox1 = 0;
    fields.comboBox2 = 0;
    fields.checkBox1 = true;
    return fields;
}

}  // namespace config::test
