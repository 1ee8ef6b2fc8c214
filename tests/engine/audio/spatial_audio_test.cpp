/*
 * Checks how distance, side and motion shape a sound, first as plain arithmetic and then as
 * speaker output. The first tests feed tables of numbers to the gain, pan and pitch functions and
 * to ComputeSpatialMix, which blends the three by one setting. The fixture tests then put the same
 * kind of settings on an AudioSource playing a constant clip, step the engine and read what each
 * channel carries. Because the clip is constant, a level read back is the clip's level times the
 * gain for that side. A changed setting or position is heard only after a further engine step.
 */
#include "engine/audio/spatial_audio.h"

#include <gtest/gtest.h>

#include <array>
#include <limits>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/audio/audio_listener.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/core/game_object.h"
#include "tests/support/const_clip.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

TEST(SpatialAudio, GainAtDistances) {
    struct Case {
        AudioRolloffMode mode;
        float min, max, distance, gain;
    };
    constexpr auto kLog = AudioRolloffMode::Logarithmic;
    constexpr auto kLinear = AudioRolloffMode::Linear;
    // The rows stand for edges as well as the curve. In the linear ones 487.5 gives 1 - 337.5 /
    // 1350 = 0.75. With minimum and maximum both 10 there is no range to divide by, yet 10 is
    // whole and 10.5 silent. The row with -5 tells a clamp from plain arithmetic: from 0 the
    // result is 0.5, while from -5 it would be 50 / 105, about 0.476.
    const Case cases[] = {
        // Whole up to the minimum, min / distance beyond, held from the maximum on.
        {kLog, 150, 1500, 0, 1.0f},
        {kLog, 150, 1500, 100, 1.0f},
        {kLog, 150, 1500, 150, 1.0f},
        {kLog, 150, 1500, 300, 0.5f},
        {kLog, 150, 1500, 750, 0.2f},
        {kLog, 150, 1500, 1500, 0.1f},
        {kLog, 150, 1500, 6000, 0.1f},
        {kLog, 150, 1500, kInf, 0.1f},
        {kLog, 1, 500, 4, 0.25f},
        {kLog, 0, 500, 4, 0.0f},        // no minimum: silent off the spot
        {kLog, 10, 5, 20, 1.0f},        // a maximum below the minimum acts as the minimum
        {kLog, 150, 1500, kNaN, 1.0f},  // no distance to go by
        // A straight fall from 1 to 0 between the two.
        {kLinear, 150, 1500, 0, 1.0f},
        {kLinear, 150, 1500, 150, 1.0f},
        {kLinear, 150, 1500, 487.5f, 0.75f},
        {kLinear, 150, 1500, 825, 0.5f},
        {kLinear, 150, 1500, 1500, 0.0f},
        {kLinear, 150, 1500, 2000, 0.0f},
        {kLinear, 10, 10, 10, 1.0f},
        {kLinear, 10, 10, 10.5f, 0.0f},
        {kLinear, -5, 100, 50, 0.5f},  // a negative minimum counts as 0
    };
    for (const Case& c : cases) {
        // One expectation serves all rows, so the trace is what names the failing one.
        SCOPED_TRACE(testing::Message() << (c.mode == kLog ? "log" : "linear") << " " << c.min
                                        << ".." << c.max << " at " << c.distance);
        EXPECT_NEAR(DistanceGain(c.mode, c.min, c.max, c.distance), c.gain, 1e-6f);
    }
}

// The expected pan is the part of the unit direction to the source that lies along the listener's
// right. For (10, 0, 10) that is 10 / sqrt(200) = 0.7071. Ahead, behind, above and below all give
// 0. A source on the listener has no direction, so it must be handled before dividing by its
// length.
TEST(SpatialAudio, PanFollowsTheListenersRight) {
    struct Case {
        glm::vec3 source;
        glm::quat listenerRotation;
        float pan;
    };
    // This glm constructor takes w first, so these values mean no rotation.
    const glm::quat facing(1, 0, 0, 0);
    const glm::quat turnedLeft = glm::angleAxis(glm::radians(90.0f), glm::vec3(0, 1, 0));
    const Case cases[] = {
        {{10, 0, 0}, facing, 1.0f},
        {{-10, 0, 0}, facing, -1.0f},
        {{0, 0, 10}, facing, 0.0f},
        {{0, 25, 0}, facing, 0.0f},
        {{10, 0, 10}, facing, 0.70710678f},
        {{0, 0, 0}, facing, 0.0f},  // on the listener: centred
        // Turned a quarter about y, the right points along -z.
        {{0, 0, -10}, turnedLeft, 1.0f},
        {{10, 0, 0}, turnedLeft, 0.0f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.source.x << "," << c.source.y << "," << c.source.z);
        // StereoPan is given a ready direction and never sees the rotation, so the caller has to
        // turn +x itself.
        const glm::vec3 right = c.listenerRotation * glm::vec3(1, 0, 0);
        EXPECT_NEAR(StereoPan(glm::vec3(0), right, c.source), c.pan, 1e-5f);
    }
}

