// Page-wise transfer of a configuration image to and from the device's EEPROM.
#include "transfer/ConfigTransfer.h"

#include <cstdint>

#include "device/Pages.h"
#include "device/ReportExchange.h"
#include "transfer/PagedTransfer.h"

namespace transfer {

namespace {

//: %1 is the page's number, %2 the number of pages.
constexpr transfer::PagedTransferTexts kWriteTexts{
    ZEPTU_PHRASE("StatusLog", "Page written: %1/%2"),
    ZEPTU_PHRASE("StatusLog", "Page write error: %1/%2"),
    ZEPTU_PHRASE("StatusLog", "Eeprom write success")};
// A read ends without a line of its own: the checksum test of the image gives the verdict.
constexpr transfer::PagedTransferTexts kReadTexts{
    ZEPTU_PHRASE("StatusLog", "Page read: %1/%2"),
    ZEPTU_PHRASE("StatusLog", "Page read error: %1/%2"),
    {}};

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
