// The configuration file: the window's fields as JSON.
#include "config/ConfigFile.h"

#include <algorithm>
#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <span>
#include <vector>

#include "config/ConfigBuilder.h"
#include "config/ConfigFields.h"
#include "config/ConfigJsonParser.h"
#include "config/ConfigView.h"
#include "config/FileRefusal.h"
#include "config/IntegerConversion.h"
#include "config/JsonText.h"
#include "config/WindowDefaults.h"
#include "text/Message.h"
#include "text/NearestName.h"
#include "text/PrintableText.h"

namespace config {

namespace {

using Json = nlohmann::json;

enum class KeyKind {
    Item,     // an item list: one of its field's items, or null for none
    Clock,    // the clock switch: true to upload the PC's time
    Address,  // an address's four texts, as dotted text
    Number,   // one text, as a whole number
    Text,     // one text, as text
    RowIp,    // a server row's address: dotted text, or "" when the row is unused
    RowPort,  // a server row's port: a whole number, or null when the row is unused
};

// One key of the file: the clock switch, or a field of the table.
struct Key {
    std::string_view group;
    std::string_view name;
    KeyKind kind;
    const ConfigField* field = nullptr;  // nothing for the clock switch
    FieldId id{};                        // its form field (the first octet's for an address)
    bool secret = false;
};

// How a field of the table is kept in the file.
constexpr KeyKind KindOf(const ConfigField& field) {
    switch (field.kind) {
        case FieldKind::ItemIndex:
            return KeyKind::Item;
        case FieldKind::Address:
            return field.serverRow != 0 ? KeyKind::RowIp : KeyKind::Address;
        case FieldKind::Number:
            return field.serverRow != 0 ? KeyKind::RowPort : KeyKind::Number;
        default:
            return KeyKind::Text;
    }
}

constexpr std::size_t kKeyCount = [] {
    std::size_t count = 1;  // the clock switch
    for (const ConfigField& field : kConfigFields) count += field.key.empty() ? 0 : 1;
    return count;
}();

// Every key of the file, in the order it is written: the table's order, with the clock switch
// before the first field the clock can fill.
constexpr std::array<Key, kKeyCount> FileKeys() {
    std::array<Key, kKeyCount> keys{};
    std::size_t next = 0;
    bool clockPlaced = false;
    for (const ConfigField& field : kConfigFields) {
        if (field.key.empty()) continue;
        if (field.clockPart != ClockPart::None && !clockPlaced) {
            keys[next++] = Key{kClockSwitchKey.group, kClockSwitchKey.key, KeyKind::Clock, nullptr,
                               FieldId::UsePcClock};
            clockPlaced = true;
        }
        keys[next++] = Key{field.group, field.key, KindOf(field), &field, *field.id, field.secret};
    }
    return keys;
}

constexpr std::array kFileKeys = FileKeys();
constexpr std::array<std::string_view, 4> kGroups = {"device", "dateTime", "weatherUnderground",
                                                     "aprsIs"};

std::string KeyPath(const Key& key) {
    return std::string(key.group) + "." + std::string(key.name);
}

// A key from the file as a message shows it: escaped, and bounded.
std::string KeyText(std::string_view name) {
    return text::Excerpt(name);
}

// Words of the file or of this program's format (a key, a value, an item's text), as they are.
// A refusal of what the file holds at `path` (a key's path, or TheWholeFile()): `format`, its %1
// standing for `path`, the rest for `more`.
text::Message Refusal(text::Message path, text::Phrase format,
                      std::vector<text::Message> more = {}) {
    more.insert(more.begin(), std::move(path));
    return {format, std::move(more)};
}

// "<path>: unknown key", with the nearest of `known` when one is close.
text::Message UnknownKey(std::string path, std::string_view given,
                         const std::vector<std::string>& known) {
    if (const auto nearest = text::NearestName(given, known)) {
        //: %1 is the key as the file has it, %2 the key of this program's format nearest to it.
        return {ZEPTU_PHRASE("ConfigurationFile", "%1: unknown key (did you mean '%2'?)"),
                {text::Message::Verbatim(std::move(path)), text::Message::Verbatim(*nearest)}};
    }
    //: %1 is the key as the file has it.
    return {ZEPTU_PHRASE("ConfigurationFile", "%1: unknown key"),
            {text::Message::Verbatim(std::move(path))}};
}

// The names of the keys in `group`, in the file's order.
std::vector<std::string> KeyNamesOf(std::string_view group) {
    std::vector<std::string> names;
    for (const Key& key : kFileKeys) {
        if (key.group == group) names.emplace_back(key.name);
    }
    return names;
}

// The key of the table's field `field`.
const Key* KeyOfField(const ConfigField* field) {
    for (const Key& key : kFileKeys) {
        if (key.field == field) return &key;
    }
    return nullptr;
}

// The key of kind `kind` in the server row of `key`.
const Key& OfRow(const Key& key, KeyKind kind) {
    for (const Key& other : kFileKeys) {
        if (other.kind == kind && other.field->serverRow == key.field->serverRow) return other;
    }
    return key;
}

// The port of a server row's address: the row's other field.
const Key& PortOfRow(const Key& ip) {
    return OfRow(ip, KeyKind::RowPort);
}

// The address of a server row's port: the row's other field.
const Key& IpOfRow(const Key& port) {
    return OfRow(port, KeyKind::RowIp);
}

// "a.b.c.d", each part one to three decimal digits without a leading zero (which some readers
// take as octal); the four parts, or nothing.
std::optional<std::array<std::string, 4>> SplitAddress(const std::string& text) {
    std::array<std::string, 4> parts;
    std::size_t part = 0;
    for (const char c : text) {
        if (c == '.') {
            if (parts[part].empty() || ++part == parts.size()) return std::nullopt;
        } else if (c >= '0' && c <= '9' && parts[part].size() < 3) {
            parts[part] += c;
        } else {
            return std::nullopt;
        }
    }
    if (part != 3 || parts[3].empty()) return std::nullopt;
    for (const std::string& digits : parts) {
        if (digits.size() > 1 && digits.front() == '0') return std::nullopt;
    }
    return parts;
}

class Reader {
  public:
    Reader(const Clock& clock) : m_clock(clock) {
        m_result.fields = DefaultFormFields(clock.Now());
    }

