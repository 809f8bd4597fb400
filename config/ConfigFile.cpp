// The configuration file: the window's fields as JSON.
#include "config/ConfigFile.h"

#include <algorithm>
#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <set>
#include <vector>

#include "config/ConfigBuilder.h"
#include "config/ConfigFields.h"
#include "config/ConfigView.h"
#include "config/FieldMessages.h"
#include "config/IntegerConversion.h"
#include "config/PrintableText.h"
#include "config/WindowDefaults.h"
#include "ports/Dialogs.h"

namespace config {

namespace {

using Json = nlohmann::json;

enum class KeyKind {
    Station,  // ComboBox1: one of kStationTypeItems, or null for none
    Service,  // ComboBox2: one of kWeatherServiceItems, or null for none
    Clock,    // CheckBox1: true to upload the PC's time
    Address,  // four Edit boxes from `control` on, as dotted text
    Number,   // one Edit box, as a whole number
    Text,     // one Edit box, as text
    RowIp,    // a server row's address: dotted text, or "" when the row is unused
    RowPort,  // a server row's port: a whole number, or null when the row is unused
};

struct Key {
    std::string_view group;
    std::string_view name;
    KeyKind kind;
    int control = 0;  // Edit number (the first of four for an address)
    bool secret = false;
};

// Every key of the file, in the order it is written.
constexpr std::array kKeys = {
    Key{"device", "station", KeyKind::Station},
    Key{"device", "service", KeyKind::Service},
    Key{"device", "ip", KeyKind::Address, 1},
    Key{"device", "netmask", KeyKind::Address, 5},
    Key{"device", "gateway", KeyKind::Address, 9},
    Key{"dateTime", "usePcClock", KeyKind::Clock},
    Key{"dateTime", "year", KeyKind::Number, 13},
    Key{"dateTime", "month", KeyKind::Number, 14},
    Key{"dateTime", "day", KeyKind::Number, 15},
    Key{"dateTime", "hour", KeyKind::Number, 16},
    Key{"dateTime", "minute", KeyKind::Number, 17},
    Key{"weatherUnderground", "stationId", KeyKind::Text, 18},
    Key{"weatherUnderground", "password", KeyKind::Text, 19, true},
    Key{"weatherUnderground", "serverIp", KeyKind::Address, 20},
    Key{"weatherUnderground", "sendRate", KeyKind::Number, 44},
    Key{"aprsIs", "username", KeyKind::Text, 24},
    Key{"aprsIs", "password", KeyKind::Text, 25, true},
    Key{"aprsIs", "server1Ip", KeyKind::RowIp, 26},
    Key{"aprsIs", "server1Port", KeyKind::RowPort, 30},
    Key{"aprsIs", "server2Ip", KeyKind::RowIp, 31},
    Key{"aprsIs", "server2Port", KeyKind::RowPort, 35},
    Key{"aprsIs", "server3Ip", KeyKind::RowIp, 36},
    Key{"aprsIs", "server3Port", KeyKind::RowPort, 40},
    Key{"aprsIs", "latitude", KeyKind::Text, 41},
    Key{"aprsIs", "longitude", KeyKind::Text, 42},
    Key{"aprsIs", "comment", KeyKind::Text, 43},
    Key{"aprsIs", "sendRate", KeyKind::Number, 45},
};
constexpr std::array<std::string_view, 4> kGroups = {"device", "dateTime", "weatherUnderground",
                                                     "aprsIs"};

// The format nests three levels at most (the file, a group, a withheld password); a document
// nested deeper is refused as it is read, before it is built.
constexpr std::size_t kMaxDepth = 8;

// The longest key path a message shows, in characters.
constexpr std::size_t kMaxPathCharacters = 80;

// "line L, column C" of the byte at `offset` of `text` (both from 1, columns in characters;
// an offset at the end names the place after the last character).
std::string LineAndColumn(std::string_view text, std::size_t offset) {
    offset = std::min(offset, text.size());
    std::size_t line = 1;
    std::size_t column = 1;
    // A byte-order mark is no character of the first line.
    const std::size_t start = text.starts_with("\xEF\xBB\xBF") && offset >= 3 ? 3 : 0;
    for (std::size_t i = start; i < offset; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (byte == '\n') {
            ++line;
            column = 1;
        } else if ((byte & 0xC0u) != 0x80u) {
            ++column;
        }
    }
    return "line " + std::to_string(line) + ", column " + std::to_string(column);
}

// A key from the file as a message shows it: escaped, and bounded.
std::string KeyText(std::string_view name) {
    return Excerpt(name);
}

std::string KeyPath(const Key& key) {
    return std::string(key.group) + "." + std::string(key.name);
}

// Which key holds Edit `control` (the first of an address's four for an address).
const Key* KeyOfControl(int control) {
    for (const Key& key : kKeys) {
        const int count = key.kind == KeyKind::Address || key.kind == KeyKind::RowIp ? 4 : 1;
        if (key.control != 0 && control >= key.control && control < key.control + count) {
            return &key;
        }
    }
    return nullptr;
}

// Builds the document and remembers where the parser was: the key path at an error, and
// whether a key repeats within its object.
class TrackingParser {
  public:
    using Dom = nlohmann::detail::json_sax_dom_parser<Json>;

