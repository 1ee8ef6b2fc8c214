// Positional sound: what a source's distance, side and motion relative to the
// listener make of its gain, stereo balance and pitch. Pure functions; the
// audio system applies them to each positional source once a frame.
#pragma once

#include <glm/glm.hpp>

namespace eng {

// How the gain falls between the minimum and the maximum distance.
enum class AudioRolloffMode {
    Logarithmic,  // minDistance / distance, held from the maximum distance on
    Linear,       // from 1 at the minimum distance to 0 at the maximum
};

struct SpatialSettings {
    // 0 plays as plain stereo (none of the rest applies), 1 fully positional.
    float spatialBlend = 0.0f;
    AudioRolloffMode rolloffMode = AudioRolloffMode::Logarithmic;
    float minDistance = 1.0f;  // full gain up to here
    float maxDistance = 500.0f;
    float dopplerLevel = 1.0f;  // 0 no pitch shift from motion
};

// Where a source or the listener is and how fast it moves, in world units.
struct SpatialPoint {
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
};

// What the settings make of a voice now. Neutral: gain 1, centred, pitch 1.
struct SpatialMix {
    float gain = 1.0f;
    float pan = 0.0f;  // -1 left only, 0 centre, 1 right only
    float pitch = 1.0f;
    bool operator==(const SpatialMix&) const = default;
};

// World units per second.
inline constexpr float kSpeedOfSound = 343.0f;
inline constexpr float kMaxDopplerLevel = 5.0f;

// Gain at `distance`. A maximum below the minimum counts as the minimum.
float DistanceGain(AudioRolloffMode mode, float minDistance, float maxDistance, float distance);

// Side of the source as the listener hears it: the source's direction along
// the listener's right. 0 when they coincide.
float StereoPan(const glm::vec3& listener, const glm::vec3& listenerRight, const glm::vec3& source);

// Playback-rate factor from the motion of both along the line between them.
float DopplerPitch(float dopplerLevel, const SpatialPoint& listener, const SpatialPoint& source);

// The three together, each blended from neutral by spatialBlend.
SpatialMix ComputeSpatialMix(const SpatialSettings& settings, const SpatialPoint& listener,
                             const glm::vec3& listenerRight, const SpatialPoint& source);

}  // namespace eng