    // Every exception of the JSON library is refused in the parser's wording, naming the key
    // being read: none is expected once the document is built, as each value's type is checked
    // before it is taken, but a refusal is never the library's own text, which may quote the file.
    ports::Expected<LoadedConfiguration, text::Message> Read(std::string_view text) {
        try {
            return ReadDocument(text);
        } catch (const Json::exception& error) {
            return Fail(JsonLibraryRefusal(m_at, error));
        }
    }

  private:
    ports::Expected<LoadedConfiguration, text::Message> ReadDocument(std::string_view text) {
        Json root;
        if (std::optional<text::Message> error = ParseConfigurationJson(text, root)) {
            return Fail(std::move(*error));
        }
        if (!root.is_object()) {
            //: %1 is "configuration file".
            return Fail(Refusal(TheWholeFile(),
                                ZEPTU_PHRASE("ConfigurationFile", "%1: not a JSON object")));
        }
        if (!ReadHeader(root)) return Done();
        for (const auto& [group, members] : root.items()) {
            if (group == "format" || group == "version") continue;
            m_at = text::Message::Verbatim(KeyText(group));
            if (std::find(kGroups.begin(), kGroups.end(), group) == kGroups.end()) {
                return Fail(UnknownKey(KeyText(group), group, {kGroups.begin(), kGroups.end()}));
            }
            if (!members.is_object()) {
                //: %1 is a group's key, such as aprsIs.
                return Fail(
                    Refusal(m_at, ZEPTU_PHRASE("ConfigurationFile", "%1: must be an object")));
            }
            if (group == "dateTime") m_result.holdsDateTime = true;
            for (const auto& [name, value] : members.items()) {
                const std::string path = group + "." + KeyText(name);
                m_at = text::Message::Verbatim(path);
                const Key* key = FindKey(group, name);
                if (key == nullptr) return Fail(UnknownKey(path, name, KeyNamesOf(group)));
                if (!ReadKey(*key, value)) return Done();
            }
        }
        m_at = TheWholeFile();
        if (RowsComplete()) PassesTheWindowsChecks();
        return Done();
    }

