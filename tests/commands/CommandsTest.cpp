// The commands as every front end calls them, against the emulated Zeptu through real hidapi:
// each outcome with its log lines, boxes, shown fields and result, in the order the user meets
// them.
#include <gtest/gtest.h>

#include <tuple>

#include "tests/commands/CommandsFixture.h"
#include "tests/support/ShownResults.h"
#include "tests/support/TempDir.h"

namespace commandstest {
namespace {

using commands::Outcome;

class CommandFiles : public CommandsTest {
  protected:
    // Builds the name without creating anything, so it also serves for a file that has to be
    // missing.
    std::string Path(const std::string& name) const { return files.Path(name); }

    // A file of `size` bytes that differ from one another.
    std::string WriteFile(const std::string& name, std::size_t size) {
        std::string content(size, '\0');
        // The cast keeps the low 8 bits: i = 0 gives 1, i = 1 gives 8, i = 37 gives 260, stored as
        // 4. As 7 is odd, the values run through 256 different bytes before they repeat, so
        // neighbouring pages differ.
        for (std::size_t i = 0; i < size; ++i) content[i] = static_cast<char>(i * 7 + 1);
        return files.Write(name, content);
    }

    testsupport::TempDir files;
};

// ---- Write ------------------------------------------------------------------------------------

TEST_F(CommandsTest, WriteWithAFieldOutOfRangeShowsItsMessageAndLooksForNoDevice) {
    // The device is present although the write is refused: with none plugged in, the empty request
    // list at the end would prove nothing.
    Plug();
    config::FormFields fields = Defaults();
    // One above the top of the range 0 to 255. The other fields are the defaults, which pack
    // without complaint in the other write tests, so this is the one reason for the refusal.
    fields.Text(FieldId::DeviceIp1) = "256";

    const commands::WriteResult result = Write(Context(), fields);

    EXPECT_EQ(result.outcome, Outcome::Refused);
    EXPECT_EQ(
        dialogs.record.boxes,
        (std::vector<Box>{{Box::Kind::Information,
                           "(Device setup) Device IP - range error (0 - 255).", "Information"}}));
    // Not even the "found" line is logged, which shows that the fields are checked before the
    // search for the device begins.
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_TRUE(model.Requests().empty());
}

TEST_F(CommandsTest, WriteOfATextThatIsNoNumberEndsInTheStandardErrorDisplay) {
    Plug();
    const std::pair<const char*, const char*> rows[] = {
        {"abc", "'abc' is not a valid integer value."},
        {"", "'' is not a valid integer value."},
        {"1 ", "'1 ' is not a valid integer value."},
    };
    for (const auto& [text, shownText] : rows) {
        // The recorder accumulates, so it is emptied for each row to let the comparison below
        // expect exactly one box. The message quotes the text as typed, including the trailing
        // space of "1 ".
        dialogs.record.boxes.clear();
        config::FormFields fields = Defaults();
        fields.Text(FieldId::WuSendRate) = text;
        EXPECT_EQ(Write(Context(), fields).outcome, Outcome::Refused);
        EXPECT_EQ(dialogs.record.boxes, (std::vector<Box>{{Box::Kind::Error, shownText, ""}}));
    }
    // Checked once after the loop, since the journal and the request list are not cleared between
    // rows and so cover the three writes together.
    EXPECT_TRUE(journal.lines.empty());
    EXPECT_TRUE(model.Requests().empty());
}

TEST_F(CommandsTest, WriteSendsThe64PagesOfTheImagePackedFromTheFields) {
    Plug();
    config::FormFields fields = Defaults();
    fields.Text(FieldId::WuStationId) = "KXYZ1";
    config::ConfigImage expected{};
    // Packed with the same fixed clock that Context() hands to the command, so both images are
    // made from the same moment and can be compared byte for byte.
    ASSERT_TRUE(testsupport::BuildShowingBoxes(fields, expected, clock, dialogs.record));

    const commands::WriteResult result = Write(Context(), fields);

    EXPECT_EQ(result.outcome, Outcome::Success);
    EXPECT_EQ(result.pagesDone, 64u);
    EXPECT_EQ(journal.lines,
              Concat({{kFound}, PageLines("Page written: ", 1, 64, 64), {"Eeprom write success"}}));
    EXPECT_EQ(model.GetEeprom(), expected);
    // Compares the complete request list, so it also shows that a write sends nothing besides its
    // 64 pages, such as the version query that follows a read.
    EXPECT_EQ(Requests(), PageRequests(device::kCmdEepromWrite, 64));
}

// ---- Read -------------------------------------------------------------------------------------

TEST_F(CommandsTest, ReadShowsTheStoredValuesBeforeItsVerdictThenTheFirmwareVersion) {
    Plug();
    const config::ConfigImage image = StoredConfiguration();
    model.SetEeprom(image);
    config::FormFields current = Defaults();
    // Sets the clock check box and the year to values unlike the defaults, so that the later
    // checks can tell "left as it was" from "reset to the default".
    current.usePcClock = false;
    current.Text(FieldId::Year) = "2020";

    const commands::ReadResult result = Read(Context(), current, Show());

    // The found line appears twice because the version query after the read looks for the device
    // again.
    const Lines lines =
        Concat({{kFound}, PageLines("Page read: ", 1, 64, 64), {kReadSuccess, kFound}});
    EXPECT_EQ(journal.lines, lines);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0], Shown(image, current));
    EXPECT_EQ(shown[0].Text(FieldId::WuSendRate), "255");
    EXPECT_EQ(shown[0].Text(FieldId::Year), "2020");  // the date fields and the check box stay
    EXPECT_FALSE(shown[0].usePcClock);
    // The fields are shown before the verdict line; the version box comes last.
    const auto& events = journal.events;
    // Gives the index of the first matching event, or the number of events if there is none. If
    // "fields shown" were missing, the sum below would be one more than that number, which no
    // index can equal, so the check would fail.
    const auto at = [&](const std::string& event) {
        return std::find(events.begin(), events.end(), event) - events.begin();
    };
    // The two events must be neighbours: nothing may be logged or shown between the fields and the
    // verdict.
    EXPECT_EQ(at("fields shown") + 1, at("line " + kReadSuccess));
    EXPECT_EQ(events.back(), "box Firmware version: 1.03");
    EXPECT_EQ(dialogs.record.boxes, std::vector<Box>{kVersionBox});

