// Page-wise transfer of a configuration image to and from the device's EEPROM.
#include "config/transfer/ConfigTransfer.h"

#include <cstdint>

#include "device/ReportExchange.h"
#include "ports/PagedTransfer.h"

namespace config {

namespace {

constexpr ports::PagedTransferTexts kWriteTexts{
    "Page written: ", "Page write error: ", "Eeprom write success"};
// A read ends without a line of its own: the checksum test of the image gives the verdict.
constexpr ports::PagedTransferTexts kReadTexts{"Page read: ", "Page read error: ", ""};

constexpr auto kImagePages = static_cast<std::uint32_t>(kPageCount);

}  // namespace

void WriteConfigImage(device::Connection& link, const ConfigImage& image, ports::StatusLog& log,
                      ports::ProgressIndicator& progress) {
    ports::RunPagedTransfer(kImagePages, kWriteTexts, log, progress, [&](std::uint32_t page) {
        const device::PageData data(image.data() + page * kPageSize, kPageSize);
        return device::WriteEepromPage(link, data, static_cast<std::uint16_t>(page));
    });
}

int ReadConfigImage(device::Connection& link, ConfigImage& image, ports::StatusLog& log,
                    ports::ProgressIndicator& progress) {
    const std::uint32_t pagesRead =
        ports::RunPagedTransfer(kImagePages, kReadTexts, log, progress, [&](std::uint32_t page) {
            const device::PageBuffer destination(image.data() + page * kPageSize, kPageSize);
            return device::ReadEepromPage(link, destination, static_cast<std::uint16_t>(page));
        });
    return static_cast<int>(pagesRead);
}

}  // namespace config