    static const Key* FindKey(std::string_view group, std::string_view name) {
        for (const Key& key : kFileKeys) {
            if (key.group == group && key.name == name) return &key;
        }
        return nullptr;
    }

    bool ReadHeader(const Json& root) {
        const auto format = root.find("format");
        if (format == root.end() || !format->is_string() || *format != kConfigFormatName) {
            //: %1 is the key "format", %2 the name of this program's format; both stay as
            //: they are.
            return Refuse(Refusal(text::Message::Verbatim("format"),
                                  ZEPTU_PHRASE("ConfigurationFile", "%1: must be \"%2\""),
                                  {text::Message::Verbatim(std::string(kConfigFormatName))}));
        }
        const text::Message versionKey = text::Message::Verbatim("version");
        const auto version = root.find("version");
        if (version == root.end() || !version->is_number_integer()) {
            return Refuse(Refusal(versionKey, kMustBeAWholeNumber));
        }
        if (*version != kConfigFormatVersion) {
            //: %1 is the key "version", %2 the file's version, %3 the version this program
            //: reads.
            return Refuse(
                Refusal(versionKey,
                        ZEPTU_PHRASE("ConfigurationFile",
                                     "%1: %2 is not supported (this program reads version %3)"),
                        {text::Message::Verbatim(version->dump()),
                         text::Message::Number(kConfigFormatVersion)}));
        }
        return true;
    }

