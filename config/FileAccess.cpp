// Reading and writing the configuration files on disk.
#include "config/FileAccess.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <unistd.h>
#endif

namespace config {

namespace {

namespace fs = std::filesystem;

// The temporary file being written, so that a signal handler can remove it: a fixed buffer, as
// the handler may not allocate.
#if defined(_WIN32)
using NativeChar = wchar_t;
#else
using NativeChar = char;
#endif
NativeChar g_pendingName[4096];
std::atomic<bool> g_pending{false};

// Marks `path` as the temporary file in progress (when its name fits the buffer).
void SetPending(const fs::path& path) {
    const auto& name = path.native();
    if (name.size() >= std::size(g_pendingName)) return;
    std::copy(name.begin(), name.end(), g_pendingName);
    g_pendingName[name.size()] = 0;
    g_pending.store(true);
}

void ClearPending() {
    g_pending.store(false);
}

// Writes all of `content` to the open descriptor and flushes it to disk when `flush`. Returns
// false with errno set on failure.
bool WriteAll(int fd, const std::string& content, bool flush) {
    std::size_t done = 0;
    while (done < content.size()) {
#if defined(_WIN32)
        const unsigned chunk =
            static_cast<unsigned>(std::min<std::size_t>(content.size() - done, 1u << 30));
        const int n = _write(fd, content.data() + done, chunk);
#else
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
#endif
        if (n <= 0) return false;
        done += static_cast<std::size_t>(n);
    }
#if defined(_WIN32)
    return !flush || _commit(fd) == 0;
#else
    return !flush || ::fsync(fd) == 0;
#endif
}

// Closes `fd` after `written`; false with errno set when either failed.
bool CloseAfter(int fd, bool written) {
    const int savedErrno = errno;
#if defined(_WIN32)
    const bool closed = _close(fd) == 0;
#else
    const bool closed = ::close(fd) == 0;
#endif
    if (!written) errno = savedErrno;
    return written && closed;
}

// The platform part of an atomic write: create `path` new (never an existing file), write
// `content`, flush it to disk and close it. Returns false with errno set on failure.
bool CreateAndFlush(const fs::path& path, const std::string& content, bool ownerOnly) {
#if defined(_WIN32)
    (void)ownerOnly;  // a new file takes the folder's access list
    // Not _wfopen(..., L"wbx"): mingw's msvcrt.dll ignores the "x" and opens an existing file.
    const int fd = _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                          _S_IREAD | _S_IWRITE);
#else
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly ? 0600 : 0666);
#endif
    if (fd < 0) return false;
    return CloseAfter(fd, WriteAll(fd, content, true));
}

// Writes `content` into something that exists and is not a regular file (a device, a FIFO, a
// descriptor of this process): opened as it is, appended to, never replaced.
bool WriteInPlace(const fs::path& path, const std::string& content) {
#if defined(_WIN32)
    const int fd = _wopen(path.c_str(), _O_WRONLY | _O_APPEND | _O_BINARY | _O_NOINHERIT);
#else
    const int fd = ::open(path.c_str(), O_WRONLY | O_APPEND | O_NOCTTY | O_CLOEXEC);
#endif
    if (fd < 0) return false;
    return CloseAfter(fd, WriteAll(fd, content, false));
}

// Replaces the regular file at `target` (or creates it) through a temporary file in its folder.
ports::Expected<ports::Done, std::string> ReplaceAtomically(const std::string& name,
                                                            const fs::path& target,
                                                            const std::string& content,
                                                            bool ownerOnly) {
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        fs::path temporary = target;
        temporary += ".tmp-" + std::to_string(random());
        SetPending(temporary);
        errno = 0;
        if (!CreateAndFlush(temporary, content, ownerOnly)) {
            const int cause = errno;
            std::error_code ignored;
            if (cause != EEXIST) fs::remove(temporary, ignored);
            ClearPending();
            if (cause == EEXIST) continue;
            return ports::Fail(name + ": " + std::strerror(cause));
        }
        std::error_code error;
        fs::rename(temporary, target, error);
        if (error) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
        }
        ClearPending();
        if (error) return ports::Fail(name + ": " + error.message());
        return ports::Done{};
    }
    return ports::Fail(name + ": no temporary file could be made beside it");
}

