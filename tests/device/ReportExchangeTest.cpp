// The four exchanges through real hidapi against the emulated Zeptu: what the device receives,
// how each reply fault fails its exchange, the time limit, and the version message.
#include <gmock/gmock.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "device/Report.h"
#include "device/ReportExchange.h"
#include "tests/device/CountingBackend.h"
#include "tests/device/DeviceTestBed.h"
#include "tests/support/ShownResults.h"

namespace devicetest {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;
using Page = std::array<std::uint8_t, device::kPageDataSize>;
using ShownBox = testsupport::ShownBox;

Page Filled(std::uint8_t value) {
    Page page;
    page.fill(value);
    return page;
}

// Steps by 7 so that neighbouring bytes differ: Counting(3) gives 3, 10, 17 and so on up to 220. A
// page stored shifted or with bytes swapped then no longer compares equal, which a page from
// Filled could not show.
Page Counting(std::uint8_t start) {
    Page page;
    for (std::size_t i = 0; i < page.size(); ++i)
        page[i] = static_cast<std::uint8_t>(start + i * 7);
    return page;
}

// Starts each test with one emulated device and an open link to it, so a test body can run an
// exchange at once and then look at what the device received, the boxes shown and the log.
class ExchangeTest : public DeviceTestBed {
  protected:
    void SetUp() override {
        DeviceTestBed::SetUp();
        // The device has to exist before OpenDevice looks for it.
        zeptu = &AddDevice();
        ASSERT_TRUE(link.OpenDevice());
        // Lines logged while opening are dropped, because later tests expect an empty log after an
        // exchange.
        log.lines.clear();
    }

    // The report the device received last, as written: report id byte first.
    std::array<std::uint8_t, 65> LastRequest() const {
        const auto requests = zeptu->Requests();
        // With no request received this gives zeros instead of calling back() on an empty list.
        // The expected reports have a command in byte 1, so they cannot match it.
        return requests.empty() ? std::array<std::uint8_t, 65>{} : requests.back().report;
    }

