// Every command against every way the device can fail it, at its first, a middle and its last
// page, plus an unplug in the middle and replies that come just too late. Each row checks the
// last log line, the pages sent, that nothing was shown or stored that should not be, and that
// the command ended (a hang is caught by the test runner's time limit).
#include <gmock/gmock.h>

#include <chrono>
#include <optional>

#include "device/ReportExchange.h"
#include "tests/commands/CommandsFixture.h"
#include "tests/support/TempDir.h"

namespace commandstest {
namespace {

using commands::Outcome;
using emulator::Fault;

enum class Command { Write, Read, Upgrade };
enum class Trouble { WrongEcho, ShortReply, NoReply, BadPageSum, Unplug, LateReply };

constexpr int kFirmwarePages = 5;  // the upgrade sends a file of 5 pages

struct Row {
    Command command;
    Trouble trouble;
    int page;  // from 0: the page that fails (for an unplug: the first page after it)
};

int PageCount(Command command) {
    return command == Command::Upgrade ? kFirmwarePages : 64;
}

std::uint8_t PageCommand(Command command) {
    switch (command) {
        case Command::Write:
            return device::kCmdEepromWrite;
        case Command::Read:
            return device::kCmdEepromRead;
        case Command::Upgrade:
            break;
    }
    return device::kCmdFirmwarePage;
}

class FaultMatrixTest : public CommandsTest, public ::testing::WithParamInterface<Row> {
  protected:
    std::string FirmwareFile() {
        std::string content(kFirmwarePages * 32, '\0');
        for (std::size_t i = 0; i < content.size(); ++i) content[i] = static_cast<char>(i + 1);
        return files.Write("firmware.bin", content);
    }

    // Runs the command; keeps how its result says the failed page failed.
    Outcome RunCommand(Command command) {
        switch (command) {
            case Command::Write: {
                const commands::WriteResult result = Write(Context(), Defaults());
                pageFailure = result.pageFailure;
                return result.outcome;
            }
            case Command::Read: {
                const commands::ReadResult result = Read(Context(), Defaults(), Show());
                pageFailure = result.pageFailure;
                return result.outcome;
            }
            case Command::Upgrade: {
                dialogs.record.chosenFile = FirmwareFile();
                const commands::UpgradeResult result = Upgrade(Context());
                pageFailure = result.pageFailure;
                return result.outcome;
            }
        }
        return Outcome::Success;
    }

