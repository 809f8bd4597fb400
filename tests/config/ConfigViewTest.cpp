// ShowConfigImage: checksum gate, every shown field, field bounds, and the pack/unpack round trip.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>

#include "config/ConfigBuilder.h"
#include "config/ConfigFields.h"
#include "config/ConfigView.h"
#include "tests/config/DefaultFormFields.h"
#include "tests/support/FixedClock.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/ShownResults.h"

namespace config {
namespace {

using test::DefaultFormFields;
using enum FieldId;

// Call this after the last change to bytes 2 to 214; a later change there makes ShowConfigImage
// return false. Bytes from 215 on may change freely.
void Seal(ConfigImage& image) {
    StoreLittleEndian(image, 0, 2, ComputeChecksum(image));
}

// Picks out the boxes that ShowConfigImage must leave as they were, whatever bytes 18 to 23 hold.
bool IsDateOrTime(FieldId id) {
    return std::find(kClockFields.begin(), kClockFields.end(), id) != kClockFields.end();
}

TEST(ShowConfigImage, ChecksumMismatchTouchesNothing) {
    ConfigImage image{};
    image[6] = 10;  // sum 10, stored 0
    FormFields fields = DefaultFormFields();
    fields.Text(WuStationId) = "typed by the user";
    // Taken after the edit above, so the comparison covers the typed text and the whole rest of
    // the form.
    const FormFields before = fields;

    EXPECT_FALSE(ShowConfigImage(image, fields));
    EXPECT_EQ(fields, before);
}

TEST(ShowConfigImage, ZeroImageShowsZerosAndEmptyTexts) {
    const ConfigImage image{};
    FormFields fields = DefaultFormFields();
    // The selections start away from 0, so the zeros expected below can only come from the image.
    fields.Item(StationType) = 3;
    fields.Item(WeatherService) = 1;
    // Unpacking must not touch this flag. Here it has to stay false; the round trip below starts
    // it at true and expects true.
    fields.usePcClock = false;

    ASSERT_TRUE(ShowConfigImage(image, fields));

    EXPECT_EQ(fields.Item(StationType), 0);
    EXPECT_EQ(fields.Item(WeatherService), 0);
    EXPECT_FALSE(fields.usePcClock);
    const FormFields defaults = DefaultFormFields();
    // These fields hold characters, so a zero first byte means an empty text. The other shown
    // boxes hold numbers and read "0".
    const FieldId texts[] = {WuStationId,  WuPassword,    AprsUsername, AprsPassword,
                             AprsLatitude, AprsLongitude, AprsComment};
    for (const FieldId id : kTextFields) {
        SCOPED_TRACE(FieldName(id));
        const bool text = std::find(std::begin(texts), std::end(texts), id) != std::end(texts);
        if (IsDateOrTime(id)) {
            // The image's date and time bytes are all zero here, so a box that took its value from
            // them would no longer match the default.
            EXPECT_EQ(fields.Text(id), defaults.Text(id));
        } else {
            EXPECT_EQ(fields.Text(id), text ? "" : "0");
        }
    }
}

TEST(ShowConfigImage, ComboValueNamingNoItemGivesNoSelection) {
    struct Row {
        std::uint8_t stationType, weatherService;
        int combo1, combo2;
    };
    // The rows lie on both sides of each box's last item: 5 still selects in the first box and 6
    // does not, 1 still selects in the second and 2 does not. The last two rows check that one
    // box's bad value does not disturb the other.
    for (const Row& row : {Row{5, 1, 5, 1}, Row{6, 2, -1, -1}, Row{255, 255, -1, -1},
                           Row{0, 200, 0, -1}, Row{7, 0, -1, 0}}) {
        // Adding to_string keeps the bytes readable as numbers; streamed directly they would print
        // as characters.
        SCOPED_TRACE(std::to_string(row.stationType) + "/" + std::to_string(row.weatherService));
        ConfigImage image{};
        image[4] = row.stationType;
        image[5] = row.weatherService;
        // Byte 6 follows the two combo bytes, so seeing it in the form proves that a value without
        // an item does not end the unpacking.
        image[6] = 77;
        Seal(image);
        FormFields fields = DefaultFormFields();
        ASSERT_TRUE(ShowConfigImage(image, fields));
        EXPECT_EQ(fields.Item(StationType), row.combo1);
        EXPECT_EQ(fields.Item(WeatherService), row.combo2);
        EXPECT_EQ(fields.Text(DeviceIp1), "77");  // unpacking goes on
    }
}

TEST(ShowConfigImage, NumbersAreUnsignedDecimal) {
    ConfigImage image{};
    // Byte 9 is the fourth octet of the address that starts at offset 6. Read as a signed byte, it
    // would show -1 instead of 255.
    image[9] = 255;
    StoreLittleEndian(image, 118, 2, 65535);
    // 300 is stored as 44 and 1, so reading one byte only, or the two in the wrong order, gives
    // another number.
    StoreLittleEndian(image, 124, 2, 300);
    image[78] = 100;
    image[216] = 255;  // outside the checksum
    Seal(image);
    FormFields fields;
    ASSERT_TRUE(ShowConfigImage(image, fields));
    EXPECT_EQ(fields.Text(DeviceIp4), "255");
    EXPECT_EQ(fields.Text(AprsServer1Port), "65535");
    EXPECT_EQ(fields.Text(AprsServer2Port), "300");
    EXPECT_EQ(fields.Text(WuSendRate), "100");
    EXPECT_EQ(fields.Text(AprsSendRate), "255");
}

// Each field gets its own letter, and several are direct neighbours: WuStationId ends at byte 48
// and WuPassword starts at 49. Reading one byte too far adds a 'b' to the 'a' text, or a 'Z' where
// no other text follows.
TEST(ShowConfigImage, TextWithoutZeroByteShowsItsWholeFieldAndNoMore) {
    struct Text {
        FieldId id;
        std::size_t offset, width;
        char fill;
    };
    const Text texts[] = {{WuStationId, 24, 25, 'a'},  {WuPassword, 49, 25, 'b'},
                          {AprsUsername, 80, 17, 'c'}, {AprsPassword, 97, 17, 'd'},
                          {AprsLatitude, 132, 9, 'e'}, {AprsLongitude, 141, 10, 'f'},
                          {AprsComment, 151, 65, 'g'}};
    ConfigImage image{};
    // The fill must come before the field letters, which overwrite parts of it. It also puts 'Z'
    // into the combo and number bytes, which does not make unpacking fail.
    image.fill('Z');  // neighbours with no zero byte either
    for (const Text& text : texts) {
        for (std::size_t i = 0; i < text.width; ++i) {
            image[text.offset + i] = static_cast<std::uint8_t>(text.fill);
        }
    }
    // Replaces the 'Z' bytes at 0 and 1 with the real sum; without this the image would be
    // rejected.
    Seal(image);
    FormFields fields;
    ASSERT_TRUE(ShowConfigImage(image, fields));
    for (const Text& text : texts) {
        EXPECT_EQ(fields.Text(text.id), std::string(text.width, text.fill)) << FieldName(text.id);
    }
}

TEST(ShowConfigImage, TextsStopAtTheirZeroByteAndDecodeLatin1) {
    ConfigImage image{};
    // The zero byte at index 6 ends the text, so "xy" behind it must not be shown although it lies
    // inside the 25-byte field.
    const std::uint8_t stationId[] = {'Z', 0xFC, 'r', 'i', 'c', 'h', 0, 'x', 'y'};
    std::copy(std::begin(stationId), std::end(stationId), image.begin() + 24);
    // Each Latin-1 byte from 0x80 up becomes two UTF-8 bytes: 0xA9 gives C2 A9, 0xFF gives C3 BF
    // and 0x80 gives C2 80. Byte 83 is still zero and ends the text.
    image[80] = 0xA9;
    image[81] = 0xFF;
    image[82] = 0x80;
    // 64 characters fill bytes 151 to 214 and leave byte 215 as the zero byte, the longest comment
    // that still has one in its 65-byte field.
    const std::string comment(64, '~');
    std::copy(comment.begin(), comment.end(), image.begin() + 151);
    Seal(image);
    FormFields fields;
    ASSERT_TRUE(ShowConfigImage(image, fields));
    EXPECT_EQ(fields.Text(WuStationId), "Z\xC3\xBCrich");
    EXPECT_EQ(fields.Text(AprsUsername), "\xC2\xA9\xC3\xBF\xC2\x80");
    EXPECT_EQ(fields.Text(AprsComment), comment);
}

TEST(PackUnpack, NonDefaultValuesComeBackExceptDateAndTime) {
    FormFields written;
    // clang-format off
    const char* const texts[kTextFieldCount] = {  // in the order of kTextFields
        "10", "0", "0", "254",                  // device IP
        "255", "255", "0", "0",                 // netmask
        "10", "0", "0", "1",                    // gateway
        "2099", "12", "31", "23", "59",         // date/time, taken from the boxes
        "Z\xC3\xBCrich-7", "p\xC3\xA4sswort",   // station id, password (ISO-8859-1 letters)
        "1", "2", "3", "4",                     // WU server
        "15",                                   // WU send rate
        "N0CALL-13", "\xC2\xA7" "12345",        // APRS-IS user name, password
        "57", "128", "9", "1", "14580",         // row 1
        "255", "255", "255", "255", "65535",    // row 2
        "0", "0", "0", "0", "0",                // row 3
        "0000.00S", "17959.99W", "~Zeptu wx: 1 2 3~",
        "60",                                   // APRS-IS send rate
    };
    // clang-format on
    for (std::size_t i = 0; i < kTextFieldCount; ++i) written.Text(kTextFields[i]) = texts[i];
    written.Item(StationType) = 4;
    written.Item(WeatherService) = 1;
    written.usePcClock = false;

    ConfigImage image{};
    testsupport::FixedClock clock(testsupport::kMarch2012);
    testsupport::RecordingDialogs dialogs;
    // No Seal call follows: the build itself has to leave a matching checksum, or ShowConfigImage
    // below returns false.
    ASSERT_TRUE(testsupport::BuildShowingBoxes(written, image, clock, dialogs));

    // These dates differ from the 2099-12-31 23:59 that was packed, so a date taken from the image
    // would be noticed.
    FormFields shown = DefaultFormFields();  // date/time boxes show 2012-03-01 00:30
    // Set opposite to the value in the packed form, so copying or resetting the flag would show.
    shown.usePcClock = true;
    ASSERT_TRUE(ShowConfigImage(image, shown));

    EXPECT_EQ(shown.Item(StationType), 4);
    EXPECT_EQ(shown.Item(WeatherService), 1);
    EXPECT_TRUE(shown.usePcClock);
    const FormFields defaults = DefaultFormFields();
    for (const FieldId id : kTextFields) {
        // Date and time boxes are compared with what the form showed before unpacking, all others
        // with what was packed.
        EXPECT_EQ(shown.Text(id), IsDateOrTime(id) ? defaults.Text(id) : written.Text(id))
            << FieldName(id);
    }
}

TEST(PackUnpack, ShownImagePacksToTheSameFields) {
    // What unpacking shows is accepted by packing and gives the same bytes (but stamp/date).
    FormFields fields = DefaultFormFields();
    // Two spellings that packing accepts but unpacking never produces: a leading space, and
    // hexadecimal, where $1F is 1 * 16 + 15 = 31.
    fields.Text(DeviceIp1) = " 7";
    fields.Text(DeviceIp2) = "$1F";
    ConfigImage first{};
    testsupport::FixedClock clock(testsupport::kMarch2012);
    testsupport::RecordingDialogs dialogs;
    ASSERT_TRUE(testsupport::BuildShowingBoxes(fields, first, clock, dialogs));
    // Unpacks into the same form that was packed, so the plain decimal texts replace the typed
    // ones and become the input of the second build.
    ASSERT_TRUE(ShowConfigImage(first, fields));
    EXPECT_EQ(fields.Text(DeviceIp1), "7");
    EXPECT_EQ(fields.Text(DeviceIp2), "31");

    ConfigImage second{};
    ASSERT_TRUE(testsupport::BuildShowingBoxes(fields, second, clock, dialogs));
    // Compares the whole image, so the respelled octets must pack to the same bytes 7 and 31, and
    // the checksum must agree as well. Both builds are given the same clock object.
    EXPECT_EQ(second, first);
}

}  // namespace
}  // namespace config
