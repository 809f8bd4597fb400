// Reading and writing files on disk: bounded reads of regular files only, and writes that
// replace a file atomically (temporary file, flush to disk, rename), can keep it to its owner,
// and write devices and FIFOs in place.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "ports/Expected.h"
#include "text/Message.h"

namespace files {

// Why ReadRegularFile read no content, as data: each caller words it.
struct FileReadFailure {
    enum class Kind {
        Missing,         // nothing is found at the name, or it cannot be followed (a folder on
                         // the way that cannot be searched, a loop of links): `systemText`
        NotRegularFile,  // a folder, a FIFO, a device or a socket: never read
        CannotOpen,      // the system refused to open it: `systemText`
        CannotRead,      // a read failed (`systemText`), or gave fewer bytes than the file's size
        TooLong,         // its size is above the limit: `size`
    };
    Kind kind = Kind::Missing;
    std::string systemText{};  // the system's own text of the failure, where it gave one
    std::uintmax_t size = 0;   // TooLong: the file's size when it was opened (may pass 4 GiB)

    bool operator==(const FileReadFailure&) const = default;
};

// The content of the regular file at `path` (UTF-8), read whole: exactly the size the file has
// when it is opened, which must be at most `maxBytes` (0 bytes is a content). Only a regular file
// is read: anything else is refused by a look at the name before any open, and once more on the
// opened file in case the name was replaced between the two (on POSIX the open itself does not
// wait, so a FIFO put there meanwhile cannot hang it). The file is closed before this returns.
// The one reader of the small files this program takes: configuration files, images, firmware.
ports::Expected<std::string, FileReadFailure> ReadRegularFile(const std::string& path,
                                                              std::size_t maxBytes);

// ReadRegularFile, its failure told in one line naming `path` (as it is, never translated):
// "<path>: not a regular file", "<path>: cannot be opened", "<path>: cannot be read", "<path>: too
// large (more than <maxBytes> bytes)", or "<path>: " and the system's text for a name that leads
// nowhere (as the system gives it).
ports::Expected<std::string, text::Message> ReadSmallFile(const std::string& path,
                                                          std::size_t maxBytes);

// Writes `content` to the output named `path`, as a user means it:
//  - a regular file, or a name that does not exist yet, is replaced as one step: written to a
//    new temporary file beside it, flushed to disk, then renamed over it, so that a reader never
//    sees half a file and a crash leaves the old one. A symbolic link is followed to the file it
//    names, which is replaced in its own folder; the link stays.
//  - something that exists and is not a regular file (a character device, a FIFO, a socket,
//    /dev/stdout, /proc/self/fd/N) is opened and written in place, never renamed over;
//  - a folder is refused.
// `ownerOnly`: a new file is readable and writable by its owner only (for files that hold
// passwords). Returns Done, or why it failed: "<path>: " and the system's text (as the system
// gives it), "<path>: a folder; give a file name", or "<path>: no temporary file could be made
// beside it", the path as it is. On failure the old file is untouched and no temporary file is
// left. While the temporary file exists, RemovePendingTemporaryFile removes it.
ports::Expected<ports::Done, text::Message> WriteOutputFile(const std::string& path,
                                                            const std::string& content,
                                                            bool ownerOnly);

// Removes the temporary file that WriteOutputFile is writing, if any. Safe to call from a
// signal handler: the program is being stopped and the file would otherwise stay behind.
void RemovePendingTemporaryFile();

// Whether `a` and `b` name the same existing file (through links, or by other names).
bool IsSameFile(const std::string& a, const std::string& b);

}  // namespace files
