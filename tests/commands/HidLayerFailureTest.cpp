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

enum class Command { Write, Read, Upgrade, Verify, Version };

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
                refused = written.refusal.has_value();
                return written.outcome;
            }
            case Command::Read:
                return commands::ReadConfiguration(Context(), fields, {}).outcome;
            case Command::Upgrade: {
                const commands::UpgradeResult upgraded = commands::UpgradeFirmware(
                    Context(), [this]() -> std::optional<firmware::LoadedFirmware> {
                        ++filesChosen;
                        return firmware::FirmwareImage{{1, 2, 3}};
                    });
                refused = upgraded.refusal.has_value();
                return upgraded.outcome;
            }
            case Command::Verify:
                return commands::VerifyConfiguration(Context(), config::ConfigImage{}).outcome;
            case Command::Version:
                return commands::QueryVersion(Context()).outcome;
        }
        return Outcome::Success;
    }

    testsupport::FailingInitBackend backend;
    testsupport::FixedClock clock{1715953500};
    testsupport::RecordingStatusLog log;
    NullProgress progress;
    bool refused = false;
    int filesChosen = 0;
};

TEST_P(HidLayerFailureTest, EndsWithTheHidLayersText) {
    EXPECT_EQ(Run(GetParam()), Outcome::NoDevice);
    EXPECT_EQ(log.lines, std::vector<std::string>{std::string("HID layer error: ") +
                                                  testsupport::FailingInitBackend::kError});
    EXPECT_FALSE(refused);
    EXPECT_EQ(filesChosen, 0);
}

INSTANTIATE_TEST_SUITE_P(Commands, HidLayerFailureTest,
                         ::testing::Values(Command::Write, Command::Read, Command::Upgrade,
                                           Command::Verify, Command::Version));

TEST(HidLayerFailure, ListingIsNoDeviceWithTheHidLayersText) {
    testsupport::FailingInitBackend backend;
    const commands::ListResult listed = commands::ListZeptus(backend);
    EXPECT_EQ(listed.outcome, Outcome::NoDevice);
    EXPECT_EQ(listed.hidLayerError, testsupport::FailingInitBackend::kError);
    EXPECT_TRUE(listed.zeptus.empty());
}

}  // namespace
