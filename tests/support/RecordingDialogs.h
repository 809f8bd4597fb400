// A Dialogs port for tests: records every box instead of showing it, and answers the open-file
// dialog with a preset choice.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ports/Dialogs.h"

namespace testsupport {

struct ShownBox {
    enum class Kind { Information, Plain, Error };
    Kind kind;
    std::string text;
    std::string caption;  // empty for plain and error boxes (they take the application title)

    bool operator==(const ShownBox&) const = default;
};

class RecordingDialogs final : public ports::Dialogs {
  public:
    void InformationBox(std::string_view text, std::string_view caption) override {
        boxes.push_back({ShownBox::Kind::Information, std::string(text), std::string(caption)});
    }
    void PlainBox(std::string_view text) override {
        boxes.push_back({ShownBox::Kind::Plain, std::string(text), {}});
    }
    void ErrorBox(std::string_view text) override {
        boxes.push_back({ShownBox::Kind::Error, std::string(text), {}});
    }
    // Returns `chosenFile` (nothing = the user cancelled) and counts the call.
    std::optional<std::string> OpenFileDialog() override {
        ++fileDialogsShown;
        return chosenFile;
    }

    std::vector<ShownBox> boxes;  // in the order shown
    std::optional<std::string> chosenFile;
    int fileDialogsShown = 0;
};

}  // namespace testsupport
