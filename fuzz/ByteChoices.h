// Choices drawn from a fuzzer's bytes, for targets that build structured input from them: each
// choice takes one byte (two for more than 256 ways), and once the bytes are used up every choice
// is the first way (and OnceIn false), so any input gives one finite result.
#pragma once

#include <cstddef>
#include <cstdint>

namespace zeptufuzz {

class ByteChoices {
  public:
    ByteChoices(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool UsedUp() const { return m_at >= m_size; }

    // The next byte, or 0 when none is left.
    std::uint8_t Byte() { return m_at < m_size ? m_data[m_at++] : 0; }

    // One of `count` ways, from 0 (`count` at least 1, at most 65536).
    std::size_t Below(std::size_t count) {
        if (count <= 256) return Byte() % count;
        const std::size_t high = Byte();
        return ((high << 8) | Byte()) % count;
    }

    // True about once in `ways` choices; false once the bytes are used up.
    bool OnceIn(std::size_t ways) { return Below(ways) == ways - 1; }

  private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_at = 0;
};

}  // namespace zeptufuzz
