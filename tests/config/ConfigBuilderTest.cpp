// BuildConfigImage: the golden image, every validation message, conversion errors, row skipping,
// the clock, and the text rules (encoding and length).
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "config/ConfigBuilder.h"
#include "config/ConfigFields.h"
#include "config/FieldMessages.h"
#include "config/IntegerConversion.h"
#include "tests/config/DefaultFormFields.h"
#include "tests/support/FixedClock.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/ShownResults.h"

namespace config {
namespace {

using test::DefaultFormFields;
using testsupport::FixedClock;
using testsupport::kMarch2012;
using testsupport::RecordingDialogs;
using testsupport::ShownBox;

using Bytes = std::vector<std::uint8_t>;
using enum FieldId;
using FieldTexts = std::vector<std::pair<FieldId, std::string>>;

// Overwrites image bytes from offset on and leaves the rest alone, so an expected image is
// assembled one region at a time. offset plus the length must stay inside the image, because the
// loop does no check of its own.
void Put(ConfigImage& image, std::size_t offset, const Bytes& bytes) {
    for (std::size_t i = 0; i < bytes.size(); ++i) image[offset + i] = bytes[i];
}

// Writes the characters without an ending zero. The zero that ends a stored text in the expected
// image comes from the cleared image beneath it.
void Put(ConfigImage& image, std::size_t offset, const std::string& text) {
    for (std::size_t i = 0; i < text.size(); ++i) {
        image[offset + i] = static_cast<std::uint8_t>(text[i]);
    }
}

// Copies count bytes out of the image so that a mismatch is reported for that region alone and not
// for the whole image. offset + count must not pass the end of the image.
Bytes Slice(const ConfigImage& image, std::size_t offset, std::size_t count) {
    return Bytes(image.begin() + static_cast<std::ptrdiff_t>(offset),
                 image.begin() + static_cast<std::ptrdiff_t>(offset + count));
}

// GoogleTest makes a new fixture object for every test, so each one starts from the default form,
// an all-zero image, a clock standing at kMarch2012 and no recorded boxes. A test that builds
// several times shares these between its builds and has to reset what it changed.
class BuildTest : public ::testing::Test {
  protected:
    // Gives false when a field is refused. A text that is no integer leaves as an EConvertError
    // instead, so a test of that case has to catch it.
    bool Build() { return testsupport::BuildShowingBoxes(fields, image, clock, dialogs); }
    // Applies the edits in list order, so the last entry wins when a field appears twice. With()
    // relies on this.
    void Set(const FieldTexts& edits) {
        for (const auto& [id, text] : edits) fields.Text(id) = text;
    }

