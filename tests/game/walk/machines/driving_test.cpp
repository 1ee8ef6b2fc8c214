// The driving input and the walk scene's car: boarding and leaving, the
// car's response to a table of inputs on flat ground, the pedals, arrows and
// on-screen wheel, and a machine's work mode, special action and the ways
// out of them.
#include <gtest/gtest.h>

#include <cmath>
#include <iterator>

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/physics3d/vehicle.h"
#include "engine/rig/follow_camera.h"
#include "engine/ui/graphic.h"
#include "engine/render/camera.h"
#include "game/walk/flow/ui_machine_control.h"
#include "game/walk/flow/ui_walk_scene.h"
#include "game/walk/machines/common_control.h"
#include "game/walk/machines/fire_control.h"
#include "game/walk/machines/fire_truck.h"
#include "game/walk/machines/input_system.h"
#include "game/walk/machines/steering_wheel.h"
#include "game/walk/pet/player_move.h"
#include "game/walk/vehicle/vehicle_audio.h"
#include "game/walk/vehicle/vehicle_controller.h"
#include "scenes/walk_machines_parts.h"
#include "scenes/walk_world.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::GameObject;
using IT = InputSystem::InputType;

// The walk's car on a wide flat ground, driven through the input's touch path.
class CarOnFlatGround : public EngineTest {
protected:
    // Builds the car with the walk_parts functions: body, drive, control and seat from a single
    // spec. The car is boarded at the end, so a test can drive at once.
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* ground = GameObject::Create("Ground");
        // The box is 1 high and centred at -0.5, which puts its upper face at height 0.
        ground->transform()->SetPosition({0, -0.5f, 0});
        ground->AddComponent<eng::BoxCollider>()->size = {400, 1, 400};
        walk_parts::WheeledSpec spec;
        spec.label = "Car";
        car = walk_parts::Body("Car", spec);
        drive = walk_parts::Drive(car, spec);
        control = car->AddComponent<CommonControl>();
        control->mainControl = drive;
        walk_parts::Seat(car, control, spec);
        input = GameObject::Create("Input")->AddComponent<InputSystem>();
        // Touch mode leaves motorInput and steerInput to the caller; in keyboard mode the keys
        // would supply them.
        input->inputType = IT::Mobile;
        // Gives the car a second to come to rest on its wheels, so that the settling does not
        // count as movement in the tests.
        engine->RunSeconds(1.0);
        // There is no HUD here to do the boarding, so the input and the control are each told of
        // it directly.
        input->EnterCar(control, nullptr, nullptr);
        control->EnterCar();
    }
    // Runs frames holding the given touch input; false when a value went NaN.
    bool Drive(float motor, float steer, bool brake, int frames) {
        for (int i = 0; i < frames; ++i) {
            // The three inputs are written again before every step, so a value the input changes
            // during a frame does not carry over into the next.
            input->motorInput = motor;
            input->steerInput = steer;
            input->handBrake = brake;
            engine->Step();
            const glm::vec3 p = car->transform()->position();
            if (std::isnan(p.x) || std::isnan(p.y) || std::isnan(p.z) || std::isnan(drive->currentSpeed))
                return false;
        }
        return true;
    }
    float Yaw() const { return car->transform()->eulerAngles().y; }
    // The velocity is projected on the car's heading: driving backwards gives a negative value and
    // sliding sideways gives about 0.
    float ForwardSpeed() const { return glm::dot(car->GetComponent<eng::Rigidbody>()->velocity(), car->transform()->forward()); }

    GameObject* car = nullptr;
    walk::VehicleController* drive = nullptr;
    CommonControl* control = nullptr;
    InputSystem* input = nullptr;
};

// The signed shortest turn between two headings from 0 to 360, at least -180 and below 180. From
// 350 to 10: -340 + 540 = 200, minus 180 is 20. From 10 to 350: 880 leaves 160, minus 180 is -20.
// Adding 540 keeps the argument of fmod positive, as its result takes the sign of that argument.
float TurnFrom(float from, float to) {
    float d = std::fmod(to - from + 540.0f, 360.0f) - 180.0f;
    return d;
}

