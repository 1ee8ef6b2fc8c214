/*
 * Mixes playing clips into stereo blocks and hands them to a sink. Advance turns elapsed seconds
 * into whole output frames, and Mix adds up each voice's own clip and the one-shots started on it,
 * then clamps the sum. Callers hold VoiceIds, which Find checks against the slot's generation, so
 * calls with an id of a destroyed voice do nothing or return a default. Mix also keeps its latest
 * output in a ring, from which GetSpectrumData computes a spectrum.
 */
#include "engine/audio/mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <complex>
#include <limits>
#include <span>

#include "engine/audio/internal/fft.h"
#include "engine/log/log.h"

namespace eng {

struct Mixer::Voice {
    // Goes up each time the slot is freed, so ids handed out earlier stop matching once the slot
    // is reused.
    std::uint32_t generation = 1;
    bool alive = false;
    std::shared_ptr<AudioClip> clip;      // what the next Play starts
    std::shared_ptr<AudioClip> sounding;  // what plays now
    double pos = 0.0;                     // in frames of the clip the position refers to
    float volume = 1.0f;
    float pitch = 1.0f;
    bool loop = false;
    bool mute = false;
    SpatialMix spatial;
    bool playing = false;  // the voice's own clip sounds (or is paused)
    bool paused = false;
    // Number of entries in oneShots_ that belong to this voice. PlayOneShot, RemoveOneShots and
    // Mix keep it in step, so IsPlaying and Pause need not search the list.
    int oneShots = 0;
};

struct Mixer::OneShot {
    // A bare slot index without generation. It stays correct because DestroyVoice removes the
    // voice's one-shots before the slot can be reused.
    std::uint32_t voice = 0;
    std::shared_ptr<AudioClip> clip;
    double pos = 0.0;
    float volumeScale = 1.0f;
};

namespace {

constexpr int kMinSpectrumBins = 64;
constexpr int kMaxSpectrumBins = 1024;
// As much as the largest spectrum needs: 2 * 1024 = 2048 frames of one channel.
constexpr std::size_t kHistoryFrames = 2 * kMaxSpectrumBins;

// NaN needs its own test because std::clamp would pass it through, and one NaN gain would spoil
// the whole mix.
float Clamp01(float v) { return std::isnan(v) ? 0.0f : std::clamp(v, 0.0f, 1.0f); }

// Gains of the two output channels.
struct Gains {
    float left;
    float right;
    bool silent() const { return left == 0.0f && right == 0.0f; }
};

// `gain` on both sides, less on the side away from `pan`.
Gains Balance(float gain, float pan) {
    // The side towards the pan keeps the full gain. A gain of 0.8 with pan 0.25 gives 0.6 on the
    // left and 0.8 on the right.
    return {pan > 0.0f ? gain * (1.0f - pan) : gain, pan < 0.0f ? gain * (1.0f + pan) : gain};
}

// Adds one interpolated frame between clip frames i and j to stereo `o`.
template <int Channels>
inline void MixFrame(const float* data, int i, int j, float frac, Gains gain, float* o) {
    if constexpr (Channels == 1) {
        float s = data[i] + (data[j] - data[i]) * frac;
        o[0] += s * gain.left;
        o[1] += s * gain.right;
    } else {
        const float* a = data + 2 * i;
        const float* b = data + 2 * j;
        o[0] += (a[0] + (b[0] - a[0]) * frac) * gain.left;
        o[1] += (a[1] + (b[1] - a[1]) * frac) * gain.right;
    }
}

// Mixes a run of a clip into stereo `out` with linear interpolation, moving
// `pos` on by frames * step. Returns false when a non-looping clip ran out
// (pos is then rewound to 0). A zero gain only moves the position, which keeps
// damped and muted voices cheap. Positions are p0 + k * step rather than a
// running sum, so a silent voice lands exactly where an audible one would.
template <int Channels>
bool Render(const AudioClip& clip, double& pos, double step, bool loop, Gains gain, float* out,
            int frames) {
    const float* data = clip.Data();
    const int len = clip.Samples();
    const double flen = len;
    double p0 = pos;
    int done = 0;
    while (done < frames) {
        if (p0 >= flen) {
            if (!loop) {
                pos = 0.0;
                return false;
            }
            // Keeps the overshoot instead of restarting at 0, so a loop stays in time: position
            // 10.25 in a clip of 10 goes on at 0.25.
            p0 = std::fmod(p0, flen);
        }
        int run = frames - done;
        if (step > 0.0) {
            // Output frames left before the position passes the clip's end. With length 10,
            // position 8 and step 0.75, ceil(2 / 0.75) = 3 frames are read at 8, 8.75 and 9.5,
            // leaving the position at 10.25. A step of 0 skips this, and the position stands still
            // for all remaining frames.
            double untilEnd = std::ceil((flen - p0) / step);
            if (untilEnd < run) run = std::max(1, static_cast<int>(untilEnd));
        }
        if (!gain.silent()) {
            float* o = out + static_cast<std::ptrdiff_t>(done) * 2;
            // Frames whose next sample lies inside the clip need no edge
            // handling; only the last frame or two of a pass do.
            int inner = 0;
            if (p0 < flen - 1.0) {
                inner = run;
                if (step > 0.0) {
                    // The same count, up to the last clip frame. In the example above ceil(1 /
                    // 0.75) = 2, so 8 and 8.75 take the plain path and 9.5 goes to the edge loop.
                    // A clip of a single frame has no plain part, which keeps len - 2 from going
                    // negative below.
                    double untilLast = std::ceil((flen - 1.0 - p0) / step);
                    if (untilLast < run) inner = static_cast<int>(untilLast);
                }
            }
            for (int k = 0; k < inner; ++k) {
                double p = p0 + k * step;
                int i = std::min(static_cast<int>(p), len - 2);  // rounding at the run's edge
                float frac = static_cast<float>(p - i);
                MixFrame<Channels>(data, i, i + 1, frac, gain, o + 2 * k);
            }
            for (int k = inner; k < run; ++k) {
                double p = p0 + k * step;
                int i = std::min(static_cast<int>(p), len - 1);
                float frac = static_cast<float>(p - i);
                int j = i + 1;
                // Past the last frame, a loop blends into its first frame so the seam does not
                // click; otherwise the last frame is held.
                if (j >= len) j = loop ? 0 : i;
                MixFrame<Channels>(data, i, j, frac, gain, o + 2 * k);
            }
        }
        p0 += run * step;
        done += run;
    }
    // Ending exactly on the last frame counts as ended now, so the voice
    // stops playing in the frame its sound did.
    if (p0 >= flen) {
        if (!loop) {
            pos = 0.0;
            return false;
        }
        p0 = std::fmod(p0, flen);
    }
    pos = p0;
    return true;
}

bool RenderClip(const AudioClip& clip, double& pos, double step, bool loop, Gains gain, float* out,
                int frames) {
    return clip.Channels() == 2 ? Render<2>(clip, pos, step, loop, gain, out, frames)
                                : Render<1>(clip, pos, step, loop, gain, out, frames);
}

// Clip frames to move per output frame. A clip at half the output rate and pitch 1 moves 0.5. Both
// pitches may each reach kMaxPitch, so their product is capped again.
double StepOf(const AudioClip& clip, float pitch, const SpatialMix& spatial) {
    const float rate = std::min(pitch * spatial.pitch, Mixer::kMaxPitch);
    return static_cast<double>(rate) * clip.Frequency() / Mixer::kOutputRate;
}

}  // namespace

Mixer::Mixer()
    : sink_(std::make_unique<NullAudioSink>()),
      block_(static_cast<std::size_t>(kMaxBlockFrames) * kOutputChannels),
      history_(kHistoryFrames, 0.0f) {
    voices_.reserve(256);
    oneShots_.reserve(256);
}

Mixer::~Mixer() = default;

Mixer::Voice* Mixer::Find(VoiceId id) {
    // Generation 0 never matches, so an id holding it can serve as no voice. The returned pointer
    // goes into voices_ and should not be kept across CreateVoice, which may move the slots.
    if (id.generation == 0 || id.index >= voices_.size()) return nullptr;
    Voice& v = voices_[id.index];
    return v.alive && v.generation == id.generation ? &v : nullptr;
}

const Mixer::Voice* Mixer::Find(VoiceId id) const { return const_cast<Mixer*>(this)->Find(id); }

VoiceId Mixer::CreateVoice() {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(voices_.size());
        voices_.emplace_back();
    }
    Voice& v = voices_[index];
    // Resetting the slot would put the generation back to 1 and make old ids valid again, so it is
    // carried over.
    std::uint32_t generation = v.generation;
    v = Voice{};
    v.generation = generation;
    v.alive = true;
    return VoiceId{index, generation};
}

