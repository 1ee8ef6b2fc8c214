/*
 * Plays clips through AudioSource components in a stepped engine and checks what the listener
 * hears and where playback stands, then covers microphone capture and clips loaded by path. A test
 * makes its sources with the fixture, runs engine frames of 1/60 s, and reads the spectrum of what
 * was mixed. Constant clips put their energy into bin 0, so that bin serves as a level meter.
 * Expected times count the frames run so far in a test, so an extra Step shifts the checks that
 * follow it.
 */
#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/microphone.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/time/time.h"
#include "tests/support/const_clip.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

constexpr int kRate = Mixer::kOutputRate;

// A sine on bin `bin` of a 64-bin spectrum (128 output frames), so its energy
// falls on that bin alone.
std::shared_ptr<AudioClip> BinTone(int bin, float amplitude) {
    // Ten whole 128-frame spans, so a whole number of sine periods fits and a looped tone has no
    // jump at its seam. Bin 8, for instance, repeats every 16 samples and fits 80 times.
    constexpr int kSamples = 128 * 10;
    auto clip = AudioClip::Create("tone", kSamples, 1, kRate);
    std::vector<float> data(kSamples);
    for (int i = 0; i < kSamples; ++i)
        data[i] = amplitude * static_cast<float>(std::sin(2.0 * std::numbers::pi * bin * i / 128.0));
    clip->SetData(data, 0);
    return clip;
}

std::array<float, 64> ListenerSpectrum(FFTWindow window = FFTWindow::Rectangular) {
    std::array<float, 64> bins{};
    AudioListener::GetSpectrumData(bins, 0, window);
    return bins;
}

class AudioSourceTest : public EngineTest {
protected:
    // The component is added before its clip is set, so nothing starts by itself and a test has to
    // call Play. A second call overwrites go, which then refers to the newest object while earlier
    // sources stay reachable through the returned pointers.
    AudioSource* MakeSource(std::shared_ptr<AudioClip> clip, const std::string& name = "Source") {
        go = GameObject::Create(name);
        AudioSource* source = go->AddComponent<AudioSource>();
        source->SetClip(std::move(clip));
        return source;
    }
    GameObject* go = nullptr;
};

TEST_F(AudioSourceTest, PlaysWithTheFrameAndStopsAtTheEnd) {
    AudioSource* source = MakeSource(ConstClip(0.1f, kRate / 2));  // half a second
    EXPECT_FALSE(source->isPlaying());  // added live: playOnAwake found no clip yet
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    // 15 frames of 1/60 s make 0.25 s, which is kRate / 4 samples at pitch 1.
    engine->RunFrames(15);
    EXPECT_FLOAT_EQ(source->time(), 0.25f);
    EXPECT_EQ(source->timeSamples(), kRate / 4);
    EXPECT_NEAR(ListenerSpectrum()[0], 0.1f, 1e-6);

    // A stopped game clock does not hold the sound.
    Time::SetTimeScale(0.0f);
    // With the 15 frames before, this makes 29 of the 30 that half a second lasts, so the next
    // frame is the one that ends the clip and rewinds it to 0.
    engine->RunFrames(14);
    EXPECT_TRUE(source->isPlaying());
    engine->RunFrames(1);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0.0f);
}

