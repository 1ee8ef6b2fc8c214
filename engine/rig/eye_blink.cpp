#include "engine/rig/eye_blink.h"

#include "engine/core/system.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"

namespace eng {

namespace {
// Its own sequence: blinking must not move the game's random numbers.
constexpr std::uint32_t kFirstSeed = 0x9e3779b9u;
std::uint32_t g_seed = kFirstSeed;
[[maybe_unused]] const bool g_runStatics = RegisterRunStaticReset([] { g_seed = kFirstSeed; });
}  // namespace

EyeBlinkRandomizer::EyeBlinkRandomizer() : rng_(g_seed += 0x6d2b79f5u) { timer_ = NextInterval(); }

float EyeBlinkRandomizer::NextInterval() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    float u = static_cast<float>(rng_ & 0xffffff) / static_cast<float>(0x1000000);
    return minInterval + (maxInterval - minInterval) * u;
}

void EyeBlinkRandomizer::Shut(bool shut) {
    shut_ = shut;
    if (face && blinkShape >= 0) face->SetBlendShapeWeight(blinkShape, shut ? 100.0f : 0.0f);
}

void EyeBlinkRandomizer::SetBlinkEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    if (!on && shut_) Shut(false);
    timer_ = NextInterval();
}

void EyeBlinkRandomizer::OnDisable() {
    if (shut_) Shut(false);
}

void EyeBlinkRandomizer::OnUpdate() {
    if (!enabled_) return;
    timer_ -= Time::deltaTime();
    if (timer_ > 0) return;
    if (shut_) {
        Shut(false);
        timer_ = NextInterval();
    } else {
        Shut(true);
        timer_ = blinkDuration;
    }
}

}  // namespace eng