void Mixer::DestroyVoice(VoiceId id) {
    Voice* v = Find(id);
    if (!v) return;
    RemoveOneShots(id.index);
    std::uint32_t next = v->generation + 1;
    *v = Voice{};
    // Skips 0 on wraparound, since Find rejects that value.
    v->generation = next == 0 ? 1 : next;
    freeSlots_.push_back(id.index);
}

bool Mixer::IsValid(VoiceId id) const { return Find(id) != nullptr; }

void Mixer::RemoveOneShots(std::uint32_t voiceIndex) {
    std::erase_if(oneShots_, [voiceIndex](const OneShot& s) { return s.voice == voiceIndex; });
    voices_[voiceIndex].oneShots = 0;
}

void Mixer::SetClip(VoiceId id, std::shared_ptr<AudioClip> clip) {
    Voice* v = Find(id);
    if (!v) return;
    v->clip = std::move(clip);
    // While a clip plays, pos still counts frames of `sounding`, so it is left alone; the new clip
    // is only heard after the next Play. Otherwise a position set beforehand is kept, cut to the
    // new clip's length.
    if (!v->playing) v->pos = v->clip ? std::min(v->pos, double(v->clip->Samples())) : 0.0;
}

std::shared_ptr<AudioClip> Mixer::GetClip(VoiceId id) const {
    const Voice* v = Find(id);
    return v ? v->clip : nullptr;
}

