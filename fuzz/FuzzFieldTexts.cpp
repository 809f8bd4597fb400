// Fuzz target field-texts: packing any texts the window could hold. BuildConfigImage must never
// write outside the image; when it succeeds the checksum holds and every field reads back as
// given; when it fails it names one field in one box, or raises the conversion error.
//
// Input: byte 0 and byte 1 are the item indexes of the two item lists (signed), bit 0 of byte 2
// is the clock switch; then records of [field][length][length bytes of text] replace the text
// of config::kTextFields[field % 45] in the window's start-up fields. A cut record ends the
// input.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "config/ConfigBuilder.h"
#include "config/ConfigFields.h"
#include "config/ConfigView.h"
#include "config/FieldMessages.h"
#include "config/IntegerConversion.h"
#include "config/WindowDefaults.h"
#include "fuzz/FuzzTarget.h"

namespace {

using config::ConfigField;
using config::FieldId;
using config::FieldKind;
using config::FormFields;
using zeptufuzz::Require;

FormFields FieldsFrom(const std::uint8_t* data, std::size_t size, std::int64_t now) {
    FormFields fields = config::DefaultFormFields(now);
    if (size < 3) return fields;
    fields.Item(FieldId::StationType) = static_cast<std::int8_t>(data[0]);
    fields.Item(FieldId::WeatherService) = static_cast<std::int8_t>(data[1]);
    fields.usePcClock = (data[2] & 1) != 0;
    for (std::size_t at = 3; at + 2 <= size;) {
        const FieldId id = config::kTextFields[data[at] % config::kTextFieldCount];
        const std::size_t length = data[at + 1];
        at += 2;
        if (at + length > size) break;
        fields.Text(id).assign(reinterpret_cast<const char*>(data + at), length);
        at += length;
    }
    return fields;
}

// A server row is packed only when all of its texts are filled.
bool RowFilled(const FormFields& fields, int row) {
    for (const ConfigField& field : config::kConfigFields) {
        if (field.serverRow != row) continue;
        for (int i = 0; i < config::ControlCount(field); ++i) {
            if (fields.Text(config::PartId(field, i)).empty()) return false;
        }
    }
    return true;
}

// What the window shows for a number packed from `text` into `width` bytes.
std::string ShownNumber(const std::string& text, std::size_t width) {
    const auto value = static_cast<std::uint32_t>(config::StrToInt(text));
    return std::to_string(width == 1 ? value & 0xFFu : value & 0xFFFFu);
}

void RequireReadsBack(const ConfigField& field, const FormFields& given, const FormFields& shown) {
    const std::string name(field.name);
    switch (field.kind) {
        case FieldKind::Text:
        case FieldKind::Comment:
        case FieldKind::Position:
            Require(shown.Text(*field.id) == given.Text(*field.id),
                    name + " given '" + given.Text(*field.id) + "' reads back as '" +
                        shown.Text(*field.id) + "'");
            break;
        case FieldKind::Address:
        case FieldKind::Number: {
            if (!field.shown) break;
            const bool packed = field.serverRow == 0 || RowFilled(given, field.serverRow);
            const std::size_t width = field.kind == FieldKind::Address ? 1 : field.width;
            for (int i = 0; i < config::ControlCount(field); ++i) {
                const FieldId id = config::PartId(field, i);
                const std::string expected =
                    packed ? ShownNumber(given.Text(id), width) : std::string("0");
                Require(shown.Text(id) == expected, config::FieldName(id) + " given '" +
                                                        given.Text(id) + "' reads back as '" +
                                                        shown.Text(id) + "'");
            }
            break;
        }
        case FieldKind::ItemIndex: {
            const int stored = given.Item(*field.id) & 0xFF;
            const int expected =
                static_cast<std::size_t>(stored) < field.items.size() ? stored : -1;
            Require(shown.Item(*field.id) == expected, name + " does not read back");
            break;
        }
        case FieldKind::Checksum:
        case FieldKind::Stamp:
        case FieldKind::Reserved:
            break;
    }
}

}  // namespace

int FuzzFieldTexts(const std::uint8_t* data, std::size_t size) {
    const zeptufuzz::FixedClock clock;
    const FormFields given = FieldsFrom(data, size, clock.Now());
    // A separate allocation of exactly the image's size: AddressSanitizer sees any write past it.
    auto image = std::make_unique<config::ConfigImage>();
    zeptufuzz::RecordingDialogs dialogs;
    bool built = false;
    try {
        built = zeptufuzz::BuildShowingBoxes(given, *image, clock, dialogs);
    } catch (const config::EConvertError&) {
        Require(dialogs.boxes.empty(), "a conversion error after a box");
        return 0;
    }
    if (!built) {
        Require(dialogs.boxes.size() == 1, "a refusal shows exactly one box");
        const std::string& text = dialogs.boxes[0].text;
        Require(std::any_of(config::kConfigFields.begin(), config::kConfigFields.end(),
                            [&text](const ConfigField& field) {
                                return field.id.has_value() &&
                                       (text == text::English(config::FieldMessage(field)) ||
                                        text == text::English(config::TooLongMessage(field)));
                            }),
                "refused with a box that is no field's message: " + text);
        return 0;
    }
    Require(dialogs.boxes.empty(), "a successful packing showed a box");
    Require(config::ChecksumValid(*image), "the packed image's checksum does not hold");
    FormFields shown = config::DefaultFormFields(clock.Now());
    Require(config::ShowConfigImage(*image, shown), "the packed image is not shown");
    for (const ConfigField& field : config::kConfigFields) RequireReadsBack(field, given, shown);
    return 0;
}

ZEPTU_FUZZ_ENTRY(FuzzFieldTexts)
