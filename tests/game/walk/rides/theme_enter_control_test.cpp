/*
 * Puts a theme ride through its ways of ending: the automatic end of its animation, a manual
 * leave, an immediate end and destruction in mid-ride. Entering swaps the main camera for the
 * ride's own and turns on its sounds; every ending has to undo this. Exit and the automatic end
 * wait a second before handing back, while ExitCall does so at once.
 */
#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "game/walk/rides/theme_enter_control.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::GameObject;

class RideTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        mainCam = GameObject::Create("Main Camera");
        mainCam->tag = "MainCamera";
        mainCam->AddComponent<eng::Camera>();
        GameObject* go = GameObject::Create("Ride");
        ride = go->AddComponent<ThemeEnterControl>();
        auto* ani = go->AddComponent<eng::Animation>();
        // The clip lasts 20 seconds, which fixes the automatic end that the tests time themselves
        // against.
        ani->AddClip({"Ride", 20.0f, false, {}});
        ani->clip = "Ride";
        ani->playAutomatically = false;
        ride->AniSet = ani;
        ride->IsAutoExit = true;
        rideCam = GameObject::Create("RideCamera");
        rideCam->AddComponent<eng::Camera>();
        rideCam->SetActive(false);
        ride->PlayCamera = rideCam;
        sounds = GameObject::Create("Sounds");
        sounds->SetActive(false);
        ride->Sounds = sounds;
        engine->Step();
    }
    bool Riding() const {
        return ride->IsPlay && rideCam->activeSelf() && sounds->activeSelf() && !mainCam->activeSelf();
    }
    // Not simply the opposite of Riding: a half-finished switch, such as both cameras on, fails
    // both.
    bool Back() const {
        return !ride->IsPlay && !rideCam->activeSelf() && !sounds->activeSelf() && mainCam->activeSelf();
    }
    GameObject *mainCam = nullptr, *rideCam = nullptr, *sounds = nullptr;
    ThemeEnterControl* ride = nullptr;
};

TEST_F(RideTest, TheRideCameraTakesOverAndHandsBackASecondAfterTheAutomaticEnd) {
    ride->Enter();
    EXPECT_TRUE(Riding());
    engine->RunSeconds(19.8);
    EXPECT_TRUE(Riding());
    EXPECT_FALSE(ride->IsLeaving());
    engine->RunSeconds(0.4);
    EXPECT_TRUE(ride->IsLeaving());
    EXPECT_TRUE(Riding());  // the second before the pet is back
    engine->RunSeconds(1.1);
    EXPECT_TRUE(Back());
}

TEST_F(RideTest, AManualLeaveCancelsTheAutomaticOne) {
    ride->Enter();
    engine->RunSeconds(5.0);
    ride->Exit();
    ride->Exit();  // a second press does nothing more
    engine->RunSeconds(1.2);
    ASSERT_TRUE(Back());
    ride->Enter();  // again, at 6.2 s: its own end comes at 26.2 s
    // The clock now stands at about 21.2 s, past the 20 s at which the first ride would have ended
    // and short of 26.2 s. An automatic end left over from the first ride would show up here.
    engine->RunSeconds(15.0);
    EXPECT_TRUE(Riding());
    EXPECT_FALSE(ride->IsLeaving());
    ride->ExitCall();
    ride->ExitCall();  // a late second end changes nothing
    EXPECT_TRUE(Back());
}

TEST_F(RideTest, WithNoAdServiceTheAdDrawEndsAtOnceAndDestroyingMidRideRestoresTheCamera) {
    ride->Enter();
    ride->DelayExitWith(1);
    // No frame has run since the call, so the hand-back must happen inside it.
    EXPECT_TRUE(Back());
    ride->Enter();
    eng::Destroy(ride->gameObject());
    engine->Step();
    EXPECT_TRUE(mainCam->activeSelf());
}

}  // namespace
