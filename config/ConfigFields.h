// The layout of the configuration image: every field once, with the form field(s) it comes
// from, its bounds, its default and its failure messages. Packing, unpacking, the window's
// defaults, the configuration file and their tests are all driven from this table.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "config/Clock.h"
#include "config/ConfigImage.h"
#include "config/FieldId.h"
#include "config/VendorDefaults.h"
#include "text/Message.h"

namespace config {

enum class FieldKind {
    Checksum,   // 16-bit sum of bytes 2..214, computed last
    Stamp,      // 16-bit configuration stamp, drawn just before the checksum
    ItemIndex,  // one byte: low 8 bits of an item list's index
    Address,    // four one-byte octets from four consecutive texts, first octet lowest
    Number,     // a 1- or 2-byte unsigned little-endian number from one text
    Text,       // ISO-8859-1 text and a zero byte; any character the encoding holds
    Comment,    // like Text, but every character must be 32..126
    Position,   // latitude/longitude: fixed pattern, written only when it matches
    Reserved,   // zero as written, never shown
};

// Where a date/time field comes from when FieldId::UsePcClock is set (the PC clock, UTC).
enum class ClockPart { None, Year, Month, Day, Hour, Minute };

// The items of the two item lists, in order: "Weather station:" and "Weather service:".
inline constexpr std::array<std::string_view, 6> kStationTypeItems = {"Peet Bros Ultimeter 100",
                                                                      "Peet Bros Ultimeter 800",
                                                                      "Peet Bros Ultimeter 2000",
                                                                      "Peet Bros Ultimeter 2100",
                                                                      "WS-2300",
                                                                      "WS-2350"};
inline constexpr std::array<std::string_view, 2> kWeatherServiceItems = {kWeatherUndergroundHost,
                                                                         "APRS-IS"};

// A page named after its service's product, which no translation renames (no context: the
// catalogues never list it).
constexpr text::Phrase kProductPage(std::string_view name) {
    return {{}, name};
}

struct ConfigField {
    std::string_view name{};  // the image field's name, e.g. "WuStationId"
    std::size_t offset = 0;
    std::size_t width = 0;  // bytes; a text holds at most width - 1 characters
    FieldKind kind = FieldKind::Reserved;
    // The form field it comes from (the first octet's for an Address, whose other three
    // follow it); nothing for a field the form does not show.
    std::optional<FieldId> id{};
    std::span<const std::string_view> items{};  // ItemIndex: the list's items, in order
    std::int32_t min = 0;                       // Address/Number: accepted range, compared signed
    std::int32_t max = 0;
    int serverRow = 0;  // 1..3: part of that APRS-IS server row, skipped unless all filled
    ClockPart clockPart = ClockPart::None;
    std::string_view pattern{};      // Position: '#' is a decimal digit, any other char literal
    std::string_view hemispheres{};  // Position: the letters allowed as the last character
    std::string_view example{};      // Position: a valid value, quoted in the syntax message
    // The window page, as its tab names it, and the field's name, as the messages name them.
    text::Phrase page{};
    text::Phrase caption{};
    std::string_view group{};  // the configuration file's group holding the field's key
    std::string_view key{};    // the field's key in that group; empty: not in the file
    // What the window shows at start-up: an item's text for ItemIndex, dotted text for an
    // Address ("" for four empty texts); empty for a date/time field, which the clock fills.
    std::string_view defaultText{};
    bool secret = false;  // a password: wiped after use, withheld when asked
    bool shown = false;   // put back into the window when an image is read
};

// A key of the configuration file: its group and its name there.
struct FileKey {
    std::string_view group;
    std::string_view key;
};

// FieldId::UsePcClock has no bytes of its own in the image: it decides where the date/time
// fields come from. Its key is written just before the first of those fields. It is set at
// start-up.
inline constexpr FileKey kClockSwitchKey{"dateTime", "usePcClock"};

// Number of form fields that feed `field`: four for an Address, none for a field the form does
// not show, else one.
constexpr int ControlCount(const ConfigField& field) {
    if (!field.id.has_value()) return 0;
    return field.kind == FieldKind::Address ? 4 : 1;
}

// The form field holding part `part` (0 .. ControlCount(field) - 1) of `field`: an Address's
// octet, first octet first. `field` must be one the form shows.
constexpr FieldId PartId(const ConfigField& field, int part) {
    return static_cast<FieldId>(IndexOf(*field.id) + static_cast<std::size_t>(part));
}

// The four parts of a dotted address text such as "192.168.2.2"; four empty texts for "".
constexpr std::array<std::string_view, 4> DottedParts(std::string_view dotted) {
    std::array<std::string_view, 4> parts{};
    for (std::size_t i = 0; i < parts.size() && !dotted.empty(); ++i) {
        const std::size_t dot = dotted.find('.');
        parts[i] = dotted.substr(0, dot);
        dotted = dot == std::string_view::npos ? std::string_view() : dotted.substr(dot + 1);
    }
    return parts;
}

// The value of `time` a date/time field takes from the clock; 0 for ClockPart::None.
constexpr int ClockValue(const UtcTime& time, ClockPart part) {
    switch (part) {
        case ClockPart::Year:
            return time.year;
        case ClockPart::Month:
            return time.month;
        case ClockPart::Day:
            return time.day;
        case ClockPart::Hour:
            return time.hour;
        case ClockPart::Minute:
            return time.minute;
        case ClockPart::None:
            break;
    }
    return 0;
}

inline constexpr std::array kConfigFields = {
    ConfigField{.name = "Checksum", .offset = 0, .width = 2, .kind = FieldKind::Checksum},
    ConfigField{.name = "ConfigStamp", .offset = 2, .width = 2, .kind = FieldKind::Stamp},
    ConfigField{.name = "StationType",
                .offset = 4,
                .width = 1,
                .kind = FieldKind::ItemIndex,
                .id = FieldId::StationType,
                .items = kStationTypeItems,
                .page = ZEPTU_PHRASE("TForm1", "Device setup"),
                .group = "device",
                .key = "station",
                .defaultText = kStationTypeItems[0],
                .shown = true},
    ConfigField{.name = "WeatherService",
                .offset = 5,
                .width = 1,
                .kind = FieldKind::ItemIndex,
                .id = FieldId::WeatherService,
                .items = kWeatherServiceItems,
                .page = ZEPTU_PHRASE("TForm1", "Device setup"),
                .group = "device",
                .key = "service",
                .defaultText = kWeatherUndergroundHost,
                .shown = true},
    ConfigField{.name = "DeviceIp",
                .offset = 6,
                .width = 4,
                .kind = FieldKind::Address,
                .id = FieldId::DeviceIp1,
                .min = 0,
                .max = 255,
                .page = ZEPTU_PHRASE("TForm1", "Device setup"),
                .caption = ZEPTU_PHRASE("Fields", "Device IP"),
                .group = "device",
                .key = "ip",
                .defaultText = "192.168.2.2",
                .shown = true},
    ConfigField{.name = "DeviceNetmask",
                .offset = 10,
                .width = 4,
                .kind = FieldKind::Address,
                .id = FieldId::DeviceNetmask1,
                .min = 0,
                .max = 255,
                .page = ZEPTU_PHRASE("TForm1", "Device setup"),
                .caption = ZEPTU_PHRASE("Fields", "Device netmask"),
                .group = "device",
                .key = "netmask",
                .defaultText = "255.255.255.0",
                .shown = true},
    ConfigField{.name = "DeviceGateway",
                .offset = 14,
                .width = 4,
                .kind = FieldKind::Address,
                .id = FieldId::DeviceGateway1,
                .min = 0,
                .max = 255,
                .page = ZEPTU_PHRASE("TForm1", "Device setup"),
                .caption = ZEPTU_PHRASE("Fields", "Device gateway"),
                .group = "device",
                .key = "gateway",
                .defaultText = "192.168.2.1",
                .shown = true},
    ConfigField{.name = "Year",
                .offset = 18,
                .width = 2,
                .kind = FieldKind::Number,
                .id = FieldId::Year,
                .min = 2011,
                .max = 2100,
                .clockPart = ClockPart::Year,
                .page = ZEPTU_PHRASE("TForm1", "Date/time setup"),
                .caption = ZEPTU_PHRASE("Fields", "Year"),
                .group = "dateTime",
                .key = "year"},
    ConfigField{.name = "Month",
                .offset = 20,
                .width = 1,
                .kind = FieldKind::Number,
                .id = FieldId::Month,
                .min = 1,
                .max = 12,
                .clockPart = ClockPart::Month,
                .page = ZEPTU_PHRASE("TForm1", "Date/time setup"),
                .caption = ZEPTU_PHRASE("Fields", "Month"),
                .group = "dateTime",
                .key = "month"},
    ConfigField{.name = "Day",
                .offset = 21,
                .width = 1,
                .kind = FieldKind::Number,
                .id = FieldId::Day,
                .min = 1,
                .max = 31,
                .clockPart = ClockPart::Day,
                .page = ZEPTU_PHRASE("TForm1", "Date/time setup"),
                .caption = ZEPTU_PHRASE("Fields", "Day"),
                .group = "dateTime",
                .key = "day"},
    ConfigField{.name = "Hour",
                .offset = 22,
                .width = 1,
                .kind = FieldKind::Number,
                .id = FieldId::Hour,
                .min = 0,
                .max = 23,
                .clockPart = ClockPart::Hour,
                .page = ZEPTU_PHRASE("TForm1", "Date/time setup"),
                .caption = ZEPTU_PHRASE("Fields", "Hour"),
                .group = "dateTime",
                .key = "hour"},
    ConfigField{.name = "Minute",
                .offset = 23,
                .width = 1,
                .kind = FieldKind::Number,
                .id = FieldId::Minute,
                .min = 0,
                .max = 59,
                .clockPart = ClockPart::Minute,
                .page = ZEPTU_PHRASE("TForm1", "Date/time setup"),
                .caption = ZEPTU_PHRASE("Fields", "Min"),
                .group = "dateTime",
                .key = "minute"},
    ConfigField{.name = "WuStationId",
                .offset = 24,
                .width = 25,
                .kind = FieldKind::Text,
                .id = FieldId::WuStationId,
                .page = kProductPage("WeatherUnderground"),
                .caption = ZEPTU_PHRASE("Fields", "Station ID"),
                .group = "weatherUnderground",
                .key = "stationId",
                .shown = true},
    ConfigField{.name = "WuPassword",
                .offset = 49,
                .width = 25,
                .kind = FieldKind::Text,
                .id = FieldId::WuPassword,
                .page = kProductPage("WeatherUnderground"),
                .caption = ZEPTU_PHRASE("Fields", "Password"),
                .group = "weatherUnderground",
                .key = "password",
                .secret = true,
                .shown = true},
    ConfigField{.name = "WuServerIp",
                .offset = 74,
                .width = 4,
                .kind = FieldKind::Address,
                .id = FieldId::WuServerIp1,
                .min = 0,
                .max = 255,
                .page = kProductPage("WeatherUnderground"),
                .caption = ZEPTU_PHRASE("Fields", "Server IP"),
                .group = "weatherUnderground",
                .key = "serverIp",
                .defaultText = kWeatherUndergroundServerIp,
                .shown = true},
    ConfigField{.name = "WuSendRate",
                .offset = 78,
                .width = 1,
                .kind = FieldKind::Number,
                .id = FieldId::WuSendRate,
                .min = 1,
                .max = 60,
                .page = kProductPage("WeatherUnderground"),
                .caption = ZEPTU_PHRASE("Fields", "Weather send rate"),
                .group = "weatherUnderground",
                .key = "sendRate",
                .defaultText = "1",
                .shown = true},
    ConfigField{.name = "Reserved79", .offset = 79, .width = 1, .kind = FieldKind::Reserved},
    ConfigField{.name = "AprsUsername",
                .offset = 80,
                .width = 17,
                .kind = FieldKind::Text,
                .id = FieldId::AprsUsername,
                .page = kProductPage("APRS-IS"),
                .caption = ZEPTU_PHRASE("Fields", "Username"),
                .group = "aprsIs",
                .key = "username",
                .shown = true},
    ConfigField{.name = "AprsPassword",
                .offset = 97,
                .width = 17,
                .kind = FieldKind::Text,
                .id = FieldId::AprsPassword,
                .page = kProductPage("APRS-IS"),
                .caption = ZEPTU_PHRASE("Fields", "Password"),
                .group = "aprsIs",
                .key = "password",
                .secret = true,
                .shown = true},
    ConfigField{.name = "AprsServer1Ip",
                .offset = 114,
                .width = 4,
                .kind = FieldKind::Address,
                .id = FieldId::AprsServer1Ip1,
                .min = 0,
                .max = 255,
                .serverRow = 1,
                .page = kProductPage("APRS-IS"),
                .caption = ZEPTU_PHRASE("Fields", "Server IP1"),
                .group = "aprsIs",
                .key = "server1Ip",
                .shown = true},
    ConfigField{.name = "AprsServer1Port",
                .offset = 118,
                .width = 2,
                .kind = FieldKind::Number,
                .id = FieldId::AprsServer1Port,
                .min = 0,
                .max = 65535,
                .serverRow = 1,
                .page = kProductPage("APRS-IS"),
                .caption = ZEPTU_PHRASE("Fields", "Server Port 1"),
                .group = "aprsIs",
                .key = "server1Port",
                .shown = true},
    ConfigField{.name = "AprsServer2Ip",
                .offset = 120,
                .width = 4,
                .kind = FieldKind::Address,
                .id = FieldId::AprsServer2Ip1,
                .min = 0,
                .max = 255,
                .serverRow = 2,
                .page = kProductPage("APRS-IS"),
                .caption = ZEPTU_PHRASE("Fields", "Server IP2"),
                .group = "aprsIs",
                .key = "server2Ip",
                .shown = true},
    ConfigField{.name = "AprsServer2Port",
                .offset = 124,
                .width = 2,
                .kind = FieldKind::Number,
                .id = FieldId::AprsServer2Port,
                .min = 0,
                .max = 65535,
                .serverRow = 2,
                .page = kProductPage("APRS-IS"),
                .caption = ZEPTU_PHRASE("Fields", "Server Port 2"),
                .group = "aprsIs",
                .key = "server2Port",
                .shown = true},
    ConfigField{.name = "AprsServer3Ip",
                .offset = 126,
                .width = 4,
                .kind = FieldKind::Address,
                .id = FieldId::AprsServer3Ip1,
                .min = 0,
                .max = 255,
                .serverRow = 3,
                .page = kProductPage("APRS-IS"),
                .caption = ZEPTU_PHRASE("Fields", "Server IP3"),
                .group = "aprsIs",
                .key = "server3Ip",
                .shown = true},
    ConfigField{.name = "AprsServer3Port",
                .offset = 130,
                .width = 2,
                .kind = FieldKind::Number,
                .id = FieldId::AprsServer3Port,
                .min = 0,
                .max = 65535,
                .serverRow = 3,
                .page = kProductPage("APRS-IS"),
                .caption = ZEPTU_PHRASE("Fields", "Server Port 3"),
                .group = "aprsIs",
                .key = "server3Port",
                .shown = true},
    ConfigField{.name = "AprsLatitude",
                .offset = 132,
                .width = 9,
                .kind = FieldKind::Position,
                .id = FieldId::AprsLatitude,
                .pattern = "####.##",
                .hemispheres = "NS",
                .example = "5221.60N",
                .page = kProductPage("APRS-IS"),
                .caption = ZEPTU_PHRASE("Fields", "Latitude"),
                .group = "aprsIs",
                .key = "latitude",
                .defaultText = "5221.60N",
                .shown = true},
    ConfigField{.name = "AprsLongitude",
                .offset = 141,
                .width = 10,
                .kind = FieldKind::Position,
                .id = FieldId::AprsLongitude,
                .pattern = "#####.##",
                .hemispheres = "EW",
                .example = "01653.63E",
                .page = kProductPage("APRS-IS"),
                .caption = ZEPTU_PHRASE("Fields", "Longitude"),
                .group = "aprsIs",
                .key = "longitude",
                .defaultText = "01653.63E",
                .shown = true},
    ConfigField{.name = "AprsComment",
                .offset = 151,
                .width = 65,
                .kind = FieldKind::Comment,
                .id = FieldId::AprsComment,
                .page = kProductPage("APRS-IS"),
                .caption = ZEPTU_PHRASE("Fields", "Comment"),
                .group = "aprsIs",
                .key = "comment",
                .defaultText = "ZEPTU v1.03",
                .shown = true},
    ConfigField{.name = "AprsSendRate",
                .offset = 216,
                .width = 1,
                .kind = FieldKind::Number,
                .id = FieldId::AprsSendRate,
                .min = 1,
                .max = 60,
                .page = kProductPage("APRS-IS"),
                .caption = ZEPTU_PHRASE("Fields", "Weather send rate"),
                .group = "aprsIs",
                .key = "sendRate",
                .defaultText = "1",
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

constexpr bool IsSecret(const ConfigField& field) {
    return field.secret;
}

constexpr bool TakesTheClock(const ConfigField& field) {
    return field.clockPart != ClockPart::None;
}

constexpr std::size_t CountWhere(bool (*pick)(const ConfigField&)) {
    std::size_t count = 0;
    for (const ConfigField& field : kConfigFields) count += pick(field) ? 1 : 0;
    return count;
}

// The form fields of the table's fields that `pick` picks, in the table's order.
template <std::size_t N>
constexpr std::array<FieldId, N> IdsWhere(bool (*pick)(const ConfigField&)) {
    std::array<FieldId, N> ids{};
    std::size_t next = 0;
    for (const ConfigField& field : kConfigFields) {
        if (pick(field)) ids[next++] = *field.id;
    }
    return ids;
}

}  // namespace detail

// The texts that hold passwords: the table's secret fields, in its order.
inline constexpr std::array kSecretFields =
    detail::IdsWhere<detail::CountWhere(detail::IsSecret)>(detail::IsSecret);
static_assert(kSecretFields.size() == 2);

// The date/time texts, year to minute: the table's fields with a clock part, in its order.
inline constexpr std::array kClockFields =
    detail::IdsWhere<detail::CountWhere(detail::TakesTheClock)>(detail::TakesTheClock);
static_assert(kClockFields.size() == 5);

// The name of `id` as FieldId spells it: the table's field name, with the octet's number for
// an address ("DeviceIp1", "WuStationId", "UsePcClock").
inline std::string FieldName(FieldId id) {
    if (id == FieldId::UsePcClock) return "UsePcClock";
    for (const ConfigField& field : kConfigFields) {
        for (int part = 0; part < ControlCount(field); ++part) {
            if (PartId(field, part) != id) continue;
            return std::string(field.name) +
                   (field.kind == FieldKind::Address ? std::to_string(part + 1) : "");
        }
    }
    return "field " + std::to_string(IndexOf(id));
}

namespace detail {

// An address's default: "" or four dotted parts of one to three digits.
constexpr bool DottedDefaultIsSound(std::string_view text) {
    if (text.empty()) return true;
    std::size_t dots = 0;
    std::size_t digits = 0;
    for (const char c : text) {
        if (c == '.') {
            if (digits == 0) return false;
            ++dots;
            digits = 0;
        } else if (c >= '0' && c <= '9' && digits < 3) {
            ++digits;
        } else {
            return false;
        }
    }
    return dots == 3 && digits != 0;
}

constexpr bool DefaultIsSound(const ConfigField& field) {
    if (!field.id.has_value() || field.clockPart != ClockPart::None) {
        return field.defaultText.empty();
    }
    switch (field.kind) {
        case FieldKind::ItemIndex:
            for (const std::string_view item : field.items) {
                if (item == field.defaultText) return true;
            }
            return false;
        case FieldKind::Address:
            return DottedDefaultIsSound(field.defaultText);
        default:
            return true;
    }
}

// Every FieldId is fed by exactly one part of one field of the table (the clock switch, which
// has no bytes, by none): texts by texts, item lists by item indexes, the texts in the order
// the table holds them.
constexpr bool FormFieldsAreCovered() {
    std::array<int, kFieldIdCount> uses{};
    std::size_t nextText = 0;
    for (const ConfigField& field : kConfigFields) {
        for (int part = 0; part < ControlCount(field); ++part) {
            const FieldId id = PartId(field, part);
            if (IndexOf(id) >= kFieldIdCount) return false;
            if (field.kind == FieldKind::ItemIndex ? !IsItemField(id) : !IsTextField(id)) {
                return false;
            }
            if (IsTextField(id) && IndexOf(id) != nextText++) return false;
            ++uses[IndexOf(id)];
        }
    }
    ++uses[IndexOf(FieldId::UsePcClock)];
    for (const int count : uses) {
        if (count != 1) return false;
    }
    return true;
}

constexpr bool TableIsSound() {
    std::size_t next = 0;
    for (const ConfigField& field : kConfigFields) {
        if (field.offset != next || field.width == 0) return false;  // no gap, no overlap
        next = field.offset + field.width;
        // Every field that can be refused is named in its message by page and caption.
        const bool refusable = field.id.has_value() && field.kind != FieldKind::ItemIndex;
        if (refusable && (field.page.source.empty() || field.caption.source.empty())) return false;
        if (field.kind == FieldKind::Position &&
            field.width != field.pattern.size() + 2) {  // pattern, hemisphere, zero byte
            return false;
        }
        // Every field of the window is in the file, under a group; secrets are texts.
        if (field.id.has_value() != !field.key.empty() || field.key.empty() != field.group.empty())
            return false;
        if (field.secret && field.kind != FieldKind::Text) return false;
        if ((field.kind == FieldKind::Address && field.width != 4) ||
            (field.kind == FieldKind::Number && field.width != 1 && field.width != 2)) {
            return false;
        }
        // An item list's byte holds any index of its items.
        if ((field.kind == FieldKind::ItemIndex) == field.items.empty() ||
            field.items.size() >= 255) {
            return false;
        }
        if (!DefaultIsSound(field)) return false;
    }
    return next == kImageSize && FormFieldsAreCovered();
}

static_assert(TableIsSound(), "the configuration field table must tile the image exactly");

}  // namespace detail

}  // namespace config
