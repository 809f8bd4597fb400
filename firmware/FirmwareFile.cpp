// A firmware file, loaded once.
#include "firmware/FirmwareFile.h"

#include <cstddef>
#include <utility>

#include "files/FileAccess.h"

namespace firmware {

namespace {

// Turns a file name into a firmware image or the first reason to refuse it: the bounded read comes
// first, KindOf carries its failure over, and only content read whole is tested for being empty or
// a configuration.
LoadFailure::Kind KindOf(files::FileReadFailure::Kind kind) {
    using Read = files::FileReadFailure::Kind;
    switch (kind) {
        case Read::Missing:
            return LoadFailure::Kind::Missing;
        case Read::NotRegularFile:
            return LoadFailure::Kind::NotRegularFile;
        case Read::CannotOpen:
            return LoadFailure::Kind::CannotOpen;
        case Read::CannotRead:
            break;
        case Read::TooLong:
            return LoadFailure::Kind::TooLong;
    }
    // CannotRead arrives here through its break, as would a value outside the enum.
    return LoadFailure::Kind::CannotRead;
}

// Overwrites `text` with zeros in a way the compiler does not drop.
void Wipe(std::string& text) {
    volatile char* bytes = text.data();
    for (std::size_t i = 0; i < text.size(); ++i) bytes[i] = 0;
}

}  // namespace

LoadedFirmware LoadFirmware(const std::string& path) {
    // The limit is inclusive: 54272 bytes load, 54273 come back as TooLong with that size.
    ports::Expected<std::string, files::FileReadFailure> read =
        files::ReadRegularFile(path, kFirmwareBufferSize);
    if (!read) {
        const files::FileReadFailure& failure = read.Error();
        return ports::Fail(LoadFailure{KindOf(failure.kind), failure.systemText, failure.size});
    }
    // A reference, not a copy, so that Wipe clears the buffer held in `read` itself.
    std::string& content = *read;
    if (content.empty()) return ports::Fail(LoadFailure{LoadFailure::Kind::Empty});
    const config::ConfigurationKind configuration = config::RecogniseConfiguration(content);
    if (configuration != config::ConfigurationKind::None) {
        Wipe(content);
        return ports::Fail(LoadFailure{LoadFailure::Kind::Configuration, {}, 0, configuration});
    }
    FirmwareImage image;
    // Conversion is modulo 256: byte 0xFF stays 255 even where char is signed.
    image.bytes.assign(content.begin(), content.end());
    return image;
}

}  // namespace firmware