TEST_F(CarOnFlatGround, SpeedAndSteeringFollowATableOfInputsStablyFor600Steps) {
    struct Case {
        float motor, steer;
        bool brake;
        int speedSign;  // of the forward speed at the end
        int turnSign;   // of the heading change
    };
    // Full throttle straight, right and left, then the brake alone, reverse, and half throttle
    // with a slight turn. A sign of 0 means that the value must stay near zero.
    const Case cases[] = {{1, 0, false, 1, 0}, {1, 1, false, 1, 1}, {1, -1, false, 1, -1},
                          {0, 0, true, 0, 0},  {-1, 0, false, -1, 0}, {0.5f, 0.3f, false, 1, 1}};
    int row = 0;
    // The test framework has already called SetUp, so that world is taken down before the loop
    // builds one for each row.
    TearDown();
    for (const Case& c : cases) {
        SetUp();  // a fresh car on a fresh ground
        const float yaw0 = Yaw();
        input->reversing = c.motor < 0.0f;
        // Passes the direction to the controller before the first driven frame, with no throttle
        // or steering yet.
        drive->Move(0, 0, false, input->reversing);
        ASSERT_TRUE(Drive(c.motor, c.steer, c.brake, 90)) << "row " << row;
        // The heading is compared after 90 steps. Over all 600 a turning car could go round the
        // circle, and the shortest turn could then come out with the wrong sign.
        const float turn = TurnFrom(yaw0, Yaw());
        ASSERT_TRUE(Drive(c.motor, c.steer, c.brake, 510)) << "row " << row;
        const float v = ForwardSpeed();
        if (c.speedSign == 0) EXPECT_LT(std::fabs(v), 0.3f) << "row " << row;
        else EXPECT_GT(v * c.speedSign, 1.0f) << "row " << row << " v=" << v;
        if (c.turnSign == 0) EXPECT_LT(std::fabs(turn), 3.0f) << "row " << row;
        else EXPECT_GT(turn * c.turnSign, 5.0f) << "row " << row << " turn=" << turn;
        EXPECT_LT(car->transform()->position().y, 3.0f) << "row " << row << ": the car stays on the ground";
        EXPECT_GT(car->transform()->up().y, 0.8f) << "row " << row << ": and upright";
        TearDown();
        ++row;
    }
    // Leaves a world standing for the TearDown that the test framework calls after the test.
    SetUp();
}

TEST_F(CarOnFlatGround, GettingOutStopsTheCarAndPutsThePetOnItsLeftFacingItsHeading) {
    ASSERT_TRUE(Drive(1, 0.4f, false, 120));
    EXPECT_TRUE(drive->canControl);
    GameObject* pet = GameObject::Create("Pet");
    input->GetOffCar(pet->transform(), nullptr);
    EXPECT_FALSE(drive->canControl);
    EXPECT_EQ(input->motorInput, 0.0f);
    EXPECT_EQ(input->steerInput, 0.0f);
    EXPECT_FALSE(input->machine);
    // Left is the opposite of the car's right, at a distance of 0.8. Only x and z are compared, so
    // the pet's height is left open.
    const glm::vec3 want = car->transform()->position() - car->transform()->right() * 0.8f;
    EXPECT_NEAR(pet->transform()->position().x, want.x, 1e-3f);
    EXPECT_NEAR(pet->transform()->position().z, want.z, 1e-3f);
    // Headings are compared through TurnFrom, so that 359.99 and 0.01 count as close.
    EXPECT_NEAR(TurnFrom(pet->transform()->eulerAngles().y, Yaw()), 0.0f, 0.01f);
    EXPECT_NEAR(pet->transform()->up().y, 1.0f, 1e-4f);
    // Torque left on a wheel would keep driving the car with nobody in it.
    for (auto& w : drive->Wheel_Colliders) EXPECT_EQ(w->motorTorque, 0.0f);
}

// --- the input's own rules ---------------------------------------------------------

class DrivingInputTest : public EngineTest {
protected:
    // A lone input without a machine, which is enough for its value rules; tests that need a
    // machine add their own.
    void SetUp() override {
        EngineTest::SetUp();
        input = GameObject::Create("Input")->AddComponent<InputSystem>();
        input->inputType = IT::Mobile;
        engine->Step();
    }
    InputSystem* input = nullptr;
};