    TrackingParser(Json& root, std::string_view text) : m_dom(root, false), m_text(text) {}

    bool null() { return Value() && m_dom.null(); }
    bool boolean(bool value) { return Value() && m_dom.boolean(value); }
    bool number_integer(Json::number_integer_t value) {
        return Value() && m_dom.number_integer(value);
    }
    bool number_unsigned(Json::number_unsigned_t value) {
        return Value() && m_dom.number_unsigned(value);
    }
    bool number_float(Json::number_float_t value, const Json::string_t& text) {
        return Value() && m_dom.number_float(value, text);
    }
    bool string(Json::string_t& value) { return Value() && m_dom.string(value); }
    bool binary(Json::binary_t& value) { return Value() && m_dom.binary(value); }
    bool start_object(std::size_t count) {
        if (!Deeper()) return false;
        m_frames.push_back({});
        return m_dom.start_object(count);
    }
    bool key(Json::string_t& name) {
        Frame& frame = m_frames.back();
        frame.key = name;
        frame.hasKey = true;
        if (!frame.seen.insert(name).second) {
            m_error = Path() + ": appears more than once";
            return false;
        }
        return m_dom.key(name);
    }
    bool end_object() {
        m_frames.pop_back();
        Value();
        return m_dom.end_object();
    }
    bool start_array(std::size_t count) {
        if (!Deeper()) return false;
        Frame frame;
        frame.isArray = true;
        m_frames.push_back(std::move(frame));
        return m_dom.start_array(count);
    }
    bool end_array() {
        m_frames.pop_back();
        Value();
        return m_dom.end_array();
    }
    bool parse_error(std::size_t position, const std::string& lastRead,
                     const nlohmann::detail::exception& error) {
        std::string what = error.what();
        // "[json.exception.parse_error.101] parse error at line 1, column 2: ..." -> the part
        // after the position.
        if (const auto colon = what.find(": "); colon != std::string::npos) {
            what.erase(0, colon + 2);
        }
        // The token read last is the file's own text: inside a password's string it is the
        // password. The message says where, never what.
        const std::string quoted = "; last read: '" + lastRead + "'";
        if (const auto at = what.find(quoted); at != std::string::npos) {
            what.erase(at, quoted.size());
        } else if (const auto rest = what.find("; last read: "); rest != std::string::npos) {
            what.erase(rest);
        }
        // The position counts the bytes read, the offending one included.
        m_error = Where() + ": not valid JSON at " +
                  LineAndColumn(m_text, position > 0 ? position - 1 : 0) + " (" + what + ")";
        return false;
    }

    const std::string& Error() const { return m_error; }

  private:
    struct Frame {
        bool isArray = false;
        bool hasKey = false;
        std::string key;
        std::size_t index = 0;
        std::set<std::string> seen;
    };

    // Whether one more level of nesting is allowed; else the refusal.
    bool Deeper() {
        if (m_frames.size() < kMaxDepth) return true;
        m_error = Where() + ": nested deeper than " + std::to_string(kMaxDepth) + " levels";
        return false;
    }

