// Seeded random source. Integer ranges exclude the maximum, float ranges
// include both ends, as game code expects.
#pragma once

#include <cstdint>
#include <random>

namespace eng {

class RandomSource {
public:
    explicit RandomSource(uint32_t seed = 12345) : gen_(seed) {}
    void Seed(uint32_t seed) { gen_.seed(seed); }

    // [min, max); answers min when max <= min.
    int Range(int min, int max) {
        if (max <= min) return min;
        return std::uniform_int_distribution<int>(min, max - 1)(gen_);
    }
    // [min, max]
    float Range(float min, float max) {
        if (max <= min) return min;
        float t = static_cast<float>(gen_() - gen_.min()) / static_cast<float>(gen_.max() - gen_.min());
        return min + (max - min) * t;
    }
    // [0, 1]
    float Value() { return Range(0.0f, 1.0f); }

private:
    std::mt19937 gen_;
};

// The random source of the running engine (seeded per engine; tests reseed it).
class Random {
public:
    static RandomSource& Source();
    static void Seed(uint32_t seed) { Source().Seed(seed); }
    static int Range(int min, int max) { return Source().Range(min, max); }
    static float Range(float min, float max) { return Source().Range(min, max); }
    static float value() { return Source().Value(); }
};

}  // namespace eng
