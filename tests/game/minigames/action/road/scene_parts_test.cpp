/*
 * Drives three road scene parts and checks what reaches other objects: a block's touch messages, a
 * toggle's volume and a button's repeated call. A recording component stands at the receiving end,
 * so the messages can be counted and compared in order. In the block and button tests the engine
 * has to step after a touch or pointer event before the effect is read. The volume test also reads
 * the saved preferences, through which one toggle's setting reaches the next.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/render/camera.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "game/minigames/action/road/rcg_block.h"
#include "game/minigames/action/road/scene_parts.h"
#include "tests/support/engine_fixture.h"

namespace RoadCrossing {
namespace {

// Notes the messages it hears.
class Ear : public eng::Component {
    PG_COMPONENT(Ear, eng::Component)
public:
    std::vector<std::string> heard;
    void Hear(std::string s) { heard.push_back(s); }
    void Ping(float) { heard.push_back("ping"); }
};
// The block and the button name their function as a string, so the names they use have to be
// listed here.
PG_METHODS(Ear) {
    PG_METHOD(Ear, Hear);
    PG_METHOD(Ear, Ping);
}

class RoadPartsTest : public EngineTest {};

TEST_F(RoadPartsTest, BlocksSkipEmptyFunctionsAndGoAfterTheirTouches) {
    eng::GameObject* target = eng::GameObject::Create("Target");
    target->tag = "GameController";
    auto* ear = target->AddComponent<Ear>();
    eng::GameObject* toucher = eng::GameObject::Create("Player");
    toucher->tag = "Player";
    auto* body = toucher->AddComponent<eng::BoxCollider>();
    const struct {
        int touches;
        int removedAfter;  // 0: never
    } cases[] = {{2, 2}, {0, 0}};
    for (const auto& c : cases) {
        ear->heard.clear();
        eng::GameObject* go = eng::GameObject::Create("Block");
        auto* block = go->AddComponent<RCGBlock>();
        block->removeAfterTouches = c.touches;
        // Only the third entry can be delivered: the first has no target tag and the second no
        // function name. One touch therefore gives one ping, not three.
        block->touchFunctions = {{"Ping", "", 0}, {"", "GameController", 0}, {"Ping", "GameController", 0}};
        engine->Step();
        // Turns false once the block is destroyed, so the loop and the clean-up below can ask it
        // instead of using the raw pointer.
        const eng::Ptr<eng::GameObject> kept(go);
        for (int touch = 1; touch <= 3; ++touch) {
            if (!kept) break;
            block->OnTriggerEnter(body);
            engine->Step();
            EXPECT_EQ(static_cast<bool>(kept), c.removedAfter == 0 || touch < c.removedAfter) << "touch " << touch;
        }
        // With a limit of 2 the block is gone after the second touch and the loop breaks, leaving
        // 2 pings; with 0 all three touches arrive.
        EXPECT_EQ(ear->heard.size(), c.removedAfter == 0 ? 3u : 2u);  // one message per touch
        if (kept) eng::Destroy(kept.get());
    }
}

TEST_F(RoadPartsTest, ToggleSoundTwiceRestoresTheVolumeAndASavedMuteHolds) {
    eng::GameObject* music = eng::GameObject::Create("Music");
    auto* source = music->AddComponent<eng::AudioSource>();
    source->SetVolume(0.8f);
    RCGToggleSound* toggle = nullptr;
    eng::BuildBatch([&] {  // the settings are in place before it is created, as in a scene
        toggle = eng::GameObject::Create("Toggle")->AddComponent<RCGToggleSound>();
        toggle->soundObject = music;
    });
    // No toggle has been called yet: the source's 0.8 is already saved once the component is
    // built.
    EXPECT_FLOAT_EQ(eng::Prefs::GetFloat("SoundVolume"), 0.8f);
    toggle->ToggleSound();
    toggle->ToggleSound();
    EXPECT_NEAR(source->volume(), 0.8f, 1e-6f);
    EXPECT_NEAR(eng::Prefs::GetFloat("SoundVolume"), 0.8f, 1e-6f);

    // The source still stands at 0.8 here, so the silence checked below comes from this saved 0.
    eng::Prefs::SetFloat("SoundVolume", 0.0f);
    eng::BuildBatch([&] {
        auto* next = eng::GameObject::Create("Toggle2")->AddComponent<RCGToggleSound>();
        next->soundObject = music;
    });
    EXPECT_EQ(source->volume(), 0.0f);  // muted at the next start
}

TEST_F(RoadPartsTest, AWorldButtonSendsWhileThePointerIsHeldOverIt) {
    eng::GameObject* cam = eng::GameObject::Create("Main Camera");
    cam->tag = "MainCamera";
    cam->AddComponent<eng::Camera>();
    cam->transform()->SetPosition({0, 0, -10});
    eng::GameObject* pad = eng::GameObject::Create("Pad");
    pad->AddComponent<eng::BoxCollider>()->size = glm::vec3(2.0f);
    auto* button = pad->AddComponent<RCGButtonFunction>();
    eng::GameObject* target = eng::GameObject::Create("Target");
    auto* ear = target->AddComponent<Ear>();
    button->functionTarget = target;
    button->functionName = "Hear";
    button->functionParameter = "forward";
    engine->Step();

    eng::ScriptedInput::MouseMove({270, 480});
    engine->RunFrames(2);
    EXPECT_TRUE(ear->heard.empty());  // over it, not pressed
    eng::ScriptedInput::PointerDown({270, 480});
    engine->RunFrames(3);
    // Three frames held give three messages, one for each frame rather than one for the press.
    EXPECT_EQ(ear->heard, (std::vector<std::string>(3, "forward")));
    eng::ScriptedInput::PointerMove({5, 5});  // held, but off it
    engine->RunFrames(2);
    eng::ScriptedInput::PointerUp({5, 5});
    engine->Step();
    EXPECT_EQ(ear->heard.size(), 3u);
}

}  // namespace
}  // namespace RoadCrossing