    EXPECT_EQ(result.outcome, Outcome::Success);
    EXPECT_EQ(result.pagesRead, 64u);
    EXPECT_EQ(result.image, image);
    EXPECT_EQ(result.fields, shown[0]);
    ASSERT_TRUE(result.version);
    // The version is a plain number with two decimals implied: 103 is what the box shows as 1.03.
    EXPECT_EQ(*result.version, 103u);
}

TEST_F(CommandsTest, ReadWithAChecksumMismatchShowsNothingButStillAsksForTheVersion) {
    Plug();
    config::ConfigImage image = StoredConfiguration();
    // Flips one bit after the checksum was sealed. The pages still travel correctly, so the read
    // runs to its end and the mismatch comes out of the finished image.
    image[100] ^= 1;
    model.SetEeprom(image);

    const commands::ReadResult result = Read(Context(), Defaults(), Show());

    EXPECT_EQ(journal.lines,
              Concat({{kFound}, PageLines("Page read: ", 1, 64, 64), {kChecksumError, kFound}}));
    EXPECT_TRUE(shown.empty());
    EXPECT_EQ(result.outcome, Outcome::ChecksumError);
    // The result carries no fields either, so a caller that passes no callback can still tell that
    // the image was rejected.
    EXPECT_FALSE(result.fields.has_value());
    EXPECT_EQ(dialogs.record.boxes, std::vector<Box>{kVersionBox});
}

struct ReadFailureRow {
    int failingPage;  // counted from 1, as in the log
    std::string verdict;
    bool fieldsShown;
};

class ReadFailureTest : public CommandsTest,
                        public ::testing::WithParamInterface<ReadFailureRow> {};

