// The window's File menu without the window.
#include "commands/ConfigurationFiles.h"

#include "commands/ImageWipe.h"
#include "commands/PackFields.h"
#include "config/ConfigFields.h"
#include "config/ConfigFile.h"
#include "config/ConfigView.h"
#include "config/ConfigurationFile.h"
#include "config/ImageFile.h"
#include "files/FileAccess.h"

namespace commands {

namespace {

// Carries the form's fields to and from a file, with the path deciding between a packed image and
// JSON. Opening lays the file's content over a copy of the current fields, while saving packs the
// fields first as a check, whatever the format. Each failure returns a Refusal before the log
// line, so a logged line means the whole operation succeeded.
constexpr std::string_view kOpenCaption = "Open configuration";
constexpr std::string_view kSaveCaption = "Save configuration";

Refusal Refused(const std::string& text, std::string_view caption) {
    return {Refusal::Display::Information, text, std::string(caption), std::nullopt};
}

}  // namespace

OpenedConfiguration OpenConfigurationFile(const std::string& path,
                                          const config::FormFields& current,
                                          const config::Clock& clock, ports::StatusLog& log) {
    config::FormFields fields = current;
    if (config::IsImagePath(path)) {
        auto image = config::ReadImageFile(path);
        if (!image) return ports::Fail(Refused(image.Error(), kOpenCaption));
        // Placed after the error check, since only a successful load has an image to wipe.
        const WipeOnExit wipe(*image);
        config::ShowConfigImage(*image, fields);  // the checksum was checked on loading
    } else {
        const auto loaded = config::ReadConfigurationFile(path, clock);
        if (!loaded) return ports::Fail(Refused(loaded.Error(), kOpenCaption));
        const config::FormFields& read = loaded->fields;
        fields = read;
        // The assignment above replaced the clock fields too, so without a date and time group the
        // clock switch and each clock field are put back from `current`.
        if (!loaded->holdsDateTime) {
            fields.usePcClock = current.usePcClock;
            for (const config::FieldId id : config::kClockFields)
                fields.Text(id) = current.Text(id);
        }
    }
    log.Append("Configuration loaded from " + path);
    return fields;
}

SavedConfiguration SaveConfigurationFile(const std::string& path, const config::FormFields& fields,
                                         const config::Clock& clock, ports::StatusLog& log) {
    config::ConfigImage image{};
    const WipeOnExit wipe(image);
    // For JSON the packed bytes go unused; packing still runs because its refusal is what keeps
    // bad fields out of the file.
    if (auto packed = PackFields(fields, image, clock); !packed) return ports::Fail(packed.Error());
    // The image is copied by its range, so zero bytes inside it do not end the content early.
    const std::string content = config::IsImagePath(path) ? std::string(image.begin(), image.end())
                                                          : config::WriteConfigurationJson(fields);
    if (const auto written = files::WriteOutputFile(path, content, true); !written) {
        return ports::Fail(Refused(written.Error(), kSaveCaption));
    }
    log.Append("Configuration saved to " + path);
    return ports::Done{};
}

}  // namespace commands
