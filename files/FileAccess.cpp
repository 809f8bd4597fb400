// Reading and writing the configuration files on disk.
#include "files/FileAccess.h"

#include <algorithm>
#include <atomic>
#include <cctype>
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <optional>
#include <random>
#include <system_error>
#include <utility>

#if defined(_WIN32)
#include <fcntl.h>
#include <io.h>
#include <sys/stat.h>
#else
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include "files/Files.h"

namespace files {

namespace {

namespace fs = std::filesystem;

// "<path>: " and the system's own words for why the file cannot be used.
text::Message SystemRefusal(const std::string& path, std::string systemText) {
    //: %1 is the file's path, %2 the system's reason it cannot be used.
    return {ZEPTU_PHRASE("Files", "%1: %2"),
            {text::Message::Verbatim(path), text::Message::Verbatim(std::move(systemText))}};
}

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
ports::Expected<ports::Done, text::Message> ReplaceAtomically(const std::string& name,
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
            return ports::Fail(SystemRefusal(name, std::strerror(cause)));
        }
        std::error_code error;
        fs::rename(temporary, target, error);
        if (error) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
        }
        ClearPending();
        if (error) return ports::Fail(SystemRefusal(name, error.message()));
        return ports::Done{};
    }
    //: %1 is the path of the file being saved.
    return ports::Fail(
        text::Message{ZEPTU_PHRASE("Files", "%1: no temporary file could be made beside it"),
                      {text::Message::Verbatim(name)}});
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

// Opens `name` for reading only: its descriptor, or below 0 with errno set. On POSIX the open
// does not wait: a FIFO put in place of a file after it was looked at is opened at once (and
// then refused as no regular file) rather than waited on for a writer.
int OpenForReading(const fs::path& name) {
#if defined(_WIN32)
    return _wopen(name.c_str(), _O_RDONLY | _O_BINARY | _O_NOINHERIT);
#else
    return ::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
#endif
}

// A file opened for reading only (OpenForReading), closed when this ends.
class ReadOnlyFile {
  public:
    explicit ReadOnlyFile(const fs::path& name) : m_fd(OpenForReading(name)) {}
    ~ReadOnlyFile() {
        if (m_fd < 0) return;
#if defined(_WIN32)
        _close(m_fd);
#else
        ::close(m_fd);
#endif
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    bool IsOpen() const {
        return m_fd >= 0;
    }

    // The size of the open file when it is a regular file; nothing for anything else.
    std::optional<std::uintmax_t> RegularFileSize() const {
#if defined(_WIN32)
        struct _stat64 opened {};
        if (_fstat64(m_fd, &opened) != 0 || (opened.st_mode & _S_IFMT) != _S_IFREG) return {};
#else
        struct stat opened {};
        if (::fstat(m_fd, &opened) != 0 || !S_ISREG(opened.st_mode)) return {};
#endif
        if (opened.st_size < 0) return {};
        return static_cast<std::uintmax_t>(opened.st_size);
    }

    // Reads at most `count` bytes into `into`: the number read, 0 at the end of the file, below 0
    // on failure (errno set).
    long Read(char* into, std::size_t count) const {
#if defined(_WIN32)
        return _read(m_fd, into, static_cast<unsigned>(std::min<std::size_t>(count, 1u << 30)));
#else
        for (;;) {
            const ssize_t got = ::read(m_fd, into, count);
            if (got < 0 && errno == EINTR) continue;
            return static_cast<long>(got);
        }
#endif
    }

  private:
    int m_fd;
};

}  // namespace

void RemovePendingTemporaryFile() {
    if (!g_pending.load()) return;
#if defined(_WIN32)
    _wunlink(g_pendingName);
#else
    ::unlink(g_pendingName);
#endif
}