// A read that stops before all pages carrying fields (1 to 7) arrived shows nothing: an image
// missing them would put zeros in the fields, and one missing page 1 even passes the checksum.
TEST_P(ReadFailureTest, ShowsTheImageOnlyWhenEveryPageCarryingFieldsArrived) {
    const ReadFailureRow& row = GetParam();
    Plug();
    const config::ConfigImage image = StoredConfiguration();
    model.SetEeprom(image);
    // Faults count pages from 0 and the row counts from 1, so row page 8 puts the fault on index
    // 7.
    model.AddFault(device::kCmdEepromRead, static_cast<std::uint16_t>(row.failingPage - 1),
                   emulator::Fault::BadPageSum);

    const commands::ReadResult result = Read(Context(), Defaults(), Show());

    // The pages before the failing one are logged as read, then comes a single error line and no
    // further page. For page 1 the middle part is empty.
    EXPECT_EQ(journal.lines, Concat({{kFound},
                                     PageLines("Page read: ", 1, row.failingPage - 1, 64),
                                     {"Page read error: " + std::to_string(row.failingPage) + "/64",
                                      row.verdict, kFound}}));
    EXPECT_EQ(shown.size(), row.fieldsShown ? 1u : 0u);
    // The outcome reports the transfer and the verdict line reports the fields, so the two can
    // differ: in the rows for pages 8 and 64 the log says success and the fields are shown, yet
    // the outcome is a failed transfer.
    EXPECT_EQ(result.outcome, Outcome::TransferFailed);
    EXPECT_EQ(result.pagesRead, static_cast<std::uint32_t>(row.failingPage - 1));
    EXPECT_EQ(dialogs.record.boxes, std::vector<Box>{kVersionBox});
    EXPECT_EQ(journal.position, row.failingPage - 1);
}

// Pages 7 and 8 sit on either side of the boundary: with 7 failing, the last page that carries
// fields is missing; with 8 failing, those pages have all arrived. Pages 1 and 64 cover the two
// ends.
INSTANTIATE_TEST_SUITE_P(Pages, ReadFailureTest,
                         ::testing::Values(ReadFailureRow{1, kReadIncomplete, false},
                                           ReadFailureRow{2, kReadIncomplete, false},
                                           ReadFailureRow{7, kReadIncomplete, false},
                                           ReadFailureRow{8, kReadSuccess, true},
                                           ReadFailureRow{64, kReadSuccess, true}),
                         [](const auto& info) {
                             // googletest accepts only letters, digits and underscores in these
                             // names, and they must be unique within the suite.
                             return "Page" + std::to_string(info.param.failingPage);
                         });

TEST_F(CommandsTest, ReadWhoseVersionQueryFailsShowsNoBox) {
    Plug();
    model.SetEeprom(StoredConfiguration());
    // The fault is tied to the version request, so the page reads before it are untouched and the
    // read itself still succeeds.
    model.AddFault(device::kCmdFirmwareVersion, 0, emulator::Fault::WrongEcho);

    const commands::ReadResult result = Read(Context(), Defaults(), Show());

    // The failed query leaves no line of its own: the log ends with the search line that preceded
    // it, and the reason is found in result.version.
    EXPECT_EQ(journal.lines.back(), kFound);
    EXPECT_TRUE(dialogs.record.boxes.empty());
    EXPECT_EQ(result.outcome, Outcome::Success);
    ASSERT_FALSE(result.version);
    EXPECT_EQ(result.version.Error(), commands::VersionFailure(device::ExchangeFailure::WrongEcho));
}

// ---- Upgrade ----------------------------------------------------------------------------------

TEST_F(CommandFiles, UpgradeWithTheDialogCancelledLogsOnlyTheFoundLine) {
    Plug();
    // No file has been chosen in the recorder, which counts as cancelling the dialog. The found
    // line in the log shows that the device is looked for before the user is asked for a file.
    const commands::UpgradeResult result = Upgrade(Context());
    EXPECT_EQ(result.outcome, Outcome::Cancelled);
    EXPECT_EQ(dialogs.record.fileDialogsShown, 1);
    EXPECT_EQ(journal.lines, Lines{kFound});
    EXPECT_TRUE(model.Requests().empty());
}

TEST_F(CommandFiles, UpgradeRefusesAFileItCannotOpenOrThatIsTooLong) {
    Plug();
    const std::pair<std::string, Box> rows[] = {
        {Path("missing.bin"), {Box::Kind::Information, "File open error.", "File open error"}},
        {WriteFile("large.bin", 54273),
         {Box::Kind::Information, "Firmware file error.", "File to long."}},
    };
    for (const auto& [path, box] : rows) {
        // Both rows run in one test, so the boxes of the previous row must go before the next
        // comparison.
        dialogs.record.boxes.clear();
        dialogs.record.chosenFile = path;
        EXPECT_EQ(Upgrade(Context()).outcome, Outcome::Refused);
        EXPECT_EQ(dialogs.record.boxes, std::vector<Box>{box}) << path;
    }
    // One line per attempt: the device was found both times, and a refused file adds nothing to
    // the log.
    EXPECT_EQ(journal.lines, (Lines{kFound, kFound}));
    EXPECT_TRUE(model.Requests().empty());
}

