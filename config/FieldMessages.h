// The messages a refused field is told with, made from its row of the field table: every message
// names the field as "(<page>) <caption> - ...", its page and caption phrases of their own.
#pragma once

#include "config/ConfigFields.h"
#include "text/Message.h"

namespace config {

// Address, Number: "(<page>) <caption> - range error (<min> - <max>)."
// Text, Comment:   "(<page>) <caption> - forbidden characters."
// Position:        "(<page>) <caption> - syntax error (ex. <example>)."
text::Message FieldMessage(const ConfigField& field);

// Text, Comment: "(<page>) <caption> - too long (max <width - 1> characters)."
text::Message TooLongMessage(const ConfigField& field);

// A numeric field's text that is no integer (the integer conversion's error):
// "'<text>' is not a valid integer value", the text as typed.
text::Message NotAnIntegerMessage(const std::string& typed);

}  // namespace config