void Mixer::SetVolume(VoiceId id, float volume) {
    if (Voice* v = Find(id)) v->volume = Clamp01(volume);
}
float Mixer::GetVolume(VoiceId id) const {
    const Voice* v = Find(id);
    return v ? v->volume : 0.0f;
}

void Mixer::SetPitch(VoiceId id, float pitch) {
    if (Voice* v = Find(id))
        v->pitch = std::isnan(pitch) ? 0.0f : std::clamp(pitch, 0.0f, kMaxPitch);
}
float Mixer::GetPitch(VoiceId id) const {
    const Voice* v = Find(id);
    return v ? v->pitch : 1.0f;
}

void Mixer::SetLoop(VoiceId id, bool loop) {
    if (Voice* v = Find(id)) v->loop = loop;
}
bool Mixer::GetLoop(VoiceId id) const {
    const Voice* v = Find(id);
    return v && v->loop;
}

void Mixer::SetMute(VoiceId id, bool mute) {
    if (Voice* v = Find(id)) v->mute = mute;
}
bool Mixer::GetMute(VoiceId id) const {
    const Voice* v = Find(id);
    return v && v->mute;
}

void Mixer::SetSpatialMix(VoiceId id, const SpatialMix& mix) {
    Voice* v = Find(id);
    if (!v) return;
    v->spatial.gain = Clamp01(mix.gain);
    v->spatial.pan = std::isnan(mix.pan) ? 0.0f : std::clamp(mix.pan, -1.0f, 1.0f);
    // NaN falls back to the neutral pitch 1, whereas a NaN gain above becomes silence.
    v->spatial.pitch = std::isnan(mix.pitch) ? 1.0f : std::clamp(mix.pitch, 0.0f, kMaxPitch);
}
SpatialMix Mixer::GetSpatialMix(VoiceId id) const {
    const Voice* v = Find(id);
    return v ? v->spatial : SpatialMix{};
}

void Mixer::Play(VoiceId id) {
    Voice* v = Find(id);
    if (!v) return;
    // A paused voice just carries on: the position stays and a clip set in the meantime is not
    // started.
    if (v->paused) {
        v->paused = false;
        return;
    }
    // Playing again restarts from the beginning. A voice that was not playing starts at its
    // current pos, so SetTime before Play takes effect.
    if (v->playing) v->pos = 0.0;
    v->sounding = v->clip;
    v->playing = v->sounding != nullptr;
    if (v->playing) v->pos = std::min(v->pos, double(v->sounding->Samples()));
}

void Mixer::Stop(VoiceId id) {
    Voice* v = Find(id);
    if (!v) return;
    v->playing = false;
    v->paused = false;
    v->sounding.reset();
    v->pos = 0.0;
    RemoveOneShots(id.index);
}

