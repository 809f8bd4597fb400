// The File menu's open and save without the window, and the round trip a user makes with them:
// save, change, open, write to the device, read back.
#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>

#include "commands/ConfigurationFiles.h"
#include "files/FileAccess.h"
#include "tests/commands/CommandsFixture.h"
#include "tests/support/ShownResults.h"
#include "tests/support/TempDir.h"

namespace commandstest {
namespace {

namespace fs = std::filesystem;

class ConfigurationFilesTest : public CommandsTest {
  protected:
    // Fields unlike the defaults, with both passwords and a manual date.
    config::FormFields Typed() const {
        config::FormFields fields = Defaults();
        fields.Item(FieldId::StationType) = 4;
        fields.Text(FieldId::WuStationId) = "KXYZ1";
        // The ü is outside ASCII, so the round trips also check that a file and an image keep such
        // a character unchanged.
        fields.Text(FieldId::WuPassword) = "wü-secret";
        fields.Text(FieldId::AprsPassword) = "12345";
        // The year goes with the cleared check box: 2020 differs from the 2024 of the fixed clock,
        // so a date taken from the clock by mistake would be noticed.
        fields.usePcClock = false;
        fields.Text(FieldId::Year) = "2020";
        return fields;
    }

    testsupport::TempDir files;
};

TEST_F(ConfigurationFilesTest, ASavedFileOpensToTheFieldsAsTheyWere) {
    const config::FormFields typed = Typed();
    const std::string path = files.Path("station.json");
    ASSERT_TRUE(Save(path, typed, clock, dialogs, journal));
    // An exact comparison: the file holds both passwords, so group and others must have no access,
    // and the owner needs no execute permission.
    EXPECT_EQ(fs::status(path).permissions(), fs::perms::owner_read | fs::perms::owner_write);

    // Opened over the defaults, not over the typed fields, so a value the file failed to carry
    // would come out as the default and break the comparison below.
    const auto opened = Open(path, Defaults(), clock, dialogs, journal);

    ASSERT_TRUE(opened.has_value());
    EXPECT_EQ(*opened, typed);
    EXPECT_EQ(journal.lines,
              (Lines{"Configuration saved to " + path, "Configuration loaded from " + path}));
    EXPECT_TRUE(dialogs.record.boxes.empty());
}

TEST_F(ConfigurationFilesTest, AFileWithoutDateAndTimeLeavesThemAsTheyStand) {
    const std::string path = files.Write(
        "partial.json",
        R"({"format": "zeptu-configuration", "version": 1, "aprsIs": {"username": "N0CALL"}})");
    const config::FormFields current = Typed();

    const auto opened = Open(path, current, clock, dialogs, journal);

    ASSERT_TRUE(opened.has_value());
    // Starts from the defaults and not from `current`: what the file leaves out is reset. The
    // station type 4 in `current`, for example, must not survive, whereas the clock check box and
    // the five date and time fields copied below must.
    config::FormFields expected = Defaults();
    expected.Text(FieldId::AprsUsername) = "N0CALL";
    expected.usePcClock = current.usePcClock;
    for (const FieldId id :
         {FieldId::Year, FieldId::Month, FieldId::Day, FieldId::Hour, FieldId::Minute}) {
        expected.Text(id) = current.Text(id);
    }
    EXPECT_EQ(*opened, expected);
}

TEST_F(ConfigurationFilesTest, AnImageSavesPackedAndOpensAsAReadShowsIt) {
    const config::FormFields typed = Typed();
    // The ending chooses the format: the same call that writes JSON for a .json name writes the
    // packed image for .bin.
    const std::string path = files.Path("station.bin");
    ASSERT_TRUE(Save(path, typed, clock, dialogs, journal));
    // The limit is twice the expected size, so a file that came out somewhat too long would still
    // be read and then be caught by the size check.
    const auto image = files::ReadSmallFile(path, 4096);
    ASSERT_TRUE(image);
    EXPECT_EQ(image->size(), 2048u);

    const config::FormFields current = Defaults();
    const auto opened = Open(path, current, clock, dialogs, journal);

    ASSERT_TRUE(opened.has_value());
    config::ConfigImage packed{};
    std::copy(image->begin(), image->end(), packed.begin());
    // Opening an image follows the same rule as reading the device: its values are laid over the
    // current fields, and the rest stays.
    EXPECT_EQ(*opened, Shown(packed, current));
    EXPECT_EQ(opened->Text(FieldId::WuPassword), "wü-secret");
    EXPECT_EQ(opened->Text(FieldId::Year), current.Text(FieldId::Year))
        << "a read does not show the date";
}

TEST_F(ConfigurationFilesTest, FieldsTheWindowRefusesAreNotSaved) {
    config::FormFields fields = Typed();
    // One above the top of the range 1 to 60, so this also pins down the upper bound.
    fields.Text(FieldId::AprsSendRate) = "61";
    const std::string path = files.Path("bad.json");

    EXPECT_FALSE(Save(path, fields, clock, dialogs, journal));

    EXPECT_EQ(
        dialogs.record.boxes,
        (std::vector<Box>{{Box::Kind::Information,
                           "(APRS-IS) Weather send rate - range error (1 - 60).", "Information"}}));
    // The refusal must come before the file is created; an empty or partial file left behind would
    // fail here.
    EXPECT_FALSE(fs::exists(path));
    EXPECT_TRUE(journal.lines.empty());
}

TEST_F(ConfigurationFilesTest, AFileThatFailsACheckChangesNothingAndSaysWhyOnce) {
    // The rows fail for different reasons: broken syntax, a wrong image size, an address part of
    // 300 where 255 is the most, and a number of 500000 digits.
    const std::pair<std::string, std::string> badFiles[] = {
        {"broken.json", "{"},
        {"short.bin", std::string(10, 'x')},
        {"range.json", R"({"format": "zeptu-configuration", "version": 1,
                           "device": {"ip": "300.1.1.1"}})"},
        // The box is the reader's refusal, which never quotes the number.
        {"huge-number.json", R"({"format": "zeptu-configuration", "version": 1,
                                 "aprsIs": {"sendRate": )" +
                                 std::string(500000, '9') + "}}"},
    };
    for (const auto& [name, content] : badFiles) {
        dialogs.record.boxes.clear();
        const std::string path = files.Write(name, content);
        EXPECT_FALSE(Open(path, Typed(), clock, dialogs, journal)) << name;
        // Stops the test if there is not exactly one box, since the following lines read the first
        // element.
        ASSERT_EQ(dialogs.record.boxes.size(), 1u) << name;
        EXPECT_EQ(dialogs.record.boxes[0].caption, "Open configuration");
        EXPECT_EQ(dialogs.record.boxes[0].text.rfind(path + ": ", 0), 0u)
            << dialogs.record.boxes[0].text;
        // Leaves 200 characters for the reason after the path. If the huge number were quoted, the
        // text would be about 500000 characters long.
        EXPECT_LE(dialogs.record.boxes[0].text.size(), path.size() + 200) << name;
    }
    EXPECT_TRUE(journal.lines.empty());
}

// The window words a refusal through its translation: the refusal's own words are translated,
// but what it quotes (the file's path, a key, the JSON reader's reason) never is. Here every
// phrase is "translated" to capitals, and a path holding "%1" is not taken for a placeholder.
TEST_F(ConfigurationFilesTest, ARefusalIsTranslatedButThePathAndTheKeyAreNot) {
    const text::Translate capitals = [](const text::Phrase& phrase) {
        std::string words(phrase.source);
        // toupper is undefined for negative values other than EOF, and a plain char can be
        // negative, hence the step through unsigned char.
        for (char& c : words) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
        return words;
    };
    struct Row {
        const char* name;
        std::string content;  // nothing: a folder
        std::string words;    // after "<path>: "
    };
    // Capitals mark what went through the translation: the key "device.ip" and the reader's reason
    // in brackets stay in lower case, while the words around them do not. The "%1" in the names
    // would be replaced if a path already inserted were searched for placeholders again.
    const Row rows[] = {
        {"%1 range.json",
         R"({"format": "zeptu-configuration", "version": 1, "device": {"ip": "300.1.1.1"}})",
         "device.ip: (DEVICE SETUP) DEVICE IP - RANGE ERROR (0 - 255)."},
        {"%1 broken.json", "{",
         "CONFIGURATION FILE: NOT VALID JSON AT LINE 1, COLUMN 2 (syntax error while parsing "
         "object key - unexpected end of input; expected string literal)"},
        {"%1 short.bin", std::string(10, 'x'),
         "NOT A CONFIGURATION IMAGE: 10 BYTES, AN IMAGE HAS 2048"},
        {"%1 folder.json", "", "NOT A REGULAR FILE"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        std::string path = files.Path(row.name);
        // Empty content stands for the folder case. It has a .json name, so it is refused for what
        // it is and not for its ending.
        if (row.content.empty()) {
            fs::create_directory(path);
        } else {
            path = files.Write(row.name, row.content);
        }
        // Calls the command directly and not through Open, because the error itself is needed:
        // Open would turn it into a box and discard it.
        const commands::OpenedConfiguration opened =
            commands::OpenConfigurationFile(path, Typed(), clock, journal);
        ASSERT_FALSE(opened);
        EXPECT_EQ(commands::RefusalText(opened.Error(), capitals), path + ": " + row.words);
        EXPECT_EQ(text::Worded(opened.Error().caption, capitals), "OPEN CONFIGURATION");
    }
}

// Save, change the fields, open, write to the device, read back: the fields are what was saved.
TEST_F(ConfigurationFilesTest, ASavedConfigurationGoesToTheDeviceAndComesBack) {
    Plug();
    const config::FormFields saved = Typed();
    const std::string path = files.Path("station.json");
    ASSERT_TRUE(Save(path, saved, clock, dialogs, journal));

    // Station and password are changed before opening, so finding the old values later proves that
    // the file replaced them.
    config::FormFields changed = saved;
    changed.Text(FieldId::WuStationId) = "OTHER";
    changed.Text(FieldId::WuPassword) = "other";
    const auto opened = Open(path, changed, clock, dialogs, journal);
    ASSERT_TRUE(opened.has_value());
    ASSERT_EQ(Write(Context(), *opened).outcome, commands::Outcome::Success);

    // Without a callback nothing is displayed, but the fields still come back in the result.
    const commands::ReadResult read = Read(Context(), Defaults(), commands::ShowFields{});
    // The device holds the very image the saved fields pack to, and a read shows them.
    config::ConfigImage expected{};
    // Packed from the fields that were saved, not from those that were opened, so a loss in the
    // file, in the write or in the read would each show up as a difference.
    ASSERT_TRUE(testsupport::BuildShowingBoxes(saved, expected, clock, dialogs.record));
    EXPECT_EQ(read.image, expected);
    ASSERT_TRUE(read.fields.has_value());
    // Laid over the defaults, as in the read above. The typed year 2020 is therefore not expected
    // back, because a read does not show the date.
    EXPECT_EQ(*read.fields, Shown(expected, Defaults()));
    EXPECT_EQ(read.fields->Text(FieldId::WuStationId), "KXYZ1");
    EXPECT_EQ(read.fields->Text(FieldId::WuPassword), "wü-secret");
}

}  // namespace
}  // namespace commandstest