    FormFields fields = DefaultFormFields();
    ConfigImage image{};
    FixedClock clock{kMarch2012};
    RecordingDialogs dialogs;
};

TEST_F(BuildTest, DefaultWindowGivesTheGoldenImage) {
    // The fixture's image is already zero, which would hide a byte the build forgot to clear. With
    // the 0xAA pattern such a byte differs from the expected zero.
    image.fill(0xAA);  // the build clears every byte it does not fill

    ASSERT_TRUE(Build());
    EXPECT_TRUE(dialogs.boxes.empty());

    // The whole image is compared, so each gap between the Put calls is an expectation too: the
    // texts at 24, 49, 80 and 97 and the server rows at 114 to 131 must be zero for the default
    // form.
    ConfigImage expected{};
    // The checksum equals the sum of the expected bytes 2 to 215: 241 for the stamp, 1492 for the
    // addresses, 261 for the date and time, 402 for bytes 74 to 78, 428 for the latitude, 475 for
    // the longitude and 752 for the comment, together 4051. It is stored low byte first: 15 * 256
    // + 211. A change to any default in that range changes this line as well.
    Put(expected, 0, Bytes{211, 15});     // checksum 4051
    Put(expected, 2, Bytes{0xE6, 0x0B});  // stamp 3046 for 2012-03-01 00:30:59
    Put(expected, 4, Bytes{0, 0});        // station type, weather service
    // Three groups of four octets: device IP at 6, netmask at 10, gateway at 14.
    Put(expected, 6, Bytes{192, 168, 2, 2, 255, 255, 255, 0, 192, 168, 2, 1});
    // The year takes two bytes, low byte first: 7 * 256 + 220 = 2012. Month, day, hour and minute
    // take one byte each, and the seconds of the reading are not stored here.
    Put(expected, 18, Bytes{220, 7, 3, 1, 0, 30});  // 2012-03-01 00:30 UTC from the clock
    // Four octets of the WeatherUnderground server, then its send rate at 78.
    Put(expected, 74, Bytes{38, 102, 136, 125, 1});
    // Eight characters fill 132 to 139, and the zero at 140 ends the text before the longitude
    // starts at 141.
    Put(expected, 132, std::string("5221.60N"));
    Put(expected, 141, std::string("01653.63E"));
    Put(expected, 151, std::string("ZEPTU v1.03"));
    // The APRS-IS send rate, which the checksum above does not count: with it the sum would be
    // 4052.
    Put(expected, 216, Bytes{1});
    EXPECT_EQ(image, expected);
}

// The second build runs over the image the first one left, so this also shows that no old content,
// such as the previous checksum, finds its way into the new result.
TEST_F(BuildTest, SameSecondGivesTheSameImage) {
    ASSERT_TRUE(Build());
    const ConfigImage first = image;
    ASSERT_TRUE(Build());
    EXPECT_EQ(image, first);
}

// Bytes 0 to 215 include the checksum itself, so equality there shows that the new rate at 216 did
// not alter it. The comparison needs the fixed clock, since the stamp at 2 depends on the time of
// the build.
TEST_F(BuildTest, SendRateOfAprsLiesOutsideTheChecksum) {
    ASSERT_TRUE(Build());
    const ConfigImage first = image;
    fields.Text(AprsSendRate) = "60";
    ASSERT_TRUE(Build());
    EXPECT_EQ(image[216], 60);
    EXPECT_EQ(Slice(image, 0, 216), Slice(first, 0, 216));
}

TEST_F(BuildTest, DateAndTimeComeFromTheClockWhenChecked) {
    // None of these texts may be looked at while the clock is used: the empty, blank and lettered
    // ones would raise a conversion error, and 99 and -1 would be refused.
    Set({{Year, ""}, {Month, "abc"}, {Day, "99"}, {Hour, " "}, {Minute, "-1"}});
    // The clock's year is stored without the 2011 to 2100 limit that applies to the year box: 2000
    // passes and becomes 208, 7, since 7 * 256 + 208 = 2000.
    clock = FixedClock{951782400 + 9 * 3600 + 5 * 60};  // 2000-02-29 09:05 UTC
    ASSERT_TRUE(Build());
    EXPECT_EQ(Slice(image, 18, 6), (Bytes{208, 7, 2, 29, 9, 5}));
}

// A build that straddles a minute boundary stores the time and the stamp of one clock reading.
TEST_F(BuildTest, DateTimeAndStampComeFromOneClockReading) {
    // Each reading is one second later than the one before. Starting at second 59 puts the second
    // reading in the next minute, so a build that read the clock twice could pair minute 30 with
    // the stamp of 00:31:00, or minute 31 with the stamp of 00:30:59.
    class TickingClock final : public Clock {
      public:
        std::int64_t Now() const override { return kMarch2012 + m_reads++; }  // 00:30:59, 00:31:00
      private:
        // Now() is const in the interface, so the counter has to be mutable to advance on each
        // call.
        mutable std::int64_t m_reads = 0;
    } ticking;

    // Calls the helper directly because Build() is tied to the fixture's fixed clock.
    ASSERT_TRUE(testsupport::BuildShowingBoxes(fields, image, ticking, dialogs));
    EXPECT_EQ(Slice(image, 18, 6), (Bytes{220, 7, 3, 1, 0, 30}));
    EXPECT_EQ(ReadLittleEndian(image, 2, 2), ConfigStampFor(kMarch2012));
}

TEST_F(BuildTest, DateAndTimeComeFromTheBoxesWhenClear) {
    // With the clock switched off, the five boxes are converted and range checked. The values
    // below sit at or near the upper limits, and the year 2100 is 0x0834, stored as 0x34, 0x08.
    fields.usePcClock = false;
    Set({{Year, "2100"},
         {Month, "2"},
         {Day, "31"},
         {Hour, "23"},
         {Minute, "59"}});  // day not checked
    ASSERT_TRUE(Build());   // against the month
    EXPECT_EQ(Slice(image, 18, 6), (Bytes{0x34, 0x08, 2, 31, 23, 59}));
}

TEST_F(BuildTest, ComboIndexesAreStoredAsTheirLowByte) {
    // The indexes have no range check. For -1 all bits are set, so its low byte is 255.
    for (const auto& [combo1, combo2, byte4, byte5] :
         {std::tuple{5, 1, 5, 1}, std::tuple{-1, -1, 255, 255}, std::tuple{3, 0, 3, 0}}) {
        fields.Item(StationType) = combo1;
        fields.Item(WeatherService) = combo2;
        ASSERT_TRUE(Build());
        EXPECT_EQ(image[4], byte4);
        EXPECT_EQ(image[5], byte5);
    }
}

// ---- accepted values ----------------------------------------------------------------------

struct Accepted {
    // Becomes part of the GoogleTest test name, so it must be unique within the table and hold
    // only letters, digits and underscores.
    const char* name;
    FieldTexts edits;
    std::size_t offset;
    // Its length decides how many bytes are compared. A zero at the end of a text row checks that
    // the stored text is ended there.
    Bytes stored;
};

// A server row is processed only when all five of its texts are filled, so tests of one field
// start from this complete row. The port 14580 is 0x38F4 and is stored as 0xF4, 0x38.
const FieldTexts kRow1 = {{AprsServer1Ip1, "1"},
                          {AprsServer1Ip2, "2"},
                          {AprsServer1Ip3, "3"},
                          {AprsServer1Ip4, "4"},
                          {AprsServer1Port, "14580"}};

// Takes base by value, so the shared kRow1 stays as it is. The additions go behind the base
// entries and override them when Set() runs: With(kRow1, {{AprsServer1Port, "300"}}) first sets
// 14580 and then 300.
FieldTexts With(FieldTexts base, const FieldTexts& more) {
    base.insert(base.end(), more.begin(), more.end());
    return base;
}

// BuildTest already derives from ::testing::Test, so only the parameter interface is added.
// TestWithParam would bring in Test a second time.
class BuildAccepts : public BuildTest, public ::testing::WithParamInterface<Accepted> {};

// Port300, for example, edits row 1 and compares two bytes at 118: 300 = 1 * 256 + 44, hence {44,
// 1}.
TEST_P(BuildAccepts, StoresTheValue) {
    Set(GetParam().edits);
    ASSERT_TRUE(Build());
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(Slice(image, GetParam().offset, GetParam().stored.size()), GetParam().stored);
}

// Exactly as long as the station ID and the WeatherUnderground password may be. k64 does the same
// for the comment, and the refusal table adds one more character to each to step over the limit.
const std::string k24 = "ABCDEFGHIJKLMNOPQRSTUVWX";
const std::string k64 = "0123456789012345678901234567890123456789012345678901234567890123";

// Numbers may have a leading space and may be hexadecimal after $, x or 0x, so "$1F" gives 31.
// Server rows are six bytes each, at 114, 120 and 126, and keep their places: with row 2 skipped,
// 120 to 125 stay zero and row 3 still starts at 126.
INSTANTIATE_TEST_SUITE_P(
    Values, BuildAccepts,
    ::testing::Values(
        Accepted{"OctetsAt255",
                 {{DeviceIp1, "255"}, {DeviceIp2, "255"}, {DeviceIp3, "255"}, {DeviceIp4, "255"}},
                 6,
                 {255, 255, 255, 255}},
        Accepted{"OctetsAt0",
                 {{DeviceGateway1, "0"},
                  {DeviceGateway2, "0"},
                  {DeviceGateway3, "0"},
                  {DeviceGateway4, "0"}},
                 14,
                 {0, 0, 0, 0}},
        Accepted{"LeadingSpace", {{DeviceIp1, " 7"}}, 6, {7}},
        Accepted{"DollarHex", {{DeviceIp1, "$1F"}}, 6, {31}},
        Accepted{"XHex", {{DeviceIp2, "x1F"}}, 7, {31}},
        Accepted{"ZeroXHexInUnlimitedBox", {{WuServerIp1, "0x1F"}}, 74, {31}},
        Accepted{"SendRate60", {{WuSendRate, "60"}}, 78, {60}},
        Accepted{"AprsSendRate1", {{AprsSendRate, "1"}}, 216, {1}},
        Accepted{"Row1", kRow1, 114, {1, 2, 3, 4, 0xF4, 0x38}},
        Accepted{"Port65535", With(kRow1, {{AprsServer1Port, "65535"}}), 118, {255, 255}},
        Accepted{"Port300", With(kRow1, {{AprsServer1Port, "300"}}), 118, {44, 1}},
        Accepted{"Port0", With(kRow1, {{AprsServer1Port, "0"}}), 118, {0, 0}},
        Accepted{"Rows1And3WithoutRow2",
                 With(kRow1,
                      {{AprsServer3Ip1, "9"},
                       {AprsServer3Ip2, "8"},
                       {AprsServer3Ip3, "7"},
                       {AprsServer3Ip4, "6"},
                       {AprsServer3Port, "1"}}),
                 114,
                 {1, 2, 3, 4, 0xF4, 0x38, 0, 0, 0, 0, 0, 0, 9, 8, 7, 6, 1, 0}},
        Accepted{"SouthernLatitude", {{AprsLatitude, "0000.00S"}}, 132,
                 {'0', '0', '0', '0', '.', '0', '0', 'S', 0}},
        Accepted{"UncheckedLatitudeDigits", {{AprsLatitude, "9999.99S"}}, 132,
                 {'9', '9', '9', '9', '.', '9', '9', 'S', 0}},
        Accepted{"WesternLongitude", {{AprsLongitude, "00000.00W"}}, 141,
                 {'0', '0', '0', '0', '0', '.', '0', '0', 'W', 0}},
        Accepted{"TildeAndSpaceComment", {{AprsComment, "~ ~"}}, 151, {'~', ' ', '~', 0}},
        Accepted{"EmptyComment", {{AprsComment, ""}}, 151, Bytes(65, 0)},
        Accepted{"Comment64", {{AprsComment, k64}}, 151,
                 [] {
                     // The 64 characters fill 151 to 214. The zero after them is the last byte
                     // before the send rate at 216, so this row checks that a full comment stays
                     // ended.
                     Bytes bytes(k64.begin(), k64.end());
                     bytes.push_back(0);  // the zero byte at 215
                     return bytes;
                 }()},
        Accepted{"StationId24", {{WuStationId, k24}}, 24, [] {
                     // The text fills 24 to 47 and its zero sits at 48, directly before the
                     // password field at 49.
                     Bytes bytes(k24.begin(), k24.end());
                     bytes.push_back(0);
                     return bytes;
                 }()},
        Accepted{"PasswordAsTyped", {{WuPassword, "p w\t!"}}, 49, {'p', ' ', 'w', '\t', '!', 0}},
        // Texts are held in ISO-8859-1: one byte per character.
        Accepted{"Latin1StationId", {{WuStationId, "Z\xC3\xBCrich"}}, 24,
                 {'Z', 0xFC, 'r', 'i', 'c', 'h', 0}},
        Accepted{"Latin1Username24Chars",
                 {{AprsUsername,
                   "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                   "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"
                   "\xC3\xA9\xC3\xA9\xC3\xA9\xC3\xA9"}},
                 80, [] {
                     // Each character takes two bytes in UTF-8 (C3 A9) but one in the image (E9),
                     // so the limit of 16 counts characters and not input bytes. They fill 80 to
                     // 95, and the zero at 96 comes right before the password at 97.
                     Bytes bytes(16, 0xE9);  // 16 characters fit although 32 UTF-8 bytes
                     bytes.push_back(0);
                     return bytes;
                 }()}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- refused values: one row per message, and what is already in the image ---------------

struct Refused {
    const char* name;
    bool clockChecked;
    FieldTexts edits;
    std::string message;
    // May also start before the failing field to show that its neighbour was stored: Month0 begins
    // at 18 and sees the year 220, 7 before the zero month.
    std::size_t offset;  // the failing field's bytes after the failure
    // An out-of-range number is stored before it is refused, cut to the width of its field: 256
    // leaves 0, -1 leaves 255, and the port 70000 (0x11170) leaves 0x70, 0x11. A position with
    // wrong syntax or a text that is too long leaves its field zero.
    Bytes stored;
};

class BuildRefuses : public BuildTest, public ::testing::WithParamInterface<Refused> {};

TEST_P(BuildRefuses, ShowsTheFieldsMessageAndReturnsFalse) {
    const Refused& row = GetParam();
    // The date and time boxes are read only with the clock off, so their rows need false here.
    // Otherwise the bad value would go unnoticed and the build would succeed.
    fields.usePcClock = row.clockChecked;
    Set(row.edits);

    EXPECT_FALSE(Build());

    // A failed ASSERT ends the test here, which keeps the lines below from reading boxes[0] of an
    // empty list.
    ASSERT_EQ(dialogs.boxes.size(), 1u);
    EXPECT_EQ(dialogs.boxes[0].kind, ShownBox::Kind::Information);
    EXPECT_EQ(dialogs.boxes[0].caption, "Information");
    EXPECT_EQ(dialogs.boxes[0].text, row.message);
    EXPECT_EQ(Slice(image, row.offset, row.stored.size()), row.stored);
    // Both values are filled in only after every field has passed, so a refused build never
    // carries a checksum or a stamp.
    EXPECT_EQ(Slice(image, 0, 4), (Bytes{0, 0, 0, 0})) << "no checksum or stamp after failure";
}

// The message names the address as a whole and not the octet: Row1Ip256 has its bad value in the
// fourth box and still expects this text.
const std::string kRow1Ip = "(APRS-IS) Server IP1 - range error (0 - 255).";
const std::string kRow1Port = "(APRS-IS) Server Port 1 - range error (0 - 65535).";

// A comment can fail at two points. A tab, a delete or an accented letter fits in one byte, so it
// is stored first and then refused, and the bytes remain. A euro sign has no ISO-8859-1 byte, so
// the text is refused before storing and the field stays zero. Rows for ports and addresses fill
// the whole server row, as a gap would skip it.
INSTANTIATE_TEST_SUITE_P(
    Messages, BuildRefuses,
    ::testing::Values(
        Refused{"DeviceIp256",
                true,
                {{DeviceIp1, "256"}},
                "(Device setup) Device IP - range error (0 - 255).",
                6,
                {0, 0}},
        Refused{"DeviceIpFourthMinus1",
                true,
                {{DeviceIp4, "-1"}},
                "(Device setup) Device IP - range error (0 - 255).",
                6,
                {192, 168, 2, 255, 0}},
        Refused{"Netmask256",
                true,
                {{DeviceNetmask1, "256"}},
                "(Device setup) Device netmask - range error (0 - 255).",
                10,
                {0, 0}},
        Refused{"GatewayFirstMinus1",
                true,
                {{DeviceGateway1, "-1"}},
                "(Device setup) Device gateway - range error (0 - 255).",
                14,
                {255, 0}},
        Refused{"Year2010",
                false,
                {{Year, "2010"}},
                "(Date/time setup) Year - range error (2011 - 2100).",
                18,
                {0xDA, 0x07, 0}},
        Refused{"Year2101",
                false,
                {{Year, "2101"}},
                "(Date/time setup) Year - range error (2011 - 2100).",
                18,
                {0x35, 0x08, 0}},
        Refused{"Month13",
                false,
                {{Month, "13"}},
                "(Date/time setup) Month - range error (1 - 12).",
                20,
                {13, 0}},
        Refused{"Month0",
                false,
                {{Month, "0"}},
                "(Date/time setup) Month - range error (1 - 12).",
                18,
                {220, 7, 0, 0}},
        Refused{"Day32",
                false,
                {{Day, "32"}},
                "(Date/time setup) Day - range error (1 - 31).",
                21,
                {32, 0}},
        Refused{"Hour24",
                false,
                {{Hour, "24"}},
                "(Date/time setup) Hour - range error (0 - 23).",
                22,
                {24, 0}},
        Refused{"Minute60",
                false,
                {{Minute, "60"}},
                "(Date/time setup) Min - range error (0 - 59).",
                23,
                {60, 0}},
        Refused{"WuServer300",
                true,
                {{WuServerIp4, "300"}},
                "(WeatherUnderground) Server IP - range error (0 - 255).",
                74,
                {38, 102, 136, 44, 0}},
        Refused{"WuSendRate0",
                true,
                {{WuSendRate, "0"}},
                "(WeatherUnderground) Weather send rate - range error (1 - 60).",
                78,
                {0}},
        Refused{"WuSendRate61",
                true,
                {{WuSendRate, "61"}},
                "(WeatherUnderground) Weather send rate - range error (1 - 60).",
                78,
                {61, 0}},
        Refused{"Row1Ip256",
                true,
                With(kRow1, {{AprsServer1Ip4, "256"}}),
                kRow1Ip,
                114,
                {1, 2, 3, 0, 0, 0}},
        Refused{"Row1Port65536",
                true,
                With(kRow1, {{AprsServer1Port, "65536"}}),
                kRow1Port,
                118,
                {0, 0}},
        Refused{"Row1PortMinus1",
                true,
                With(kRow1, {{AprsServer1Port, "-1"}}),
                kRow1Port,
                118,
                {255, 255}},
        Refused{"Row2Ip",
                true,
                {{AprsServer2Ip1, "-5"},
                 {AprsServer2Ip2, "0"},
                 {AprsServer2Ip3, "0"},
                 {AprsServer2Ip4, "0"},
                 {AprsServer2Port, "1"}},
                "(APRS-IS) Server IP2 - range error (0 - 255).",
                120,
                {251, 0}},
        Refused{"Row2Port",
                true,
                {{AprsServer2Ip1, "1"},
                 {AprsServer2Ip2, "1"},
                 {AprsServer2Ip3, "1"},
                 {AprsServer2Ip4, "1"},
                 {AprsServer2Port, "70000"}},
                "(APRS-IS) Server Port 2 - range error (0 - 65535).",
                124,
                {0x70, 0x11}},
        Refused{"Row3Ip",
                true,
                {{AprsServer3Ip1, "1"},
                 {AprsServer3Ip2, "1"},
                 {AprsServer3Ip3, "1000"},
                 {AprsServer3Ip4, "1"},
                 {AprsServer3Port, "1"}},
                "(APRS-IS) Server IP3 - range error (0 - 255).",
                126,
                {1, 1, 0xE8, 0}},
        Refused{"Row3Port",
                true,
                {{AprsServer3Ip1, "1"},
                 {AprsServer3Ip2, "1"},
                 {AprsServer3Ip3, "1"},
                 {AprsServer3Ip4, "1"},
                 {AprsServer3Port, "$10000"}},
                "(APRS-IS) Server Port 3 - range error (0 - 65535).",
                130,
                {0, 0}},
        Refused{"LatitudeLowerCase",
                true,
                {{AprsLatitude, "5221.60n"}},
                "(APRS-IS) Latitude - syntax error (ex. 5221.60N).",
                132,
                Bytes(9, 0)},
        Refused{"Latitude7Chars",
                true,
                {{AprsLatitude, "5221.6N"}},
                "(APRS-IS) Latitude - syntax error (ex. 5221.60N).",
                132,
                Bytes(9, 0)},
        Refused{"LatitudeComma",
                true,
                {{AprsLatitude, "5221,60N"}},
                "(APRS-IS) Latitude - syntax error (ex. 5221.60N).",
                132,
                Bytes(9, 0)},
        Refused{"Latitude9Chars",
                true,
                {{AprsLatitude, "05221.60N"}},
                "(APRS-IS) Latitude - syntax error (ex. 5221.60N).",
                132,
                Bytes(9, 0)},
        Refused{"LatitudeEmpty",
                true,
                {{AprsLatitude, ""}},
                "(APRS-IS) Latitude - syntax error (ex. 5221.60N).",
                132,
                Bytes(9, 0)},
        Refused{"LatitudeLetterDigit",
                true,
                {{AprsLatitude, "52a1.60N"}},
                "(APRS-IS) Latitude - syntax error (ex. 5221.60N).",
                132,
                Bytes(9, 0)},
        // eight characters, but one outside ISO-8859-1 (a fullwidth N)
        Refused{"LatitudeWideN",
                true,
                {{AprsLatitude, "5221.60\xEF\xBC\xAE"}},
                "(APRS-IS) Latitude - syntax error (ex. 5221.60N).",
                132,
                Bytes(9, 0)},
        Refused{"Longitude8Chars",
                true,
                {{AprsLongitude, "1653.63E"}},
                "(APRS-IS) Longitude - syntax error (ex. 01653.63E).",
                141,
                Bytes(10, 0)},
        Refused{"LongitudeLowerCase",
                true,
                {{AprsLongitude, "01653.63e"}},
                "(APRS-IS) Longitude - syntax error (ex. 01653.63E).",
                141,
                Bytes(10, 0)},
        Refused{"LongitudeNorth",
                true,
                {{AprsLongitude, "01653.63N"}},
                "(APRS-IS) Longitude - syntax error (ex. 01653.63E).",
                141,
                Bytes(10, 0)},
        Refused{"CommentTab",
                true,
                {{AprsComment, "a\tb"}},
                "(APRS-IS) Comment - forbidden characters.",
                151,
                {'a', '\t', 'b', 0}},
        Refused{"CommentLatin1Letter",
                true,
                {{AprsComment, "caf\xC3\xA9"}},
                "(APRS-IS) Comment - forbidden characters.",
                151,
                {'c', 'a', 'f', 0xE9, 0}},
        Refused{"CommentDelete",
                true,
                {{AprsComment, "\x7F"}},
                "(APRS-IS) Comment - forbidden characters.",
                151,
                {0x7F, 0}},
        Refused{"AprsSendRate0",
                true,
                {{AprsSendRate, "0"}},
                "(APRS-IS) Weather send rate - range error (1 - 60).",
                216,
                {0, 0}},
        Refused{"AprsSendRate61",
                true,
                {{AprsSendRate, "61"}},
                "(APRS-IS) Weather send rate - range error (1 - 60).",
                216,
                {61, 0}},
        // A character the image cannot hold is refused, never replaced by another one.
        Refused{"StationIdEuro",
                true,
                {{WuStationId, "WS\xE2\x82\xAC"}},
                "(WeatherUnderground) Station ID - forbidden characters.",
                24,
                Bytes(25, 0)},
        Refused{"StationIdBadUtf8",
                true,
                {{WuStationId, "\xFF"}},
                "(WeatherUnderground) Station ID - forbidden characters.",
                24,
                Bytes(25, 0)},
        Refused{"WuPasswordOmega",
                true,
                {{WuPassword, "\xCE\xA9mega"}},
                "(WeatherUnderground) Password - forbidden characters.",
                49,
                Bytes(25, 0)},
        Refused{"UsernameEmoji",
                true,
                {{AprsUsername, "\xF0\x9F\x98\x80"}},
                "(APRS-IS) Username - forbidden characters.",
                80,
                Bytes(17, 0)},
        Refused{"AprsPasswordOverlong",
                true,
                {{AprsPassword, "\xC0\xB0"}},
                "(APRS-IS) Password - forbidden characters.",
                97,
                Bytes(17, 0)},
        Refused{"CommentEuro",
                true,
                {{AprsComment, "5\xE2\x82\xAC"}},
                "(APRS-IS) Comment - forbidden characters.",
                151,
                Bytes(65, 0)},
        // A text longer than its field is refused, never cut and never written past the field.
        Refused{"StationId25",
                true,
                {{WuStationId, k24 + "Y"}},
                "(WeatherUnderground) Station ID - too long (max 24 characters).",
                24,
                Bytes(25, 0)},
        Refused{"WuPassword25",
                true,
                {{WuPassword, k24 + "Y"}},
                "(WeatherUnderground) Password - too long (max 24 characters).",
                49,
                Bytes(25, 0)},
        Refused{"Username17",
                true,
                {{AprsUsername, "ABCDEFGHIJKLMNOPQ"}},
                "(APRS-IS) Username - too long (max 16 characters).",
                80,
                Bytes(17, 0)},
        Refused{"AprsPassword17",
                true,
                {{AprsPassword, "ABCDEFGHIJKLMNOPQ"}},
                "(APRS-IS) Password - too long (max 16 characters).",
                97,
                Bytes(17, 0)},
        Refused{"Comment65",
                true,
                {{AprsComment, k64 + "4"}},
                "(APRS-IS) Comment - too long (max 64 characters).",
                151,
                Bytes(66, 0)}),
    [](const auto& info) { return std::string(info.param.name); });

// A zero character would end the stored text where the device and a later read see it, so every
// text field refuses it like a character outside ISO-8859-1: wherever it stands, the text is
// otherwise valid, and the field stays all zero.
TEST_F(BuildTest, ZeroCharacterInAnyTextFieldIsForbidden) {
    // Counts the fields that were really tried, since a loop that matched nothing would pass
    // without testing anything.
    int checked = 0;
    for (const ConfigField& field : kConfigFields) {
        if (field.kind != FieldKind::Text && field.kind != FieldKind::Comment &&
            field.kind != FieldKind::Position) {
            continue;
        }
        // A position must match its own syntax, so its default text serves as the valid one. The
        // other fields take a plain text short enough for each of them.
        const std::string valid =
            field.kind == FieldKind::Position ? DefaultFormFields().Text(*field.id) : "N0CALL";
        // Start, middle and end of the text. At the end the zero is easiest to miss, because the
        // stored bytes would look just like the valid text with its normal ending.
        for (const std::size_t at : {std::size_t{0}, std::size_t{3}, valid.size()}) {
            SCOPED_TRACE(std::string(field.name) + ", zero at " + std::to_string(at));
            fields = DefaultFormFields();
            fields.Text(*field.id) = valid;
            // Shows that the zero alone causes the refusal below. It also leaves the field filled,
            // so the all-zero check at the end proves that the failing build cleared it.
            ASSERT_TRUE(Build()) << "the text without the zero must be accepted";
            // Inserted by count and character, because a C string literal would end at the zero
            // and add nothing.
            fields.Text(*field.id).insert(at, 1, '\0');
            dialogs.boxes.clear();

            EXPECT_FALSE(Build());

            // Comparing the whole list checks the number of boxes together with their kind, text
            // and caption.
            EXPECT_EQ(dialogs.boxes,
                      (std::vector<ShownBox>{{ShownBox::Kind::Information,
                                              text::English(FieldMessage(field)), "Information"}}));
            EXPECT_EQ(Slice(image, field.offset, field.width), Bytes(field.width, 0));
        }
        ++checked;
    }
    // A new text field in the table makes this fail, so whoever adds one has to confirm that it is
    // covered here.
    EXPECT_EQ(checked, 7);  // station ID, both passwords, user name, latitude, longitude, comment
}

// The first four pairs list the later field first, so the expected message can only come from the
// build's own order and not from the order of the edits. In the last pair the netmask "abc" would
// raise a conversion error if it were reached.
TEST_F(BuildTest, FirstFailingFieldInProcessingOrderWins) {
    struct Pair {
        FieldTexts edits;  // two bad fields
        std::string message;
    };
    const Pair pairs[] = {
        {{{DeviceGateway4, "256"}, {DeviceNetmask1, "256"}},
         "(Device setup) Device netmask - range error (0 - 255)."},
        {{{AprsSendRate, "0"}, {WuSendRate, "0"}},
         "(WeatherUnderground) Weather send rate - range error (1 - 60)."},
        {{{AprsComment, "\t"}, {AprsLatitude, "x"}},
         "(APRS-IS) Latitude - syntax error (ex. 5221.60N)."},
        {{{AprsLongitude, "x"}, {WuStationId, k24 + "Y"}},
         "(WeatherUnderground) Station ID - too long (max 24 characters)."},
        // a later field's text is not even converted once an earlier one has failed
        {{{DeviceIp1, "256"}, {DeviceNetmask1, "abc"}},
         "(Device setup) Device IP - range error (0 - 255)."},
    };
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(pair.message);
        // Without a fresh form, the bad values of the previous pair would still be there and could
        // fail first.
        fields = DefaultFormFields();
        dialogs.boxes.clear();
        Set(pair.edits);
        EXPECT_FALSE(Build());
        ASSERT_EQ(dialogs.boxes.size(), 1u);
        EXPECT_EQ(dialogs.boxes[0].text, pair.message);
    }
}

TEST_F(BuildTest, FailureKeepsTheFieldsBeforeAndClearsTheRest) {
    // Fills the image first, so that the zeros expected below must come from the failing build and
    // not from the fixture's empty image. The latitude at 132, for example, holds 5221.60N at this
    // point.
    ASSERT_TRUE(Build());
    fields.Text(WuSendRate) = "0";
    EXPECT_FALSE(Build());
    EXPECT_EQ(Slice(image, 6, 4), (Bytes{192, 168, 2, 2}));
    EXPECT_EQ(Slice(image, 74, 4), (Bytes{38, 102, 136, 125}));
    // 85 bytes from 132 run to 216: latitude, longitude, comment and the APRS-IS send rate.
    EXPECT_EQ(Slice(image, 132, 85), Bytes(85, 0));  // nothing after the failing field
}

// ---- conversion errors ------------------------------------------------------------------

struct NotANumber {
    const char* name;
    bool clockChecked;
    FieldTexts edits;
    // Given exactly as typed, spaces included, because the error quotes the text untrimmed: "7 "
    // gives '7 ' is not a valid integer value.
    std::string text;  // the failing field's text, as it appears in the error
    std::size_t offset;
    // Some rows start before the failing field to show both sides: TrailingSpace begins at 4 with
    // the two combo bytes and ends with the zero of the device IP that was not stored.
    Bytes stored;  // the failing field is not stored, the fields before it are
};

class BuildConversionError : public BuildTest, public ::testing::WithParamInterface<NotANumber> {};

TEST_P(BuildConversionError, RaisesWithTheTextAndShowsNoBox) {
    const NotANumber& row = GetParam();
    fields.usePcClock = row.clockChecked;
    Set(row.edits);
    // Caught by hand and not with EXPECT_THROW because the message is checked too. FAIL() is
    // reached only if Build() returns normally; any other exception type passes this handler and
    // fails the test.
    try {
        Build();
        FAIL() << "no conversion error";
    } catch (const EConvertError& error) {
        EXPECT_EQ(std::string(error.what()), "'" + row.text + "' is not a valid integer value");
    }
    // The error goes to the caller as an exception and is not turned into a box, unlike a value
    // out of range.
    EXPECT_TRUE(dialogs.boxes.empty());
    EXPECT_EQ(Slice(image, row.offset, row.stored.size()), row.stored);
}

// An empty text is an error in the single boxes, but in a server row it means that the row is
// skipped. Spaces do not count as empty: SpacesInFilledRow is processed, stores 1, 2, 3, 4 and
// then fails on the port. A trailing space is refused although a leading one is accepted.
INSTANTIATE_TEST_SUITE_P(
    Texts, BuildConversionError,
    ::testing::Values(
        NotANumber{"TrailingSpace", true, {{DeviceIp1, "7 "}}, "7 ", 4, {0, 0, 0}},
        NotANumber{"Letters", true, {{DeviceIp2, "abc"}}, "abc", 6, {192, 0}},
        NotANumber{"Empty", true, {{DeviceGateway1, ""}}, "", 10, {255, 255, 255, 0, 0}},
        NotANumber{"EmptyYearWithClockClear", false, {{Year, ""}}, "", 17, {1, 0, 0}},
        NotANumber{"EmptySendRate", true, {{WuSendRate, ""}}, "", 74, {38, 102, 136, 125, 0}},
        NotANumber{"SpacesInFilledRow",
                   true,
                   With(kRow1, {{AprsServer1Port, "   "}}),
                   "   ",
                   114,
                   {1, 2, 3, 4, 0, 0}},
        NotANumber{
            "LettersInFilledRow", true, With(kRow1, {{AprsServer1Ip2, "ab"}}), "ab", 114, {1, 0}},
        NotANumber{"NonAsciiDigit", true, {{AprsSendRate, "\xD9\xA3"}}, "\xD9\xA3", 216, {0}}),
    [](const auto& info) { return std::string(info.param.name); });

// ---- APRS-IS server rows ------------------------------------------------------------------

TEST_F(BuildTest, RowWithAnyEmptyFieldIsSkippedSilently) {
    // Each line lists the five boxes that belong together, so the loops can blank one at a time: 3
    // rows by 5 boxes, 15 builds.
    const FieldId rows[3][5] = {
        {AprsServer1Ip1, AprsServer1Ip2, AprsServer1Ip3, AprsServer1Ip4, AprsServer1Port},
        {AprsServer2Ip1, AprsServer2Ip2, AprsServer2Ip3, AprsServer2Ip4, AprsServer2Port},
        {AprsServer3Ip1, AprsServer3Ip2, AprsServer3Ip3, AprsServer3Ip4, AprsServer3Port},
    };
    for (int row = 0; row < 3; ++row) {
        for (int empty = 0; empty < 5; ++empty) {
            SCOPED_TRACE("row " + std::to_string(row + 1) + ", empty field " +
                         std::to_string(empty + 1));
            // Clears the row filled in the previous pass, so only one row holds any text.
            fields = DefaultFormFields();
            for (int i = 0; i < 5; ++i) {
                // values that would fail if the row were processed
                fields.Text(rows[row][i]) = i == empty ? "" : "999999";
            }
            EXPECT_TRUE(Build());
            EXPECT_TRUE(dialogs.boxes.empty());
            // All three rows of six bytes: the skipped row leaves no partial address behind, even
            // when only its port is empty.
            EXPECT_EQ(Slice(image, 114, 18), Bytes(18, 0));
        }
    }
}

}  // namespace
}  // namespace config
