// A Clock for tests that always reads the same second.
#pragma once

#include <cstdint>

#include "config/Clock.h"

namespace config::test {

class FixedClock final : public Clock {
  public:
    explicit FixedClock(std::int64_t seconds) : m_seconds(seconds) {}
    std::int64_t Now() const override { return m_seconds; }

  private:
    std::int64_t m_seconds;
};

// 2012-03-01 00:30:59 UTC.
inline constexpr std::int64_t kMarch2012 = 1330561859;

}  // namespace config::test
