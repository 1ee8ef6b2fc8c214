// Helpers shared by the piano tests and benchmarks.
#pragma once

#include <cmath>
#include <memory>
#include <numbers>
#include <vector>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/input/input.h"

namespace piano_test {

// A steady 2-second tone at 22.05 kHz; `n` tells instruments apart.
inline std::shared_ptr<eng::AudioClip> Clip(int n) {
    constexpr int kRate = 22050;
    constexpr int kSamples = 2 * kRate;
    auto clip = eng::AudioClip::Create("test_instrument_" + std::to_string(n), kSamples, 1, kRate);
    std::vector<float> data(kSamples);
    for (int i = 0; i < kSamples; ++i)
        data[static_cast<std::size_t>(i)] =
            0.25f * static_cast<float>(std::sin(2.0 * std::numbers::pi * 220.0 * n * i / kRate));
    clip->SetData(data, 0);
    return clip;
}

// A point in drawing coordinates (y down) as a touch reports it (y up).
inline glm::vec2 ToTouch(glm::vec2 drawing) {
    return {drawing.x, static_cast<float>(eng::Screen::height()) - drawing.y};
}

// The centre of a drawn rectangle as a touch position.
inline glm::vec2 TouchPoint(const eng::Rect& r) { return ToTouch(r.center()); }

}  // namespace piano_test