void Mixer::Pause(VoiceId id) {
    Voice* v = Find(id);
    // An idle voice does not become paused; if it did, the next Play would only clear the flag and
    // start nothing.
    if (v && (v->playing || v->oneShots > 0)) v->paused = true;
}

void Mixer::UnPause(VoiceId id) {
    if (Voice* v = Find(id)) v->paused = false;
}

void Mixer::PlayOneShot(VoiceId id, std::shared_ptr<AudioClip> clip, float volumeScale) {
    Voice* v = Find(id);
    if (!v || !clip) return;
    // One-shots have their own position and scale but follow the voice's volume, pitch, mute, pan
    // and pause at every mix. The voice's loop flag does not apply to them.
    oneShots_.push_back(OneShot{id.index, std::move(clip), 0.0, Clamp01(volumeScale)});
    ++v->oneShots;
}

bool Mixer::IsPlaying(VoiceId id) const {
    const Voice* v = Find(id);
    return v && !v->paused && (v->playing || v->oneShots > 0);
}

double Mixer::GetTime(VoiceId id) const {
    const Voice* v = Find(id);
    if (!v) return 0.0;
    // pos counts frames of the sounding clip while playing and of the assigned clip otherwise, and
    // the two may differ in sample rate. SetTime and SetTimeSamples make the same choice.
    const AudioClip* c = v->playing ? v->sounding.get() : v->clip.get();
    return c ? v->pos / c->Frequency() : 0.0;
}

void Mixer::SetTime(VoiceId id, double seconds) {
    Voice* v = Find(id);
    if (!v) return;
    const AudioClip* c = v->playing ? v->sounding.get() : v->clip.get();
    if (!c || std::isnan(seconds)) {
        v->pos = 0.0;
        return;
    }
    // The clip's full length is allowed. From there the next mix ends a voice that does not loop
    // and wraps a looping one to 0.
    v->pos = std::clamp(seconds * c->Frequency(), 0.0, double(c->Samples()));
}

int Mixer::GetTimeSamples(VoiceId id) const {
    const Voice* v = Find(id);
    return v ? static_cast<int>(v->pos) : 0;
}

void Mixer::SetTimeSamples(VoiceId id, int samples) {
    Voice* v = Find(id);
    if (!v) return;
    const AudioClip* c = v->playing ? v->sounding.get() : v->clip.get();
    v->pos = c ? std::clamp(double(samples), 0.0, double(c->Samples())) : 0.0;
}

void Mixer::SetMasterVolume(float volume) { masterVolume_ = Clamp01(volume); }

void Mixer::SetSink(std::unique_ptr<AudioSink> sink) {
    sink_ = sink ? std::move(sink) : std::make_unique<NullAudioSink>();
}