    std::string Where() const {
        const std::string path = Path();
        return path.empty() ? std::string("configuration file") : path;
    }

    // A value ended inside the innermost array: the next one has the next index.
    bool Value() {
        if (!m_frames.empty() && m_frames.back().isArray) ++m_frames.back().index;
        return true;
    }

    std::string Path() const {
        std::string path;
        for (const Frame& frame : m_frames) {
            if (frame.isArray) {
                path += "[" + std::to_string(frame.index) + "]";
            } else if (frame.hasKey) {
                path += (path.empty() ? "" : ".") + KeyText(frame.key);
            }
        }
        return path.size() > kMaxPathCharacters ? Excerpt(path, kMaxPathCharacters) : path;
    }

    Dom m_dom;
    std::string_view m_text;
    std::vector<Frame> m_frames;
    std::string m_error;
};

// Collects the message of the first refused field instead of showing it.
class MessageCatcher final : public ports::Dialogs {
  public:
    void InformationBox(std::string_view text, std::string_view) override {
        if (message.empty()) message = text;
    }
    void PlainBox(std::string_view text) override { InformationBox(text, {}); }
    void ErrorBox(std::string_view text) override { InformationBox(text, {}); }
    std::optional<std::string> OpenFileDialog() override { return std::nullopt; }

    std::string message;
};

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

    Loaded<LoadedConfiguration> Read(std::string_view text) {
        // nlohmann's reader takes a NUL byte between values for the end of the text and ignores
        // what follows, so a NUL anywhere is refused here: a file is taken whole or not at all.
        if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
            return Fail("configuration file: a NUL byte at " + LineAndColumn(text, nul) +
                        "; a configuration file is text");
        }
        Json root;
        TrackingParser parser(root, text);
        if (!Json::sax_parse(text.begin(), text.end(), &parser)) return Fail(parser.Error());
        if (!root.is_object()) return Fail("configuration file: not a JSON object");
        if (!ReadHeader(root)) return Done();
        for (const auto& [group, members] : root.items()) {
            if (group == "format" || group == "version") continue;
            if (std::find(kGroups.begin(), kGroups.end(), group) == kGroups.end()) {
                return Fail(KeyText(group) + ": unknown key");
            }
            if (!members.is_object()) return Fail(KeyText(group) + ": must be an object");
            if (group == "dateTime") m_result.holdsDateTime = true;
            for (const auto& [name, value] : members.items()) {
                const Key* key = FindKey(group, name);
                if (key == nullptr) return Fail(group + "." + KeyText(name) + ": unknown key");
                if (!ReadKey(*key, value)) return Done();
            }
        }
        if (RowsComplete()) PassesTheWindowsChecks();
        return Done();
    }

  private:
    static const Key* FindKey(std::string_view group, std::string_view name) {
        for (const Key& key : kKeys) {
            if (key.group == group && key.name == name) return &key;
        }
        return nullptr;
    }

    bool ReadHeader(const Json& root) {
        const auto format = root.find("format");
        if (format == root.end() || !format->is_string() || *format != kConfigFormatName) {
            return Refuse("format: must be \"" + std::string(kConfigFormatName) + "\"");
        }
        const auto version = root.find("version");
        if (version == root.end() || !version->is_number_integer()) {
            return Refuse("version: must be a whole number");
        }
        if (*version != kConfigFormatVersion) {
            return Refuse("version: " + version->dump() +
                          " is not supported (this program reads version " +
                          std::to_string(kConfigFormatVersion) + ")");
        }
        return true;
    }

