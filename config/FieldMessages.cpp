// The messages a refused field is told with.
#include "config/FieldMessages.h"

#include <string>

namespace config {

text::Message FieldMessage(const ConfigField& field) {
    switch (field.kind) {
        case FieldKind::Address:
        case FieldKind::Number:
            //: A number out of its range. %1 is the page, %2 the field, %3 and %4 the smallest
            //: and the largest value.
            return {ZEPTU_PHRASE("FieldMessages", "(%1) %2 - range error (%3 - %4)."),
                    {field.page, field.caption, text::Message::Number(field.min),
                     text::Message::Number(field.max)}};
        case FieldKind::Position:
            //: A latitude or longitude not in its pattern. %1 is the page, %2 the field, %3 a
            //: valid value such as 5005.70N.
            return {
                ZEPTU_PHRASE("FieldMessages", "(%1) %2 - syntax error (ex. %3)."),
                {field.page, field.caption, text::Message::Verbatim(std::string(field.example))}};
        case FieldKind::Text:
        case FieldKind::Comment:
        case FieldKind::Checksum:
        case FieldKind::Stamp:
        case FieldKind::ItemIndex:
        case FieldKind::Reserved:
            break;
    }
    //: A character the device cannot store. %1 is the page, %2 the field.
    return {ZEPTU_PHRASE("FieldMessages", "(%1) %2 - forbidden characters."),
            {field.page, field.caption}};
}

text::Message TooLongMessage(const ConfigField& field) {
    //: %1 is the page, %2 the field, %3 the most characters it holds.
    return {ZEPTU_PHRASE("FieldMessages", "(%1) %2 - too long (max %3 characters)."),
            {field.page, field.caption, text::Message::Number(field.width - 1)}};
}

text::Message NotAnIntegerMessage(const std::string& typed) {
    //: %1 is the text typed into a numeric field, as typed.
    return {ZEPTU_PHRASE("FieldMessages", "'%1' is not a valid integer value"),
            {text::Message::Verbatim(typed)}};
}

}  // namespace config
