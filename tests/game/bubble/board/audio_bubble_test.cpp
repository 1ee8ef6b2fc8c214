/*
 * Drives the AudioBubble singleton with made-up clips on a stepped engine and checks which sources
 * play, how they are set up and when they go away. A sound shows up in two places: as a child
 * object of the player named after its clip, which Holders counts, and in the player's own
 * activeAudio or activeMusic. Destruction only completes in a later step, so the tests step the
 * engine before they expect a source to be gone. The global sound and music switches are turned
 * off late in a test, because every request after that is refused.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"
#include "game/bubble/board/model/audio_bubble.h"
#include "game/bubble/board/model/game_state.h"
#include "tests/support/engine_fixture.h"

namespace bubble {
namespace {

std::shared_ptr<eng::AudioClip> Clip(const char* name, float seconds) {
    // The second argument is a count of samples: 0.5 s at 48000 Hz in one channel is 24000.
    return eng::AudioClip::Create(name, static_cast<int>(seconds * 48000), 1, 48000);
}

class AudioBubbleTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        audio = Singleton<AudioBubble>::Instance();
        ASSERT_NE(audio, nullptr);
    }
    int Holders(const std::string& clipName) const {
        int n = 0;
        for (eng::Transform* ch : audio->transform()->children())
            if (ch->gameObject()->name == "Audio: " + clipName && !ch->gameObject()->destroyQueued()) ++n;
        return n;
    }
    AudioBubble* audio = nullptr;
};

TEST_F(AudioBubbleTest, EffectsPlayOnceAndAreForgottenAfterTheyEnd) {
    eng::AudioSource* s = audio->PlaySound(Clip("boom1", 0.3f));
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(s->isPlaying());
    EXPECT_FALSE(s->loop());
    EXPECT_EQ(s->volume(), 1.0f);
    EXPECT_EQ(s->rolloffMode(), eng::AudioRolloffMode::Logarithmic);
    EXPECT_FLOAT_EQ(s->dopplerLevel(), 0.2f);
    EXPECT_EQ(s->minDistance(), 150.0f);
    EXPECT_EQ(s->maxDistance(), 1500.0f);
    EXPECT_EQ(s->spatialBlend(), 0.0f);  // the holders ask for no positional blend
    EXPECT_EQ(Holders("boom1"), 1);
    EXPECT_EQ(audio->activeAudio().size(), 1u);
    // The clip ends after 0.3 s, which leaves 0.4 s for a prune to come round and drop the entry.
    engine->RunSeconds(0.7);  // the holder goes after the clip, the list at the next prune
    EXPECT_EQ(Holders("boom1"), 0);
    EXPECT_TRUE(audio->activeAudio().empty());

    CommonDataBubble::game_sound = 0;
    EXPECT_EQ(audio->PlaySound(Clip("boom1", 0.3f)), nullptr);
    EXPECT_EQ(Holders("boom1"), 0);
    EXPECT_EQ(audio->PlaySound(nullptr), nullptr);
}

TEST_F(AudioBubbleTest, MusicLoopsAndANewOneReplacesTheOld) {
    // The handle turns false once its source is destroyed, which a raw pointer could not show; the
    // test still asks about this source after its replacement.
    eng::Ptr<eng::AudioSource> first(audio->PlayMusic(Clip("level", 0.5f), 0.6f));
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->loop());
    EXPECT_FLOAT_EQ(first->volume(), 0.6f);
    engine->RunSeconds(1.0);  // outlives its clip: music is not a one-shot
    ASSERT_TRUE(first);
    EXPECT_TRUE(first->isPlaying());

    audio->PauseMusic();
    EXPECT_FALSE(first->isPlaying());
    audio->UnpauseMusic();
    EXPECT_TRUE(first->isPlaying());

    eng::AudioSource* second = audio->PlayMusic(Clip("win", 0.5f), 1.0f);
    EXPECT_FALSE(first->isPlaying());  // stopped before the new one starts
    EXPECT_EQ(audio->activeMusic(), second);
    // Until this step the old source still exists, stopped, which is why isPlaying could be asked
    // of it above.
    engine->Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(Holders("level"), 0);

    CommonDataBubble::game_music = 0;
    // A refused request still ends the music that was playing: the active source is cleared at
    // once and the "win" holder goes in the next step.
    EXPECT_EQ(audio->PlayMusic(Clip("level", 0.5f), 1.0f), nullptr);
    EXPECT_EQ(audio->activeMusic(), nullptr);
    engine->Step();
    EXPECT_EQ(Holders("win"), 0);
    audio->stopMusic();  // nothing to stop: harmless
    audio->PauseMusic();
    audio->UnpauseMusic();
}

TEST_F(AudioBubbleTest, ProvokeIsHeldBackUntilTheNextPrune) {
    auto provoke = Clip("provoke", 0.1f);
    eng::AudioSource* a = audio->PlaySound(provoke);
    eng::AudioSource* b = audio->PlaySound(provoke);
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);  // answered, but silent and not listed
    EXPECT_TRUE(a->isPlaying());
    EXPECT_FALSE(b->isPlaying());
    EXPECT_EQ(audio->activeAudio().size(), 1u);
    // Held on every frame until a prune puts the timer back to 0: then the
    // next ask plays.
    int frames = 0;
    // The cap of 30 frames ends the loop even if the clip is never released, and the upper bound
    // below then fails. Each held-back request must still return a source, since the result is
    // used without a null check.
    while (frames < 30) {
        engine->Step();
        ++frames;
        if (audio->PlaySound(provoke)->isPlaying()) break;
    }
    // Release within the first three steps would mean the clip was hardly held back, and release
    // after the thirteenth would mean the prune came too late.
    EXPECT_GE(frames, 4);
    EXPECT_LE(frames, 13);
}

TEST_F(AudioBubbleTest, SurvivesSceneLoadsAtTheOrigin) {
    // The scene's builder is empty, so the load adds no player of its own.
    eng::SceneManager::Register("test/audio_bubble/empty", [] {});
    EXPECT_EQ(audio->transform()->position(), glm::vec3(0.0f));
    LoadScene("test/audio_bubble/empty");
    EXPECT_EQ(Singleton<AudioBubble>::Instance(), audio);
    EXPECT_TRUE(audio->IsAlive());
}

}  // namespace
}  // namespace bubble
