// The use cases every front end calls: write, read (with the firmware version), upgrade, verify
// and the version alone.
#include "commands/Commands.h"

#include <utility>

#include "commands/DeviceSession.h"
#include "commands/ImageWipe.h"
#include "commands/PackFields.h"
#include "config/ConfigFields.h"
#include "config/ConfigView.h"
#include "device/Connection.h"
#include "device/HardwareId.h"
#include "device/Pages.h"
#include "device/ReportExchange.h"
#include "transfer/ConfigTransfer.h"
#include "transfer/FirmwareTransfer.h"
#include "transfer/PagedTransfer.h"

namespace commands {

namespace {

constexpr text::Phrase kReadSuccess = ZEPTU_PHRASE("StatusLog", "Eeprom read success.");
constexpr text::Phrase kChecksumError =
    ZEPTU_PHRASE("StatusLog", "Eeprom checksum error. Please reload configuration.");
//: A read that stopped before every page holding the settings arrived.
constexpr text::Phrase kReadIncomplete =
    ZEPTU_PHRASE("StatusLog", "Eeprom read incomplete. Please reload configuration.");
constexpr text::Phrase kVerifySuccess = ZEPTU_PHRASE("StatusLog", "Verify success");

// The 2048-byte image in pages of 32 bytes makes 64 pages, the count that a full write, read or
// verify must reach.
constexpr std::uint32_t kImagePages = device::Pages(config::kImageSize).Count();
// A read needs at least this many pages before its settings may be shown. It is a separate limit
// from kImagePages, so a read can fail on a later page and still show its fields.
constexpr auto kPagesCarryingFields = static_cast<std::uint32_t>(config::PagesCarryingFields());

// Success needs the exact count: 64 of 64 is Success, 63 of 64 is TransferFailed.
Outcome TransferOutcome(std::uint32_t pagesDone, std::uint32_t pageCount) {
    return pagesDone == pageCount ? Outcome::Success : Outcome::TransferFailed;
}

// The context of one command: its front end's hold when it gave one, else `own`.
CommandContext Holding(const CommandContext& context, device::DeviceHold& own) {
    // The copy may point at `own`, so the caller must keep `own` alive for as long as it uses the
    // returned context.
    CommandContext held = context;
    if (held.hold == nullptr) held.hold = &own;
    return held;
}

// A listing says what it found in its result, not in lines.
class DroppedLog final : public ports::StatusLog {
  public:
    void Append(const text::Message&) override {}
};

// A failure carries the index from 0 of the page it stopped at, which is also the number of pages
// before it: a failure at page 5 means pages 0 to 4 went through, so 5 are done.
std::uint32_t PagesDone(const transfer::PagesMoved& moved) {
    return moved ? *moved : moved.Error().page;
}

std::optional<device::ExchangeFailure> PageFailureOf(const transfer::PagesMoved& moved) {
    if (moved) return std::nullopt;
    return moved.Error().how;
}

// The firmware version asked for in `link`'s session, once it is open.
FirmwareVersion AskVersion(device::Connection& link) {
    const auto asked = device::QueryFirmwareVersion(link);
    if (!asked) return ports::Fail(VersionFailure(asked.Error()));
    return *asked;
}

// A transfer that ended early because it was asked to, not because a page failed.
Outcome StoppableOutcome(const CommandContext& context, std::uint32_t pagesDone,
                         std::uint32_t pageCount) {
    // The count is tested before the flag, so a stop requested once the last page has gone through
    // changes nothing: 64 of 64 with the flag set is still Success, while 10 of 64 is Stopped.
    // Without a flag the count alone decides.
    if (pagesDone < pageCount && context.stop != nullptr && context.stop->load()) {
        return Outcome::Stopped;
    }
    return TransferOutcome(pagesDone, pageCount);
}

}  // namespace

ReadResult::~ReadResult() {
    // A copied result holds its own passwords, and each copy wipes its own here. The image is
    // wiped whatever the outcome, since even a partial read may have brought secrets; the fields
    // exist only when they were shown.
    WipeImage(image);
    if (fields) {
        for (const config::FieldId secret : config::kSecretFields) WipeText(fields->Text(secret));
    }
}

WriteResult WriteConfiguration(const CommandContext& context, const config::FormFields& fields) {
    config::ConfigImage image{};
    // Set up before packing, so the image is wiped on the refusal path as well as after the write.
    const WipeOnExit wipe(image);
    // Packing comes before any session is opened, so a bad field is refused without touching the
    // device. The result's outcome already starts as Refused; only the reason has to be filled in.
    if (auto packed = PackFields(fields, image, context.clock); !packed) {
        WriteResult refused;
        refused.refusal = packed.Error();
        return refused;
    }
    return WriteConfigurationImage(context, image);
}

WriteResult WriteConfigurationImage(const CommandContext& context,
                                    const config::ConfigImage& image) {
    WriteResult result;
    DeviceSession session(context);
    if (!session.IsOpen()) {
        result.outcome = Outcome::NoDevice;
        result.unavailable = session.Unavailable();
        return result;
    }
    const transfer::PagesMoved written = transfer::WriteConfigImage(
        session.Link(), image, context.log, context.progress, context.stop);
    result.pagesDone = PagesDone(written);
    result.pageFailure = PageFailureOf(written);
    result.outcome = StoppableOutcome(context, result.pagesDone, kImagePages);
    return result;
}

ReadResult ReadConfiguration(const CommandContext& frontEnd, const config::FormFields& current,
                             const ShowFields& show) {
    // The read and the version query are one command: no other program between them.
    device::DeviceHold own;
    // Both sessions below must use this context and not `frontEnd`, whose hold may be null; the
    // shared hold is what keeps the lock between them.
    const CommandContext context = Holding(frontEnd, own);
    ReadResult result;
    {
        // The inner scope closes this session before the fields are shown and before the second
        // session opens the device again.
        DeviceSession session(context);
        if (!session.IsOpen()) {
            result.unavailable = session.Unavailable();
            // The version query is not attempted after a failed open, so its result repeats the
            // same reason. The outcome keeps its initial NoDevice.
            result.version = ports::Fail(VersionFailure(session.Unavailable()));
            return result;
        }
        const transfer::PagesMoved read =
            transfer::ReadConfigImage(session.Link(), result.image, context.log, context.progress);
        result.pagesRead = PagesDone(read);
        result.pageFailure = PageFailureOf(read);
    }
    result.outcome = TransferOutcome(result.pagesRead, kImagePages);

    // A read that stopped before every page carrying fields arrived leaves zeros in their
    // place, and an all-zero image even passes the checksum: such an image is never shown.
    if (result.pagesRead < kPagesCarryingFields) {
        context.log.Append(kReadIncomplete);
    } else {
        // Starting from `current` keeps the values that the image does not carry.
        config::FormFields fields = current;
        if (config::ShowConfigImage(result.image, fields)) {
            // The callback must run before the move on the next line, which gives the fields away
            // to the result.
            if (show) show(fields);
            result.fields = std::move(fields);
            context.log.Append(kReadSuccess);
        } else {
            context.log.Append(kChecksumError);
            // Only a complete read becomes ChecksumError. If a later page failed, the outcome
            // stays TransferFailed, which together with `pageFailure` tells where the read
            // stopped.
            if (result.outcome == Outcome::Success) result.outcome = Outcome::ChecksumError;
        }
    }

    // Reached even when the read stopped early or its checksum failed. A version that does not
    // come is reported in `version` alone and leaves the read's outcome as it is.
    DeviceSession session(context);
    result.version = session.IsOpen() ? AskVersion(session.Link())
                                      : ports::Fail(VersionFailure(session.Unavailable()));
    return result;
}

ChooseFirmware LoadChosenFile(std::function<std::optional<std::string>()> choosePath) {
    // The lambda owns `choosePath`, so it can be called after this function has returned. An empty
    // `choosePath` counts as no file chosen.
    return [choosePath = std::move(choosePath)]() -> std::optional<firmware::LoadedFirmware> {
        const std::optional<std::string> path = choosePath ? choosePath() : std::nullopt;
        if (!path) return std::nullopt;
        return firmware::LoadFirmware(*path);
    };
}

UpgradeResult UpgradeFirmware(const CommandContext& context, const ChooseFirmware& chooseFirmware) {
    UpgradeResult result;
    // The session is opened before the file is asked for, so without a Zeptu the user is never
    // asked, and the device stays open while the choice is made.
    DeviceSession session(context);
    if (!session.IsOpen()) {
        result.outcome = Outcome::NoDevice;
        result.unavailable = session.Unavailable();
        return result;
    }
    std::optional<firmware::LoadedFirmware> chosen =
        chooseFirmware ? chooseFirmware() : std::nullopt;
    // Two levels are tested in turn: the outer optional is empty when no file was chosen, and the
    // inner value holds an error when the chosen file was refused.
    if (!chosen) {
        result.outcome = Outcome::Cancelled;
        return result;
    }
    if (!*chosen) {
        result.outcome = Outcome::Refused;
        result.refusal = chosen->Error();
        return result;
    }
    // A reference into `chosen`, which must therefore stay alive and unchanged until the transfer
    // ends.
    const firmware::FirmwareImage& image = chosen->Value();
    const transfer::PagesMoved sent = transfer::SendFirmware(
        session.Link(), image.bytes, context.log, context.progress, context.stop);
    result.pagesDone = PagesDone(sent);
    // The count includes a padded last page: 100 bytes take 4 pages, the last with 4 bytes of the
    // file and 28 zeros.
    result.pageCount = image.PageCount();
    result.pageFailure = PageFailureOf(sent);
    result.outcome = StoppableOutcome(context, result.pagesDone, result.pageCount);
    return result;
}

VerifyResult VerifyConfiguration(const CommandContext& context,
                                 const config::ConfigImage& written) {
    VerifyResult result;
    config::ConfigImage stored{};
    const WipeOnExit wipe(stored);
    {
        DeviceSession session(context);
        if (!session.IsOpen()) {
            result.unavailable = session.Unavailable();
            return result;
        }
        const transfer::PagesMoved read =
            transfer::ReadConfigImage(session.Link(), stored, context.log, context.progress);
        result.pagesRead = PagesDone(read);
        result.pageFailure = PageFailureOf(read);
    }
    constexpr device::Pages kPages(config::kImageSize);
    // Only pages that arrived are compared; the others are still zeros in `stored` and would look
    // like differences. A difference among them is reported as VerifyFailed even when the read
    // itself stopped early.
    for (std::uint32_t page = 0; page < result.pagesRead; ++page) {
        if (kPages.Get(stored, page) != kPages.Get(written, page)) {
            // The result counts pages from 0 and the log line from 1, so index 0 is logged as page
            // 1/64.
            result.firstDifferingPage = page;
            //: %1 is the page's number, %2 the number of pages.
            context.log.Append(
                {ZEPTU_PHRASE("StatusLog",
                              "Verify error: page %1/%2 differs from what was written"),
                 {text::Message::Number(page + 1), text::Message::Number(kImagePages)}});
            result.outcome = Outcome::VerifyFailed;
            return result;
        }
    }
    // Here every page that arrived matches. If only 40 of 64 came, the outcome is TransferFailed
    // and no success line is logged.
    result.outcome = TransferOutcome(result.pagesRead, kImagePages);
    if (result.outcome == Outcome::Success) context.log.Append(kVerifySuccess);
    return result;
}

ListResult ListZeptus(device::HidBackend& backend, bool askVersions) {
    ListResult result;
    std::string hidError;
    const auto devices = backend.Enumerate(&hidError);
    if (!devices) {
        result.unavailable = device::HidLayerFailed(hidError);
        return result;
    }
    // Set before the loop, because listing succeeds even when no device matches or none of them
    // can be used.
    result.outcome = Outcome::Success;
    std::vector<DeviceListing>& zeptus = result.zeptus;
    for (const device::HidDeviceInfo& info : *devices) {
        if (!device::MatchesZeptu(info.hardwareId)) continue;
        DeviceListing listing;
        listing.path = info.path;
        listing.hardwareId = info.hardwareId;
        listing.product = info.product;
        listing.serial = info.serial;
        // Held from the open test through the version query, so that neither reaches a Zeptu in
        // the middle of another program's command.
        device::DeviceHold hold;
        if (hold.Claim(info.path) == device::DeviceLock::Claim::InUse) {
            listing.unavailable =
                device::DeviceUnavailable{device::DeviceUnavailable::Why::InUse, {}};
            zeptus.push_back(std::move(listing));
            continue;
        }
        device::HidOpenError error;
        const device::HidHandle handle = backend.Open(info.path, device::HidAccess::Read, &error);
        // Closed at once, as this open is only a test; afterwards the handle's value is merely
        // compared. The version query opens the device again through its own Connection.
        backend.Close(handle);
        if (handle == device::kNoHandle) {
            listing.unavailable = device::OpenFailed(error);
        } else if (askVersions) {
            DroppedLog log;
            // The link gets the hold that already claimed this path, so the query runs under the
            // same lock as the open test.
            device::Connection link(backend, log, info.path, &hold);
            const auto opened = link.OpenDevice();
            listing.version =
                opened ? AskVersion(link) : ports::Fail(VersionFailure(opened.Error()));
        }
        zeptus.push_back(std::move(listing));
    }
    return result;
}

VersionResult QueryVersion(const CommandContext& context) {
    VersionResult result;
    DeviceSession session(context);
    if (!session.IsOpen()) {
        result.unavailable = session.Unavailable();
        result.version = ports::Fail(VersionFailure(session.Unavailable()));
        return result;
    }
    result.version = AskVersion(session.Link());
    // The session did open, so a missing version means the query's exchange failed, hence
    // TransferFailed and not NoDevice.
    result.outcome = result.version ? Outcome::Success : Outcome::TransferFailed;
    return result;
}

}  // namespace commands