TEST_F(AudioSourceTest, PitchTwoEndsInHalfTheTime) {
    // Both sources share this clip, so the test also shows that each keeps its own position and
    // pitch.
    auto clip = ConstClip(0.1f, kRate);  // one second
    AudioSource* normal = MakeSource(clip, "normal");
    AudioSource* fast = MakeSource(clip, "fast");
    fast->SetPitch(2.0f);
    normal->Play();
    fast->Play();
    // At pitch 2 the second of sound lasts 30 frames; after 29 the fast source is one frame short
    // of its end.
    engine->RunFrames(29);
    EXPECT_TRUE(fast->isPlaying());
    engine->RunFrames(1);
    EXPECT_FALSE(fast->isPlaying());
    EXPECT_TRUE(normal->isPlaying());
    EXPECT_FLOAT_EQ(normal->time(), 0.5f);
    engine->RunFrames(30);
    EXPECT_FALSE(normal->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsLayerOverEachOther) {
    // No clip is set: one-shots bring their own, and isPlaying counts them without a main clip.
    AudioSource* source = MakeSource(nullptr);
    source->SetVolume(0.5f);
    source->PlayOneShot(ConstClip(0.2f, kRate / 4));
    source->PlayOneShot(ConstClip(0.4f, kRate / 2), 0.5f);
    EXPECT_TRUE(source->isPlaying());
    engine->Step();
    // Source volume scales both, and the second has its own factor as well: 0.5 * 0.2 + 0.5 * 0.5
    // * 0.4 = 0.1 + 0.1 = 0.2.
    EXPECT_NEAR(ListenerSpectrum()[0], 0.5f * 0.2f + 0.5f * 0.5f * 0.4f, 1e-6);
    // 16 frames in total: past the 15 of the quarter-second clip, still within the 30 of the
    // half-second one.
    engine->RunFrames(15);  // the shorter one has ended
    EXPECT_NEAR(ListenerSpectrum()[0], 0.5f * 0.5f * 0.4f, 1e-6);
    EXPECT_TRUE(source->isPlaying());
    engine->RunFrames(15);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(ListenerSpectrum()[0], 0.0f);
}

TEST_F(AudioSourceTest, DeactivatingOrDisablingStopsAndDestroyingSilences) {
    AudioSource* source = MakeSource(ConstClip(0.1f, kRate));
    source->SetLoop(true);
    source->Play();
    engine->RunFrames(10);
    // Deactivating is a stop and not a pause: the position goes back to 0.
    go->SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->timeSamples(), 0);
    {
        LogCapture log;
        source->Play();
        EXPECT_FALSE(source->isPlaying());
        EXPECT_TRUE(log.Contains("Can not play a disabled audio source"));
    }
    go->SetActive(true);  // playOnAwake starts it again, from the start
    EXPECT_TRUE(source->isPlaying());
    source->SetEnabled(false);
    EXPECT_FALSE(source->isPlaying());
    // Enabling again restarts the source through playOnAwake just as activating does, with no call
    // to Play.
    source->SetEnabled(true);
    engine->Step();
    EXPECT_NEAR(ListenerSpectrum()[0], 0.1f, 1e-6);

    Destroy(go);
    engine->Step();  // destroyed at the end of this frame
    // A further frame is mixed without the destroyed source, so the spectrum no longer holds its
    // sound.
    engine->Step();
    EXPECT_EQ(ListenerSpectrum()[0], 0.0f);
}

TEST_F(AudioSourceTest, PauseHoldsThePositionAndListenerPauseHoldsEverything) {
    AudioSource* source = MakeSource(ConstClip(0.1f, kRate));
    source->Play();
    // Six frames are 0.1 s, the unit in which this test counts positions.
    engine->RunFrames(6);
    source->Pause();
    EXPECT_FALSE(source->isPlaying());
    engine->RunFrames(6);
    EXPECT_FLOAT_EQ(source->time(), 0.1f);
    source->UnPause();
    engine->RunFrames(6);
    EXPECT_FLOAT_EQ(source->time(), 0.2f);

    // The listener's pause freezes the source without a Pause call on it, so lifting it lets
    // playback go on from 0.2 s with no UnPause.
    AudioListener::SetPause(true);
    engine->RunFrames(6);
    EXPECT_FLOAT_EQ(source->time(), 0.2f);
    EXPECT_EQ(ListenerSpectrum()[0], 0.0f);
    AudioListener::SetPause(false);
    engine->RunFrames(6);
    EXPECT_FLOAT_EQ(source->time(), 0.3f);
}

TEST_F(AudioSourceTest, SpectrumPeaksOnAPlayingTone) {
    AudioSource* source = MakeSource(BinTone(8, 0.5f));
    source->SetLoop(true);
    source->Play();
    // Three frames mix far more than the 128 output frames a 64-bin spectrum looks at, so the
    // window is filled with tone.
    engine->RunFrames(3);
    for (FFTWindow window : {FFTWindow::Rectangular, FFTWindow::Hanning, FFTWindow::BlackmanHarris}) {
        SCOPED_TRACE(static_cast<int>(window));
        auto heard = ListenerSpectrum(window);
        std::array<float, 64> own{};
        source->GetSpectrumData(own, 0, window);
        EXPECT_NEAR(heard[8], 0.5f, 1e-3);
        EXPECT_NEAR(own[8], 0.5f, 1e-3);
        // Bins close to 8 are left out, because the tapered windows spread a tone onto its
        // neighbours.
        for (int k : {0, 1, 2, 3, 20, 60, 61, 62, 63}) {
            EXPECT_LT(heard[k], 1e-3) << k;
            EXPECT_LT(own[k], 1e-3) << k;
        }
    }
    AudioListener::SetVolume(0.5f);
    // The spectrum comes from mixed output, so the new listener volume shows after another frame:
    // 0.5 * 0.5 = 0.25.
    engine->Step();
    EXPECT_NEAR(ListenerSpectrum()[8], 0.25f, 1e-3);

    std::array<float, 100> bad{};
    // Filled with ones so that the zero found afterwards proves the refused call cleared the
    // buffer. 100 is not a power of two.
    bad.fill(1.0f);
    LogCapture log;
    AudioListener::GetSpectrumData(bad, 0, FFTWindow::Rectangular);
    EXPECT_EQ(bad[0], 0.0f);
    EXPECT_TRUE(log.Contains("bins asked"));
}

