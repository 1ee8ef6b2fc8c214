// The work machines' work cameras in the standing window: the working part
// and the ground it works on are seen, never hidden behind the machine's
// own body, in each of its poses.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/render/canvas2d.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/rig/follow_camera.h"
#include "engine/store/store.h"
#include "game/walk/flow/ui_walk_scene.h"
#include "game/walk/machines/excavator_controller.h"
#include "game/walk/machines/input_system.h"
#include "game/walk/machines/machine_control.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::GameObject;
using eng::Transform;

// A colour nothing in the walk wears, drawn unlit so it is found exactly.
const eng::Color kMark(1.0f, 0.0f, 1.0f);

bool Marked(const std::uint8_t* p) { return p[0] > 170 && p[2] > 170 && p[1] < 90; }

class WorkCamera : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Prefs::SetInt("OrientationTips", 1);  // the turn-your-device tip seen before
        LoadScene("WalkScene");
        engine->RunFrames(3);
        ASSERT_TRUE(UIWalkScene::Instance);
    }
    static UIWalkScene* Hud() { return UIWalkScene::Instance.get(); }
    static InputSystem* Input() { return Hud()->GetComponent<InputSystem>(); }

    MachineControl* Board(const char* name) {
        auto* m = GameObject::Find(name)->GetComponent<MachineControl>();
        eng::Prefs::SetInt(name, 1);  // a machine behind a video is already unlocked
        Hud()->ShowEnterButton(m);
        Hud()->EnterCar();
        if (!m->InMachineMode) Input()->EnterMachineMode();
        engine->RunSeconds(1.0);
        return m;
    }
    // Sets the work floats, lets the parts take the pose and the camera its place.
    void Pose(MachineControl* m, const std::map<std::string, float>& floats) {
        auto* animator = m->GetComponent<eng::Animator>();
        for (const auto& [name, value] : floats) animator->SetFloat(name, value);
        engine->RunFrames(2);
        Input()->CameraSet->Snap();
    }
    static int MarkedPixels() {
        eng::RenderSystem* rs = eng::RenderSystem::Get();
        rs->RenderFrame();
        const eng::Canvas2D& frame = rs->frame();
        const std::uint8_t* px = frame.Pixels();
        int n = 0;
        for (int i = 0; i < frame.Width() * frame.Height(); ++i) n += Marked(px + 4 * i) ? 1 : 0;
        return n;
    }
    // How many of the part's pixels are in view, and the share of them the
    // machine's other parts (but the holder it hangs on) leave uncovered; the
    // part is marked while it is measured.
    struct Sight {
        int pixels = 0;
        float share = 0.0f;
    };
    static Sight Seen(Transform* part, Transform* machine, Transform* holder = nullptr) {
        std::map<eng::MeshRenderer*, eng::MaterialPtr> own;
        for (auto* r : part->gameObject()->GetComponentsInChildren<eng::MeshRenderer>()) {
            own[r] = r->sharedMaterial();
            auto mark = eng::Material::Create(kMark);
            mark->shader = "Unlit/Color";
            r->SetSharedMaterial(mark);
        }
        Sight s;
        s.pixels = MarkedPixels();
        std::vector<eng::MeshRenderer*> body;
        for (auto* r : machine->gameObject()->GetComponentsInChildren<eng::MeshRenderer>())
            if (!own.count(r) && r->enabled() && !(holder && r->transform()->IsChildOf(holder))) body.push_back(r);
        for (auto* r : body) r->SetEnabled(false);
        const int alone = MarkedPixels();
        for (auto* r : body) r->SetEnabled(true);
        for (auto& [r, m] : own) r->SetSharedMaterial(m);
        s.share = alone > 0 ? static_cast<float>(s.pixels) / static_cast<float>(alone) : 0.0f;
        return s;
    }
    // A block on the ground so far ahead of a point of the machine.
    static GameObject* GroundAhead(Transform* machine, Transform* from, float ahead) {
        glm::vec3 at = from->position() + machine->forward() * ahead;
        at.y = 0.3f;
        GameObject* block = eng::CreatePrimitive(eng::PrimitiveType::Cube, "GroundMark");
        block->transform()->SetPosition(at);
        block->transform()->SetLocalScale(glm::vec3(0.6f));
        return block;
    }
};

