/*
 * Holds sounds in memory as interleaved float samples and fills them from files, from bytes
 * already in memory or from a generated tone. Files and byte spans are opened through libsndfile
 * and share one reader, which checks the header, makes the clip and copies the samples in. When a
 * clip may be missing, a short tone derived from its name takes its place. Missing names are
 * remembered under a mutex, so each is logged once until the record is reset, and a separate
 * summary reports how many are new.
 */
#include "engine/audio/audio_clip.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <cstdint>
#include <filesystem>
#include <mutex>
#include <numbers>
#include <unordered_set>

#include "engine/log/log.h"

namespace eng {
namespace {

// 1 GiB of floats: far above any sound the game has, low enough that a
// corrupt header cannot ask for an allocation that fails.
constexpr std::size_t kMaxTotalSamples = std::size_t{1} << 28;

// Guards both the set of names and the counter below. Hold it whenever either is touched.
std::mutex g_missingMutex;
std::unordered_set<std::string>& ReportedMissing() {
    static std::unordered_set<std::string> names;
    return names;
}
int g_unsummedMissing = 0;  // names logged since the last summary line

// The same name gives the same value on every run and platform, which std::hash does not promise,
// so a missing clip keeps its tone.
std::uint32_t Fnv1a(const std::string& s) {
    std::uint32_t h = 2166136261u;
    for (unsigned char c : s) {
        h ^= c;
        h *= 16777619u;
    }
    return h;
}

// Drops the folders and the last extension only: "sfx/door.open.wav" gives "door.open".
std::string StemOf(const std::string& path) { return std::filesystem::path(path).stem().string(); }

// libsndfile's reader over a span of bytes.
struct MemoryFile {
    // A view, not a copy: the caller's bytes must stay in place until the file is closed.
    std::span<const std::byte> bytes;
    sf_count_t at = 0;

