// The running games' HUD numbers read on a bar of their own: the world
// moving under them (trees, gems, platforms, coins) never shows behind them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/frame_diff.h"

namespace {

using frame_diff::Box;

struct RunScene {
    const char* scene;
    const char* hud;  // the object holding the numbers
};

class RunHudLayout : public EngineTest, public ::testing::WithParamInterface<RunScene> {};

TEST_P(RunHudLayout, NoWorldPixelBehindTheNumbers) {
    LoadScene(GetParam().scene);
    engine->RunFrames(30);
    eng::GameObject* root = eng::GameObject::Find("UI Root");
    ASSERT_NE(root, nullptr);
    eng::Transform* hudAt = root->transform()->Find(GetParam().hud);
    ASSERT_NE(hudAt, nullptr);
    eng::GameObject* hud = hudAt->gameObject();
    hud->SetActive(true);
    engine->Step();
    std::vector<eng::GameObject*> numbers;
    for (const char* name : {"Score", "Best", "Coins"}) {
        eng::Transform* t = hud->transform()->Find(name);
        ASSERT_NE(t, nullptr) << name;
        numbers.push_back(t->gameObject());
    }
    const Box box = frame_diff::Drawn(numbers);
    ASSERT_FALSE(box.empty());
    // A block filling the camera's view stands for whatever the run brings
    // behind the numbers.
    const eng::Camera* cam = eng::Camera::main();
    ASSERT_NE(cam, nullptr);
    eng::GameObject* block = eng::CreatePrimitive(eng::PrimitiveType::Cube, "Block");
    block->transform()->SetPosition(cam->transform()->position() + cam->transform()->forward() * 3.0f);
    block->transform()->SetRotation(cam->transform()->rotation());
    block->transform()->SetLocalScale(glm::vec3(20.0f, 20.0f, 0.5f));
    const frame_diff::Frame world = frame_diff::Render(std::string("run_hud_") + GetParam().scene);
    block->SetActive(false);
    const frame_diff::Frame empty = frame_diff::Render();
    ASSERT_GT(frame_diff::ChangedIn(world, empty, {0, 0, world.width - 1, world.height - 1}), 0);
    EXPECT_EQ(frame_diff::ChangedIn(world, empty, box), 0);
}

INSTANTIATE_TEST_SUITE_P(Games, RunHudLayout,
                         ::testing::Values(RunScene{"GameZigzag", "GameCanvas"}, RunScene{"GameJump", "PanelMain"}),
                         [](const auto& info) { return std::string(info.param.scene); });

}  // namespace