ports::Expected<std::string, FileReadFailure> ReadRegularFile(const std::string& path,
                                                              std::size_t maxBytes) {
    using Kind = FileReadFailure::Kind;
    const fs::path name = PathFromUtf8(path);
    std::error_code error;
    const fs::file_status status = fs::status(name, error);
    if (error || !fs::exists(status)) {
        if (!error) error = std::make_error_code(std::errc::no_such_file_or_directory);
        return ports::Fail(FileReadFailure{Kind::Missing, error.message()});
    }
    if (!fs::is_regular_file(status)) return ports::Fail(FileReadFailure{Kind::NotRegularFile});

    errno = 0;
    const ReadOnlyFile file(name);
    if (!file.IsOpen()) {
        return ports::Fail(FileReadFailure{Kind::CannotOpen, std::strerror(errno)});
    }
    const std::optional<std::uintmax_t> size = file.RegularFileSize();
    if (!size) return ports::Fail(FileReadFailure{Kind::NotRegularFile});
    if (*size > maxBytes) return ports::Fail(FileReadFailure{Kind::TooLong, {}, *size});

    std::string content(static_cast<std::size_t>(*size), '\0');
    std::size_t done = 0;
    while (done < content.size()) {
        errno = 0;
        const long got = file.Read(content.data() + done, content.size() - done);
        if (got < 0) {
            return ports::Fail(FileReadFailure{Kind::CannotRead, std::strerror(errno)});
        }
        // A file that delivers less than its size (it shrank, or it is a kernel attribute that
        // claims a page) is not read whole: its content is not what the size promised.
        if (got == 0) return ports::Fail(FileReadFailure{Kind::CannotRead});
        done += static_cast<std::size_t>(got);
    }
    return content;
}

ports::Expected<std::string, text::Message> ReadSmallFile(const std::string& path,
                                                          std::size_t maxBytes) {
    ports::Expected<std::string, FileReadFailure> read = ReadRegularFile(path, maxBytes);
    if (read) return std::move(*read);
    const FileReadFailure& failure = read.Error();
    const text::Message name = text::Message::Verbatim(path);
    switch (failure.kind) {
        case FileReadFailure::Kind::Missing:
            return ports::Fail(SystemRefusal(path, failure.systemText));
        case FileReadFailure::Kind::NotRegularFile:
            //: %1 is the file's path; it names a folder, a device or the like.
            return ports::Fail(
                text::Message{ZEPTU_PHRASE("Files", "%1: not a regular file"), {name}});
        case FileReadFailure::Kind::CannotOpen:
            //: %1 is the file's path.
            return ports::Fail(
                text::Message{ZEPTU_PHRASE("Files", "%1: cannot be opened"), {name}});
        case FileReadFailure::Kind::CannotRead:
            break;
        case FileReadFailure::Kind::TooLong:
            //: %1 is the file's path, %2 the most bytes such a file may have.
            return ports::Fail(
                text::Message{ZEPTU_PHRASE("Files", "%1: too large (more than %2 bytes)"),
                              {name, text::Message::Number(maxBytes)}});
    }
    //: %1 is the file's path.
    return ports::Fail(text::Message{ZEPTU_PHRASE("Files", "%1: cannot be read"), {name}});
}

ports::Expected<ports::Done, text::Message> WriteOutputFile(const std::string& path,
                                                            const std::string& content,
                                                            bool ownerOnly) {
    const OutputTarget target = ResolveOutput(fs::u8path(path));
    if (!target.error.empty()) return ports::Fail(SystemRefusal(path, target.error));
    switch (target.kind) {
        case OutputKind::Folder:
            //: %1 is the path given to save to, which names a folder.
            return ports::Fail(
                text::Message{ZEPTU_PHRASE("Files", "%1: a folder; give a file name"),
                              {text::Message::Verbatim(path)}});
        case OutputKind::InPlace:
            errno = 0;
            if (!WriteInPlace(target.path, content)) {
                return ports::Fail(SystemRefusal(path, std::strerror(errno)));
            }
            return ports::Done{};
        case OutputKind::Replace:
            break;
    }
    return ReplaceAtomically(path, target.path, content, ownerOnly);
}

bool IsSameFile(const std::string& a, const std::string& b) {
    std::error_code error;
    return fs::equivalent(fs::u8path(a), fs::u8path(b), error) && !error;
}

}  // namespace files