TEST(SpatialAudio, DopplerFromMotionAlongTheLine) {
    struct Case {
        const char* what;
        float level;
        glm::vec3 listenerVelocity, sourceVelocity;
        float pitch;
    };
    // The source sits 100 units along +x from the listener at the origin.
    const float c = kSpeedOfSound;
    // Speeds count only along the line between the two: the listener's closing speed raises the
    // numerator, the source's lowers the denominator. The level scales the speed and not the
    // resulting shift: 0.2 of half the speed of sound is 0.1, hence 1 / 0.9, whereas scaling the
    // shift would give 1.2. Equal velocities cancel as 1.1 / 1.1.
    const Case cases[] = {
        {"still", 1, {}, {}, 1.0f},
        {"source closing", 1, {}, {-0.1f * c, 0, 0}, 1.0f / 0.9f},
        {"source leaving", 1, {}, {0.1f * c, 0, 0}, 1.0f / 1.1f},
        {"listener closing", 1, {0.1f * c, 0, 0}, {}, 1.1f},
        {"listener leaving", 1, {-0.1f * c, 0, 0}, {}, 0.9f},
        {"across the line", 1, {0, 50, 0}, {0, 0, 80}, 1.0f},
        {"level 0.2", 0.2f, {}, {-0.5f * c, 0, 0}, 1.0f / 0.9f},
        {"level 0", 0, {}, {-0.5f * c, 0, 0}, 1.0f},
        {"both at the same speed", 1, {0.1f * c, 0, 0}, {0.1f * c, 0, 0}, 1.0f},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        EXPECT_NEAR(DopplerPitch(k.level, {glm::vec3(0), k.listenerVelocity},
                                 {glm::vec3(100, 0, 0), k.sourceVelocity}),
                    k.pitch, 1e-5f);
    }
    // Faster than sound towards the listener stays finite and high.
    const float supersonic = DopplerPitch(1, {}, {glm::vec3(100, 0, 0), glm::vec3(-10 * c, 0, 0)});
    // At ten times the speed of sound the bare formula would give 1 / (1 - 10), a negative pitch,
    // so the speed has to be limited before the division.
    EXPECT_TRUE(std::isfinite(supersonic));
    EXPECT_GT(supersonic, 10.0f);
}

TEST(SpatialAudio, TheBlendFadesEverythingToPlainStereo) {
    SpatialSettings s;
    s.minDistance = 150;
    s.maxDistance = 1500;
    const SpatialPoint listener;
    const SpatialPoint source{glm::vec3(300, 0, 0), glm::vec3(-0.1f * kSpeedOfSound, 0, 0)};
    const glm::vec3 right(1, 0, 0);

    // The blend is still at its default here, so this also pins that default as plain stereo.
    // Rolloff mode and doppler level stay at their defaults throughout: the 0.5 below is 150 /
    // 300, where a linear fall would give about 0.89.
    EXPECT_EQ(ComputeSpatialMix(s, listener, right, source), SpatialMix{});
    s.spatialBlend = 1;
    SpatialMix full = ComputeSpatialMix(s, listener, right, source);
    EXPECT_FLOAT_EQ(full.gain, 0.5f);
    EXPECT_FLOAT_EQ(full.pan, 1.0f);
    EXPECT_NEAR(full.pitch, 1.0f / 0.9f, 1e-5f);
    s.spatialBlend = 0.5f;
    SpatialMix half = ComputeSpatialMix(s, listener, right, source);
    // Each part moves halfway from its plain value: gain from 1 towards 0.5, pan from 0 towards 1,
    // pitch from 1 towards 1 / 0.9.
    EXPECT_FLOAT_EQ(half.gain, 0.75f);
    EXPECT_FLOAT_EQ(half.pan, 0.5f);
    EXPECT_NEAR(half.pitch, (1.0f + 1.0f / 0.9f) / 2, 1e-5f);
}

// ---- Through the engine ----

constexpr int kRate = Mixer::kOutputRate;

// The level of a constant clip as heard on one side.
float Heard(int channel) {
    // A constant signal has all its content at zero frequency, and with a rectangular window
    // nothing leaks out, so bin 0 alone holds the level.
    std::array<float, 64> bins{};
    AudioListener::GetSpectrumData(bins, channel, FFTWindow::Rectangular);
    return bins[0];
}

