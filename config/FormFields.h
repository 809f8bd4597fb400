// A value snapshot of the window's fields: what packing reads and unpacking writes.
#pragma once

#include <array>
#include <string>

#include "config/FieldId.h"

namespace config {

struct FormFields {
    std::array<std::string, kTextFieldCount> texts;  // the texts (UTF-8), by IndexOf(FieldId)
    std::array<int, kItemFieldCount> items{};        // the item lists' index, -1: nothing selected
    bool usePcClock = true;                          // FieldId::UsePcClock

    // The text of the text field `id`; throws std::out_of_range for any other field.
    std::string& Text(FieldId id) { return texts.at(IndexOf(id)); }
    const std::string& Text(FieldId id) const { return texts.at(IndexOf(id)); }

    // The item index of the item list `id`; throws std::out_of_range for any other field.
    int& Item(FieldId id) { return items.at(ItemSlot(id)); }
    int Item(FieldId id) const { return items.at(ItemSlot(id)); }

    bool operator==(const FormFields&) const = default;

  private:
    // Out of range for a field that is no item list.
    static std::size_t ItemSlot(FieldId id) {
        return IsItemField(id) ? IndexOf(id) - kTextFieldCount : kItemFieldCount;
    }
};

}  // namespace config