    bool ReadKey(const Key& key, const Json& value) {
        FormFields& fields = m_result.fields;
        const text::Message path = text::Message::Verbatim(KeyPath(key));
        const bool withheld = value.is_object() && value.size() == 1 && value.contains("withheld");
        if (withheld && !key.secret) {
            //: %1 is the key's path in the file. "Withheld" as in a file made without its
            //: passwords.
            return Refuse(Refusal(
                path, ZEPTU_PHRASE("ConfigurationFile", "%1: only a password can be withheld")));
        }
        switch (key.kind) {
            case KeyKind::Item: {
                int& index = fields.Item(key.id);
                if (value.is_null()) {
                    index = -1;
                    return true;
                }
                if (!value.is_string()) {
                    //: %1 is the key's path in the file; null is the JSON word, as it is.
                    return Refuse(Refusal(path, ZEPTU_PHRASE("ConfigurationFile",
                                                             "%1: must be an item text or null")));
                }
                const std::string text = value.get<std::string>();
                const std::span<const std::string_view> items = key.field->items;
                const auto item = std::find(items.begin(), items.end(), text);
                if (item == items.end()) {
                    std::string list;
                    for (std::string_view listed : items) {
                        list += (list.empty() ? "\"" : ", \"") + std::string(listed) + "\"";
                    }
                    //: %1 is the key's path in the file, %2 the file's text, %3 the texts it
                    //: may have, each in quotes.
                    return Refuse(Refusal(
                        path, ZEPTU_PHRASE("ConfigurationFile", "%1: \"%2\" is not one of %3"),
                        {text::Message::Verbatim(text::Excerpt(text)),
                         text::Message::Verbatim(std::move(list))}));
                }
                index = static_cast<int>(item - items.begin());
                return true;
            }
            case KeyKind::Clock:
                if (!value.is_boolean()) {
                    //: %1 is the key's path in the file; true and false are JSON's words, as
                    //: they are.
                    return Refuse(Refusal(
                        path, ZEPTU_PHRASE("ConfigurationFile", "%1: must be true or false")));
                }
                fields.usePcClock = value.get<bool>();
                return true;
            case KeyKind::Address:
            case KeyKind::RowIp: {
                if (!value.is_string()) {
                    //: %1 is the key's path in the file.
                    return Refuse(Refusal(
                        path, ZEPTU_PHRASE("ConfigurationFile", "%1: must be an address text")));
                }
                const std::string text = value.get<std::string>();
                if (key.kind == KeyKind::RowIp && text.empty()) {
                    for (int i = 0; i < 4; ++i) fields.Text(PartId(*key.field, i)).clear();
                    return true;
                }
                const auto parts = SplitAddress(text);
                if (!parts) {
                    //: %1 is the key's path in the file, %2 the file's text.
                    return Refuse(
                        Refusal(path,
                                ZEPTU_PHRASE("ConfigurationFile",
                                             "%1: \"%2\" is not an address of four dotted numbers "
                                             "(e.g. 192.168.2.2)"),
                                {text::Message::Verbatim(text::Excerpt(text))}));
                }
                for (int i = 0; i < 4; ++i) {
                    fields.Text(PartId(*key.field, i)) = (*parts)[static_cast<std::size_t>(i)];
                }
                return true;
            }
            case KeyKind::Number:
            case KeyKind::RowPort: {
                if (key.kind == KeyKind::RowPort && value.is_null()) {
                    fields.Text(key.id).clear();
                    return true;
                }
                if (!value.is_number_integer()) {
                    if (key.kind == KeyKind::Number)
                        return Refuse(Refusal(path, kMustBeAWholeNumber));
                    //: %1 is the key's path in the file; null is the JSON word, as it is.
                    return Refuse(Refusal(
                        path,
                        ZEPTU_PHRASE("ConfigurationFile", "%1: must be a whole number or null")));
                }
                if (value.is_number_unsigned()
                        ? value.get<std::uint64_t>() >
                              static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                        : value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min()) {
                    //: %1 is the key's path in the file, %2 the file's number.
                    return Refuse(
                        Refusal(path, ZEPTU_PHRASE("ConfigurationFile", "%1: %2 is out of range"),
                                {text::Message::Verbatim(value.dump())}));
                }
                fields.Text(key.id) = std::to_string(value.get<std::int64_t>());
                return true;
            }
            case KeyKind::Text: {
                if (withheld) {
                    //: %1 is the password's key in the file. 'zeptu read -o FILE' and
                    //: --show-secrets are commands: keep them as they are.
                    return Refuse(Refusal(
                        path, ZEPTU_PHRASE("ConfigurationFile",
                                           "%1: the password was withheld when this file was "
                                           "made, so it cannot be written back; make a complete "
                                           "backup with 'zeptu read -o FILE' (or print it with "
                                           "--show-secrets)")));
                }
                if (!value.is_string()) {
                    //: %1 is the key's path in the file.
                    return Refuse(
                        Refusal(path, ZEPTU_PHRASE("ConfigurationFile", "%1: must be a text")));
                }
                fields.Text(key.id) = value.get<std::string>();
                return true;
            }
        }
        return true;
    }

    // A server row is written only with both its address and its port; one without the other
    // would be silently dropped by the device's packing, so the file is refused instead.
    bool RowsComplete() {
        for (const Key& ip : kFileKeys) {
            if (ip.kind != KeyKind::RowIp) continue;
            const Key* port = &PortOfRow(ip);
            const bool hasIp = !m_result.fields.Text(ip.id).empty();
            const bool hasPort = !m_result.fields.Text(port->id).empty();
            if (hasIp != hasPort) {
                //: %1 is the key's path in the file, %2 and %3 the keys of a server row's
                //: address and port.
                return Refuse(
                    Refusal(text::Message::Verbatim(KeyPath(hasIp ? *port : ip)),
                            ZEPTU_PHRASE("ConfigurationFile",
                                         "%1: a server row needs both %2 and %3 (or neither)"),
                            {text::Message::Verbatim(std::string(ip.name)),
                             text::Message::Verbatim(std::string(port->name))}));
            }
        }
        return true;
    }

    // Whatever "Write to device" would refuse is refused here, with the window's message.
    bool PassesTheWindowsChecks() {
        const BuildResult built = BuildConfigImage(m_result.fields, m_result.image, m_clock);
        if (built) return true;
        const Key* key = KeyOfField(built.Error().field);
        return Refuse(
            RefusalOf(key != nullptr ? text::Message::Verbatim(KeyPath(*key)) : TheWholeFile(),
                      built.Error().message));
    }

