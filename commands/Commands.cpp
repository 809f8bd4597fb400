// The use cases every front end calls: write, read (with the firmware version), upgrade, verify
// and the version alone.
#include "commands/Commands.h"

#include <memory>

#include "commands/DeviceSession.h"
#include "commands/ImageWipe.h"
#include "commands/PackFields.h"
#include "config/ConfigFields.h"
#include "config/ConfigView.h"
#include "config/transfer/ConfigTransfer.h"
#include "device/HardwareId.h"
#include "device/Pages.h"
#include "device/ReportExchange.h"
#include "firmware/FirmwareUpgrade.h"

namespace commands {

namespace {

constexpr std::string_view kReadSuccess = "Eeprom read success.";
constexpr std::string_view kChecksumError = "Eeprom checksum error. Please reload configuration.";
constexpr std::string_view kReadIncomplete = "Eeprom read incomplete. Please reload configuration.";
constexpr std::string_view kVerifySuccess = "Verify success";

constexpr std::uint32_t kImagePages = device::Pages(config::kImageSize).Count();
constexpr auto kPagesCarryingFields = static_cast<std::uint32_t>(config::PagesCarryingFields());

Outcome TransferOutcome(std::uint32_t pagesDone, std::uint32_t pageCount) {
    return pagesDone == pageCount ? Outcome::Success : Outcome::TransferFailed;
}

}  // namespace

ReadResult::~ReadResult() {
    WipeImage(image);
}

WriteResult WriteConfiguration(const CommandContext& context, const config::FormFields& fields) {
    config::ConfigImage image{};
    const WipeOnExit wipe(image);
    if (!PackFields(fields, image, context.clock, context.dialogs)) return {Outcome::Refused};
    return WriteConfigurationImage(context, image);
}

WriteResult WriteConfigurationImage(const CommandContext& context,
                                    const config::ConfigImage& image) {
    DeviceSession session(context);
    if (!session.IsOpen()) return {Outcome::NoDevice};
    const std::uint32_t pagesDone =
        config::WriteConfigImage(session.Link(), image, context.log, context.progress);
    return {TransferOutcome(pagesDone, kImagePages), pagesDone};
}

ReadResult ReadConfiguration(const CommandContext& context, const config::FormFields& current,
                             const ShowFields& show) {
    ReadResult result;
    {
        DeviceSession session(context);
        if (!session.IsOpen()) return result;
        result.pagesRead =
            config::ReadConfigImage(session.Link(), result.image, context.log, context.progress);
    }
    result.outcome = TransferOutcome(result.pagesRead, kImagePages);

    // A read that stopped before every page carrying fields arrived leaves zeros in their
    // place, and an all-zero image even passes the checksum: such an image is never shown.
    if (result.pagesRead < kPagesCarryingFields) {
        context.log.Append(kReadIncomplete);
    } else {
        config::FormFields fields = current;
        if (config::ShowConfigImage(result.image, fields)) {
            if (show) show(fields);
            result.fields = std::move(fields);
            context.log.Append(kReadSuccess);
        } else {
            context.log.Append(kChecksumError);
            if (result.outcome == Outcome::Success) result.outcome = Outcome::ChecksumError;
        }
    }

    DeviceSession session(context);
    if (session.IsOpen())
        result.version = device::QueryFirmwareVersion(session.Link(), context.dialogs);
    return result;
}

UpgradeResult UpgradeFirmware(const CommandContext& context) {
    DeviceSession session(context);
    if (!session.IsOpen()) return {Outcome::NoDevice};
    // The 54272-byte buffer lives for this command only.
    const auto upgrade = std::make_unique<firmware::FirmwareUpgrade>();
    const firmware::UpgradeOutcome sent =
        upgrade->UpgradeFirmware(session.Link(), context.dialogs, context.log, context.progress);
    switch (sent.kind) {
        case firmware::UpgradeOutcome::Kind::Cancelled:
            return {Outcome::Cancelled};
        case firmware::UpgradeOutcome::Kind::Refused:
            return {Outcome::Refused};
        case firmware::UpgradeOutcome::Kind::Sent:
            break;
    }
    return {TransferOutcome(sent.pagesDone, sent.pageCount), sent.pagesDone, sent.pageCount};
}

VerifyResult VerifyConfiguration(const CommandContext& context,
                                 const config::ConfigImage& written) {
    VerifyResult result;
    config::ConfigImage stored{};
    const WipeOnExit wipe(stored);
    {
        DeviceSession session(context);
        if (!session.IsOpen()) return result;
        result.pagesRead =
            config::ReadConfigImage(session.Link(), stored, context.log, context.progress);
    }
    constexpr device::Pages kPages(config::kImageSize);
    for (std::uint32_t page = 0; page < result.pagesRead; ++page) {
        if (kPages.Get(stored, page) != kPages.Get(written, page)) {
            result.firstDifferingPage = page;
            context.log.Append("Verify error: page " + std::to_string(page + 1) + "/" +
                               std::to_string(kImagePages) + " differs from what was written");
            result.outcome = Outcome::VerifyFailed;
            return result;
        }
    }
    result.outcome = TransferOutcome(result.pagesRead, kImagePages);
    if (result.outcome == Outcome::Success) context.log.Append(kVerifySuccess);
    return result;
}

ListResult ListZeptus(device::HidBackend& backend) {
    ListResult result;
    const auto devices = backend.Enumerate(&result.hidLayerError);
    if (!devices) {
        if (result.hidLayerError.empty()) result.hidLayerError = "unknown error";
        return result;
    }
    result.outcome = Outcome::Success;
    std::vector<DeviceListing>& zeptus = result.zeptus;
    for (const device::HidDeviceInfo& info : *devices) {
        if (!device::MatchesZeptu(info.hardwareId)) continue;
        DeviceListing listing;
        listing.path = info.path;
        listing.hardwareId = info.hardwareId;
        listing.product = info.product;
        listing.serial = info.serial;
        device::HidOpenError error;
        const device::HidHandle handle = backend.Open(info.path, device::HidAccess::Read, &error);
        listing.openable = handle != device::kNoHandle;
        backend.Close(handle);
        if (!listing.openable) {
            listing.openError = error.reason.empty() ? "unknown error" : error.reason;
            listing.accessDenied = error.accessDenied;
        }
        zeptus.push_back(std::move(listing));
    }
    return result;
}

VersionResult QueryVersion(const CommandContext& context) {
    VersionResult result;
    DeviceSession session(context);
    if (!session.IsOpen()) return result;
    result.version = device::QueryFirmwareVersion(session.Link(), context.dialogs);
    result.outcome = result.version ? Outcome::Success : Outcome::TransferFailed;
    return result;
}

}  // namespace commands