// --- microphone ----------------------------------------------------------------

TEST_F(AudioSourceTest, HeadlessRunsHaveNoMicrophone) {
    // With no scripted microphone installed the device list is empty, Start gives null, and the
    // queries answer false and 0.
    EXPECT_TRUE(Microphone::devices().empty());
    LogCapture log;
    EXPECT_EQ(Microphone::Start("", true, 20, 10000), nullptr);
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_EQ(Microphone::GetPosition(""), 0);

    ScriptedMicrophone::Install({});  // a scripted machine without a microphone
    EXPECT_EQ(Microphone::Start("", true, 20, 10000), nullptr);
    ScriptedMicrophone::Install({"Mic A", "Mic B"});
    EXPECT_EQ(Microphone::devices(), (std::vector<std::string>{"Mic A", "Mic B"}));
    // An unknown device name is refused rather than replaced by a default, and so is a length of
    // zero seconds on the next line.
    EXPECT_EQ(Microphone::Start("Mic C", true, 20, 10000), nullptr);
    EXPECT_EQ(Microphone::Start("", true, 0, 10000), nullptr);
}

TEST_F(AudioSourceTest, RingRecordingWrapsAndHoldsTheSignal) {
    ScriptedMicrophone& mic = ScriptedMicrophone::Install();
    // The signal's value is its own time in seconds, so a stored sample tells when it was
    // recorded: the one taken at 0.25 s reads 0.25.
    mic.SetSignal([](double t) { return static_cast<float>(t); });
    auto clip = Microphone::Start("", true, 1, 1000);  // a one-second ring at 1 kHz
    ASSERT_NE(clip, nullptr);
    EXPECT_EQ(clip->Samples(), 1000);
    EXPECT_EQ(clip->Frequency(), 1000);
    EXPECT_TRUE(Microphone::IsRecording(""));
    EXPECT_TRUE(Microphone::IsRecording(ScriptedMicrophone::kDefaultDevice));

    // 30 frames are 0.5 s, or 500 samples at 1 kHz. The 45 that follow bring the total to 1250,
    // and 1250 - 1000 leaves the write position at 250.
    engine->RunFrames(30);
    EXPECT_EQ(Microphone::GetPosition(""), 500);
    engine->RunFrames(45);  // 1.25 s recorded: wrapped once
    EXPECT_EQ(Microphone::GetPosition(""), 250);

    std::vector<float> all(1000);
    ASSERT_TRUE(clip->GetData(all, 0));
    EXPECT_FLOAT_EQ(all[0], 1.0f);      // overwritten by the second lap
    EXPECT_FLOAT_EQ(all[249], 1.249f);
    EXPECT_FLOAT_EQ(all[250], 0.25f);   // still the first lap
    EXPECT_FLOAT_EQ(all[999], 0.999f);
    // A read across the end wraps to the start, in recording order.
    std::vector<float> window(4);
    ASSERT_TRUE(clip->GetData(window, 998));
    EXPECT_EQ(window, (std::vector<float>{0.998f, 0.999f, 1.0f, 1.001f}));

    Microphone::End("");
    EXPECT_FALSE(Microphone::IsRecording(""));
    EXPECT_EQ(Microphone::GetPosition(""), 0);
    engine->RunFrames(10);
    ASSERT_TRUE(clip->GetData(window, 998));
    EXPECT_FLOAT_EQ(window[2], 1.0f);  // nothing written after End
}

