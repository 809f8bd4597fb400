// Page-wise sending of firmware to the device.
#pragma once

#include <atomic>
#include <cstdint>
#include <span>

#include "device/Connection.h"
#include "ports/ProgressIndicator.h"
#include "ports/StatusLog.h"
#include "transfer/PagedTransfer.h"

namespace transfer {

// Sends `firmware` in 32-byte pages, page p carrying bytes 32p..32p+31 (the last page padded
// with zeros), with SendFirmwarePage; logs "Page written: n/count" per page, "Page write error:
// n/count" and stops at the first failure, "Firmware upgrade success" after the last page. When
// `stop` is set, the upload ends before the next page, without a line. Returns the number of
// pages acknowledged, or the page that failed and how.
transfer::PagesMoved SendFirmware(device::Connection& link, std::span<const std::uint8_t> firmware,
                                  ports::StatusLog& log, ports::ProgressIndicator& progress,
                                  const std::atomic<bool>* stop = nullptr);

}  // namespace transfer
