// The text of the application's standard error display for an exception message.
#pragma once

#include <string>
#include <string_view>

namespace commands {

// Returns `message` with a full stop appended when it is not empty and its last byte, compared
// as an unsigned character, sorts after '.'; otherwise returns `message` unchanged.
// Examples: "'x' is not a valid integer value" gets a full stop; "Done." and "" stay as they are.
std::string StandardErrorText(std::string_view message);

}  // namespace commands
