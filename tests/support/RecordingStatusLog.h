// A StatusLog for tests: keeps every appended line.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "ports/StatusLog.h"

namespace testsupport {

class RecordingStatusLog final : public ports::StatusLog {
  public:
    void Append(std::string_view line) override { lines.emplace_back(line); }

    std::vector<std::string> lines;  // in the order appended
};

}  // namespace testsupport