TEST_F(DrivingInputTest, ThrottleReverseAndArrowsFollowTheirRules) {
    // Reversing only sets the direction, and Throttle reads it when pressed. That is why the
    // second toggle leaves -1 in place until the throttle is pressed again.
    input->ToggleReversing();
    input->Throttle();
    EXPECT_EQ(input->motorInput, -1.0f);
    input->ToggleReversing();
    EXPECT_EQ(input->motorInput, -1.0f) << "a new reverse waits for the next throttle";
    input->Throttle();
    EXPECT_EQ(input->motorInput, 1.0f);
    input->ThrottleRelease();
    EXPECT_EQ(input->motorInput, 0.0f);

    engine->Step();  // a 60 Hz frame: one call covers 34/60 of the way
    input->Steer(true);
    EXPECT_NEAR(input->steerInput, 34.0f / 60.0f, 1e-3f);
    const float before = input->steerInput;
    input->Steer(false);
    // The step covers a share of what is left to the target, not a fixed amount: from 0.567
    // towards -1 it is 1.567 times 0.567, which gives about -0.321.
    EXPECT_NEAR(input->steerInput, before + (-1.0f - before) * (34.0f / 60.0f), 1e-3f);
    input->SteerRelease();
    EXPECT_EQ(input->steerInput, 0.0f);

    input->inputType = IT::Keyboard;
    input->Throttle();
    // In keyboard mode the on-screen release is ignored, so the 1 set just before remains.
    input->ThrottleRelease();
    EXPECT_EQ(input->motorInput, 1.0f) << "the keys own the throttle in keyboard mode";
    // Either flag alone is enough for touch input; with neither set the keyboard is chosen.
    EXPECT_EQ(InputSystem::DefaultInputType(false, false), IT::Keyboard);
    EXPECT_EQ(InputSystem::DefaultInputType(true, false), IT::Mobile);
    EXPECT_EQ(InputSystem::DefaultInputType(false, true), IT::Mobile);
}

TEST_F(DrivingInputTest, TheWheelHasADeadCentreClampsAtFullLockAndComesBackInASecond) {
    auto* wheel = GameObject::Create("Wheel")->AddComponent<SteeringWheel>();
    engine->Step();
    wheel->centerPoint = {100, 100};
    eng::PointerEventData e;
    e.position = {100, 200};  // straight up
    // Stands in for a press: the wheel is held and the finger's starting angle is noted, because a
    // drag adds the change since the previous angle. Up counts as 0 and right as 90.
    wheel->wheelBeingHeld = true;
    wheel->wheelPrevAngle = SteeringWheel::FingerAngle(wheel->centerPoint, e.position);
    e.position = {200, 100};  // a quarter turn to the right
    wheel->DragEvent(e);
    EXPECT_NEAR(wheel->GetAngle(), 90.0f, 1e-3f);
    // The finger is about 11 pixels from the centre, where a small movement would swing the angle
    // widely. The turn is not added, but the finger's angle is still noted for the next drag.
    e.position = {110, 95};  // within 20 pixels: no turn
    wheel->DragEvent(e);
    EXPECT_NEAR(wheel->GetAngle(), 90.0f, 1e-3f);
    e.position = {200, 0};  // out again, down to the right: on from where it was
    wheel->DragEvent(e);
    // The dead centre left about 116.6 as the previous angle, so only 135 - 116.6 = 18.4 is added
    // and the wheel stands near 108.4. Had the old 90 been kept, it would have jumped to 135.
    EXPECT_NEAR(wheel->GetAngle(), 90.0f + (135.0f - SteeringWheel::FingerAngle({100, 100}, {110, 95})), 1e-2f);
    // On round the circle clockwise: down, left, up again.
    for (glm::vec2 p : {glm::vec2(101, 0), glm::vec2(0, 100), glm::vec2(99, 200)}) {
        e.position = p;
        wheel->DragEvent(e);
    }
    // The finger goes on for some 225 degrees, which would take the wheel well past 300, but it
    // stops at 200. The clamped value is the share of that limit: 200 / 200 = 1.
    EXPECT_EQ(wheel->GetAngle(), 200.0f);
    EXPECT_EQ(wheel->GetClampedValue(), 1.0f);
    wheel->wheelBeingHeld = false;
    engine->RunFrames(30);
    // Half a second at 60 frames a second brings the wheel from 200 to about 100, half the limit.
    // The 31 frames that follow go one beyond the full second.
    EXPECT_NEAR(wheel->GetClampedValue(), 0.5f, 0.02f);
    engine->RunFrames(31);
    EXPECT_NEAR(wheel->GetAngle(), 0.0f, 1e-3f);
}

