// Packing the window's fields as "Write to device" does.
#include "commands/PackFields.h"

namespace commands {

Refusal RefusalOf(const config::BuildRefusal& refusal) {
    if (refusal.notAnInteger) {
        return {Refusal::Display::StandardError, refusal.message, {}, refusal.formField};
    }
    //: The caption of the box that names a refused field.
    return {Refusal::Display::Information, refusal.message, ZEPTU_PHRASE("Boxes", "Information"),
            refusal.formField};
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
