// The home's tappable scenery: a tap shows its particles with their sound,
// a tap while they show hides them and starts the sound again, and they
// hide by themselves after the item's time.
#include <gtest/gtest.h>

#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "game/home/yard/click_item.h"
#include "tests/support/engine_fixture.h"

namespace {

class ClickItemTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::GameObject* go = eng::GameObject::Create("Flower");
        item = go->AddComponent<ClickItem>();
        particles = eng::GameObject::Create("Petals", go->transform());
        particles->SetActive(false);
        item->ItemPar = particles;
        sound = go->AddComponent<eng::AudioSource>();
        sound->SetPlayOnAwake(false);
        sound->SetClip(eng::AudioClips::Load("yard/flower_chime"));
        item->AudioSet = sound;
        Run(0.6f);  // past the first half second, in which every touch counts as one on a panel
    }
    void Run(float seconds) {
        for (float t = 0; t < seconds; t += engine->config().frameStep) engine->Step();
    }
    ClickItem* item = nullptr;
    eng::GameObject* particles = nullptr;
    eng::AudioSource* sound = nullptr;
};

TEST_F(ClickItemTest, TapShowsThenHidesAndTheSoundRestarts) {
    item->OnMouseDown();
    EXPECT_TRUE(particles->activeSelf());
    EXPECT_TRUE(sound->isPlaying());
    item->OnMouseDown();
    EXPECT_FALSE(particles->activeSelf());
    EXPECT_TRUE(sound->isPlaying()) << "the sound keeps playing";
    EXPECT_FALSE(item->IsInvoking()) << "the hide of the first tap is gone";
    item->OnMouseDown();
    Run(1.2f);
    EXPECT_FALSE(particles->activeSelf()) << "hidden after AniTime";
    EXPECT_FALSE(sound->isPlaying());
}

TEST_F(ClickItemTest, OutOfViewItFallsQuiet) {
    item->DelayHidePar = false;
    item->OnMouseDown();
    Run(1.5f);
    EXPECT_TRUE(particles->activeSelf());
    item->OnBecameInvisible();
    EXPECT_FALSE(particles->activeSelf());
    EXPECT_FALSE(sound->isPlaying());
}

}  // namespace
