// Reading and writing the configuration files on disk.
#include "config/FileAccess.h"

#include <algorithm>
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

constexpr std::size_t kMaxJsonBytes = 1 << 20;

// The platform part of an atomic write: create `path` new (never an existing file), write
// `content`, flush it to disk and close it. Returns false with errno set on failure.
bool CreateAndFlush(const fs::path& path, const std::string& content, bool ownerOnly) {
#if defined(_WIN32)
    (void)ownerOnly;  // a new file takes the folder's access list
    // Not _wfopen(..., L"wbx"): mingw's msvcrt.dll ignores the "x" and opens an existing file.
    const int fd = _wopen(path.c_str(), _O_WRONLY | _O_CREAT | _O_EXCL | _O_BINARY | _O_NOINHERIT,
                          _S_IREAD | _S_IWRITE);
    if (fd < 0) return false;
    std::size_t done = 0;
    bool written = true;
    while (written && done < content.size()) {
        const unsigned chunk =
            static_cast<unsigned>(std::min<std::size_t>(content.size() - done, 1u << 30));
        const int n = _write(fd, content.data() + done, chunk);
        written = n > 0;
        if (written) done += static_cast<std::size_t>(n);
    }
    written = written && _commit(fd) == 0;
    const int savedErrno = errno;
    const bool closed = _close(fd) == 0;
    if (!written) errno = savedErrno;
    return written && closed;
#else
    const int fd =
        ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, ownerOnly ? 0600 : 0666);
    if (fd < 0) return false;
    std::size_t done = 0;
    bool written = true;
    while (written && done < content.size()) {
        const ssize_t n = ::write(fd, content.data() + done, content.size() - done);
        if (n < 0 && errno == EINTR) continue;
        written = n > 0;
        if (written) done += static_cast<std::size_t>(n);
    }
    written = written && ::fsync(fd) == 0;
    const int savedErrno = errno;
    const bool closed = ::close(fd) == 0;
    if (!written) errno = savedErrno;
    return written && closed;
#endif
}

}  // namespace

Loaded<std::string> ReadSmallFile(const std::string& path, std::size_t maxBytes) {
    std::error_code error;
    const fs::file_status status = fs::status(fs::u8path(path), error);
    if (error) return {std::nullopt, path + ": " + error.message()};
    if (!fs::is_regular_file(status)) return {std::nullopt, path + ": not a regular file"};

    std::ifstream file(fs::u8path(path), std::ios::binary);
    if (!file) return {std::nullopt, path + ": cannot be opened"};
    std::string content;
    content.resize(maxBytes + 1);
    file.read(content.data(), static_cast<std::streamsize>(content.size()));
    if (file.bad()) return {std::nullopt, path + ": cannot be read"};
    content.resize(static_cast<std::size_t>(file.gcount()));
    if (content.size() > maxBytes) {
        return {std::nullopt,
                path + ": too large (more than " + std::to_string(maxBytes) + " bytes)"};
    }
    return {std::move(content), {}};
}

std::string WriteFileAtomically(const std::string& path, const std::string& content,
                                bool ownerOnly) {
    const fs::path target = fs::u8path(path);
    std::random_device random;
    for (int attempt = 0; attempt < 16; ++attempt) {
        fs::path temporary = target;
        temporary += ".tmp-" + std::to_string(random());
        errno = 0;
        if (!CreateAndFlush(temporary, content, ownerOnly)) {
            const int cause = errno;
            if (cause == EEXIST) continue;
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return path + ": " + std::strerror(cause);
        }
        std::error_code error;
        fs::rename(temporary, target, error);
        if (error) {
            std::error_code ignored;
            fs::remove(temporary, ignored);
            return path + ": " + error.message();
        }
        return {};
    }
    return path + ": no temporary file could be made beside it";
}

Loaded<LoadedConfiguration> ReadConfigurationFile(const std::string& path, const Clock& clock) {
    const Loaded<std::string> text = ReadSmallFile(path, kMaxJsonBytes);
    if (!text) return {std::nullopt, text.error};
    Loaded<LoadedConfiguration> loaded = ReadConfigurationJson(*text.value, clock);
    if (!loaded) loaded.error = path + ": " + loaded.error;
    return loaded;
}

bool IsImagePath(std::string_view path) {
    if (path.size() < 4) return false;
    std::string end(path.substr(path.size() - 4));
    std::transform(end.begin(), end.end(), end.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return end == ".bin";
}

}  // namespace config