// A machine that records its hooks.
class HookMachine : public MachineControl {
    PG_COMPONENT(HookMachine, MachineControl)
public:
    // One letter for each hook, a capital on entering and a small one on leaving, with M for work
    // mode and S for the special action. The string therefore records the order as well as the
    // count.
    std::string calls;
    void EnterMachine() override { calls += "M"; }
    void ExitMachine() override { calls += "m"; }
    void EnterSpecialAction(int) override {
        calls += "S";
        // The override does not call the base, so it has to keep the mode flag itself; the tests
        // read that flag after getting out.
        SpecialActionMode = true;
    }
    void ExitSpecialAction(int) override {
        calls += "s";
        SpecialActionMode = false;
    }
};

TEST_F(DrivingInputTest, ASpecialCarStartsInWorkModeBrakedAndLeavingItReleasesTheBrake) {
    GameObject* digger = GameObject::Create("Digger");
    digger->AddComponent<eng::Rigidbody>();
    auto* vehicle = digger->AddComponent<eng::Vehicle>();
    auto* m = digger->AddComponent<HookMachine>();
    m->CurrentType = MachineControl::MachineType::SpecialCar;
    GameObject* controls = GameObject::Create("MobileControls");
    input->mobileControlls = controls;
    engine->Step();
    // Boarding is enough for a machine of type SpecialCar: it enters work mode without a call to
    // EnterMachineMode, the brake is set and the touch controls are hidden.
    input->EnterCar(m, nullptr, nullptr);
    EXPECT_TRUE(vehicle->enabled());
    EXPECT_TRUE(vehicle->handBrake);
    EXPECT_TRUE(m->InMachineMode);
    EXPECT_FALSE(controls->activeSelf());
    EXPECT_EQ(m->calls, "M");
    // Leaving work mode undoes both, so the machine can now be driven like any other.
    input->ExitMachineMode();
    EXPECT_FALSE(vehicle->handBrake);
    EXPECT_TRUE(controls->activeSelf());
    EXPECT_EQ(m->calls, "Mm");
}

TEST_F(DrivingInputTest, EveryWayOutEndsTheSpecialActionAndWorkModeFirst) {
    auto* m = GameObject::Create("FireMachine")->AddComponent<HookMachine>();
    engine->Step();
    input->EnterCar(m, nullptr, nullptr);
    input->EnterSpecialAction(0);
    EXPECT_EQ(m->calls, "S") << "no machine mode yet: the action alone";
    input->EnterMachineMode();
    GameObject* pet = GameObject::Create("Pet");
    input->GetOffCar(pet->transform(), nullptr);
    // The special action ends first and work mode second, although here the action was begun
    // before work mode. The order of leaving is fixed and does not depend on the order of
    // entering.
    EXPECT_EQ(m->calls, "SMsm");
    EXPECT_FALSE(m->SpecialActionMode);
    EXPECT_FALSE(m->InMachineMode);
    // The machine stands at the origin, so the pet's place is just the offset to its left.
    const glm::vec3 want = -m->transform()->right() * 0.8f;
    EXPECT_NEAR(glm::length(pet->transform()->position() - want), 0.0f, 1e-4f);
    input->EnterSpecialAction(0);  // nobody drives: nothing happens
    EXPECT_EQ(m->calls, "SMsm");
}

}  // namespace

namespace {

// The walk scene's own fire truck, boarded: its work mode, its hose and the
// return of its arm to rest.
class FireTruckInTheWalk : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("WalkScene");
        engine->RunFrames(3);
        hud = UIWalkScene::Instance.get();
        // A fatal failure in SetUp keeps the test body from running, so the tests use these
        // pointers without checking them again.
        ASSERT_TRUE(hud);
        truck = GameObject::Find("FireTruck")->GetComponent<FireTruck>();
        ASSERT_TRUE(truck);
        input = hud->GetComponent<InputSystem>();
        // The HUD has to be offered the truck before EnterCar, which takes no argument and boards
        // the machine on offer.
        hud->ShowEnterButton(truck);
        hud->EnterCar();
        ASSERT_TRUE(hud->PlayerSet->IsInCar);
    }
    // A name that is not among the panels gives false, just like a hidden one, so a false result
    // alone does not prove that the panel exists.
    bool PanelShown(const char* name) const {
        for (const auto& panel : hud->JoySticks)
            if (panel && panel->name == name) return panel->activeSelf();
        return false;
    }
    UIWalkScene* hud = nullptr;
    FireTruck* truck = nullptr;
    InputSystem* input = nullptr;
};

