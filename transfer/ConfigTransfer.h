// Page-wise transfer of a configuration image to and from the device's EEPROM.
#pragma once

#include <atomic>

#include "config/ConfigImage.h"
#include "device/Connection.h"
#include "ports/ProgressIndicator.h"
#include "ports/StatusLog.h"
#include "transfer/PagedTransfer.h"

namespace transfer {

// Sends pages 0..63 of `image`; logs "Page written: n/64" per page, "Page write error: n/64"
// and stops at the first failure, "Eeprom write success" after the last page. Returns the
// number of pages acknowledged (64 when complete), or the page that failed and how. When `stop`
// is set, the write ends before the next page, without a line.
transfer::PagesMoved WriteConfigImage(device::Connection& link, const config::ConfigImage& image,
                                      ports::StatusLog& log, ports::ProgressIndicator& progress,
                                      const std::atomic<bool>* stop = nullptr);

// Reads pages 0..63 into `image`; logs "Page read: n/64" per page, "Page read error: n/64" and
// stops at the first failure. Returns the number of pages read (64), or the page that failed and
// how (the pages before it are in `image`).
transfer::PagesMoved ReadConfigImage(device::Connection& link, config::ConfigImage& image,
                                     ports::StatusLog& log, ports::ProgressIndicator& progress);

}  // namespace transfer
