// The work machines at their work in the walk: the forklift lifts and
// carries the crate on its pallet, the wheel loader scoops and carries a
// rock, the dump truck carries its rocks and tips them into the dumpster.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/rig/follow_camera.h"
#include "engine/store/store.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "game/core/state/player_prefs_key.h"
#include "game/walk/flow/ui_walk_scene.h"
#include "game/walk/machines/input_system.h"
#include "game/walk/machines/work_cars.h"
#include "game/walk/pet/player_move.h"
#include "game/walk/tasks/spawn_manager.h"
#include "game/walk/tasks/task_volumes.h"
#include "scenes/placeholder_shapes.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::GameObject;

class WorkMachinesAtWork : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("WalkScene");
        engine->RunFrames(3);
        ASSERT_TRUE(UIWalkScene::Instance);
    }
    static UIWalkScene* Hud() { return UIWalkScene::Instance.get(); }
    static InputSystem* Input() { return Hud()->GetComponent<InputSystem>(); }
    template <class T>
    static T* Find(const char* name) {
        GameObject* go = GameObject::Find(name);
        return go ? go->GetComponent<T>() : nullptr;
    }
    static glm::vec3 At(const char* name) { return GameObject::Find(name)->transform()->position(); }
    // Seats the pet and drives with the touch input, as the work-mode stick does.
    void GetIn(MachineControl* m) {
        Hud()->ShowEnterButton(m);
        Hud()->EnterCar();
        ASSERT_TRUE(Hud()->PlayerSet->IsInCar);
        Input()->inputType = InputSystem::InputType::Mobile;
        Input()->EnterMachineMode();
    }
    // Holds a stick for so many frames.
    template <class Fn>
    void Hold(int frames, Fn stick) {
        for (int i = 0; i < frames; ++i) {
            stick();
            engine->RunFrames(1);
        }
    }
    void Drive(WorkCarControl* m, float y, int frames) {
        Hold(frames, [&] { m->JoystickUpdate(0.0f, y); });
        m->JoystickEnd();
    }
    // The lowest point of a part's world box.
    static float Bottom(const char* path) {
        GameObject* go = GameObject::Find(path);
        eng::Transform* t = go->transform();
        float lo = 1e9f;
        for (float x : {-0.5f, 0.5f})
            for (float y : {-0.5f, 0.5f})
                for (float z : {-0.5f, 0.5f}) lo = std::min(lo, t->TransformPoint({x, y, z}).y);
        return lo;
    }
};

TEST_F(WorkMachinesAtWork, EachTaskNoticeShowsWholeAndTheCameraLooksPastParkedMachines) {
    for (const char* name : {"Forklift", "WheelLoader", "DumpTruck"}) {
        auto* m = Find<MachineControl>(name);
        GetIn(m);
        engine->RunFrames(2);
        int shown = 0;
        for (eng::Transform* pop : SpawnManager::Instance->PickUps->children()) {
            eng::Transform* d = pop->Find("Description/Text");
            if (!pop->gameObject()->activeInHierarchy() || !d) continue;
            auto* text = d->gameObject()->GetComponent<eng::Text>();
            const eng::Rect box = eng::RectTransform::Of(d->gameObject())->rect();
            EXPECT_LE(text->preferredSize().y, box.height) << name << ": " << text->text;
            EXPECT_LE(box.width, 480.0f) << name;
            ++shown;
        }
        EXPECT_EQ(shown, 1) << name;
        auto* camera = Input()->CameraSet.get();
        EXPECT_EQ(camera->ignoreTags, std::vector<std::string>{"Car"});
        Hud()->GetOffCar();
        EXPECT_EQ(camera->ignoreTags, std::vector<std::string>{"Player"});
        engine->RunSeconds(3.5);
    }
}