    emulator::DeviceModel* zeptu = nullptr;
};

// --- Request layouts -------------------------------------------------------------------------

TEST_F(ExchangeTest, PageWriteRequestCarriesPageNumberDataAndSumLittleEndian) {
    // 258 has two different non-zero bytes, so a swapped order would show: it would read as
    // 0x0201, or 513.
    ASSERT_TRUE(device::WriteEepromPage(link, Filled(0xFF), 258));

    // Bytes not set below stay zero, so the comparison also holds the report id at 0 and bytes 38
    // to 64 unused.
    std::array<std::uint8_t, 65> expected{};
    expected[1] = 0xFD;
    expected[2] = 0x02;  // 258 = 0x0102
    expected[3] = 0x01;
    std::fill(expected.begin() + 4, expected.begin() + 36, 0xFF);
    expected[36] = 0xE0;  // 32 * 255 = 8160 = 0x1FE0
    expected[37] = 0x1F;
    EXPECT_EQ(LastRequest(), expected);

    // A page of zeros sums to 0 although the command and page number are not zero, so neither of
    // them is counted in the sum.
    ASSERT_TRUE(device::WriteEepromPage(link, Filled(0x00), 1));
    EXPECT_EQ(LastRequest()[36], 0x00);
    EXPECT_EQ(LastRequest()[37], 0x00);
}

TEST_F(ExchangeTest, FirmwareAndEepromPageRequestsDifferOnlyInTheCommand) {
    const Page data = Counting(3);
    ASSERT_TRUE(device::SendFirmwarePage(link, data, 1695));
    const auto firmware = LastRequest();
    ASSERT_TRUE(device::WriteEepromPage(link, data, 1695));
    const auto eeprom = LastRequest();

    EXPECT_EQ(firmware[1], 0xFE);
    EXPECT_EQ(eeprom[1], 0xFD);
    // The sum in bytes 36 and 37 is compared too: it has to come out the same under both commands.
    for (std::size_t i = 0; i < firmware.size(); ++i) {
        if (i != 1) {
            EXPECT_EQ(firmware[i], eeprom[i]) << "byte " << i;
        }
    }
}

TEST_F(ExchangeTest, ReadAndVersionRequestsCarryOnlyCommandAndPage) {
    Page destination{};
    ASSERT_TRUE(device::ReadEepromPage(link, destination, 63));
    std::array<std::uint8_t, 65> expected{};
    expected[1] = 0xFC;
    // 63 fits in the low byte, so byte 3 stays zero, as do the data and sum bytes of a read
    // request.
    expected[2] = 63;
    EXPECT_EQ(LastRequest(), expected);

    ASSERT_TRUE(testsupport::QueryVersionShowingBox(link, dialogs));
    // Cleared first, or the page number 63 of the read request would still be expected in byte 2.
    expected = {};
    expected[1] = 0xFB;
    EXPECT_EQ(LastRequest(), expected);
}

// --- Successful exchanges --------------------------------------------------------------------

TEST_F(ExchangeTest, PagesWrittenAreStoredAndReadBack) {
    const Page data = Counting(11);
    ASSERT_TRUE(device::WriteEepromPage(link, data, 5));
    // Another start value than the EEPROM page, so data landing in the wrong memory would not
    // compare equal.
    ASSERT_TRUE(device::SendFirmwarePage(link, Counting(1), 7));

    const auto eeprom = zeptu->GetEeprom();
    // Page 5 begins at byte 5 * 32 = 160 of the EEPROM.
    EXPECT_TRUE(std::equal(data.begin(), data.end(), eeprom.begin() + 5 * 32));
    // Asserted before at(7), which throws when the page is absent.
    ASSERT_EQ(zeptu->FirmwarePages().count(7), 1u);
    EXPECT_EQ(zeptu->FirmwarePages().at(7), Counting(1));

    // Prefilled with another pattern, so a read that reports success without storing its data
    // fails the comparison below.
    Page destination = Filled(0xA5);
    ASSERT_TRUE(device::ReadEepromPage(link, destination, 5));
    EXPECT_EQ(destination, data);
}

TEST_F(ExchangeTest, RepliesDelayedWithinTheLimitOrPacedToFramesSucceed) {
    // Has to stay below kReplyTimeoutMs, or the exchanges would end in NoReply.
    zeptu->SetReplyDelay(std::chrono::milliseconds(200));
    zeptu->SetFramePacing(true);
    Page destination{};
    EXPECT_TRUE(device::WriteEepromPage(link, Filled(0x42), 0));
    EXPECT_TRUE(device::ReadEepromPage(link, destination, 0));
    EXPECT_EQ(destination, Filled(0x42));
}

// --- Firmware version message ----------------------------------------------------------------

struct VersionCase {
    std::uint32_t hundredths;
    const char* text;
};

class VersionText : public ExchangeTest, public ::testing::WithParamInterface<VersionCase> {};

TEST_P(VersionText, IsShownInAPlainBox) {
    zeptu->SetVersion(GetParam().hundredths);
    ASSERT_TRUE(testsupport::QueryVersionShowingBox(link, dialogs));
    EXPECT_THAT(dialogs.boxes, ElementsAre(ShownBox{ShownBox::Kind::Plain, GetParam().text, ""}));
    EXPECT_THAT(log.lines, IsEmpty());
}

// 103 leaves a remainder of 3, which needs its leading zero to read 1.03 and not 1.3. 0xFFFFFFFF
// is 4294967295, which a signed 32-bit value would turn negative.
INSTANTIATE_TEST_SUITE_P(Versions, VersionText,
                         ::testing::Values(VersionCase{103, "Firmware version: 1.03"},
                                           VersionCase{0, "Firmware version: 0.00"},
                                           VersionCase{0xFFFFFFFF,
                                                       "Firmware version: 42949672.95"}));

// --- Reply faults ----------------------------------------------------------------------------

struct FaultCase {
    std::uint8_t command;
    emulator::Fault fault;
    const char* name;
};

// How an exchange failed, or nothing when it went through.
std::optional<device::ExchangeFailure> FailureOf(const device::Exchanged& exchanged) {
    if (exchanged) return std::nullopt;
    return exchanged.Error();
}

// How the exchange fails against each fault of the emulated Zeptu.
device::ExchangeFailure FailureFor(emulator::Fault fault) {
    switch (fault) {
        case emulator::Fault::WrongEcho:
            return device::ExchangeFailure::WrongEcho;
        case emulator::Fault::BadPageSum:
            return device::ExchangeFailure::BadSum;
        case emulator::Fault::ShortReply:
            return device::ExchangeFailure::ShortReply;
        case emulator::Fault::NoReply:
        case emulator::Fault::StoresAmiss:  // acknowledged as usual: no exchange fails
            break;
    }
    // Reached by the cases that break out of the switch. AllFaults makes no StoresAmiss case, so
    // here it stands for NoReply.
    return device::ExchangeFailure::NoReply;
}

class ReplyFault : public ExchangeTest, public ::testing::WithParamInterface<FaultCase> {
  protected:
    // Runs the exchange for `command` on `page`; `destination` serves a 0xFC exchange. Nothing
    // when it went through, else how it failed.
    std::optional<device::ExchangeFailure> Exchange(std::uint8_t command, std::uint16_t page,
                                                    Page& destination) {
        switch (command) {
            case 0xFE:
                return FailureOf(device::SendFirmwarePage(link, Counting(9), page));
            case 0xFD:
                return FailureOf(device::WriteEepromPage(link, Counting(9), page));
            case 0xFC:
                return FailureOf(device::ReadEepromPage(link, destination, page));
            // Serves 0xFB, whose request has no page: `page` and `destination` are not used. The
            // version itself is dropped, since the caller compares only the failure.
            default: {
                const auto version = testsupport::QueryVersionShowingBox(link, dialogs);
                if (version) return std::nullopt;
                return version.Error();
            }
        }
    }
};

TEST_P(ReplyFault, FailsItsExchangeOnlyAndChangesNothing) {
    const FaultCase& c = GetParam();
    emulator::DeviceModel::Eeprom stored{};
    // Counting(9), the data a write would send, has no byte equal to 0x3C, so even one stored byte
    // would show in the comparison below.
    stored.fill(0x3C);
    zeptu->SetEeprom(stored);
    // The fault is set for one command and page. A version request has zeros where the page number
    // goes, hence 0; the others use 4, which leaves page 5 without a fault.
    const std::uint16_t page = c.command == 0xFB ? 0 : 4;
    zeptu->AddFault(c.command, page, c.fault);

    Page destination = Filled(0xA5);
    const auto started = std::chrono::steady_clock::now();
    EXPECT_EQ(Exchange(c.command, page, destination), FailureFor(c.fault));
    // A missing reply fails at the time limit; a generous bound, not a measurement.
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));

    // Holds for BadPageSum as well, where a reply with data did arrive: the sum has to be checked
    // before the caller's page is touched.
    EXPECT_EQ(destination, Filled(0xA5));
    EXPECT_THAT(dialogs.boxes, IsEmpty());
    EXPECT_EQ(zeptu->GetEeprom(), stored);
    EXPECT_THAT(zeptu->FirmwarePages(), IsEmpty());
    EXPECT_THAT(log.lines, IsEmpty());

    // The next exchange on another page gets its own reply, not a leftover of the faulted one.
    if (c.command != 0xFB) {
        // Page 5 has no fault set, so this has to succeed on the same open link. A version request
        // has no other page to turn to and is left out.
        EXPECT_EQ(Exchange(c.command, page + 1, destination), std::nullopt);
        if (c.command == 0xFC) {
            // The fill of `stored` replaces the 0xA5 that the failed read left in place.
            EXPECT_EQ(destination, Filled(0x3C));
        }
    }
}

