// A refusal message held in a ports::Expected, as an assertion compares it (a text::Message in
// English): "" when there is a value, so that `EXPECT_EQ(RefusalText(WriteOutputFile(...)), "")`
// shows the message when it fails.
#pragma once

#include <string>

#include "ports/Expected.h"
#include "text/Message.h"

namespace testsupport {

template <typename T>
std::string RefusalText(const ports::Expected<T, std::string>& result) {
    return result ? std::string() : result.Error();
}

// A refusal told as a message, in English.
template <typename T>
std::string RefusalText(const ports::Expected<T, text::Message>& result) {
    return result ? std::string() : text::English(result.Error());
}

}  // namespace testsupport
