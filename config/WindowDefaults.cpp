// What the window shows at start-up.
#include "config/WindowDefaults.h"

#include <algorithm>
#include <string>

#include "config/Clock.h"

namespace config {

// Builds the start-up form by walking the field table and storing each default according to the
// field's kind: a list position, four address parts or a text. The time is broken down once, so
// all clock fields show the same instant.
FormFields DefaultFormFields(std::int64_t now) {
    const UtcTime time = BreakDownUtc(now);
    FormFields fields;
    for (const ConfigField& field : kConfigFields) {
        // A field without an id has no slot in the form; skipping it here also keeps the
        // dereferences below valid.
        if (!field.id.has_value()) continue;
        switch (field.kind) {
            case FieldKind::ItemIndex: {
                const auto item =
                    std::find(field.items.begin(), field.items.end(), field.defaultText);
                // The distance from the first item is the index: a default matching the third item
                // gives 2.
                fields.Item(*field.id) = static_cast<int>(item - field.items.begin());
                break;
            }
            case FieldKind::Address: {
                const std::array<std::string_view, 4> octets = DottedParts(field.defaultText);
                for (int i = 0; i < 4; ++i) {
                    fields.Text(PartId(field, i)) = octets[static_cast<std::size_t>(i)];
                }
                break;
            }
            default:
                fields.Text(*field.id) = field.clockPart == ClockPart::None
                                             ? std::string(field.defaultText)
                                             : std::to_string(ClockValue(time, field.clockPart));
                break;
        }
    }
    fields.usePcClock = true;
    return fields;
}

}  // namespace config
