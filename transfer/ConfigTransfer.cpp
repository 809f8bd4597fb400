// Page-wise transfer of a configuration image to and from the device's EEPROM.
#include "transfer/ConfigTransfer.h"

#include <cstdint>

#include "device/Pages.h"
#include "device/ReportExchange.h"
#include "transfer/PagedTransfer.h"

namespace transfer {

namespace {

constexpr transfer::PagedTransferTexts kWriteTexts{
    "Page written: ", "Page write error: ", "Eeprom write success"};
// A read ends without a line of its own: the checksum test of the image gives the verdict.
constexpr transfer::PagedTransferTexts kReadTexts{"Page read: ", "Page read error: ", ""};

constexpr device::Pages kImagePages{config::kImageSize};

}  // namespace

transfer::PagesMoved WriteConfigImage(device::Connection& link, const config::ConfigImage& image,
                                      ports::StatusLog& log, ports::ProgressIndicator& progress,
                                      const std::atomic<bool>* stop) {
    return transfer::RunPagedTransfer(
        kImagePages.Count(), kWriteTexts, log, progress, stop, [&](std::uint32_t page) {
            return device::WriteEepromPage(link, kImagePages.Get(image, page),
                                           static_cast<std::uint16_t>(page));
        });
}

transfer::PagesMoved ReadConfigImage(device::Connection& link, config::ConfigImage& image,
                                     ports::StatusLog& log, ports::ProgressIndicator& progress) {
    return transfer::RunPagedTransfer(
        kImagePages.Count(), kReadTexts, log, progress, nullptr, [&](std::uint32_t page) {
            device::PageBytes data{};
            device::Exchanged read =
                device::ReadEepromPage(link, data, static_cast<std::uint16_t>(page));
            if (read) kImagePages.Put(image, page, data);
            return read;
        });
}

}  // namespace transfer
