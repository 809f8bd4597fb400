// The use cases every front end calls: one function per command. Each opens the device itself
// (a DeviceSession, closed again on every path) and holds it from its first exchange to its last
// (one device::DeviceHold: the context's, or its own), reports through the ports exactly as the
// window's menu commands always have, and returns a small result; it shows no box: its front end
// shows what the result says. No Qt, no hidapi.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "commands/Refusal.h"
#include "config/Clock.h"
#include "config/ConfigImage.h"
#include "config/FormFields.h"
#include "device/DeviceHold.h"
#include "device/DeviceUnavailable.h"
#include "device/ExchangeFailure.h"
#include "device/HidBackend.h"
#include "firmware/FirmwareFile.h"
#include "ports/Expected.h"
#include "ports/ProgressIndicator.h"
#include "ports/StatusLog.h"

namespace commands {

// What a command needs from its front end. Every reference must outlive the call.
struct CommandContext {
    device::HidBackend& backend;
    const config::Clock& clock;
    ports::StatusLog& log;
    ports::ProgressIndicator& progress;
    // The device path to use (one that Enumerate lists); empty: the first Zeptu present.
    std::string devicePath{};
    // When given and set, a write or an upgrade stops before its next page (Outcome::Stopped).
    const std::atomic<bool>* stop = nullptr;
    // The hold of the whole command the front end runs, when it is made of several of these
    // functions (write, then verify): every session of each of them uses it, so the Zeptu
    // stays held from the first exchange to the last. Null: each function holds it for itself.
    device::DeviceHold* hold = nullptr;
};

enum class Outcome {
    Success,
    Refused,         // the fields or the file were refused (the result's refusal); nothing sent
    Cancelled,       // the user cancelled the file dialog; nothing was sent
    NoDevice,        // the Zeptu could not be used (the result's `unavailable` says why)
    TransferFailed,  // a page or the query failed (the result's `pageFailure` or `version` says
                     // how); the pages before it went through
    ChecksumError,   // a read arrived whole but its checksum does not match
    VerifyFailed,    // a page read back differs from what was written
    Stopped,         // stopped on request between two pages; the pages before went through
};

// Why a firmware version did not come: the Zeptu could not be used for the query, or the
// query's exchange failed.
using VersionFailure = std::variant<device::DeviceUnavailable, device::ExchangeFailure>;

// A firmware version in hundredths, or why it did not come.
using FirmwareVersion = ports::Expected<std::uint32_t, VersionFailure>;

// Every result of a command that uses the Zeptu says why it could not use it (`unavailable`,
// when NoDevice) and, for a page-wise transfer, how the page it stopped at failed
// (`pageFailure`, when TransferFailed: the page after the pages done).
struct WriteResult {
    Outcome outcome = Outcome::Refused;
    std::uint32_t pagesDone = 0;     // pages the device acknowledged
    std::optional<Refusal> refusal;  // why, when Refused
    std::optional<device::DeviceUnavailable> unavailable;
    std::optional<device::ExchangeFailure> pageFailure;
};

// The image read and the fields shown hold passwords: both are wiped when the result ends.
struct ReadResult {
    ReadResult() = default;
    ReadResult(const ReadResult&) = default;
    ReadResult& operator=(const ReadResult&) = default;
    ~ReadResult();

