// Test fixture: dialogs that answer the open-file dialog from a script and record every box.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "ports/Dialogs.h"

namespace transfertest {

class ScriptedDialogs : public ports::Dialogs {
  public:
    using Box = std::pair<std::string, std::string>;  // text, caption

    void InformationBox(std::string_view text, std::string_view caption) override {
        informationBoxes.emplace_back(text, caption);
    }
    void PlainBox(std::string_view text) override { plainBoxes.emplace_back(text); }
    void ErrorBox(std::string_view text) override { errorBoxes.emplace_back(text); }
    std::optional<std::string> OpenFileDialog() override {
        ++fileDialogsShown;
        return fileChoice;
    }

    std::optional<std::string> fileChoice;  // the open-file dialog's answer; nothing: cancelled
    int fileDialogsShown = 0;
    std::vector<Box> informationBoxes;
    std::vector<std::string> plainBoxes;
    std::vector<std::string> errorBoxes;
};

}  // namespace transfertest
