// The raw image file: the device's 2048-byte EEPROM exactly as read.
#pragma once

#include <string>
#include <string_view>

#include "config/ConfigImage.h"
#include "ports/Expected.h"
#include "text/Message.h"

namespace config {

// The image in `bytes`, checked before anything uses it: exactly 2048 bytes (else "not a
// configuration image: N bytes, an image has 2048") and a matching checksum (else "the
// checksum does not match: the image is damaged").
ports::Expected<ConfigImage, text::Message> ImageFromBytes(std::string_view bytes);

// Reads and checks the image file at `path`; messages name the file ("<path>: " and why).
ports::Expected<ConfigImage, text::Message> ReadImageFile(const std::string& path);

}  // namespace config
