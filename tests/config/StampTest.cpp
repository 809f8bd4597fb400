// The configuration stamp and its generator.
#include <gtest/gtest.h>

#include <cstdint>

#include "config/ConfigBuilder.h"
#include "config/StampGenerator.h"

namespace config {
namespace {

struct Stamp {
    std::int64_t seconds;
    std::uint16_t stamp;
};

class ConfigStampTest : public ::testing::TestWithParam<Stamp> {};

TEST_P(ConfigStampTest, IsTheSecondValueAfterSeedingModulo10000) {
    EXPECT_EQ(ConfigStampFor(GetParam().seconds), GetParam().stamp);
}

// Expected values worked out by hand from state * 22695477 + 1, bits 16..30.
INSTANTIATE_TEST_SUITE_P(Seeds, ConfigStampTest,
                         ::testing::Values(Stamp{0, 346}, Stamp{1, 130}, Stamp{2, 2682},
                                           Stamp{12345, 4996}, Stamp{1330561859, 3046},
                                           Stamp{4294967295, 561},
                                           // the seed takes the reading's low 32 bits
                                           Stamp{4294967296, 346}, Stamp{4294967297, 130},
                                           Stamp{-1, 561}));

TEST(StampGenerator, StepsTheStateAndYieldsBits16To30) {
    StampGenerator generator(0);        // seeding drew the value of state 1, which is 0
    EXPECT_EQ(generator.Next(), 346u);  // state 22695478
    EXPECT_EQ(generator.Next(), 130u);  // the state seed 1 reaches after its discarded draw
}

}  // namespace
}  // namespace config