    bool ReadKey(const Key& key, const Json& value) {
        FormFields& fields = m_result.fields;
        const std::string path = KeyPath(key);
        const bool withheld = value.is_object() && value.size() == 1 && value.contains("withheld");
        if (withheld && !key.secret) return Refuse(path + ": only a password can be withheld");
        switch (key.kind) {
            case KeyKind::Station:
            case KeyKind::Service: {
                int& index = key.kind == KeyKind::Station ? fields.comboBox1 : fields.comboBox2;
                if (value.is_null()) {
                    index = -1;
                    return true;
                }
                if (!value.is_string()) return Refuse(path + ": must be an item text or null");
                const std::string text = value.get<std::string>();
                const auto items = key.kind == KeyKind::Station
                                       ? std::vector<std::string_view>(kStationTypeItems.begin(),
                                                                       kStationTypeItems.end())
                                       : std::vector<std::string_view>(kWeatherServiceItems.begin(),
                                                                       kWeatherServiceItems.end());
                const auto item = std::find(items.begin(), items.end(), text);
                if (item == items.end()) {
                    std::string list;
                    for (std::string_view listed : items) {
                        list += (list.empty() ? "\"" : ", \"") + std::string(listed) + "\"";
                    }
                    return Refuse(path + ": \"" + Excerpt(text) + "\" is not one of " + list);
                }
                index = static_cast<int>(item - items.begin());
                return true;
            }
            case KeyKind::Clock:
                if (!value.is_boolean()) return Refuse(path + ": must be true or false");
                fields.checkBox1 = value.get<bool>();
                return true;
            case KeyKind::Address:
            case KeyKind::RowIp: {
                if (!value.is_string()) return Refuse(path + ": must be an address text");
                const std::string text = value.get<std::string>();
                if (key.kind == KeyKind::RowIp && text.empty()) {
                    for (int i = 0; i < 4; ++i) fields.Edit(key.control + i).clear();
                    return true;
                }
                const auto parts = SplitAddress(text);
                if (!parts) {
                    return Refuse(path + ": \"" + Excerpt(text) +
                                  "\" is not an address of four dotted numbers (e.g. 192.168.2.2)");
                }
                for (int i = 0; i < 4; ++i) {
                    fields.Edit(key.control + i) = (*parts)[static_cast<std::size_t>(i)];
                }
                return true;
            }
            case KeyKind::Number:
            case KeyKind::RowPort: {
                if (key.kind == KeyKind::RowPort && value.is_null()) {
                    fields.Edit(key.control).clear();
                    return true;
                }
                if (!value.is_number_integer()) {
                    return Refuse(path + (key.kind == KeyKind::RowPort
                                              ? ": must be a whole number or null"
                                              : ": must be a whole number"));
                }
                if (value.is_number_unsigned()
                        ? value.get<std::uint64_t>() >
                              static_cast<std::uint64_t>(std::numeric_limits<std::int32_t>::max())
                        : value.get<std::int64_t>() < std::numeric_limits<std::int32_t>::min()) {
                    return Refuse(path + ": " + value.dump() + " is out of range");
                }
                fields.Edit(key.control) = std::to_string(value.get<std::int64_t>());
                return true;
            }
            case KeyKind::Text: {
                if (withheld) {
                    return Refuse(path +
                                  ": the password was withheld when this file was made, so it "
                                  "cannot be written back; make a complete backup with "
                                  "'zeptu read -o FILE' (or print it with --show-secrets)");
                }
                if (!value.is_string()) return Refuse(path + ": must be a text");
                fields.Edit(key.control) = value.get<std::string>();
                return true;
            }
        }
        return true;
    }

    // A server row is written only with both its address and its port; one without the other
    // would be silently dropped by the device's packing, so the file is refused instead.
    bool RowsComplete() {
        for (const Key& ip : kKeys) {
            if (ip.kind != KeyKind::RowIp) continue;
            const Key* port = KeyOfControl(ip.control + 4);
            const bool hasIp = !m_result.fields.Edit(ip.control).empty();
            const bool hasPort = !m_result.fields.Edit(port->control).empty();
            if (hasIp != hasPort) {
                return Refuse(KeyPath(hasIp ? *port : ip) + ": a server row needs both " +
                              std::string(ip.name) + " and " + std::string(port->name) +
                              " (or neither)");
            }
        }
        return true;
    }

    // Whatever "Write to device" would refuse is refused here, with the window's message.
    bool PassesTheWindowsChecks() {
        ConfigImage image{};
        MessageCatcher catcher;
        try {
            if (BuildConfigImage(m_result.fields, image, m_clock, catcher)) return true;
        } catch (const EConvertError& error) {
            catcher.message = error.what();  // cannot happen: numbers are written as numbers
        }
        return Refuse(KeyOfMessage(catcher.message) + ": " + catcher.message);
    }

