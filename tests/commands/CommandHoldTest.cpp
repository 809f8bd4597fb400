// Who holds the Zeptu while a command runs: one hold from the command's first exchange to its
// last, kept between its device sessions (a read and its version query; a write and the verify
// a front end runs after it), given up when the command ends; a listing that meets a Zeptu in
// use leaves it alone. Another program is played by a child process trying the lock.
#include <gtest/gtest.h>

#include <vector>

#include "device/DeviceHold.h"
#include "device/DeviceLock.h"
#include "tests/commands/CommandsFixture.h"
#include "tests/device/CountingBackend.h"
#include "tests/support/ClaimInAnotherProcess.h"

namespace commandstest {
namespace {

using commands::Outcome;
using device::DeviceLock;
using testsupport::ClaimInAnotherProcess;

constexpr const char* kZeptu = "/dev/hidraw0";
const std::string kInUse = "The Zeptu is in use by another program.";
const device::DeviceUnavailable kHeldElsewhere{device::DeviceUnavailable::Why::InUse, {}};

// Between the read's pages and its version query (the moment the fields are shown) another
// program is refused; once the read has ended it is not. The log is the read's, line for line.
TEST_F(CommandsTest, AReadHoldsTheZeptuFromItsFirstPageToItsVersionQuery) {
    Plug();
    model.SetEeprom(StoredConfiguration());
    std::vector<DeviceLock::Claim> between;
    const commands::ReadResult result = Read(Context(), Defaults(), [&](const config::FormFields&) {
        between.push_back(ClaimInAnotherProcess(kZeptu));
    });

    EXPECT_EQ(result.outcome, Outcome::Success);
    ASSERT_TRUE(result.version);
    EXPECT_EQ(*result.version, 103u);
    EXPECT_EQ(between, std::vector<DeviceLock::Claim>{DeviceLock::Claim::InUse});
    EXPECT_EQ(ClaimInAnotherProcess(kZeptu), DeviceLock::Claim::Held);
    EXPECT_EQ(journal.lines,
              Concat({{kFound}, PageLines("Page read: ", 1, 64, 64), {kReadSuccess, kFound}}));
}

// A front end that runs a write and then its verify gives both the same hold: another program
// (or another command of this one) is refused between them, and the verify finds what was
// written.
TEST_F(CommandsTest, AFrontEndsHoldKeepsTheZeptuFromTheWriteToItsVerify) {
    Plug();
    const config::ConfigImage image = StoredConfiguration();
    device::DeviceHold hold;
    commands::CommandContext held = Context();
    held.hold = &hold;

    ASSERT_EQ(commands::WriteConfigurationImage(held, image).outcome, Outcome::Success);
    EXPECT_EQ(ClaimInAnotherProcess(kZeptu), DeviceLock::Claim::InUse);
    testsupport::TransferJournal otherJournal;
    const commands::CommandContext other{backend, clock, otherJournal, otherJournal};
    const commands::WriteResult refused = commands::WriteConfigurationImage(other, image);
    EXPECT_EQ(refused.outcome, Outcome::NoDevice);
    EXPECT_EQ(refused.unavailable, kHeldElsewhere);
    EXPECT_EQ(otherJournal.lines, (Lines{kFound, kInUse}));

    const commands::VerifyResult verified = commands::VerifyConfiguration(held, image);
    EXPECT_EQ(verified.outcome, Outcome::Success);
    EXPECT_EQ(journal.lines, Concat({{kFound},
                                     PageLines("Page written: ", 1, 64, 64),
                                     {"Eeprom write success", kFound},
                                     PageLines("Page read: ", 1, 64, 64),
                                     {"Verify success"}}));
    EXPECT_EQ(model.Requests().size(), 128u);

    hold.Release();
    EXPECT_EQ(ClaimInAnotherProcess(kZeptu), DeviceLock::Claim::Held);
}

// A listing of a Zeptu another program holds says so, and neither opens it nor asks it anything;
// a free one is opened, asked its version and left free.
TEST_F(CommandsTest, AListingTellsAZeptuInUseWithoutTouchingIt) {
    Plug();
    devicetest::CountingBackend counting(backend);
    {
        device::DeviceHold other;
        ASSERT_EQ(other.Claim(kZeptu), DeviceLock::Claim::Held);
        const commands::ListResult listed = commands::ListZeptus(counting, true);
        ASSERT_EQ(listed.outcome, Outcome::Success);
        ASSERT_EQ(listed.zeptus.size(), 1u);
        EXPECT_EQ(listed.zeptus[0].unavailable, kHeldElsewhere);
        EXPECT_FALSE(listed.zeptus[0].version.has_value());
        EXPECT_EQ(counting.opens, 0);
        EXPECT_TRUE(model.Requests().empty());
    }

    const commands::ListResult listed = commands::ListZeptus(counting, true);
    ASSERT_EQ(listed.zeptus.size(), 1u);
    EXPECT_FALSE(listed.zeptus[0].unavailable.has_value());
    ASSERT_TRUE(listed.zeptus[0].version.has_value());
    ASSERT_TRUE(*listed.zeptus[0].version);
    EXPECT_EQ(**listed.zeptus[0].version, 103u);
    EXPECT_TRUE(counting.openHandles.empty());
    EXPECT_EQ(ClaimInAnotherProcess(kZeptu), DeviceLock::Claim::Held);
}

}  // namespace
}  // namespace commandstest
