// BuildConfigImage with its result shown as the window shows it: for the tests and the fuzz
// targets that check packing by the boxes it leads to.
#pragma once

#include "config/ConfigBuilder.h"
#include "config/IntegerConversion.h"
#include "ports/Dialogs.h"

namespace testsupport {

// BuildConfigImage, a bad field's message shown in an information box (caption "Information"),
// a text that is no integer thrown as the integer conversion's EConvertError.
inline bool BuildShowingBoxes(const config::FormFields& fields, config::ConfigImage& image,
                              const config::Clock& clock, ports::Dialogs& dialogs) {
    const config::BuildResult built = config::BuildConfigImage(fields, image, clock);
    if (built) return true;
    if (built.Error().notAnInteger)
        throw config::EConvertError(fields.Text(built.Error().formField));
    dialogs.InformationBox(text::English(built.Error().message), "Information");
    return false;
}

}  // namespace testsupport
