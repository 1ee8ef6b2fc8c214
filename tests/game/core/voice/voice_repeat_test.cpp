// The voice repeat's contract: state writes, listening, phrases, playback,
// app pause and the hand-over with the pet.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/log/log.h"
#include "engine/services/permissions.h"
#include "tests/game/core/pet/pet_yard_fixture.h"

namespace {

using S = RepeatStateMachine::RepeatStates;

// A loud or quiet room, as the scripted microphone hears it.
struct MicRoom {
    // Gives the level at a time t while the room is loud; a test can replace it to shape the
    // sound.
    std::function<float(double)> loud = [](double) { return 0.5f; };
    bool isLoud = false;
    float Sample(double t) const { return isLoud ? loud(t) : 0.0f; }
};

class VoiceRepeat : public EngineTest {
protected:
    // Permission and microphone are in place before a test calls Build, so the voice finds both
    // when it starts. The signal reads room at each sample, so flipping isLoud takes effect
    // without installing anything again.
    void SetUp() override {
        EngineTest::SetUp();
        eng::Permissions::Set(eng::Permissions::kMicrophone, eng::PermissionState::Granted);
        mic = &eng::ScriptedMicrophone::Install();
        mic->SetSignal([this](double t) { return room.Sample(t); });
    }
    void Build(int rate = 10000) {
        eng::BuildBatch([&] {
            eng::GameObject* go = eng::GameObject::Create("Pet");
            listen = eng::GameObject::Create("Listen", go->transform())->AddComponent<eng::AudioSource>();
            play = eng::GameObject::Create("Play", go->transform())->AddComponent<eng::AudioSource>();
            for (auto* s : {listen, play}) s->SetPlayOnAwake(false);
            listen->SetMute(true);
            voice = go->AddComponent<RepeatStateMachine>();
            voice->AudioSouceListen = listen;
            voice->AudioSoucePlay = play;
            // The rate is set inside the batch, before the component sees its first frame.
            voice->_Mic_Rec_Freq = rate;
        });
        engine->Step();
    }
    S State() const { return voice->currentState(); }
    bool Recording() const { return eng::Microphone::IsRecording(""); }
    // Seconds until the state is s, or a negative number when it never came.
    float SecondsUntil(S s, double limit) {
        // Measures in game time, so the result is only as fine as a frame. The limit becomes a
        // number of frames at 60 a second plus one: 0.2 s allows 13. Callers test for a result of
        // at least 0 to tell "came" from "never came".
        float from = eng::Time::time();
        if (!engine->RunUntil([&] { return State() == s; }, static_cast<int>(limit * 60) + 1)) return -1;
        return eng::Time::time() - from;
    }
    // Idle with the microphone on and the 0.5 s guard over.
    void SettleInIdle() {
        voice->SetCurrentState(S::Idle);
        // A failing ASSERT leaves only this helper; the calling test goes on.
        ASSERT_EQ(State(), S::Idle);
        ASSERT_TRUE(Recording());
        engine->RunSeconds(0.6);
    }