// Some 0.3 % of a 540x960 frame: the part is plainly there.
constexpr int kPlainlySeen = 1500;

TEST_F(WorkCamera, TheWheelLoaderShowsItsBucketAndTheGroundBeforeItWithTheArmsDownAndUp) {
    MachineControl* loader = Board("WheelLoader");
    Transform* t = loader->transform();
    Transform* bucket = t->Find("LoaderArms/BucketLevel/LoaderBucket");
    ASSERT_TRUE(bucket);
    GameObject* ahead = GroundAhead(t, bucket, 3.0f);
    struct Case {
        const char* pose;
        float arms, tilt;
    } cases[] = {{"arms down, curled", 0, 0}, {"arms down, lip down", 0, 0.22f}, {"arms up, curled", 1, 0},
                 {"arms up, poured", 1, 1}};
    for (const Case& c : cases) {
        Pose(loader, {{"Action_1", c.arms}, {"Action_2", c.tilt}});
        const Sight s = Seen(bucket, t);
        EXPECT_GT(s.pixels, kPlainlySeen) << c.pose;
        EXPECT_GT(s.share, 0.85f) << c.pose << ": the body hides the bucket";
        if (c.arms == 0) {
            const Sight a = Seen(ahead->transform(), t);
            EXPECT_GT(a.pixels, 300) << c.pose << ": the ground before the bucket";
            EXPECT_GT(a.share, 0.85f) << c.pose;
        }
    }
}

TEST_F(WorkCamera, TheDumpTruckShowsItsBedDownAndTippedAndTheGroundBehind) {
    MachineControl* truck = Board("DumpTruck");
    Transform* t = truck->transform();
    Transform* bed = t->Find("TruckBed");
    ASSERT_TRUE(bed);
    GameObject* behind = GroundAhead(t, bed, -3.0f);
    for (float lift : {0.0f, 1.0f}) {
        Pose(truck, {{"Action_1", lift}});
        const Sight s = Seen(bed, t);
        EXPECT_GT(s.pixels, kPlainlySeen) << "bed at " << lift;
        EXPECT_GT(s.share, 0.6f) << "bed at " << lift;
        const Sight b = Seen(behind->transform(), t);
        EXPECT_GT(b.pixels, 300) << "bed at " << lift << ": where the load falls";
        EXPECT_GT(b.share, 0.85f) << "bed at " << lift;
    }
}

TEST_F(WorkCamera, TheExcavatorShowsItsBucketRaisedAndLoweredToTheGround) {
    auto* digger = Board("Excavator")->GetComponent<ExcavatorController>();
    Transform* t = digger->transform();
    Transform* bucket = t->Find("Turntable/Upper/BoomPivot/StickPivot/BucketPivot");
    ASSERT_TRUE(bucket);
    struct Case {
        bool lowered;
        float stick;
    } cases[] = {{false, 0}, {false, 1}, {true, 0}, {true, 0.5f}};
    for (const Case& c : cases) {
        Pose(digger, {{"Boom", 0}, {"StickBucket", c.stick}});
        digger->BoomValue = 0;
        digger->StickBucket = c.stick;
        // Lowered as the lever does it: until the probes under the bucket meet the ground.
        for (int i = 0; c.lowered && i < 220 && digger->CanBoomDown(); ++i) {
            digger->BoomChanged(1.0f);
            engine->RunFrames(1);
        }
        Pose(digger, {});
        // The arm it hangs on may cross it; the deck and the cab must not.
        const Sight s = Seen(bucket, t, t->Find("Turntable/Upper/BoomPivot"));
        EXPECT_GT(s.pixels, 400) << "lowered " << c.lowered << " stick " << c.stick;
        EXPECT_GT(s.share, 0.85f) << "lowered " << c.lowered << " stick " << c.stick;
    }
}

}  // namespace
