// Packing the window's fields as "Write to device" does, with its way of telling a refusal.
#pragma once

#include "commands/Refusal.h"
#include "config/Clock.h"
#include "config/ConfigBuilder.h"
#include "config/ConfigImage.h"
#include "config/FormFields.h"
#include "ports/Expected.h"

namespace commands {

// How the window tells a refusal of BuildConfigImage: a bad field's message in an information
// box (caption "Information"); a text that is no integer in the standard error display (the
// conversion's message with the full-stop rule). Either names the refused form field.
Refusal RefusalOf(const config::BuildRefusal& refusal);

// BuildConfigImage into `image`. Done when `image` holds the packed configuration, else the
// refusal as the window tells it.
ports::Expected<ports::Done, Refusal> PackFields(const config::FormFields& fields,
                                                 config::ConfigImage& image,
                                                 const config::Clock& clock);

}  // namespace commands