TEST_F(CommandFiles, UpgradeSendsEveryPageAndSaysHowManyWentThrough) {
    Plug();
    // Pages hold 32 bytes, so 70 bytes make two full pages and a third with the remaining 6. The
    // odd length checks that the partial page is counted and sent too.
    dialogs.record.chosenFile = WriteFile("three-pages.bin", 70);

    const commands::UpgradeResult result = Upgrade(Context());

    EXPECT_EQ(result.outcome, Outcome::Success);
    EXPECT_EQ(result.pagesDone, 3u);
    EXPECT_EQ(result.pageCount, 3u);
    EXPECT_EQ(
        journal.lines,
        Concat({{kFound}, PageLines("Page written: ", 1, 3, 3), {"Firmware upgrade success"}}));
    EXPECT_EQ(model.FirmwarePages().size(), 3u);
}

// ---- No device, or one that cannot be opened --------------------------------------------------

enum class Command { Write, Read, Upgrade, Verify, Version };

// How a command ended, and why its result says the Zeptu could not be used.
struct Ended {
    Outcome outcome;
    std::optional<device::DeviceUnavailable> unavailable;
};

template <typename Result>
Ended EndOf(const Result& result) {
    // Works for any result type with these two members, which lets one test body handle the
    // differing result types of the five commands.
    return {result.outcome, result.unavailable};
}

Ended RunCommand(Command command, const commands::CommandContext& context,
                 const config::FormFields& fields) {
    switch (command) {
        case Command::Write:
            return EndOf(commands::WriteConfiguration(context, fields));
        case Command::Read:
            // The empty callback is acceptable because the tests using this function expect the
            // command to end before there are fields to show; the same goes for the empty file
            // chooser of the upgrade.
            return EndOf(commands::ReadConfiguration(context, fields, {}));
        case Command::Upgrade:
            return EndOf(commands::UpgradeFirmware(context, {}));
        case Command::Verify:
            return EndOf(commands::VerifyConfiguration(context, config::ConfigImage{}));
        case Command::Version:
            return EndOf(commands::QueryVersion(context));
    }
    // Reached only for a value outside the enum. Success is the wrong answer for the test below,
    // so such a value would fail it and not slip through.
    return {Outcome::Success, std::nullopt};
}

class NoUsableDeviceTest : public CommandFiles,
                           public ::testing::WithParamInterface<std::tuple<Command, bool>> {};

// Not found, or found but refused (no access): the command ends there, with no box, no file
// dialog and no request; its result says why, as its last log line does.
TEST_P(NoUsableDeviceTest, EndsTheCommandAfterTheSearchLine) {
    const auto [command, present] = GetParam();
    // With refuseOpen the device is listed but cannot be opened. In the other case nothing is
    // plugged in at all, so the search itself comes back empty.
    if (present) Plug({.refuseOpen = true});
    dialogs.record.chosenFile = WriteFile("firmware.bin", 64);

    const Ended ended = RunCommand(command, Context(), Defaults());
    EXPECT_EQ(ended.outcome, Outcome::NoDevice);
    ASSERT_TRUE(ended.unavailable.has_value());
    EXPECT_EQ(ended.unavailable->why, present ? device::DeviceUnavailable::Why::AccessRefused
                                              : device::DeviceUnavailable::Why::NotFound);

    if (present) {
        ASSERT_EQ(journal.lines.size(), 2u);
        EXPECT_EQ(journal.lines[0], kFound);
        // rfind with position 0 can match only at the very start, so this is a prefix test; the
        // reason after the prefix is left open and is printed if the check fails.
        EXPECT_EQ(journal.lines[1].rfind(kNotOpened, 0), 0u) << journal.lines[1];
    } else {
        EXPECT_EQ(journal.lines, Lines{kNotFound});
    }
    // The reason in the result, put into words, must equal the last log line, so a front end that
    // uses either one tells the user the same thing.
    EXPECT_EQ(text::English(device::UnavailableLine(*ended.unavailable)), journal.lines.back());
    EXPECT_TRUE(dialogs.record.boxes.empty());
    EXPECT_EQ(dialogs.record.fileDialogsShown, 0);
    EXPECT_TRUE(model.Requests().empty());
}

