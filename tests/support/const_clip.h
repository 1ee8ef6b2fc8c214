// A mono clip holding one value throughout, at the mixer's rate: what a mix
// makes of it reads straight off the spectrum's first bin.
#pragma once

#include <memory>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"

inline std::shared_ptr<eng::AudioClip> ConstClip(float value, int samples) {
    auto clip = eng::AudioClip::Create("const", samples, 1, eng::Mixer::kOutputRate);
    std::vector<float> data(samples, value);
    clip->SetData(data, 0);
    return clip;
}
