// A firmware file the loader refused, as the window tells it: an information box.
#pragma once

#include "commands/Refusal.h"
#include "firmware/FirmwareFile.h"

namespace commands {

// The caption of the box that refuses a configuration file chosen as firmware.
inline constexpr text::Phrase kNotFirmwareCaption = ZEPTU_PHRASE("Boxes", "Not a firmware file");

// The window's information box for `failure` (text, caption):
//  - Missing, NotRegularFile, CannotOpen: "File open error.", "File open error";
//  - TooLong: "Firmware file error.", "File to long.";
//  - Empty: "Firmware file error.", "File is empty.";
//  - CannotRead: "File read error.", "File read error";
//  - Configuration: what the file is and how to load it instead, kNotFirmwareCaption.
Refusal FirmwareRefusal(const firmware::LoadFailure& failure);

}  // namespace commands
