// The core's results shown as the window shows them, into a Dialogs port: lets a test check
// the boxes a front end would show for what a core function returned.
#pragma once

#include <cstdint>
#include <optional>

#include "commands/Commands.h"
#include "commands/Refusal.h"
#include "device/ReportExchange.h"
#include "ports/Dialogs.h"
#include "tests/support/BuildShowingBoxes.h"

namespace testsupport {

// In English, as a window without a translation shows it.
inline void ShowRefusal(const commands::Refusal& refusal, ports::Dialogs& dialogs) {
    const std::string text = commands::RefusalText(refusal, text::Untranslated);
    if (refusal.display == commands::Refusal::Display::StandardError) {
        dialogs.ErrorBox(text);
    } else {
        dialogs.InformationBox(text, text::English(refusal.caption));
    }
}

// QueryFirmwareVersion, the version shown in a plain box.
inline ports::Expected<std::uint32_t, device::ExchangeFailure> QueryVersionShowingBox(
    device::Connection& link, ports::Dialogs& dialogs) {
    const auto version = device::QueryFirmwareVersion(link);
    if (version) dialogs.PlainBox(text::English(device::FormatFirmwareVersion(*version)));
    return version;
}

// The file dialog of `dialogs` as the upgrade's way to choose the firmware: the file is loaded
// as the dialog closes, as the window loads it.
inline commands::ChooseFirmware ChooserOf(ports::Dialogs& dialogs) {
    return commands::LoadChosenFile([&dialogs] { return dialogs.OpenFileDialog(); });
}

}  // namespace testsupport
