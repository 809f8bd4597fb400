// The configuration file: round trips through it, and every kind of file it refuses.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <utility>

#include "config/ConfigBuilder.h"
#include "config/ConfigFile.h"
#include "config/ConfigJsonParser.h"
#include "config/ConfigView.h"
#include "config/ImageFile.h"
#include "config/WindowDefaults.h"
#include "tests/support/FixedClock.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/RefusalText.h"
#include "tests/support/ShownResults.h"
#include "text/PrintableText.h"

namespace config {
namespace {

using testsupport::FixedClock;
using testsupport::kMarch2012;
using enum FieldId;

// Fixture shared by the suites below. Its helpers chain the writer, the reader and the packer, and
// they use one fixed clock, so a date taken from the clock is the same at each step and whole
// field sets or images can be compared with ==.
class ConfigFileTest : public ::testing::Test {
  protected:
    // Built from the fixture's clock, the same one ReadConfigurationJson is given. A file that
    // leaves the date out therefore reads back equal to these fields, date included.
    FormFields Defaults() const { return DefaultFormFields(clock.Now()); }

    // Fields through a file and back.
    FormFields RoundTrip(const FormFields& fields) {
        // The text is kept in a variable so that a refusal can be printed together with the file
        // that caused it.
        const std::string json = WriteConfigurationJson(fields);
        const auto loaded = ReadConfigurationJson(json, clock);
        // EXPECT rather than ASSERT, because a fatal assertion returns without a value and cannot
        // stand in a function that returns one. The lines after it must therefore cope with a
        // failed read.
        EXPECT_TRUE(loaded) << testsupport::RefusalText(loaded) << "\n" << json;
        // A file written from fields carries a date group, unlike one made from an image. The
        // `loaded &&` keeps a refused file from being dereferenced, since the check above does not
        // stop the test.
        EXPECT_TRUE(loaded && loaded->holdsDateTime);
        // After a refusal the caller gets empty fields, so its comparison still runs on a valid
        // object.
        return loaded ? loaded->fields : FormFields{};
    }

    // Packs fields into a device image. A build that fails is reported with the text of the first
    // recorded dialog box, but the image is still returned, so callers go on with whatever was
    // filled in.
    ConfigImage Pack(const FormFields& fields) {
        ConfigImage image{};
        testsupport::RecordingDialogs dialogs;
        EXPECT_TRUE(testsupport::BuildShowingBoxes(fields, image, clock, dialogs))
            << (dialogs.boxes.empty() ? "" : dialogs.boxes[0].text);
        return image;
    }

    // Expects the reader to refuse `json` and returns the wording of the refusal. If the file is
    // accepted after all, the failure prints the file.
    std::string Refusal(const std::string& json) {
        const auto loaded = ReadConfigurationJson(json, clock);
        EXPECT_FALSE(loaded) << json;
        return testsupport::RefusalText(loaded);
    }