// Whether `path` is one of this process's descriptors (/proc/self/fd/N, /dev/stdout, /dev/fd/N):
// a link into /proc that names an open file, not a place in the file system.
bool IsDescriptorLink(const fs::path& path) {
#if defined(__linux__)
    std::error_code error;
    const fs::path folder = fs::weakly_canonical(path.parent_path(), error);
    return !error && folder.string().starts_with("/proc/");
#else
    (void)path;
    return false;
#endif
}

enum class OutputKind { Replace, InPlace, Folder };

struct OutputTarget {
    OutputKind kind;
    fs::path path;
    std::string error;  // set when the target could not be found out
};

// Where a write to `path` goes: symbolic links are followed to the file they name, which is
// then replaced in its own folder (the links stay); a descriptor, device, FIFO or socket is
// written in place; a folder is refused.
OutputTarget ResolveOutput(const fs::path& path) {
    constexpr int kMaxLinks = 40;
    fs::path current = path;
    for (int links = 0; links <= kMaxLinks; ++links) {
        std::error_code error;
        const fs::file_status status = fs::symlink_status(current, error);
        if (error || !fs::exists(status)) {
            if (error && error != std::errc::no_such_file_or_directory) {
                return {OutputKind::Replace, current, error.message()};
            }
            return {OutputKind::Replace, current, {}};
        }
        if (fs::is_symlink(status)) {
            if (IsDescriptorLink(current)) return {OutputKind::InPlace, current, {}};
            fs::path next = fs::read_symlink(current, error);
            if (error) return {OutputKind::Replace, current, error.message()};
            current = next.is_absolute() ? next : current.parent_path() / next;
            continue;
        }
        if (fs::is_directory(status)) return {OutputKind::Folder, current, {}};
        if (fs::is_regular_file(status)) return {OutputKind::Replace, current, {}};
        return {OutputKind::InPlace, current, {}};
    }
    return {OutputKind::Replace, current, std::strerror(ELOOP)};
}

}  // namespace

void RemovePendingTemporaryFile() {
    if (!g_pending.load()) return;
#if defined(_WIN32)
    _wunlink(g_pendingName);
#else
    ::unlink(g_pendingName);
#endif
}

ports::Expected<std::string, std::string> ReadSmallFile(const std::string& path,
                                                        std::size_t maxBytes) {
    std::error_code error;
    const fs::file_status status = fs::status(fs::u8path(path), error);
    if (error) return ports::Fail(path + ": " + error.message());
    if (!fs::is_regular_file(status)) return ports::Fail(path + ": not a regular file");

    std::ifstream file(fs::u8path(path), std::ios::binary);
    if (!file) return ports::Fail(path + ": cannot be opened");
    std::string content;
    content.resize(maxBytes + 1);
    file.read(content.data(), static_cast<std::streamsize>(content.size()));
    if (file.bad()) return ports::Fail(path + ": cannot be read");
    content.resize(static_cast<std::size_t>(file.gcount()));
    if (content.size() > maxBytes) {
        return ports::Fail(path + ": too large (more than " + std::to_string(maxBytes) + " bytes)");
    }
    return content;
}

ports::Expected<ports::Done, std::string> WriteOutputFile(const std::string& path,
                                                          const std::string& content,
                                                          bool ownerOnly) {
    const OutputTarget target = ResolveOutput(fs::u8path(path));
    if (!target.error.empty()) return ports::Fail(path + ": " + target.error);
    switch (target.kind) {
        case OutputKind::Folder:
            return ports::Fail(path + ": a folder; give a file name");
        case OutputKind::InPlace:
            errno = 0;
            if (!WriteInPlace(target.path, content)) {
                return ports::Fail(path + ": " + std::strerror(errno));
            }
            return ports::Done{};
        case OutputKind::Replace:
            break;
    }
    return ReplaceAtomically(path, target.path, content, ownerOnly);
}

ports::Expected<LoadedConfiguration, std::string> ReadConfigurationFile(const std::string& path,
                                                                        const Clock& clock) {
    const auto text = ReadSmallFile(path, kMaxConfigurationFileBytes);
    if (!text) return ports::Fail(text.Error());
    auto loaded = ReadConfigurationJson(*text, clock);
    if (!loaded) return ports::Fail(path + ": " + loaded.Error());
    return loaded;
}

bool IsSameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    return fs::equivalent(fs::u8path(a), fs::u8path(b), error) && !error;
}

bool IsImagePath(std::string_view path) {
    if (path.size() < 4) return false;
    std::string end(path.substr(path.size() - 4));
    std::transform(end.begin(), end.end(), end.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return end == ".bin";
}

}  // namespace config
