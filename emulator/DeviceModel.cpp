// The emulated Zeptu's behaviour: one request in, zero or one reply out.
#include "emulator/DeviceModel.h"

#include <algorithm>

namespace emulator {

namespace {

// Plays the device's side of each exchange in memory. HandleRequest decodes a request, then under
// one hold of the mutex records it, looks up a planned fault, updates the stored pages and builds
// the reply, so other threads never see a half-stored page. The setters and getters take the same
// mutex and copy whole values. Reply delay and frame pacing are only kept here for the caller to
// apply.
constexpr std::size_t kPageSize = device::kReportPageSize;
constexpr std::size_t kEepromPages = DeviceModel::kEepromSize / kPageSize;
// A short reply lacks only its last byte: the least a host could mistake for a whole report.
constexpr std::size_t kShortReplySize = device::kDeviceReportSize - 1;

}  // namespace

std::optional<std::vector<std::uint8_t>> DeviceModel::HandleRequest(
    std::span<const std::uint8_t> request) {
    if (request.size() < 2) return std::nullopt;
    device::Report report{};
    std::copy_n(request.begin(), std::min(request.size(), report.size()), report.begin());

    const std::uint8_t command = device::RequestCommand(report);
    // The version request carries no page, so its bytes there are ignored; a fault planned for
    // page 0 then matches it whatever they hold.
    const std::uint16_t page =
        command == device::kCmdFirmwareVersion ? 0 : device::RequestPage(report);
    const auto data = device::RequestPageData(report);

    std::optional<Eeprom> written;
    std::optional<std::vector<std::uint8_t>> reply;
    {
        std::lock_guard lock(m_mutex);
        // Recorded before faults and unknown commands are sorted out, so requests that get no
        // reply are listed too.
        m_requests.push_back({command, page, report});

        std::optional<Fault> fault;
        if (auto it = m_faults.find({command, page}); it != m_faults.end()) fault = it->second;
        // Leaves before the switch, so an unanswered write stores nothing.
        if (fault == Fault::NoReply) return std::nullopt;

        device::Report out{};
        switch (command) {
            case device::kCmdFirmwarePage:
                // Any fault, StoresAmiss included, keeps the page out of the map; the reply is
                // still built.
                if (!fault) std::copy(data.begin(), data.end(), m_firmware[page].begin());
                out = device::BuildEchoReply(command);
                break;
            case device::kCmdEepromWrite:
                if ((!fault || fault == Fault::StoresAmiss) && page < kEepromPages) {
                    // Page 63 starts at 63 * 32 = 2016 and ends at the array's last byte, 2047.
                    const auto stored = m_eeprom.begin() + page * kPageSize;
                    std::copy(data.begin(), data.end(), stored);
                    // The complement differs from every byte value, so the change always shows:
                    // 0x12 becomes 0xED.
                    if (fault == Fault::StoresAmiss) *stored = static_cast<std::uint8_t>(~*stored);
                    // Copied while locked, so the handler gets the EEPROM as this request left it,
                    // even if another thread changes it meanwhile.
                    written = m_eeprom;
                }
                out = device::BuildEchoReply(command);
                break;
            case device::kCmdEepromRead: {
                Page stored{};
                if (page < kEepromPages) {
                    std::copy_n(m_eeprom.begin() + page * kPageSize, kPageSize, stored.begin());
                }
                out = device::BuildPageReadReply(page, stored);
                break;
            }
            case device::kCmdFirmwareVersion:
                out = device::BuildVersionReply(m_version);
                break;
            default:
                return std::nullopt;
        }

        if (fault == Fault::WrongEcho) {
            // The substitute must differ from the real command: 0xFE is answered with 0xFD,
            // everything else with 0xFE.
            out[device::kOffCommand] = command == device::kCmdFirmwarePage
                                           ? device::kCmdEepromWrite
                                           : device::kCmdFirmwarePage;
        } else if (fault == Fault::BadPageSum) {
            device::StoreU16(
                out, device::kOffPageSum,
                static_cast<std::uint16_t>(device::LoadU16(out, device::kOffPageSum) + 1));
        }
        // The device sends its report without the report id byte.
        std::vector<std::uint8_t> sent(out.begin() + 1, out.end());
        if (fault == Fault::ShortReply) sent.resize(kShortReplySize);
        reply = std::move(sent);
    }
    if (written) {
        std::function<void(const Eeprom&)> handler;
        {
            // The mutex is not recursive: a handler called under it would deadlock on calling the
            // model. Calling a copy also lets the handler replace itself.
            std::lock_guard lock(m_mutex);
            handler = m_eepromWritten;
        }
        // Runs before the reply is returned, so a slow handler holds the reply back.
        if (handler) handler(*written);
    }
    return reply;
}

void DeviceModel::SetEeprom(const Eeprom& eeprom) {
    std::lock_guard lock(m_mutex);
    m_eeprom = eeprom;
}

DeviceModel::Eeprom DeviceModel::GetEeprom() const {
    std::lock_guard lock(m_mutex);
    // The returned copy is made before the lock is released.
    return m_eeprom;
}

void DeviceModel::SetVersion(std::uint32_t hundredths) {
    std::lock_guard lock(m_mutex);
    m_version = hundredths;
}

void DeviceModel::AddFault(std::uint8_t command, std::uint16_t page, Fault fault) {
    std::lock_guard lock(m_mutex);
    m_faults[{command, page}] = fault;
}

void DeviceModel::ClearFaults() {
    std::lock_guard lock(m_mutex);
    m_faults.clear();
}

void DeviceModel::SetEepromWrittenHandler(std::function<void(const Eeprom&)> handler) {
    std::lock_guard lock(m_mutex);
    m_eepromWritten = std::move(handler);
}

void DeviceModel::SetReplyDelay(std::chrono::milliseconds delay) {
    std::lock_guard lock(m_mutex);
    m_delay = delay;
}

std::chrono::milliseconds DeviceModel::ReplyDelay() const {
    std::lock_guard lock(m_mutex);
    return m_delay;
}

void DeviceModel::SetFramePacing(bool on) {
    std::lock_guard lock(m_mutex);
    m_framePacing = on;
}

bool DeviceModel::FramePacing() const {
    std::lock_guard lock(m_mutex);
    return m_framePacing;
}

std::map<std::uint16_t, DeviceModel::Page> DeviceModel::FirmwarePages() const {
    std::lock_guard lock(m_mutex);
    return m_firmware;
}

std::vector<Request> DeviceModel::Requests() const {
    std::lock_guard lock(m_mutex);
    return m_requests;
}

}  // namespace emulator
