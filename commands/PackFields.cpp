// Packing the window's fields as "Write to device" does.
#include "commands/PackFields.h"

#include "commands/StandardErrorText.h"

namespace commands {

namespace {

constexpr const char* kInformationCaption = "Information";

}  // namespace

Refusal RefusalOf(const config::BuildRefusal& refusal) {
    // Set only when StrToInt threw; an out-of-range number such as month 13 converts, so it takes
    // the information box below.
    if (refusal.notAnInteger) {
        return {Refusal::Display::StandardError,
                StandardErrorText(refusal.message),
                {},
                refusal.formField};
    }
    // Range, syntax and length messages go out unchanged, without the full-stop rule.
    return {Refusal::Display::Information, refusal.message, kInformationCaption, refusal.formField};
}

ports::Expected<ports::Done, Refusal> PackFields(const config::FormFields& fields,
                                                 config::ConfigImage& image,
                                                 const config::Clock& clock) {
    // The build zeroes `image` first, so after a refusal its old contents are gone and it may be
    // partly packed, without stamp or checksum.
    const config::BuildResult built = config::BuildConfigImage(fields, image, clock);
    if (!built) return ports::Fail(RefusalOf(built.Error()));
    return ports::Done{};
}

}  // namespace commands
