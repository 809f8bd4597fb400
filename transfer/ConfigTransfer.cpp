// Page-wise transfer of a configuration image to and from the device's EEPROM.
#include "transfer/ConfigTransfer.h"

#include <cstdint>

#include "device/PagedTransfer.h"
#include "device/Pages.h"
#include "device/ReportExchange.h"

namespace transfer {

namespace {

constexpr device::PagedTransferTexts kWriteTexts{
    "Page written: ", "Page write error: ", "Eeprom write success"};
// A read ends without a line of its own: the checksum test of the image gives the verdict.
constexpr device::PagedTransferTexts kReadTexts{"Page read: ", "Page read error: ", ""};

constexpr device::Pages kImagePages{config::kImageSize};

}  // namespace

device::PagesMoved WriteConfigImage(device::Connection& link, const config::ConfigImage& image,
                                    ports::StatusLog& log, ports::ProgressIndicator& progress,
                                    const std::atomic<bool>* stop) {
    return device::RunPagedTransfer(
        kImagePages.Count(), kWriteTexts, log, progress, stop, [&](std::uint32_t page) {
            return device::WriteEepromPage(link, kImagePages.Get(image, page),
                                           static_cast<std::uint16_t>(page));
        });
}

device::PagesMoved ReadConfigImage(device::Connection& link, config::ConfigImage& image,
                                   ports::StatusLog& log, ports::ProgressIndicator& progress) {
    return device::RunPagedTransfer(
        kImagePages.Count(), kReadTexts, log, progress, nullptr, [&](std::uint32_t page) {
            device::PageBytes data{};
            device::Exchanged read =
                device::ReadEepromPage(link, data, static_cast<std::uint16_t>(page));
            if (read) kImagePages.Put(image, page, data);
            return read;
        });
}

}  // namespace transfer