    bool Refuse(text::Message message) {
        m_error = std::move(message);
        return false;
    }
    ports::Expected<LoadedConfiguration, text::Message> Fail(text::Message message) {
        return ports::Fail(std::move(message));
    }
    ports::Expected<LoadedConfiguration, text::Message> Done() {
        if (m_error) return Fail(*m_error);
        return m_result;
    }

    //: %1 is the key's path in the file.
    static constexpr text::Phrase kMustBeAWholeNumber =
        ZEPTU_PHRASE("ConfigurationFile", "%1: must be a whole number");

    const Clock& m_clock;
    LoadedConfiguration m_result;
    std::optional<text::Message> m_error;
    text::Message m_at = TheWholeFile();  // the key being read, as a refusal names it
};

Json NumberOf(const std::string& text) {
    return StrToInt(text);
}

}  // namespace

ports::Expected<LoadedConfiguration, text::Message> ReadConfigurationJson(std::string_view text,
                                                                          const Clock& clock) {
    return Reader(clock).Read(text);
}

std::string WriteConfigurationJson(const FormFields& fields, const JsonOptions& options) {
    // Keys in the order written, not sorted.
    nlohmann::ordered_json root;
    root["format"] = kConfigFormatName;
    root["version"] = kConfigFormatVersion;
    for (const Key& key : kFileKeys) {
        if (key.group == "dateTime" && !options.includeDateTime) continue;
        auto& slot = root[std::string(key.group)][std::string(key.name)];
        switch (key.kind) {
            case KeyKind::Item: {
                const int index = fields.Item(key.id);
                const std::span<const std::string_view> items = key.field->items;
                if (index < 0 || static_cast<std::size_t>(index) >= items.size()) {
                    slot = nullptr;
                } else {
                    slot = std::string(items[static_cast<std::size_t>(index)]);
                }
                break;
            }
            case KeyKind::Clock:
                slot = fields.usePcClock;
                break;
            case KeyKind::Address:
            case KeyKind::RowIp: {
                std::string dotted;
                bool complete = true;
                for (int i = 0; i < 4; ++i) {
                    const std::string& octet = fields.Text(PartId(*key.field, i));
                    complete = complete && !octet.empty();
                    if (complete) dotted += (i == 0 ? "" : ".") + std::to_string(StrToInt(octet));
                }
                // A server row the window would skip is written as unused.
                const Key* port = key.kind == KeyKind::RowIp ? &PortOfRow(key) : nullptr;
                if (port != nullptr && fields.Text(port->id).empty()) complete = false;
                slot = complete ? dotted : std::string();
                break;
            }
            case KeyKind::RowPort: {
                bool used = !fields.Text(key.id).empty();
                const Key& ip = IpOfRow(key);
                for (int i = 0; i < 4; ++i)
                    used = used && !fields.Text(PartId(*ip.field, i)).empty();
                slot = used ? NumberOf(fields.Text(key.id)) : Json(nullptr);
                break;
            }
            case KeyKind::Number:
                slot = NumberOf(fields.Text(key.id));
                break;
            case KeyKind::Text:
                if (key.secret && options.withholdSecrets) {
                    slot = {{"withheld", true}};
                } else {
                    slot = fields.Text(key.id);
                }
                break;
        }
    }
    return JsonText(root, 2) + "\n";
}

std::optional<std::string> ImageToConfigurationJson(const ConfigImage& image,
                                                    const JsonOptions& options) {
    FormFields fields = DefaultFormFields(0);
    if (!ShowConfigImage(image, fields)) return std::nullopt;
    JsonOptions withoutClock = options;
    withoutClock.includeDateTime = false;
    return WriteConfigurationJson(fields, withoutClock);
}

std::vector<std::string> ConfigurationKeyPaths() {
    std::vector<std::string> paths;
    for (const Key& key : kFileKeys) paths.push_back(KeyPath(key));
    return paths;
}

bool IsPasswordKey(std::string_view path) {
    for (const Key& key : kFileKeys) {
        if (key.secret && KeyPath(key) == path) return true;
    }
    return false;
}

}  // namespace config
