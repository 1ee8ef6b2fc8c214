// Where the mixer's output goes once per frame: nowhere (headless runs only
// advance play positions) or the sound device.
#pragma once

#include <memory>

namespace eng {

class AudioSink {
public:
    virtual ~AudioSink() = default;
    // Announces how many frames of audio this game frame covers; the Write
    // calls that follow deliver them in blocks.
    virtual void BeginFrame(int frames) { (void)frames; }
    // `frames` interleaved stereo float frames at the mixer's output rate.
    virtual void Write(const float* samples, int frames) = 0;
    // Frames written but not yet played: the output latency.
    virtual int QueuedFrames() const { return 0; }
};

// Discards everything (headless runs, tests).
class NullAudioSink final : public AudioSink {
public:
    void Write(const float*, int) override {}
};

// The default sound device through SDL's audio queue, 44.1 kHz stereo float.
// Returns null with a logged warning when no device can be opened; callers
// then keep mixing into a NullAudioSink.
std::unique_ptr<AudioSink> OpenSdlAudioSink();

}  // namespace eng