    testsupport::TempDir files;
    std::optional<device::ExchangeFailure> pageFailure;
};

// How the result says the page failed: as the fault, as a reply that never came in time, or
// (unplugged) as the HID layer's failure to send or to read.
std::vector<device::ExchangeFailure> PageFailuresFor(Trouble trouble) {
    using device::ExchangeFailure;
    switch (trouble) {
        case Trouble::WrongEcho:
            return {ExchangeFailure::WrongEcho};
        case Trouble::ShortReply:
            return {ExchangeFailure::ShortReply};
        case Trouble::NoReply:
        case Trouble::LateReply:
            return {ExchangeFailure::NoReply};
        case Trouble::BadPageSum:
            return {ExchangeFailure::BadSum};
        case Trouble::Unplug:
            break;
    }
    return {ExchangeFailure::SendFailed, ExchangeFailure::ReadFailed};
}

TEST_P(FaultMatrixTest, EndsWithThePageErrorAndKeepsWhatShouldNotChange) {
    const Row row = GetParam();
    const int count = PageCount(row.command);
    Plug();
    const config::ConfigImage stored = StoredConfiguration();
    model.SetEeprom(stored);

    switch (row.trouble) {
        case Trouble::WrongEcho:
        case Trouble::ShortReply:
        case Trouble::NoReply:
        case Trouble::BadPageSum: {
            const Fault fault = row.trouble == Trouble::WrongEcho    ? Fault::WrongEcho
                                : row.trouble == Trouble::ShortReply ? Fault::ShortReply
                                : row.trouble == Trouble::NoReply    ? Fault::NoReply
                                                                     : Fault::BadPageSum;
            model.AddFault(PageCommand(row.command), static_cast<std::uint16_t>(row.page), fault);
            break;
        }
        case Trouble::Unplug: {
            // Pulled out just after the page before row.page went through.
            const std::string last = std::to_string(row.page) + "/" + std::to_string(count);
            journal.onLine = [this, last](std::string_view line) {
                if (line.ends_with(": " + last) && line.starts_with("Page ")) bus.RemoveAll();
            };
            break;
        }
        case Trouble::LateReply:
            model.SetReplyDelay(std::chrono::milliseconds(device::kReplyTimeoutMs + 150));
            break;
    }

    const Outcome outcome = RunCommand(row.command);

    const std::string failedLine =
        (row.command == Command::Read ? "Page read error: " : "Page write error: ") +
        std::to_string(row.page + 1) + "/" + std::to_string(count);
    EXPECT_EQ(outcome, Outcome::TransferFailed);
    ASSERT_TRUE(pageFailure.has_value());
    EXPECT_THAT(PageFailuresFor(row.trouble), ::testing::Contains(*pageFailure));
    ASSERT_FALSE(journal.lines.empty());
    EXPECT_EQ(std::count(journal.lines.begin(), journal.lines.end(), failedLine), 1);
    EXPECT_EQ(journal.position, row.page) << "the bar stays at the pages done";

    // The pages asked for: each up to the failing one, none after it.
    std::vector<std::pair<int, int>> pageRequests;
    for (const auto& request : Requests()) {
        if (request.first == PageCommand(row.command)) pageRequests.push_back(request);
    }
    EXPECT_EQ(pageRequests, PageRequests(PageCommand(row.command),
                                         row.page + 1 - (row.trouble == Trouble::Unplug ? 1 : 0)));

    const bool unplugged = row.trouble == Trouble::Unplug;
    // A reply that comes too late still means the device took the page it answers.
    const int taken = row.page + (row.trouble == Trouble::LateReply ? 1 : 0);
    switch (row.command) {
        case Command::Write: {
            EXPECT_EQ(journal.lines.back(), failedLine);
            // The pages the device did not take keep what it held.
            const config::ConfigImage now = model.GetEeprom();
            EXPECT_TRUE(
                std::equal(now.begin() + taken * 32, now.end(), stored.begin() + taken * 32));
            break;
        }
        case Command::Read: {
            const bool complete = row.page >= 7;
            EXPECT_EQ(shown.size(), complete ? 1u : 0u);
            const Lines tail = {complete ? kReadSuccess : kReadIncomplete,
                                unplugged ? kNotFound : kFound};
            ASSERT_GE(journal.lines.size(), 2u);
            EXPECT_EQ(Lines(journal.lines.end() - 2, journal.lines.end()), tail);
            break;
        }
        case Command::Upgrade:
            EXPECT_EQ(journal.lines.back(), failedLine);
            EXPECT_EQ(model.FirmwarePages().size(), static_cast<std::size_t>(taken));
            break;
    }
}

std::vector<Row> Rows() {
    std::vector<Row> rows;
    for (Command command : {Command::Write, Command::Read, Command::Upgrade}) {
        const int last = PageCount(command) - 1;
        for (Trouble trouble :
             {Trouble::WrongEcho, Trouble::ShortReply, Trouble::NoReply, Trouble::BadPageSum}) {
            if (trouble == Trouble::BadPageSum && command != Command::Read) continue;
            for (int page : {0, last / 2, last}) rows.push_back({command, trouble, page});
        }
        rows.push_back({command, Trouble::Unplug, (last + 1) / 2});
        rows.push_back({command, Trouble::LateReply, 0});
    }
    return rows;
}

std::string RowName(const ::testing::TestParamInfo<Row>& info) {
    static const char* const kCommands[] = {"Write", "Read", "Upgrade"};
    static const char* const kTroubles[] = {"WrongEcho",  "ShortReply", "NoReply",
                                            "BadPageSum", "Unplug",     "LateReply"};
    return std::string(kCommands[static_cast<int>(info.param.command)]) +
           kTroubles[static_cast<int>(info.param.trouble)] + "AtPage" +
           std::to_string(info.param.page);
}

INSTANTIATE_TEST_SUITE_P(Faults, FaultMatrixTest, ::testing::ValuesIn(Rows()), RowName);

}  // namespace
}  // namespace commandstest