// Parked machines (and their loose tailgate), the truck's load and the
// crate stand between the driving camera and the car without pulling it in;
// a wall there does.
TEST_F(WorkMachinesAtWork, TheDrivingCameraLooksThroughMachinesAndLoadsButNotWalls) {
    Hud()->ShowEnterButton(Find<MachineControl>("Car"));
    Hud()->EnterCar();
    engine->RunFrames(2);
    eng::FollowCamera* camera = Input()->CameraSet.get();
    camera->avoidObstacles = false;
    const glm::vec3 between = (camera->LookPoint() + camera->DesiredPosition()) / 2.0f;
    camera->avoidObstacles = true;
    GameObject* wall = placeholder::Shape(nullptr, eng::PrimitiveType::Cube, "TestWall", between + glm::vec3(0, 30, 0),
                             glm::vec3(3.0f), eng::Color::white);
    wall->AddComponent<eng::BoxCollider>();
    for (const char* name : {"Forklift", "Helicopter", "TruckTailgate", "Crate", "Rock in truck 1", "TestWall"}) {
        SCOPED_TRACE(name);
        GameObject* thing = GameObject::Find(name);
        ASSERT_TRUE(thing);
        if (auto* body = thing->GetComponent<eng::Rigidbody>()) body->isKinematic = true;
        const glm::vec3 was = thing->transform()->position();
        thing->transform()->SetPosition(between);
        engine->RunFrames(1);
        camera->avoidObstacles = false;
        const glm::vec3 wanted = camera->DesiredPosition();
        camera->avoidObstacles = true;
        const float pulledIn = glm::distance(camera->DesiredPosition(), wanted);
        if (thing == wall)
            EXPECT_GT(pulledIn, 1.0f);
        else
            EXPECT_LT(pulledIn, 1e-3f);
        thing->transform()->SetPosition(was);
    }
}

TEST_F(WorkMachinesAtWork, AtWorkEachWheeledMachineCanStillBeDrivenByItsStick) {
    for (const char* name : {"Forklift", "WheelLoader", "DumpTruck"}) {
        GetIn(Find<MachineControl>(name));
        engine->RunFrames(1);
        int drive = 0;
        for (auto& stick : Hud()->JoySticks)
            if (stick->name == "Joystick" && stick->activeSelf()) ++drive;
        EXPECT_EQ(drive, 1) << name;
        Hud()->GetOffCar();
        engine->RunFrames(1);
    }
}

// Moves a resting body (and what rests on it) to a place on the ground in
// the machine's frame.
void PlaceBefore(eng::Transform* machine, std::vector<GameObject*> load, glm::vec3 local) {
    const glm::vec3 base = load[0]->transform()->position();
    glm::vec3 to = machine->TransformPoint(local);
    to.y = base.y;
    for (GameObject* go : load) {
        go->transform()->SetPosition(go->transform()->position() - base + to);
        go->transform()->SetRotation(machine->rotation());
    }
}

TEST_F(WorkMachinesAtWork, TheForkliftSlidesUnderTheCrateLiftsItCarriesItAndSetsItDownToBePaid) {
    auto* lift = Find<ForkliftControl>("Forklift");
    GameObject* crate = GameObject::Find("Crate");
    ASSERT_TRUE(lift && crate);
    engine->RunSeconds(1.0);
    EXPECT_LT(Bottom("Forklift/Mast/Fork/Tine"), 0.1f) << "the tines rest at the ground";
    // Driven at from a little off the middle: the tines still pass between the feet.
    PlaceBefore(lift->transform(), {crate}, {0.15f, 0, 4.5f});
    GetIn(lift);
    Drive(lift, 1.0f, 150);
    engine->RunSeconds(1.0);
    const float onGround = crate->transform()->position().y;
    Hold(120, [&] { lift->Joystick2Update(0.0f, 1.0f); });
    engine->RunSeconds(0.5);
    EXPECT_GT(crate->transform()->position().y, onGround + 0.6f) << "the crate goes up with the fork";
    const glm::vec3 from = crate->transform()->position();
    Drive(lift, -1.0f, 90);
    engine->RunSeconds(1.0);
    EXPECT_GT(glm::distance(crate->transform()->position(), from), 1.0f) << "the crate is carried";
    EXPECT_GT(crate->transform()->position().y, onGround + 0.6f) << "and stays on the fork";

    // Set down on the mark, it pays once.
    auto* place = Find<PlaceControl>("Place");
    ASSERT_TRUE(place);
    const glm::vec3 at = crate->transform()->position();
    place->transform()->SetPosition({at.x, 0, at.z});
    const int coins = PlayerPrefsKey::GetGameCoins();
    Hold(120, [&] { lift->Joystick2Update(0.0f, -1.0f); });
    engine->RunSeconds(1.0);
    EXPECT_TRUE(place->HaveEnter);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins + PlaceControl::kReward);
}