TEST_F(FireTruckInTheWalk, TheHoseWearsTheFireAheadAndGettingOutEndsItAndHidesTheFires) {
    FireShowControl* fires = FireShowControl::Instance.get();
    ASSERT_TRUE(fires);
    ASSERT_EQ(fires->FireControls.size(), std::size(kFireSpots) + 1) << "the fire spots' and the one by the station";
    for (const auto& fire : fires->FireControls)
        EXPECT_TRUE(fire->gameObject()->activeSelf()) << "shown while a fire machine is driven";
    // The fire by the station is the last in the list, and it is the one in front of the truck
    // where it stands.
    FireControl* ahead = fires->FireControls.back().get();
    input->EnterMachineMode();
    input->EnterSpecialAction(0);
    EXPECT_TRUE(truck->Fire_Hose->activeSelf());
    engine->RunSeconds(3.0);
    EXPECT_LT(ahead->CurrentHealth, 100.0f) << "the straight hose reaches the fire ahead";
    // Goes through the HUD, not the input alone, because the work-mode title, the siren and the
    // machine button checked below belong to the HUD.
    hud->GetOffCar();
    EXPECT_FALSE(truck->SpecialActionMode);
    EXPECT_FALSE(truck->Fire_Hose->activeSelf());
    EXPECT_FALSE(truck->InMachineMode);
    EXPECT_FALSE(ahead->gameObject()->activeSelf());
    EXPECT_FALSE(hud->Machine_UI->activeSelf());
    EXPECT_FALSE(hud->SirenButton->gameObject()->activeSelf()) << "the siren leaves with the truck";
    EXPECT_FALSE(hud->MachineButton->gameObject()->activeSelf()) << "so does its work mode";
}

// Work mode offers the stick (turntable and first joint) and the lever
// (second joint); each update steps a joint by 0.005 of full stick.
TEST_F(FireTruckInTheWalk, TheStickAndTheLeverMoveTheTurntableAndBothArmJoints) {
    input->EnterMachineMode();
    EXPECT_TRUE(PanelShown("Joystick"));
    EXPECT_TRUE(PanelShown("Lever"));
    UIMachineControl* router = hud->UIMachineSet.get();
    ASSERT_TRUE(router);
    // The first argument picks the stick, 0 for the joystick and 1 for the lever. No frame runs
    // between the calls, so each call is one step: ten at full stick give 10 * 0.005 = 0.05.
    for (int i = 0; i < 10; ++i) router->JoyStick(0, {0.0f, 1.0f});
    EXPECT_NEAR(truck->ActionValue_1, 0.05f, 1e-5f);
    // The step scales with the deflection: 10 * 0.5 * 0.005 = 0.025.
    for (int i = 0; i < 10; ++i) router->JoyStick(1, {0.0f, 0.5f});
    EXPECT_NEAR(truck->ActionValue_2, 0.025f, 1e-5f);
    router->JoyStick(1, {0.0f, 0.1f});  // inside the dead band
    EXPECT_NEAR(truck->ActionValue_2, 0.025f, 1e-5f);
    // Sideways on the same stick turns the table instead: ten updates of 0.4 degrees make 4.
    for (int i = 0; i < 10; ++i) router->JoyStick(0, {1.0f, 0.0f});
    EXPECT_NEAR(truck->Twist->localEulerAngles().y, 4.0f, 1e-3f) << "0.4 degrees an update";
}

// The view from the hose replaces the main camera while it sprays.
TEST_F(FireTruckInTheWalk, SprayingLooksThroughTheHoseView) {
    // Kept from before the spraying, because Camera::main() returns the hose's camera while the
    // hose is on.
    eng::Camera* follow = eng::Camera::main();
    ASSERT_TRUE(follow);
    EXPECT_FALSE(truck->CameraObj) << "found when the hose first comes on";
    input->EnterMachineMode();
    input->EnterSpecialAction(0);
    EXPECT_EQ(truck->CameraObj.get(), follow->gameObject());
    // The walk's camera is switched off as a whole object, and it has to be switched on again when
    // the special mode ends.
    EXPECT_FALSE(follow->gameObject()->activeSelf());
    eng::Camera* view = eng::Camera::main();
    ASSERT_TRUE(view);
    EXPECT_TRUE(view->transform()->IsChildOf(truck->Fire_Hose->transform()));
    input->ExitSpecialMode(0);
    EXPECT_TRUE(follow->gameObject()->activeSelf());
    EXPECT_EQ(eng::Camera::main(), follow);
}

