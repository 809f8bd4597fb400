// What the window shows at start-up.
#include "config/WindowDefaults.h"

#include <string>

#include "config/Clock.h"

namespace config {

FormFields DefaultFormFields(std::int64_t now) {
    // clang-format off
    static constexpr std::array<std::string_view, FormFields::kEditCount> kTexts = {
        "192", "168", "2", "2",           // Edit1..4 device IP
        "255", "255", "255", "0",         // Edit5..8 netmask
        "192", "168", "2", "1",           // Edit9..12 gateway
        "", "", "", "", "",               // Edit13..17 date/time: from the clock below
        "", "",                           // Edit18, Edit19 station id, password
        kWeatherUndergroundServerIp[0], kWeatherUndergroundServerIp[1],
        kWeatherUndergroundServerIp[2], kWeatherUndergroundServerIp[3],  // Edit20..23
        "", "",                           // Edit24, Edit25 APRS-IS user name, password
        "", "", "", "", "",               // Edit26..30 server row 1
        "", "", "", "", "",               // Edit31..35 server row 2
        "", "", "", "", "",               // Edit36..40 server row 3
        "5221.60N", "01653.63E",          // Edit41, Edit42
        "ZEPTU v1.03",                    // Edit43
        "1", "1",                         // Edit44, Edit45 send rates
    };
    // clang-format on
    FormFields fields;
    for (int number = 1; number <= FormFields::kEditCount; ++number) {
        fields.Edit(number) = kTexts[static_cast<std::size_t>(number - 1)];
    }
    const UtcTime time = BreakDownUtc(now);
    const int clockValues[] = {time.year, time.month, time.day, time.hour, time.minute};
    for (int i = 0; i < 5; ++i) fields.Edit(13 + i) = std::to_string(clockValues[i]);
    fields.comboBox1 = 0;
    fields.comboBox2 = 0;
    fields.checkBox1 = true;
    return fields;
}

}  // namespace config
