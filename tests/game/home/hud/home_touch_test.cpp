// One touch on the pet of the room that is shown changes the needs once: the
// pets of the switched-off rooms are asleep and hear nothing.
#include <gtest/gtest.h>

#include <functional>

#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/state/player_state_manager.h"
#include "tests/game/home/hud/home_fixture.h"

namespace {

// A snapshot of the needs and the experience. Taking one just before and one just after a touch
// lets the test check differences, so the values a room happens to start from don't matter.
struct Needs {
    float happy, intelligence, hunger, clean, sleep, exp;
    static Needs Now() {
        const PlayerStateManager& m = *PlayerStateManager::instance;
        // Aggregate initialisation goes by position, so this list has to keep the order of the
        // fields. All of them are floats, and a swapped pair would compile without complaint.
        return {m.PlayerValueHappy(), m.PlayerValueIntelligence(), m.PlayerValueHunger(),
                m.PlayerValueClean(),  m.PlayerValueSleep(),        m.CurrentExp()};
    }
};

class HomeTouchTest : public HomeTest {
protected:
    // Press and release each get their own engine step, so that the game sees them in separate
    // frames.
    void Tap(glm::vec2 p) {
        eng::ScriptedInput::PointerDown(p);
        engine->Step();
        eng::ScriptedInput::PointerUp(p);
        engine->Step();
    }
};

TEST_F(HomeTouchTest, OneTouchInEachRoomReachesOnlyItsPetAndChangesTheNeedsOnce) {
    struct Case {
        const char* room;
        void (UIHUD::*open)();
        // The gains expected from one touch: in the yard 5 happiness and 5 experience, in the
        // living room 5 intelligence and 5 experience, elsewhere none. Hunger, cleanliness and
        // sleep must not move in any room.
        float happy, intelligence, exp;
    };
    const Case cases[] = {
        {"CameraOutDoor", &UIHUD::OpenOutDoorScene, 5, 0, 5},
        {"CameraLivingRoom", &UIHUD::OpenLivingRoomScene, 0, 5, 5},
        {"CameraKitchen", &UIHUD::OpenKitchenScene, 0, 0, 0},
        {"CameraBedRoom", &UIHUD::OpenBedRoomScene, 0, 0, 0},
        {"CameraBathRoom", &UIHUD::OpenBathScene, 0, 0, 0},
    };
    Configure(NoRoomAds);
    ReadyAds();
    // Clean enough that the bathroom's pet stays to be touched instead of walking to the toilet.
    PlayerPrefsKey::SetStateCleanData(95);
    UIHUD* hud = OpenHome();
    ASSERT_NE(hud, nullptr);
    std::vector<PlayerAniController*> pets = eng::FindObjectsOfType<PlayerAniController>(true);
    ASSERT_GE(pets.size(), 5u);
    int touches = 0;
    // The list was fetched with inactive objects included, so the pets of the switched-off rooms
    // count into the same number. A total of 1 thus also proves that no hidden pet heard the
    // touch.
    for (PlayerAniController* pet : pets) pet->TouchCall.Add([&](eng::Object*, int) { ++touches; });

    for (const Case& c : cases) {
        SCOPED_TRACE(c.room);
        (hud->*c.open)();
        Settle(3);
        engine->RunFrames(120);
        // Without the argument the search leaves out inactive objects, so exactly one pet may be
        // awake.
        std::vector<PlayerAniController*> awake = eng::FindObjectsOfType<PlayerAniController>();
        ASSERT_EQ(awake.size(), 1u);
        eng::Transform* head = awake[0]->transform()->Find("Head");
        ASSERT_NE(head, nullptr);
        eng::Camera* cam = eng::Camera::main();
        ASSERT_NE(cam, nullptr);
        // The aim is a point slightly above the head and off it along negative z, projected
        // through the camera of the open room.
        const glm::vec3 s = cam->WorldToScreenPoint(head->position() + glm::vec3(0, 0.3f, -0.2f));
        // Reset only now, so that nothing counted while the room was opening is taken for this
        // touch.
        touches = 0;
        const Needs before = Needs::Now();
        Tap({s.x, s.y});
        const Needs after = Needs::Now();
        EXPECT_EQ(touches, 1);
        EXPECT_FLOAT_EQ(after.happy - before.happy, c.happy);
        EXPECT_FLOAT_EQ(after.intelligence - before.intelligence, c.intelligence);
        EXPECT_FLOAT_EQ(after.exp - before.exp, c.exp);
        EXPECT_FLOAT_EQ(after.hunger, before.hunger);
        EXPECT_FLOAT_EQ(after.clean, before.clean);
        EXPECT_FLOAT_EQ(after.sleep, before.sleep);
    }
}

}  // namespace
