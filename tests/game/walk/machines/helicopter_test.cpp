// The walk's helicopter: the engine force under the lift slider and its
// caps, lifting off and landing with the get-out rule, the stick on the
// ground, the water drop on a fire below, the cargo, the lights.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/time/time.h"
#include "game/walk/flow/ui_walk_scene.h"
#include "game/walk/machines/fire_control.h"
#include "game/walk/machines/helicopter.h"
#include "game/walk/machines/input_system.h"
#include "game/walk/pet/player_move.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::GameObject;

// Plays the helicopter in the loaded walk scene, boarding through the HUD as a player does and
// then moving the controls by calling their handlers. HeliControl takes the slider, stick and exit
// calls, and HelicopterController holds the resulting force, ground state, cargo and ammo that the
// tests read. Boarding comes first in each test, since the flight model is disabled while parked.
// Controls set by a test show their effect only after the engine has stepped.
class WalkHelicopter : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("WalkScene");
        engine->RunSeconds(1.0);  // everything settles on the ground
        hud = UIWalkScene::Instance.get();
        ASSERT_TRUE(hud);
        heli = GameObject::Find("Helicopter")->GetComponent<HeliControl>();
        // A fatal failure in SetUp skips the test body, so the tests use these pointers without
        // checking them again.
        ASSERT_TRUE(heli && heli->MainController);
        flight = heli->MainController.get();
    }
    void Board() {
        // The HUD has to be offered the machine first, since EnterCar takes no argument.
        hud->ShowEnterButton(heli);
        hud->EnterCar();
        ASSERT_TRUE(hud->PlayerSet->IsInCar);
    }
    // Frames of exactly one physics step each.
    void Steps(int n) {
        // A frame as long as the fixed step lets the tests count physics steps instead of seconds.
        for (int i = 0; i < n; ++i) engine->Step(eng::Time::fixedDeltaTime());
    }
    float Height() const { return heli->transform()->position().y; }

    UIWalkScene* hud = nullptr;
    HeliControl* heli = nullptr;
    HelicopterController* flight = nullptr;
};

TEST_F(WalkHelicopter, TheLiftRaisesTheEngineForceStepByStepUpToItsCapsAndIsOffWhenParked) {
    EXPECT_FALSE(flight->enabled()) << "parked";
    Board();
    EXPECT_TRUE(flight->enabled() && flight->Active);
    EXPECT_TRUE(hud->GetComponent<InputSystem>()->HelicopterPanel->activeSelf());
    heli->PutterUpdate(1.0f);
    Steps(10);
    // Ten steps at full lift give 1.0, so each adds 0.1. At that pace the 400 steps that follow
    // would bring it to about 41 if no cap held it.
    EXPECT_NEAR(flight->EngineForce(), 1.0f, 1e-3f);
    Steps(400);
    EXPECT_FLOAT_EQ(flight->EngineForce(), HelicopterController::kMaxEngineForce) << "no longer without bound";
    EXPECT_FLOAT_EQ(flight->MainRotorController->RotarSpeed(), 800.0f);
    EXPECT_FLOAT_EQ(flight->HelicopterSound->pitch(), 1.2f);
    heli->PutterEnd();
    // Held down at zero: set back to zero at the start of each step.
    flight->SetEngineForce(0.0f);
    heli->PutterUpdate(-1.0f);
    Steps(5);
    EXPECT_LE(flight->EngineForce(), 0.0f);
    // The bound has room for one step's pull but not for five added together, which shows that the
    // force doesn't build up below zero.
    EXPECT_GE(flight->EngineForce(), -0.12f - 1e-5f);
    heli->PutterEnd();
}

