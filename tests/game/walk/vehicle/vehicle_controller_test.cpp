/*
 * Drives a four-wheeled car on flat ground and checks what the controller writes to its wheels,
 * lights and engine sound. A test holds the body at a chosen speed, passes throttle, steering and
 * brake to Move, steps the engine and then reads the wheel torques and angles. The audio component
 * reads the controller, so gear shifts, reversing and leaving the car are also checked through
 * volume, pitch and the beeper. The anti-roll and curve formulas are tested as plain functions
 * without a scene.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/core/game_object.h"
#include "engine/physics3d/physics.h"
#include "engine/render/light.h"
#include "game/walk/vehicle/vehicle_audio.h"
#include "game/walk/vehicle/vehicle_controller.h"
#include "tests/support/engine_fixture.h"

namespace walk {
namespace {

using eng::GameObject;

// Speeds in the tests are in miles an hour and the rigid body works in metres a second, so Hold
// divides by this factor.
constexpr float kMph = VehicleController::kMilesPerHourPerMetreSecond;

class VehicleControllerTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* ground = GameObject::Create("Ground");
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<eng::BoxCollider>()->size = {400, 1, 400};

        car = GameObject::Create("Car");
        car->transform()->SetPosition({0, 1.2f, 0});
        car->AddComponent<eng::BoxCollider>()->size = {1.8f, 0.5f, 4.0f};
        car->AddComponent<eng::Rigidbody>()->mass = 1000.0f;
        controller = car->AddComponent<VehicleController>();
        // All ten gears get the same power of 1, so the expected torques do not depend on which
        // gear is engaged.
        controller->gearsPower = std::vector<float>(10, 1.0f);
        audio = car->AddComponent<VehicleAudio>();
        audio->m_TruckController = controller;
        audio->audioSource = car->AddComponent<eng::AudioSource>();
        audio->vehicleBackingUp = car->AddComponent<eng::AudioSource>();
        audio->vehicleBackingUp->SetClip(eng::MissingClipTone("beeper"));
        audio->vehicleBackingUp->SetLoop(true);
        audio->audioSource->SetClip(eng::MissingClipTone("engine"));
        audio->audioSource->SetLoop(true);
        // The order matters to the tests: wheels 0 and 1 are the front pair at z 1.5, and 2 and 3
        // the rear pair at z -1.5.
        const glm::vec3 mounts[4] = {{-0.9f, -0.3f, 1.5f}, {0.9f, -0.3f, 1.5f}, {-0.9f, -0.3f, -1.5f}, {0.9f, -0.3f, -1.5f}};
        for (int i = 0; i < 4; ++i) {
            GameObject* w = GameObject::Create("Wheel" + std::to_string(i), car->transform());
            w->transform()->SetPosition(car->transform()->position() + mounts[i]);
            auto* wc = w->AddComponent<eng::WheelCollider>();
            wc->radius = 0.4f;
            controller->Wheel_Colliders.emplace_back(wc);
        }
        for (auto* lights : {&controller->brakeLights, &controller->reverseLights}) {
            GameObject* l = GameObject::Create("Light", car->transform());
            lights->emplace_back(l->AddComponent<eng::Light>());
        }
        // The car starts above the ground and gets a second to settle on its wheels before the
        // controller is initialised and switched on.
        engine->RunSeconds(1.0);
        controller->InitData();
        controller->SetState(true);
    }
    eng::WheelCollider* W(int i) { return controller->Wheel_Colliders[static_cast<size_t>(i)].get(); }
    // Frames at a held forward speed with the given input.
    void Hold(float mph, float throttle, float steer, bool reverseSelected, int frames = 3) {
        for (int i = 0; i < frames; ++i) {
            car->GetComponent<eng::Rigidbody>()->SetVelocity(car->transform()->forward() * (mph / kMph));
            controller->Move(throttle, steer, false, reverseSelected);
            engine->Step();
        }
    }
    float BrakeLight() { return controller->brakeLights[0]->intensity; }
    float ReverseLight() { return controller->reverseLights[0]->intensity; }

    GameObject* car = nullptr;
    VehicleController* controller = nullptr;
    VehicleAudio* audio = nullptr;
};

TEST_F(VehicleControllerTest, ReverseFromStandstillDrivesBackWithTheReverseLightsAndBeeper) {
    Hold(0.0f, -1.0f, 0.0f, true);
    EXPECT_TRUE(controller->reversing);
    EXPECT_EQ(controller->currentGear, 0);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(W(i)->brakeTorque, 0.0f) << i;
    EXPECT_EQ(W(2)->motorTorque, -700.0f) << "-1400, but not below half the power";
    EXPECT_EQ(W(3)->motorTorque, -700.0f);
    EXPECT_EQ(BrakeLight(), 0.0f);
    EXPECT_EQ(ReverseLight(), 1.0f);
    EXPECT_TRUE(audio->vehicleBackingUp->isPlaying());
}

TEST_F(VehicleControllerTest, BrakesFollowTheThrottleAgainstTheMotionAndAReleasedPedal) {
    // The same full backward throttle as in the reversing test, but at 20 mph forward and without
    // reverse selected, so it acts as a brake: 1400 on the front wheels and half of that on the
    // rear.
    Hold(20.0f, -1.0f, 0.0f, false);
    EXPECT_FALSE(controller->reversing);
    EXPECT_EQ(W(0)->brakeTorque, 1400.0f);
    EXPECT_EQ(W(1)->brakeTorque, 1400.0f);
    EXPECT_EQ(W(2)->brakeTorque, 700.0f);
    EXPECT_EQ(W(2)->motorTorque, -700.0f);
    EXPECT_EQ(BrakeLight(), 1.0f);
    EXPECT_FALSE(audio->vehicleBackingUp->isPlaying());

    // A throttle of 0.05 counts as released. All wheels drag with 280, a fifth of the full 1400,
    // and the brake lights stay dark.
    Hold(20.0f, 0.05f, 0.0f, false);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(W(i)->brakeTorque, 280.0f) << i;
    EXPECT_EQ(BrakeLight(), 0.0f);

    controller->Move(1.0f, 0.0f, true, false);
    engine->Step();
    EXPECT_EQ(W(2)->brakeTorque, 1400.0f) << "the hand brake holds the rear";
    // The 280 is what the released pedal left on the front wheels just before, so this check
    // depends on the step above.
    EXPECT_EQ(W(0)->brakeTorque, 280.0f) << "and leaves the front";
}

TEST_F(VehicleControllerTest, TheSteeringLockShrinksAboveThirtyMilesAnHour) {
    struct Case {
        float mph, angle;
    };
    // Up to 30 mph the full 43 degrees are available, and at 60 mph half of them, 21.5. The last
    // case returns to standstill to show that the lock widens again.
    for (const Case& c : {Case{15.0f, 43.0f}, Case{60.0f, 21.5f}, Case{0.0f, 43.0f}}) {
        SCOPED_TRACE(c.mph);
        Hold(c.mph, 0.5f, 1.0f, false);
        EXPECT_NEAR(W(0)->steerAngle, c.angle, 0.3f);
        EXPECT_NEAR(W(1)->steerAngle, c.angle, 0.3f);
    }
}

TEST_F(VehicleControllerTest, AnUpShiftDipsTheEngineVolumeForTheShiftDelay) {
    Hold(31.0f, 1.0f, 0.0f, false, 2);
    // Just past 30 mph the shift has begun, shown by the volume dip to 0.3, but the gear number
    // changes only when the delay is over.
    EXPECT_EQ(controller->currentGear, 0);
    EXPECT_NEAR(audio->audioSource->volume(), 0.3f, 1e-4f);
    // Together with the first two frames this makes 21, or 0.35 s, just beyond the delay.
    Hold(31.0f, 1.0f, 0.0f, false, 19);  // 0.3 s at 60 frames a second
    EXPECT_EQ(controller->currentGear, 1);
    EXPECT_EQ(audio->audioSource->volume(), 1.0f);
}

TEST_F(VehicleControllerTest, LeavingTheCarZeroesItsDriveAndSteerButKeepsTheBrakes) {
    Hold(0.0f, -1.0f, 1.0f, true);
    // The first hold sets steering and reverse drive and starts the beeper; this one adds the
    // rolling drag of 280. Leaving the car must then clear the former and keep the latter.
    Hold(20.0f, 0.02f, 1.0f, false);
    controller->SetState(false);
    EXPECT_FALSE(audio->enabled());
    EXPECT_EQ(W(2)->motorTorque, 0.0f);
    EXPECT_EQ(W(0)->steerAngle, 0.0f);
    EXPECT_EQ(W(0)->brakeTorque, 280.0f);
    EXPECT_FALSE(audio->vehicleBackingUp->isPlaying());
}

TEST(VehicleRules, AntiRollPushesBothWheelsAlikeAndTheCurvesAreUnclamped) {
    // Left compressed (travel 0.2), right extended (0.8): force -1800, so each wheel is pushed with +1800.
    EXPECT_FLOAT_EQ(AntiRoll::Push(0.2f, 0.8f, 3000.0f), 1800.0f);
    EXPECT_EQ(AntiRoll::Push(0.5f, 0.5f, 3000.0f), 0.0f) << "level: no push";
    // The expected value fits a curve that rises quickly and flattens out: 1 - (1 - 0.5) squared =
    // 0.75.
    EXPECT_EQ(VehicleController::CurveFactor(0.5f), 0.75f);
    EXPECT_EQ(VehicleController::ULerp(2.0f, 4.0f, 1.5f), 5.0f) << "not clamped";
}

TEST_F(VehicleControllerTest, TheEnginePitchFollowsTheRevs) {
    for (float revs : {0.0f, 1.0f}) {
        controller->SetState(false);  // the revs are not overwritten without a frame
        controller->Revs = revs;
        // Switching the controller off also disabled the audio, so it is enabled again and updated
        // by hand. Stepping a frame instead could replace the revs set above.
        audio->SetEnabled(true);
        audio->OnUpdate();
        EXPECT_NEAR(audio->audioSource->pitch(), revs == 0.0f ? 0.4343f : 1.7f, 1e-4f);
    }
}

}  // namespace
}  // namespace walk
