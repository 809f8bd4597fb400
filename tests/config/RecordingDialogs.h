// A Dialogs port for tests: records every box instead of showing it.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "ports/Dialogs.h"

namespace config::test {

struct ShownBox {
    enum class Kind { Information, Plain, Error };
    Kind kind;
    std::string text;
    std::string caption;  // empty for plain and error boxes (they take the application title)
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
    std::optional<std::string> OpenFileDialog() override { return std::nullopt; }

    std::vector<ShownBox> boxes;
};

}  // namespace config::test