TEST_F(WalkHelicopter, ItLiftsOffRefusesTheGetOutInTheAirAndAllowsItOnceLanded) {
    Board();
    Steps(3);
    ASSERT_TRUE(flight->IsOnGround);
    // The stick is pushed fully on both axes, so a zero hMove can only come from being on the
    // ground.
    heli->JoystickUpdate(1.0f, 1.0f);
    Steps(5);
    EXPECT_EQ(flight->hMove, glm::vec2(0.0f)) << "the stick does nothing on the ground";
    heli->JoystickEnd();
    // Read before the slider moves, so the climb is measured from the resting height.
    const float start = Height();
    heli->PutterUpdate(1.0f);
    engine->RunSeconds(4.0);
    heli->PutterEnd();
    EXPECT_GT(Height(), start + 2.0f);
    EXPECT_FALSE(flight->IsOnGround);
    EXPECT_GT(flight->DistanceToGround(), 1.0f);
    // The same call is made twice in this test, refused here and accepted after landing, with only
    // the ground state having changed.
    hud->GetOffCar();
    EXPECT_TRUE(hud->PlayerSet->IsInCar) << "no getting out in the air";

    flight->SetEngineForce(5.0f);  // well below its weight: it comes down
    engine->RunSeconds(8.0);
    EXPECT_TRUE(flight->IsOnGround);
    hud->GetOffCar();
    EXPECT_FALSE(hud->PlayerSet->IsInCar);
    // Getting out also parks the flight model, clearing the 5.0 of force set above and stopping
    // the rotor.
    EXPECT_FALSE(flight->enabled());
    EXPECT_FLOAT_EQ(flight->EngineForce(), 0.0f);
    EXPECT_FLOAT_EQ(flight->MainRotorController->RotarSpeed(), 0.0f);
}

TEST_F(WalkHelicopter, TheWaterDropWearsDownOnlyAFireBelowAndStopsOnLeaving) {
    Board();
    FireShowControl* fires = FireShowControl::Instance.get();
    ASSERT_TRUE(fires);
    ASSERT_FALSE(fires->FireControls.empty());
    FireControl* fire = fires->FireControls[0].get();
    auto* body = heli->GetComponent<eng::Rigidbody>();
    // A kinematic body ignores gravity and forces, so the helicopter stays where the test puts it
    // while the water runs.
    body->isKinematic = true;
    hud->GetComponent<InputSystem>()->EnterSpecialAction(0);
    EXPECT_TRUE(heli->ActionState);
    EXPECT_TRUE(heli->WaterParticle->isPlaying());
    engine->RunSeconds(1.0);
    EXPECT_FLOAT_EQ(fire->CurrentHealth, 100.0f) << "nothing below the pad";
    // Same height as the next position but 2.5 to the side, so the offset alone explains the miss.
    heli->transform()->SetPosition(fire->transform()->position() + glm::vec3(2.5f, 8, 0));
    engine->RunSeconds(1.0);
    EXPECT_FLOAT_EQ(fire->CurrentHealth, 100.0f) << "only straight down";
    heli->transform()->SetPosition(fire->transform()->position() + glm::vec3(0, 8, 0));
    // Two seconds span several hit intervals of 0.3 s, yet the check asks only for some loss, as
    // the damage per hit varies.
    engine->RunSeconds(2.0);
    EXPECT_LT(fire->CurrentHealth, 100.0f);
    hud->GetComponent<InputSystem>()->EnterSpecialAction(0);  // the same button turns it off
    EXPECT_FALSE(heli->ActionState);
    // Turned on again so that ExitCar, not the button, is what stops the water.
    hud->GetComponent<InputSystem>()->EnterSpecialAction(0);
    heli->ExitCar();
    EXPECT_FALSE(heli->ActionState);
    EXPECT_FALSE(heli->WaterParticle->isPlaying());
    EXPECT_FALSE(fire->gameObject()->activeSelf()) << "the fires hide again";
}

