// A StatusLog for tests: keeps every appended line, in English.
#pragma once

#include <string>
#include <vector>

#include "ports/StatusLog.h"

namespace testsupport {

class RecordingStatusLog final : public ports::StatusLog {
  public:
    void Append(const text::Message& line) override { lines.push_back(text::English(line)); }

    std::vector<std::string> lines;  // in the order appended
};

}  // namespace testsupport
