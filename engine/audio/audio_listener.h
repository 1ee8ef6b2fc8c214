// What the player hears: the whole mix of the running engine.
#pragma once

#include <span>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/audio/frequency_bins.h"

namespace eng {

class AudioListener {
public:
    // Master volume in [0, 1].
    static float volume();
    static void SetVolume(float volume);
    // Holds every source where it is while true; sources' own pause state is
    // kept apart and still applies once this is lifted.
    static bool pause();
    static void SetPause(bool paused);
    // Where positional sources are heard from (the origin by default), and
    // which way it faces: its right, +x turned by the rotation, is the right
    // speaker's side. Moving it between frames shifts the pitch of
    // positional sources by their Doppler level.
    static glm::vec3 position();
    static void SetPosition(const glm::vec3& position);
    static glm::quat rotation();
    static void SetRotation(const glm::quat& rotation);
    // Magnitude spectrum of what was heard last: out.size() bins (a power of
    // two from 64 to 8192) over the last 2 * out.size() frames of `channel`
    // (0 left, 1 right). A sine of amplitude a centred on a bin reads a.
    // Zeros (logged) for a bad size or channel.
    static void GetSpectrumData(std::span<float> out, int channel, FFTWindow window);
};

}  // namespace eng
