// The texts a refused field is told with.
#include "config/FieldMessages.h"

namespace config {

namespace {

// Appended piece by piece: GCC 12 warns falsely (-Wrestrict) about "(" + std::string(...) once
// inlined, as in the Windows build.
std::string Named(const ConfigField& field, const std::string& complaint) {
    std::string text = "(";
    text += field.page;
    text += ") ";
    text += field.caption;
    text += " - ";
    text += complaint;
    text += '.';
    return text;
}

}  // namespace

std::string FieldMessage(const ConfigField& field) {
    switch (field.kind) {
        case FieldKind::Address:
        case FieldKind::Number:
            return Named(field, "range error (" + std::to_string(field.min) + " - " +
                                    std::to_string(field.max) + ")");
        case FieldKind::Position:
            return Named(field, "syntax error (ex. " + std::string(field.example) + ")");
        case FieldKind::Text:
        case FieldKind::Comment:
        case FieldKind::Checksum:
        case FieldKind::Stamp:
        case FieldKind::ItemIndex:
        case FieldKind::Reserved:
            break;
    }
    return Named(field, "forbidden characters");
}

std::string TooLongMessage(const ConfigField& field) {
    return Named(field, "too long (max " + std::to_string(field.width - 1) + " characters)");
}

}  // namespace config