TEST_F(WorkMachinesAtWork, AtFullThrottleTheForkliftStillGetsItsTinesUnderTheCrate) {
    auto* lift = Find<ForkliftControl>("Forklift");
    GameObject* crate = GameObject::Find("Crate");
    engine->RunSeconds(1.0);
    PlaceBefore(lift->transform(), {crate}, {0, 0, 5.5f});
    GetIn(lift);
    const float onGround = crate->transform()->position().y;
    Hold(45, [&] { Input()->motorInput = 1.0f; });  // the keys' full throttle
    Input()->motorInput = 0.0f;
    Input()->Brake(true);
    engine->RunSeconds(1.5);
    Hold(120, [&] { lift->Joystick2Update(0.0f, 1.0f); });
    engine->RunSeconds(0.5);
    EXPECT_GT(crate->transform()->position().y, onGround + 0.6f);
}

TEST_F(WorkMachinesAtWork, TheForkliftLiftsTheCrateMetCornerOn) {
    auto* lift = Find<ForkliftControl>("Forklift");
    GameObject* crate = GameObject::Find("Crate");
    engine->RunSeconds(1.0);
    PlaceBefore(lift->transform(), {crate}, {0, 0, 5.0f});
    crate->transform()->SetRotation(lift->transform()->rotation() * glm::angleAxis(glm::radians(45.0f), glm::vec3(0, 1, 0)));
    GetIn(lift);
    const float onGround = crate->transform()->position().y;
    Drive(lift, 1.0f, 150);
    engine->RunSeconds(1.0);
    Hold(120, [&] { lift->Joystick2Update(0.0f, 1.0f); });
    engine->RunSeconds(0.5);
    EXPECT_GT(crate->transform()->position().y, onGround + 0.6f);
}

TEST_F(WorkMachinesAtWork, ThePetWalkingIntoTheCratePushesIt) {
    GameObject* crate = GameObject::Find("Crate");
    PlayerMove* pet = Hud()->PlayerSet.get();
    ASSERT_TRUE(crate && pet);
    const glm::vec3 at = crate->transform()->position();
    pet->transform()->SetPosition(at + glm::vec3(0, 0.05f, -2.0f));
    pet->transform()->SetRotation(glm::quat(1, 0, 0, 0));  // facing the crate
    engine->RunSeconds(0.5);
    eng::ScriptedInput::KeyDown("w");
    engine->RunSeconds(2.0);
    eng::ScriptedInput::KeyUp("w");
    EXPECT_GT(crate->transform()->position().z - at.z, 1.0f);
}

// A player's approach to the crate: started so far off its middle and so
// far turned from its face, steering at a point beside its middle (the
// player's misjudgement) with the work stick (a third of the throttle,
// steering in proportion) or the keys (full throttle until near, full lock
// or none).
struct Approach {
    float offset;  // metres to the side of the crate's middle at the start
    float turned;  // degrees between the forklift's heading and the crate's face
    float aimedOff;  // metres beside the middle the player steers at
    bool keys;
};

void PrintTo(const Approach& a, std::ostream* os) {
    *os << a.offset << " m off, " << a.turned << " deg turned, aimed " << a.aimedOff << " m off, "
        << (a.keys ? "keys" : "stick");
}

class ForkliftCurveApproach : public WorkMachinesAtWork, public testing::WithParamInterface<Approach> {};

// A world point in the fork's frame as the physics has the forklift: the
// driver steers by where the machine is, not by where it is drawn between
// physics steps.
glm::vec3 InSteppedFork(const eng::Transform* fork, const eng::Rigidbody* body, const glm::vec3& world) {
    const glm::mat4 stepped = glm::translate(glm::mat4(1.0f), body->position()) * glm::mat4_cast(body->rotation()) *
                              glm::scale(glm::mat4(1.0f), body->transform()->lossyScale());
    const glm::mat4 forkToWorld = stepped * glm::inverse(body->transform()->localToWorldMatrix()) * fork->localToWorldMatrix();
    return glm::vec3(glm::inverse(forkToWorld) * glm::vec4(world, 1.0f));
}

