// Page-wise transfer of a configuration image to and from the device's EEPROM.
#include "config/transfer/ConfigTransfer.h"

#include <cstdint>

#include "device/PagedTransfer.h"
#include "device/ReportExchange.h"

namespace config {

namespace {

constexpr device::PagedTransferTexts kWriteTexts{
    "Page written: ", "Page write error: ", "Eeprom write success"};
// A read ends without a line of its own: the checksum test of the image gives the verdict.
constexpr device::PagedTransferTexts kReadTexts{"Page read: ", "Page read error: ", ""};

constexpr auto kImagePages = static_cast<std::uint32_t>(kPageCount);

}  // namespace

void WriteConfigImage(device::Connection& link, const ConfigImage& image, ports::StatusLog& log,
                      ports::ProgressIndicator& progress) {
    device::RunPagedTransfer(kImagePages, kWriteTexts, log, progress, [&](std::uint32_t page) {
        const device::PageData data(image.data() + page * kPageSize, kPageSize);
        return device::WriteEepromPage(link, data, static_cast<std::uint16_t>(page));
    });
}

int ReadConfigImage(device::Connection& link, ConfigImage& image, ports::StatusLog& log,
                    ports::ProgressIndicator& progress) {
    const std::uint32_t pagesRead =
        device::RunPagedTransfer(kImagePages, kReadTexts, log, progress, [&](std::uint32_t page) {
            const device::PageBuffer destination(image.data() + page * kPageSize, kPageSize);
            return device::ReadEepromPage(link, destination, static_cast<std::uint16_t>(page));
        });
    return static_cast<int>(pagesRead);
}

}  // namespace config
