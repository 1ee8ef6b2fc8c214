// The sounds of a firework's particles: a shoot as one is born, an
// explosion and its crackles as one dies, all on the one audio source.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/ptr.h"

namespace eng {
class AudioClip;
class AudioSource;
}  // namespace eng

class ParticleSystemSound : public eng::Component {
    PG_COMPONENT(ParticleSystemSound, eng::Component)
public:
    using Clips = std::vector<std::shared_ptr<eng::AudioClip>>;
    Clips _shootSound, _explosionSound, _crackleSound;
    float _shootVolumeMax = 0.75f, _shootVolumeMin = 0.25f;
    float _explosionVolumeMax = 0.75f, _explosionVolumeMin = 0.25f;
    float _crackleVolumeMax = 0.75f, _crackleVolumeMin = 0.25f;
    float _crackleDelay = 0.25f;
    int _crackleMultiplier = 3;
    eng::Ptr<eng::AudioSource> AudioSet;

    void OnLateUpdate() override;
    void OnDisable() override;

private:
    void Play(const Clips& clips, float max, float min);
    std::vector<float> crackles_;  // seconds to each pending crackle
};
