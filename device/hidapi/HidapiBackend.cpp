// hidapi implementation of the HID port.
#include "device/hidapi/HidapiBackend.h"

#include <hidapi.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <mutex>

#if defined(__linux__)
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>

#include <cstdlib>
#include <set>
#endif

#include "device/HardwareId.h"
#include "device/WideText.h"

namespace device {

namespace {

hid_device* Device(HidHandle handle) {
    return static_cast<hid_device*>(handle);
}

// Our opens one at a time, so that the descriptor an open adds is the one hidapi opened.
std::mutex openMutex;

#if defined(__linux__)

// The descriptors of this process that are open on the character device `rdev`.
std::set<int> DescriptorsOn(dev_t rdev) {
    std::set<int> found;
    DIR* dir = ::opendir("/proc/self/fd");
    if (dir == nullptr) return found;
    const int own = ::dirfd(dir);
    while (const dirent* entry = ::readdir(dir)) {
        char* end = nullptr;
        const long fd = std::strtol(entry->d_name, &end, 10);
        if (end == entry->d_name || *end != '\0' || fd == own) continue;
        struct stat status {};
        if (::fstat(static_cast<int>(fd), &status) == 0 && S_ISCHR(status.st_mode) &&
            status.st_rdev == rdev) {
            found.insert(static_cast<int>(fd));
        }
    }
    ::closedir(dir);
    return found;
}

// hidapi-hidraw opens the node with a blocking descriptor, and its hid_read_timeout polls and
// then read()s: when another reader of the node took the report in between, that read blocks
// until the next report, however long. hidapi gives no access to the descriptor, so it is
// found as the one descriptor on the node's device number that hid_open_path added (opens are
// serialised by openMutex), and made non-blocking: the read then fails with EAGAIN, which
// hid_read_timeout turns into 0 ("nothing yet"), and Read waits again within its limit.
// Relies on: hidapi-hidraw keeping one descriptor per hid_device, opened in hid_open_path,
// and mapping EAGAIN to 0 (hidapi 0.13). Where the descriptor cannot be told (no /proc, or not
// exactly one new one), it stays as hidapi made it.
class NonBlockingOpen {
  public:
    explicit NonBlockingOpen(const std::string& path) {
        struct stat status {};
        if (::stat(path.c_str(), &status) == 0 && S_ISCHR(status.st_mode)) {
            m_rdev = status.st_rdev;
            m_before = DescriptorsOn(m_rdev);
            m_known = true;
        }
    }

    // Called after hid_open_path succeeded.
    void Apply() const {
        if (!m_known) return;
        std::set<int> added;
        for (const int fd : DescriptorsOn(m_rdev)) {
            if (!m_before.contains(fd)) added.insert(fd);
        }
        if (added.size() != 1) return;
        const int fd = *added.begin();
        const int flags = ::fcntl(fd, F_GETFL);
        if (flags >= 0) ::fcntl(fd, F_SETFL, flags | O_NONBLOCK);
    }

  private:
    bool m_known = false;
    dev_t m_rdev{};
    std::set<int> m_before;
};

#endif

}  // namespace

HidapiBackend::HidapiBackend() {
    hid_init();
}

std::optional<std::vector<HidDeviceInfo>> HidapiBackend::Enumerate(std::string* error) {
    // hid_enumerate gives NULL both for no device and for a failure; only hid_error(NULL)
    // tells them apart. Taking a failure for "no device" would hide a broken HID layer (on
    // Windows, missing cfgmgr32 functions) behind "Zeptu not found."
    const auto failed = [error](const char* call) -> std::optional<std::vector<HidDeviceInfo>> {
        if (error != nullptr)
            *error = std::string("hidapi ") + call + ": " + WideToUtf8(hid_error(nullptr));
        return std::nullopt;
    };
    if (hid_init() < 0) return failed("hid_init");
    hid_device_info* list = hid_enumerate(0, 0);
    if (list == nullptr) {
        const std::string reason = WideToUtf8(hid_error(nullptr));
        if (reason != "Success" && !reason.starts_with("No HID devices")) {
            return failed("hid_enumerate");
        }
    }
    std::vector<HidDeviceInfo> devices;
    for (const hid_device_info* entry = list; entry != nullptr; entry = entry->next) {
        devices.push_back(
            {entry->path != nullptr ? entry->path : "",
             FormatHardwareId(entry->vendor_id, entry->product_id, entry->release_number),
             WideToUtf8(entry->product_string), WideToUtf8(entry->serial_number)});
    }
    hid_free_enumeration(list);
    return devices;
}

HidHandle HidapiBackend::Open(const std::string& path, HidAccess /*access*/, HidOpenError* error) {
    const std::lock_guard lock(openMutex);
#if defined(__linux__)
    const NonBlockingOpen nonBlocking(path);
#endif
    errno = 0;
    hid_device* device = hid_open_path(path.c_str());
    const int openErrno = errno;
    if (device != nullptr) {
#if defined(__linux__)
        nonBlocking.Apply();
#endif
        return device;
    }
    if (error != nullptr) {
        error->accessDenied = openErrno == EACCES || openErrno == EPERM;
#if defined(__linux__)
        // hidraw's hid_open_path fails with errno from open(2); its own text adds the path.
        error->reason = openErrno != 0 ? std::strerror(openErrno) : WideToUtf8(hid_error(nullptr));
#else
        error->reason = WideToUtf8(hid_error(nullptr));
#endif
    }
    return kNoHandle;
}

int HidapiBackend::Write(HidHandle handle, std::span<const std::uint8_t> report) {
    if (handle == kNoHandle) return -1;
    return hid_write(Device(handle), report.data(), report.size());
}

int HidapiBackend::Read(HidHandle handle, std::span<std::uint8_t> buffer, int timeoutMs) {
    if (handle == kNoHandle) return -1;
    if (timeoutMs <= 0) {
        return hid_read_timeout(Device(handle), buffer.data(), buffer.size(), timeoutMs);
    }
    // 0 before the limit means the report was gone when hidapi read (see NonBlockingOpen), and
    // -1 with EINTR that a signal the program holds back (an interruption during a write) broke
    // the wait: either way, wait again for the rest of the time.
    using namespace std::chrono;
    const auto deadline = steady_clock::now() + milliseconds(timeoutMs);
    for (;;) {
        const auto left = ceil<milliseconds>(deadline - steady_clock::now()).count();
        if (left <= 0) return 0;
        errno = 0;
        const int result =
            hid_read_timeout(Device(handle), buffer.data(), buffer.size(), static_cast<int>(left));
        if (result > 0 || (result < 0 && errno != EINTR)) return result;
    }
}

void HidapiBackend::Close(HidHandle handle) {
    if (handle != kNoHandle) hid_close(Device(handle));
}

}  // namespace device
