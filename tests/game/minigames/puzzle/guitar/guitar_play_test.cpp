#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/audio/mixer.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/ui/ui_button.h"
#include "game/core/state/player_prefs_key.h"
#include "game/minigames/puzzle/guitar/control_input.h"
#include "game/minigames/puzzle/guitar/guitar_gameplay.h"
#include "game/minigames/puzzle/guitar/guitar_menus.h"
#include "game/minigames/puzzle/guitar/song_player.h"
#include "tests/support/killable_store.h"
#include "tests/support/simulated_ads_fixture.h"

namespace Guitar {
namespace {

using eng::ScriptedInput;
constexpr const char* kKeys[] = {"a", "s", "d", "f", "g"};
constexpr float kH = 960.0f;

// The scene "MusicGame" with a scripted song: 120 bpm, no lead-in, silent.
class GuitarPlayTest : public SimulatedAdsTest {
protected:
    void Start(std::vector<Note> notes, float seconds = 30.0f) {
        LoadScene("MusicGame");
        engine->Step();
        play = eng::FindObjectOfType<GuitarGameplay>();
        menu = eng::FindObjectOfType<MainMenu>();
        ASSERT_TRUE(play && menu);
        ASSERT_EQ(play->Playlist.size(), 1u);  // the shipped song
        SongData song;
        song.Name = "Scripted";
        song.BeatsPerMinute = 120;
        song.AudioStartBeatOffset = 0;
        song.BackgroundTrack = eng::AudioClip::Create("silence", static_cast<int>(seconds * eng::Mixer::kOutputRate),
                                                      1, eng::Mixer::kOutputRate);
        song.Notes = std::move(notes);
        play->Playlist = {song};
        menu->PlayStartGame();
        player = play->Player.get();
        ASSERT_NE(player, nullptr);
        // The countdown: 4.5 beats, then the song starts at beat 0.
        ASSERT_TRUE(engine->RunUntil([&] { return player->IsPlaying(); }, 200));
    }
    void RunToBeat(float beat) {
        ASSERT_TRUE(engine->RunUntil([&] { return player->GetCurrentBeat() >= beat; }, 5000)) << beat;
    }
    // Presses the strings in the frame the play sees the beat reach `beat`.
    void Press(float beat, std::initializer_list<int> strings, bool release = true) {
        RunToBeat(beat - 1.0f / 30.0f);  // key events land on the next frame
        for (int s : strings) ScriptedInput::KeyDown(kKeys[s]);
        engine->Step();
        if (!release) return;
        for (int s : strings) ScriptedInput::KeyUp(kKeys[s]);
        engine->Step();
    }
    // A tap note at `time` is hit one beat early, in the middle of the zone.
    void HitAt(float time, int string) { Press(time - 1.0f, {string}); }
    void Finish() {
        ASSERT_TRUE(engine->RunUntil([&] { return !player->IsPlaying(); }, 5000));
    }
    bool NoteShown(int i) const {
        auto* r = play->NoteObjects[static_cast<std::size_t>(i)]->GetComponent<eng::MeshRenderer>();
        return r->enabled();
    }
    static void Click(const std::string& name) {
        eng::GameObject* go = eng::GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        eng::EventDelegate::Execute(go->GetComponent<eng::UIButton>()->onClick, go);
    }

