// docs/configuration.schema.json against the field table: the same groups and keys in the same
// order, and for every key the table's type, range, length, pattern, items and default.
#include <gtest/gtest.h>

#include <cstdint>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <regex>
#include <string>
#include <vector>

#include "config/ConfigFields.h"
#include "config/ConfigFile.h"

namespace config {
namespace {

using Json = nlohmann::ordered_json;

// The file is parsed once, on the first call, and every test reads the same const object, so none
// can change what another sees. ordered_json keeps members in the order of the file, which the
// comparison of key paths needs; plain json would sort them by name.
const Json& Schema() {
    static const Json schema = [] {
        std::ifstream file(ZEPTU_SOURCE_DIR "/docs/configuration.schema.json", std::ios::binary);
        // EXPECT, as an ASSERT macro cannot be used in a function that returns a value. After a
        // failed open the parse below meets an empty stream and throws, and the static stays
        // unset, so the next call tries again.
        EXPECT_TRUE(file) << "docs/configuration.schema.json";
        return Json::parse(file);
    }();
    return schema;
}

// at() throws when the member is missing, which gtest reports as a failure of the running test.
// operator[] on a const Json has no defined result for an unknown key.
const Json& Group(std::string_view group) {
    return Schema().at("properties").at(std::string(group));
}

const Json& Property(std::string_view group, std::string_view key) {
    return Group(group).at("properties").at(std::string(key));
}

// The regular expression a Position field's text must match: '#' a digit, anything else
// itself, then one of the hemisphere letters.
std::string PositionPattern(const ConfigField& field) {
    // For example, the pattern "####.##" with the hemispheres "NS" gives ^[0-9]{4}\.[0-9]{2}[NS]$,
    // which takes 5221.60N.
    std::string pattern = "^";
    for (std::size_t i = 0; i < field.pattern.size();) {
        if (field.pattern[i] != '#') {
            // The backslash makes a dot match only a dot. This holds for punctuation; a letter or
            // digit in the table's pattern would turn into a regex escape such as \d.
            pattern += std::string(1, '\\') + field.pattern[i++];
            continue;
        }
        // A run of '#' becomes one counted group. The index moves on here and in the branch above,
        // so the loop header has no step of its own.
        std::size_t run = 0;
        while (i < field.pattern.size() && field.pattern[i] == '#') ++run, ++i;
        pattern += "[0-9]{" + std::to_string(run) + "}";
    }
    return pattern + "[" + std::string(field.hemispheres) + "]$";
}

// The schema of a text of `field`: at most width - 1 characters of its kind.
void ExpectTextSchema(const Json& text, const ConfigField& field) {
    EXPECT_EQ(text.at("type"), "string");
    // JSON Schema counts maxLength in characters, and an ISO-8859-1 character is one byte, so the
    // two lengths can be compared directly: a width of 25 allows 24 characters.
    EXPECT_EQ(text.at("maxLength"), field.width - 1);
    // A Text holds ISO-8859-1 without the zero character; a Comment printable ASCII.
    EXPECT_EQ(text.at("pattern"),
              field.kind == FieldKind::Comment ? "^[ -~]*$" : "^[\\u0001-\\u00ff]*$");
}

TEST(ConfigurationSchema, HoldsTheFilesGroupsAndKeysInTheirOrder) {
    std::vector<std::string> schemaPaths;
    for (const auto& [group, members] : Schema().at("properties").items()) {
        // These two hold fixed values instead of a group of keys, so they are left out of the
        // paths and checked on their own below.
        if (group == "format" || group == "version") continue;
        EXPECT_EQ(members.at("type"), "object") << group;
        EXPECT_EQ(members.at("additionalProperties"), false) << group;
        for (const auto& [key, value] : members.at("properties").items()) {
            schemaPaths.push_back(group + "." + key);
        }
    }
    // Comparing whole vectors checks order as well as content: a key that is missing, added or
    // moved on either side fails here.
    EXPECT_EQ(schemaPaths, ConfigurationKeyPaths());
    EXPECT_EQ(Schema().at("additionalProperties"), false);
    // JSON arrays compare in order, so the same two names the other way round would fail.
    EXPECT_EQ(Schema().at("required"), Json::parse(R"(["format", "version"])"));
    EXPECT_EQ(Schema().at("properties").at("format").at("const"), kConfigFormatName);
    EXPECT_EQ(Schema().at("properties").at("version").at("const"), kConfigFormatVersion);
}

TEST(ConfigurationSchema, TheClockSwitchIsABooleanSetByDefault) {
    // The switch is found through its own constant, because the check by field kind further down
    // has no case for a boolean.
    const Json& clockSwitch = Property(kClockSwitchKey.group, kClockSwitchKey.key);
    EXPECT_EQ(clockSwitch.at("type"), "boolean");
    EXPECT_EQ(clockSwitch.at("default"), true);
}

// The schema's description of a key says in words what the table says: a text's
// description names its longest length, a number's its range, a position's the example.
std::string ExpectedWords(const ConfigField& field) {
    // An empty result means that no particular words are required: the caller's find() of an empty
    // string succeeds at position 0.
    switch (field.kind) {
        case FieldKind::Text:
        case FieldKind::Comment:
            // The trailing space ends the number, so "At most 24 " is not found in "At most 240
            // characters".
            return "At most " + std::to_string(field.width - 1) + " ";
        case FieldKind::Number:
        case FieldKind::Address:
            // A clock part has two ranges, the wide one of int32 and the table's, so no single
            // range is asked for.
            if (field.clockPart != ClockPart::None) return {};
            // Only the address of a server row is exempt; its port is a Number and must still name
            // its range.
            if (field.kind == FieldKind::Address && field.serverRow != 0) return {};
            return std::to_string(field.min) + "-" + std::to_string(field.max);
        case FieldKind::Position:
            return "e.g. " + std::string(field.example);
        default:
            return {};
    }
}

// Every key of the table, by its kind: the same bounds, lengths, items and default.
TEST(ConfigurationSchema, EveryKeyHasTheTablesTypeBoundsAndDefault) {
    // The clock parts refer to this shared definition. Its limits are checked once here, so the
    // loop only has to compare the reference.
    const Json& int32 = Schema().at("$defs").at("int32");
    EXPECT_EQ(int32.at("minimum"), std::numeric_limits<std::int32_t>::min());
    EXPECT_EQ(int32.at("maximum"), std::numeric_limits<std::int32_t>::max());
    for (const ConfigField& field : kConfigFields) {
        // A field without a key has no property in the schema to look up. The last cases of the
        // switch below are reached only if a field of such a kind is given a key.
        if (field.key.empty()) continue;
        SCOPED_TRACE(std::string(field.group) + "." + std::string(field.key));
        const Json& property = Property(field.group, field.key);
        const std::string description = property.at("description");
        // rfind with position 0 can match only at the start, so this tests the prefix without
        // searching the rest of the text.
        EXPECT_EQ(description.rfind(std::string(field.page.source) + " page, ", 0), 0u)
            << description;
        EXPECT_NE(description.find(ExpectedWords(field)), std::string::npos) << description;
        switch (field.kind) {
            case FieldKind::ItemIndex: {
                Json items = Json::array();
                for (const std::string_view item : field.items) items.push_back(item);
                // null follows the table's items, and the order counts: items A and B must appear
                // as ["A", "B", null].
                items.push_back(nullptr);
                EXPECT_EQ(property.at("enum"), items);
                EXPECT_EQ(property.at("default"), std::string(field.defaultText));
                break;
            }
            case FieldKind::Address:
                // The address of a server row may also be empty. The shared address pattern
                // refuses the empty string, so the schema needs the second alternative.
                if (field.serverRow != 0) {
                    EXPECT_EQ(property.at("anyOf"),
                              Json::parse(R"([{"$ref": "#/$defs/address"}, {"const": ""}])"));
                } else {
                    EXPECT_EQ(property.at("$ref"), "#/$defs/address");
                }
                EXPECT_EQ(property.at("default"), std::string(field.defaultText));
                break;
            case FieldKind::Number:
                if (field.clockPart != ClockPart::None) {
                    // Any whole number while the clock is used; the table's range otherwise.
                    EXPECT_EQ(property.at("$ref"), "#/$defs/int32");
                    // The table's default must not appear in the schema for a clock part.
                    EXPECT_FALSE(property.contains("default"));
                    // The table's range stands in the group's "then" branch, so it binds only when
                    // the group's "if" holds.
                    const Json& manual =
                        Group(field.group).at("then").at("properties").at(std::string(field.key));
                    EXPECT_EQ(manual.at("minimum"), field.min);
                    EXPECT_EQ(manual.at("maximum"), field.max);
                    break;
                }
                EXPECT_EQ(property.at("minimum"), field.min);
                EXPECT_EQ(property.at("maximum"), field.max);
                // A server port may be null, and null is its default. The minimum and maximum
                // above apply to numbers only, so they do not refuse it.
                if (field.serverRow != 0) {
                    EXPECT_EQ(property.at("type"), Json::parse(R"(["integer", "null"])"));
                    EXPECT_EQ(property.at("default"), nullptr);
                } else {
                    EXPECT_EQ(property.at("type"), "integer");
                    // The table keeps defaults as text while the schema has a number here. stoi
                    // throws on an empty or non-numeric text, so such a default fails the test
                    // too.
                    EXPECT_EQ(property.at("default"), std::stoi(std::string(field.defaultText)));
                }
                break;
            case FieldKind::Text:
            case FieldKind::Comment:
                if (field.secret) {
                    // ASSERT, because the indexing below is undefined on a shorter array. The
                    // order is fixed: the plain text first, then the withheld form.
                    ASSERT_EQ(property.at("anyOf").size(), 2u);
                    ExpectTextSchema(property.at("anyOf")[0], field);
                    EXPECT_EQ(property.at("anyOf")[1],
                              Json::parse(R"({"$ref": "#/$defs/withheld"})"));
                } else {
                    ExpectTextSchema(property, field);
                }
                EXPECT_EQ(property.at("default"), std::string(field.defaultText));
                break;
            case FieldKind::Position:
                EXPECT_EQ(property.at("type"), "string");
                EXPECT_EQ(property.at("pattern"), PositionPattern(field));
                EXPECT_EQ(property.at("default"), std::string(field.defaultText));
                break;
            // These kinds are named instead of caught by a default label, so a compiler that warns
            // about unhandled enumerators can point out a newly added kind.
            case FieldKind::Checksum:
            case FieldKind::Stamp:
            case FieldKind::Reserved:
                ADD_FAILURE() << "a field of this kind has no key";
                break;
        }
    }
}

// The address pattern takes exactly the octets the table accepts, written without leading
// zeros as the file writes them.
TEST(ConfigurationSchema, TheAddressPatternTakesTheTablesOctets) {
    const std::regex address(Schema().at("$defs").at("address").at("pattern").get<std::string>());
    const ConfigField* ip = nullptr;
    for (const ConfigField& field : kConfigFields) {
        // Without a break the last Address field wins, and the range checked below is the one of
        // that field.
        if (field.kind == FieldKind::Address) ip = &field;
    }
    ASSERT_NE(ip, nullptr);
    EXPECT_NE(Schema()
                  .at("$defs")
                  .at("address")
                  .at("description")
                  .get<std::string>()
                  .find(std::to_string(ip->min) + "-" + std::to_string(ip->max)),
              std::string::npos);
    for (std::int32_t octet = ip->min; octet <= ip->max; ++octet) {
        const std::string text = std::to_string(octet);
        EXPECT_TRUE(std::regex_match(text + "." + text + "." + text + "." + text, address))
            << octet;
    }
    // One step above and one below the range, a leading zero, too few and too many octets, and
    // nothing at all. regex_match must cover the whole text, so a partial match does not count.
    for (const char* refused : {"256.0.0.0", "0.0.0.-1", "01.0.0.0", "1.2.3", "1.2.3.4.5", ""}) {
        EXPECT_FALSE(std::regex_match(refused, address)) << refused;
    }
}

// A server row is written whole or not at all: each of its keys requires the other.
TEST(ConfigurationSchema, EachServerRowKeyRequiresTheOther) {
    // Each pair reads: when the first key is present, the second is required.
    std::vector<std::pair<std::string, std::string>> rules;
    std::string_view group;
    for (const ConfigField& field : kConfigFields) {
        // The last server row decides the group, and only that group's rules are read, so the rows
        // must all lie in one group.
        if (field.serverRow != 0) group = field.group;
    }
    for (const Json& rule : Group(group).at("allOf")) {
        rules.emplace_back(rule.at("if").at("required").at(0),
                           rule.at("then").at("required").at(0));
    }
    std::vector<std::pair<std::string, std::string>> expected;
    for (const ConfigField& ip : kConfigFields) {
        if (ip.kind != FieldKind::Address || ip.serverRow == 0) continue;
        for (const ConfigField& port : kConfigFields) {
            if (port.kind != FieldKind::Number || port.serverRow != ip.serverRow) continue;
            // A rule works in one direction only, so each row needs two, first address to port and
            // then port to address. Three rows give six rules, and the schema must list them in
            // table order.
            expected.emplace_back(ip.key, port.key);
            expected.emplace_back(port.key, ip.key);
        }
    }
    EXPECT_EQ(rules, expected);
}

}  // namespace
}  // namespace config
