// Verification and unpacking of a configuration image into the window's fields.
#include "config/ConfigView.h"

#include <string>
#include <string_view>

#include "config/ConfigFields.h"
#include "config/Latin1Text.h"

namespace config {

namespace {

// The field's bytes up to its first zero byte, or its whole width when it has none.
std::string_view FieldText(const ConfigImage& image, const ConfigField& field) {
    // The view carries the field's width, so the search for a zero byte ends with the field.
    const std::string_view bytes(reinterpret_cast<const char*>(image.data()) + field.offset,
                                 field.width);
    // Without a zero byte find returns npos, which substr cuts down to the whole width.
    return bytes.substr(0, bytes.find('\0'));
}

}  // namespace

bool ShowConfigImage(const ConfigImage& image, FormFields& fields) {
    if (!ChecksumValid(image)) return false;
    for (const ConfigField& field : kConfigFields) {
        if (!field.shown) continue;
        switch (field.kind) {
            case FieldKind::ItemIndex: {
                const int value = image[field.offset];
                // The byte is unsigned, so only the upper bound needs a test: with 3 items 2 stays
                // 2, and 3 becomes -1.
                fields.Item(*field.id) =
                    static_cast<std::size_t>(value) < field.items.size() ? value : -1;
                break;
            }
            case FieldKind::Address:
                // An address is one byte per text, first octet first: bytes 10 0 0 7 become "10",
                // "0", "0" and "7".
                for (int i = 0; i < 4; ++i) {
                    fields.Text(PartId(field, i)) =
                        std::to_string(image[field.offset + static_cast<std::size_t>(i)]);
                }
                break;
            case FieldKind::Number:
                // The width comes from the table and must be 1 to 4: the two bytes 50 00 (hex)
                // show as "80".
                fields.Text(*field.id) =
                    std::to_string(ReadLittleEndian(image, field.offset, field.width));
                break;
            case FieldKind::Text:
            case FieldKind::Comment:
            case FieldKind::Position:
                fields.Text(*field.id) = DecodeLatin1(FieldText(image, field));
                break;
            case FieldKind::Checksum:
            case FieldKind::Stamp:
            case FieldKind::Reserved:
                break;
        }
    }
    return true;
}

// Picks its fields by clockPart, not by shown, and does not test the checksum: a caller that needs
// a valid image must check that first.
void ShowStoredClock(const ConfigImage& image, FormFields& fields) {
    fields.usePcClock = false;
    for (const ConfigField& field : kConfigFields) {
        if (field.clockPart == ClockPart::None) continue;
        fields.Text(*field.id) = std::to_string(ReadLittleEndian(image, field.offset, field.width));
    }
}

}  // namespace config
