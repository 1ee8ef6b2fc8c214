// A scene change lets go of what the old scene loaded and the new one does
// not hold: cached textures, clips and graphs, and the frame's text images.
#include <gtest/gtest.h>

#include <memory>

#include "engine/anim/animator.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/audio/microphone.h"
#include "engine/core/game_object.h"
#include "engine/res/resources.h"
#include "engine/scenes/scenes.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

std::weak_ptr<AudioClip> g_clip, g_mic;
std::weak_ptr<Texture2D> g_texture;

class Holder : public Component {
    PG_COMPONENT(Holder, Component)
public:
    TexturePtr texture;
};

void BuildHolding() {
    GameObject* go = GameObject::Create("Holder");
    auto* source = go->AddComponent<AudioSource>();
    source->SetClip(AudioClips::Load("test/scene-release-tone"));
    g_clip = source->clip();
    go->AddComponent<Holder>()->texture = Resources::LoadTexture("test/scene-release-texture");
    g_texture = go->GetComponent<Holder>()->texture;
    go->AddComponent<Animator>()->SetController("anim/pet.json");
    g_mic = Microphone::Start("", true, 1, 8000);
}
void BuildEmpty() { GameObject::Create("Nothing"); }
PG_SCENE("test/release-holding", BuildHolding);
PG_SCENE("test/release-empty", BuildEmpty);

class SceneChangeReleaseTest : public EngineTest {};

TEST_F(SceneChangeReleaseTest, WhatOnlyTheOldSceneHeldIsLetGoAndWhatTheNewOneHoldsStays) {
    LoadScene("test/release-holding");
    engine->Step();
    ASSERT_FALSE(g_clip.expired());
    ASSERT_FALSE(g_texture.expired());
    const AudioClip* first = g_clip.lock().get();
    const bool recording = !g_mic.expired();
    // The same scene again: what it uses is kept, not made again.
    LoadScene("test/release-holding");
    EXPECT_EQ(g_clip.lock().get(), first);
    // Nothing of the next scene holds them: gone.
    LoadScene("test/release-empty");
    EXPECT_TRUE(g_clip.expired());
    EXPECT_TRUE(g_texture.expired());
    if (recording) EXPECT_TRUE(g_mic.expired()) << "a recording no one listens to is ended";
}

}  // namespace
}  // namespace eng
