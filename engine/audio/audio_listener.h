// What the player hears: the whole mix of the running engine.
#pragma once

#include <span>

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
    // Magnitude spectrum of what was heard last: out.size() bins (a power of
    // two from 64 to 8192) over the last 2 * out.size() frames of `channel`
    // (0 left, 1 right). A sine of amplitude a centred on a bin reads a.
    // Zeros (logged) for a bad size or channel.
    static void GetSpectrumData(std::span<float> out, int channel, FFTWindow window);
};

}  // namespace eng
