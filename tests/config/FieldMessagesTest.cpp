// The messages made from the field table are the texts the window has always shown, byte for
// byte, for every field that can be refused.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "config/FieldMessages.h"

namespace {

// The messages are written out in full instead of being built from the table, so a changed label
// or limit in the table shows up as a failure. The field column is the name in the table, which
// can differ from the label shown: "Minute" is shown as "Min".
struct Expected {
    const char* field;
    const char* message;
    const char* tooLong;  // empty for fields that are no text
};

TEST(FieldMessages, EveryRefusableFieldKeepsItsMessage) {
    const Expected expected[] = {
        {"DeviceIp", "(Device setup) Device IP - range error (0 - 255).", ""},
        {"DeviceNetmask", "(Device setup) Device netmask - range error (0 - 255).", ""},
        {"DeviceGateway", "(Device setup) Device gateway - range error (0 - 255).", ""},
        {"Year", "(Date/time setup) Year - range error (2011 - 2100).", ""},
        {"Month", "(Date/time setup) Month - range error (1 - 12).", ""},
        {"Day", "(Date/time setup) Day - range error (1 - 31).", ""},
        {"Hour", "(Date/time setup) Hour - range error (0 - 23).", ""},
        {"Minute", "(Date/time setup) Min - range error (0 - 59).", ""},
        {"WuStationId", "(WeatherUnderground) Station ID - forbidden characters.",
         "(WeatherUnderground) Station ID - too long (max 24 characters)."},
        {"WuPassword", "(WeatherUnderground) Password - forbidden characters.",
         "(WeatherUnderground) Password - too long (max 24 characters)."},
        {"WuServerIp", "(WeatherUnderground) Server IP - range error (0 - 255).", ""},
        {"WuSendRate", "(WeatherUnderground) Weather send rate - range error (1 - 60).", ""},
        {"AprsUsername", "(APRS-IS) Username - forbidden characters.",
         "(APRS-IS) Username - too long (max 16 characters)."},
        {"AprsPassword", "(APRS-IS) Password - forbidden characters.",
         "(APRS-IS) Password - too long (max 16 characters)."},
        {"AprsServer1Ip", "(APRS-IS) Server IP1 - range error (0 - 255).", ""},
        {"AprsServer1Port", "(APRS-IS) Server Port 1 - range error (0 - 65535).", ""},
        {"AprsServer2Ip", "(APRS-IS) Server IP2 - range error (0 - 255).", ""},
        {"AprsServer2Port", "(APRS-IS) Server Port 2 - range error (0 - 65535).", ""},
        {"AprsServer3Ip", "(APRS-IS) Server IP3 - range error (0 - 255).", ""},
        {"AprsServer3Port", "(APRS-IS) Server Port 3 - range error (0 - 65535).", ""},
        {"AprsLatitude", "(APRS-IS) Latitude - syntax error (ex. 5221.60N).", ""},
        {"AprsLongitude", "(APRS-IS) Longitude - syntax error (ex. 01653.63E).", ""},
        {"AprsComment", "(APRS-IS) Comment - forbidden characters.",
         "(APRS-IS) Comment - too long (max 64 characters)."},
        {"AprsSendRate", "(APRS-IS) Weather send rate - range error (1 - 60).", ""},
    };
    // Collects the names of the rows checked, for the comparison in the opposite direction at the
    // end.
    std::set<std::string> named;
    for (const Expected& row : expected) {
        SCOPED_TRACE(row.field);
        // The pointer refers to the entry in kConfigFields itself, so it stays valid after the
        // lambda returns; null means that no field has this name.
        const auto* field = [&]() -> const config::ConfigField* {
            for (const config::ConfigField& candidate : config::kConfigFields) {
                if (candidate.name == row.field) return &candidate;
            }
            return nullptr;
        }();
        // ASSERT, because the pointer is dereferenced next. An unknown name therefore ends the
        // test, and the rows after it are not checked.
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(text::English(config::FieldMessage(*field)), row.message);
        // Only texts have a length limit to report, so TooLongMessage is not asked about the other
        // fields.
        if (*row.tooLong != '\0') {
            EXPECT_EQ(text::English(config::TooLongMessage(*field)), row.tooLong);
        }
        named.insert(row.field);
    }
    // No field that can be refused is missing from the list above.
    for (const config::ConfigField& field : config::kConfigFields) {
        // A field counts as refusable when it has an id and is not a choice from a list of items.
        const bool refusable = field.id.has_value() && field.kind != config::FieldKind::ItemIndex;
        // This works both ways: a refusable field missing from the list gives 0 where 1 is
        // expected, and a listed field that is not refusable gives 1 where 0 is expected. A set
        // holds a name once, so a repeated row does not disturb the count.
        EXPECT_EQ(named.count(std::string(field.name)), refusable ? 1u : 0u) << field.name;
    }
}

}  // namespace
