// Fuzz target config-image: any 2048-byte image is unpacked with ShowConfigImage as read from the
// device, and what was shown is packed again with BuildConfigImage. The packing must reproduce
// every shown field or refuse with one of the field table's messages; nothing may crash.
//
// Input: the image's bytes (a shorter input is padded with zeros, a longer one cut). The image is
// tried as given and once more with its checksum made valid, so that the fields behind the
// checksum are reached.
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

using zeptufuzz::Require;

bool IsFieldMessage(std::string_view text) {
    return !text.empty() &&
           std::any_of(config::kConfigFields.begin(), config::kConfigFields.end(),
                       [text](const config::ConfigField& field) {
                           return field.id.has_value() &&
                                  (text == text::English(config::FieldMessage(field)) ||
                                   text == text::English(config::TooLongMessage(field)));
                       });
}

void ShowAndPackAgain(const config::ConfigImage& image) {
    const zeptufuzz::FixedClock clock;
    const config::FormFields before = config::DefaultFormFields(clock.Now());
    config::FormFields shown = before;
    if (!config::ShowConfigImage(image, shown)) {
        Require(!config::ChecksumValid(image), "a valid image was not shown");
        Require(shown == before, "a refused image changed the fields");
        return;
    }
    Require(config::ChecksumValid(image), "an image with a bad checksum was shown");

    // Separate allocations, so that AddressSanitizer sees a write past either image.
    auto packed = std::make_unique<config::ConfigImage>();
    zeptufuzz::RecordingDialogs dialogs;
    bool built = false;
    try {
        built = zeptufuzz::BuildShowingBoxes(shown, *packed, clock, dialogs);
    } catch (const config::EConvertError& error) {
        throw zeptufuzz::Broken(std::string("a shown field does not convert: ") + error.what());
    }
    if (!built) {
        Require(dialogs.boxes.size() == 1, "a refusal shows exactly one box");
        Require(dialogs.boxes[0].caption == "Information" && IsFieldMessage(dialogs.boxes[0].text),
                "refused with a box that is no field's message: " + dialogs.boxes[0].text);
        return;
    }
    Require(dialogs.boxes.empty(), "a successful packing showed a box");
    Require(config::ChecksumValid(*packed), "the packed image's checksum does not hold");

    config::FormFields again = before;
    Require(config::ShowConfigImage(*packed, again), "the packed image is not shown");
    for (const config::FieldId id : config::kTextFields) {
        Require(again.Text(id) == shown.Text(id), config::FieldName(id) + " shown as '" +
                                                      shown.Text(id) + "' comes back as '" +
                                                      again.Text(id) + "'");
    }
    Require(again == shown, "the item lists or the clock switch do not come back");
}

}  // namespace

int FuzzConfigImage(const std::uint8_t* data, std::size_t size) {
    auto image = std::make_unique<config::ConfigImage>();
    std::copy_n(data, std::min(size, image->size()), image->begin());
    ShowAndPackAgain(*image);
    const auto checksum = std::find_if(
        config::kConfigFields.begin(), config::kConfigFields.end(),
        [](const config::ConfigField& field) { return field.kind == config::FieldKind::Checksum; });
    config::StoreLittleEndian(*image, checksum->offset, checksum->width,
                              config::ComputeChecksum(*image));
    ShowAndPackAgain(*image);
    return 0;
}

ZEPTU_FUZZ_ENTRY(FuzzConfigImage)