// Leaving work mode brings the arm back for five seconds, then switches the
// truck's component off; coming back to work and spraying within them
// stops that return, so the hose keeps working.
TEST_F(FireTruckInTheWalk, TheResetEndsAfterFiveSecondsUnlessWorkAndTheHoseStopIt) {
    input->EnterMachineMode();
    // Forty steps of 0.005 raise the first joint to about 0.2, enough for the way back to be seen.
    for (int i = 0; i < 40; ++i) truck->JoystickUpdate(0.0f, 1.0f);
    const float raised = truck->ActionValue_1;
    ASSERT_GT(raised, 0.1f);
    input->ExitMachineMode();
    EXPECT_TRUE(truck->IsResetMachine);
    engine->RunSeconds(2.0);
    EXPECT_LT(truck->ActionValue_1, raised) << "on its way back to rest";
    EXPECT_TRUE(truck->enabled());
    // Together with the 2 seconds before, this makes 5.2, just past the five that the return
    // lasts.
    engine->RunSeconds(3.2);
    EXPECT_FALSE(truck->IsResetMachine);
    EXPECT_FALSE(truck->enabled());

    // The truck's component is off at this point, so entering work mode also has to switch it on
    // again.
    input->EnterMachineMode();
    input->ExitMachineMode();
    engine->RunSeconds(1.0);
    input->EnterMachineMode();
    input->EnterSpecialAction(0);
    // Six seconds have now passed since work mode was left. A return that had not been stopped
    // would have ended by now and switched the component off.
    engine->RunSeconds(5.0);
    EXPECT_TRUE(truck->enabled()) << "the stopped return never switches it off";
    EXPECT_FALSE(truck->IsResetRunning());
    EXPECT_TRUE(truck->SpecialActionMode);
}

}  // namespace

namespace {

// Every car of the walk scene carries an anti-roll bar on its driven axle,
// found at the first boarding and switched with control from then on, and
// its body is drawn between physics steps.
class WalkCars : public EngineTest {};

TEST_F(WalkCars, EachCarFindsItsAntiRollWhenBoardedAndSwitchesItWithControl) {
    LoadScene("WalkScene");
    engine->RunFrames(3);
    UIWalkScene* hud = UIWalkScene::Instance.get();
    ASSERT_TRUE(hud);
    const auto cars = eng::FindObjectsOfType<walk::VehicleController>(true);
    ASSERT_GE(cars.size(), 5u) << "the car, the fire truck and the three work cars";
    for (walk::VehicleController* car : cars) {
        auto* bar = car->GetComponent<walk::AntiRoll>();
        ASSERT_TRUE(bar) << car->gameObject()->name;
        // Wheels 2 and 3 of the list form the driven axle, so the bar has to join these two, the
        // left one first.
        EXPECT_EQ(bar->WheelL, car->Wheel_Colliders[2]);
        EXPECT_EQ(bar->WheelR, car->Wheel_Colliders[3]);
    }
    walk::VehicleController* car = GameObject::Find("Car")->GetComponent<walk::VehicleController>();
    auto* machine = car->GetComponent<MachineControl>();
    hud->ShowEnterButton(machine);
    hud->EnterCar();
    ASSERT_TRUE(hud->PlayerSet->IsInCar);
    // AntiSet is the controller's own reference to the bar; boarding has to fill it with the
    // component on the same car.
    EXPECT_EQ(car->AntiSet.get(), car->GetComponent<walk::AntiRoll>());
    EXPECT_TRUE(car->AntiSet->enabled());
    EXPECT_EQ(car->rigid->interpolation, eng::RigidbodyInterpolation::Interpolate);
    hud->GetOffCar();
    EXPECT_FALSE(car->AntiSet->enabled());
    // The second boarding finds the reference already filled and the bar switched off, so enabling
    // it must not depend on the bar having just been found.
    hud->ShowEnterButton(machine);
    hud->EnterCar();
    EXPECT_TRUE(car->AntiSet->enabled()) << "taking control again";
}

}  // namespace
