// The layout of the configuration image: every field once, with its window control(s), bounds
// and failure messages. Packing, unpacking and their tests are all driven from this table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "config/ConfigImage.h"

namespace config {

enum class FieldKind {
    Checksum,   // 16-bit sum of bytes 2..214, computed last
    Stamp,      // 16-bit configuration stamp, drawn just before the checksum
    ItemIndex,  // one byte: low 8 bits of a combo box's item index
    Address,    // four one-byte octets from four consecutive Edit controls, first octet lowest
    Number,     // a 1- or 2-byte unsigned little-endian number from one Edit control
    Text,       // ISO-8859-1 text and a zero byte; any character the encoding holds
    Comment,    // like Text, but every character must be 32..126
    Position,   // latitude/longitude: fixed pattern, written only when it matches
    Reserved,   // zero as written, never shown
};

// Where a date/time field comes from when CheckBox1 is checked (the PC clock, UTC).
enum class ClockPart { None, Year, Month, Day, Hour, Minute };

struct ConfigField {
    std::string_view name{};  // the image field's name, e.g. "WuStationId"
    std::size_t offset = 0;
    std::size_t width = 0;  // bytes; a text holds at most width - 1 characters
    FieldKind kind = FieldKind::Reserved;
    int control = 0;       // Edit number (the first of four for Address), ComboBox number for
                           // ItemIndex, 0 for none
    int itemCount = 0;     // ItemIndex: the combo box's number of items
    std::int32_t min = 0;  // Address/Number: accepted range, compared signed
    std::int32_t max = 0;
    int serverRow = 0;  // 1..3: part of that APRS-IS server row, skipped unless all filled
    ClockPart clockPart = ClockPart::None;
    std::string_view pattern{};      // Position: '#' is a decimal digit, any other char literal
    std::string_view hemispheres{};  // Position: the letters allowed as the last character
    std::string_view example{};      // Position: a valid value, quoted in the syntax message
    std::string_view page{};         // the window page, as in the messages
    std::string_view caption{};      // the field's name in the messages
    std::string_view group{};        // the configuration file's group holding the field's key
    std::string_view key{};          // the field's key in that group; empty: not in the file
    bool secret = false;             // a password: wiped after use, withheld when asked
    bool shown = false;              // put back into the window when an image is read
};

// A key of the configuration file: its group and its name there.
struct FileKey {
    std::string_view group;
    std::string_view key;
};

// CheckBox1 ("use the PC clock") has no bytes of its own in the image: it decides where the
// date/time fields come from. Its key is written just before the first of those fields.
inline constexpr FileKey kClockSwitchKey{"dateTime", "usePcClock"};

// Number of window controls that feed `field`.
constexpr int ControlCount(const ConfigField& field) {
    if (field.control == 0) return 0;
    return field.kind == FieldKind::Address ? 4 : 1;
}

inline constexpr std::array kConfigFields = {
    ConfigField{.name = "Checksum", .offset = 0, .width = 2, .kind = FieldKind::Checksum},
    ConfigField{.name = "ConfigStamp", .offset = 2, .width = 2, .kind = FieldKind::Stamp},
    ConfigField{.name = "StationType",
                .offset = 4,
                .width = 1,
                .kind = FieldKind::ItemIndex,
                .control = 1,
                .itemCount = 6,
                .page = "Device setup",
                .group = "device",
                .key = "station",
                .shown = true},
    ConfigField{.name = "WeatherService",
                .offset = 5,
                .width = 1,
                .kind = FieldKind::ItemIndex,
                .control = 2,
                .itemCount = 2,
                .page = "Device setup",
                .group = "device",
                .key = "service",
                .shown = true},
    ConfigField{.name = "DeviceIp",
                .offset = 6,
                .width = 4,
                .kind = FieldKind::Address,
                .control = 1,
                .min = 0,
                .max = 255,
                .page = "Device setup",
                .caption = "Device IP",
                .group = "device",
                .key = "ip",
                .shown = true},
    ConfigField{.name = "DeviceNetmask",
                .offset = 10,
                .width = 4,
                .kind = FieldKind::Address,
                .control = 5,
                .min = 0,
                .max = 255,
                .page = "Device setup",
                .caption = "Device netmask",
                .group = "device",
                .key = "netmask",
                .shown = true},
    ConfigField{.name = "DeviceGateway",
                .offset = 14,
                .width = 4,
                .kind = FieldKind::Address,
                .control = 9,
                .min = 0,
                .max = 255,
                .page = "Device setup",
                .caption = "Device gateway",
                .group = "device",
                .key = "gateway",
                .shown = true},
    ConfigField{.name = "Year",
                .offset = 18,
                .width = 2,
                .kind = FieldKind::Number,
                .control = 13,
                .min = 2011,
                .max = 2100,
                .clockPart = ClockPart::Year,
                .page = "Date/time setup",
                .caption = "Year",
                .group = "dateTime",
                .key = "year"},
    ConfigField{.name = "Month",
                .offset = 20,
                .width = 1,
                .kind = FieldKind::Number,
                .control = 14,
                .min = 1,
                .max = 12,
                .clockPart = ClockPart::Month,
                .page = "Date/time setup",
                .caption = "Month",
                .group = "dateTime",
                .key = "month"},
    ConfigField{.name = "Day",
                .offset = 21,
                .width = 1,
                .kind = FieldKind::Number,
                .control = 15,
                .min = 1,
                .max = 31,
                .clockPart = ClockPart::Day,
                .page = "Date/time setup",
                .caption = "Day",
                .group = "dateTime",
                .key = "day"},
    ConfigField{.name = "Hour",
                .offset = 22,
                .width = 1,
                .kind = FieldKind::Number,
                .control = 16,
                .min = 0,
                .max = 23,
                .clockPart = ClockPart::Hour,
                .page = "Date/time setup",
                .caption = "Hour",
                .group = "dateTime",
                .key = "hour"},
    ConfigField{.name = "Minute",
                .offset = 23,
                .width = 1,
                .kind = FieldKind::Number,
                .control = 17,
                .min = 0,
                .max = 59,
                .clockPart = ClockPart::Minute,
                .page = "Date/time setup",
                .caption = "Min",
                .group = "dateTime",
                .key = "minute"},
    ConfigField{.name = "WuStationId",
                .offset = 24,
                .width = 25,
                .kind = FieldKind::Text,
                .control = 18,
                .page = "WeatherUnderground",
                .caption = "Station ID",
                .group = "weatherUnderground",
                .key = "stationId",
                .shown = true},
    ConfigField{.name = "WuPassword",
                .offset = 49,
                .width = 25,
                .kind = FieldKind::Text,
                .control = 19,
                .page = "WeatherUnderground",
                .caption = "Password",
                .group = "weatherUnderground",
                .key = "password",
                .secret = true,
                .shown = true},
    ConfigField{.name = "WuServerIp",
                .offset = 74,
                .width = 4,
                .kind = FieldKind::Address,
                .control = 20,
                .min = 0,
                .max = 255,
                .page = "WeatherUnderground",
                .caption = "Server IP",
                .group = "weatherUnderground",
                .key = "serverIp",
                .shown = true},
    ConfigField{.name = "WuSendRate",
                .offset = 78,
                .width = 1,
                .kind = FieldKind::Number,
                .control = 44,
                .min = 1,
                .max = 60,
                .page = "WeatherUnderground",
                .caption = "Weather send rate",
                .group = "weatherUnderground",
                .key = "sendRate",
                .shown = true},
    ConfigField{.name = "Reserved79", .offset = 79, .width = 1, .kind = FieldKind::Reserved},
    ConfigField{.name = "AprsUsername",
                .offset = 80,
                .width = 17,
                .kind = FieldKind::Text,
                .control = 24,
                .page = "APRS-IS",
                .caption = "Username",
                .group = "aprsIs",
                .key = "username",
                .shown = true},
    ConfigField{.name = "AprsPassword",
                .offset = 97,
                .width = 17,
                .kind = FieldKind::Text,
                .control = 25,
                .page = "APRS-IS",
                .caption = "Password",
                .group = "aprsIs",
                .key = "password",
                .secret = true,
                .shown = true},
    ConfigField{.name = "AprsServer1Ip",
                .offset = 114,
                .width = 4,
                .kind = FieldKind::Address,
                .control = 26,
                .min = 0,
                .max = 255,
                .serverRow = 1,
                .page = "APRS-IS",
                .caption = "Server IP1",
                .group = "aprsIs",
                .key = "server1Ip",
                .shown = true},
    ConfigField{.name = "AprsServer1Port",
                .offset = 118,
                .width = 2,
                .kind = FieldKind::Number,
                .control = 30,
                .min = 0,
                .max = 65535,
                .serverRow = 1,
                .page = "APRS-IS",
                .caption = "Server Port 1",
                .group = "aprsIs",
                .key = "server1Port",
                .shown = true},
    ConfigField{.name = "AprsServer2Ip",
                .offset = 120,
                .width = 4,
                .kind = FieldKind::Address,
                .control = 31,
                .min = 0,
                .max = 255,
                .serverRow = 2,
                .page = "APRS-IS",
                .caption = "Server IP2",
                .group = "aprsIs",
                .key = "server2Ip",
                .shown = true},
    ConfigField{.name = "AprsServer2Port",
                .offset = 124,
                .width = 2,
                .kind = FieldKind::Number,
                .control = 35,
                .min = 0,
                .max = 65535,
                .serverRow = 2,
                .page = "APRS-IS",
                .caption = "Server Port 2",
                .group = "aprsIs",
                .key = "server2Port",
                .shown = true},
    ConfigField{.name = "AprsServer3Ip",
                .offset = 126,
                .width = 4,
                .kind = FieldKind::Address,
                .control = 36,
                .min = 0,
                .max = 255,
                .serverRow = 3,
                .page = "APRS-IS",
                .caption = "Server IP3",
                .group = "aprsIs",
                .key = "server3Ip",
                .shown = true},
    ConfigField{.name = "AprsServer3Port",
                .offset = 130,
                .width = 2,
                .kind = FieldKind::Number,
                .control = 40,
                .min = 0,
                .max = 65535,
                .serverRow = 3,
                .page = "APRS-IS",
                .caption = "Server Port 3",
                .group = "aprsIs",
                .key = "server3Port",
                .shown = true},
    ConfigField{.name = "AprsLatitude",
                .offset = 132,
                .width = 9,
                .kind = FieldKind::Position,
                .control = 41,
                .pattern = "####.##",
                .hemispheres = "NS",
                .example = "5221.60N",
                .page = "APRS-IS",
                .caption = "Latitude",
                .group = "aprsIs",
                .key = "latitude",
                .shown = true},
    ConfigField{.name = "AprsLongitude",
                .offset = 141,
                .width = 10,
                .kind = FieldKind::Position,
                .control = 42,
                .pattern = "#####.##",
                .hemispheres = "EW",
                .example = "01653.63E",
                .page = "APRS-IS",
                .caption = "Longitude",
                .group = "aprsIs",
                .key = "longitude",
                .shown = true},
    ConfigField{.name = "AprsComment",
                .offset = 151,
                .width = 65,
                .kind = FieldKind::Comment,
                .control = 43,
                .page = "APRS-IS",
                .caption = "Comment",
                .group = "aprsIs",
                .key = "comment",
                .shown = true},
    ConfigField{.name = "AprsSendRate",
                .offset = 216,
                .width = 1,
                .kind = FieldKind::Number,
                .control = 45,
                .min = 1,
                .max = 60,
                .page = "APRS-IS",
                .caption = "Weather send rate",
                .group = "aprsIs",
                .key = "sendRate",
                .shown = true},
    ConfigField{.name = "Reserved217", .offset = 217, .width = 1831, .kind = FieldKind::Reserved},
};

// The number of leading EEPROM pages that hold every field; the pages after them are reserved.
// A read that stopped before this many pages arrived lacks some field's bytes.
constexpr std::size_t PagesCarryingFields() {
    std::size_t end = 0;
    for (const ConfigField& field : kConfigFields) {
        if (field.kind != FieldKind::Reserved) end = field.offset + field.width;
    }
    return (end + kPageSize - 1) / kPageSize;
}

namespace detail {

constexpr std::size_t SecretCount() {
    std::size_t count = 0;
    for (const ConfigField& field : kConfigFields) count += field.secret ? 1 : 0;
    return count;
}

constexpr std::array<int, SecretCount()> SecretEdits() {
    std::array<int, SecretCount()> edits{};
    std::size_t next = 0;
    for (const ConfigField& field : kConfigFields) {
        if (field.secret) edits[next++] = field.control;
    }
    return edits;
}

}  // namespace detail

// The Edit controls that hold passwords: the table's secret fields, in its order.
inline constexpr std::array kSecretEdits = detail::SecretEdits();
static_assert(kSecretEdits.size() == 2 && kSecretEdits[0] != 0 && kSecretEdits[1] != 0);

namespace detail {

constexpr bool TableIsSound() {
    std::size_t next = 0;
    for (const ConfigField& field : kConfigFields) {
        if (field.offset != next || field.width == 0) return false;  // no gap, no overlap
        next = field.offset + field.width;
        // Every field that can be refused is named in its message by page and caption.
        const bool refusable = field.control != 0 && field.kind != FieldKind::ItemIndex;
        if (refusable && (field.page.empty() || field.caption.empty())) return false;
        if (field.kind == FieldKind::Position &&
            field.width != field.pattern.size() + 2) {  // pattern, hemisphere, zero byte
            return false;
        }
        // Every field of the window is in the file, under a group; secrets are texts.
        if ((field.control != 0) != !field.key.empty() || field.key.empty() != field.group.empty())
            return false;
        if (field.secret && field.kind != FieldKind::Text) return false;
        if ((field.kind == FieldKind::Address && field.width != 4) ||
            (field.kind == FieldKind::Number && field.width != 1 && field.width != 2)) {
            return false;
        }
    }
    return next == kImageSize;
}

static_assert(TableIsSound(), "the configuration field table must tile the image exactly");

}  // namespace detail

}  // namespace config
