/*
 * Reduces the geometry between a source and the listener to gain, pan and pitch, keeping no state
 * between calls. ComputeSpatialMix runs the three other public functions and blends their results
 * by one shared weight. Settings that are NaN count as 0.
 */
#include "engine/audio/spatial_audio.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

// std::max alone would let NaN through, since comparing with NaN is false.
float NonNegative(float v) { return std::isnan(v) ? 0.0f : std::max(v, 0.0f); }

float Lerp(float a, float b, float t) { return a + (b - a) * t; }

}  // namespace

float DistanceGain(AudioRolloffMode mode, float minDistance, float maxDistance, float distance) {
    const float lo = NonNegative(minDistance);
    const float hi = std::max(lo, NonNegative(maxDistance));
    const float d = NonNegative(distance);
    // Past this return d exceeds lo, so the linear case divides only when lo < d < hi, never by a
    // zero-width range.
    if (d <= lo) return 1.0f;
    switch (mode) {
        case AudioRolloffMode::Linear:
            return d >= hi ? 0.0f : (hi - d) / (hi - lo);
        case AudioRolloffMode::Logarithmic:
            break;
    }
    // With limits 1 and 500, distance 4 gives 0.25.
    return lo / std::min(d, hi);
}

float StereoPan(const glm::vec3& listener, const glm::vec3& listenerRight, const glm::vec3& source) {
    const glm::vec3 toSource = source - listener;
    const float distance = glm::length(toSource);
    const float rightLength = glm::length(listenerRight);
    if (!(distance > 0.0f) || !(rightLength > 0.0f)) return 0.0f;
    // Cosine of the angle between the two directions, so listenerRight need not be unit length; 45
    // degrees to the right gives about 0.71.
    const float pan = glm::dot(toSource, listenerRight) / (distance * rightLength);
    return std::isnan(pan) ? 0.0f : std::clamp(pan, -1.0f, 1.0f);
}

float DopplerPitch(float dopplerLevel, const SpatialPoint& listener, const SpatialPoint& source) {
    const float level = std::min(NonNegative(dopplerLevel), kMaxDopplerLevel);
    const glm::vec3 toListener = listener.position - source.position;
    const float distance = glm::length(toListener);
    if (level == 0.0f || !(distance > 0.0f)) return 1.0f;
    // Speeds along the line, positive towards the listener's side; each held
    // below the speed of sound so the factor stays finite.
    const float limit = 0.99f * kSpeedOfSound / level;
    // toListener points from source to listener, so a closing source has positive speed, which
    // shrinks the divisor and raises the pitch. At level 1, closing at 34.3 on a still listener
    // gives 343 / 308.7, about 1.11.
    const float listenerSpeed = std::min(glm::dot(toListener, listener.velocity) / distance, limit);
    const float sourceSpeed = std::min(glm::dot(toListener, source.velocity) / distance, limit);
    const float pitch = (kSpeedOfSound - level * listenerSpeed) / (kSpeedOfSound - level * sourceSpeed);
    return std::isfinite(pitch) ? std::max(pitch, 0.0f) : 1.0f;
}

SpatialMix ComputeSpatialMix(const SpatialSettings& settings, const SpatialPoint& listener,
                             const glm::vec3& listenerRight, const SpatialPoint& source) {
    const float blend = std::isnan(settings.spatialBlend) ? 0.0f : std::clamp(settings.spatialBlend, 0.0f, 1.0f);
    if (blend == 0.0f) return {};
    const float distance = glm::length(source.position - listener.position);
    SpatialMix mix;
    mix.gain = Lerp(
        1.0f, DistanceGain(settings.rolloffMode, settings.minDistance, settings.maxDistance, distance),
        blend);
    mix.pan = blend * StereoPan(listener.position, listenerRight, source.position);
    mix.pitch = Lerp(1.0f, DopplerPitch(settings.dopplerLevel, listener, source), blend);
    return mix;
}

}  // namespace eng