TEST_F(WalkHelicopter, TheCargoHangsUnderTheBellyUntilDroppedAndTheLightsTakeTurns) {
    Board();  // the flight model starts with its first boarding
    Steps(2);
    GameObject* crate = flight->Cargo.get();
    ASSERT_TRUE(crate && flight->cargo);
    EXPECT_EQ(crate->transform()->parent(), heli->transform());
    // The crate hangs one unit below the TriggerCargo point.
    EXPECT_NEAR(crate->transform()->position().y, flight->TriggerCargo->transform()->position().y - 1.0f, 1e-3f);
    flight->Dn();
    EXPECT_FALSE(flight->cargo);
    EXPECT_EQ(crate->transform()->parent(), nullptr);
    // Once dropped, the crate is no longer kinematic and physics can let it fall.
    EXPECT_FALSE(crate->GetComponent<eng::Rigidbody>()->isKinematic);

    auto* lights = heli->GetComponent<HeliLights>();
    // Resetting the timer puts the lights at a known point of their cycle. Red must show after 5
    // steps and blue after 205.
    lights->timer = 0.0f;
    Steps(5);
    EXPECT_TRUE(lights->RedLights[0]->activeSelf());
    EXPECT_FALSE(lights->BlueLights[0]->activeSelf());
    Steps(200);
    EXPECT_FALSE(lights->RedLights[0]->activeSelf());
    EXPECT_TRUE(lights->BlueLights[0]->activeSelf());
}

TEST_F(WalkHelicopter, ShotsNeedTheAirAndTakeOneBulletPerGunWhileAmmoLasts) {
    Board();
    Steps(2);
    // The ammo sums below rely on two guns firing at each shot.
    ASSERT_EQ(flight->Weapons.size(), 2u);
    EXPECT_FALSE(flight->ZeroAmmo);
    EXPECT_TRUE(flight->Wind) << "the dust's wind zone";
    EXPECT_FLOAT_EQ(flight->Wind->radius, flight->WindRadius);
    // An odd number on purpose: the first shot in the air takes two and leaves 1, the second has a
    // bullet for one gun only, and the third finds none.
    flight->ammo = 3;
    flight->Shoot();
    EXPECT_EQ(flight->ammo, 3) << "not on the ground";
    EXPECT_FALSE(GameObject::Find("HeliBullet"));

    // Set by hand instead of flying up. No step runs until the last shot is fired, so the physics
    // can't change it back in between.
    flight->IsOnGround = false;
    flight->Shoot();
    EXPECT_EQ(flight->ammo, 1);
    GameObject* first = GameObject::Find("HeliBullet");
    ASSERT_TRUE(first);
    EXPECT_EQ(first->transform()->position(), flight->Weapons[0]->position());
    flight->Shoot();
    flight->Shoot();
    EXPECT_EQ(flight->ammo, 0) << "never below zero";
    EXPECT_FALSE(flight->ZeroAmmo) << "refreshed by the physics step";
    Steps(1);
    EXPECT_TRUE(flight->ZeroAmmo);
}

TEST_F(WalkHelicopter, ACargoWithABodyOfItsOwnHangsAtItsHeightAndIsFreedWhenDropped) {
    Board();
    Steps(2);
    // Drops the crate picked up at boarding, so that Up takes the new load.
    flight->Dn();
    GameObject* load = GameObject::Create("Load");
    load->AddComponent<eng::BoxCollider>();
    auto* body = load->AddComponent<eng::Rigidbody>();
    flight->Cargo = load;
    flight->Up();
    ASSERT_TRUE(flight->cargo);
    // While carried, the load has its height frozen, its body kinematic and its collider a
    // trigger. Dn has to undo all three and also clear Cargo.
    EXPECT_EQ(body->constraints, eng::RigidbodyConstraints::FreezePositionY);
    EXPECT_TRUE(body->isKinematic);
    EXPECT_TRUE(load->GetComponent<eng::BoxCollider>()->isTrigger);
    flight->Dn();
    EXPECT_EQ(body->constraints, eng::RigidbodyConstraints::None);
    EXPECT_FALSE(body->isKinematic);
    EXPECT_FALSE(load->GetComponent<eng::BoxCollider>()->isTrigger);
    EXPECT_FALSE(flight->Cargo);
}

}  // namespace
