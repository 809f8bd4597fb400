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

//: The caption of the box that says why a configuration file was not opened.
constexpr text::Phrase kOpenCaption = ZEPTU_PHRASE("Boxes", "Open configuration");
//: The caption of the box that says why a configuration file was not saved.
constexpr text::Phrase kSaveCaption = ZEPTU_PHRASE("Boxes", "Save configuration");

// The refusal concerns a whole file, so it names no form field; the caption tells whether opening
// or saving failed.
Refusal Refused(text::Message text, text::Phrase caption) {
    return {Refusal::Display::Information, std::move(text), caption, std::nullopt};
}

}  // namespace

OpenedConfiguration OpenConfigurationFile(const std::string& path,
                                          const config::FormFields& current,
                                          const config::Clock& clock, ports::StatusLog& log) {
    // All changes go to this copy, so a refused file leaves the caller's fields as they were.
    config::FormFields fields = current;
    if (config::IsImagePath(path)) {
        auto image = config::ReadImageFile(path);
        if (!image) return ports::Fail(Refused(image.Error(), kOpenCaption));
        // Wipes the loaded image once its values have been copied into the fields, since it may
        // hold passwords.
        const WipeOnExit wipe(*image);
        config::ShowConfigImage(*image, fields);  // the checksum was checked on loading
    } else {
        const auto loaded = config::ReadConfigurationFile(path, clock);
        if (!loaded) return ports::Fail(Refused(loaded.Error(), kOpenCaption));
        const config::FormFields& read = loaded->fields;
        // This replaces every field, including the clock switch, date and time. When the file has
        // no date and time, the block below must put those back from `current`, or opening it
        // would reset them.
        fields = read;
        if (!loaded->holdsDateTime) {
            fields.usePcClock = current.usePcClock;
            for (const config::FieldId id : config::kClockFields)
                fields.Text(id) = current.Text(id);
        }
    }
    //: %1 is the file's path.
    log.Append({ZEPTU_PHRASE("StatusLog", "Configuration loaded from %1"),
                {text::Message::Verbatim(path)}});
    return fields;
}

SavedConfiguration SaveConfigurationFile(const std::string& path, const config::FormFields& fields,
                                         const config::Clock& clock, ports::StatusLog& log) {
    config::ConfigImage image{};
    const WipeOnExit wipe(image);
    // Packing runs for a JSON file too, where the image itself is not used: it serves as the check
    // that refuses bad fields before anything is written.
    if (auto packed = PackFields(fields, image, clock); !packed) return ports::Fail(packed.Error());
    // The image is copied byte for byte with its length, so zero bytes inside it do not cut the
    // content short.
    const std::string content = config::IsImagePath(path) ? std::string(image.begin(), image.end())
                                                          : config::WriteConfigurationJson(fields);
    if (const auto written = files::WriteOutputFile(path, content, true); !written) {
        return ports::Fail(Refused(written.Error(), kSaveCaption));
    }
    //: %1 is the file's path.
    log.Append(
        {ZEPTU_PHRASE("StatusLog", "Configuration saved to %1"), {text::Message::Verbatim(path)}});
    return ports::Done{};
}

}  // namespace commands
