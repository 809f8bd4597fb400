// Test fixture: a status log and a progress indicator that record into one journal, so a test
// sees the order of lines and progress steps, not only their final state. Progress is journalled
// as the window's bar takes it: Start(n) as Position 0, Min 0, Max n; Advance() as Position + 1;
// Finish() as Position 0.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "ports/ProgressIndicator.h"
#include "ports/StatusLog.h"

namespace testsupport {

class TransferJournal : public ports::StatusLog, public ports::ProgressIndicator {
  public:
    // Lines in English.
    void Append(const text::Message& message) override {
        const std::string line = text::English(message);
        lines.push_back(line);
        events.push_back("line " + line);
        if (onLine) onLine(line);
    }
    void Start(int total) override {
        SetPosition(0);
        min = 0;
        events.emplace_back("min 0");
        max = total;
        events.push_back("max " + std::to_string(total));
    }
    void Advance() override { SetPosition(position + 1); }
    void Finish() override { SetPosition(0); }

    std::vector<std::string> lines;   // the status log's lines, in order
    std::vector<std::string> events;  // lines and progress calls, in order
    int position = 0;
    int min = 0;
    int max = 100;
    std::function<void(std::string_view)> onLine;  // called after each line is recorded

  private:
    void SetPosition(int value) {
        position = value;
        events.push_back("position " + std::to_string(value));
    }
};

// The journal a page-wise transfer of `pageCount` pages should leave: the range set up, then for
// each of the `pagesDone` acknowledged pages its `doneText` line and one step; then either the
// `failedText` line for the next page (when `failed`), or `successLine` (unless empty) and the
// position back to 0.
inline std::vector<std::string> ExpectedEvents(int pageCount, std::string_view doneText,
                                               std::string_view failedText, int pagesDone,
                                               bool failed, std::string_view successLine) {
    const auto pageLine = [pageCount](std::string_view text, int number) {
        return "line " + std::string(text) + std::to_string(number) + "/" +
               std::to_string(pageCount);
    };
    std::vector<std::string> events{"position 0", "min 0", "max " + std::to_string(pageCount)};
    for (int page = 1; page <= pagesDone; ++page) {
        events.push_back(pageLine(doneText, page));
        events.push_back("position " + std::to_string(page));
    }
    if (failed) {
        events.push_back(pageLine(failedText, pagesDone + 1));
    } else {
        if (!successLine.empty()) {
            events.push_back("line " + std::string(successLine));
        }
        events.emplace_back("position 0");
    }
    return events;
}

}  // namespace testsupport