    // The key of the field a refusal message names.
    static std::string KeyOfMessage(const std::string& message) {
        for (const ConfigField& field : kConfigFields) {
            if (field.control == 0 || field.kind == FieldKind::ItemIndex) continue;
            const bool text = field.kind == FieldKind::Text || field.kind == FieldKind::Comment;
            if (message == FieldMessage(field) || (text && message == TooLongMessage(field))) {
                if (const Key* key = KeyOfControl(field.control)) return KeyPath(*key);
            }
        }
        return "configuration file";
    }

    bool Refuse(std::string message) {
        m_error = std::move(message);
        return false;
    }
    Loaded<LoadedConfiguration> Fail(std::string message) {
        return {std::nullopt, std::move(message)};
    }
    Loaded<LoadedConfiguration> Done() {
        if (!m_error.empty()) return Fail(m_error);
        return {m_result, {}};
    }

    const Clock& m_clock;
    LoadedConfiguration m_result;
    std::string m_error;
};

Json NumberOf(const std::string& text) {
    return StrToInt(text);
}

}  // namespace

Loaded<LoadedConfiguration> ReadConfigurationJson(std::string_view text, const Clock& clock) {
    return Reader(clock).Read(text);
}

std::string WriteConfigurationJson(const FormFields& fields, const JsonOptions& options) {
    // Keys in the order written, not sorted.
    nlohmann::ordered_json root;
    root["format"] = kConfigFormatName;
    root["version"] = kConfigFormatVersion;
    for (const Key& key : kKeys) {
        if (key.group == "dateTime" && !options.includeDateTime) continue;
        auto& slot = root[std::string(key.group)][std::string(key.name)];
        switch (key.kind) {
            case KeyKind::Station:
            case KeyKind::Service: {
                const int index =
                    key.kind == KeyKind::Station ? fields.comboBox1 : fields.comboBox2;
                const std::size_t count = key.kind == KeyKind::Station
                                              ? kStationTypeItems.size()
                                              : kWeatherServiceItems.size();
                if (index < 0 || static_cast<std::size_t>(index) >= count) {
                    slot = nullptr;
                } else {
                    slot = std::string(key.kind == KeyKind::Station
                                           ? kStationTypeItems[static_cast<std::size_t>(index)]
                                           : kWeatherServiceItems[static_cast<std::size_t>(index)]);
                }
                break;
            }
            case KeyKind::Clock:
                slot = fields.checkBox1;
                break;
            case KeyKind::Address:
            case KeyKind::RowIp: {
                std::string dotted;
                bool complete = true;
                for (int i = 0; i < 4; ++i) {
                    const std::string& octet = fields.Edit(key.control + i);
                    complete = complete && !octet.empty();
                    if (complete) dotted += (i == 0 ? "" : ".") + std::to_string(StrToInt(octet));
                }
                // A server row the window would skip is written as unused.
                const Key* port =
                    key.kind == KeyKind::RowIp ? KeyOfControl(key.control + 4) : nullptr;
                if (port != nullptr && fields.Edit(port->control).empty()) complete = false;
                slot = complete ? dotted : std::string();
                break;
            }
            case KeyKind::RowPort: {
                bool used = !fields.Edit(key.control).empty();
                for (int i = 0; i < 4; ++i)
                    used = used && !fields.Edit(key.control - 4 + i).empty();
                slot = used ? NumberOf(fields.Edit(key.control)) : Json(nullptr);
                break;
            }
            case KeyKind::Number:
                slot = NumberOf(fields.Edit(key.control));
                break;
            case KeyKind::Text:
                if (key.secret && options.withholdSecrets) {
                    slot = {{"withheld", true}};
                } else {
                    slot = fields.Edit(key.control);
                }
                break;
        }
    }
    return root.dump(2) + "\n";
}

std::optional<std::string> ImageToConfigurationJson(const ConfigImage& image,
                                                    const JsonOptions& options) {
    FormFields fields = DefaultFormFields(0);
    if (!ShowConfigImage(image, fields)) return std::nullopt;
    JsonOptions withoutClock = options;
    withoutClock.includeDateTime = false;
    return WriteConfigurationJson(fields, withoutClock);
}

}  // namespace config
