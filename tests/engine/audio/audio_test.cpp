/*
 * Tests the mixer, clips, file loading and the SDL sink directly, without an engine. Mixer tests
 * create a voice, give it a clip, start it, then drive the mixer in one of two ways: Mix renders
 * an exact number of stereo frames into a buffer, while Advance turns seconds into frames and
 * hands them to the sink. Both move the play positions, so consecutive calls in a test continue
 * from one another. Generated clips with known values let expected output be worked out by hand.
 */
#include <gtest/gtest.h>
#include <sndfile.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <numbers>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_sink.h"
#include "engine/audio/mixer.h"
#include "engine/log/log.h"

namespace eng {
namespace {

// The expectations treat 22050 Hz as exactly half of this rate, so another output rate would need
// new numbers in them.
constexpr int kRate = Mixer::kOutputRate;

// A mono clip holding one constant value: mixed output then reads as the sum
// of gains times values, which makes layering easy to check.
std::shared_ptr<AudioClip> ConstClip(float value, int samples, int frequency = kRate) {
    auto clip = AudioClip::Create("const", samples, 1, frequency);
    std::vector<float> data(samples, value);
    clip->SetData(data, 0);
    return clip;
}

// A mono clip whose sample i is i / 1000, to read positions back from output.
std::shared_ptr<AudioClip> RampClip(int samples, int frequency = kRate) {
    auto clip = AudioClip::Create("ramp", samples, 1, frequency);
    std::vector<float> data(samples);
    for (int i = 0; i < samples; ++i) data[i] = i / 1000.0f;
    clip->SetData(data, 0);
    return clip;
}

// Samples are interleaved left and right, so the left sample of frame n is out[2 * n]. Mixing also
// advances the voices: a second call returns the frames that follow the first.
std::vector<float> MixFrames(Mixer& m, int frames) {
    std::vector<float> out(static_cast<std::size_t>(frames) * 2);
    m.Mix(out.data(), frames);
    return out;
}

// Discards the sound and keeps totals. The frames announced by BeginFrame can then be compared
// with those really written, and the largest Write shows whether blocks stay within the mixer's
// limit.
class CountingSink : public AudioSink {
public:
    void BeginFrame(int frames) override { announced += frames; }
    void Write(const float*, int frames) override {
        written += frames;
        largestBlock = std::max(largestBlock, frames);
    }
    long long announced = 0, written = 0;
    int largestBlock = 0;
};

// The expected count is clipSamples * kRate / (clipFrequency * pitch). For 1000 samples at 22050
// Hz and pitch 2 that is 1000 * 2 / 2 = 1000 output frames.
struct EndCase {
    float pitch;
    int clipFrequency;
    int clipSamples;
    int expectedFrames;  // output frames until the clip has ended
};

TEST(MixerTest, ClipEndsAfterLengthOverPitch) {
    const EndCase cases[] = {
        {1.0f, kRate, 1000, 1000},
        {2.0f, kRate, 1000, 500},  // pitch 2 ends in half the time
        {0.5f, kRate, 1000, 2000},
        {1.0f, 22050, 1000, 2000},  // a clip at half the output rate lasts twice as many frames
        {2.0f, 22050, 1000, 1000},
    };
    for (const EndCase& c : cases) {
        SCOPED_TRACE(testing::Message() << "pitch " << c.pitch << " rate " << c.clipFrequency);
        Mixer m;
        VoiceId v = m.CreateVoice();
        m.SetClip(v, ConstClip(0.1f, c.clipSamples, c.clipFrequency));
        m.SetPitch(v, c.pitch);
        m.Play(v);
        // Stops one frame before the end, so the two frames mixed next are the last one with sound
        // and the first silent one.
        MixFrames(m, c.expectedFrames - 1);
        EXPECT_TRUE(m.IsPlaying(v));
        auto last = MixFrames(m, 2);
        // At pitch 0.5 this frame lies at position 999.5, beyond the last sample, and must still
        // read 0.1: without looping, the end holds its value and does not fade towards zero.
        EXPECT_FLOAT_EQ(last[0], 0.1f);  // the final frame still sounds
        EXPECT_FLOAT_EQ(last[2], 0.0f);  // then silence
        EXPECT_FALSE(m.IsPlaying(v));
        EXPECT_EQ(m.GetTimeSamples(v), 0);  // ran out and rewound
    }
}

TEST(MixerTest, PitchTwoEndsInHalfTheGameTime) {
    Mixer m;
    VoiceId normal = m.CreateVoice(), fast = m.CreateVoice();
    auto clip = ConstClip(0.1f, kRate);  // one second
    m.SetClip(normal, clip);
    m.SetClip(fast, clip);
    m.SetPitch(fast, 2.0f);
    m.Play(normal);
    m.Play(fast);
    // 29 steps take the fast voice through 29/30 of the clip, and the thirtieth finishes it while
    // the normal one is halfway.
    for (int i = 0; i < 29; ++i) m.Advance(1.0 / 60);
    EXPECT_TRUE(m.IsPlaying(fast));
    m.Advance(1.0 / 60);
    EXPECT_FALSE(m.IsPlaying(fast));
    EXPECT_TRUE(m.IsPlaying(normal));
    for (int i = 0; i < 30; ++i) m.Advance(1.0 / 60);
    EXPECT_FALSE(m.IsPlaying(normal));
}

TEST(MixerTest, AdvanceMovesPlayPositionAndFeedsSinkInBlocks) {
    Mixer m;
    auto sink = std::make_unique<CountingSink>();
    // The mixer takes ownership of the sink, so this plain pointer is kept for reading the
    // counters and is valid as long as the mixer holds the sink.
    CountingSink* counter = sink.get();
    m.SetSink(std::move(sink));
    VoiceId v = m.CreateVoice();
    m.SetClip(v, ConstClip(0.1f, 2 * 22050, 22050));  // two seconds at 22.05 kHz
    m.Play(v);

    // 60 steps must add up to exactly one second of output frames. The clip runs at half the
    // output rate, so its position moves by 22050 samples in that time.
    for (int i = 0; i < 60; ++i) m.Advance(1.0 / 60);
    EXPECT_EQ(counter->written, kRate);
    EXPECT_EQ(counter->announced, kRate);
    EXPECT_LE(counter->largestBlock, Mixer::kMaxBlockFrames);
    EXPECT_EQ(m.GetTimeSamples(v), 22050);
    EXPECT_NEAR(m.GetTime(v), 1.0, 1e-9);

    // Fractions of an output frame carry over instead of being lost.
    for (int i = 0; i < 4; ++i) m.Advance(0.25 / kRate);
    // Four quarters of a frame make one whole frame, which shows that the remainder is kept
    // between calls.
    EXPECT_EQ(counter->written, kRate + 1);

    // Bad frame times mix nothing.
    m.Advance(-1.0);
    // Converting a NaN or infinite count to an integer is undefined in C++, so such times have to
    // be caught before they become frames.
    m.Advance(std::nan(""));
    m.Advance(INFINITY);
    EXPECT_EQ(counter->written, kRate + 1);
}

TEST(MixerTest, SetTimeStartsPlayFromThere) {
    Mixer m;
    VoiceId v = m.CreateVoice();
    m.SetClip(v, RampClip(1000, 1000));  // one second at 1 kHz
    // The position is set before Play, and Play keeps it instead of rewinding to the start.
    m.SetTime(v, 0.25);
    EXPECT_EQ(m.GetTimeSamples(v), 250);
    m.Play(v);
    EXPECT_NEAR(m.GetTime(v), 0.25, 1e-12);
    // The upper limit is the length itself, 1000, one past the last sample. Below zero the
    // position is held at 0.
    m.SetTimeSamples(v, 5000);  // clamped to the length
    EXPECT_EQ(m.GetTimeSamples(v), 1000);
    m.SetTime(v, -3.0);
    EXPECT_EQ(m.GetTimeSamples(v), 0);
}

TEST(MixerTest, OneShotsLayerOverTheClip) {
    Mixer m;
    VoiceId v = m.CreateVoice();
    m.SetClip(v, ConstClip(0.1f, 1000));
    m.SetLoop(v, true);
    m.Play(v);
    m.PlayOneShot(v, ConstClip(0.2f, 100));
    // The last argument scales this one-shot alone: 0.3 * 0.5 = 0.15.
    m.PlayOneShot(v, ConstClip(0.3f, 200), 0.5f);
    // 300 frames cover both endings, at 100 and at 200, so a sample from each stretch shows which
    // layers are still there.
    auto out = MixFrames(m, 300);
    EXPECT_FLOAT_EQ(out[0], 0.1f + 0.2f + 0.15f);  // all three sum
    EXPECT_FLOAT_EQ(out[1], out[0]);               // mono goes to both channels
    EXPECT_FLOAT_EQ(out[2 * 150], 0.1f + 0.15f);   // the short one ended
    EXPECT_FLOAT_EQ(out[2 * 250], 0.1f);           // the main clip was never cut
    EXPECT_TRUE(m.IsPlaying(v));

    // The voice's volume scales its one-shots too; one-shots alone count as playing.
    VoiceId only = m.CreateVoice();
    m.SetVolume(only, 0.5f);
    m.PlayOneShot(only, ConstClip(0.4f, 100));
    m.PlayOneShot(only, ConstClip(0.4f, 100));
    EXPECT_TRUE(m.IsPlaying(only));
    out = MixFrames(m, 100);
    // The two one-shots give 2 * 0.4 * 0.5 = 0.4, and the looping voice from above is still in the
    // mix with its 0.1.
    EXPECT_FLOAT_EQ(out[0], 0.1f + 0.4f);
    EXPECT_FALSE(m.IsPlaying(only));
}

TEST(MixerTest, LoopWrapsAndNonLoopStops) {
    Mixer m;
    VoiceId looped = m.CreateVoice();
    m.SetClip(looped, RampClip(100));
    m.SetLoop(looped, true);
    m.SetVolume(looped, 1.0f);
    m.Play(looped);
    // 250 frames are two full laps of 100 samples and 50 more. Frame 205 therefore reads sample 5,
    // and the position ends at 50.
    auto out = MixFrames(m, 250);
    EXPECT_FLOAT_EQ(out[2 * 99], 0.099f);
    EXPECT_FLOAT_EQ(out[2 * 100], 0.0f);  // wrapped to sample 0
    EXPECT_FLOAT_EQ(out[2 * 205], 0.005f);
    EXPECT_TRUE(m.IsPlaying(looped));
    EXPECT_EQ(m.GetTimeSamples(looped), 50);

    // A loop at a pitch above the clip's length per block still wraps.
    m.SetPitch(looped, Mixer::kMaxPitch);
    // At pitch 2 or more these frames run through the 100 samples at least 20 times, so the wrap
    // has to cope with many laps in one call.
    MixFrames(m, 1000);
    EXPECT_TRUE(m.IsPlaying(looped));
    EXPECT_LT(m.GetTimeSamples(looped), 100);
}

TEST(MixerTest, LinearInterpolationBetweenSamples) {
    Mixer m;
    VoiceId v = m.CreateVoice();
    m.SetClip(v, RampClip(100));
    m.SetPitch(v, 0.5f);
    m.Play(v);
    auto out = MixFrames(m, 4);
    // out[2] is the left sample of frame 1, at position 0.5; frame 2 in out[4] lands exactly on
    // sample 1.
    EXPECT_FLOAT_EQ(out[2], 0.0005f);  // halfway between samples 0 and 1
    EXPECT_FLOAT_EQ(out[4], 0.001f);

    // A loop interpolates across its seam: halfway from the last sample to the first.
    VoiceId looped = m.CreateVoice();
    m.SetClip(looped, RampClip(4));
    m.SetLoop(looped, true);
    m.SetPitch(looped, 0.5f);
    // The first voice is still playing in this mixer, so it is silenced to leave the looped one
    // alone in the output.
    m.SetVolume(v, 0.0f);
    m.Play(looped);
    out = MixFrames(m, 9);
    // At half pitch frame 7 sits at position 3.5, between 0.003 and the 0 of sample 0, which gives
    // 0.0015. Frame 8 reaches 4 and wraps to 0.
    EXPECT_FLOAT_EQ(out[2 * 7], 0.0015f);
    EXPECT_FLOAT_EQ(out[2 * 8], 0.0f);

    // Stereo clips keep their channels apart; a one-frame clip plays one frame.
    Mixer s;
    auto stereo = AudioClip::Create("stereo", 2, 2, kRate);
    const float lr[] = {0.1f, -0.2f, 0.3f, -0.4f};
    stereo->SetData(lr, 0);
    VoiceId sv = s.CreateVoice();
    s.SetClip(sv, stereo);
    s.Play(sv);
    VoiceId tiny = s.CreateVoice();
    s.SetClip(tiny, ConstClip(0.05f, 1));
    s.Play(tiny);
    out = MixFrames(s, 3);
    // Frame 0 is the stereo pair plus 0.05 from the tiny clip on both sides: 0.1 + 0.05 and -0.2 +
    // 0.05. Frame 1 is the stereo clip alone, and frame 2 is silent.
    const float expected[] = {0.15f, -0.15f, 0.3f, -0.4f, 0.0f, 0.0f};
    for (int i = 0; i < 6; ++i) EXPECT_FLOAT_EQ(out[i], expected[i]) << i;
    EXPECT_FALSE(s.IsPlaying(sv));
    EXPECT_FALSE(s.IsPlaying(tiny));
}

TEST(MixerTest, StopPauseAndPlay) {
    Mixer m;
    VoiceId v = m.CreateVoice();
    m.SetClip(v, RampClip(1000));
    m.Play(v);
    MixFrames(m, 100);

    // A paused voice reports that it is not playing, though its position is kept; that is what
    // sets it apart from a stopped one, which is back at 0.
    m.Pause(v);
    EXPECT_FALSE(m.IsPlaying(v));
    auto out = MixFrames(m, 50);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
    EXPECT_EQ(m.GetTimeSamples(v), 100);  // held

    m.UnPause(v);
    EXPECT_TRUE(m.IsPlaying(v));
    MixFrames(m, 50);
    EXPECT_EQ(m.GetTimeSamples(v), 150);

    m.Pause(v);
    m.Play(v);  // Play on a paused voice resumes
    EXPECT_EQ(m.GetTimeSamples(v), 150);
    m.Play(v);  // Play on a playing voice restarts
    EXPECT_EQ(m.GetTimeSamples(v), 0);

    // Given a one-shot on top of its clip, the voice has two sounds for Stop to end.
    m.PlayOneShot(v, ConstClip(0.5f, 1000));
    MixFrames(m, 10);
    m.Stop(v);
    EXPECT_FALSE(m.IsPlaying(v));
    EXPECT_EQ(m.GetTimeSamples(v), 0);
    out = MixFrames(m, 10);
    EXPECT_FLOAT_EQ(out[0], 0.0f);  // its one-shot went with it

    m.Play(v);  // from the start after a stop
    // The ramp's first sample is 0, which looks like silence, so the second frame is the one that
    // proves playback began at sample 0.
    out = MixFrames(m, 2);
    EXPECT_FLOAT_EQ(out[2], 0.001f);
}

TEST(MixerTest, MutedAndSilentVoicesKeepTheirPlace) {
    Mixer m;
    auto clip = RampClip(1000);
    VoiceId loud = m.CreateVoice(), muted = m.CreateVoice(), damped = m.CreateVoice();
    for (VoiceId v : {loud, muted, damped}) {
        m.SetClip(v, clip);
        // A pitch that is no whole number gives fractional steps, so a silent voice advanced by
        // different arithmetic would drift from the audible one. 300 frames reach about sample
        // 411, well before the end.
        m.SetPitch(v, 1.37f);
        m.Play(v);
    }
    m.SetMute(muted, true);
    m.SetVolume(damped, 0.0f);
    MixFrames(m, 300);
    EXPECT_EQ(m.GetTimeSamples(muted), m.GetTimeSamples(loud));
    EXPECT_EQ(m.GetTimeSamples(damped), m.GetTimeSamples(loud));
    EXPECT_TRUE(m.IsPlaying(muted));
    EXPECT_TRUE(m.IsPlaying(damped));

    // With the third voice silenced too, nothing may be left in the mix, although the ramp is far
    // from zero at this position.
    m.SetVolume(loud, 0.0f);
    auto out = MixFrames(m, 10);
    EXPECT_FLOAT_EQ(out[0], 0.0f);
}

TEST(MixerTest, VolumesMultiplyAndAreClamped) {
    Mixer m;
    VoiceId v = m.CreateVoice();
    m.SetClip(v, ConstClip(0.8f, 1000));
    m.SetLoop(v, true);
    m.Play(v);
    m.SetVolume(v, 0.5f);
    m.SetMasterVolume(0.5f);
    // 0.8 * 0.5 * 0.5 = 0.2: clip value, voice volume and master volume multiply.
    EXPECT_FLOAT_EQ(MixFrames(m, 1)[0], 0.2f);
    m.SetVolume(v, 7.0f);
    EXPECT_FLOAT_EQ(m.GetVolume(v), 1.0f);
    // NaN compares false with everything and can slip through a plain range check, so it needs its
    // own outcome, which is silence.
    m.SetVolume(v, std::nanf(""));
    EXPECT_FLOAT_EQ(m.GetVolume(v), 0.0f);
    // A negative pitch becomes 0: a voice does not play backwards.
    m.SetPitch(v, -2.0f);
    EXPECT_FLOAT_EQ(m.GetPitch(v), 0.0f);
    m.SetPitch(v, 100.0f);
    EXPECT_FLOAT_EQ(m.GetPitch(v), Mixer::kMaxPitch);

    // Output never leaves [-1, 1], however many voices pile up.
    m.SetMasterVolume(1.0f);
    m.SetVolume(v, 1.0f);
    // With the looping clip this makes five times 0.8, a sum of 4, which has to come out as 1.
    for (int i = 0; i < 4; ++i) m.PlayOneShot(v, ConstClip(0.8f, 100));
    EXPECT_FLOAT_EQ(MixFrames(m, 1)[0], 1.0f);
}

TEST(MixerTest, NewClipTakesEffectAtTheNextPlay) {
    Mixer m;
    VoiceId v = m.CreateVoice();
    auto first = ConstClip(0.1f, 1000), second = ConstClip(0.3f, 1000);
    m.SetClip(v, first);
    m.Play(v);
    MixFrames(m, 100);
    m.SetClip(v, second);  // a ringing note is not cut by a change of instrument
    // GetClip reports the new clip at once, while the sound still comes from the old one until
    // Play is called again.
    EXPECT_EQ(m.GetClip(v), second);
    EXPECT_TRUE(m.IsPlaying(v));
    EXPECT_FLOAT_EQ(MixFrames(m, 1)[0], 0.1f);
    m.Play(v);
    EXPECT_FLOAT_EQ(MixFrames(m, 1)[0], 0.3f);

    VoiceId none = m.CreateVoice();
    m.Play(none);  // no clip: nothing plays
    EXPECT_FALSE(m.IsPlaying(none));
}

TEST(MixerTest, DestroyedVoiceIdGoesStale) {
    Mixer m;
    VoiceId v = m.CreateVoice();
    m.SetClip(v, ConstClip(0.5f, 1000));
    m.PlayOneShot(v, ConstClip(0.5f, 1000));
    m.Play(v);
    // Destroying the voice ends its clip and its one-shot, and the old id turns harmless: queries
    // on it answer false and setters do nothing.
    m.DestroyVoice(v);
    EXPECT_FALSE(m.IsValid(v));
    EXPECT_FALSE(m.IsPlaying(v));
    EXPECT_FLOAT_EQ(MixFrames(m, 1)[0], 0.0f);  // nor its one-shot

    VoiceId reused = m.CreateVoice();
    // The slot is used again, yet the ids differ, so an id holds more than the index. Without
    // that, a stale id would control the new voice.
    EXPECT_EQ(reused.index, v.index);
    EXPECT_NE(reused, v);
    m.SetVolume(v, 0.3f);  // through the stale id: ignored
    EXPECT_FLOAT_EQ(m.GetVolume(reused), 1.0f);
    EXPECT_FALSE(m.IsValid(VoiceId{}));
}

TEST(MixerTest, SpectrumFindsTheToneBin) {
    Mixer m;
    float bins[64];
    // Asking before anything was mixed must fill the bins with zeros, since the array starts out
    // uninitialised.
    m.GetSpectrumData(bins, 64);
    for (float b : bins) EXPECT_EQ(b, 0.0f);  // nothing mixed yet

    // A sine centred on bin 8 of a 128-point transform.
    const double freq = 8.0 * kRate / 128.0;
    auto clip = AudioClip::Create("sine", kRate, 1, kRate);
    std::vector<float> data(kRate);
    for (int i = 0; i < kRate; ++i)
        data[i] = static_cast<float>(0.5 * std::sin(2.0 * std::numbers::pi * freq * i / kRate));
    clip->SetData(data, 0);
    VoiceId v = m.CreateVoice();
    m.SetClip(v, clip);
    m.Play(v);
    // A tenth of a second is far more than the 128 frames the transform needs. The tone repeats
    // every 16 frames, so any 128 in a row hold 8 whole periods.
    m.Advance(0.1);
    m.GetSpectrumData(bins, 64);
    EXPECT_NEAR(bins[8], 0.5f, 1e-3);
    for (int k = 0; k < 64; ++k) {
        if (k == 8) continue;
        EXPECT_LT(bins[k], 1e-3f) << "bin " << k;
    }

    LogCapture log;
    // 48 is not a power of two and is refused. Bin 8 held 0.5 before, so reading 0 shows that the
    // buffer was cleared and no old spectrum remains.
    m.GetSpectrumData(bins, 48);
    EXPECT_EQ(bins[8], 0.0f);
    EXPECT_TRUE(log.Contains("GetSpectrumData"));
}

TEST(AudioClipTest, CreateAndDataAtOffsetsWrap) {
    // Three channels, no samples and a zero rate are refused with null, one fault at a time.
    EXPECT_EQ(AudioClip::Create("x", 10, 3, kRate), nullptr);
    EXPECT_EQ(AudioClip::Create("x", 0, 1, kRate), nullptr);
    EXPECT_EQ(AudioClip::Create("x", 10, 1, 0), nullptr);

    auto clip = AudioClip::Create("audio", 4, 2, 10000);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Samples(), 4);
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_DOUBLE_EQ(clip->Length(), 4.0 / 10000);
    // Six floats are three stereo frames. Written from frame 3 of 4, the pair 1, 2 goes to frame
    // 3, then 3, 4 to frame 0 and 5, 6 to frame 1; frame 2 stays zero.
    const float in[] = {1, 2, 3, 4, 5, 6};
    EXPECT_TRUE(clip->SetData(in, 3));  // frame 3, then wraps to frames 0 and 1
    float all[8];
    EXPECT_TRUE(clip->GetData(all, 0));
    const float expected[] = {3, 4, 5, 6, 0, 0, 1, 2};
    for (int i = 0; i < 8; ++i) EXPECT_EQ(all[i], expected[i]) << i;
    float two[2];
    // Offsets count frames, not floats: 7 wraps to 7 - 4 = 3, the frame that holds 1, 2.
    EXPECT_TRUE(clip->GetData(two, 7));  // offsets past the end wrap as well
    EXPECT_EQ(two[0], 1.0f);