    GuitarGameplay* play = nullptr;
    MainMenu* menu = nullptr;
    SongPlayer* player = nullptr;
};

std::vector<Note> TapsEveryBeat(int count, float from = 2.0f, int string = 0) {
    std::vector<Note> notes;
    for (int i = 0; i < count; ++i) notes.push_back({from + static_cast<float>(i), string, 0.0f});
    return notes;
}

TEST_F(GuitarPlayTest, SceneStartsOnThePlayPanelWithTheSavedBest) {
    eng::Prefs::SetFloat(kBestScoreKey, 123.7f);
    LoadScene("MusicGame");
    engine->Step();
    play = eng::FindObjectOfType<GuitarGameplay>();
    EXPECT_EQ(play->score_best_label->text, "123");
    EXPECT_TRUE(eng::GameObject::Find("play_panel"));
    EXPECT_FALSE(play->Player->IsPlaying());
    EXPECT_EQ(play->GetColor(1), eng::FindObjectOfType<ControlInput>()->GetStringButton(1)->GetComponent<StringButton>()->Color);
}

// Hits score by the streak multiplier of the frame before: 11 hits at 10,
// then 20; a miss resets it at once; coins count hits from the fifth on.
TEST_F(GuitarPlayTest, StreakMultiplierMissesAndCoins) {
    Start(TapsEveryBeat(16), 20.0f);
    for (int i = 0; i < 12; ++i) HitAt(2.0f + i, 0);
    EXPECT_FLOAT_EQ(play->GetScore(), 11 * 10 + 20);
    EXPECT_FLOAT_EQ(play->Multiplier, 2.0f);
    // Notes 12 and 13 pass unhit: the streak breaks.
    HitAt(16.0f, 0);
    EXPECT_FLOAT_EQ(play->GetNumNotesMissed(), 2.0f);
    EXPECT_FLOAT_EQ(play->GetScore(), 11 * 10 + 20 + 10);
    HitAt(17.0f, 0);
    EXPECT_FLOAT_EQ(play->GetScore(), 11 * 10 + 20 + 20);
    EXPECT_FLOAT_EQ(play->GetMaximumStreak(), 12.0f);
    const int before = PlayerPrefsKey::GetGameCoins();
    Finish();
    EXPECT_FLOAT_EQ(play->GetNumNotesHit(), 14.0f);
    EXPECT_EQ(play->GetCoin(), 10);  // 14 hits - 4
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), before + 10);
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat(kBestScoreKey), 150.0f);
    EXPECT_TRUE(eng::GameObject::Find("finished_panel"));
    EXPECT_EQ(play->coin_finished_label->text, "10");
}

TEST_F(GuitarPlayTest, FourHitsPayNothingAndAnEqualBestIsNotSaved) {
    eng::Prefs::SetFloat(kBestScoreKey, 40.0f);
    Start(TapsEveryBeat(6), 8.0f);
    for (int i = 0; i < 4; ++i) HitAt(2.0f + i, 0);
    const int before = PlayerPrefsKey::GetGameCoins();
    Finish();
    EXPECT_FLOAT_EQ(play->GetScore(), 40.0f);
    EXPECT_EQ(play->GetCoin(), 0);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), before);
    EXPECT_EQ(play->score_best_label->text, "40");
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat(kBestScoreKey), 40.0f);
}

// Two notes of one string in the zone: one press takes the earlier; two
// strings in one frame score with the same multiplier; a note just past the
// zone is neither hit nor missed until it reaches z 0.
TEST_F(GuitarPlayTest, OnePressHitsOneNotePerString) {
    Start({{4.0f, 1, 0.0f}, {4.1f, 1, 0.0f}, {6.0f, 2, 0.0f}, {6.0f, 3, 0.0f}, {9.0f, 4, 0.0f}}, 12.0f);
    Press(3.05f, {1});
    EXPECT_FALSE(NoteShown(0));
    EXPECT_TRUE(NoteShown(1));
    Press(3.15f, {1});
    EXPECT_FALSE(NoteShown(1));
    Press(5.0f, {2, 3});
    EXPECT_FALSE(NoteShown(2));
    EXPECT_FALSE(NoteShown(3));
    EXPECT_FLOAT_EQ(play->GetScore(), 40.0f);
    // Beat 8.4: note 4 sits at z 0.33, past the zone: a press does nothing.
    Press(8.4f, {4});
    EXPECT_TRUE(NoteShown(4));
    EXPECT_FLOAT_EQ(play->GetNumNotesMissed(), 0.0f);
    RunToBeat(8.6f);
    EXPECT_FALSE(NoteShown(4));
    EXPECT_FLOAT_EQ(play->GetNumNotesMissed(), 1.0f);
}

