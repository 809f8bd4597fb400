// Packing the window's fields as "Write to device" does, with its way of telling a refusal.
#pragma once

#include "config/Clock.h"
#include "config/ConfigImage.h"
#include "config/FormFields.h"
#include "ports/Dialogs.h"

namespace commands {

// BuildConfigImage into `image`. A bad field's box is shown by the packing; a text that is no
// integer ends it in the standard error display (the message with the full-stop rule). True when
// `image` holds the packed configuration.
bool PackFields(const config::FormFields& fields, config::ConfigImage& image,
                const config::Clock& clock, ports::Dialogs& dialogs);

}  // namespace commands
