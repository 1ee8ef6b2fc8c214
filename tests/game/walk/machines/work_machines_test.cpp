// The walk's work machines: the work values under the sticks, driving with
// stick 0, the excavator's bucket, turntable probes and parking, the dump
// truck's tailgate, the task notices, and boarding and leaving each one.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/joint.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/input/input.h"
#include "engine/store/store.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/walk/machines/drive_button.h"
#include "game/walk/flow/ui_walk_scene.h"
#include "game/walk/machines/excavator_controller.h"
#include "game/walk/machines/input_system.h"
#include "game/walk/machines/work_cars.h"
#include "game/walk/pet/player_move.h"
#include "game/walk/tasks/spawn_manager.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::GameObject;

// Loads the walk scene afresh for a test and plays the machines through their public state: a test
// sets a value such as BoomValue directly, calls the handler a stick or button would call, runs
// frames so that animation, physics and HUD catch up, then reads the result back. Boarding goes
// through the HUD, which holds the current machine, while the input component on the same object
// holds the input type, the throttle and the reversing flag that several tests share between
// steps. The later helpers turn canvas objects into screen boxes, so that signs, sticks and the
// excavator's arm can be checked for covering one another.
class WorkMachines : public EngineTest {
protected:
    // The base set-up comes first because it provides the engine used below. Should the HUD be
    // missing, the fatal assertion keeps the test body from running, so tests may use Hud()
    // without checking it.
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("WalkScene");
        engine->RunFrames(3);
        ASSERT_TRUE(Hud());
    }
    static UIWalkScene* Hud() { return UIWalkScene::Instance.get(); }
    // Gives null both when the object is not found and when it lacks the component, so a test that
    // gets null has to look at the name and the type alike.
    template <class T>
    static T* Find(const char* name) {
        GameObject* go = GameObject::Find(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    static InputSystem* Input() { return Hud()->GetComponent<InputSystem>(); }
    // Pop-ups on screen now with this text.
    static int Notices(const std::string& text) {
        int n = 0;
        if (!SpawnManager::Instance || !SpawnManager::Instance->PickUps) return 0;
        for (eng::Transform* pop : SpawnManager::Instance->PickUps->children()) {
            // A pop-up may have no such text; t is therefore checked before its component is read.
            // The text must match exactly, and hidden pop-ups are not counted.
            eng::Transform* t = pop->Find("Description/Text");
            if (pop->gameObject()->activeInHierarchy() && t && t->gameObject()->GetComponent<eng::Text>()->text == text)
                ++n;
        }
        return n;
    }
    // EnterCar takes no argument: the machine to board is the one last handed to ShowEnterButton,
    // so the order matters. A failed assertion in here returns from this helper only, not from the
    // calling test.
    void GetIn(MachineControl* m) {
        Hud()->ShowEnterButton(m);
        Hud()->EnterCar();
        ASSERT_TRUE(Hud()->PlayerSet->IsInCar);
    }
    void GetOut() {
        Hud()->GetOffCar();
        engine->RunFrames(2);
    }
};

TEST_F(WorkMachines, WorkValuesStepByTheStickAndIgnoreSmallDeflections) {
    auto* lift = Find<ForkliftControl>("Forklift");
    ASSERT_TRUE(lift);
    ASSERT_TRUE(lift->AniSet && lift->AniSet->HasParameter("Action_1"));
    // A full deflection adds 0.005 per call, so 0.995 lands on 1.0, the upper end. The next call
    // would go past it and is held there.
    lift->ActionValue_1 = 0.995f;
    lift->ActionChanged_1(1.0f);
    EXPECT_FLOAT_EQ(lift->ActionValue_1, 1.0f);
    // Zeroing the animator's float behind the control's back makes the next call telling: the work
    // value is already 1 and cannot change, so the float returns to 1 only if the handler writes
    // it regardless.
    lift->AniSet->SetFloat("Action_1", 0.0f);
    lift->ActionChanged_1(1.0f);
    EXPECT_FLOAT_EQ(lift->ActionValue_1, 1.0f);
    EXPECT_FLOAT_EQ(lift->AniSet->GetFloat("Action_1"), 1.0f) << "written also when unchanged";

    // The step is deflection times 0.005, and deflections under 0.2 are ignored. So 0.19 leaves
    // 0.5 alone, 0.2 already moves it to 0.5 + 0.2 * 0.005 = 0.501, and 0.002 - 0.005 would be
    // negative and is held at 0.
    struct Case {
        float start, deflection, expected;
    } cases[] = {{0.5f, 0.19f, 0.5f}, {0.5f, -0.19f, 0.5f}, {0.5f, 1.0f, 0.505f}, {0.5f, -1.0f, 0.495f},
                 {0.002f, -1.0f, 0.0f}, {0.0f, -1.0f, 0.0f}, {0.5f, 0.2f, 0.501f}};
    for (const Case& c : cases) {
        lift->ActionValue_2 = c.start;
        // The stick's first axis moves the second work value; the other axis stays at 0 so that it
        // plays no part.
        lift->Joystick2Update(c.deflection, 0.0f);
        EXPECT_NEAR(lift->ActionValue_2, c.expected, 1e-6f) << c.start << " by " << c.deflection;
        EXPECT_FLOAT_EQ(lift->AniSet->GetFloat("Action_2"), lift->ActionValue_2);
    }
    // The truck's lever lifts its bed the same way; the fork's pose follows its float.
    auto* truck = Find<TruckControl>("DumpTruck");
    truck->PutterUpdate(1.0f);
    EXPECT_FLOAT_EQ(truck->AniSet->GetFloat("Action_1"), 0.005f);
    // The fork's pose is applied when a frame runs, not when the float is written. The forklift's
    // Action_1 is still 1 from above, which puts the fork at its full height of 2.2.
    engine->RunFrames(1);
    EXPECT_NEAR(GameObject::Find("Forklift")->transform()->Find("Mast/Fork")->localPosition().y, 2.2f, 1e-4f);
}

TEST_F(WorkMachines, StickZeroDrivesOnlyWithTouchInputAndFlagsReverseOneUpdateLate) {
    auto* loader = Find<WheelLoaderControl>("WheelLoader");
    InputSystem* input = Input();
    input->inputType = InputSystem::InputType::Keyboard;
    loader->JoystickUpdate(0.5f, 1.0f);
    EXPECT_FLOAT_EQ(input->motorInput, 0.0f) << "the keyboard drives";
    input->inputType = InputSystem::InputType::Mobile;
    // Backward at full stick gives a motor input of -0.3, as the throttle is scaled down, while
    // steering passes through unscaled.
    loader->JoystickUpdate(0.5f, -1.0f);
    EXPECT_FLOAT_EQ(input->motorInput, -0.3f);
    EXPECT_FLOAT_EQ(input->steerInput, 0.5f);
    EXPECT_FALSE(input->reversing);
    // Reversing is still false after the first backward update and turns true on the second, so a
    // caller that wants the flag set has to send the stick twice. Letting go clears flag, throttle
    // and steering at once.
    loader->JoystickUpdate(0.0f, -1.0f);
    EXPECT_TRUE(input->reversing);
    loader->JoystickEnd();
    EXPECT_FALSE(input->reversing);
    EXPECT_FLOAT_EQ(input->motorInput, 0.0f);
    EXPECT_FLOAT_EQ(input->steerInput, 0.0f);
}

TEST_F(WorkMachines, TheBucketFillsThroughItsBandAndPoursOutWithFallingDirt) {
    auto* digger = Find<ExcavatorController>("Excavator");
    ASSERT_TRUE(digger);
    // One full step of 0.005 takes the bucket from 0.402 to 0.397 and adds 0.02 of dirt. From
    // 0.014 the same step ends at 0.009, below the band's lower end of 0.01, and adds none.
    digger->StickBucket = 0.402f;
    digger->StickBucketChanged(-1.0f);
    EXPECT_NEAR(digger->StickBucket, 0.397f, 1e-6f);
    EXPECT_NEAR(digger->DirtValue, 0.02f, 1e-6f);
    digger->StickBucket = 0.014f;
    digger->StickBucketChanged(-1.0f);
    EXPECT_NEAR(digger->StickBucket, 0.009f, 1e-6f);
    EXPECT_NEAR(digger->DirtValue, 0.02f, 1e-6f) << "not above 0.01: nothing scooped";

    // A "Dirt" collider across the mouth stops the filling.
    GameObject* heap = GameObject::Create("Heap");
    heap->SetLayer("Dirt");
    // The sphere's centre lies 0.4 ahead of the probe and its radius is 0.3, so its surface is met
    // 0.1 along the ray and the probe itself starts outside it.
    heap->transform()->SetPosition(digger->DirtRayTrans[0]->position() + digger->DirtRayTrans[0]->forward() * 0.4f);
    heap->AddComponent<eng::SphereCollider>()->radius = 0.3f;
    engine->RunFrames(1);
    EXPECT_FALSE(digger->CanAddDity());
    // 0.3 lies well between the 0.397 that filled and the 0.009 that did not, so it is the heap
    // that keeps the dirt at 0.02 here.
    digger->StickBucket = 0.3f;
    digger->StickBucketChanged(-1.0f);
    EXPECT_NEAR(digger->DirtValue, 0.02f, 1e-6f);
    eng::Destroy(heap);
    engine->RunFrames(1);

    // Opened to 0.6, the bucket loses about 0.01 of dirt a frame, so 0.5 lasts some 50 frames.
    // After 1 + 48 = 49 a little is left, and after 51 it is empty; the frame on either side
    // leaves room for rounding. The particles stop one frame after that.
    digger->DirtValue = 0.5f;
    digger->StickBucket = 0.6f;
    engine->RunFrames(1);
    EXPECT_TRUE(digger->DirtSystem->isPlaying());
    engine->RunFrames(48);
    EXPECT_GT(digger->DirtValue, 0.0f);
    engine->RunFrames(2);
    EXPECT_FLOAT_EQ(digger->DirtValue, 0.0f);
    engine->RunFrames(1);
    EXPECT_FALSE(digger->DirtSystem->isPlaying());
    EXPECT_FLOAT_EQ(digger->AniSet->GetFloat("DirtFill"), 0.0f);
}

TEST_F(WorkMachines, AFullBucketsDirtLiesInsideTheBucketAndAnEmptyOneShowsNone) {
    auto* digger = Find<ExcavatorController>("Excavator");
    eng::Transform* pivot = digger->transform()->Find("Turntable/Upper/BoomPivot/StickPivot/BucketPivot");
    ASSERT_TRUE(pivot);
    eng::Transform* bucket = pivot->Find("Bucket");
    eng::Transform* dirt = pivot->Find("DirtInBucket");
    ASSERT_TRUE(bucket && dirt);
    digger->StickBucket = 0.2f;  // curled in: nothing pours
    digger->DirtValue = 1.0f;
    digger->SetDirt(true);
    engine->RunFrames(1);
    // Dirt and bucket hang from the same pivot, so their local scales can be compared directly.
    const glm::vec3 full = dirt->localScale(), box = bucket->localScale();
    EXPECT_GT(full.x, 0.5f * box.x);
    EXPECT_LE(full.x, box.x);
    EXPECT_LE(full.z, box.z) << "the heap stays within the bucket's mouth";
    EXPECT_LE(full.y, box.y);
    digger->DirtValue = 0.01f;
    digger->SetDirt(false);
    engine->RunFrames(1);
    EXPECT_LT(glm::length(dirt->localScale()), 0.02f);
}

TEST_F(WorkMachines, AnObstacleBesideTheTurntableStopsTurningThatWayOnly) {
    auto* digger = Find<ExcavatorController>("Excavator");
    engine->RunFrames(1);
    ASSERT_TRUE(digger->CanRotateRight() && digger->CanRotateLeft());
    eng::Transform* probe = digger->RotateRayTrans[1].get();
    GameObject* wall = GameObject::Create("Wall");
    // The wall is 0.2 thick and centred 0.2 ahead, so its near face is 0.1 from the probe. Taking
    // the probe's rotation below turns that thin side square to the ray.
    wall->transform()->SetPosition(probe->position() + probe->forward() * 0.2f);
    wall->AddComponent<eng::BoxCollider>()->size = {2, 2, 0.2f};
    wall->transform()->SetRotation(probe->rotation());
    engine->RunFrames(1);
    const float before = digger->Twist->localEulerAngles().y;
    digger->TwistChanged(1.0f);
    EXPECT_NEAR(digger->Twist->localEulerAngles().y, before, 1e-3f);
    digger->TwistChanged(-1.0f);
    // Angles read back may have wrapped round: from 0, a turn of -0.4 can read as 359.6, and
    // remainder brings the difference back to -0.4. The z check does the same, taking 270 and -90
    // as equal, and shows that turning leaves the turntable's tilt alone.
    EXPECT_NEAR(std::remainder(digger->Twist->localEulerAngles().y - before, 360.0f), -0.4f, 1e-3f);
    EXPECT_NEAR(std::remainder(digger->Twist->localEulerAngles().z + 90.0f, 360.0f), 0.0f, 1e-3f);

    // The boom comes down until a probe under the bucket meets the ground, then stops.
    for (int i = 0; i < 400; ++i) {
        digger->BoomChanged(1.0f);
        // The probes ride on the arm, so a frame has to run after each step to move them before
        // the next step asks whether the way down is free.
        engine->RunFrames(1);
    }
    EXPECT_GT(digger->BoomValue, 0.0f);
    EXPECT_LE(digger->BoomValue, 1.0f);
    const float held = digger->BoomValue;
    // The descent can end in two ways, at a probe's contact or at the full value of 1. Only the
    // first is a block by the ground, so only then is a further push checked against it.
    if (!digger->CanBoomDown()) {
        digger->BoomChanged(1.0f);
        EXPECT_FLOAT_EQ(digger->BoomValue, held);
    }
    digger->BoomChanged(-1.0f);
    EXPECT_LT(digger->BoomValue, held) << "raising is never blocked";
}

// Held down, the boom stops at the ground however far the bucket is curled:
// the bucket never sinks into it.
TEST_F(WorkMachines, TheBoomStopsAtTheGroundAtEveryCurlOfTheBucket) {
    auto* digger = Find<ExcavatorController>("Excavator");
    engine->RunFrames(1);
    eng::Transform* bucket = digger->transform()->Find("Turntable/Upper/BoomPivot/StickPivot/BucketPivot/Bucket");
    ASSERT_TRUE(bucket);
    for (float curl : {0.0f, 0.25f, 0.5f, 0.75f, 1.0f}) {
        digger->StickBucket = curl;
        // Back to 0 for each curl, so that the boom comes down anew instead of starting from where
        // the last curl stopped it.
        digger->BoomValue = 0.0f;
        digger->StickBucketChanged(0.0f);
        for (int i = 0; i < 400; ++i) {
            digger->BoomChanged(1.0f);
            engine->RunFrames(1);
        }
        float lowest = 1e9f;
        // The bucket is a unit box in its own space, with corners at plus and minus 0.5. It is
        // tilted differently at each curl, so whichever of the eight corners is lowest in the
        // world counts.
        for (float x : {-0.5f, 0.5f})
            for (float y : {-0.5f, 0.5f})
                for (float z : {-0.5f, 0.5f}) lowest = std::min(lowest, bucket->TransformPoint({x, y, z}).y);
        EXPECT_GT(lowest, -0.1f) << "curl " << curl;
        EXPECT_LT(lowest, 0.3f) << "curl " << curl << ": the boom comes down to the ground";
    }
}

TEST_F(WorkMachines, TheExcavatorWakesForThePetParksWhenItLeavesAndWorksAtOnce) {
    auto* digger = Find<ExcavatorController>("Excavator");
    PlayerMove* pet = Hud()->PlayerSet.get();
    ASSERT_TRUE(digger->rb->isKinematic);
    pet->transform()->SetPosition({17.0f, 0.05f, 2});
    engine->RunFrames(5);
    EXPECT_FALSE(digger->rb->isKinematic);
    EXPECT_TRUE(digger->wcs.size() == 4 && digger->wcs[0]->enabled());
    // Walking up to the excavator is enough to make it the HUD's current machine, which is why
    // EnterCar can follow without ShowEnterButton.
    EXPECT_EQ(Hud()->machineTemp.get(), digger);
    // Must be set before boarding: with the video marked as watched, EnterCar goes straight into
    // work mode.
    eng::Prefs::SetInt("Excavator", 1);  // its video already watched
    Hud()->EnterCar();
    ASSERT_TRUE(pet->IsInCar);
    EXPECT_TRUE(digger->InMachineMode) << "work mode at once";
    engine->RunFrames(5);
    EXPECT_FALSE(digger->rb->isKinematic) << "stays awake while driven";
    GetOut();
    EXPECT_FALSE(digger->InMachineMode);
    // Getting out alone is not what parks it; the pet has to move away. Then the body turns
    // kinematic again, the wheel colliders switch off and the HUD lets go of the machine.
    pet->transform()->SetPosition({0, 0.05f, -20});
    engine->RunFrames(5);
    EXPECT_TRUE(digger->rb->isKinematic);
    EXPECT_FALSE(digger->wcs[0]->enabled());
    EXPECT_FALSE(Hud()->machineTemp);
}

TEST_F(WorkMachines, TheExcavatorHoldsStillAtWorkOnTheKeysAndDrivesOnceWorkModeEnds) {
    auto* digger = Find<ExcavatorController>("Excavator");
    InputSystem* input = Input();
    input->inputType = InputSystem::InputType::Keyboard;
    eng::Prefs::SetInt("Excavator", 1);
    // The pet is brought close first so that the body is awake when pushed: a kinematic body would
    // not respond to a velocity as a free one does.
    Hud()->PlayerSet->transform()->SetPosition({17.0f, 0.05f, 2});
    engine->RunFrames(5);
    GetIn(digger);
    ASSERT_TRUE(digger->InMachineMode);
    // Unbraked, 2 m/s would carry it about 4 m in the two seconds below, so staying within 0.6 m
    // shows the brake at work.
    digger->rb->SetVelocity({2, 0, 0});  // a push, as from the wall it drove into
    const glm::vec3 from = digger->transform()->position();
    eng::ScriptedInput::KeyDown("w");
    engine->RunSeconds(2.0);
    EXPECT_TRUE(digger->Vehic->handBrake) << "no key held, and still braked at work";
    EXPECT_EQ(digger->Vehic->throttleInput, 0.0f);
    EXPECT_LT(glm::length(digger->transform()->position() - from), 0.6f) << "it neither drives nor rolls";
    // W is still held down from before, so the same key press that did nothing at work now drives,
    // with no new press needed.
    input->ExitMachineMode();
    engine->RunSeconds(1.5);
    eng::ScriptedInput::KeyUp("w");
    EXPECT_FALSE(digger->Vehic->handBrake);
    EXPECT_GT(glm::dot(digger->transform()->position() - from, digger->transform()->forward()), 0.5f)
        << "out of work mode W drives";
}

TEST_F(WorkMachines, TheTailgateOpensAsTheBedRisesAndClosesAsItComesDown) {
    auto* parts = Find<TruckParts>("DumpTruck");
    auto* truck = Find<TruckControl>("DumpTruck");
    ASSERT_TRUE(parts && parts->tailgateJoint);
    eng::HingeJoint* gate = parts->tailgateJoint.get();
    // Starting one step short of the top lets a single lever call, 0.995 + 0.005, raise the bed
    // fully; 0.005 - 0.005 lowers it the same way further down.
    truck->ActionValue_1 = 0.995f;
    truck->PutterUpdate(1.0f);
    float lastMin = 0.0f;
    for (int i = 0; i < 30; ++i) {
        engine->RunFrames(1);
        // The limit may stand still or fall from frame to frame but not rise, with a little slack
        // for rounding: the gate opens gradually rather than jumping to -45.
        EXPECT_LE(gate->limits.min, lastMin + 1e-5f) << "moves steadily toward -45";
        lastMin = gate->limits.min;
    }
    engine->RunSeconds(8.0);
    EXPECT_NEAR(gate->limits.min, -45.0f, 0.5f);
    EXPECT_NEAR(gate->limits.max, 90.0f, 1.0f);
    EXPECT_TRUE(gate->joined());
    EXPECT_GT(std::fabs(gate->angle()), 5.0f) << "the gate swings on the raised bed";
    truck->ActionValue_1 = 0.005f;
    truck->PutterUpdate(-1.0f);
    engine->RunSeconds(8.0);
    EXPECT_NEAR(gate->limits.min, 0.0f, 0.5f);
    EXPECT_NEAR(gate->limits.max, 0.0f, 1.0f);

    // Called directly, these set the limits at once, with no frame in between, unlike the gradual
    // movement that follows the bed.
    parts->UnlockTailgate();
    EXPECT_FLOAT_EQ(gate->limits.max, 90.0f);
    parts->LockTailgate();
    EXPECT_FLOAT_EQ(gate->limits.min, 0.0f);
    EXPECT_FLOAT_EQ(gate->limits.max, 0.0f);
    engine->RunFrames(3);
    EXPECT_FLOAT_EQ(gate->limits.max, 0.0f) << "locked: the bed no longer moves it";
}

TEST_F(WorkMachines, EachMachineIsBoardedAndLeftAndShowsItsTaskAsOftenAsItShould) {
    struct Case {
        const char* name;
        const char* task;
        bool everyEntry;
    } cases[] = {{"Forklift", "Put the goods on the shelf", false},
                 {"WheelLoader", "Shovel the rock and put it in the truck", false},
                 {"DumpTruck", "Unload the stones in the iron box marked on the map", true}};
    for (const Case& c : cases) {
        auto* m = Find<MachineControl>(c.name);
        ASSERT_TRUE(m) << c.name;
        for (int entry = 0; entry < 2; ++entry) {
            GetIn(m);
            engine->RunFrames(2);
            // The forklift and the loader are to give 1 notice and then 0, the dump truck 1 and
            // then 1.
            const bool expected = entry == 0 || c.everyEntry;
            EXPECT_EQ(Notices(c.task), expected ? 1 : 0) << c.name << " entry " << entry;
            Hud()->GetComponent<InputSystem>()->EnterMachineMode();
            EXPECT_TRUE(m->InMachineMode);
            // Work mode is not ended separately: getting out must do that too.
            GetOut();
            EXPECT_FALSE(Hud()->PlayerSet->IsInCar);
            EXPECT_FALSE(m->InMachineMode) << c.name;
            EXPECT_FALSE(Hud()->MachineButton->gameObject()->activeSelf());
            // Without this wait the first entry's notice could still be on screen and be counted
            // for the second.
            engine->RunSeconds(3.5);  // the notice goes
        }
    }
}

// A canvas object's rectangle on the screen: min and max corners.
std::pair<glm::vec2, glm::vec2> ScreenBox(GameObject* go) {
    const eng::Rect r = eng::RectTransform::Of(go)->rect();
    // Two opposite corners describe the whole box only while the object is not tilted on the
    // screen. The min and max below put them in order whichever way round they come out.
    const glm::vec3 a = go->transform()->TransformPoint({r.x, r.y, 0});
    const glm::vec3 b = go->transform()->TransformPoint({r.x + r.width, r.y + r.height, 0});
    return {glm::min(glm::vec2(a), glm::vec2(b)), glm::max(glm::vec2(a), glm::vec2(b))};
}

bool Overlap(GameObject* a, GameObject* b) {
    const auto [a0, a1] = ScreenBox(a);
    const auto [b0, b1] = ScreenBox(b);
    // The comparisons are strict, so boxes that merely touch do not overlap: with one from 0 to 10
    // and the other from 10 to 20, 10 < 10 fails.
    return a0.x < b1.x && b0.x < a1.x && a0.y < b1.y && b0.y < a1.y;
}

TEST_F(WorkMachines, InWorkModeTheDirectionSignShowsWhichWayWDrivesAndTogglingTurnsBoth) {
    InputSystem* input = Input();
    for (const char* name : {"WheelLoader", "DumpTruck"}) {
        auto* m = Find<MachineControl>(name);
        input->inputType = InputSystem::InputType::Keyboard;
        GetIn(m);
        // The flag has to be false here for the toggle to give the reversed state the first pass
        // below expects. For the second machine that holds because JoystickEnd cleared it at the
        // end of the first one's turn.
        input->ToggleReversing();  // set while driving, it carries into work mode
        input->EnterMachineMode();
        engine->RunFrames(2);
        eng::Image* sign = input->reverseImage.get();
        ASSERT_TRUE(sign && sign->sprite);
        EXPECT_TRUE(sign->gameObject()->activeInHierarchy()) << name << ": shown in work mode";
        for (auto& stick : Hud()->JoySticks) {
            if (stick->activeInHierarchy()) {
                EXPECT_FALSE(Overlap(sign->gameObject(), stick.get())) << stick->name;
            }
        }
        for (bool reversed : {true, false}) {
            SCOPED_TRACE(testing::Message() << name << (reversed ? " reversed" : " forward"));
            EXPECT_EQ(input->reversing, reversed);
            EXPECT_EQ(sign->sprite->label, reversed ? "Reverse" : "Forward");
            const glm::vec3 from = m->transform()->position();
            eng::ScriptedInput::KeyDown("w");
            engine->RunSeconds(1.5);
            eng::ScriptedInput::KeyUp("w");
            const float along = glm::dot(m->transform()->position() - from, m->transform()->forward());
            // Distance is measured along the machine's own forward, so it is negative when
            // reversed and the sign is flipped before comparing.
            EXPECT_GT(reversed ? -along : along, 0.3f) << "driven " << along;
            // The next pass takes a new starting point, and speed left over from this one would
            // count against its direction.
            eng::ScriptedInput::KeyDown("s");  // brakes to a stop
            engine->RunSeconds(2.0);
            eng::ScriptedInput::KeyUp("s");
            // A tap on the sign turns it and the way W drives.
            auto* button = sign->GetComponent<DriveButton>();
            // The tap flips the flag after both passes: reversed to forward for the second, then
            // back to reversed, which the stick section starts from.
            button->Press();
            button->Release();
            engine->RunFrames(1);
        }
        // On the touch stick the sign follows the way the stick drives.
        input->inputType = InputSystem::InputType::Mobile;
        auto* car = m->GetComponent<WorkCarControl>();
        car->JoystickUpdate(0.0f, -1.0f);
        // The second call is needed because the flag follows one update late. As the taps left it
        // set, the change to Forward after JoystickEnd is the part that shows the sign following
        // the stick.
        car->JoystickUpdate(0.0f, -1.0f);
        engine->RunFrames(1);
        EXPECT_EQ(sign->sprite->label, "Reverse") << name;
        car->JoystickEnd();
        engine->RunFrames(1);
        EXPECT_EQ(sign->sprite->label, "Forward") << name;
        GetOut();
        EXPECT_FALSE(sign->gameObject()->activeInHierarchy()) << "on foot there is nothing to drive";
        engine->RunSeconds(3.5);  // the task notice goes
    }
}

}  // namespace

