// Sampled sound held in memory: interleaved float frames of one or two
// channels at the clip's own rate. Clips are shared (std::shared_ptr) between
// the voices that play them and may be rewritten while they play (the
// microphone writes its capture clip in place).
#pragma once

#include <cstddef>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace eng {

class AudioClip {
public:
    // A silent clip of `lengthSamples` frames per channel. Returns null (and
    // logs an error) unless channels is 1 or 2, frequency > 0 and length > 0.
    static std::shared_ptr<AudioClip> Create(std::string name, int lengthSamples, int channels,
                                             int frequency);

    const std::string& Name() const { return name_; }
    int Channels() const { return channels_; }
    int Frequency() const { return frequency_; }
    // Frames per channel.
    int Samples() const { return samples_; }
    // Length in seconds.
    double Length() const { return static_cast<double>(samples_) / frequency_; }

    // Copies interleaved samples starting at frame `offsetSamples`; reads past
    // the end wrap around to the start (capture clips are rings). Fails
    // (logged) for a negative offset or more data than the clip holds.
    bool GetData(std::span<float> out, int offsetSamples) const;
    bool SetData(std::span<const float> data, int offsetSamples);

    // Interleaved samples, Samples() * Channels() of them (for the mixer).
    const float* Data() const { return data_.data(); }

private:
    AudioClip(std::string name, int samples, int channels, int frequency);
    bool CheckRange(std::size_t count, int offsetSamples, const char* what) const;

    std::string name_;
    int samples_;
    int channels_;
    int frequency_;
    std::vector<float> data_;
};

// Reads a WAV, OGG or other libsndfile-readable file. The clip is named after
// the file's stem. Returns null and logs the file and reason on failure.
std::shared_ptr<AudioClip> LoadAudioClip(const std::string& path);

// The same reading of a whole file already in memory; `name` names the clip
// and the log lines.
std::shared_ptr<AudioClip> DecodeAudioClip(std::span<const std::byte> bytes, const std::string& name);

// A short soft tone that stands in for a clip that could not be had. Its pitch
// comes from a hash of `name`, so different missing clips stay tellable apart.
// The first call for each name logs it at debug level; a first run misses
// most clips, so the console gets one summary line instead.
std::shared_ptr<AudioClip> MissingClipTone(const std::string& name);

// LoadAudioClip, falling back to MissingClipTone(file stem) when it fails.
std::shared_ptr<AudioClip> LoadAudioClipOrTone(const std::string& path);

// Forgets which missing clips were already reported (run-wide state; tests).
void ResetMissingClipWarnings();
// One line with the number of clips found missing since the last call,
// nothing when there are none. The audio step calls it every frame.
void LogMissingClipSummary();

}  // namespace eng