    LogCapture log;
    // Ten floats are five frames, more than the clip has. Data wraps around the end but may not
    // cover the clip more than once.
    float tooMany[10];
    EXPECT_FALSE(clip->GetData(tooMany, 0));
    EXPECT_FALSE(clip->SetData(in, -1));
    EXPECT_EQ(log.Count("AudioClip"), 2);
}

TEST(AudioClipTest, MissingClipGivesToneAndLogsOncePerName) {
    // The names already reported are remembered outside this test, so they are cleared first to
    // make the counts below start from zero.
    ResetMissingClipWarnings();
    LogCapture log;
    auto a = LoadAudioClipOrTone("/nonexistent/sounds/DogBark.wav");
    // Folder and extension differ, but both paths reduce to the name DogBark, so this counts as
    // the same missing clip.
    auto again = LoadAudioClipOrTone("/nonexistent/other/DogBark.ogg");
    auto other = MissingClipTone("CatPurr");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->Name(), "DogBark");
    EXPECT_EQ(log.Count("'DogBark'"), 1);
    EXPECT_EQ(log.Count("'CatPurr'"), 1);
    // Names at debug level; the console gets one line with the count.
    EXPECT_EQ(log.Lines(LogLevel::Info).size(), 0u);
    LogMissingClipSummary();
    // The second call finds no new names and stays silent, which the single expected line
    // confirms.
    LogMissingClipSummary();
    EXPECT_EQ(log.Lines(LogLevel::Info), std::vector<std::string>{
                                             "2 audio clips are missing; generated tones play "
                                             "instead (names at debug level)"});
    MissingClipTone("DogBark");
    LogMissingClipSummary();
    EXPECT_EQ(log.Lines(LogLevel::Info).size(), 1u) << "a name already counted";

