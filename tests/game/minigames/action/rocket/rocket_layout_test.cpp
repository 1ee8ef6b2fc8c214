// The rocket flight's start screen and upgrade shop as a player sees them:
// one rocket in view, and the shop drawn whole over the flight's HUD.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "game/minigames/action/rocket/gui_manager.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/frame_diff.h"
#include "tests/support/widget_press.h"

namespace Rocket {
namespace {

using frame_diff::Drawn;

class RocketLayoutTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        LoadScene("GameRocket");
        engine->RunFrames(60);
    }
    static eng::GameObject* Find(const char* path) {
        eng::GameObject* go = eng::GameObject::Find(path);
        EXPECT_NE(go, nullptr) << path;
        return go;
    }
    static bool DisplayShipSeen() { return !Drawn({Find("RocketShop")}).empty(); }
};

TEST_F(RocketLayoutTest, TheShopsDisplayRocketIsSeenOnlyInTheShop) {
    frame_diff::Render("rocket_start");
    EXPECT_FALSE(DisplayShipSeen()) << "a second rocket on the start screen";
    PressMiddle(*engine, "GUIManager/TapAnywhere/Box/ShopButton");
    engine->RunFrames(60);
    frame_diff::Render("rocket_shop");
    EXPECT_TRUE(DisplayShipSeen());
    // Closing the shop hides it again.
    PressMiddle(*engine, "GUIManager/Shop/BackButton");
    engine->RunFrames(60);
    EXPECT_FALSE(DisplayShipSeen());
}

TEST_F(RocketLayoutTest, TheOpenShopHidesTheFlightsHud) {
    PressMiddle(*engine, "GUIManager/TapAnywhere/Box/ShopButton");
    engine->RunFrames(90);
    for (const char* path : {"GUIManager/Height", "GUIManager/GasBar", "GUIManager/MoneyCaption", "GUIManager/Money",
                             "GUIManager/PauseButton", "GUIManager/TapAnywhere"}) {
        SCOPED_TRACE(path);
        EXPECT_TRUE(Drawn({Find(path)}).empty()) << "seen through the shop";
    }
}

}  // namespace
}  // namespace Rocket
