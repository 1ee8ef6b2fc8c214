/*
 * Plays the real zigzag scene from its start panel: driving, turning, crashing, buying a van and
 * switching the music. Open loads the scene and keeps its controller and first van, and the van
 * stands still until Unpause. The driving tests then run engine time and check where the van has
 * got to, so their numbers depend on its speed and on the first stretch of road. The panel tests
 * press widgets by object path and read back labels, colours, volume and prefs.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "engine/ui/ui_label.h"
#include "engine/ui/widget.h"
#include "game/core/state/player_prefs_key.h"
#include "game/minigames/action/zigzag/zir_game_controller.h"
#include "game/minigames/action/zigzag/zir_player.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/widget_press.h"

namespace {

class ZigzagSceneTest : public EngineTest {
protected:
    void Open() {
        LoadScene("GameZigzag");
        game = eng::FindObjectOfType<ZIRGameController>();
        ASSERT_TRUE(game);
        // The tests follow the first entry; at() throws on an empty list instead of reading past
        // its end.
        van = game->playerObjects.at(0).get();
        ASSERT_TRUE(van);
    }
    ZIRGameController* game = nullptr;
    eng::GameObject* van = nullptr;
};

TEST_F(ZigzagSceneTest, TheVanDrivesUpTheFirstStretchAndCrashesWhenItMissesTheTurn) {
    Open();
    engine->RunSeconds(1.0);
    EXPECT_EQ(van->transform()->position().z, 0.0f);  // waiting on the start panel
    game->Unpause();
    engine->RunSeconds(2.0);
    ASSERT_TRUE(van->activeSelf()) << "crashed at " << van->transform()->position().x << ", "
                                   << van->transform()->position().z;
    // About 6 units in 2 seconds is 3 units a second; the tolerance of 0.3 is a tenth of a second
    // of driving.
    EXPECT_NEAR(van->transform()->position().z, 6.0f, 0.3f);
    EXPECT_NEAR(van->transform()->position().x, 0.0f, 0.01f);
    engine->RunSeconds(1.5);  // no tap: on past the turn into its kerb
    // The crash hides the van at once, but the game over follows after a delay, hence the further
    // 2.5 seconds below.
    EXPECT_FALSE(van->activeSelf());
    engine->RunSeconds(2.5);
    EXPECT_TRUE(game->isGameOver);
    EXPECT_TRUE(game->gameresultCanvas->activeSelf());
}

}  // namespace

namespace {

TEST_F(ZigzagSceneTest, ATapInTheTurnTakesTheVanAlongTheNextStretch) {
    Open();
    game->Unpause();
    // At about 3 units a second the van is near z = 7.65 when the tap comes. The 0.6 seconds after
    // it are worth about 1.8 units, so x passes 1 if the turn was taken.
    engine->RunSeconds(2.55);
    game->TurnPlayer();
    engine->RunSeconds(0.6);
    ASSERT_TRUE(van->activeSelf()) << "crashed at " << van->transform()->position().x << ", "
                                   << van->transform()->position().z;
    EXPECT_GT(van->transform()->position().x, 1.0f);
    EXPECT_NEAR(van->transform()->eulerAngles().y, 90.0f, 0.5f);
}

}  // namespace

namespace {

TEST_F(ZigzagSceneTest, APressAnywhereOnTheScreenTurnsTheVan) {
    Open();
    game->Unpause();
    engine->Step();
    // The press and the release get a frame each, so the game sees them as two events.
    eng::ScriptedInput::PointerDown({270, 150});
    engine->Step();
    eng::ScriptedInput::PointerUp({270, 150});
    engine->Step();
    // Headings alternate between 90 and 0, so a second turn on the release would show here as 0.
    EXPECT_EQ(van->GetComponent<Zigzag::ZIRPlayer>()->turnDirection, 90.0f);
}

}  // namespace

namespace {

class ZigzagPanelsTest : public ZigzagSceneTest {
protected:
    void Press(const std::string& path) { PressMiddle(*engine, path); }
    // Gives null when the object or its widget is missing.
    static eng::Widget* Face(const std::string& path) {
        eng::GameObject* go = eng::GameObject::Find(path);
        return go ? go->GetComponent<eng::Widget>() : nullptr;
    }
    static std::string LabelText(const std::string& path) {
        eng::GameObject* go = eng::GameObject::Find(path);
        auto* label = go ? go->GetComponent<eng::UILabel>() : nullptr;
        // A missing label gives a text that no check expects, so the test fails with a readable
        // message.
        return label ? label->text : "(none)";
    }
    // The lookup goes by tag and not through game, so it serves the road scene as well.
    static float MusicVolume() {
        return eng::GameObject::FindWithTag("GameController")->GetComponent<eng::AudioSource>()->volume();
    }
};

TEST_F(ZigzagPanelsTest, TheVanShopOpensFromTheStartPanelAndBuysAVanWithTheGamesOwnMoney) {
    // This is exactly the second van's price, so buying it must leave 0.
    eng::Prefs::SetInt("Money", 10000);
    Open();
    engine->Step();
    Press("UI Root/PauseCanvas/ShopButton");
    eng::GameObject* shop = eng::GameObject::Find("UI Root/ShopCanvas");
    ASSERT_TRUE(shop && shop->activeInHierarchy());
    engine->Step();  // the shop starts, and is laid out
    EXPECT_EQ(LabelText("UI Root/ShopCanvas/Money"), "10000$");
    EXPECT_EQ(LabelText("UI Root/ShopCanvas/Item0/Name"), "Orange van");
    EXPECT_EQ(LabelText("UI Root/ShopCanvas/Item1/Name"), "Blue van");
    EXPECT_FALSE(eng::GameObject::Find("UI Root/ShopCanvas/Item0/TextPrice")) << "the first van is free";
    EXPECT_EQ(LabelText("UI Root/ShopCanvas/Item1/TextPrice"), "10000$");
    EXPECT_EQ(Face("UI Root/ShopCanvas/Item0")->color, eng::Color::white) << "the chosen van";
    EXPECT_EQ(Face("UI Root/ShopCanvas/Item1")->color, (eng::Color{0.6f, 0.6f, 0.6f, 1.0f}));

    // One press both buys the van and chooses it, so the white and the grey face change places
    // below.
    Press("UI Root/ShopCanvas/Item1");
    EXPECT_EQ(LabelText("UI Root/ShopCanvas/Money"), "0$");
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(eng::Prefs::GetInt("Money", -1), 0);
    EXPECT_EQ(eng::Prefs::GetInt("Van1Unlock", 0), 1);
    EXPECT_EQ(eng::Prefs::GetInt("CurrentPlayer", -1), 1);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 200) << "the pet's coins are not touched";
    EXPECT_FALSE(eng::GameObject::Find("UI Root/ShopCanvas/Item1/TextPrice"));
    EXPECT_EQ(Face("UI Root/ShopCanvas/Item1")->color, eng::Color::white);
    EXPECT_EQ(Face("UI Root/ShopCanvas/Item0")->color, (eng::Color{0.6f, 0.6f, 0.6f, 1.0f}));

    Press("UI Root/ShopCanvas/DoneButton");
    EXPECT_FALSE(shop->activeSelf());
    EXPECT_TRUE(game->pauseCanvas->activeInHierarchy()) << "back on the start panel";
}

TEST_F(ZigzagPanelsTest, TheMusicSwitchIsSharedWithTheRoadGame) {
    Open();
    engine->Step();
    EXPECT_EQ(MusicVolume(), 1.0f);
    Press("UI Root/PauseCanvas/SoundButton");
    EXPECT_EQ(MusicVolume(), 0.0f);
    EXPECT_EQ(eng::Prefs::GetFloat("SoundVolume", -1), 0.0f);
    EXPECT_EQ(Face("UI Root/PauseCanvas/SoundButton")->color.a, 0.5f) << "shown muted";

    // Loading another scene drops the muted audio source, so the 0 read here has to come from
    // state kept outside the scene.
    LoadScene("GameRoad");
    engine->Step();
    EXPECT_EQ(MusicVolume(), 0.0f) << "the road game starts muted";
    PressMiddle(*engine, "Canvas/PauseCanvas/SoundButton");
    EXPECT_EQ(MusicVolume(), 1.0f);

    // The pointers from the first Open belong to an unloaded scene; this call finds the new
    // objects.
    Open();
    engine->Step();
    EXPECT_EQ(MusicVolume(), 1.0f);
    EXPECT_EQ(Face("UI Root/PauseCanvas/SoundButton")->color.a, 1.0f);
}

}  // namespace