std::string SituationName(const ::testing::TestParamInfo<std::tuple<Command, bool>>& info) {
    // Indexed by the enum's value, so the names must stay in the order in which Command declares
    // its members. A case is then called, for example, VerifyRefused or ReadNotFound.
    static const char* const kNames[] = {"Write", "Read", "Upgrade", "Verify", "Version"};
    return std::string(kNames[static_cast<int>(std::get<0>(info.param))]) +
           (std::get<1>(info.param) ? "Refused" : "NotFound");
}

// Five commands times two situations give ten tests.
INSTANTIATE_TEST_SUITE_P(Commands, NoUsableDeviceTest,
                         ::testing::Combine(::testing::Values(Command::Write, Command::Read,
                                                              Command::Upgrade, Command::Verify,
                                                              Command::Version),
                                            ::testing::Bool()),
                         SituationName);

TEST_F(CommandsTest, AChosenDevicePathTakesThatZeptuAndNoOther) {
    Plug();
    emulator::DeviceModel second;
    // The first device answers 103, as the read tests show, so a version of 250 can come only from
    // the second.
    second.SetVersion(250);
    devicePath = bus.AddDevice(second);

    const commands::VersionResult result = Version(Context());

    ASSERT_TRUE(result.version);
    EXPECT_EQ(*result.version, 250u);
    EXPECT_TRUE(model.Requests().empty());

    // This path belongs to neither emulated device. Although two are plugged in, the command must
    // not fall back to one of them.
    devicePath = "/dev/hidraw9";
    EXPECT_EQ(Version(Context()).outcome, Outcome::NoDevice);
    EXPECT_EQ(journal.lines.back(), kNotFound);
}

// ---- Verify -----------------------------------------------------------------------------------

TEST_F(CommandsTest, VerifyAfterAWriteFindsTheDeviceHoldingWhatWasWritten) {
    Plug();
    const config::ConfigImage image = StoredConfiguration();
    // Sends the image as it stands, without going through the fields, so the device receives
    // exactly the bytes that are verified afterwards.
    ASSERT_EQ(commands::WriteConfigurationImage(Context(), image).outcome, Outcome::Success);
    // Drops the lines of the write so that the log comparison covers the verify alone.
    journal = {};

    const commands::VerifyResult result = commands::VerifyConfiguration(Context(), image);

    EXPECT_EQ(result.outcome, Outcome::Success);
    EXPECT_EQ(result.pagesRead, 64u);
    EXPECT_FALSE(result.firstDifferingPage.has_value());
    EXPECT_EQ(journal.lines,
              Concat({{kFound}, PageLines("Page read: ", 1, 64, 64), {"Verify success"}}));
}

// The device acknowledges every page, but keeps one of them changed: only reading back shows it.
TEST_F(CommandsTest, VerifyNamesTheFirstPageTheDeviceHoldsDifferently) {
    Plug();
    const config::ConfigImage image = StoredConfiguration();
    // Two pages are stored wrongly, indexes 5 and 40, so the test can tell the first difference
    // from a later one. The write still reports success, because the device acknowledges both
    // pages.
    model.AddFault(device::kCmdEepromWrite, 5, emulator::Fault::StoresAmiss);
    model.AddFault(device::kCmdEepromWrite, 40, emulator::Fault::StoresAmiss);
    ASSERT_EQ(commands::WriteConfigurationImage(Context(), image).outcome, Outcome::Success);
    journal = {};

    const commands::VerifyResult result = commands::VerifyConfiguration(Context(), image);

    EXPECT_EQ(result.outcome, Outcome::VerifyFailed);
    // The result counts pages from 0 and the log line from 1, so index 5 is reported to the user
    // as page 6/64.
    EXPECT_EQ(result.firstDifferingPage, 5u);
    EXPECT_EQ(journal.lines.back(), "Verify error: page 6/64 differs from what was written");
}

}  // namespace
}  // namespace commandstest
