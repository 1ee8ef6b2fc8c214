#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/light.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/planar_reflection.h"
#include "engine/render/camera.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"
#include "engine/input/input.h"
#include "engine/rig/follow_camera.h"
#include "game/walk/flow/ui_walk_scene.h"
#include "game/walk/machines/input_system.h"
#include "game/walk/machines/machine_control.h"
#include "game/walk/pet/player_move.h"
#include "game/walk/water/jp_water.h"
#include "scenes/walk_pet.h"
#include "scenes/walk_world.h"
#include "tests/support/engine_fixture.h"

namespace {

class PoolTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("WalkScene");
        engine->RunSeconds(0.5);
        walker = eng::FindObjectOfType<PlayerMove>();
        pool = eng::FindObjectOfType<JPWater>();
        ASSERT_TRUE(walker && pool);
    }
    void PutWalker(glm::vec3 at) {
        walker->transform()->SetPosition(at);
        engine->RunSeconds(0.5);
    }
    PlayerMove* walker = nullptr;
    JPWater* pool = nullptr;
};

TEST_F(PoolTest, SwimmingFollowsTheWaterLevel) {
    const glm::vec3 centre = pool->transform()->position();
    PutWalker({centre.x, kPoolFloorY + 0.05f, centre.z});
    EXPECT_TRUE(walker->IsInWater);
    EXPECT_GT(pool->effectsMade, 0);  // the splash going in
    EXPECT_FALSE(pool->Effect->activeSelf());
    PutWalker({centre.x + 20, 0.05f, centre.z});
    EXPECT_FALSE(walker->IsInWater);

    // Shallow water: the surface less than 0.2 above where the pet stands.
    pool->transform()->SetPosition({centre.x, kPoolFloorY + 0.15f, centre.z});
    PutWalker({centre.x, kPoolFloorY + 0.05f, centre.z});
    EXPECT_FALSE(walker->IsInWater);
}

// The surface swells with waves (more of them the higher the quality) and
// fades to see-through where the ramp comes up under it.
TEST_F(PoolTest, WavesMoveTheSurfaceAndItsShoreFadesWhereTheWaterIsShallow) {
    auto* filter = eng::GameObject::Find("WaterSurface")->GetComponent<eng::MeshFilter>();
    ASSERT_TRUE(filter);
    const eng::MeshPtr mesh = filter->mesh();
    const std::vector<glm::vec3> earlier = mesh->vertices();
    engine->RunSeconds(0.3);
    float moved = 0.0f, highest = 0.0f;
    for (std::size_t k = 0; k < earlier.size(); ++k) {
        moved = std::max(moved, std::abs(mesh->vertices()[k].y - earlier[k].y));
        highest = std::max(highest, std::abs(mesh->vertices()[k].y));
    }
    EXPECT_GT(moved, 0.01f) << "the swell runs";
    EXPECT_LT(highest, 0.2f) << "a gentle one";

    const glm::vec3 at(3.0f, 0.0f, -2.0f);
    const glm::vec3 low = JPWater::WaveOffset(at, 1.0f, WaterQuality::Low);
    const glm::vec3 medium = JPWater::WaveOffset(at, 1.0f, WaterQuality::Medium);
    const glm::vec3 high = JPWater::WaveOffset(at, 1.0f, WaterQuality::High);
    EXPECT_NE(low, medium);
    EXPECT_NE(medium, high);
    EXPECT_LE(std::abs(low.y), 0.07f + 1e-5f) << "only the broad swell";

    // Shore: opaque over the deep middle, clear where the ramp meets the surface.
    const std::vector<eng::Color>& colors = mesh->colors();
    ASSERT_EQ(colors.size(), mesh->vertices().size());
    const glm::mat4& toWorld = filter->transform()->localToWorldMatrix();
    const glm::vec3 centre = pool->transform()->position();
    float middle = 0.0f, nearest = 1e9f, clearest = 1.0f;
    int between = 0;
    for (std::size_t k = 0; k < colors.size(); ++k) {
        const glm::vec3 w(toWorld * glm::vec4(mesh->vertices()[k], 1.0f));
        const float d = glm::length(glm::vec2(w.x - centre.x, w.z - centre.z));
        if (d < nearest) nearest = d, middle = colors[k].a;
        clearest = std::min(clearest, colors[k].a);
        between += colors[k].a > 0.05f && colors[k].a < 0.95f;
    }
    EXPECT_EQ(middle, 1.0f);
    EXPECT_LT(clearest, 0.05f);
    EXPECT_GT(between, 0) << "a soft edge, not a cut";

    // Switched off: a flat, solid surface again.
    pool->GerstnerDisplace = false;
    pool->EdgeBlend = false;
    engine->RunFrames(1);
    for (const glm::vec3& v : mesh->vertices()) EXPECT_EQ(v.y, 0.0f);
    EXPECT_TRUE(mesh->colors().empty());
}

