// The emulated Zeptu's behaviour: one request in, zero or one reply out.
#include "emulator/DeviceModel.h"

#include <algorithm>
#include <numeric>

namespace emulator {

namespace {

constexpr std::size_t kRequestSize = 65;
constexpr std::size_t kReplySize = 64;
constexpr std::size_t kPageSize = 32;
constexpr std::size_t kEepromPages = DeviceModel::kEepromSize / kPageSize;
// A short reply lacks only its last byte: the least a host could mistake for a whole report.
constexpr std::size_t kShortReplySize = kReplySize - 1;

void PutU16(std::vector<std::uint8_t>& reply, std::size_t offset, std::uint16_t value) {
    reply[offset] = static_cast<std::uint8_t>(value & 0xFF);
    reply[offset + 1] = static_cast<std::uint8_t>(value >> 8);
}

std::uint16_t Sum(const std::uint8_t* data) {
    return static_cast<std::uint16_t>(std::accumulate(data, data + kPageSize, 0u));
}

}  // namespace

std::optional<std::vector<std::uint8_t>> DeviceModel::HandleRequest(
    std::span<const std::uint8_t> request) {
    if (request.size() < 2) return std::nullopt;
    std::array<std::uint8_t, kRequestSize> report{};
    std::copy_n(request.begin(), std::min(request.size(), kRequestSize), report.begin());

    const std::uint8_t command = report[1];
    const std::uint16_t page =
        command == kCmdFirmwareVersion ? 0 : static_cast<std::uint16_t>(report[2] | report[3] << 8);
    const std::uint8_t* data = report.data() + 4;

    std::optional<Eeprom> written;
    std::optional<std::vector<std::uint8_t>> reply;
    {
        std::lock_guard lock(m_mutex);
        m_requests.push_back({command, page, report});

        std::optional<Fault> fault;
        if (auto it = m_faults.find({command, page}); it != m_faults.end()) fault = it->second;
        if (fault == Fault::NoReply) return std::nullopt;

        std::vector<std::uint8_t> out(kReplySize, 0);
        out[0] = command;
        switch (command) {
            case kCmdFirmwarePage:
                if (!fault) std::copy_n(data, kPageSize, m_firmware[page].begin());
                break;
            case kCmdEepromWrite:
                if (!fault && page < kEepromPages) {
                    std::copy_n(data, kPageSize, m_eeprom.begin() + page * kPageSize);
                    written = m_eeprom;
                }
                break;
            case kCmdEepromRead: {
                PutU16(out, 1, page);
                if (page < kEepromPages) {
                    std::copy_n(m_eeprom.begin() + page * kPageSize, kPageSize, out.begin() + 3);
                }
                PutU16(out, 35, Sum(out.data() + 3));
                break;
            }
            case kCmdFirmwareVersion:
                for (std::size_t i = 0; i < 4; ++i) {
                    out[1 + i] = static_cast<std::uint8_t>(m_version >> (8 * i));
                }
                break;
            default:
                return std::nullopt;
        }

        if (fault == Fault::WrongEcho) {
            out[0] = command == kCmdFirmwarePage ? kCmdEepromWrite : kCmdFirmwarePage;
        } else if (fault == Fault::BadPageSum) {
            PutU16(out, 35, static_cast<std::uint16_t>((out[35] | out[36] << 8) + 1));
        } else if (fault == Fault::ShortReply) {
            out.resize(kShortReplySize);
        }
        reply = std::move(out);
    }
    if (written) {
        std::function<void(const Eeprom&)> handler;
        {
            std::lock_guard lock(m_mutex);
            handler = m_eepromWritten;
        }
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