// How far the crate leans from upright, in degrees.
float Tilt(const GameObject* crate) {
    const glm::vec3 up = crate->transform()->up();
    return glm::degrees(std::acos(std::clamp(up.y, -1.0f, 1.0f)));
}

TEST_P(ForkliftCurveApproach, SteeredInOnACurveTheCrateRidesLevelOnBothTines) {
    const Approach a = GetParam();
    auto* lift = Find<ForkliftControl>("Forklift");
    GameObject* crate = GameObject::Find("Crate");
    eng::Transform* fork = GameObject::Find("Forklift/Mast/Fork")->transform();
    eng::Transform* tine = GameObject::Find("Forklift/Mast/Fork/Tine")->transform();
    const float forkHalfWidth = std::fabs(tine->localPosition().x) + tine->localScale().x / 2;  // out to a tine's outer edge
    engine->RunSeconds(1.0);
    PlaceBefore(lift->transform(), {crate}, {a.offset, 0, 7.0f});
    crate->transform()->SetRotation(lift->transform()->rotation() *
                                    glm::angleAxis(glm::radians(a.turned), glm::vec3(0, 1, 0)));
    GetIn(lift);
    const float onGround = crate->transform()->position().y;
    const auto* box = crate->GetComponent<eng::BoxCollider>();
    const float under = box->size.z / 2 + 0.2f;  // its middle from the carriage, once the tines are under it
    // Steered until the tips are about a metre from the crate, then straight
    // on (the fork hides the feet), braking once the tines are under it.
    InputSystem* input = Input();
    const auto* liftBody = lift->GetComponent<eng::Rigidbody>();
    for (int i = 0; i < 600; ++i) {
        const glm::vec3 to = InSteppedFork(fork, liftBody, crate->transform()->position());
        if (to.z < under) break;
        const glm::vec3 aim = InSteppedFork(fork, liftBody, crate->transform()->TransformPoint({a.aimedOff, 0, 0}));
        const float bearing = glm::degrees(std::atan2(aim.x, aim.z));
        float steer = 0.0f;
        if (to.z > under + 2.4f)
            steer = a.keys ? (bearing > 3.0f ? 1.0f : bearing < -3.0f ? -1.0f : 0.0f)
                           : std::clamp(bearing / 10.0f, -1.0f, 1.0f);
        if (a.keys) {
            input->motorInput = to.z > under + 2.6f ? 1.0f : 0.0f;
            input->steerInput = steer;
        } else {
            lift->JoystickUpdate(steer, 1.0f);
        }
        engine->RunFrames(1);
    }
    lift->JoystickEnd();
    input->Brake(true);
    engine->RunSeconds(1.0);
    input->Brake(false);
    Hold(120, [&] { lift->Joystick2Update(0.0f, 1.0f); });
    Hold(60, [&] { lift->Joystick2Update(1.0f, 0.0f); });  // the mast back
    engine->RunSeconds(0.5);
    EXPECT_GT(crate->transform()->position().y, onGround + 0.6f) << "the crate goes up with the fork";
    const glm::vec3 from = crate->transform()->position();
    Drive(lift, -1.0f, 120);
    engine->RunSeconds(1.0);
    EXPECT_GT(glm::distance(crate->transform()->position(), from), 1.0f) << "the crate is carried";
    EXPECT_GT(crate->transform()->position().y, onGround + 0.6f) << "and stays on the fork";
    EXPECT_LT(Tilt(crate), 10.0f) << "it rides level";
    const glm::vec3 middle = fork->InverseTransformPoint(crate->transform()->TransformPoint(box->center));
    EXPECT_LT(std::fabs(middle.x), forkHalfWidth) << "its middle over the fork: level, it rests on both tines";
}