// The surface shows the world mirrored in it: one hidden camera per viewer
// and one texture, reused frame after frame and let go when switched off.
TEST_F(PoolTest, TheSurfaceShowsAReflectionMadeOnceAndReused) {
    const glm::vec3 centre = pool->transform()->position();
    PutWalker({centre.x, 0.05f, centre.z - 12});  // on the ground south of the pool
    eng::RenderSystem::Get()->RenderFrame();
    ASSERT_TRUE(pool->m_ReflectionTexture);
    EXPECT_EQ(pool->m_ReflectionTexture->name, "__WaterReflection" + std::to_string(pool->state().serial));
    ASSERT_EQ(pool->m_ReflectionCameras.size(), 1u);
    eng::Camera* reflection = pool->m_ReflectionCameras.begin()->second.get();
    ASSERT_TRUE(reflection);
    EXPECT_FALSE(reflection->enabled());
    EXPECT_EQ(pool->WaterMaterial->GetTexture("_ReflectionTex"), pool->m_ReflectionTexture->texture());
    const eng::RenderTexturePtr first = pool->m_ReflectionTexture;
    eng::RenderSystem::Get()->RenderFrame();
    EXPECT_EQ(pool->m_ReflectionTexture, first);
    EXPECT_EQ(pool->m_ReflectionCameras.size(), 1u);
    EXPECT_FALSE(JPWater::s_InsideWater);

    pool->SetEnabled(false);
    EXPECT_FALSE(pool->m_ReflectionTexture);
    EXPECT_TRUE(pool->m_ReflectionCameras.empty());
}

// Only the reflection's pixels the surface reads are drawn, and the screen
// is the same to the byte as with the whole reflection drawn: from where the
// pet starts, beside the pool, with the pool across the screen's edge, and
// from under the surface, where the surface faces the camera.
TEST_F(PoolTest, TheReflectionIsDrawnOnlyWhereTheSurfaceReadsItAndTheScreenIsTheSame) {
    const glm::vec3 centre = pool->transform()->position();
    const glm::vec3 places[] = {walker->transform()->position(),
                                {centre.x, 0.05f, centre.z - kPoolHalfSize - 6},
                                {centre.x + kPoolHalfSize + 2, 0.05f, centre.z - kPoolHalfSize - 3}};
    eng::RenderSystem* rs = eng::RenderSystem::Get();
    auto* rig = pool->cam->GetComponent<eng::FollowCamera>();
    ASSERT_TRUE(rig);
    eng::GameObject* diver = eng::GameObject::Create("Diver");
    diver->transform()->SetPosition({centre.x, kPoolFloorY + 0.5f, centre.z + 2});
    for (int view = 0; view < 5; ++view) {
        SCOPED_TRACE(view);
        if (view < 3) {
            PutWalker(places[view]);
        } else {
            // Down by the floor, looking along it and then up at the surface.
            rig->Follow = rig->LookAt = diver->transform();
            rig->followOffset = view == 3 ? glm::vec3(0, 1, -3) : glm::vec3(0, -3, -4);
            engine->RunSeconds(1.5);
        }
        rs->RenderFrame();
        const std::vector<std::uint8_t> shown = rs->frame().ReadPixels();
        ASSERT_EQ(pool->m_ReflectionCameras.size(), 1u);
        eng::Camera* viewer = pool->m_ReflectionCameras.begin()->first;
        eng::Camera* reflection = pool->m_ReflectionCameras.begin()->second.get();
        ASSERT_TRUE(reflection->scissorRect);
        const eng::Rect cut = *reflection->scissorRect;
        if (view < 3) EXPECT_LT(cut.width * cut.height, 0.1f * pool->ReflectionSize * pool->ReflectionSize);

        // The whole reflection, then the same screen reading it.
        reflection->scissorRect.reset();
        eng::RenderPlanarReflection(*viewer, *reflection,
                                    {.point = centre,
                                     .normal = pool->transform()->up(),
                                     .clipPlaneOffset = pool->ClipPlaneOffset,
                                     .farClipPlane = viewer->farClipPlane,
                                     .cullingMask = pool->ReflectLayers & ~(1 << kWaterLayer)});
        JPWater::s_InsideWater = true;  // the surface keeps that picture
        rs->RenderFrame();
        EXPECT_TRUE(rs->frame().ReadPixels() == shown);
        if (view >= 3) {  // and there the surface does show the reflection
            reflection->targetTexture->canvas().Clear({255, 0, 255, 255});
            reflection->targetTexture->MarkRendered();
            rs->RenderFrame();
            EXPECT_FALSE(rs->frame().ReadPixels() == shown);
        }
        JPWater::s_InsideWater = false;
    }
}