    MicRoom room;
    eng::ScriptedMicrophone* mic = nullptr;
    eng::AudioSource* listen = nullptr;
    eng::AudioSource* play = nullptr;
    RepeatStateMachine* voice = nullptr;
};

TEST_F(VoiceRepeat, StopIgnoresEverythingButRestart) {
    Build();
    voice->SetCurrentState(S::Stop);
    EXPECT_TRUE(Recording());  // Stop keeps the microphone on
    // Pause is among the ignored writes too, so only Restart leads out by a state write.
    for (S s : {S::Idle, S::Listen, S::Speak, S::PlayAction, S::Pause}) {
        voice->SetCurrentState(s);
        EXPECT_EQ(State(), S::Stop) << static_cast<int>(s);
    }
    voice->SetCurrentState(S::Restart);
    EXPECT_EQ(State(), S::Idle);  // Restart is never read back
}

TEST_F(VoiceRepeat, RestartRunsIdleAgainRewritingIdleDoesNot) {
    struct Case {
        S write;
        bool guardRestarted;
    };
    for (Case c : {Case{S::Idle, false}, Case{S::Restart, true}}) {
        SCOPED_TRACE(static_cast<int>(c.write));
        // Calling the fixture's own TearDown and SetUp gives each case a new engine and voice.
        // They stay balanced, because the framework has already run SetUp once and will run
        // TearDown once more.
        TearDown();
        SetUp();
        Build();
        SettleInIdle();
        voice->SetCurrentState(c.write);
        EXPECT_EQ(State(), S::Idle);
        room.isLoud = true;
        // The 0.6 s in SettleInIdle have used up the guard. Rewriting Idle leaves it used up, so
        // the loud room is heard within these 0.4 s. Restart begins a new 0.5 s, so the state is
        // still Idle here and Listen follows in the next 0.3 s.
        engine->RunSeconds(0.4);
        // Within 0.5 s of entering Idle a loud room does not start listening.
        EXPECT_EQ(State() == S::Idle, c.guardRestarted);
        EXPECT_GE(SecondsUntil(S::Listen, 0.3), 0);
    }
}

TEST_F(VoiceRepeat, WithoutThePermissionIdleBecomesPause) {
    Build();
    eng::Permissions::Set(eng::Permissions::kMicrophone, eng::PermissionState::Denied);
    voice->SetCurrentState(S::Idle);
    EXPECT_EQ(State(), S::Pause);
    EXPECT_FALSE(Recording());
    // The next write tries again.
    eng::Permissions::Set(eng::Permissions::kMicrophone, eng::PermissionState::Granted);
    voice->SetCurrentState(S::Idle);
    EXPECT_EQ(State(), S::Idle);
    EXPECT_TRUE(Recording());
}

TEST_F(VoiceRepeat, WithoutAMicrophoneIdleNeverListens) {
    // The device list is emptied before Build, so the voice never sees a microphone. Unlike a
    // denied permission, this leaves the state at Idle instead of turning it into Pause.
    mic->SetDevices({});
    Build();
    voice->SetCurrentState(S::Idle);
    room.isLoud = true;
    engine->RunSeconds(2);
    EXPECT_EQ(State(), S::Idle);
    EXPECT_FALSE(Recording());
}

TEST_F(VoiceRepeat, APhraseEndsAfterQuietAndPlaysAtItsRecordingRate) {
    for (int rate : {10000, 16000}) {
        SCOPED_TRACE(rate);
        TearDown();
        SetUp();
        Build(rate);
        SettleInIdle();
        room.isLoud = true;
        ASSERT_GE(SecondsUntil(S::Listen, 0.2), 0);
        engine->RunSeconds(1);
        room.isLoud = false;
        float quiet = SecondsUntil(S::Speak, 2);
        // Never before 0.8 s; a few frames later while the loudness window still
        // holds the end of the sound.
        EXPECT_GE(quiet, 0.8f);
        // The 0.07 s above the minimum are about four frames at 60 a second.
        EXPECT_LE(quiet, 0.87f);
        // Half a second before the trigger, the loud second and the closing quiet.
        EXPECT_NEAR(voice->HadRecSecs(), 2.3f, 0.06f);
        engine->Step();
        ASSERT_TRUE(play->clip());
        EXPECT_EQ(play->clip()->Name(), "audio");
        // Played at another rate, the phrase would change in pitch and length, so both rates are
        // tried.
        EXPECT_EQ(play->clip()->Frequency(), rate);
        EXPECT_TRUE(play->isPlaying());
        // Back to Idle one second after the stop point (2.3 - 0.8 / 3 s into playback).
        float back = SecondsUntil(S::Idle, 5);
        // The stop point lies 2.3 - 0.27 = 2.03 s into playback, which puts the return to Idle at
        // about 3.03 s.
        EXPECT_NEAR(back, 2.3f - 0.8f / 3 + 1, 0.1f);
        EXPECT_FALSE(play->isPlaying());
    }
}

TEST_F(VoiceRepeat, AContinuousSoundEndsThePhraseAt14_4Seconds) {
    Build();
    SettleInIdle();
    room.isLoud = true;
    ASSERT_GE(SecondsUntil(S::Listen, 0.2), 0);
    float listened = SecondsUntil(S::Speak, 20);
    // The phrase also holds the half second before the trigger, so a cap of 14.4 s is reached
    // after 13.9 s of listening.
    EXPECT_NEAR(listened, 13.9f, 0.05f);
    EXPECT_NEAR(voice->HadRecSecs(), 14.4f, 0.02f);
}

TEST_F(VoiceRepeat, AWrappedPhrasePlaysTailThenHead) {
    // A rising ramp while loud: in order the phrase never falls.
    double loudFrom = -1;
    // The ramp goes from 0.2 to 0.8 within one second and then stays level. Its start is taken
    // from the first loud sample. The function refers to a local variable, so the room has to be
    // quiet again before the test body ends.
    room.loud = [&loudFrom](double t) {
        if (loudFrom < 0) loudFrom = t;
        return static_cast<float>(0.2 + 0.6 * std::min(1.0, t - loudFrom));
    };
    Build();
    SettleInIdle();
    // Trigger just before the end of the 20 s ring, so the phrase wraps.
    ASSERT_TRUE(engine->RunUntil([] { return eng::Microphone::GetPosition("") >= 199000; }, 1400));
    room.isLoud = true;
    ASSERT_GE(SecondsUntil(S::Listen, 0.2), 0);
    engine->RunSeconds(1);
    room.isLoud = false;
    ASSERT_GE(SecondsUntil(S::Speak, 2), 0);
    engine->RunSeconds(0.25);
    // Asserts at 0.25 s and again at 0.4 s, on either side of the 0.3 s that the copy takes.
    EXPECT_FALSE(play->isPlaying());  // the copy takes 0.3 s
    engine->RunSeconds(0.15);
    EXPECT_TRUE(play->isPlaying());
    auto copy = play->clip();
    ASSERT_TRUE(copy);
    // 30000 samples are 3 s, more than the phrase of about 2.3 s.
    std::vector<float> data(30000);
    ASSERT_TRUE(copy->GetData(data, 0));
    std::vector<float> loud;
    for (float v : data)
        if (v > 0.15f) loud.push_back(v);
    // One loud second is 10000 samples. The threshold of 0.15 lies below the ramp's lowest value
    // of 0.2, so it drops only the silence.
    EXPECT_NEAR(static_cast<float>(loud.size()), 10000.0f, 600.0f);
    // If the head came before the tail, high values would precede the ramp's beginning and the
    // order would break.
    EXPECT_TRUE(std::is_sorted(loud.begin(), loud.end()));
}

TEST_F(VoiceRepeat, AppPauseReleasesTheMicrophoneAndResumeListensAgain) {
    Build();
    for (S before : {S::Idle, S::Stop}) {
        SCOPED_TRACE(static_cast<int>(before));
        // Restart takes effect from every state, Stop included, so each round begins alike
        // whatever the round before left behind.
        voice->SetCurrentState(S::Restart);
        voice->SetCurrentState(before);
        // A capture for each round, so the messages of the first cannot satisfy the second.
        eng::LogCapture log;
        engine->SetApplicationPaused(true);
        engine->Step();
        EXPECT_EQ(State(), S::Pause);
        EXPECT_FALSE(Recording());
        EXPECT_TRUE(log.Contains(" ======= Enter Pause"));
        EXPECT_TRUE(log.Contains("End Record"));
        engine->SetApplicationPaused(false);
        engine->Step();
        // Even a panel's Stop gives way: the resume writes Idle.
        EXPECT_EQ(State(), S::Idle);
        EXPECT_TRUE(Recording());
        EXPECT_TRUE(log.Contains(" ======= Exit Pause"));
    }
}

TEST_F(VoiceRepeat, DisablingEndsTheMicrophoneAndEnablingStartsOver) {
    Build();
    voice->SetCurrentState(S::Idle);
    ASSERT_TRUE(Recording());
    voice->gameObject()->SetActive(false);
    // No frame is stepped: the microphone must be released within the call that disables the
    // object.
    EXPECT_FALSE(Recording());
    EXPECT_EQ(State(), S::Pause);
    voice->gameObject()->SetActive(true);
    EXPECT_EQ(State(), S::PlayAction);
}

// --- with the pet -------------------------------------------------------------------

class VoiceRepeatWithPet : public PetYardTest {
protected:
    void SetUp() override {
        PetYardTest::SetUp();
        eng::Permissions::Set(eng::Permissions::kMicrophone, eng::PermissionState::Granted);
        // Installed before the pet is built, so its voice starts with this signal.
        eng::ScriptedMicrophone::Install().SetSignal([this](double) { return loud ? 0.5f : 0.0f; });
        Build(PlayerType::Puppy);
        voice = pet->repeatSet.get();
        // The pet and the voice must be bound to each other, or the hand-over tests would watch a
        // voice that this pet does not drive.
        ASSERT_EQ(voice->BoundController(), pet);
    }
    bool loud = false;
    RepeatStateMachine* voice = nullptr;
};

TEST_F(VoiceRepeatWithPet, ThePetListensAndItsOwnVoiceDropsThePhrase) {
    ASSERT_TRUE(engine->RunUntil([&] { return voice->currentState() == S::Idle; }, 120));
    engine->RunSeconds(0.6);
    events.clear();
    loud = true;
    ASSERT_TRUE(engine->RunUntil([&] { return voice->currentState() == S::Listen; }, 30));
    // ListenCall carries 0 when listening begins and 1 when it is broken off, as the end of this
    // test shows.
    EXPECT_EQ(Only({"ListenCall"}), (std::vector<PetEvent>{{"ListenCall", 0}}));
    EXPECT_TRUE(Anim()->GetBool("Listen"));
    events.clear();
    pet->PlayAudio(pet->TouchActions[0], true, false);
    engine->Step();
    EXPECT_EQ(voice->currentState(), S::PlayAction);
    EXPECT_FALSE(Anim()->GetBool("Listen"));
    EXPECT_EQ(Only({"ListenCall"}).front(), (PetEvent{"ListenCall", 1}));
}

TEST_F(VoiceRepeatWithPet, FireworksHoldPlayAction) {
    PlayerPrefsKey::SetIsPlayFire(true);
    voice->SetCurrentState(S::PlayAction);
    // Two seconds would be ample for the return to Idle, which takes at most two frames once the
    // flag is cleared below.
    engine->RunSeconds(2);
    EXPECT_EQ(voice->currentState(), S::PlayAction);
    PlayerPrefsKey::SetIsPlayFire(false);
    engine->RunFrames(2);
    EXPECT_EQ(voice->currentState(), S::Idle);
}

TEST_F(VoiceRepeatWithPet, ATouchWritesPlayActionButNotThroughStop) {
    voice->SetCurrentState(S::Stop);
    pet->ClickPartsAni(2);
    EXPECT_EQ(voice->currentState(), S::Stop);
    // Only after Restart does the same kind of touch get through, which shows that Stop held it
    // back.
    voice->SetCurrentState(S::Restart);
    pet->ClickPartsAni(3);
    EXPECT_EQ(voice->currentState(), S::PlayAction);
}

}  // namespace