    // Short, soft, audible, and the same name always gives the same tone.
    EXPECT_LT(a->Length(), 1.0);
    // Sized from each clip's own sample count, so comparing the vectors checks length as well as
    // content.
    std::vector<float> sa(a->Samples()), sb(again->Samples()), so(other->Samples());
    a->GetData(sa, 0);
    again->GetData(sb, 0);
    other->GetData(so, 0);
    float peak = 0;
    for (float s : sa) peak = std::max(peak, std::abs(s));
    EXPECT_GT(peak, 0.05f);
    EXPECT_LT(peak, 0.5f);
    EXPECT_EQ(sa, sb);
    EXPECT_NE(sa, so);
}

// Gives a test a scratch directory and removes it afterwards. The process id in its name keeps
// test processes running at the same time out of each other's files.
class AudioFileTest : public testing::Test {
protected:
    void SetUp() override {
        dir_ = std::filesystem::temp_directory_path() /
               ("petgame_audio_test_" + std::to_string(::getpid()));
        std::filesystem::create_directories(dir_);
    }
    void TearDown() override { std::filesystem::remove_all(dir_); }
    std::filesystem::path dir_;
};

TEST_F(AudioFileTest, WavRoundTripThroughSndfile) {
    const std::string path = (dir_ / "chirp.wav").string();
    const int frames = 300;
    // Left is a sine and right a constant, so swapped or merged channels would show. Values stay
    // within 0.7 and are not clipped in 16-bit storage.
    std::vector<float> written(frames * 2);
    for (int i = 0; i < frames; ++i) {
        written[2 * i] = std::sin(i * 0.1f) * 0.7f;
        written[2 * i + 1] = -0.25f;
    }
    SF_INFO info{};
    info.samplerate = 22050;
    info.channels = 2;
    info.format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
    SNDFILE* f = sf_open(path.c_str(), SFM_WRITE, &info);
    ASSERT_NE(f, nullptr) << sf_strerror(nullptr);
    ASSERT_EQ(sf_writef_float(f, written.data(), frames), frames);
    // The file has to be closed before it is loaded, so that its header and data are complete on
    // disk.
    sf_close(f);

    auto clip = LoadAudioClip(path);
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Name(), "chirp");
    EXPECT_EQ(clip->Channels(), 2);
    EXPECT_EQ(clip->Frequency(), 22050);
    EXPECT_EQ(clip->Samples(), frames);
    std::vector<float> read(frames * 2);
    ASSERT_TRUE(clip->GetData(read, 0));
    // The tolerance is two steps of 16-bit audio, 2 / 32768, which allows for rounding on the way
    // out and back.
    for (int i = 0; i < frames * 2; ++i) EXPECT_NEAR(read[i], written[i], 1.0 / 16384) << i;
}