// Gives 4 * 3 + 1 = 13 cases. BadPageSum is added for 0xFC alone, the exchange whose reply brings
// page data with a sum to check.
std::vector<FaultCase> AllFaults() {
    std::vector<FaultCase> cases;
    const std::pair<std::uint8_t, const char*> commands[] = {
        {0xFE, "FirmwarePage"}, {0xFD, "EepromWrite"}, {0xFC, "EepromRead"}, {0xFB, "Version"}};
    for (const auto& [command, name] : commands) {
        cases.push_back({command, emulator::Fault::WrongEcho, name});
        cases.push_back({command, emulator::Fault::ShortReply, name});
        cases.push_back({command, emulator::Fault::NoReply, name});
    }
    cases.push_back({0xFC, emulator::Fault::BadPageSum, "EepromRead"});
    return cases;
}

// Joins command and fault, as in "EepromReadBadPageSum". GoogleTest needs these names to be unique
// and without spaces or punctuation, so a new FaultCase must not repeat a pair.
std::string FaultName(const ::testing::TestParamInfo<FaultCase>& info) {
    const char* fault = "";
    switch (info.param.fault) {
        case emulator::Fault::WrongEcho:
            fault = "WrongEcho";
            break;
        case emulator::Fault::BadPageSum:
            fault = "BadPageSum";
            break;
        case emulator::Fault::ShortReply:
            fault = "ShortReply";
            break;
        case emulator::Fault::NoReply:
            fault = "NoReply";
            break;
        case emulator::Fault::StoresAmiss:
            fault = "StoresAmiss";
            break;
    }
    return std::string(info.param.name) + fault;
}

