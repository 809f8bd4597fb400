// Clearing configuration images and texts that hold passwords once they are no longer needed.
#pragma once

#include <string>

#include "config/ConfigImage.h"

namespace commands {

// Sets every byte of `image` to zero in a way the compiler does not drop as a dead store.
inline void WipeImage(config::ConfigImage& image) {
    volatile std::uint8_t* bytes = image.data();
    for (std::size_t i = 0; i < image.size(); ++i) bytes[i] = 0;
}

// Overwrites `text` with zeros in a way the compiler does not drop, then empties it.
inline void WipeText(std::string& text) {
    volatile char* bytes = text.data();
    for (std::size_t i = 0; i < text.size(); ++i) bytes[i] = 0;
    text.clear();
}

// Wipes an image when the scope that holds it ends.
class WipeOnExit {
  public:
    explicit WipeOnExit(config::ConfigImage& image) : m_image(image) {}
    ~WipeOnExit() { WipeImage(m_image); }
    WipeOnExit(const WipeOnExit&) = delete;
    WipeOnExit& operator=(const WipeOnExit&) = delete;

  private:
    config::ConfigImage& m_image;
};

}  // namespace commands
