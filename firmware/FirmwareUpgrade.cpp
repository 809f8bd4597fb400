// Firmware upgrade: load and check the file, then send it to the device in 32-byte pages.
#include "firmware/FirmwareUpgrade.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <limits>
#include <optional>
#include <string>

#include "config/ConfigurationKind.h"
#include "config/Files.h"
#include "device/Pages.h"
#include "transfer/FirmwareTransfer.h"

namespace firmware {

namespace {

// The size of an open file, taken at its end. A size that cannot be determined, or one beyond
// 32 bits, is reported as the largest value so that it is refused as too large rather than
// wrapped into an acceptable one.
std::uint32_t FileSize(std::FILE* file) {
    constexpr auto kUndetermined = std::numeric_limits<std::uint32_t>::max();
    if (std::fseek(file, 0, SEEK_END) != 0) {
        return kUndetermined;
    }
    const long end = std::ftell(file);
    if (end < 0 || static_cast<unsigned long>(end) > kUndetermined) {
        return kUndetermined;
    }
    return static_cast<std::uint32_t>(end);
}

// Opens `path` for reading ("rb") only when it names a regular file (after following links).
// Anything else is refused without being opened: a FIFO without a writer would block the open,
// and devices, directories and sockets hold no firmware. The opened file is checked once more,
// in case the name was replaced between the look and the open. Nothing when refused.
// `path` is UTF-8 (the dialog's contract), which Windows' narrow calls would misread.
std::FILE* OpenRegularFile(const std::string& path) {
    const std::filesystem::path name = config::PathFromUtf8(path);
    std::error_code error;
    if (!std::filesystem::is_regular_file(std::filesystem::status(name, error))) {
        return nullptr;
    }
    std::FILE* file = config::OpenFile(name, "rb");
    if (file == nullptr) {
        return nullptr;
    }
    struct stat opened {};
    if (fstat(fileno(file), &opened) != 0 || (opened.st_mode & S_IFMT) != S_IFREG) {
        std::fclose(file);
        return nullptr;
    }
    return file;
}

// Sizes and reads the open `file` whole; the refusal of the first problem, or nothing.
std::optional<FirmwareRefusal> ReadOpenFile(std::FILE* file, std::vector<std::uint8_t>& bytes) {
    const std::uint32_t size = FileSize(file);
    if (size > kFirmwareBufferSize) return FirmwareRefusal{"Firmware file error.", "File to long."};
    if (size == 0) return FirmwareRefusal{"Firmware file error.", "File is empty."};
    bytes.assign(size, 0);
    // A file whose content is shorter than its size (it shrank, or a special file) would
    // otherwise be sent with zeros in place of the missing bytes.
    if (std::fseek(file, 0, SEEK_SET) != 0 || std::fread(bytes.data(), 1, size, file) != size) {
        return FirmwareRefusal{"File read error.", "File read error"};
    }
    return std::nullopt;
}

}  // namespace

LoadedFirmware LoadFirmware(const std::string& path) {
    LoadedFirmware loaded;
    std::FILE* file = OpenRegularFile(path);
    if (file == nullptr) {
        loaded.refusal = FirmwareRefusal{"File open error.", "File open error"};
        return loaded;
    }
    loaded.refusal = ReadOpenFile(file, loaded.bytes);
    std::fclose(file);
    if (loaded.refusal) {
        loaded.bytes.clear();
        return loaded;
    }
    // A backup sent as firmware would leave the Zeptu without working firmware, and would send
    // the passwords it holds.
    const std::string_view content(reinterpret_cast<const char*>(loaded.bytes.data()),
                                   loaded.bytes.size());
    const config::ConfigurationKind kind = config::RecogniseConfiguration(content);
    if (kind == config::ConfigurationKind::None) return loaded;
    std::fill(loaded.bytes.begin(), loaded.bytes.end(), std::uint8_t{0});  // the passwords
    loaded.bytes.clear();
    loaded.refusal = FirmwareRefusal{
        std::string("This file is a Zeptu configuration") +
            (kind == config::ConfigurationKind::Json ? " (JSON)" : " image") +
            ", not firmware; nothing was sent.\nTo put it on the Zeptu, open it with File > "
            "Open configuration and choose Configuration > Write to device.",
        kNotFirmwareCaption};
    return loaded;
}

UpgradeOutcome FirmwareUpgrade::UpgradeFirmware(device::Connection& link,
                                                const ChooseFile& chooseFile, ports::StatusLog& log,
                                                ports::ProgressIndicator& progress,
                                                const std::atomic<bool>* stop) {
    using Kind = UpgradeOutcome::Kind;
    const std::optional<std::string> path = chooseFile ? chooseFile() : std::nullopt;
    if (!path) {
        return {Kind::Cancelled, 0, 0, std::nullopt, std::nullopt};
    }
    LoadedFirmware loaded = LoadFirmware(*path);
    if (!loaded) {
        return {Kind::Refused, 0, 0, std::move(loaded.refusal), std::nullopt};
    }
    m_firmwareSize = static_cast<std::uint32_t>(loaded.bytes.size());
    // The last page is sent whole: bytes beyond the end of this file must not carry what an
    // earlier, longer file left in the buffer.
    m_firmwareBuffer.fill(0);
    std::copy(loaded.bytes.begin(), loaded.bytes.end(), m_firmwareBuffer.begin());

    m_firmwarePageCount = device::Pages(m_firmwareSize).Count();
    const device::PagesMoved sent = transfer::SendFirmware(
        link, std::span(m_firmwareBuffer.data(), m_firmwareSize), log, progress, stop);
    if (!sent) {
        return {Kind::Sent, sent.Error().page, m_firmwarePageCount, std::nullopt, sent.Error().how};
    }
    return {Kind::Sent, *sent, m_firmwarePageCount, std::nullopt, std::nullopt};
}

}  // namespace firmware
