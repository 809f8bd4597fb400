// Fuzz target config-document: the configuration file reader on documents of the format. The
// fuzzer's bytes choose the keys (from the field table, and some near misses) and for each a
// value of its kind, most often a valid one, else an edge of it: at and just beyond the bounds,
// numbers JSON cannot hold, wrong types, long, empty and null values, texts with characters the
// box cannot store or a terminal acts on, server rows filled in part, a manual date. So the
// reader's field checks, its server-row rule and the window's date and range rules are reached,
// which bytes alone seldom get to. The reader must hold what it holds for any bytes (config-json).
#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <nlohmann/json.hpp>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/ConfigFields.h"
#include "config/ConfigFile.h"
#include "config/WindowDefaults.h"
#include "fuzz/ByteChoices.h"
#include "fuzz/ConfigReadProperties.h"
#include "fuzz/FuzzTarget.h"

namespace {

using config::ConfigField;
using config::FieldKind;
using zeptufuzz::ByteChoices;

// A key of the file and the table's field behind it (none for the clock switch).
struct FileKey {
    std::string group;
    std::string name;
    const ConfigField* field;
};

std::vector<FileKey> FileKeys() {
    std::vector<FileKey> keys;
    for (const std::string& path : config::ConfigurationKeyPaths()) {
        const std::size_t dot = path.find('.');
        FileKey key{path.substr(0, dot), path.substr(dot + 1), nullptr};
        for (const ConfigField& field : config::kConfigFields) {
            if (field.group == key.group && field.key == key.name) key.field = &field;
        }
        keys.push_back(key);
    }
    return keys;
}

// `text` as a JSON string (nlohmann escapes what JSON needs escaped).
std::string Quoted(const std::string& text) {
    return nlohmann::json(text).dump();
}

std::string WrongType(ByteChoices& in) {
    constexpr std::array<std::string_view, 8> kValues = {
        "null", "true", "0", "\"text\"", "[]", "{}", "[[[[{}]]]]", "{\"withheld\": false}"};
    return std::string(kValues[in.Below(kValues.size())]);
}

// A number in range (half the time), at or just beyond a bound, one JSON cannot hold, a
// fraction, or another type.
std::string NumberValue(ByteChoices& in, std::int64_t min, std::int64_t max) {
    switch (in.Below(32)) {
        case 16:
            return std::to_string(min);
        case 17:
            return std::to_string(max);
        case 18:
            return std::to_string(min - 1);
        case 19:
            return std::to_string(max + 1);
        case 20:
            return "-1";
        case 21:
            return "2147483647";
        case 22:
            return "2147483648";
        case 23:
            return "-2147483649";
        case 24:
            return "18446744073709551616";
        case 25:
            return "1" + std::string(400 + in.Below(64), '0');
        case 26:
            return in.OnceIn(2) ? "9e333" : "-1e400";
        case 27:
            return std::to_string(min) + (in.OnceIn(2) ? ".5" : ".0");
        case 28:
            return std::to_string(max) + "e0";
        case 29:
            return Quoted(std::to_string(min));
        case 30:
        case 31:
            return WrongType(in);
        default: {
            const auto span = static_cast<std::size_t>(max - min + 1);
            return std::to_string(
                min + static_cast<std::int64_t>(in.Below(std::min<std::size_t>(span, 65536))));
        }
    }
}

// A text that fits the field's `width` bytes (with its zero) most often, else of an edge length;
// its characters are runs drawn from ones the box stores, ones it cannot, and ones a terminal
// acts on.
std::string TextValue(ByteChoices& in, std::size_t width) {
    constexpr std::array<std::string_view, 16> kCharacters = {
        "A",
        "z",
        "0",
        " ",
        "~",
        "\"",
        "\\",
        "\xC3\xA9" /* é */,
        "\xC3\xBF" /* ÿ */,
        "\xC2\x85" /* C1 NEL */,
        "\xE2\x80\xAE" /* RLO */,
        "\xE2\x82\xAC" /* € */,
        std::string_view("\0", 1),
        "\x1B",
        "\x7F",
        "\xF0\x9F\x98\x80" /* beyond the BMP */};
    const std::array<std::size_t, 8> edges = {0,         1,         width - 2, width - 1,
                                              width + 1, 2 * width, 300,       width};
    const std::size_t length =
        in.OnceIn(4) ? edges[in.Below(edges.size())] : in.Below(width);  // fits
    // Storable ASCII most often.
    std::size_t character = in.Below(4) == 3 ? in.Below(kCharacters.size()) : in.Below(5);
    std::string text;
    for (std::size_t i = 0; i < length; ++i) {
        if (in.OnceIn(3)) character = in.Below(kCharacters.size());
        text += kCharacters[character];
    }
    return Quoted(text);
}

// An address text: four octets most often in range, else near the bounds, with a leading zero,
// or of the wrong count of parts; for a server row also "" (the row unused).
std::string AddressValue(ByteChoices& in, bool row) {
    const auto octet = [&in]() -> std::string {
        constexpr std::array<std::string_view, 8> kOctets = {"0",   "255", "1",  "256",
                                                             "999", "01",  "-1", ""};
        const std::size_t choice = in.Below(4 * kOctets.size());
        return choice < kOctets.size() ? std::string(kOctets[choice]) : std::to_string(in.Byte());
    };
    const std::size_t shape = in.Below(16);
    if (shape == 11) return row ? "\"\"" : Quoted(octet());
    if (shape == 12) return WrongType(in);
    if (shape == 13) return Quoted("1.2.3.4" + std::string(in.OnceIn(2) ? " " : "x"));
    const std::size_t parts = shape == 14 ? 3 : shape == 15 ? 5 : 4;
    std::string text;
    for (std::size_t i = 0; i < parts; ++i) text += (i == 0 ? "" : ".") + octet();
    return Quoted(text);
}

// A latitude or longitude: the field's pattern filled, or broken in one place.
std::string PositionValue(ByteChoices& in, const ConfigField& field) {
    std::string text;
    for (const char c : field.pattern) {
        text += c == '#' ? static_cast<char>('0' + in.Below(10)) : c;
    }
    text += field.hemispheres[in.Below(field.hemispheres.size())];
    switch (in.Below(12)) {
        case 6:
            text.back() = 'X';
            break;
        case 7:
            text.back() = static_cast<char>(text.back() - 'A' + 'a');
            break;
        case 8:
            text[in.Below(text.size())] = 'x';
            break;
        case 9:
            text.insert(0, "0");
            break;
        case 10:
            text.erase(0, 1);
            break;
        case 11:
            return in.OnceIn(2) ? "\"\"" : WrongType(in);
        default:
            break;
    }
    return Quoted(text);
}

// A station or service item: one the box lists (most often), none, one it does not list, or
// another type.
std::string ItemValue(ByteChoices& in, const ConfigField& field) {
    const std::span<const std::string_view> items = field.items;
    switch (in.Below(12)) {
        case 8:
            return "null";
        case 9:
            return Quoted(std::string(items[in.Below(items.size())]) + " ");
        case 10:
            return "\"\"";
        case 11:
            return WrongType(in);
        default:
            return Quoted(std::string(items[in.Below(items.size())]));
    }
}

std::string ValueOf(ByteChoices& in, const FileKey& key) {
    if (in.OnceIn(32)) return "{\"withheld\": true}";
    if (key.field == nullptr) {  // the clock switch
        constexpr std::array<std::string_view, 6> kValues = {"false", "true",   "false",
                                                             "null",  "\"no\"", "0"};
        return std::string(kValues[in.Below(kValues.size())]);
    }
    const ConfigField& field = *key.field;
    switch (field.kind) {
        case FieldKind::ItemIndex:
            return ItemValue(in, field);
        case FieldKind::Address:
            return AddressValue(in, field.serverRow != 0);
        case FieldKind::Number:
            if (field.serverRow != 0 && in.OnceIn(6)) return "null";
            return NumberValue(in, field.min, field.max);
        case FieldKind::Position:
            return PositionValue(in, field);
        default:
            return TextValue(in, field.width);
    }
}

struct Member {
    std::string group;
    std::string name;
    std::string value;  // JSON text
};

// The members of a document; a key comes once unless it is asked to repeat.
class Members {
  public:
    void Add(const std::string& group, const std::string& name, std::string value,
             bool repeat = false) {
        const bool held = std::any_of(m_members.begin(), m_members.end(), [&](const Member& m) {
            return m.group == group && m.name == name;
        });
        if (!held || repeat) m_members.push_back({group, name, std::move(value)});
    }
    const std::vector<Member>& All() const { return m_members; }

