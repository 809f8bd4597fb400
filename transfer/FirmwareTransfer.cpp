// Page-wise sending of firmware to the device.
#include "transfer/FirmwareTransfer.h"

#include "device/Pages.h"
#include "device/ReportExchange.h"
#include "transfer/PagedTransfer.h"

namespace transfer {

namespace {

constexpr transfer::PagedTransferTexts kUpgradeTexts{
    ZEPTU_PHRASE("StatusLog", "Page written: %1/%2"),
    ZEPTU_PHRASE("StatusLog", "Page write error: %1/%2"),
    ZEPTU_PHRASE("StatusLog", "Firmware upgrade success")};

}  // namespace

transfer::PagesMoved SendFirmware(device::Connection& link, std::span<const std::uint8_t> firmware,
                                  ports::StatusLog& log, ports::ProgressIndicator& progress,
                                  const std::atomic<bool>* stop) {
    // The count follows from the image's size: 100 bytes make 4 pages, the last holding 4 bytes
    // and 28 zeros.
    const device::Pages pages(static_cast<std::uint32_t>(firmware.size()));
    return transfer::RunPagedTransfer(
        pages.Count(), kUpgradeTexts, log, progress, stop, [&](std::uint32_t page) {
            // The result goes back to the loop unchanged, so a failed exchange ends the upload at
            // this page.
            return device::SendFirmwarePage(link, pages.Get(firmware, page),
                                            static_cast<std::uint16_t>(page));
        });
}

}  // namespace transfer
