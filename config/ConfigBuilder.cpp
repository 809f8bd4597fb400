// Validation and packing of the window's fields into a configuration image.
#include "config/ConfigBuilder.h"

#include <algorithm>
#include <optional>
#include <string>
#include <string_view>

#include "config/ConfigFields.h"
#include "config/FieldMessages.h"
#include "config/IntegerConversion.h"
#include "config/Latin1Text.h"
#include "config/StampGenerator.h"

namespace config {

namespace {

// The field's text as image bytes, or nothing when the image cannot hold it: a character outside
// ISO-8859-1, ill-formed UTF-8, or a zero character, which would end the text early when read.
std::optional<std::string> FieldBytes(const std::string& text) {
    std::optional<std::string> bytes = EncodeLatin1(text);
    if (bytes && bytes->find('\0') != std::string::npos) return std::nullopt;
    return bytes;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// `bytes` is the field's pattern followed by one of its hemisphere letters.
bool MatchesPosition(const ConfigField& field, std::string_view bytes) {
    if (bytes.size() != field.pattern.size() + 1) return false;
    for (std::size_t i = 0; i < field.pattern.size(); ++i) {
        const char expected = field.pattern[i];
        if (expected == '#' ? !IsDigit(bytes[i]) : bytes[i] != expected) return false;
    }
    return field.hemispheres.find(bytes.back()) != std::string_view::npos;
}

class Builder {
  public:
    Builder(const FormFields& fields, ConfigImage& image, const Clock& clock)
        : m_fields(fields), m_image(image), m_now(clock.Now()), m_time(BreakDownUtc(m_now)) {}

    BuildResult Run() {
        m_image.fill(0);
        for (const ConfigField& field : kConfigFields) {
            if (!Pack(field)) return ports::Fail(std::move(*m_refusal));
        }
        StoreLittleEndian(m_image, 2, 2, ConfigStampFor(m_now));
        SealChecksum(m_image);
        return ports::Done{};
    }

  private:
    bool Pack(const ConfigField& field) {
        switch (field.kind) {
            case FieldKind::ItemIndex:
                StoreLittleEndian(m_image, field.offset, 1,
                                  static_cast<std::uint32_t>(m_fields.Item(*field.id)));
                return true;
            case FieldKind::Address:
                if (field.serverRow != 0 && !RowFilled(field.serverRow)) return true;
                for (int i = 0; i < 4; ++i) {
                    if (!PackNumber(field, PartId(field, i),
                                    field.offset + static_cast<std::size_t>(i), 1)) {
                        return false;
                    }
                }
                return true;
            case FieldKind::Number:
                if (field.clockPart != ClockPart::None && m_fields.usePcClock) {
                    StoreLittleEndian(
                        m_image, field.offset, field.width,
                        static_cast<std::uint32_t>(ClockValue(m_time, field.clockPart)));
                    return true;
                }
                if (field.serverRow != 0 && !RowFilled(field.serverRow)) return true;
                return PackNumber(field, *field.id, field.offset, field.width);
            case FieldKind::Text:
            case FieldKind::Comment:
                return PackText(field);
            case FieldKind::Position:
                return PackPosition(field);
            case FieldKind::Checksum:
            case FieldKind::Stamp:
            case FieldKind::Reserved:
                return true;
        }
        return true;
    }

    // Converts, stores the low bits, then checks: a failing value is already in the image.
    bool PackNumber(const ConfigField& field, FieldId id, std::size_t offset, std::size_t width) {
        std::int32_t value = 0;
        try {
            value = StrToInt(m_fields.Text(id));
        } catch (const EConvertError& error) {
            m_refusal = BuildRefusal{&field, id, NotAnIntegerMessage(error.Typed()), true};
            return false;
        }
        StoreLittleEndian(m_image, offset, width, static_cast<std::uint32_t>(value));
        if (value > field.max || value < field.min) return Fail(field, FieldMessage(field));
        return true;
    }

    bool PackText(const ConfigField& field) {
        const std::optional<std::string> bytes = FieldBytes(m_fields.Text(*field.id));
        if (!bytes) return Fail(field, FieldMessage(field));
        if (bytes->size() > field.width - 1) return Fail(field, TooLongMessage(field));
        std::copy(bytes->begin(), bytes->end(),
                  m_image.begin() + static_cast<std::ptrdiff_t>(field.offset));
        if (field.kind == FieldKind::Comment) {
            const bool allPrintable = std::all_of(bytes->begin(), bytes->end(), [](char c) {
                const auto byte = static_cast<unsigned char>(c);
                return byte >= 32 && byte <= 126;
            });
            if (!allPrintable) return Fail(field, FieldMessage(field));
        }
        return true;
    }

    // Written only when the whole text matches.
    bool PackPosition(const ConfigField& field) {
        const std::optional<std::string> bytes = FieldBytes(m_fields.Text(*field.id));
        if (!bytes || !MatchesPosition(field, *bytes)) return Fail(field, FieldMessage(field));
        std::copy(bytes->begin(), bytes->end(),
                  m_image.begin() + static_cast<std::ptrdiff_t>(field.offset));
        return true;
    }

    // A server row is used only when all five of its texts (four octets and the port) are
    // non-empty; otherwise it stays all zero, without a message.
    bool RowFilled(int row) const {
        for (const ConfigField& field : kConfigFields) {
            if (field.serverRow != row) continue;
            for (int i = 0; i < ControlCount(field); ++i) {
                if (m_fields.Text(PartId(field, i)).empty()) return false;
            }
        }
        return true;
    }

    bool Fail(const ConfigField& field, text::Message message) {
        m_refusal = BuildRefusal{&field, *field.id, std::move(message), false};
        return false;
    }

    const FormFields& m_fields;
    ConfigImage& m_image;
    // The clock is read once per build: the date and time stored and the stamp's seed agree.
    const std::int64_t m_now;
    const UtcTime m_time;
    std::optional<BuildRefusal> m_refusal;
};

}  // namespace

BuildResult BuildConfigImage(const FormFields& fields, ConfigImage& image, const Clock& clock) {
    return Builder(fields, image, clock).Run();
}

std::uint16_t ConfigStampFor(std::int64_t seconds) {
    // The seed is the clock reading's low 32 bits, as an unsigned int seed would take it.
    StampGenerator generator(static_cast<std::uint32_t>(seconds));
    return static_cast<std::uint16_t>(generator.Next() % 10000);
}

}  // namespace config
