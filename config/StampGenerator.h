// The pseudo-random generator behind the configuration stamp.
#pragma once

#include <cstdint>

namespace config {

// A 32-bit linear congruential generator: each step replaces the state by
// state * 22695477 + 1 (modulo 2^32) and yields bits 16 to 30 of the new state (0 to 32767).
class StampGenerator {
  public:
    // Sets the state to `seed` and draws one value, which is thrown away.
    explicit StampGenerator(std::uint32_t seed);

    // Steps the state and returns the new value, 0 to 32767.
    std::uint32_t Next();

  private:
    std::uint32_t m_state;
};

}  // namespace config
