// The emulated Zeptu without any I/O: EEPROM, received firmware pages, version, and a fault plan.
// It turns one request report into zero or one reply. Thread-safe: the umockdev binding calls it
// from its own worker thread while tests inspect it.
#pragma once

#include <array>
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <span>
#include <vector>

#include "device/Report.h"

namespace emulator {

// The command codes, as the host side defines them.
using device::kCmdEepromRead;
using device::kCmdEepromWrite;
using device::kCmdFirmwarePage;
using device::kCmdFirmwareVersion;

enum class Fault {
    WrongEcho,   // reply carries another command code in byte 1
    BadPageSum,  // 0xFC reply whose page sum is off by one
    ShortReply,  // reply of fewer bytes than a whole report
    NoReply,     // no reply at all
    // 0xFD acknowledged as usual, but the page is stored with its first byte changed: a device
    // that keeps something other than what it was sent.
    StoresAmiss,
};

struct Request {
    std::uint8_t command;
    std::uint16_t page;       // 0 for the version request
    device::Report report{};  // as written: report id byte first, zero-padded
};

class DeviceModel {
  public:
    static constexpr std::size_t kEepromSize = 2048;
    using Eeprom = std::array<std::uint8_t, kEepromSize>;
    using Page = std::array<std::uint8_t, device::kReportPageSize>;

    // `request` is the report as written to the device: report id byte (0) first, 65 bytes
    // (a shorter one is read as if padded with zeros, bytes beyond 65 are ignored; fewer than
    // 2 bytes is no request and is neither recorded nor answered).
    // Returns the reply as the device sends it (64 bytes, no report id), or nothing.
    // Replies, laid out as device/Report.h describes and sent without the report id byte:
    //   0xFE: stores the 32 data bytes as firmware page `page`; reply echoes 0xFE.
    //   0xFD: stores the 32 data bytes as EEPROM page `page` (pages 0..63; others are echoed
    //         but not stored); reply echoes 0xFD.
    //   0xFC: reply 0xFC, page number, the page's 32 bytes and their sum (zeros beyond page 63).
    //   0xFB: reply 0xFB and the version number, 32-bit little-endian.
    //   any other command: no reply.
    // The page sum in a 0xFD/0xFE request is not checked. A request whose command and page a
    // fault names gets that fault instead of the normal reply (the version request has page
    // 0); a faulted 0xFD/0xFE request does not change the EEPROM or the firmware pages, except
    // StoresAmiss, which stores the page changed.
    std::optional<std::vector<std::uint8_t>> HandleRequest(std::span<const std::uint8_t> request);

    void SetEeprom(const Eeprom& eeprom);
    Eeprom GetEeprom() const;
    void SetVersion(std::uint32_t hundredths);  // default 103
    // Every later request with this command and page gets `fault`; a second fault for the same
    // command and page replaces the first.
    void AddFault(std::uint8_t command, std::uint16_t page, Fault fault);
    void ClearFaults();
    // Called after each EEPROM page a 0xFD request stored, with the whole EEPROM, on the thread
    // that handled the request and outside the model's lock (it may call the model).
    void SetEepromWrittenHandler(std::function<void(const Eeprom&)> handler);
    void SetReplyDelay(std::chrono::milliseconds delay);  // applied by the binding before replying
    std::chrono::milliseconds ReplyDelay() const;
    void SetFramePacing(bool on);  // binding sends each reply at the next 1 ms frame
    bool FramePacing() const;

    std::map<std::uint16_t, Page> FirmwarePages() const;  // by page number, last write wins
    std::vector<Request> Requests() const;                // every request received, in order

  private:
    mutable std::mutex m_mutex;
    Eeprom m_eeprom{};
    std::uint32_t m_version = 103;
    std::map<std::pair<std::uint8_t, std::uint16_t>, Fault> m_faults;
    std::chrono::milliseconds m_delay{0};
    bool m_framePacing = false;
    std::map<std::uint16_t, Page> m_firmware;
    std::vector<Request> m_requests;
    std::function<void(const Eeprom&)> m_eepromWritten;
};

}  // namespace emulator
