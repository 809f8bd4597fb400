// The configuration file's JSON reader.
#include "config/ConfigJsonParser.h"

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

#include "config/FileRefusal.h"
#include "text/PrintableText.h"

namespace config {

namespace {

using Json = nlohmann::json;

// The format nests three levels at most (the file, a group, a withheld password); a document
// nested deeper is refused as it is read, before it is built.
constexpr std::size_t kMaxDepth = 8;

// The longest key path a message shows, in characters.
constexpr std::size_t kMaxPathCharacters = 80;

// The place of the byte at `offset` of `text` (an offset at the end names the place after the
// last character).
TextPlace PlaceOf(std::string_view text, std::size_t offset) {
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
    return {line, column};
}

// A key from the file as a message shows it: escaped, and bounded.
std::string KeyText(std::string_view name) {
    return text::Excerpt(name);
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
            //: %1 is the key's path in the file, such as aprsIs.comment.
            m_error = text::Message{ZEPTU_PHRASE("ConfigurationFile", "%1: appears more than once"),
                                    {text::Message::Verbatim(Path())}};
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
        // The position counts the bytes read, the offending one included; a number too large
        // is refused once it has been read whole, and is shown where it starts.
        std::size_t offset = position > 0 ? position - 1 : 0;
        if (dynamic_cast<const Json::out_of_range*>(&error) != nullptr) {
            offset = position >= lastRead.size() ? position - lastRead.size() : 0;
        }
        m_error = JsonLibraryRefusal(Where(), error, PlaceOf(m_text, offset), lastRead);
        return false;
    }

    // The refusal; nothing while the text is a document.
    const std::optional<text::Message>& Error() const { return m_error; }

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
        //: %1 is where in the file (a key's path, or "configuration file"), %2 the most
        //: levels of nesting a file may have.
        m_error =
            text::Message{ZEPTU_PHRASE("ConfigurationFile", "%1: nested deeper than %2 levels"),
                          {Where(), text::Message::Number(kMaxDepth)}};
        return false;
    }

    text::Message Where() const {
        std::string path = Path();
        return path.empty() ? TheWholeFile() : text::Message::Verbatim(std::move(path));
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
        return path.size() > kMaxPathCharacters ? text::Excerpt(path, kMaxPathCharacters) : path;
    }

    Dom m_dom;
    std::string_view m_text;
    std::vector<Frame> m_frames;
    std::optional<text::Message> m_error;
};

// The longest reason of a parse error a message keeps, in characters.
constexpr std::size_t kMaxReasonCharacters = 160;

// The library's reason of a parse error: "[json.exception.parse_error.101] parse error at line
// 1, column 2: syntax error while parsing value - invalid literal; last read: '...'" -> "syntax
// error while parsing value - invalid literal". The token read last is the file's own text:
// inside a password's string it is the password. The message says where, never what.
std::string ParseErrorReason(const Json::exception& error, std::string_view lastRead) {
    std::string what = error.what();
    if (const auto colon = what.find(": "); colon != std::string::npos) what.erase(0, colon + 2);
    const std::string quoted = "; last read: '" + std::string(lastRead) + "'";
    if (const auto at = lastRead.empty() ? std::string::npos : what.find(quoted);
        at != std::string::npos) {
        what.erase(at, quoted.size());
    } else if (const auto rest = what.find("; last read: "); rest != std::string::npos) {
        what.erase(rest);
    }
    return text::Excerpt(what, kMaxReasonCharacters);
}

}  // namespace

text::Message JsonLibraryRefusal(const text::Message& where, const Json::exception& error,
                                 std::optional<TextPlace> place, std::string_view lastRead) {
    if (dynamic_cast<const Json::parse_error*>(&error) != nullptr) {
        const text::Message reason = text::Message::Verbatim(ParseErrorReason(error, lastRead));
        if (!place) {
            //: %1 is where in the file (a key's path, or "configuration file"), %2 the JSON
            //: reader's reason, in English.
            return {ZEPTU_PHRASE("ConfigurationFile", "%1: not valid JSON (%2)"), {where, reason}};
        }
        //: %1 is where in the file (a key's path, or "configuration file"), %2 and %3 the line
        //: and column, %4 the JSON reader's reason, in English.
        return {ZEPTU_PHRASE("ConfigurationFile", "%1: not valid JSON at line %2, column %3 (%4)"),
                {where, text::Message::Number(place->line), text::Message::Number(place->column),
                 reason}};
    }
    // Each kind with its place and without: one sentence each, for the translators.
    text::Phrase placed{};
    text::Phrase unplaced{};
    if (dynamic_cast<const Json::out_of_range*>(&error) != nullptr) {
        //: %1 is where in the file (a key's path, or "configuration file"), %2 and %3 the line
        //: and column where the number starts.
        placed =
            ZEPTU_PHRASE("ConfigurationFile", "%1: a number out of range at line %2, column %3");
        //: %1 is where in the file (a key's path, or "configuration file").
        unplaced = ZEPTU_PHRASE("ConfigurationFile", "%1: a number out of range");
    } else if (dynamic_cast<const Json::type_error*>(&error) != nullptr) {
        //: %1 is where in the file (a key's path, or "configuration file"), %2 and %3 the line
        //: and column.
        placed = ZEPTU_PHRASE("ConfigurationFile",
                              "%1: a value of the wrong type at line %2, column %3");
        //: %1 is where in the file (a key's path, or "configuration file").
        unplaced = ZEPTU_PHRASE("ConfigurationFile", "%1: a value of the wrong type");
    } else {
        //: %1 is where in the file (a key's path, or "configuration file"), %2 and %3 the line
        //: and column.
        placed = ZEPTU_PHRASE("ConfigurationFile",
                              "%1: a value this program cannot read at line %2, column %3");
        //: %1 is where in the file (a key's path, or "configuration file").
        unplaced = ZEPTU_PHRASE("ConfigurationFile", "%1: a value this program cannot read");
    }
    if (!place) return {unplaced, {where}};
    return {placed,
            {where, text::Message::Number(place->line), text::Message::Number(place->column)}};
}

std::optional<text::Message> ParseConfigurationJson(std::string_view text, Json& root) {
    // nlohmann's reader takes a NUL byte between values for the end of the text and ignores
    // what follows, so a NUL anywhere is refused here: a file is taken whole or not at all.
    if (const auto nul = text.find('\0'); nul != std::string_view::npos) {
        const TextPlace place = PlaceOf(text, nul);
        //: %1 is "configuration file", %2 and %3 the line and column of the NUL byte.
        return text::Message{
            ZEPTU_PHRASE("ConfigurationFile",
                         "%1: a NUL byte at line %2, column %3; a configuration file is text"),
            {TheWholeFile(), text::Message::Number(place.line),
             text::Message::Number(place.column)}};
    }
    TrackingParser parser(root, text);
    // The parser stops only with a refusal.
    if (!Json::sax_parse(text.begin(), text.end(), &parser)) return parser.Error();
    return std::nullopt;
}

}  // namespace config
