// A ProgressIndicator for tests: holds Position, Min and Max and records every call in order.
#pragma once

#include <string>
#include <vector>

#include "ports/ProgressIndicator.h"

namespace testsupport {

class RecordingProgress final : public ports::ProgressIndicator {
  public:
    int Position() const override { return position; }
    void SetPosition(int value) override {
        position = value;
        calls.push_back("Position=" + std::to_string(value));
    }
    void SetMin(int value) override {
        min = value;
        calls.push_back("Min=" + std::to_string(value));
    }
    void SetMax(int value) override {
        max = value;
        calls.push_back("Max=" + std::to_string(value));
    }

    int position = 0;
    int min = 0;
    int max = 100;
    std::vector<std::string> calls;  // e.g. "Position=0", "Min=0", "Max=64"
};

}  // namespace testsupport