    static sf_count_t Length(void* self) { return static_cast<sf_count_t>(Of(self).bytes.size()); }
    static sf_count_t Seek(sf_count_t offset, int whence, void* self) {
        MemoryFile& f = Of(self);
        sf_count_t base = whence == SEEK_CUR ? f.at : whence == SEEK_END ? Length(self) : 0;
        sf_count_t to = base + offset;
        // A target outside the data fails and leaves the position where it was. The very end is
        // allowed, as a seek to SEEK_END with offset 0 needs it.
        if (to < 0 || to > Length(self)) return -1;
        return f.at = to;
    }
    static sf_count_t Read(void* ptr, sf_count_t count, void* self) {
        MemoryFile& f = Of(self);
        // With 100 bytes and the position at 90, a request for 20 gives 10, and the next gives 0,
        // which marks the end. Seek keeps the position within the data, so the upper bound cannot
        // go negative.
        sf_count_t n = std::clamp<sf_count_t>(count, 0, Length(self) - f.at);
        if (n > 0) std::memcpy(ptr, f.bytes.data() + f.at, static_cast<std::size_t>(n));
        f.at += n;
        return n;
    }
    // Files are opened for reading only, so this just fills libsndfile's table of callbacks.
    static sf_count_t Write(const void*, sf_count_t, void*) { return 0; }
    static sf_count_t Tell(void* self) { return Of(self).at; }
    static MemoryFile& Of(void* self) { return *static_cast<MemoryFile*>(self); }
};

// Reads the samples of an opened file and closes it.
std::shared_ptr<AudioClip> ReadOpened(SNDFILE* file, const SF_INFO& info, const std::string& name,
                                      const std::string& clipName) {
    std::shared_ptr<AudioClip> clip;
    if (info.channels < 1 || info.channels > 2) {
        Log::Error("Audio file '" + name + "' has " + std::to_string(info.channels) +
                   " channels; only mono and stereo are played");
    } else if (info.frames <= 0 || info.samplerate <= 0 ||
               static_cast<std::uint64_t>(info.frames) * info.channels > kMaxTotalSamples) {
        Log::Error("Audio file '" + name + "' has no usable length or rate");
    } else {
        // The checks above limit the frame count to kMaxTotalSamples, so it fits an int.
        clip = AudioClip::Create(clipName, static_cast<int>(info.frames), info.channels,
                                 info.samplerate);
        if (clip) {
            std::vector<float> samples(static_cast<std::size_t>(info.frames) * info.channels);
            // Counts in frames, not single values: 1000 frames of stereo fill 2000 floats.
            sf_count_t got = sf_readf_float(file, samples.data(), info.frames);
            if (got <= 0) {
                Log::Error("Audio file '" + name + "' could not be read: " + sf_strerror(file));
                clip.reset();
            } else {
                // A short read (truncated file) keeps what was read; the rest stays silent.
                samples.resize(static_cast<std::size_t>(got) * info.channels);
                // One NaN or infinity would turn every mixed block it joins into noise.
                std::size_t bad = 0;
                for (float& v : samples)
                    if (!std::isfinite(v)) {
                        v = 0;
                        ++bad;
                    }
                if (bad > 0)
                    Log::Warning("Audio file '" + name + "': " + std::to_string(bad) +
                                 " samples that are not numbers read as silence");
                clip->SetData(samples, 0);
            }
        }
    }
    // Reached on success and on each failure above, so callers must not use or close the file
    // afterwards.
    sf_close(file);
    return clip;
}

// With quietIfMissing an absent file gives null without a log line, but one that exists and cannot
// be opened is still an error. The error code keeps exists from throwing, and a failed check
// counts as missing.
std::shared_ptr<AudioClip> Load(const std::string& path, bool quietIfMissing) {
    std::error_code ec;
    if (quietIfMissing && !std::filesystem::exists(path, ec)) return nullptr;

    SF_INFO info{};
    SNDFILE* file = sf_open(path.c_str(), SFM_READ, &info);
    if (!file) {
        // There is no file handle to ask, so null makes libsndfile report the error of the last
        // failed open.
        Log::Error("Cannot open audio file '" + path + "': " + sf_strerror(nullptr));
        return nullptr;
    }
    return ReadOpened(file, info, path, StemOf(path));
}

}  // namespace

// Starts silent and checks nothing; Create has tested the values first. The samples argument
// counts per channel, so stereo stores twice as many floats.
AudioClip::AudioClip(std::string name, int samples, int channels, int frequency)
    : name_(std::move(name)),
      samples_(samples),
      channels_(channels),
      frequency_(frequency),
      data_(static_cast<std::size_t>(samples) * channels, 0.0f) {}

std::shared_ptr<AudioClip> AudioClip::Create(std::string name, int lengthSamples, int channels,
                                             int frequency) {
    // The product is taken in size_t, since two ints could overflow. Stereo with 2^27 samples per
    // channel is exactly at the limit and still allowed.
    if (channels < 1 || channels > 2 || frequency <= 0 || lengthSamples <= 0 ||
        static_cast<std::size_t>(lengthSamples) * static_cast<std::size_t>(channels) >
            kMaxTotalSamples) {
        Log::Error("Cannot create audio clip '" + name + "': length " +
                   std::to_string(lengthSamples) + ", channels " + std::to_string(channels) +
                   ", frequency " + std::to_string(frequency));
        return nullptr;
    }
    return std::shared_ptr<AudioClip>(
        new AudioClip(std::move(name), lengthSamples, channels, frequency));
}

// The count is in floats over all channels, the offset in samples per channel. A large offset
// passes because the callers wrap it round the clip's length.
bool AudioClip::CheckRange(std::size_t count, int offsetSamples, const char* what) const {
    if (offsetSamples < 0 || count > data_.size()) {
        Log::Warning(std::string("AudioClip ") + what + " on '" + name_ +
                     "': " + std::to_string(count) + " samples at offset " +
                     std::to_string(offsetSamples) + " do not fit " + std::to_string(data_.size()));
        return false;
    }
    return true;
}

bool AudioClip::GetData(std::span<float> out, int offsetSamples) const {
    if (!CheckRange(out.size(), offsetSamples, "GetData")) return false;
    // In a stereo clip of 1000 samples per channel, offset 1250 wraps to 250 and starts at float
    // 500. Reading goes on from the start after the last float, and CheckRange's limit on the
    // count means no float is read twice.
    std::size_t at = (static_cast<std::size_t>(offsetSamples) % samples_) * channels_;
    for (float& s : out) {
        s = data_[at];
        if (++at == data_.size()) at = 0;
    }
    return true;
}

bool AudioClip::SetData(std::span<const float> data, int offsetSamples) {
    if (!CheckRange(data.size(), offsetSamples, "SetData")) return false;
    std::size_t at = (static_cast<std::size_t>(offsetSamples) % samples_) * channels_;
    for (float s : data) {
        data_[at] = s;
        if (++at == data_.size()) at = 0;
    }
    return true;
}

std::shared_ptr<AudioClip> LoadAudioClip(const std::string& path) { return Load(path, false); }

std::shared_ptr<AudioClip> DecodeAudioClip(std::span<const std::byte> bytes, const std::string& name) {
    // Lives on this stack frame while libsndfile holds a pointer to it, which works because
    // ReadOpened closes the file before this function returns.
    MemoryFile memory{bytes};
    SF_VIRTUAL_IO io{&MemoryFile::Length, &MemoryFile::Seek, &MemoryFile::Read, &MemoryFile::Write,
                     &MemoryFile::Tell};
    SF_INFO info{};
    SNDFILE* file = sf_open_virtual(&io, SFM_READ, &info, &memory);
    if (!file) {
        Log::Error("Cannot open audio file '" + name + "': " + sf_strerror(nullptr));
        return nullptr;
    }
    return ReadOpened(file, info, name, StemOf(name));
}

// Builds a new clip on each call; only the logging is limited to once per name.
std::shared_ptr<AudioClip> MissingClipTone(const std::string& name) {
    {
        std::lock_guard<std::mutex> lock(g_missingMutex);
        if (ReportedMissing().insert(name).second) {
            Log::Debug("Audio clip '" + name + "' is missing; playing a generated tone");
            ++g_unsummedMissing;
        }
    }
    constexpr int kRate = 44100;
    constexpr double kSeconds = 0.3;
    constexpr int kSamples = static_cast<int>(kRate * kSeconds);
    // Two octaves from A3 in semitones, so the tone stays in a comfortable range.
    const int semitone = static_cast<int>(Fnv1a(name) % 25u);
    // The semitone runs from 0 to 24, so the pitch lies between 220 and 880 Hz; 12 gives 440.
    const double freq = 220.0 * std::pow(2.0, semitone / 12.0);

    // These constants pass Create's checks, so the result is used without a null test.
    auto clip = AudioClip::Create(name, kSamples, 1, kRate);
    std::vector<float> samples(kSamples);
    for (int i = 0; i < kSamples; ++i) {
        double t = static_cast<double>(i) / kRate;
        // The 10 ms rise and the 20 ms fall at the end keep the tone from clicking. Between them
        // it decays, to about 0.3 of its level halfway through.
        double attack = std::min(1.0, t / 0.01);
        double release = std::min(1.0, (kSeconds - t) / 0.02);
        double env = attack * release * std::exp(-t * 8.0);
        samples[i] = static_cast<float>(0.25 * env * std::sin(2.0 * std::numbers::pi * freq * t));
    }
    clip->SetData(samples, 0);
    return clip;
}

// The tone also stands in for a file that exists but cannot be decoded, after Load has logged the
// error.
std::shared_ptr<AudioClip> LoadAudioClipOrTone(const std::string& path) {
    if (auto clip = Load(path, true)) return clip;
    return MissingClipTone(StemOf(path));
}

void ResetMissingClipWarnings() {
    std::lock_guard<std::mutex> lock(g_missingMutex);
    ReportedMissing().clear();
    g_unsummedMissing = 0;
}

void LogMissingClipSummary() {
    int count = 0;
    {
        std::lock_guard<std::mutex> lock(g_missingMutex);
        // Takes the count and zeroes it in one step under the lock, so a name is summed up once
        // and a call with nothing new logs nothing.
        std::swap(count, g_unsummedMissing);
    }
    if (count == 0) return;
    Log::Info(std::to_string(count) + (count == 1 ? " audio clip is" : " audio clips are") +
              " missing; generated tones play instead (names at debug level)");
}

}  // namespace eng
