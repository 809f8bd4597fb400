// A plain hidapi loop: the one place outside device/hidapi that calls hidapi.
#include "bench/PlainLoop.h"

#include <hidapi.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <span>
#include <vector>

#include "device/Report.h"
#include "firmware/FirmwareImage.h"

namespace bench {

namespace {

// The limit holds for each reply, not for the whole session. A reply that takes longer makes the
// read return 0, which ends the benchmark.
constexpr int kReplyTimeoutMs = 1000;
constexpr std::uint16_t kConfigPages = 64;

// One session as a command has it: find the Zeptu, open it, exchange, close.
class PlainSession {
  public:
    PlainSession() {
        hid_device_info* list = hid_enumerate(0x0483, 0xA049);
        // The path belongs to the list, so the device is opened before the list is freed. The
        // first match is taken. `m_device` stays null both when nothing was found and when opening
        // failed, and the one check below covers both.
        if (list != nullptr) m_device = hid_open_path(list->path);
        hid_free_enumeration(list);
        if (m_device == nullptr) Fail("plain loop: no device");
    }
    ~PlainSession() { hid_close(m_device); }
    // A copy would hold the same handle and close it a second time.
    PlainSession(const PlainSession&) = delete;
    PlainSession& operator=(const PlainSession&) = delete;

    // Sends `request`, waits for its reply and checks the echo.
    void Exchange(const device::Report& request) {
        if (hid_write(m_device, request.data(), request.size()) !=
            static_cast<int>(request.size())) {
            Fail("plain loop: write failed");
        }
        // hidapi leaves out the report number when a device does not number its reports. Reading
        // to offset 1 keeps byte 0 at zero and puts the reply at the same offsets as the request,
        // where the echo check looks for it.
        device::Report reply{};
        const int read = hid_read_timeout(m_device, reply.data() + 1, device::kDeviceReportSize,
                                          kReplyTimeoutMs);
        // One comparison catches an error (-1), a timeout (0) and a short report. The echo is
        // looked at only once a full report has arrived.
        if (read != static_cast<int>(device::kDeviceReportSize) ||
            !device::ReplyEchoes(reply, request[device::kOffCommand])) {
            Fail("plain loop: bad reply");
        }
    }

    // Leaves through std::exit, which does not unwind the stack: the session's destructor is
    // skipped, and the constructor never leaves a null handle for it to close.
    [[noreturn]] static void Fail(const char* what) {
        std::fprintf(stderr, "%s\n", what);
        std::exit(1);
    }

  private:
    hid_device* m_device = nullptr;
};

}  // namespace

void PlainWrite() {
    PlainSession session;
    std::array<std::uint8_t, device::kReportPageSize> data{};
    for (std::uint16_t page = 0; page < kConfigPages; ++page) {
        // Each page is filled with its own number, page 5 with 32 bytes of 0x05, so successive
        // requests differ.
        data.fill(static_cast<std::uint8_t>(page));
        session.Exchange(device::BuildPageWriteRequest(device::kCmdEepromWrite, data, page));
    }
}

void PlainRead() {
    {
        // The inner block closes this session before the next one opens the device again.
        PlainSession session;
        for (std::uint16_t page = 0; page < kConfigPages; ++page) {
            session.Exchange(device::BuildPageReadRequest(page));
        }
    }
    PlainSession session;  // the read command asks for the version in a session of its own
    session.Exchange(device::BuildVersionRequest());
}

void PlainUpgrade(const std::string& path) {
    PlainSession session;
    std::vector<std::uint8_t> file(firmware::kFirmwareBufferSize);
    std::ifstream in(path, std::ios::binary);
    in.read(reinterpret_cast<char*>(file.data()), static_cast<std::streamsize>(file.size()));
    // The count comes from the buffer's size, not from what was read: 54272 / 32 = 1696 pages.
    const auto pages = static_cast<std::uint16_t>(file.size() / device::kReportPageSize);
    for (std::uint16_t page = 0; page < pages; ++page) {
        // A view into the buffer, not a copy; page 2 starts at byte 64.
        const std::span<const std::uint8_t, device::kReportPageSize> data(
            file.data() + page * device::kReportPageSize, device::kReportPageSize);
        session.Exchange(device::BuildPageWriteRequest(device::kCmdFirmwarePage, data, page));
    }
}

}  // namespace bench
