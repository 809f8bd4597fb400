// A value snapshot of the window's fields: what packing reads and unpacking writes.
#pragma once

#include <array>
#include <string>

namespace config {

struct FormFields {
    static constexpr int kEditCount = 45;

    std::array<std::string, kEditCount> edits;  // texts of Edit1..Edit45 (UTF-8), edits[0] = Edit1
    int comboBox1 = 0;                          // item index, -1 when nothing is selected
    int comboBox2 = 0;
    bool checkBox1 = true;

    // Edit(1) .. Edit(45), by the control's number.
    std::string& Edit(int number) { return edits.at(static_cast<std::size_t>(number - 1)); }
    const std::string& Edit(int number) const {
        return edits.at(static_cast<std::size_t>(number - 1));
    }

    bool operator==(const FormFields&) const = default;
};

}  // namespace config