namespace {

// At work on the excavator, standing and sideways, the boom, the stick and
// the bucket as they rest lie in the view below the HUD's top buttons.
TEST_F(WorkMachines, TheExcavatorsWorkViewShowsItsArmBelowTheTopButtons) {
    auto* digger = Find<ExcavatorController>("Excavator");
    PlayerMove* pet = Hud()->PlayerSet.get();
    pet->transform()->SetPosition({17.0f, 0.05f, 2});
    engine->RunFrames(5);
    eng::Prefs::SetInt("Excavator", 1);
    Hud()->EnterCar();
    ASSERT_TRUE(digger->InMachineMode);
    for (auto turn : {eng::ScreenOrientation::LandscapeLeft, eng::ScreenOrientation::Portrait}) {
        ASSERT_TRUE(eng::Screen::TurnDevice(turn));
        engine->RunSeconds(2.0);
        // Screen y grows upward, so the lower edge of the top buttons' box is the limit the arm
        // must stay under. It is read again after each turn because the layout changes with the
        // orientation.
        const float topStrip = ScreenBox(Hud()->Machine_UI.get()).first.y;
        eng::Camera* cam = eng::Camera::main();
        for (const char* part : {"Turntable/Upper/BoomPivot/Boom", "Turntable/Upper/BoomPivot/StickPivot/Stick",
                                 "Turntable/Upper/BoomPivot/StickPivot/BucketPivot/Bucket"}) {
            eng::Transform* t = digger->transform()->Find(part);
            ASSERT_TRUE(t) << part;
            // The two ends of the part along its local z axis, half a unit either way from its
            // middle.
            for (float end : {-0.5f, 0.5f}) {
                const glm::vec3 p = cam->WorldToScreenPoint(t->TransformPoint({0, 0, end}));
                // A point behind the camera can also give x and y within the screen, so depth is
                // checked as well.
                EXPECT_GT(p.z, 0.0f);
                EXPECT_TRUE(p.x > 0 && p.x < eng::Screen::width()) << part;
                EXPECT_TRUE(p.y > 0 && p.y < topStrip) << part;
            }
        }
    }
}

}  // namespace