// The walker floats at the surface: the pet walks down the ramp, swims with
// its head out and the camera above the water, and walks back out up the
// ramp. A camera that does go under takes the water's look and sound.
TEST_F(PoolTest, ThePetWalksDownTheRampSwimsAtTheSurfaceAndWalksBackOut) {
    ASSERT_TRUE(pool->cam && pool->enableFX);
    const float hazeDensity = pool->defaultFogDensity;
    const float rampX = kPoolCentre.x - kPoolHalfSize + 2.0f, rim = kPoolCentre.z + kPoolHalfSize;
    walker->transform()->SetEulerAngles({0, 180, 0});  // facing south, down the ramp
    PutWalker({rampX, 0.05f, rim + 3});
    eng::ScriptedInput::KeyDown("w");
    engine->RunSeconds(5.0);
    eng::ScriptedInput::KeyUp("w");
    engine->RunSeconds(1.0);
    EXPECT_TRUE(walker->IsInWater);
    const glm::vec3 swim = walker->transform()->position();
    EXPECT_LT(swim.z, rim - 6.0f) << "out over the deep water";
    EXPECT_GT(swim.y, kPoolSurfaceY - 1.2f) << "floating, not on the floor";
    EXPECT_LT(swim.y, kPoolSurfaceY);
    EXPECT_LT(pool->screenWaterY, 1.0f) << "the camera stays above the surface";
    EXPECT_EQ(eng::RenderSettings::fogDensity, hazeDensity);

    eng::ScriptedInput::KeyDown("d");  // turn about, back to the ramp
    engine->RunSeconds(1.8);
    eng::ScriptedInput::KeyUp("d");
    eng::ScriptedInput::KeyDown("w");
    for (int i = 0; i < 20 && walker->transform()->position().z < rim + 1.0f; ++i) engine->RunSeconds(0.5);
    eng::ScriptedInput::KeyUp("w");
    engine->RunSeconds(0.5);
    EXPECT_GT(walker->transform()->position().z, rim + 1.0f) << "up the ramp and out";
    EXPECT_NEAR(walker->transform()->position().y, 0.0f, 0.2f);
    EXPECT_FALSE(walker->IsInWater);

    // A camera sent down to the floor goes under.
    eng::GameObject* diver = eng::GameObject::Create("Diver");
    diver->transform()->SetPosition({kPoolCentre.x, kPoolFloorY + 0.5f, kPoolCentre.z + 2});
    auto* rig = pool->cam->GetComponent<eng::FollowCamera>();
    ASSERT_TRUE(rig);
    rig->Follow = rig->LookAt = diver->transform();
    rig->followOffset = {0, 1, -3};
    engine->RunSeconds(1.5);
    eng::AudioSource* voice = pool->cam->transform()->root()->gameObject()->GetComponent<eng::AudioSource>();
    ASSERT_TRUE(voice);
    EXPECT_GT(pool->screenWaterY, 1.0f);
    EXPECT_EQ(eng::RenderSettings::fogDensity, pool->UnderwaterDensity);
    EXPECT_EQ(pool->cam->backgroundColor, pool->underwaterColor);
    EXPECT_EQ(voice->clip(), pool->Underwater);
    EXPECT_TRUE(pool->DirectionalLight->cookie);
}

// The drivable machines carry "Pickup": one driven into the pool puts the
// pet out beside it, still remembered by the HUD.
TEST_F(PoolTest, ACarOrAWorkMachineDrivenIntoThePoolPutsThePetOut) {
    UIWalkScene* hud = UIWalkScene::Instance.get();
    ASSERT_TRUE(hud);
    auto* input = hud->GetComponent<InputSystem>();
    for (const char* name : {"Car", "Forklift"}) {
        SCOPED_TRACE(name);
        auto* machine = eng::GameObject::Find(name)->GetComponent<MachineControl>();
        ASSERT_TRUE(machine);
        EXPECT_EQ(machine->gameObject()->tag, "Pickup");
        // On the ground north of the pool, facing it.
        machine->transform()->SetPosition({kPoolCentre.x + 3, 1.0f, kPoolCentre.z + kPoolHalfSize + 5});
        machine->transform()->SetEulerAngles({0, 180, 0});
        engine->RunSeconds(0.5);
        hud->ShowEnterButton(machine);
        hud->EnterCar();
        ASSERT_TRUE(walker->IsInCar);
        input->inputType = InputSystem::InputType::Mobile;
        input->Throttle();
        for (int i = 0; i < 40 && walker->IsInCar; ++i) engine->RunSeconds(0.1);
        input->ThrottleRelease();
        EXPECT_FALSE(walker->IsInCar) << "put out in the water";
        EXPECT_TRUE(walker->IsCanControl);
        EXPECT_FALSE(hud->GetOffButton->activeSelf());
        EXPECT_EQ(hud->machineTemp.get(), machine);
        hud->GetOffCar();  // forgets the machine, as walking away would
        engine->RunSeconds(0.5);
    }
}

}  // namespace