TEST_F(GuitarPlayTest, AKeyHeldFromBeforeTheNoteDoesNotHitIt) {
    Start({{4.0f, 0, 0.0f}}, 8.0f);
    Press(1.0f, {0}, false);  // held down from here
    RunToBeat(3.0f);
    EXPECT_TRUE(NoteShown(0));
    RunToBeat(3.7f);
    EXPECT_FALSE(NoteShown(0));
    EXPECT_FLOAT_EQ(play->GetNumNotesMissed(), 1.0f);
    EXPECT_FLOAT_EQ(play->GetScore(), 0.0f);
}

// A held note scores 10 per second held once the beat passes Time - 1, up to
// Time + Length - 1; an early release only ends the scoring.
TEST_F(GuitarPlayTest, HeldNotesScoreBySecondHeld) {
    Start({{4.0f, 0, 2.0f}, {8.0f, 1, 2.0f}}, 14.0f);
    Press(2.9f, {0}, false);  // hit early, at z 2.0
    EXPECT_FLOAT_EQ(play->GetScore(), 10.0f);
    RunToBeat(3.0f);
    EXPECT_NEAR(play->GetScore(), 10.0f, 0.2f);  // nothing before beat 3
    RunToBeat(5.6f);
    ScriptedInput::KeyUp("a");
    engine->RunFrames(3);
    EXPECT_NEAR(play->GetScore(), 20.0f, 0.4f);  // 2 beats = 1 s held
    Press(7.0f, {1}, false);
    RunToBeat(8.0f);  // released after 1 beat of 2
    ScriptedInput::KeyUp("s");
    engine->RunFrames(2);
    const float afterRelease = play->GetScore();
    EXPECT_NEAR(afterRelease, 20.0f + 10.0f + 5.0f, 0.4f);
    RunToBeat(10.0f);
    EXPECT_FLOAT_EQ(play->GetScore(), afterRelease);
    EXPECT_FLOAT_EQ(play->GetNumNotesMissed(), 0.0f);
}

TEST_F(GuitarPlayTest, AtMostTwoStringsAreHeld) {
    LoadScene("MusicGame");
    engine->Step();
    auto* input = eng::FindObjectOfType<ControlInput>();
    for (int s : {0, 1, 2}) ScriptedInput::KeyDown(kKeys[s]);
    engine->Step();
    EXPECT_EQ(input->GetNumButtonsPressed(), 2);
    EXPECT_FALSE(input->IsButtonPressed(2));
    ScriptedInput::KeyUp("a");
    engine->Step();
    EXPECT_TRUE(input->IsButtonPressed(2));  // the held key comes in as a fresh press
    EXPECT_TRUE(input->WasButtonJustPressed(2));
    engine->Step();
    EXPECT_FALSE(input->WasButtonJustPressed(2));
    // The pressed string's paddle rises; a released one sinks.
    EXPECT_NEAR(input->GetStringButton(2)->transform()->Find("Paddle")->position().y, ControlInput::kPressedY, 1e-5f);
    EXPECT_NEAR(input->GetStringButton(0)->transform()->Find("Paddle")->position().y, ControlInput::kReleasedY, 1e-5f);
}

// A touch on a string button holds the string from the frame after it
// began; keys and touches share the strings.
TEST_F(GuitarPlayTest, TouchHoldsTheStringUnderIt) {
    LoadScene("MusicGame");
    engine->Step();
    auto* input = eng::FindObjectOfType<ControlInput>();
    eng::Camera* camera = eng::Camera::main();
    const glm::vec3 at = camera->WorldToScreenPoint(input->GetStringButton(3)->transform()->position());
    ScriptedInput::KeyDown("a");
    ScriptedInput::TouchDown(0, {at.x, at.y});
    engine->Step();
    EXPECT_FALSE(input->IsButtonPressed(3));  // the touch's first frame does not count
    engine->Step();
    EXPECT_TRUE(input->IsButtonPressed(3));
    EXPECT_TRUE(input->IsButtonPressed(0));
    ScriptedInput::TouchUp(0);
    engine->RunFrames(2);
    EXPECT_FALSE(input->IsButtonPressed(3));
    EXPECT_TRUE(input->IsButtonPressed(0));
}

