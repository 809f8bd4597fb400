// The configuration stamp's linear congruential generator.
#include "config/StampGenerator.h"

namespace config {

StampGenerator::StampGenerator(std::uint32_t seed) : m_state(seed) {
    // Seeding discards one value, so the first value handed out is the second after seeding.
    Next();
}

std::uint32_t StampGenerator::Next() {
    m_state = m_state * 22695477u + 1u;
    return (m_state >> 16) & 0x7FFFu;
}

}  // namespace config