class PositionalSourceTest : public EngineTest {
protected:
    AudioSource* MakeSource(const glm::vec3& at) {
        go = GameObject::Create("Source");
        go->transform()->SetPosition(at);
        AudioSource* source = go->AddComponent<AudioSource>();
        // Four seconds at the output rate, and looped, so the level does not run out between
        // steps.
        source->SetClip(ConstClip(0.4f, kRate * 4));
        source->SetLoop(true);
        source->SetRolloffMode(AudioRolloffMode::Logarithmic);
        source->SetMinDistance(150);
        source->SetMaxDistance(1500);
        return source;
    }
    // The object of the latest MakeSource call, kept so that a test can move or destroy it.
    GameObject* go = nullptr;
};

TEST_F(PositionalSourceTest, DistanceAndSideShapeWhatEachSpeakerPlays) {
    AudioSource* source = MakeSource({300, 0, 0});
    source->Play();
    engine->Step();
    // Plain stereo by default, wherever the source is.
    EXPECT_NEAR(Heard(0), 0.4f, 1e-6f);
    EXPECT_NEAR(Heard(1), 0.4f, 1e-6f);

    source->SetSpatialBlend(1);
    engine->Step();
    EXPECT_NEAR(Heard(0), 0.0f, 1e-6f);  // wholly on the right
    EXPECT_NEAR(Heard(1), 0.2f, 1e-6f);  // half the gain at twice the minimum

    // The listener walks past it: now it is on the left, 750 away.
    AudioListener::SetPosition({1050, 0, 0});
    engine->Step();
    AudioListener::SetPosition({1050, 0, 0});  // standing still again
    engine->Step();
    // 0.4 times 150 / 750 is 0.08.
    EXPECT_NEAR(Heard(0), 0.08f, 1e-6f);
    EXPECT_NEAR(Heard(1), 0.0f, 1e-6f);

    // Turned round, the left speaker is the right one.
    AudioListener::SetRotation(glm::angleAxis(glm::radians(180.0f), glm::vec3(0, 1, 0)));
    engine->Step();
    EXPECT_NEAR(Heard(0), 0.0f, 1e-6f);
    EXPECT_NEAR(Heard(1), 0.08f, 1e-6f);

    source->SetSpatialBlend(0);
    engine->Step();
    EXPECT_NEAR(Heard(0), 0.4f, 1e-6f);
    EXPECT_NEAR(Heard(1), 0.4f, 1e-6f);

    Destroy(go);
    // Destroy takes effect at the end of a frame, so the first step may still mix the source; the
    // second has none left.
    engine->Step();
    engine->Step();
    EXPECT_EQ(Heard(0), 0.0f);
}

TEST_F(PositionalSourceTest, ASourceClosingInPlaysFaster) {
    AudioSource* source = MakeSource({300, 0, 0});
    source->SetSpatialBlend(1);
    source->SetDopplerLevel(0.2f);
    source->Play();
    engine->Step();  // where it starts: no speed yet
    const int start = source->timeSamples();
    const int frames = 30;
    // Over 30 frames the source covers a quarter of kSpeedOfSound. That must stay below the 300
    // units it starts at, or it would pass the listener and drop in pitch. With a doppler level of
    // 0.2 the effective speed is 0.1 of the speed of sound.
    const float speed = 0.5f * kSpeedOfSound;  // towards the listener
    for (int i = 1; i <= frames; ++i) {
        go->transform()->SetPosition({300 - speed * i / 60.0f, 0, 0});
        engine->Step();
    }
    // Samples played, divided by those that the same frames take at pitch 1. The run is far
    // shorter than the clip, so the position does not wrap.
    const double pitch = static_cast<double>(source->timeSamples() - start) / (frames * kRate / 60.0);
    EXPECT_NEAR(pitch, 1.0 / 0.9, 1e-3);

    // Standing still, it plays at its own pitch again.
    engine->Step();
    // Measured from here because the step before is the first without movement.
    const int still = source->timeSamples();
    engine->Step();
    EXPECT_EQ(source->timeSamples() - still, kRate / 60);
}

TEST_F(PositionalSourceTest, SettingsAreHeldInRange) {
    AudioSource* source = MakeSource({});
    EXPECT_EQ(source->spatialBlend(), 0.0f);
    source->SetSpatialBlend(3);
    EXPECT_EQ(source->spatialBlend(), 1.0f);
    // NaN fails every comparison, so a plain clamp would let it through; the setters must catch
    // it, and they turn it into 0.
    source->SetSpatialBlend(kNaN);
    EXPECT_EQ(source->spatialBlend(), 0.0f);
    source->SetMinDistance(-4);
    EXPECT_EQ(source->minDistance(), 0.0f);
    source->SetMaxDistance(kNaN);
    EXPECT_EQ(source->maxDistance(), 0.0f);
    source->SetDopplerLevel(9);
    EXPECT_EQ(source->dopplerLevel(), kMaxDopplerLevel);
    source->SetDopplerLevel(-1);
    EXPECT_EQ(source->dopplerLevel(), 0.0f);
}

}  // namespace
}  // namespace eng