    // The time stands still for the whole test. With a running clock, two packs made moments apart
    // could hold different dates and the byte comparisons would fail at random.
    FixedClock clock{kMarch2012};
};

// One named change to the default fields. The rows feed both the file round trip and the image
// round trip, so a new row is tested through both. The lambdas capture nothing, which lets them
// convert to plain function pointers.
struct FieldsCase {
    const char* name;
    void (*change)(FormFields&);
};

// Each name becomes part of a test's name, so it must be unique within the table and made of
// letters, digits or underscores, as GoogleTest requires.
const FieldsCase kFieldsCases[] = {
    {"Defaults", [](FormFields&) {}},
    {"TextsAtTheirLongest",
     [](FormFields& f) {
         // These lengths fill the boxes to the limit: the table of refused files turns down a
         // username of 17 letters with "max 16 characters". A text cut by one character on the way
         // would show up as unequal fields.
         f.Text(WuStationId) = std::string(24, 'S');
         f.Text(WuPassword) = std::string(24, 'p');
         f.Text(AprsUsername) = std::string(16, 'U');
         f.Text(AprsPassword) = std::string(16, 'q');
         f.Text(AprsComment) = std::string(64, '~');
     }},
    {"Latin1Characters",
     [](FormFields& f) {
         // The last letter, ÿ, is U+00FF, the highest character Latin-1 has. The euro sign lies
         // beyond it and is refused in the tables below.
         f.Text(WuStationId) = "Zürich-Höngg ÿ";
         f.Text(WuPassword) = "pässwörd§©";
     }},
    {"NoItemSelectedAndTheSecondItems",
     [](FormFields& f) {
         // An index of -1 means that no item is selected. It has to survive as itself and not turn
         // into the first item, 0; in an image it is the byte 255.
         f.Item(StationType) = -1;
         f.Item(WeatherService) = 1;
     }},
    {"ServerRowsFilledAndEmptyAndTheManualClock",
     [](FormFields& f) {
         // Rows 1 and 3 are filled while row 2 keeps its defaults, so a gap between used rows has
         // to stay where it is. The zeros matter too: an address part or a port of "0" is a value
         // and must not come back as an empty box.
         const std::pair<FieldId, const char*> rows[] = {
             {AprsServer1Ip1, "57"}, {AprsServer1Ip2, "0"},      {AprsServer1Ip3, "255"},
             {AprsServer1Ip4, "3"},  {AprsServer1Port, "14580"}, {AprsServer3Ip1, "10"},
             {AprsServer3Ip2, "0"},  {AprsServer3Ip3, "0"},      {AprsServer3Ip4, "1"},
             {AprsServer3Port, "0"}};
         for (const auto& [id, text] : rows) f.Text(id) = text;
         // With the manual clock the typed date counts, so year and minute are set to values of
         // their own to show that they come from the file and not from the clock.
         f.usePcClock = false;
         f.Text(Year) = "2020";
         f.Text(Minute) = "59";
     }},
};

// Joins the fixture's helpers with the table row that GetParam() returns.
class FieldsRoundTrip : public ConfigFileTest, public ::testing::WithParamInterface<FieldsCase> {};

TEST_P(FieldsRoundTrip, FieldsComeBackAsTheyWereSaved) {
    FormFields fields = Defaults();
    GetParam().change(fields);
    // Compares every field at once, so a change that leaks into a neighbouring field fails as well
    // as one that gets lost.
    EXPECT_EQ(RoundTrip(fields), fields);
}

INSTANTIATE_TEST_SUITE_P(Cases, FieldsRoundTrip, ::testing::ValuesIn(kFieldsCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The window's numbers may be typed as hexadecimal or with leading spaces; the file holds the
// number, and a server row the window would skip is saved as unused.
TEST_F(ConfigFileTest, NumbersAreSavedAsNumbersAndASkippedRowAsUnused) {
    FormFields fields = Defaults();
    // The dollar sign marks hexadecimal: "$A" is saved as the number 10 and read back as the text
    // "10". The fields thus differ in spelling after a round trip, which is why this test does not
    // compare them whole.
    fields.Text(WuSendRate) = "$A";
    fields.Text(DeviceIp1) = "  10";
    const FieldId row2[] = {AprsServer2Ip1, AprsServer2Ip2, AprsServer2Ip3, AprsServer2Ip4,
                            AprsServer2Port};
    const char* partial[] = {"57", "", "2", "3", "14580"};  // skipped: a box is empty
    // Pairs ids and texts by position, so both arrays must keep the order of four address parts
    // followed by the port.
    for (int i = 0; i < 5; ++i) fields.Text(row2[i]) = partial[i];

    const auto loaded = ReadConfigurationJson(WriteConfigurationJson(fields), clock);

    ASSERT_TRUE(loaded) << testsupport::RefusalText(loaded);
    EXPECT_EQ(loaded->fields.Text(WuSendRate), "10");
    EXPECT_EQ(loaded->fields.Text(DeviceIp1), "10");
    // The whole row comes back empty, including the parts that were filled: "57", "2", "3" and the
    // port are dropped along with the missing second part.
    for (const FieldId id : row2) EXPECT_EQ(loaded->fields.Text(id), "");
    // The spelling has changed but the meaning has not: both sets of fields must pack to the same
    // bytes.
    EXPECT_EQ(Pack(loaded->fields), Pack(fields));
}

// Runs the same rows as FieldsRoundTrip, but starts from a packed image instead of from fields.
class ImageRoundTrip : public ConfigFileTest, public ::testing::WithParamInterface<FieldsCase> {};

// What a read shows, saved and packed again, is the image the device held, byte for byte.
TEST_P(ImageRoundTrip, AnImageComesBackByteForByte) {
    FormFields fields = Defaults();
    GetParam().change(fields);
    // Overrides the row that chose the manual clock, whose year 2020 would otherwise be packed and
    // then be lost, since the file made from an image has no date to restore it from.
    fields.usePcClock = true;  // the image's date is the clock's, as a file without one packs
    ConfigImage image = Pack(fields);
    // Makes sure the row really tests an image without a selected station: the index -1 has to be
    // stored in byte 4 as 255 before its way back means anything.
    if (fields.Item(StationType) == -1) {
        ASSERT_EQ(image[4], 255);
    }

    const auto json = ImageToConfigurationJson(image);
    ASSERT_TRUE(json.has_value());
    // A date group is left out when the source is an image, and the reader reports that through
    // holdsDateTime below. The clock then supplies the date when the fields are packed again.
    EXPECT_EQ(json->find("dateTime"), std::string::npos);
    const auto loaded = ReadConfigurationJson(*json, clock);
    ASSERT_TRUE(loaded) << testsupport::RefusalText(loaded);
    EXPECT_FALSE(loaded->holdsDateTime);
    EXPECT_EQ(Pack(loaded->fields), image);
}

INSTANTIATE_TEST_SUITE_P(Cases, ImageRoundTrip, ::testing::ValuesIn(kFieldsCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConfigFileTest, AnImageWhoseChecksumFailsGivesNoFile) {
    ConfigImage image = Pack(Defaults());
    // Flips the lowest bit of one byte inside the summed range, 2 to 214, without updating the
    // stored sum. The computed sum is then off by one and the image must give no file.
    image[30] ^= 1;
    EXPECT_FALSE(ImageToConfigurationJson(image).has_value());
}

TEST_F(ConfigFileTest, AMissingKeyTakesTheWindowsStartUpDefault) {
    // Only one key is given, so every other group, and the remaining keys of this one, have to be
    // filled in by the reader.
    const auto loaded = ReadConfigurationJson(
        R"({"format": "zeptu-configuration", "version": 1,
            "aprsIs": {"username": "N0CALL"}})",
        clock);
    ASSERT_TRUE(loaded) << testsupport::RefusalText(loaded);
    FormFields expected = Defaults();
    expected.Text(AprsUsername) = "N0CALL";
    EXPECT_EQ(loaded->fields, expected);
    // The fields hold the clock's date here, so holdsDateTime is the only way a caller can tell
    // that the file itself had none.
    EXPECT_FALSE(loaded->holdsDateTime);
}

TEST_F(ConfigFileTest, PasswordsCanBeWithheldAndSuchAFileIsNotTakenBack) {
    FormFields fields = Defaults();
    // Both passwords begin with "secret", so the single search below covers the two of them.
    fields.Text(WuPassword) = "secret1";
    fields.Text(AprsPassword) = "secret2";
    const std::string json = WriteConfigurationJson(fields, {.withholdSecrets = true});
    EXPECT_EQ(json.find("secret"), std::string::npos);
    // A withheld password is written as an object instead of a text. The reader can therefore tell
    // it from an empty password and refuse the file, where loading it would otherwise replace the
    // real password.
    EXPECT_NE(json.find(R"("withheld": true)"), std::string::npos);

    const std::string error = Refusal(json);
    EXPECT_NE(error.find("password: the password was withheld"), std::string::npos) << error;
    // The message also has to name the command that makes a complete backup.
    EXPECT_NE(error.find("zeptu read -o FILE"), std::string::npos);
}

TEST_F(ConfigFileTest, TheFileIsUtf8WithLineFeedsAndNoByteOrderMark) {
    FormFields fields = Defaults();
    fields.Text(WuStationId) = "Zürich";
    const std::string json = WriteConfigurationJson(fields);
    // rfind with start position 0 can match only at the very beginning, so this is a prefix test.
    // A byte order mark or a different indentation in front of the header would make it fail.
    EXPECT_EQ(json.rfind("{\n  \"format\": \"zeptu-configuration\",\n  \"version\": 1,", 0), 0u);
    EXPECT_EQ(json.find('\r'), std::string::npos);
    EXPECT_NE(json.find("\"Zürich\""), std::string::npos);
    EXPECT_EQ(json.back(), '\n');
}

// One file the reader must refuse, with the message it gets. The message starts with the path of
// the key at fault, or with "configuration file" when no key can be named.
struct Refused {
    const char* name;
    std::string json;     // the members after the header, or a whole text when it has none
    std::string message;  // the whole message, or its start when it ends in "..."
};

// Puts members behind a valid header, so a row fails only for its own reason. The header up to the
// version number is 46 characters long and ", " follows, so members start at column 49; the
// columns expected in the tables are counted from there.
std::string WithHeader(const std::string& members) {
    return R"({"format": "zeptu-configuration", "version": 1)" +
           (members.empty() ? std::string() : ", " + members) + "}";
}

// Each row breaks one rule. NumberBeyond32Bits uses 4294967376, which is 2^32 + 80: cut to 32 bits
// it would become 80, a valid port, so the range has to be checked before the number is narrowed.
// In NotJson the text is 11 characters long and the error is placed at column 12, just past its
// end.
const Refused kRefusals[] = {
    {"NotJson", "{\"format\": ", "format: not valid JSON at line 1, column 12..."},
    {"NotJsonAtAll", "zeptu", "configuration file: not valid JSON at line 1, column 1..."},
    {"NotAnObject", "[1, 2]", "configuration file: not a JSON object"},
    {"AnotherFormat", R"({"format": "other", "version": 1})",
     "format: must be \"zeptu-configuration\""},
    {"NewerVersion", R"({"format": "zeptu-configuration", "version": 2})",
     "version: 2 is not supported (this program reads version 1)"},
    {"InvalidUtf8", WithHeader("\"aprsIs\": {\"comment\": \"caf\xE9\"}"),
     "aprsIs.comment: not valid JSON at line 1, column 76..."},
    {"UnknownGroup", WithHeader(R"("network": {})"), "network: unknown key"},
    {"UnknownKey", WithHeader(R"("device": {"Edit1": "1"})"), "device.Edit1: unknown key"},
    {"RepeatedKey", WithHeader(R"("aprsIs": {"comment": "a", "comment": "b"})"),
     "aprsIs.comment: appears more than once"},
    {"NumberAsText", WithHeader(R"("weatherUnderground": {"sendRate": "5"})"),
     "weatherUnderground.sendRate: must be a whole number"},
    {"FractionalNumber", WithHeader(R"("weatherUnderground": {"sendRate": 5.5})"),
     "weatherUnderground.sendRate: must be a whole number"},
    {"NumberBeyond32Bits",
     WithHeader(R"("aprsIs": {"server1Ip": "1.2.3.4", "server1Port": 4294967376})"),
     "aprsIs.server1Port: 4294967376 is out of range"},
    {"AddressOfThreeParts", WithHeader(R"("device": {"ip": "192.168.2"})"),
     "device.ip: \"192.168.2\" is not an address of four dotted numbers (e.g. 192.168.2.2)"},
    {"AddressWithALeadingZero", WithHeader(R"("device": {"gateway": "096.168.2.1"})"),
     "device.gateway: \"096.168.2.1\" is not an address of four dotted numbers (e.g. "
     "192.168.2.2)"},
    {"AddressOutOfRange", WithHeader(R"("device": {"gateway": "192.168.2.256"})"),
     "device.gateway: (Device setup) Device gateway - range error (0 - 255)."},
    {"UnlistedStation", WithHeader(R"("device": {"station": "WS-9999"})"),
     "device.station: \"WS-9999\" is not one of \"Peet Bros Ultimeter 100\"..."},
    {"RowWithoutPort", WithHeader(R"("aprsIs": {"server2Ip": "1.2.3.4"})"),
     "aprsIs.server2Port: a server row needs both server2Ip and server2Port (or neither)"},
    {"PortOutOfRange", WithHeader(R"("aprsIs": {"server1Ip": "1.2.3.4", "server1Port": 70000})"),
     "aprsIs.server1Port: (APRS-IS) Server Port 1 - range error (0 - 65535)."},
    {"TextTooLong", WithHeader(R"("aprsIs": {"username": "ABCDEFGHIJKLMNOPQ"})"),
     "aprsIs.username: (APRS-IS) Username - too long (max 16 characters)."},
    {"ZeroCharacterInAPassword", WithHeader(R"("aprsIs": {"password": "12\u000034"})"),
     "aprsIs.password: (APRS-IS) Password - forbidden characters."},
    {"CharacterOutsideLatin1", WithHeader(R"("weatherUnderground": {"stationId": "K€1"})"),
     "weatherUnderground.stationId: (WeatherUnderground) Station ID - forbidden characters."},
    {"BadLatitude", WithHeader(R"("aprsIs": {"latitude": "52.21N"})"),
     "aprsIs.latitude: (APRS-IS) Latitude - syntax error (ex. 5221.60N)."},
    {"ManualYearOutOfRange", WithHeader(R"("dateTime": {"usePcClock": false, "year": 1999})"),
     "dateTime.year: (Date/time setup) Year - range error (2011 - 2100)."},
    {"ClockAsNumber", WithHeader(R"("dateTime": {"usePcClock": 1})"),
     "dateTime.usePcClock: must be true or false"},
};

// `error` is `expected`, or starts with it when `expected` ends in "...".
void ExpectMessage(const std::string& error, const std::string& expected) {
    if (expected.ends_with("...")) {
        // Drops the three dots and compares only that much of the error. An error shorter than the
        // expected start does not throw, because substr stops at the end of the string; it just
        // compares unequal.
        const std::string start = expected.substr(0, expected.size() - 3);
        EXPECT_EQ(error.substr(0, start.size()), start);
    } else {
        EXPECT_EQ(error, expected);
    }
}

// Joins the fixture's Refusal helper with one row of kRefusals.
class FileRefused : public ConfigFileTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(FileRefused, WithAMessageNamingTheKey) {
    const Refused& row = GetParam();
    const std::string error = Refusal(row.json);
    ExpectMessage(error, row.message);
}

INSTANTIATE_TEST_SUITE_P(Files, FileRefused, ::testing::ValuesIn(kRefusals),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- Hostile files ---------------------------------------------------------------------------

// Every message a hostile file gets: never the password, nothing a terminal acts on, short.
struct Hostile {
    // Also serves as the test's name, so it follows the same naming rules as in the tables above.
    const char* name;
    std::string json;     // the members after the header, or a whole text when it has none
    std::string message;  // the whole message, or its start when it ends in "..."
};

// The password every row hides somewhere; no message may show any part of it.
constexpr const char* kSecret = "Qx7Zq9Wv3j";

// Nested(3) gives "[[[]]]". Placed as a value inside a group, the outer object and the group
// already take two levels: Nested(6) reaches exactly eight and is accepted as nesting, while
// Nested(7) opens a ninth level and is refused.
std::string Nested(std::size_t levels) {
    return std::string(levels, '[') + std::string(levels, ']');
}

// Columns follow from the header: a password's opening quote in the aprsIs group is at column 72
// and its ten characters fill 73 to 82, so a missing closing quote is reported at 83. Quoted keys
// and values are cut to 37 characters plus "...", counted after escaping: "\x1B[2J" takes 7 of
// them, which leaves 30 for the letters after it. Texts with a NUL byte are built with an explicit
// length, because a plain literal would end at that byte.
const Hostile kHostileFiles[] = {
    // Syntax errors inside or right after a password's string.
    {"UnterminatedPasswordAtALineEnd",
     "{\"format\": \"zeptu-configuration\", \"version\": 1,\n"
     " \"aprsIs\": {\"password\": \"Qx7Zq9Wv3j\n}}",
     "aprsIs.password: not valid JSON at line 2, column 36 (syntax error while parsing value - "
     "invalid string: control character U+000A (LF) must be escaped to \\u000A or \\n)"},
    {"UnterminatedPasswordAtTheEnd",
     R"({"format": "zeptu-configuration", "version": 1, "aprsIs": {"password": "Qx7Zq9Wv3j)",
     "aprsIs.password: not valid JSON at line 1, column 83 (syntax error while parsing value - "
     "invalid string: missing closing quote)"},
    {"BadEscapeInAPassword", WithHeader(R"("aprsIs": {"password": "Qx7Zq9Wv3j\q"})"),
     "aprsIs.password: not valid JSON at line 1, column 84 (syntax error while parsing value - "
     "invalid string: forbidden character after backslash)"},
    {"EscapeCharacterInAPassword", WithHeader("\"aprsIs\": {\"password\": \"Qx7Zq9Wv3j\x1b\"}"),
     "aprsIs.password: not valid JSON at line 1, column 83 (syntax error while parsing value - "
     "invalid string: control character U+001B (ESC) must be escaped to \\u001B)"},
    {"InvalidUtf8InAPassword", WithHeader("\"aprsIs\": {\"password\": \"Qx7Zq9Wv3j\xe9\"}"),
     "aprsIs.password: not valid JSON at line 1, column 84 (syntax error while parsing value - "
     "invalid string: ill-formed UTF-8 byte)"},
    {"GarbageAfterAPassword", WithHeader(R"("aprsIs": {"password": "Qx7Zq9Wv3j" Qx7Zq9Wv3j})"),
     "aprsIs.password: not valid JSON at line 1, column 85 (syntax error while parsing object - "
     "invalid literal; expected '}')"},
    {"PasswordAsAKeysName", WithHeader(R"("aprsIs": {"Qx7Zq9Wv3j)"),
     "aprsIs: not valid JSON at line 1, column 72..."},
    // A password of the wrong kind or one the box cannot store.
    {"PasswordAsAList", WithHeader(R"("aprsIs": {"password": ["Qx7Zq9Wv3j"]})"),
     "aprsIs.password: must be a text"},
    {"PasswordTooLong", WithHeader(R"("aprsIs": {"password": "Qx7Zq9Wv3j-Qx7Zq9Wv3j"})"),
     "aprsIs.password: (APRS-IS) Password - too long (max 16 characters)."},
    {"PasswordNotLatin1", WithHeader(R"("weatherUnderground": {"password": "Qx7Zq9Wv3j€"})"),
     "weatherUnderground.password: (WeatherUnderground) Password - forbidden characters."},
    // Nesting: the format needs three levels; more than eight are refused as soon as they open.
    {"DeepArrays", std::string(1000000, '['),
     "[0][0][0][0][0][0][0][0]: nested deeper than 8 levels"},
    {"DeepObjects",
     [] {
         // Opens 100000 objects and closes none. The missing braces do not show in the message,
         // because the refusal comes at the ninth opening, long before the end of the text.
         std::string deep;
         for (int i = 0; i < 100000; ++i) deep += "{\"a\":";
         return deep;
     }(),
     "a.a.a.a.a.a.a.a: nested deeper than 8 levels"},
    {"EightLevelsAreNotTooDeep", WithHeader(R"("aprsIs": {"comment": )" + Nested(6) + "}"),
     "aprsIs.comment: must be a text"},
    {"NineLevelsAre",
     WithHeader(R"("aprsIs": {"password": "Qx7Zq9Wv3j", "comment": )" + Nested(7) + "}"),
     "aprsIs.comment[0][0][0][0][0][0]: nested deeper than 8 levels"},
    {"DeepUnderALongKey",
     WithHeader("\"aprsIs\": {\"" + std::string(100, 'k') + "\": " + Nested(7) + "}"),
     "aprsIs." + std::string(37, 'k') + "...[0][0][0][0][0][0]: nested deeper than 8 levels"},
    // NUL bytes: the text after one was ignored; now the file is refused.
    {"NulAfterTheObject",
     WithHeader(R"("aprsIs": {"password": "Qx7Zq9Wv3j"})") + std::string("\0{\"x\"", 5),
     "configuration file: a NUL byte at line 1, column 86; a configuration file is text"},
    {"NulInAPassword",
     "{\"format\": \"zeptu-configuration\",\n \"version\": 1,\n \"aprsIs\": {\"password\": "
     "\"MySec" +
         std::string("\0", 1) + "retPw\"}}",
     "configuration file: a NUL byte at line 3, column 31; a configuration file is text"},
    {"NulCountsCharactersNotBytes", "{\"\u00fc\u00fc\": 1,\n  \"v" + std::string("\0", 1),
     "configuration file: a NUL byte at line 2, column 5; a configuration file is text"},
    // Numbers a double cannot hold: refused where they start, never quoted, however long.
    {"NumberOf400Digits", WithHeader(R"("aprsIs": {"sendRate": 1)" + std::string(399, '0') + "}"),
     "aprsIs.sendRate: a number out of range at line 1, column 72"},
    {"NumberBeyondADouble", WithHeader(R"("weatherUnderground": {"sendRate": 9e333})"),
     "weatherUnderground.sendRate: a number out of range at line 1, column 84"},
    {"NegativeNumberBeyondADouble",
     WithHeader(R"("dateTime": {"usePcClock": false, "year": -1e400})"),
     "dateTime.year: a number out of range at line 1, column 91"},
    {"HalfAMillionDigitsAfterAPassword",
     "{\"format\": \"zeptu-configuration\", \"version\": 1,\n \"aprsIs\": {\"password\": "
     "\"Qx7Zq9Wv3j\",\n  \"sendRate\": 7" +
         std::string(500000, '7') + "}}",
     "aprsIs.sendRate: a number out of range at line 3, column 15"},
    {"VersionOf400Digits",
     R"({"format": "zeptu-configuration", "version": 1)" + std::string(399, '0') + "}",
     "version: a number out of range at line 1, column 46"},
    {"NumberInAList", WithHeader(R"("aprsIs": {"comment": [1, 1e999]})"),
     "aprsIs.comment[1]: a number out of range at line 1, column 75"},
    // Keys and values quoted in a message: escaped and bounded.
    {"TitleSequenceInAnUnknownKey", WithHeader(R"("device": {"\u001b]0;pwned\u0007": 1})"),
     "device.\\x1B]0;pwned\\x07: unknown key"},
    {"LongUnknownGroup", WithHeader("\"" + std::string(5000, 'g') + "\": {}"),
     std::string(37, 'g') + "...: unknown key"},
    {"LongRepeatedKey",
     WithHeader("\"" + std::string(5000, 'r') + "\": 1, \"" + std::string(5000, 'r') + "\": 2"),
     std::string(37, 'r') + "...: appears more than once"},
    {"LongStationText",
     WithHeader(R"("device": {"station": "\u001b[2J)" + std::string(100000, 'W') + "\"}"),
     "device.station: \"\\x1B[2J" + std::string(30, 'W') + "...\" is not one of..."},
    {"InvalidUtf8InAnAddress", WithHeader("\"device\": {\"ip\": \"1.2.3.4\\u009b\"}"),
     "device.ip: \"1.2.3.4\\u{9B}\" is not an address of four dotted numbers (e.g. "
     "192.168.2.2)"},
    // Only a password can be withheld.
    {"WithheldStationId", WithHeader(R"("weatherUnderground": {"stationId": {"withheld": true}})"),
     "weatherUnderground.stationId: only a password can be withheld"},
    {"WithheldNumber", WithHeader(R"("aprsIs": {"sendRate": {"withheld": true}})"),
     "aprsIs.sendRate: only a password can be withheld"},
    {"WithheldAddress", WithHeader(R"("device": {"ip": {"withheld": true}})"),
     "device.ip: only a password can be withheld"},
    {"WithheldServerPort", WithHeader(R"("aprsIs": {"server1Port": {"withheld": true}})"),
     "aprsIs.server1Port: only a password can be withheld"},
    {"WithheldItem", WithHeader(R"("device": {"station": {"withheld": true}})"),
     "device.station: only a password can be withheld"},
    {"WithheldPasswordStillSaysHowToBackUp",
     WithHeader(R"("aprsIs": {"password": {"withheld": true}})"),
     "aprsIs.password: the password was withheld when this file was made..."},
};

// Joins the fixture's Refusal helper with one row of kHostileFiles; the test adds general checks
// that hold whatever the row's own message is.
class HostileFile : public ConfigFileTest, public ::testing::WithParamInterface<Hostile> {};

TEST_P(HostileFile, GetsAShortEscapedMessageWithoutThePassword) {
    const Hostile& row = GetParam();
    const std::string error = Refusal(row.json);
    ExpectMessage(error, row.message);
    // Slides a window of five characters over the password: with its ten characters the start runs
    // from 0 to 5, from "Qx7Zq" to "9Wv3j". A message that quotes only a piece of the password is
    // caught too, as long as the piece has five characters or more.
    for (std::size_t length = 5; length <= std::string_view(kSecret).size(); ++length) {
        EXPECT_EQ(error.find(std::string_view(kSecret).substr(length - 5, 5)), std::string::npos)
            << error;
    }
    // The JSON library ends its syntax errors with "last read:" and a quote from the input. That
    // tail must be gone, since it can hold the password.
    EXPECT_EQ(error.find("last read"), std::string::npos) << error;
    for (const char c : error) {
        // Plain char may be signed, and then a UTF-8 byte such as 0xC3 would be negative and fail
        // the comparison with 0x20.
        const auto byte = static_cast<unsigned char>(c);
        EXPECT_TRUE(byte >= 0x20 && byte != 0x7F) << "raw byte " << int(byte) << " in " << error;
    }
    // Escaping the message once more must change nothing. This also covers what the byte test
    // above lets through, such as control characters encoded in two bytes.
    EXPECT_EQ(text::PrintableText(error), error) << "already printable";
    // The limit holds even for rows whose file has half a million digits or a key of 5000 letters.
    EXPECT_LE(error.size(), 250u) << error;
}

INSTANTIATE_TEST_SUITE_P(Files, HostileFile, ::testing::ValuesIn(kHostileFiles),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever the JSON library throws, a refusal names the key and what is wrong in the reader's
// words, and keeps nothing of the library's text that may quote the file.
TEST_F(ConfigFileTest, EveryKindOfJsonLibraryErrorIsWordedAlike) {
    using Json = nlohmann::json;
    // One class of library exception: `fault` provokes it, `kind` is the name expected in the
    // library's own text, and `refusal` is the full wording the reader should make of it.
    struct Row {
        const char* kind;
        void (*fault)();
        std::string refusal;
    };
    // Each fault handles the password in a different way, so the library's text may quote it. The
    // rows call the library directly because a file could hardly provoke all five kinds.
    const Row rows[] = {
        {"parse_error",
         [] { [[maybe_unused]] const Json parsed = Json::parse(std::string(R"(["Qx7Zq9Wv3j)")); },
         "aprsIs.comment: not valid JSON at line 1, column 5 (syntax error while parsing value - "
         "invalid string: missing closing quote)"},
        {"out_of_range", [] { (void)Json::object().at("Qx7Zq9Wv3j"); },
         "aprsIs.comment: a number out of range at line 1, column 5"},
        {"type_error", [] { (void)Json("Qx7Zq9Wv3j\xff").dump(); },
         "aprsIs.comment: a value of the wrong type at line 1, column 5"},
        {"invalid_iterator", [] { Json::array().erase(Json::object().begin()); },
         "aprsIs.comment: a value this program cannot read at line 1, column 5"},
        {"other_error",
         [] {
             // The patch tests a path that does not exist in the empty object. A failed "test"
             // operation is what makes the library throw other_error.
             [[maybe_unused]] const Json patched = Json::object().patch(
                 Json::parse(R"([{"op": "test", "path": "/Qx7Zq9Wv3j", "value": 1}])"));
         },
         "aprsIs.comment: a value this program cannot read at line 1, column 5"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.kind);
        try {
            row.fault();
            // Reached only when the fault did not throw; without it such a row would pass
            // unnoticed.
            ADD_FAILURE() << "no exception";
        } catch (const Json::exception& error) {
            // Confirms that the row provoked the intended class. The library puts the name into
            // its text, as in "[json.exception.parse_error.101]".
            EXPECT_NE(std::string(error.what()).find(row.kind), std::string::npos) << error.what();
            const std::string refusal = text::English(JsonLibraryRefusal(
                text::Message::Verbatim("aprsIs.comment"), error, TextPlace{1, 5}));
            EXPECT_EQ(refusal, row.refusal);
            EXPECT_EQ(refusal.find("Qx7Zq9Wv3j"), std::string::npos);
        }
    }
}

// What a read shows is written by nlohmann, which throws on text that is no UTF-8: every byte an
// image's texts can hold comes out as a well-formed file, its control characters escaped.
TEST_F(ConfigFileTest, AnyBytesInAnImagesTextsGiveAFileThatReadsBack) {
    ConfigImage image = Pack(Defaults());
    // Fills the 24 bytes of the station id with 1, 12, 23 and so on up to 1 + 23 * 11 = 254. The
    // values spread over the whole byte range but avoid 0.
    for (std::size_t i = 0; i < 24; ++i) image[24 + i] = static_cast<std::uint8_t>(1 + i * 11);
    // Fills the comment, bytes 151 to 214, with 128 to 191. In UTF-8 these are continuation bytes,
    // which are malformed without a lead byte, so copying them raw into the file would make the
    // library throw.
    for (std::size_t i = 0; i < 64; ++i) image[151 + i] = static_cast<std::uint8_t>(128 + i);
    // The escape character goes into the comment because a comment is written in both modes of the
    // loop below, while a password would be withheld in one.
    image[151] = 0x1B;
    std::uint32_t sum = 0;
    // The checksum has to be renewed after the edits, or the image would give no file. It is the
    // sum of bytes 2 to 214, stored in bytes 0 and 1 with the low byte first. At most 213 * 255 =
    // 54315 can result, which fits into the two bytes.
    for (std::size_t i = 2; i <= 214; ++i) sum += image[i];
    image[0] = static_cast<std::uint8_t>(sum & 0xFF);
    image[1] = static_cast<std::uint8_t>((sum >> 8) & 0xFF);

    for (const bool withhold : {false, true}) {
        std::optional<std::string> json;
        ASSERT_NO_THROW(json = ImageToConfigurationJson(image, {.withholdSecrets = withhold}));
        ASSERT_TRUE(json.has_value());
        EXPECT_NE(json->find("\\u001b"), std::string::npos) << *json;
        EXPECT_EQ(json->find('\x1b'), std::string::npos);
        // accept() parses the text without throwing, which makes it a check independent of the
        // project's own reader.
        EXPECT_TRUE(nlohmann::json::accept(*json));
    }
}

// A station id read from the Zeptu is Latin-1, whose bytes 0x80-0x9F are the C1 controls: the file
// writes them as \u00XX escapes, and reading it gives the same fields and the same image bytes.
TEST_F(ConfigFileTest, AnImagesC1ControlsAreEscapedAndReadBackAsThemselves) {
    // There are 32 C1 controls but the id holds 24 bytes, so two overlapping runs are needed: 0x80
    // to 0x97 and 0x88 to 0x9F.
    for (const unsigned first : {0x80u, 0x88u}) {
        SCOPED_TRACE(first);
        ConfigImage image = Pack(Defaults());
        for (std::size_t i = 0; i < 24; ++i) image[24 + i] = static_cast<std::uint8_t>(first + i);
        // Must come after the bytes are changed, since both ShowConfigImage and
        // ImageToConfigurationJson are expected to accept this image.
        SealChecksum(image);
        // The time does not matter here: only the station id of these fields is compared, and
        // ShowConfigImage fills that from the image.
        FormFields shown = DefaultFormFields(0);
        ASSERT_TRUE(ShowConfigImage(image, shown));

        const std::optional<std::string> json = ImageToConfigurationJson(image);
        ASSERT_TRUE(json.has_value());
        // Written as i + 1 < size() because size() - 1 would wrap around to a huge number for an
        // empty text.
        for (std::size_t i = 0; i + 1 < json->size(); ++i) {
            const auto next = static_cast<unsigned char>((*json)[i + 1]);
            // UTF-8 encodes U+0080 to U+009F as the byte 0xC2 followed by 0x80 to 0x9F, so this
            // pair of bytes is a control character that was not escaped.
            EXPECT_FALSE((*json)[i] == '\xC2' && next >= 0x80 && next <= 0x9F)
                << "a raw C1 control at byte " << i;
        }
        // The first run is recognised by its start, right after the opening quote, and the second
        // by its end, right before the closing quote. This shows that neither edge of the range is
        // left out.
        EXPECT_NE(json->find(first == 0x80 ? "\"\\u0080\\u0081" : "\\u009e\\u009f\""),
                  std::string::npos)
            << *json;

        const auto loaded = ReadConfigurationJson(*json, clock);
        ASSERT_TRUE(loaded) << testsupport::RefusalText(loaded);
        EXPECT_EQ(loaded->fields.Text(config::FieldId::WuStationId),
                  shown.Text(config::FieldId::WuStationId));
        // Compares 25 bytes, 24 to 48: the id itself and the byte after it, so an id of full
        // length must not spill over.
        EXPECT_TRUE(std::equal(image.begin() + 24, image.begin() + 49, loaded->image.begin() + 24));
    }
}

// ---- The image file ---------------------------------------------------------------------------

TEST_F(ConfigFileTest, AnImageFileMustBeWholeAndIntact) {
    const ConfigImage image = Pack(Defaults());
    // One char per image byte, zeros included, because the string is built from a range and not
    // from a C string.
    const std::string bytes(image.begin(), image.end());

    const auto good = ImageFromBytes(bytes);
    ASSERT_TRUE(good) << testsupport::RefusalText(good);
    EXPECT_EQ(*good, image);

    EXPECT_EQ(testsupport::RefusalText(ImageFromBytes(bytes.substr(0, 2047))),
              "not a configuration image: 2047 bytes, an image has 2048");
    // Adding the character '\0' appends a real byte, which makes 2049. A file that is too long is
    // refused even if the extra byte is zero.
    EXPECT_EQ(testsupport::RefusalText(ImageFromBytes(bytes + '\0')),
              "not a configuration image: 2049 bytes, an image has 2048");
    std::string damaged = bytes;
    // Byte 100 lies within the summed range. The size stays right, so only the checksum can reveal
    // the change.
    damaged[100] = static_cast<char>(damaged[100] ^ 1);
    EXPECT_EQ(testsupport::RefusalText(ImageFromBytes(damaged)),
              "the checksum does not match: the image is damaged");
}

// The example in the format's documentation is a valid file and packs to a valid image.
TEST_F(ConfigFileTest, TheDocumentedExampleLoadsAndPacks) {
    // The source directory is a string literal that joins with the path at compile time, so the
    // test finds the file from any working directory. Binary mode keeps line endings as they are,
    // which the exact comparison at the end depends on.
    std::ifstream file(ZEPTU_SOURCE_DIR "/docs/example-configuration.json", std::ios::binary);
    ASSERT_TRUE(file) << "docs/example-configuration.json";
    std::stringstream text;
    text << file.rdbuf();

    const auto loaded = ReadConfigurationJson(text.str(), clock);
    ASSERT_TRUE(loaded) << testsupport::RefusalText(loaded);
    EXPECT_TRUE(ChecksumValid(Pack(loaded->fields)));
    // The example has to match the writer's output byte for byte, including key order and
    // indentation. A change to the written layout therefore requires the documented example to be
    // updated with it.
    EXPECT_EQ(WriteConfigurationJson(loaded->fields), text.str())
        << "the example is written as the program writes files";
}

}  // namespace
}  // namespace config
