#include <gtest/gtest.h>

#include <array>
#include <bitset>
#include <vector>

#include "engine/time/secure_random.h"

namespace {

// Two fills never repeat each other, and a few thousand bytes reach nearly
// every value: a stuck or constant source fails both.
TEST(SecureRandomTest, BytesVaryAndCoverTheRange) {
    std::array<std::uint8_t, 64> a{}, b{};
    eng::SecureRandom::Fill(a);
    eng::SecureRandom::Fill(b);
    EXPECT_NE(a, b);

    std::bitset<256> seen;
    for (int i = 0; i < 4096; ++i) seen.set(eng::SecureRandom::Byte());
    EXPECT_GT(seen.count(), 240u);

    std::vector<std::uint8_t> none;
    eng::SecureRandom::Fill(none);  // nothing to fill is fine
}

}  // namespace