TEST_F(AudioFileTest, UnreadableFileIsLoggedAndFallsBackToTone) {
    const std::string path = (dir_ / "broken.wav").string();
    // The temporary stream is destroyed at the end of this statement, so the text is written and
    // the file closed before the load.
    std::ofstream(path) << "RIFF this is not a wave file";
    LogCapture log;
    EXPECT_EQ(LoadAudioClip(path), nullptr);
    EXPECT_TRUE(log.Contains(path));
    // The same path gives null from the plain loader but a tone named after the file here, so
    // callers of this one still get a clip.
    auto tone = LoadAudioClipOrTone(path);
    ASSERT_NE(tone, nullptr);
    EXPECT_EQ(tone->Name(), "broken");
}

TEST(AudioAssetsTest, PianoSamplesLoad) {
    // The samples must be mono at 22050 Hz and last between 1.5 and 2.5 seconds; replacing one
    // with a file outside these limits fails here.
    for (const char* name : {"piano_plucked", "piano_struck", "piano_pad"}) {
        SCOPED_TRACE(name);
        auto clip = LoadAudioClip(std::string(PETGAME_ASSET_DIR) + "/piano/" + name + ".wav");
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->Name(), name);
        EXPECT_EQ(clip->Channels(), 1);
        EXPECT_EQ(clip->Frequency(), 22050);
        EXPECT_GE(clip->Length(), 1.5);
        EXPECT_LE(clip->Length(), 2.5);
    }
}

