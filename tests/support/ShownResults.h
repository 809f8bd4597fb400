// The core's results shown as the window shows them, into a Dialogs port: lets a test check
// the boxes a front end would show for what a core function returned.
#pragma once

#include <atomic>
#include <cstdint>
#include <optional>

#include "commands/Refusal.h"
#include "device/ReportExchange.h"
#include "firmware/FirmwareUpgrade.h"
#include "ports/Dialogs.h"
#include "tests/support/BuildShowingBoxes.h"

namespace testsupport {

inline void ShowRefusal(const commands::Refusal& refusal, ports::Dialogs& dialogs) {
    if (refusal.display == commands::Refusal::Display::StandardError) {
        dialogs.ErrorBox(refusal.text);
    } else {
        dialogs.InformationBox(refusal.text, refusal.caption);
    }
}

// QueryFirmwareVersion, the version shown in a plain box.
inline ports::Expected<std::uint32_t, device::ExchangeFailure> QueryVersionShowingBox(
    device::Connection& link, ports::Dialogs& dialogs) {
    const auto version = device::QueryFirmwareVersion(link);
    if (version) dialogs.PlainBox(device::FormatFirmwareVersion(*version));
    return version;
}

// The file dialog of `dialogs` as the upgrade's way to choose the file.
inline firmware::ChooseFile ChooserOf(ports::Dialogs& dialogs) {
    return [&dialogs] { return dialogs.OpenFileDialog(); };
}

// An upgrade that asks `dialogs` for the file and shows a refusal's box.
inline firmware::UpgradeOutcome UpgradeShowingBoxes(firmware::FirmwareUpgrade& upgrade,
                                                    device::Connection& link,
                                                    ports::Dialogs& dialogs, ports::StatusLog& log,
                                                    ports::ProgressIndicator& progress,
                                                    const std::atomic<bool>* stop = nullptr) {
    firmware::UpgradeOutcome outcome =
        upgrade.UpgradeFirmware(link, ChooserOf(dialogs), log, progress, stop);
    if (outcome.refusal) dialogs.InformationBox(outcome.refusal->text, outcome.refusal->caption);
    return outcome;
}

}  // namespace testsupport
