// ShowConfigImage: checksum gate, every shown field, field bounds, and the pack/unpack round trip.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "config/ConfigBuilder.h"
#include "config/ConfigView.h"
#include "tests/config/DefaultFormFields.h"
#include "tests/support/FixedClock.h"
#include "tests/support/RecordingDialogs.h"
#include "tests/support/ShownResults.h"

namespace config {
namespace {

using test::DefaultFormFields;

void Seal(ConfigImage& image) {
    StoreLittleEndian(image, 0, 2, ComputeChecksum(image));
}

bool IsDateTimeEdit(int number) {
    return number >= 13 && number <= 17;
}

TEST(ShowConfigImage, ChecksumMismatchTouchesNothing) {
    ConfigImage image{};
    image[6] = 10;  // sum 10, stored 0
    FormFields fields = DefaultFormFields();
    fields.Edit(18) = "typed by the user";
    const FormFields before = fields;

    EXPECT_FALSE(ShowConfigImage(image, fields));
    EXPECT_EQ(fields, before);
}

TEST(ShowConfigImage, ZeroImageShowsZerosAndEmptyTexts) {
    const ConfigImage image{};
    FormFields fields = DefaultFormFields();
    fields.comboBox1 = 3;
    fields.comboBox2 = 1;
    fields.checkBox1 = false;

    ASSERT_TRUE(ShowConfigImage(image, fields));

    EXPECT_EQ(fields.comboBox1, 0);
    EXPECT_EQ(fields.comboBox2, 0);
    EXPECT_FALSE(fields.checkBox1);
    const FormFields defaults = DefaultFormFields();
    for (int number = 1; number <= FormFields::kEditCount; ++number) {
        SCOPED_TRACE("Edit" + std::to_string(number));
        const bool text = number == 18 || number == 19 || number == 24 || number == 25 ||
                          (number >= 41 && number <= 43);
        if (IsDateTimeEdit(number)) {
            EXPECT_EQ(fields.Edit(number), defaults.Edit(number));
        } else {
            EXPECT_EQ(fields.Edit(number), text ? "" : "0");
        }
    }
}

TEST(ShowConfigImage, ComboValueNamingNoItemGivesNoSelection) {
    struct Row {
        std::uint8_t stationType, weatherService;
        int combo1, combo2;
    };
    for (const Row& row : {Row{5, 1, 5, 1}, Row{6, 2, -1, -1}, Row{255, 255, -1, -1},
                           Row{0, 200, 0, -1}, Row{7, 0, -1, 0}}) {
        SCOPED_TRACE(std::to_string(row.stationType) + "/" + std::to_string(row.weatherService));
        ConfigImage image{};
        image[4] = row.stationType;
        image[5] = row.weatherService;
        image[6] = 77;
        Seal(image);
        FormFields fields = DefaultFormFields();
        ASSERT_TRUE(ShowConfigImage(image, fields));
        EXPECT_EQ(fields.comboBox1, row.combo1);
        EXPECT_EQ(fields.comboBox2, row.combo2);
        EXPECT_EQ(fields.Edit(1), "77");  // unpacking goes on
    }
}

TEST(ShowConfigImage, NumbersAreUnsignedDecimal) {
    ConfigImage image{};
    image[9] = 255;
    StoreLittleEndian(image, 118, 2, 65535);
    StoreLittleEndian(image, 124, 2, 300);
    image[78] = 100;
    image[216] = 255;  // outside the checksum
    Seal(image);
    FormFields fields;
    ASSERT_TRUE(ShowConfigImage(image, fields));
    EXPECT_EQ(fields.Edit(4), "255");
    EXPECT_EQ(fields.Edit(30), "65535");
    EXPECT_EQ(fields.Edit(35), "300");
    EXPECT_EQ(fields.Edit(44), "100");
    EXPECT_EQ(fields.Edit(45), "255");
}

TEST(ShowConfigImage, TextWithoutZeroByteShowsItsWholeFieldAndNoMore) {
    struct Text {
        int edit;
        std::size_t offset, width;
        char fill;
    };
    const Text texts[] = {{18, 24, 25, 'a'}, {19, 49, 25, 'b'}, {24, 80, 17, 'c'},
                          {25, 97, 17, 'd'}, {41, 132, 9, 'e'}, {42, 141, 10, 'f'},
                          {43, 151, 65, 'g'}};
    ConfigImage image{};
    image.fill('Z');  // neighbours with no zero byte either
    for (const Text& text : texts) {
        for (std::size_t i = 0; i < text.width; ++i) {
            image[text.offset + i] = static_cast<std::uint8_t>(text.fill);
        }
    }
    Seal(image);
    FormFields fields;
    ASSERT_TRUE(ShowConfigImage(image, fields));
    for (const Text& text : texts) {
        EXPECT_EQ(fields.Edit(text.edit), std::string(text.width, text.fill))
            << "Edit" << text.edit;
    }
}

TEST(ShowConfigImage, TextsStopAtTheirZeroByteAndDecodeLatin1) {
    ConfigImage image{};
    const std::uint8_t stationId[] = {'Z', 0xFC, 'r', 'i', 'c', 'h', 0, 'x', 'y'};
    std::copy(std::begin(stationId), std::end(stationId), image.begin() + 24);
    image[80] = 0xA9;
    image[81] = 0xFF;
    image[82] = 0x80;
    const std::string comment(64, '~');
    std::copy(comment.begin(), comment.end(), image.begin() + 151);
    Seal(image);
    FormFields fields;
    ASSERT_TRUE(ShowConfigImage(image, fields));
    EXPECT_EQ(fields.Edit(18), "Z\xC3\xBCrich");
    EXPECT_EQ(fields.Edit(24), "\xC2\xA9\xC3\xBF\xC2\x80");
    EXPECT_EQ(fields.Edit(43), comment);
}

TEST(PackUnpack, NonDefaultValuesComeBackExceptDateAndTime) {
    FormFields written;
    // clang-format off
    const char* const texts[FormFields::kEditCount] = {
        "10", "0", "0", "254",                  // device IP
        "255", "255", "0", "0",                 // netmask
        "10", "0", "0", "1",                    // gateway
        "2099", "12", "31", "23", "59",         // date/time, taken from the boxes
        "Z\xC3\xBCrich-7", "p\xC3\xA4sswort",   // station id, password (ISO-8859-1 letters)
        "1", "2", "3", "4",                     // WU server
        "N0CALL-13", "\xC2\xA7" "12345",        // APRS-IS user name, password
        "57", "128", "9", "1", "14580",         // row 1
        "255", "255", "255", "255", "65535",    // row 2
        "0", "0", "0", "0", "0",                // row 3
        "0000.00S", "17959.99W", "~Zeptu wx: 1 2 3~",
        "15", "60",                             // send rates
    };
    // clang-format on
    for (int i = 0; i < FormFields::kEditCount; ++i) written.Edit(i + 1) = texts[i];
    written.comboBox1 = 4;
    written.comboBox2 = 1;
    written.checkBox1 = false;

    ConfigImage image{};
    testsupport::FixedClock clock(testsupport::kMarch2012);
    testsupport::RecordingDialogs dialogs;
    ASSERT_TRUE(testsupport::BuildShowingBoxes(written, image, clock, dialogs));

    FormFields shown = DefaultFormFields();  // date/time boxes show 2012-03-01 00:30
    shown.checkBox1 = true;
    ASSERT_TRUE(ShowConfigImage(image, shown));

    EXPECT_EQ(shown.comboBox1, 4);
    EXPECT_EQ(shown.comboBox2, 1);
    EXPECT_TRUE(shown.checkBox1);
    const FormFields defaults = DefaultFormFields();
    for (int number = 1; number <= FormFields::kEditCount; ++number) {
        EXPECT_EQ(shown.Edit(number),
                  IsDateTimeEdit(number) ? defaults.Edit(number) : written.Edit(number))
            << "Edit" << number;
    }
}

TEST(PackUnpack, ShownImagePacksToTheSameFields) {
    // What unpacking shows is accepted by packing and gives the same bytes (but stamp/date).
    FormFields fields = DefaultFormFields();
    fields.Edit(1) = " 7";
    fields.Edit(2) = "$1F";
    ConfigImage first{};
    testsupport::FixedClock clock(testsupport::kMarch2012);
    testsupport::RecordingDialogs dialogs;
    ASSERT_TRUE(testsupport::BuildShowingBoxes(fields, first, clock, dialogs));
    ASSERT_TRUE(ShowConfigImage(first, fields));
    EXPECT_EQ(fields.Edit(1), "7");
    EXPECT_EQ(fields.Edit(2), "31");

    ConfigImage second{};
    ASSERT_TRUE(testsupport::BuildShowingBoxes(fields, second, clock, dialogs));
    EXPECT_EQ(second, first);
}

}  // namespace
}  // namespace config
