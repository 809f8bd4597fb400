// When the HID layer itself fails (hid_init or the enumeration), every command ends with that
// failure in the HID layer's own words: never "Zeptu not found.", no refusal, no file chosen.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "commands/Commands.h"
#include "config/ConfigImage.h"
#include "config/WindowDefaults.h"
#include "tests/support/FailingInitBackend.h"
#include "tests/support/FixedClock.h"
#include "tests/support/RecordingStatusLog.h"

namespace {

using commands::Outcome;

// Runs five device commands, and the listing of devices, over a backend whose initialisation
// fails, and expects the same report from each. Run evens out their different signatures: it calls
// the command named by the test parameter, copies the refusal and the reason for the missing
// device into the fixture, and returns the outcome. One test body then compares these with a
// single expected value. Listing takes only a backend and logs nothing to compare here, so it has
// a test of its own.
enum class Command { Write, Read, Upgrade, Verify, Version };

// A command context needs an indicator, but progress is not looked at here, so the calls do
// nothing.
class NullProgress final : public ports::ProgressIndicator {
  public:
    void Start(int) override {}
    void Advance() override {}
    void Finish() override {}
};

class HidLayerFailureTest : public ::testing::TestWithParam<Command> {
  protected:
    commands::CommandContext Context() { return {backend, clock, log, progress}; }

    Outcome Run(Command command) {
        const config::FormFields fields = config::DefaultFormFields(clock.Now());
        switch (command) {
            case Command::Write: {
                const commands::WriteResult written =
                    commands::WriteConfiguration(Context(), fields);
                // Only Write and Upgrade copy a refusal. For the other commands the flag keeps its
                // initial false, so the check on it says nothing about them.
                refused = written.refusal.has_value();
                unavailable = written.unavailable;
                return written.outcome;
            }
            case Command::Read: {
                const commands::ReadResult read =
                    commands::ReadConfiguration(Context(), fields, {});
                unavailable = read.unavailable;
                return read.outcome;
            }
            case Command::Upgrade: {
                const commands::UpgradeResult upgraded = commands::UpgradeFirmware(
                    Context(), [this]() -> std::optional<firmware::LoadedFirmware> {
                        // Counts the requests for a file, which must stay at zero: the user is not
                        // asked to choose one when no device can be reached. The image returned
                        // below is just a filler.
                        ++filesChosen;
                        return firmware::FirmwareImage{{1, 2, 3}};
                    });
                refused = upgraded.refusal.has_value();
                unavailable = upgraded.unavailable;
                return upgraded.outcome;
            }
            case Command::Verify: {
                const commands::VerifyResult verified =
                    commands::VerifyConfiguration(Context(), config::ConfigImage{});
                unavailable = verified.unavailable;
                return verified.outcome;
            }
            case Command::Version: {
                const commands::VersionResult asked = commands::QueryVersion(Context());
                unavailable = asked.unavailable;
                return asked.outcome;
            }
        }
        // The switch covers all enumerators, so only a value outside the enum gets here, and
        // Success then fails the test, which expects NoDevice.
        return Outcome::Success;
    }

    testsupport::FailingInitBackend backend;
    testsupport::FixedClock clock{1715953500};
    testsupport::RecordingStatusLog log;
    NullProgress progress;
    bool refused = false;
    int filesChosen = 0;
    std::optional<device::DeviceUnavailable> unavailable;  // what the result says
};

const device::DeviceUnavailable kHidLayerFailed{device::DeviceUnavailable::Why::HidLayer,
                                                testsupport::FailingInitBackend::kError};

TEST_P(HidLayerFailureTest, EndsWithTheHidLayersText) {
    EXPECT_EQ(Run(GetParam()), Outcome::NoDevice);
    EXPECT_EQ(unavailable, kHidLayerFailed);
    // The whole log is compared, so a second line, such as one saying that no device was found,
    // would fail as well.
    EXPECT_EQ(log.lines, std::vector<std::string>{std::string("HID layer error: ") +
                                                  testsupport::FailingInitBackend::kError});
    EXPECT_FALSE(refused);
    EXPECT_EQ(filesChosen, 0);
}

// The list does not follow the enum: a new command needs an entry here as well as a case in Run.
INSTANTIATE_TEST_SUITE_P(Commands, HidLayerFailureTest,
                         ::testing::Values(Command::Write, Command::Read, Command::Upgrade,
                                           Command::Verify, Command::Version));

TEST(HidLayerFailure, ListingIsNoDeviceWithTheHidLayersText) {
    testsupport::FailingInitBackend backend;
    const commands::ListResult listed = commands::ListZeptus(backend);
    EXPECT_EQ(listed.outcome, Outcome::NoDevice);
    EXPECT_EQ(listed.unavailable, kHidLayerFailed);
    EXPECT_TRUE(listed.zeptus.empty());
}

}  // namespace
