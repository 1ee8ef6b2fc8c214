#include <gtest/gtest.h>

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/mixer.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/minigames/puzzle/guitar/guitar_gameplay.h"
#include "game/minigames/puzzle/guitar/song_player.h"
#include "tests/support/engine_fixture.h"

namespace Guitar {
namespace {

// Counts the end-of-song steps the player hands over.
int g_finished = 0;

class GuitarSongPlayerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        g_finished = 0;
        go = eng::GameObject::Create("Controller");
        source = go->AddComponent<eng::AudioSource>();
        source->SetPlayOnAwake(false);
        player = go->AddComponent<SongPlayer>();
        engine->Step();
    }
    static SongData Song(float bpm, float offset, double seconds) {
        SongData s;
        s.Name = "Test";
        s.BeatsPerMinute = bpm;
        s.AudioStartBeatOffset = offset;
        s.BackgroundTrack = eng::AudioClip::Create("clip", static_cast<int>(seconds * eng::Mixer::kOutputRate), 1,
                                                   eng::Mixer::kOutputRate);
        return s;
    }
    eng::GameObject* go = nullptr;
    eng::AudioSource* source = nullptr;
    SongPlayer* player = nullptr;
};

TEST_F(GuitarSongPlayerTest, NoOffsetStartsTheClipAtOnce) {
    ASSERT_TRUE(player->SetSong(Song(120, 0, 10)));
    EXPECT_FLOAT_EQ(player->SmoothAudioTime, 0.0f);
    player->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(player->GetCurrentBeat(), 0.0f);
    engine->RunSeconds(1.0);
    EXPECT_NEAR(player->GetCurrentBeat(), 2.0f, 0.05f);
    EXPECT_NEAR(player->SmoothAudioTime, source->time(), 0.02f);
}

// Offset 2 at 120 bpm: the clock stands at -1 s (beat -4) and the clip
// starts a second after Play, when the beat reads -2.
TEST_F(GuitarSongPlayerTest, LeadInDelaysTheClip) {
    ASSERT_TRUE(player->SetSong(Song(120, 2, 10)));
    EXPECT_FLOAT_EQ(player->SmoothAudioTime, -1.0f);
    EXPECT_FLOAT_EQ(player->GetCurrentBeat(), -4.0f);
    player->Play();
    EXPECT_FALSE(source->isPlaying());
    player->Play();  // a repeated start lays no second lead-in
    engine->RunSeconds(0.9);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_NEAR(player->GetCurrentBeat(), -2.2f, 0.05f);
    engine->RunSeconds(0.15);
    EXPECT_TRUE(source->isPlaying());
    engine->RunSeconds(1.0);
    EXPECT_NEAR(player->SmoothAudioTime, source->time(), 0.03f);
    EXPECT_NEAR(player->GetCurrentBeat(), 0.1f, 0.1f);
}

TEST_F(GuitarSongPlayerTest, NegativeOffsetStartsAtOnceFromTheAudioPosition) {
    ASSERT_TRUE(player->SetSong(Song(120, -2, 10)));
    EXPECT_FLOAT_EQ(player->SmoothAudioTime, 1.0f);
    player->Play();
    EXPECT_TRUE(source->isPlaying());
    EXPECT_FLOAT_EQ(player->SmoothAudioTime, 0.0f);
    EXPECT_FLOAT_EQ(player->GetCurrentBeat(), 2.0f);
}

// The clock is pulled to the audio only on a drift over 0.1 s, and never in
// the clip's last 3 seconds.
TEST_F(GuitarSongPlayerTest, DriftIsCorrectedOnlyPastTheLimitAndBeforeTheTail) {
    ASSERT_TRUE(player->SetSong(Song(120, 0, 10)));
    player->Play();
    engine->RunSeconds(1.0);
    source->SetTime(source->time() + 0.08f);  // within the limit: the clock keeps its own time
    engine->Step();
    EXPECT_NEAR(source->time() - player->SmoothAudioTime, 0.08f, 0.005f);
    source->SetTime(source->time() + 0.05f);  // now 0.13 s apart
    engine->Step();
    EXPECT_NEAR(player->SmoothAudioTime, source->time(), 0.02f);
    // In the tail (clock past 7 s) a drift stays.
    ASSERT_TRUE(engine->RunUntil([&] { return player->SmoothAudioTime > 7.1f; }, 600));
    source->SetTime(source->time() - 0.5f);
    engine->Step();
    EXPECT_NEAR(player->SmoothAudioTime - source->time(), 0.5f, 0.02f);
}

TEST_F(GuitarSongPlayerTest, ShortClipIsNeverCorrectedAndTheEndComesOnce) {
    auto* play = go->AddComponent<GuitarGameplay>();  // hears the end
    engine->Step();
    ASSERT_TRUE(player->SetSong(Song(120, 0, 2)));
    player->Play();
    engine->RunSeconds(0.5);
    source->SetTime(0.2f);  // 0.3 s behind: a 2 s clip is never corrected
    engine->Step();
    EXPECT_GT(player->SmoothAudioTime - source->time(), 0.25f);
    // The clock reaches the length first and waits there for the audio to run out.
    engine->RunSeconds(1.55);
    EXPECT_FLOAT_EQ(player->SmoothAudioTime, 2.0f);
    EXPECT_TRUE(source->isPlaying());
    EXPECT_TRUE(player->IsPlaying());
    EXPECT_EQ(play->GetScore(), 0.0f);
    engine->RunSeconds(0.4);
    EXPECT_FALSE(player->IsPlaying());
    EXPECT_FALSE(source->isPlaying());
    engine->RunSeconds(0.5);
    EXPECT_FLOAT_EQ(player->SmoothAudioTime, 2.0f);
    (void)play;
}

TEST_F(GuitarSongPlayerTest, PauseHoldsTheClockAndTheLeadIn) {
    ASSERT_TRUE(player->SetSong(Song(120, 2, 10)));
    player->Play();
    engine->RunSeconds(0.5);
    player->Pause();
    engine->RunSeconds(2.0);
    EXPECT_FALSE(source->isPlaying());  // the lead-in waits too
    EXPECT_NEAR(player->SmoothAudioTime, -0.5f, 0.03f);
    player->Play();
    engine->RunSeconds(0.6);
    EXPECT_TRUE(source->isPlaying());
}

TEST_F(GuitarSongPlayerTest, UnplayableSongIsRefused) {
    eng::LogCapture log;
    SongData noClip = Song(120, 0, 1);
    noClip.BackgroundTrack.reset();
    SongData noTempo = Song(0, 0, 1);
    SongData unordered = Song(120, 0, 5);
    unordered.Notes = {{2, 0, 0}, {1, 0, 0}};
    for (const SongData& s : {noClip, noTempo, unordered}) EXPECT_FALSE(player->SetSong(s));
    EXPECT_EQ(log.Count("refused"), 3);
    player->Play();
    EXPECT_FALSE(player->IsPlaying());
}

}  // namespace
}  // namespace Guitar