TEST(SdlAudioSinkTest, QueueStaysAboutOneFrameAhead) {
    // The dummy driver consumes audio without a sound card.
    ::setenv("SDL_AUDIODRIVER", "dummy", 0);
    // The 0 passed to setenv keeps a driver already chosen in the environment. Where no driver
    // opens, the test is skipped and not failed.
    auto sink = OpenSdlAudioSink();
    if (!sink) GTEST_SKIP() << "no SDL audio driver here";
    Mixer m;
    // Taken before the move, because the mixer owns the sink afterwards and the queue length is
    // still read through this pointer.
    AudioSink* raw = sink.get();
    m.SetSink(std::move(sink));
    VoiceId v = m.CreateVoice();
    m.SetClip(v, ConstClip(0.1f, kRate));
    m.SetLoop(v, true);
    m.Play(v);
    m.Advance(3.0);  // a long hitch must not turn into seconds of latency
    // Three seconds are over 130000 frames, yet the queue may hold no more than 4096 plus one
    // block. The same limit must hold through the ordinary frames that follow.
    EXPECT_LE(raw->QueuedFrames(), 4096 + Mixer::kMaxBlockFrames);
    for (int i = 0; i < 10; ++i) {
        m.Advance(1.0 / 60);
        EXPECT_LE(raw->QueuedFrames(), 4096 + Mixer::kMaxBlockFrames);
    }
    EXPECT_GT(m.GetTime(v), 0.0);
}

}  // namespace
}  // namespace eng