INSTANTIATE_TEST_SUITE_P(OffsetsAndAngles, ForkliftCurveApproach,
                         testing::ValuesIn(std::vector<Approach>{
                             {0.5f, 0.0f, 0.0f, false},    {-0.5f, 0.0f, 0.0f, false},  {0.0f, 15.0f, 0.0f, false},
                             {0.5f, 15.0f, 0.0f, false},   {-0.5f, 15.0f, 0.0f, false}, {0.5f, -15.0f, 0.0f, false},
                             {0.5f, 0.0f, 0.3f, false},    {-0.5f, 15.0f, -0.3f, false}, {0.0f, -15.0f, 0.4f, false},
                             {0.5f, 0.0f, 0.0f, true},     {0.0f, 15.0f, 0.0f, true},   {0.5f, -15.0f, 0.0f, true},
                             {-0.5f, 15.0f, 0.0f, true},   {0.5f, 10.0f, 0.1f, true},   {-0.3f, -15.0f, -0.25f, true}}));

TEST_F(WorkMachinesAtWork, TheWheelLoaderScoopsARockLiftsItAndTipsItOut) {
    auto* loader = Find<WheelLoaderControl>("WheelLoader");
    GameObject* rock = GameObject::Find("Rock 1");
    ASSERT_TRUE(loader && rock);
    engine->RunSeconds(1.0);
    EXPECT_LT(Bottom("WheelLoader/LoaderArms/BucketLevel/LoaderBucket/BucketFloor"), 0.12f) << "the bucket scrapes the ground";
    PlaceBefore(loader->transform(), {rock}, {0, 0, 4.2f});
    GetIn(loader);
    Hold(100, [&] { loader->Joystick2Update(1.0f, 0.0f); });  // lip down
    Drive(loader, 1.0f, 160);
    Hold(100, [&] { loader->Joystick2Update(-1.0f, 0.0f); });  // curled back
    engine->RunSeconds(0.5);
    Hold(200, [&] { loader->Joystick2Update(0.0f, 1.0f); });
    engine->RunSeconds(1.0);
    EXPECT_GT(rock->transform()->position().y, 2.2f) << "the rock rides up in the bucket";
    Hold(200, [&] { loader->Joystick2Update(1.0f, 0.0f); });
    engine->RunSeconds(2.0);
    EXPECT_LT(rock->transform()->position().y, 1.0f) << "tipping the bucket drops the rock";
}

int RocksAbove(float y) {
    int n = 0;
    for (int i = 1; i <= 12; ++i)
        if (GameObject* r = GameObject::Find("Rock in truck " + std::to_string(i)); r && r->transform()->position().y > y)
            ++n;
    return n;
}

TEST_F(WorkMachinesAtWork, TheDumpTruckCarriesItsRocksAndTipsThemIntoTheDumpsterWhichPays) {
    auto* truck = Find<TruckControl>("DumpTruck");
    auto* dumpster = Find<DumpsterControl>("Dumpster");
    ASSERT_TRUE(truck && dumpster);
    EXPECT_EQ(RocksAbove(1.5f), 12);
    Hud()->ShowEnterButton(truck);
    Hud()->EnterCar();
    engine->RunSeconds(1.5);
    EXPECT_GT(glm::distance(Input()->CameraSet->transform()->position(), truck->transform()->position()), 9.0f)
        << "the load on the bed does not pull the driving camera in";
    Input()->inputType = InputSystem::InputType::Mobile;
    Input()->EnterMachineMode();
    Drive(truck, 1.0f, 180);
    Input()->Brake(true);
    engine->RunSeconds(2.0);
    Input()->Brake(false);
    EXPECT_EQ(RocksAbove(1.5f), 12) << "the load stays on while driving and braking";

    // Over the dumpster the load on the bed is not counted; behind it the
    // tipped rocks are.
    eng::Transform* t = truck->transform();
    glm::vec3 under = t->position();
    dumpster->transform()->SetPosition({under.x, 0, under.z});
    engine->RunSeconds(0.5);
    EXPECT_EQ(dumpster->RockNumber, 0);
    const glm::vec3 behind = t->TransformPoint({0, 0, -5.0f});
    dumpster->transform()->SetPosition({behind.x, 0, behind.z});
    const int coins = PlayerPrefsKey::GetGameCoins();
    Hold(220, [&] { truck->PutterUpdate(1.0f); });
    engine->RunSeconds(6.0);
    EXPECT_LE(RocksAbove(1.5f), 2) << "the raised bed empties";
    EXPECT_GE(dumpster->RockNumber, 10);
    EXPECT_TRUE(dumpster->HaveEnter);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), coins + DumpsterControl::kReward);
}

}  // namespace
