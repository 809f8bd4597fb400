// A refusal message held in a ports::Expected, as an assertion compares it: "" when there is a
// value, so that `EXPECT_EQ(RefusalText(WriteOutputFile(...)), "")` shows the message when it
// fails.
#pragma once

#include <string>

#include "ports/Expected.h"

namespace testsupport {

template <typename T>
std::string RefusalText(const ports::Expected<T, std::string>& result) {
    return result ? std::string() : result.Error();
}

}  // namespace testsupport
