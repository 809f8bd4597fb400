// The texts a refused field is told with, made from its row of the field table: every message
// names the field as "(<page>) <caption> - ...".
#pragma once

#include <string>

#include "config/ConfigFields.h"

namespace config {

// Address, Number: "(<page>) <caption> - range error (<min> - <max>)."
// Text, Comment:   "(<page>) <caption> - forbidden characters."
// Position:        "(<page>) <caption> - syntax error (ex. <example>)."
std::string FieldMessage(const ConfigField& field);

// Text, Comment: "(<page>) <caption> - too long (max <width - 1> characters)."
std::string TooLongMessage(const ConfigField& field);

}  // namespace config