    Outcome outcome = Outcome::NoDevice;
    std::uint32_t pagesRead = 0;
    config::ConfigImage image{};               // what arrived; zeros from the failed page on
    std::optional<config::FormFields> fields;  // the fields as shown, when they were shown
    // Asked after the read, in a session of its own (unless the first could not be opened).
    FirmwareVersion version{ports::Fail(VersionFailure{})};
    std::optional<device::DeviceUnavailable> unavailable;
    std::optional<device::ExchangeFailure> pageFailure;
};

struct UpgradeResult {
    Outcome outcome = Outcome::Cancelled;
    std::uint32_t pagesDone = 0;
    std::uint32_t pageCount = 0;
    std::optional<firmware::LoadFailure> refusal;  // why the file is no firmware, when Refused
    std::optional<device::DeviceUnavailable> unavailable;
    std::optional<device::ExchangeFailure> pageFailure;
};

struct VerifyResult {
    Outcome outcome = Outcome::NoDevice;
    std::uint32_t pagesRead = 0;
    std::optional<std::uint32_t> firstDifferingPage;  // from 0, when one differs
    std::optional<device::DeviceUnavailable> unavailable;
    std::optional<device::ExchangeFailure> pageFailure;  // when its read stopped at a page
};

struct VersionResult {
    Outcome outcome = Outcome::NoDevice;
    FirmwareVersion version{ports::Fail(VersionFailure{})};
    std::optional<device::DeviceUnavailable> unavailable;
};

// One Zeptu present, as `ListZeptus` finds it.
struct DeviceListing {
    std::string path;        // what CommandContext::devicePath takes
    std::string hardwareId;  // HID\VID_0483&PID_A049&REV_xxxx
    std::string product;     // empty when the device gives none
    std::string serial;
    // Why it cannot be used, when it cannot: InUse (another program holds it: only its lock was
    // tried, nothing sent), or AccessRefused / NotOpened (with the system's reason; refused
    // access means, on Linux, that the udev rule is missing).
    std::optional<device::DeviceUnavailable> unavailable;
    // When asked for and it can be used: its firmware version, or why it did not come.
    std::optional<FirmwareVersion> version;
};

struct ListResult {
    Outcome outcome = Outcome::NoDevice;  // Success when the HID layer listed the devices
    std::vector<DeviceListing> zeptus;    // may be empty on Success: no Zeptu present
    std::optional<device::DeviceUnavailable> unavailable;  // on NoDevice: the HID layer's failure
};

// Every Zeptu present, in the order the first-Zeptu rule takes them. Each is claimed first (its
// lock, device::DeviceLock): one that another program holds is listed as in use, and is neither
// opened through the HID layer nor asked anything. Any other is opened once and closed again to
// tell whether it can be used and, when `askVersions` and it can, asked its firmware version; then
// its lock is given up. Logs nothing. When the HID layer fails to list the devices, the outcome is
// NoDevice with its text (HidLayer).
ListResult ListZeptus(device::HidBackend& backend, bool askVersions = false);

// Called with the fields a read shows, at the moment they are shown (before the verdict line).
using ShowFields = std::function<void(const config::FormFields&)>;

// "Write to device": packs `fields` (PackFields; a bad field, or a text that is no integer, ends
// it as Refused with the refusal and nothing logged), opens the device and writes the 64 pages.
// The packed image is wiped when the command ends.
WriteResult WriteConfiguration(const CommandContext& context, const config::FormFields& fields);

// Writes a ready image (e.g. from a file) as "Write to device" writes a packed one.
WriteResult WriteConfigurationImage(const CommandContext& context,
                                    const config::ConfigImage& image);

// "Read from device": opens the device and reads the 64 pages, closes it; then, when every page
// carrying fields arrived, the checksum test: on success `show` gets `current` with the stored
// values ("Eeprom read success."), else "Eeprom checksum error. Please reload configuration.";
// when fewer arrived, "Eeprom read incomplete. Please reload configuration." and nothing is
// shown. Then opens the device again for the firmware version (`version`; the window shows it in
// a plain box once the command has returned).
ReadResult ReadConfiguration(const CommandContext& context, const config::FormFields& current,
                             const ShowFields& show);

// The firmware a front end hands the upgrade once the file is chosen: the loaded image, or why
// the file was refused; nothing when no file was chosen.
using ChooseFirmware = std::function<std::optional<firmware::LoadedFirmware>()>;

// A ChooseFirmware that asks `choosePath` for the file's path (UTF-8; e.g. the open-file
// dialog's) and loads it (firmware::LoadFirmware) as soon as it is chosen.
ChooseFirmware LoadChosenFile(std::function<std::optional<std::string>()> choosePath);

// "Upgrade firmware": opens the device, then asks for the firmware (`chooseFirmware`, after the
// found line; none given: no file chosen) and sends it, page p carrying bytes 32p..32p+31 (the
// last page padded with zeros): "Page written: p+1/count" per page, "Page write error:
// p+1/count" at the first failure (it stops there), "Firmware upgrade success" after the last.
//  - No file chosen: Cancelled; nothing more logged, nothing sent.
//  - A refused file: Refused with the loader's reason; nothing more logged, nothing sent.
UpgradeResult UpgradeFirmware(const CommandContext& context, const ChooseFirmware& chooseFirmware);

// Opens the device, reads the 64 pages back ("Page read: " lines, as a read) and compares them
// with `written`. Logs "Verify error: page <n>/64 differs from what was written" for the first
// page that differs (n from 1), else "Verify success" when all 64 arrived and match.
VerifyResult VerifyConfiguration(const CommandContext& context, const config::ConfigImage& written);

// Opens the device and asks for its firmware version (the window shows it in a plain box).
VersionResult QueryVersion(const CommandContext& context);

}  // namespace commands
