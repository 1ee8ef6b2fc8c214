/*
 * Drives small timed widgets frame by frame: a button that grows into use, a logo that fades in
 * and opens a scene, and a rising points label that scales the total. The first three tests build
 * bare objects and set the fields before time runs; the last loads the race scene and checks that
 * its game over starts the label and the button together. Each check is placed just before or
 * after a moment when a widget should change.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scenes/scenes.h"
#include "engine/ui/selectable.h"
#include "game/minigames/action/rocket/block_race.h"
#include "game/minigames/action/rocket/scene_widgets.h"
#include "tests/support/engine_fixture.h"

namespace Rocket {
namespace {

using eng::GameObject;

class RocketWidgetsTest : public EngineTest {};

TEST_F(RocketWidgetsTest, AButtonGrowsIntoUseOnlyAfterItsTransitionStarts) {
    GameObject* go = GameObject::Create("Grow");
    auto* button = go->AddComponent<eng::Button>();
    auto* grow = go->AddComponent<ActivateButtonAfterTime>();
    // The object's own scale is 1 and the start value is 0, so a widget that applied initialScale
    // too early would be noticed below.
    grow->initialScale = {0.0f, 0.0f, 0.0f};
    grow->finalScale = {2.0f, 2.0f, 2.0f};
    grow->timeToActivate = 1.0f;
    engine->RunSeconds(1.5);
    EXPECT_FALSE(button->interactable) << "switched off until started";
    EXPECT_EQ(go->transform()->localScale().x, 1.0f) << "untouched before the start";

    grow->StartTransition();
    engine->RunSeconds(0.5);
    EXPECT_FALSE(button->interactable);
    // Half of the one second from scale 0 to 2 gives 1.0; the tolerance allows for frame steps.
    EXPECT_NEAR(go->transform()->localScale().x, 1.0f, 0.1f) << "halfway";
    engine->RunSeconds(0.6);
    EXPECT_TRUE(button->interactable);
    EXPECT_EQ(go->transform()->localScale().x, 2.0f) << "the last frame sets the final scale";
}

TEST_F(RocketWidgetsTest, ALogoFadesInOverTwoSecondsThenOpensItsScene) {
    GameObject* go = GameObject::Create("Logo");
    auto* sprite = go->AddComponent<eng::SpriteRenderer>();
    sprite->color = {1.0f, 0.5f, 0.0f, 0.0f};
    auto* logo = go->AddComponent<LogoAppears>();
    logo->loadScene = "GameRocketRace";
    logo->timeToLoad = 1.0f;
    // The fade lasts two seconds whatever timeToLoad is, so after one second alpha is near 0.5.
    engine->RunSeconds(1.0);
    EXPECT_NEAR(sprite->color.a, 0.5f, 0.05f);
    EXPECT_EQ(sprite->color.g, 0.5f) << "only the alpha changes";
    EXPECT_FALSE(logo->finished);
    engine->RunSeconds(1.1);
    EXPECT_TRUE(logo->finished);
    EXPECT_EQ(sprite->color.a, 1.0f);
    // timeToLoad counts from the end of the fade, not from the start. At 2.1 s the scene must not
    // be open yet; it is due at 2 + 1 = 3 s and checked at 3.2 s.
    EXPECT_NE(eng::SceneManager::GetActiveScene().name, "GameRocketRace");
    engine->RunSeconds(1.1);
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "GameRocketRace");
}

TEST_F(RocketWidgetsTest, FloatingPointsScaleTheTotalByWholeEightiethsAtLeastTwice) {
    struct Case {
        int points;
        float scale;
    };
    // The scale is the whole part of points / 80, but at least 2: 239 gives 2, 240 gives 3, 415
    // gives 5, and 0 is raised to 2.
    for (const Case& c : {Case{0, 2.0f}, Case{239, 2.0f}, Case{240, 3.0f}, Case{415, 5.0f}}) {
        SCOPED_TRACE(c.points);
        // The total is created before the first step, in which the label scales it. Only its name
        // tells the label which object to use.
        GameObject* total = GameObject::Create("TotalScore");
        GameObject* go = GameObject::Create("Points");
        auto* text = go->AddComponent<TextBehavior>();
        text->points = c.points;
        text->upVelocity = 0.25f;
        engine->Step();
        EXPECT_EQ(total->transform()->localScale(), glm::vec3(c.scale));
        const float y = go->transform()->position().y;
        engine->RunFrames(4);
        // The velocity is applied per frame and not per second: 4 frames of 0.25 make 1.0.
        EXPECT_NEAR(go->transform()->position().y - y, 1.0f, 1e-4f) << "a step a frame";
        // Both objects go before the next row, and the step carries out the removal, so the next
        // label cannot find the old total.
        eng::Destroy(total);
        text->EndText();
        engine->Step();
    }
}

TEST_F(RocketWidgetsTest, TheRaceEndsWithItsPointsRisingAndItsButtonsGrowingIn) {
    LoadScene("GameRocketRace");
    engine->Step();
    auto* manager = eng::FindObjectOfType<BlockManager>();
    auto* hud = eng::FindObjectOfType<RaceHUD>();
    ASSERT_TRUE(manager && hud);
    manager->currentPoints = 7;
    // The points must be set before this call, since the label it creates takes its number from
    // them.
    manager->OnGameOver();
    engine->Step();
    auto* points = eng::FindObjectOfType<TextBehavior>();
    ASSERT_NE(points, nullptr);
    EXPECT_EQ(points->points, 7);
    GameObject* again = GameObject::Find("AgainButton");
    ASSERT_NE(again, nullptr);
    EXPECT_FALSE(again->GetComponent<eng::Button>()->interactable);
    engine->RunSeconds(1.0);
    EXPECT_TRUE(again->GetComponent<eng::Button>()->interactable);
    engine->RunSeconds(2.0);
    EXPECT_EQ(eng::FindObjectOfType<TextBehavior>(), nullptr) << "gone at the end of its show";
}

}  // namespace
}  // namespace Rocket
