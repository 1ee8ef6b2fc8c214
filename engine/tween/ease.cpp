/*
 * Maps a time fraction to eased progress with one closed formula per curve and no stored state.
 * Evaluate settles both ends first, so the formulas see only values strictly between 0 and 1. The
 * bounce curves share OutBounce, mirrored or halved as needed.
 */
#include "engine/tween/ease.h"

#include <cmath>
#include <numbers>

namespace eng {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kBack = 1.70158f;
constexpr float kBackInOut = kBack * 1.525f;
constexpr float kElastic = 2.0f * kPi / 3.0f;       // period 0.3
constexpr float kElasticInOut = 2.0f * kPi / 4.5f;  // period 0.45

// Four parabolas of equal steepness, each shifted to its own centre and raised so that neighbours
// meet. For t = 0.5 the second applies: t becomes about -0.045 and the result is 0.7656.
float OutBounce(float t) {
    constexpr float n = 7.5625f;
    constexpr float d = 2.75f;
    if (t < 1.0f / d) return n * t * t;
    if (t < 2.0f / d) {
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

}  // namespace

float Evaluate(Ease ease, float t) {
    // Written so that NaN falls into the first branch.
    if (!(t > 0.0f)) return 0.0f;
    // The formulas alone would miss the ends: OutElastic at 1 comes to about 1.0005.
    if (t >= 1.0f) return 1.0f;

    switch (ease) {
        case Ease::Linear:
            return t;

        case Ease::InSine:
            return 1.0f - std::cos(t * kPi / 2.0f);
        case Ease::OutSine:
            return std::sin(t * kPi / 2.0f);
        case Ease::InOutSine:
            return -(std::cos(kPi * t) - 1.0f) / 2.0f;

        case Ease::InQuad:
            return t * t;
        case Ease::OutQuad:
            return 1.0f - (1.0f - t) * (1.0f - t);
        case Ease::InOutQuad:
            // The second half mirrors the first: t = 0.75 gives 1 - 0.25 / 2 = 0.875.
            return t < 0.5f ? 2.0f * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 2.0f) / 2.0f;

        case Ease::InCubic:
            return t * t * t;
        case Ease::OutCubic:
            return 1.0f - std::pow(1.0f - t, 3.0f);
        case Ease::InOutCubic:
            return t < 0.5f ? 4.0f * t * t * t : 1.0f - std::pow(-2.0f * t + 2.0f, 3.0f) / 2.0f;

        case Ease::InBack:
            // Dips below zero early on: t = 0.5 gives about -0.088, so callers must accept
            // progress outside 0 to 1.
            return (kBack + 1.0f) * t * t * t - kBack * t * t;
        case Ease::OutBack: {
            const float u = t - 1.0f;
            return 1.0f + (kBack + 1.0f) * u * u * u + kBack * u * u;
        }
        case Ease::InOutBack: {
            const float u = 2.0f * t;
            if (t < 0.5f) return (u * u * ((kBackInOut + 1.0f) * u - kBackInOut)) / 2.0f;
            const float v = u - 2.0f;
            return (v * v * ((kBackInOut + 1.0f) * v + kBackInOut) + 2.0f) / 2.0f;
        }

        case Ease::InElastic:
            return -std::pow(2.0f, 10.0f * t - 10.0f) * std::sin((t * 10.0f - 10.75f) * kElastic);
        case Ease::OutElastic:
            return std::pow(2.0f, -10.0f * t) * std::sin((t * 10.0f - 0.75f) * kElastic) + 1.0f;
        case Ease::InOutElastic: {
            // Both halves share this sine. At t = 0.5 it is -1 and both powers are 1, so the
            // halves meet at 0.5.
            const float s = std::sin((20.0f * t - 11.125f) * kElasticInOut);
            if (t < 0.5f) return -(std::pow(2.0f, 20.0f * t - 10.0f) * s) / 2.0f;
            return (std::pow(2.0f, -20.0f * t + 10.0f) * s) / 2.0f + 1.0f;
        }

        case Ease::InBounce:
            return 1.0f - OutBounce(1.0f - t);
        case Ease::OutBounce:
            return OutBounce(t);
        case Ease::InOutBounce:
            // Each half runs OutBounce over its full range: t = 0.25 gives (1 - 0.7656) / 2, about
            // 0.117.
            return t < 0.5f ? (1.0f - OutBounce(1.0f - 2.0f * t)) / 2.0f
                            : (1.0f + OutBounce(2.0f * t - 1.0f)) / 2.0f;
    }
    // Reached only by a value outside the enumerators, which then eases linearly.
    return t;
}

}  // namespace eng
