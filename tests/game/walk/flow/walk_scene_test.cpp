// The walk scene as the player meets it: loaded from its loader, walked
// with the stick, turned, paused and left for the home.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/scenes/scenes.h"
#include "game/walk/flow/ui_walk_scene.h"
#include "game/walk/pet/player_move.h"
#include "tests/support/engine_fixture.h"

namespace {

class WalkSceneTest : public EngineTest {};

TEST_F(WalkSceneTest, Debug) {
    LoadScene("WalkScene");
    engine->RunFrames(30);
    auto* walker = eng::FindObjectOfType<PlayerMove>();
    ASSERT_TRUE(walker);
    auto p = walker->transform()->position();
    auto c = eng::Camera::main()->transform()->position();
    for (auto* r : eng::FindObjectsOfType<eng::Transform>()) {
        auto q = r->position();
        if (r->gameObject()->name.find("Look") != std::string::npos || r->gameObject()->name == "Model")
            printf("%s %f %f %f\n", r->gameObject()->name.c_str(), q.x, q.y, q.z);
    }
    printf("walker %f %f %f cam %f %f %f\n", p.x, p.y, p.z, c.x, c.y, c.z);
}

}  // namespace