INSTANTIATE_TEST_SUITE_P(Faults, ReplyFault, ::testing::ValuesIn(AllFaults()), FaultName);

TEST_F(ExchangeTest, ReplyLaterThanTheLimitFailsTheExchange) {
    // Half a second past the limit, so the reply does come, but after the exchange has given up.
    // That counts as NoReply, the same as silence.
    zeptu->SetReplyDelay(std::chrono::milliseconds(device::kReplyTimeoutMs + 500));
    const auto started = std::chrono::steady_clock::now();
    const auto version = testsupport::QueryVersionShowingBox(link, dialogs);
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(5));
    // Asserted, not expected, because Error() is read next and is meaningful only for a failure.
    ASSERT_FALSE(version);
    EXPECT_EQ(version.Error(), device::ExchangeFailure::NoReply);
    EXPECT_THAT(dialogs.boxes, IsEmpty());
}

// --- Not open --------------------------------------------------------------------------------

TEST_F(DeviceTestBed, ExchangesWhileNotOpenFailWithoutReading) {
    // A device is present, so the failures below come from the connection that was never opened
    // and not from a missing Zeptu. The test uses DeviceTestBed directly because ExchangeTest
    // would open its link.
    emulator::DeviceModel& zeptu = AddDevice();
    CountingBackend counting(backend);
    device::Connection closed(counting, log);

    Page destination = Filled(0xA5);
    constexpr auto kNotOpen = device::ExchangeFailure::NotOpen;
    EXPECT_EQ(FailureOf(device::SendFirmwarePage(closed, Filled(1), 0)), kNotOpen);
    EXPECT_EQ(FailureOf(device::WriteEepromPage(closed, Filled(1), 0)), kNotOpen);
    EXPECT_EQ(FailureOf(device::ReadEepromPage(closed, destination, 0)), kNotOpen);
    const auto version = testsupport::QueryVersionShowingBox(closed, dialogs);
    ASSERT_FALSE(version);
    EXPECT_EQ(version.Error(), kNotOpen);

    // An exchange that went on to read without an open handle would be counted here; it has to
    // stop before that.
    EXPECT_EQ(counting.reads, 0);
    EXPECT_EQ(destination, Filled(0xA5));
    EXPECT_THAT(dialogs.boxes, IsEmpty());
    EXPECT_THAT(zeptu.Requests(), IsEmpty());
}

}  // namespace
}  // namespace devicetest
