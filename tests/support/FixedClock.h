// A Clock for tests that reads the same second until it is set to another.
#pragma once

#include <cstdint>

#include "config/Clock.h"

namespace testsupport {

class FixedClock : public config::Clock {
  public:
    explicit FixedClock(std::int64_t seconds) : m_seconds(seconds) {}
    std::int64_t Now() const override { return m_seconds; }
    void Set(std::int64_t seconds) { m_seconds = seconds; }

  private:
    std::int64_t m_seconds;
};

// 2012-03-01 00:30:59 UTC.
inline constexpr std::int64_t kMarch2012 = 1330561859;

}  // namespace testsupport
