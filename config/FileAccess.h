// Reading and writing the configuration files on disk: bounded reads of regular files only, and
// atomic writes (temporary file, flush to disk, rename) that can keep a file to its owner.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "config/ConfigFile.h"

namespace config {

// The content of the regular file at `path`, at most `maxBytes` long. Refused (with a message
// naming the file): a path that is not a regular file (a folder, a FIFO, a device: none of them
// is opened), a file that cannot be read, one longer than `maxBytes`.
Loaded<std::string> ReadSmallFile(const std::string& path, std::size_t maxBytes);

// Replaces the file at `path` by `content` as one step: written to a new temporary file beside
// it, flushed to disk, then renamed over it, so that a reader never sees half a file and a crash
// leaves the old one. `ownerOnly`: the file is created readable and writable by its owner only
// (for files that hold passwords). Returns an empty text, or why it failed; on failure the old
// file is untouched and no temporary file is left.
std::string WriteFileAtomically(const std::string& path, const std::string& content,
                                bool ownerOnly);

// Reads the configuration file at `path` (UTF-8 JSON, at most 1 MiB); messages name the file.
Loaded<LoadedConfiguration> ReadConfigurationFile(const std::string& path, const Clock& clock);

// Whether `path` names an image file: it ends in ".bin" (any case); everything else is JSON.
bool IsImagePath(std::string_view path);

}  // namespace config