  private:
    std::vector<Member> m_members;
};

// The header: as the format has it, or one of the ways it can be wrong.
std::string Header(ByteChoices& in) {
    switch (in.Below(32)) {
        case 28:
            return R"("format": "zeptu-configuration", "version": 2)";
        case 29:
            return R"("format": "zeptu-configuration", "version": "1")";
        case 30:
            return R"("format": "zeptu-config", "version": 1)";
        case 31:
            return R"("version": 1)";
        default:
            return R"("format": "zeptu-configuration", "version": 1)";
    }
}

// A document of the format from the bytes.
std::string Document(ByteChoices& in) {
    static const std::vector<FileKey> keys = FileKeys();
    const std::string header = Header(in);
    Members members;
    const std::size_t count = in.Below(32);
    for (std::size_t i = 0; i < count && !in.UsedUp(); ++i) {
        const FileKey& key = keys[in.Below(keys.size())];
        if (in.OnceIn(48)) {  // a near miss of the key
            std::string name = key.name;
            name[0] = static_cast<char>(name[0] ^ 0x20);
            members.Add(key.group, name, "1");
            continue;
        }
        if (in.OnceIn(48)) {  // a near miss of its group
            members.Add(key.group.substr(0, key.group.size() - 1), key.name, "\"\"");
            continue;
        }
        members.Add(key.group, key.name, ValueOf(in, key), in.OnceIn(32));
        // A manual date is checked only without the PC clock; a row's port goes with its address.
        if (key.field != nullptr && key.field->clockPart != config::ClockPart::None &&
            !in.OnceIn(3)) {
            members.Add("dateTime", "usePcClock", "false");
        }
        if (key.field != nullptr && key.field->kind == FieldKind::Address &&
            key.field->serverRow != 0 && !in.OnceIn(3)) {
            members.Add(key.group, "server" + std::to_string(key.field->serverRow) + "Port",
                        NumberValue(in, 0, 65535));
        }
    }
    // Grouped in the order the groups first come; now and then a group is written twice.
    std::vector<std::string> order;
    for (const Member& member : members.All()) {
        if (std::find(order.begin(), order.end(), member.group) == order.end()) {
            order.push_back(member.group);
        }
    }
    const bool splitGroup = in.OnceIn(32);
    std::string text = "{" + header;
    for (const std::string& group : order) {
        std::vector<std::string> fields;
        for (const Member& member : members.All()) {
            if (member.group == group) fields.push_back(Quoted(member.name) + ": " + member.value);
        }
        const std::size_t split = splitGroup ? fields.size() / 2 : fields.size();
        for (const auto& [from, to] : {std::pair{std::size_t{0}, split}, {split, fields.size()}}) {
            if (from == to && from != 0) continue;
            text += ",\n  " + Quoted(group) + ": {";
            for (std::size_t i = from; i < to; ++i) text += (i == from ? "" : ", ") + fields[i];
            text += "}";
        }
    }
    return text + "\n}\n";
}

int FuzzConfigDocument(const std::uint8_t* data, std::size_t size) {
    ByteChoices in(data, size);
    zeptufuzz::RequireConfigurationReadHolds(Document(in));
    return 0;
}

}  // namespace

ZEPTU_FUZZ_ENTRY(FuzzConfigDocument)
