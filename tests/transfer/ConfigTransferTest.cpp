// WriteConfigImage and ReadConfigImage against the emulated Zeptu through real hidapi.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <ostream>
#include <string>
#include <vector>

#include "config/ConfigImage.h"
#include "emulator/DeviceModel.h"
#include "tests/support/TransferJournal.h"
#include "tests/transfer/OpenedZeptuTest.h"
#include "transfer/ConfigTransfer.h"

namespace {

using testsupport::ExpectedEvents;
using testsupport::TransferJournal;
using transfertest::OpenedZeptuTest;

// Every byte differs from its neighbours and every page from the others, so a misplaced,
// repeated or skipped page shows.
config::ConfigImage PatternImage() {
    config::ConfigImage image{};
    for (std::size_t i = 0; i < image.size(); ++i) {
        // The i / 256 term keeps the pattern from repeating: 37 * 256 is a multiple of 256, so i *
        // 37 alone would give the same bytes again every 256. With it, byte 0 is 11 and byte 256
        // is 12.
        image[i] = static_cast<std::uint8_t>(i * 37 + i / 256 + 11);
    }
    return image;
}

// The first `pages` pages of `source`, the rest zero.
config::ConfigImage LeadingPages(const config::ConfigImage& source, int pages) {
    config::ConfigImage image{};
    // `pages` must not exceed the pages of an image, or the copy runs past both arrays. Zero
    // copies nothing and gives an all-zero image, which is what a failure on the first page
    // expects.
    std::copy_n(source.begin(), static_cast<std::size_t>(pages) * config::kPageSize, image.begin());
    return image;
}

using ConfigTransferTest = OpenedZeptuTest;

TEST_F(ConfigTransferTest, CompleteWriteLandsImageInEepromAndLogsEveryPage) {
    const config::ConfigImage image = PatternImage();
    TransferJournal journal;

    // The one journal serves as both status log and progress indicator, so its events show how
    // lines and bar steps interleave.
    transfer::WriteConfigImage(link, image, journal, journal);

    EXPECT_EQ(model.GetEeprom(), image);
    EXPECT_EQ(Requests(), PageRequests(emulator::kCmdEepromWrite, 64));
    // One line for each of the 64 pages, then the success line. Indexes count from 0 and the shown
    // page numbers from 1, so lines[4] is page 5.
    ASSERT_EQ(journal.lines.size(), 65u);
    EXPECT_EQ(journal.lines.front(), "Page written: 1/64");
    EXPECT_EQ(journal.lines[4], "Page written: 5/64");
    EXPECT_EQ(journal.lines[63], "Page written: 64/64");
    EXPECT_EQ(journal.lines.back(), "Eeprom write success");
    EXPECT_EQ(journal.events,
              ExpectedEvents(64, "Page written: ", "", 64, false, "Eeprom write success"));
    // Finishing resets only the position; the maximum keeps the page count set at the start.
    EXPECT_EQ(journal.position, 0);
    EXPECT_EQ(journal.max, 64);
}

TEST_F(ConfigTransferTest, CompleteReadGivesBackWhatTheEepromHolds) {
    const config::ConfigImage stored = PatternImage();
    model.SetEeprom(stored);
    // Starts as zeros, so the pattern found in it afterwards can only have come from the read.
    config::ConfigImage image{};
    TransferJournal journal;

    const transfer::PagesMoved read = transfer::ReadConfigImage(link, image, journal, journal);
    ASSERT_TRUE(read);
    EXPECT_EQ(*read, 64u);

    EXPECT_EQ(image, stored);
    EXPECT_EQ(Requests(), PageRequests(emulator::kCmdEepromRead, 64));
    // Unlike a write, a complete read logs no closing success line, hence 64 lines and an empty
    // success text below.
    ASSERT_EQ(journal.lines.size(), 64u);
    EXPECT_EQ(journal.lines.front(), "Page read: 1/64");
    EXPECT_EQ(journal.lines.back(), "Page read: 64/64");
    EXPECT_EQ(journal.events, ExpectedEvents(64, "Page read: ", "", 64, false, ""));
    EXPECT_EQ(journal.position, 0);
    EXPECT_EQ(journal.max, 64);
}

struct FailureCase {
    const char* name;
    bool write;  // WriteConfigImage, else ReadConfigImage
    // Counted from 0, while the error line counts from 1: page 31 is reported as 32/64.
    std::uint16_t failingPage;
    emulator::Fault fault;
    const char* errorLine;
    device::ExchangeFailure how;  // what the transfer returns for the failed page
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// FailureCase; failures then print the case name instead of raw bytes.
void PrintTo(const FailureCase& failure, std::ostream* out) {
    *out << failure.name;
}

class ConfigTransferFailureTest : public OpenedZeptuTest,
                                  public ::testing::WithParamInterface<FailureCase> {};

// The first failed page ends the transfer: its error line is the last line, no later page is
// asked for, the bar stays at the pages done, only the pages before it have moved, and the
// transfer returns that page and how its exchange failed.
TEST_P(ConfigTransferFailureTest, StopsAtFirstFailedPage) {
    const FailureCase& failure = GetParam();
    // A page number counted from 0 is also the number of pages before it: a failure on page 31
    // leaves pages 0 to 30 done.
    const int pagesDone = failure.failingPage;
    const config::ConfigImage pattern = PatternImage();
    const std::uint8_t command =
        failure.write ? emulator::kCmdEepromWrite : emulator::kCmdEepromRead;
    model.AddFault(command, failure.failingPage, failure.fault);
    TransferJournal journal;

    const transfer::PageFailure failed{failure.failingPage, failure.how};
    if (failure.write) {
        const transfer::PagesMoved written =
            transfer::WriteConfigImage(link, pattern, journal, journal);
        ASSERT_FALSE(written);
        EXPECT_EQ(written.Error(), failed);
        // The failed page must not be stored either, and the comparison relies on the model's
        // EEPROM starting as zeros.
        EXPECT_EQ(model.GetEeprom(), LeadingPages(pattern, pagesDone));
    } else {
        model.SetEeprom(pattern);
        config::ConfigImage image{};
        const transfer::PagesMoved read = transfer::ReadConfigImage(link, image, journal, journal);
        ASSERT_FALSE(read);
        EXPECT_EQ(read.Error(), failed);
        // The failed page's part of the image stays zero, also when its reply came with a bad sum.
        EXPECT_EQ(image, LeadingPages(pattern, pagesDone));
    }

    // The failed page was itself requested, once and without a retry: a failure on page 31 gives
    // 32 requests.
    EXPECT_EQ(Requests(), PageRequests(command, pagesDone + 1));
    ASSERT_FALSE(journal.lines.empty());
    EXPECT_EQ(journal.lines.back(), failure.errorLine);
    EXPECT_EQ(journal.events,
              failure.write
                  ? ExpectedEvents(64, "Page written: ", "Page write error: ", pagesDone, true, "")
                  : ExpectedEvents(64, "Page read: ", "Page read error: ", pagesDone, true, ""));
    EXPECT_EQ(journal.position, pagesDone);
    EXPECT_EQ(journal.max, 64);
}

// Each direction fails on its first, a middle and its last page, covering the limits of zero and
// 63 pages done. The lambda's names become part of the test names, so they must be unique and
// alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Pages, ConfigTransferFailureTest,
    ::testing::Values(FailureCase{"WriteFirst", true, 0, emulator::Fault::WrongEcho,
                                  "Page write error: 1/64", device::ExchangeFailure::WrongEcho},
                      FailureCase{"WriteMiddle", true, 31, emulator::Fault::NoReply,
                                  "Page write error: 32/64", device::ExchangeFailure::NoReply},
                      FailureCase{"WriteLast", true, 63, emulator::Fault::ShortReply,
                                  "Page write error: 64/64", device::ExchangeFailure::ShortReply},
                      FailureCase{"ReadFirst", false, 0, emulator::Fault::ShortReply,
                                  "Page read error: 1/64", device::ExchangeFailure::ShortReply},
                      FailureCase{"ReadMiddle", false, 31, emulator::Fault::BadPageSum,
                                  "Page read error: 32/64", device::ExchangeFailure::BadSum},
                      FailureCase{"ReadLast", false, 63, emulator::Fault::NoReply,
                                  "Page read error: 64/64", device::ExchangeFailure::NoReply}),
    [](const ::testing::TestParamInfo<FailureCase>& info) { return info.param.name; });

}  // namespace
