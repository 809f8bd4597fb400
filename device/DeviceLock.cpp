// The per-device lock: flock on the device node, or a named mutex on Windows. The only file of
// the device link that calls the operating system itself.
#include "device/DeviceLock.h"

#if defined(_WIN32)
#include <windows.h>

#include <cctype>
#include <cstdio>
#else
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#endif

namespace device {

#if defined(_WIN32)

namespace {

// Windows device paths differ in case between listings of the same device, and a mutex name may
// hold no backslash; a 64-bit FNV-1a hash of the lower-cased path has neither problem.
std::wstring MutexName(const std::string& path) {
    std::uint64_t hash = 0xcbf29ce484222325ULL;
    for (const char c : path) {
        hash ^= static_cast<unsigned char>(std::tolower(static_cast<unsigned char>(c)));
        hash *= 0x100000001b3ULL;
    }
    wchar_t name[64];
    std::swprintf(name, 64, L"Global\\zeptu-device-%016llx", static_cast<unsigned long long>(hash));
    return name;
}

}  // namespace

DeviceLock::Claim DeviceLock::TryAcquire(const std::string& path) {
    HANDLE mutex = ::CreateMutexW(nullptr, FALSE, MutexName(path).c_str());
    const DWORD error = ::GetLastError();
    if (mutex == nullptr) return error == ERROR_ACCESS_DENIED ? Claim::InUse : Claim::None;
    if (error == ERROR_ALREADY_EXISTS) {
        ::CloseHandle(mutex);
        return Claim::InUse;
    }
    m_native = reinterpret_cast<std::intptr_t>(mutex);
    m_held = true;
    return Claim::Held;
}

void DeviceLock::Release() {
    if (!m_held) return;
    ::CloseHandle(reinterpret_cast<HANDLE>(m_native));
    m_held = false;
}

#else

DeviceLock::Claim DeviceLock::TryAcquire(const std::string& path) {
    // Non-blocking, so that the open itself can never wait on the device.
    const int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    if (fd < 0) return Claim::None;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        const int error = errno;
        ::close(fd);
        return error == EWOULDBLOCK ? Claim::InUse : Claim::None;
    }
    m_native = fd;
    m_held = true;
    return Claim::Held;
}

void DeviceLock::Release() {
    if (!m_held) return;
    // Closing the only descriptor of the open file drops its lock.
    ::close(static_cast<int>(m_native));
    m_held = false;
}

#endif

}  // namespace device