void Mixer::Mix(float* out, int frames) {
    if (!out || frames <= 0) return;
    // Rendering adds to the buffer, so it has to start from zero.
    std::fill(out, out + static_cast<std::ptrdiff_t>(frames) * kOutputChannels, 0.0f);
    // Silence needs no clamping: most frames of a quiet scene mix nothing.
    bool sounded = false;

    for (Voice& v : voices_) {
        if (!v.alive || !v.playing || v.paused || !v.sounding) continue;
        sounded = true;
        // Muting sets the gain to 0 instead of skipping the voice, so its position moves on and
        // unmuting joins where the sound would have been.
        const float gain = v.mute ? 0.0f : v.volume * v.spatial.gain * masterVolume_;
        if (!RenderClip(*v.sounding, v.pos, StepOf(*v.sounding, v.pitch, v.spatial), v.loop,
                        Balance(gain, v.spatial.pan), out, frames)) {
            v.playing = false;
            v.sounding.reset();
        }
    }
    for (std::size_t i = 0; i < oneShots_.size();) {
        OneShot& s = oneShots_[i];
        Voice& v = voices_[s.voice];
        // A paused one-shot stays in the list with its position, and waits for the voice to
        // resume.
        if (v.paused) {
            ++i;
            continue;
        }
        sounded = true;
        const float gain = v.mute ? 0.0f : v.volume * v.spatial.gain * s.volumeScale * masterVolume_;
        if (RenderClip(*s.clip, s.pos, StepOf(*s.clip, v.pitch, v.spatial), false,
                       Balance(gain, v.spatial.pan), out, frames)) {
            ++i;
            continue;
        }
        --v.oneShots;
        // Order among one-shots does not matter: swap-remove, no allocation.
        if (i + 1 != oneShots_.size()) s = std::move(oneShots_.back());
        // i does not advance, so the entry moved into this place is rendered on the next pass.
        oneShots_.pop_back();
    }

    const std::ptrdiff_t total = static_cast<std::ptrdiff_t>(frames) * kOutputChannels;
    // Clamps once, after everything is summed, so voices of opposite sign can cancel first. Two
    // voices at 0.7 add up to 1.4 and come out as 1.
    if (sounded)
        for (std::ptrdiff_t i = 0; i < total; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);

    int keep = std::min<int>(frames, static_cast<int>(kHistoryFrames));
    if (!sounded) {
        // The ring takes `keep` zeros, in at most two runs.
        const std::size_t first = std::min<std::size_t>(keep, kHistoryFrames - historyAt_);
        // With historyAt_ at 2000 and 100 frames to keep, 48 zeros fill 2000 to 2047, 52 go to the
        // start, and the next write is at 52.
        std::fill_n(history_.begin() + static_cast<std::ptrdiff_t>(historyAt_), first, 0.0f);
        std::fill_n(history_.begin(), keep - first, 0.0f);
        historyAt_ = (historyAt_ + static_cast<std::size_t>(keep)) % kHistoryFrames;
        return;
    }
    for (int f = frames - keep; f < frames; ++f) {
        // Takes the left channel only, after clamping, so the spectrum shows what the sink
        // receives there.
        history_[historyAt_] = out[static_cast<std::ptrdiff_t>(f) * kOutputChannels];
        if (++historyAt_ == kHistoryFrames) historyAt_ = 0;
    }
}

void Mixer::Advance(double seconds) {
    if (!(seconds > 0.0) || !std::isfinite(seconds)) return;
    // The fraction of a frame left over is carried to the next call, so output does not drift from
    // real time.
    pendingFrames_ += seconds * kOutputRate;
    // The epsilon absorbs rounding in frame times like 1/60 s, so 60 of them
    // make exactly one second of frames.
    double whole = std::floor(pendingFrames_ + 1e-6);
    pendingFrames_ -= whole;
    long long frames = static_cast<long long>(whole);
    // The sink learns the total for this step before any block arrives, even when the total is 0.
    sink_->BeginFrame(
        static_cast<int>(std::min<long long>(frames, std::numeric_limits<int>::max())));
    while (frames > 0) {
        // block_ holds kMaxBlockFrames frames, so a long step goes out in several blocks.
        int n = static_cast<int>(std::min<long long>(frames, kMaxBlockFrames));
        Mix(block_.data(), n);
        sink_->Write(block_.data(), n);
        frames -= n;
    }
}

void Mixer::GetSpectrumData(float* out, int bins) const {
    if (!out) return;
    if (bins < kMinSpectrumBins || bins > kMaxSpectrumBins || (bins & (bins - 1)) != 0) {
        Log::Warning("GetSpectrumData: " + std::to_string(bins) +
                     " bins asked; use a power of two from 64 to 1024");
        // A refused count still leaves the caller's buffer defined, as silence.
        if (bins > 0) std::fill(out, out + bins, 0.0f);
        return;
    }
    const int n = 2 * bins;
    std::array<std::complex<double>, kHistoryFrames> buf;
    // historyAt_ is the next write place, so the newest n frames start n places before it. With 64
    // bins and historyAt_ at 100, reading starts at 2020 and wraps to 0 after 28 frames. Adding
    // kHistoryFrames first keeps the unsigned subtraction from going below zero.
    std::size_t at = (historyAt_ + kHistoryFrames - static_cast<std::size_t>(n)) % kHistoryFrames;
    for (int i = 0; i < n; ++i) {
        buf[i] = history_[at];
        if (++at == kHistoryFrames) at = 0;
    }
    Fft(std::span(buf.data(), static_cast<std::size_t>(n)));
    out[0] = static_cast<float>(std::abs(buf[0]) / n);
    // No window is applied here, so the divisor is n. A full-scale sine centred on bin k has
    // magnitude n / 2, which the factor 2 brings to 1.
    for (int k = 1; k < bins; ++k) out[k] = static_cast<float>(2.0 * std::abs(buf[k]) / n);
}

}  // namespace eng