TEST_F(AudioSourceTest, PushedSamplesComeFirstAndAOneWayRecordingEndsWhenFull) {
    ScriptedMicrophone& mic = ScriptedMicrophone::Install({"Desk"});
    std::vector<float> block(100);
    // An alternating ramp (0, -0.01, 0.02, -0.03 and so on) has no two equal samples, so a lost or
    // reordered one would show.
    for (int i = 0; i < 100; ++i) block[i] = (i % 2 ? -0.01f : 0.01f) * i;
    mic.Push(block);
    mic.SetSignal([](double) { return 0.75f; });
    auto clip = Microphone::Start("Desk", false, 1, 1200);
    ASSERT_NE(clip, nullptr);
    // At 20 samples a frame, the 100 pushed samples fill the first five frames and the signal
    // supplies the last 20.
    engine->RunFrames(6);  // 120 samples at 1.2 kHz
    EXPECT_EQ(Microphone::GetPosition("Desk"), 120);
    std::vector<float> got(120);
    ASSERT_TRUE(clip->GetData(got, 0));
    EXPECT_EQ(std::vector<float>(got.begin(), got.begin() + 100), block);
    EXPECT_EQ(got[100], 0.75f);

    // 59 frames give 1180 of the 1200 samples; the next frame brings the last 20 and ends the
    // recording, since loop is false.
    engine->RunFrames(53);
    EXPECT_TRUE(Microphone::IsRecording("Desk"));
    engine->RunFrames(1);  // the clip is full
    EXPECT_FALSE(Microphone::IsRecording("Desk"));
    EXPECT_EQ(Microphone::GetPosition("Desk"), 0);
    // 1080 + 120 = 1200, so this reads up to the clip's very last sample.
    ASSERT_TRUE(clip->GetData(got, 1080));
    EXPECT_EQ(got.back(), 0.75f);
}

TEST_F(AudioSourceTest, SourceCopiesACaptureIntoANewClip) {
    // The voice-repeat path: a source holds the capture clip, the phrase is
    // copied into a fresh clip and played back at the recording rate.
    ScriptedMicrophone& mic = ScriptedMicrophone::Install();
    mic.SetSignal([](double t) { return t < 0.5 ? 0.3f : 0.0f; });
    AudioSource* listen = MakeSource(Microphone::Start("", true, 2, 10000), "Listen");
    engine->RunFrames(30);
    const int end = Microphone::GetPosition("");
    ASSERT_EQ(end, 5000);

    // The copy is as long as the two-second capture, 20000 samples, though the phrase fills just
    // the first 5000. The rest stays at zero.
    auto copy = AudioClip::Create("audio", listen->clip()->Samples(), 1, 10000);
    std::vector<float> phrase(static_cast<std::size_t>(end));
    ASSERT_TRUE(listen->clip()->GetData(phrase, 0));
    ASSERT_TRUE(copy->SetData(phrase, 0));
    AudioSource* play = MakeSource(copy, "Play");
    play->Play();
    engine->Step();
    EXPECT_NEAR(ListenerSpectrum()[0], 0.3f, 1e-4);
    // 30 frames of playback in all, 0.5 s, which is exactly the length of the phrase.
    engine->RunFrames(29);
    EXPECT_NEAR(play->time(), 0.5f, 1e-4);
    engine->Step();  // past the phrase: the rest of the copy is silent
    EXPECT_LT(ListenerSpectrum()[0], 1e-6);
}

// --- clips by path ----------------------------------------------------------------

TEST_F(AudioSourceTest, ClipsByPathAreCachedAndMissingOnesAreTones) {
    auto pad = AudioClips::Load("piano/piano_pad");
    ASSERT_NE(pad, nullptr);
    EXPECT_EQ(pad->Name(), "piano_pad");
    EXPECT_EQ(pad->Frequency(), 22050);
    EXPECT_EQ(AudioClips::Load("piano/piano_pad"), pad);
    // The extension is optional in a path.
    EXPECT_EQ(AudioClips::Load("piano/piano_pad.wav")->Samples(), pad->Samples());

    LogCapture log;
    auto missing = AudioClips::Load("sounds/no_such_bark");
    ASSERT_NE(missing, nullptr);
    EXPECT_EQ(missing->Name(), "no_such_bark");
    EXPECT_EQ(AudioClips::Load("sounds/no_such_bark"), missing);
    // Another folder and extension but the same bare name, so the missing clip is not logged a
    // second time.
    AudioClips::Load("other/no_such_bark.ogg");
    EXPECT_EQ(log.Count("no_such_bark"), 1);
}

}  // namespace
}  // namespace eng
