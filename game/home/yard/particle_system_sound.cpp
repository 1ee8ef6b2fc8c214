/*
 * Derives sounds from particle lifetimes once per late update, keeping no record per particle.
 * Each frame first counts down the pending crackles and plays those due, then scans the live
 * particles for births and deaths. A death queues new crackles, whose countdown therefore starts
 * on the next frame.
 */
#include "game/home/yard/particle_system_sound.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/time/random.h"
#include "engine/time/time.h"

void ParticleSystemSound::Play(const Clips& clips, float max, float min) {
    if (clips.empty() || !AudioSet) return;
    const auto& clip = clips[static_cast<std::size_t>(eng::Random::Range(0, static_cast<int>(clips.size())))];
    AudioSet->PlayOneShot(clip, eng::Random::Range(min, max));
}

void ParticleSystemSound::OnLateUpdate() {
    const float dt = eng::Time::deltaTime();
    // Crackles due this frame.
    for (std::size_t i = 0; i < crackles_.size();) {
        // An entry that falls due is erased without advancing i, since the next entry moves into
        // its slot.
        crackles_[i] -= dt;
        if (crackles_[i] > 0) {
            ++i;
            continue;
        }
        Play(_crackleSound, _crackleVolumeMax, _crackleVolumeMin);
        crackles_.erase(crackles_.begin() + static_cast<std::ptrdiff_t>(i));
    }
    auto* system = GetComponent<eng::ParticleSystem>();
    if (!system) return;
    for (const auto& p : system->particles()) {
        // One frame's length is the detection window: with a 2 s life and a 0.02 s frame, birth
        // matches from 1.98 s remaining upward and death below 0.02 s.
        if (!_explosionSound.empty() && p.remainingLifetime < dt) {
            Play(_explosionSound, _explosionVolumeMax, _explosionVolumeMin);
            // With the default delay and multiplier, one explosion queues crackles at 0.25, 0.35
            // and 0.45 s.
            if (!_crackleSound.empty())
                for (int i = 0; i < _crackleMultiplier; ++i) crackles_.push_back(_crackleDelay + 0.1f * static_cast<float>(i));
        }
        if (!_shootSound.empty() && p.remainingLifetime >= p.startLifetime - dt)
            Play(_shootSound, _shootVolumeMax, _shootVolumeMin);
    }
}

// Pending crackles go with the effect.
void ParticleSystemSound::OnDisable() { crackles_.clear(); }