// Restarting reloads the scene: the best shown is the saved one, the coins of
// the song were paid once.
// The new best and the song's coins are saved together or not at all.
TEST_F(GuitarPlayTest, EndOfSongSavesBestAndCoinsTogether) {
    ExpectAllOrNothing(
        [&](KillableStore&) {
            LoadScene("MusicGame");
            engine->Step();
            play = eng::FindObjectOfType<GuitarGameplay>();
            play->Score = 500;
            play->coin_num = 7;
        },
        [&] { play->OnSongFinished(); });
}

TEST_F(GuitarPlayTest, RestartDoesNotPayTheSongAgain) {
    Start(TapsEveryBeat(6), 8.0f);
    for (int i = 0; i < 6; ++i) HitAt(2.0f + i, 0);
    const int before = PlayerPrefsKey::GetGameCoins();
    Finish();
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), before + 2);
    const eng::Ptr<GuitarGameplay> old(play);
    Click("ButtonRestart");
    engine->RunFrames(3);
    auto* fresh = eng::FindObjectOfType<GuitarGameplay>();
    ASSERT_NE(fresh, nullptr);
    EXPECT_FALSE(old) << "a new game, not the old one";
    EXPECT_EQ(fresh->score_best_label->text, "60");
    EXPECT_EQ(fresh->GetCoin(), 0);
    engine->RunFrames(10);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), before + 2);
}

TEST_F(GuitarPlayTest, LeavingFromThePlayPanelPaysNothingAndLeavesOnce) {
    InstallAds();
    ReadyAds("MobileAds");
    LoadScene("MusicGame");
    engine->Step();
    const int before = PlayerPrefsKey::GetGameCoins();
    Click("ButtonExit");
    EXPECT_EQ(MobileAdsManager::Instance->NextSceneName, "Games");
    EXPECT_TRUE(RunUntilScene("Games"));
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), before);
}

// The in-game menu pauses the song; its "Resume" plays on. The end-of-song
// menu's "RePlay" plays the clip again without paying again.
TEST_F(GuitarPlayTest, ImmediateModeMenusPauseResumeAndReplay) {
    Start(TapsEveryBeat(6), 8.0f);
    for (int i = 0; i < 6; ++i) HitAt(2.0f + i, 0);
    auto* inGame = eng::FindObjectOfType<InGameMenu>();
    auto* endOfSong = eng::FindObjectOfType<EndOfSongMenu>();
    Click("ButtonPause");
    EXPECT_TRUE(inGame->isVisible);
    EXPECT_FALSE(player->IsPlaying());
    const float clock = player->SmoothAudioTime;
    engine->RunFrames(30);
    EXPECT_FLOAT_EQ(player->SmoothAudioTime, clock);
    // "Resume": the first of two 80-high buttons in a 500 x 180 area centred on 540 x 960.
    auto tap = [this](glm::vec2 gui) {
        ScriptedInput::PointerDown({gui.x, kH - gui.y});
        engine->Step();
        ScriptedInput::PointerUp({gui.x, kH - gui.y});
        engine->Step();
    };
    tap({270, 480 - 90 + 40});
    EXPECT_FALSE(inGame->isVisible);
    EXPECT_TRUE(player->IsPlaying());
    const int before = PlayerPrefsKey::GetGameCoins();
    Finish();
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), before + 2);
    Click("ButtonListen");
    EXPECT_TRUE(endOfSong->isVisible);
    tap({270, 480 - 20 + 45});  // "RePlay", 90 high at the area's top
    EXPECT_FALSE(endOfSong->isVisible);
    EXPECT_TRUE(player->IsPlaying());
    Finish();
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), before + 2);
}

}  // namespace
}  // namespace Guitar
