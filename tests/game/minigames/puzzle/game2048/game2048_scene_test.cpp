#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <numeric>
#include <string>
#include <vector>

#include <glm/gtc/constants.hpp>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/canvas2d.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/text_mesh.h"
#include "engine/scenes/scenes.h"
#include "engine/services/simulated_ads.h"
#include "engine/store/store.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_label.h"
#include "game/core/state/player_prefs_key.h"
#include "game/minigames/puzzle/game2048/game.h"
#include "game/minigames/puzzle/game2048/tile.h"
#include "game/minigames/puzzle/game2048/tile_materials.h"
#include "game/services/ads/mobile_ads_manager.h"
#include "tests/support/killable_store.h"
#include "tests/support/simulated_ads_fixture.h"
#include "tests/support/widget_press.h"

namespace Game2048 {
namespace {

using States = Game::GameStates;
using eng::ScriptedInput;

// Boards as they look on screen: rows from the top, columns from the left.
using Rows = std::array<std::array<int, SIZE>, SIZE>;

Grid fromRows(const Rows& rows) {
    Grid g{};
    for (int y = 0; y < SIZE; ++y)
        for (int x = 0; x < SIZE; ++x) g[x][y] = rows[y][x];
    return g;
}

int sum(const Grid& g) {
    int s = 0;
    for (const auto& column : g) s = std::accumulate(column.begin(), column.end(), s);
    return s;
}

// The centre of the screen: over the board, away from every button.
constexpr glm::vec2 kMid{270.0f, 480.0f};

class Game2048SceneTest : public SimulatedAdsTest {
public:
    // Loads the scene and runs until the first two tiles are down.
    void Start() {
        LoadScene("Game2048");
        game = eng::FindObjectOfType<Game>();
        ASSERT_NE(game, nullptr);
        ASSERT_TRUE(RunUntilWaiting());
    }
    bool RunUntilWaiting(int maxFrames = 30) {
        return engine->RunUntil([&] { return game->gameState == States::waitingForInput; }, maxFrames);
    }
    // A fresh engine for the next case of a table.
    void Restart() {
        engine.reset();
        engine = std::make_unique<eng::Engine>(Config());
    }
    // Runs a frame so that scripted input takes effect.
    void Frame() { engine->Step(); }

    static std::vector<eng::GameObject*> Tiles() { return eng::GameObject::FindGameObjectsWithTag("Tile"); }

    // Clicks a scene button the way the interface does: its bound callbacks run.
    static void Click(const std::string& path) {
        eng::GameObject* go = eng::GameObject::Find(path);
        ASSERT_NE(go, nullptr) << path;
        auto* button = go->GetComponent<eng::UIButton>();
        ASSERT_NE(button, nullptr) << path;
        eng::EventDelegate::Execute(button->onClick, go);
    }
    static std::string Text(const eng::Ptr<eng::UILabel>& label) { return label ? label->text : "<unset>"; }
    // A finger press on a scene widget's middle, as a player's: down, then up.
    void Press(const std::string& path) { PressMiddle(*engine, path); }

    // The ads service on a simulated provider that delivers only when pumped.
    MobileAdsManager* StartAdsService() {
        InstallAds();
        return ReadyAds("MobileAds");
    }

    Game* game = nullptr;
};

TEST_F(Game2048SceneTest, LoadedRoundHasTwoTilesNamedAfterTheirSquares) {
    Start();
    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 2u);
    EXPECT_EQ(game->board.filledCount(), 2);
    for (eng::GameObject* t : tiles) {
        const int x = t->name[0] - '0', y = t->name[2] - '0';
        ASSERT_EQ(t->name, Game::tileName(x, y));
        EXPECT_EQ(t->GetComponent<Tile>()->value, game->board.grid[x][y]) << t->name;
        EXPECT_GT(game->board.grid[x][y], 0);
    }
    // Sixteen background squares, none bearing a tile's name.
    for (const auto& square : game->cells) {
        ASSERT_TRUE(square);
        EXPECT_EQ(eng::GameObject::Find(square->name), square.get());
        EXPECT_NE(square->tag, "Tile");
    }
}

// The tile template: setValue picks the value's material and writes the
// number; a slide takes 0.05 s and reports its end by name; the entry growth
// ends flat at (1, 1, 0.1).
TEST_F(Game2048SceneTest, TileLooksSlidesAndGrows) {
    LoadScene("Game2048");
    eng::GameObject* go = eng::Instantiate("Game2048/Tile", {1, 2, -0.2f});
    ASSERT_NE(go, nullptr);
    EXPECT_EQ(go->tag, "Tile");
    auto* tile = go->GetComponent<Tile>();
    auto* anim = go->GetComponent<TileAnimator>();
    ASSERT_TRUE(tile && anim);
    EXPECT_TRUE(anim->isFinished());
    EXPECT_EQ(anim->oldPosition, anim->newPosition);

    tile->setValue(16);
    EXPECT_EQ(tile->value, 16);
    EXPECT_EQ(go->GetComponent<eng::MeshRenderer>()->sharedMaterial(), LoadTileMaterial("Materials/16"));
    EXPECT_NE(LoadTileMaterial("Materials/16"), LoadTileMaterial("Materials/32"));
    EXPECT_EQ(go->GetComponentInChildren<eng::TextMesh>()->text, "16");
    {
        eng::LogCapture log;
        EXPECT_EQ(LoadTileMaterial("Materials/3"), nullptr);
        EXPECT_EQ(LoadTileMaterial("Materials/16x"), nullptr);
        EXPECT_TRUE(log.Contains("Materials/3"));
    }

    anim->setPosition({1, 2, -0.2f}, {1, -1, -0.2f});
    anim->animatePositionChange();
    EXPECT_FALSE(anim->isFinished());
    EXPECT_EQ(anim->oldPosition, anim->newPosition);
    engine->RunFrames(2);  // 1/30 s: still under way
    EXPECT_FALSE(anim->isFinished());
    engine->RunFrames(3);
    EXPECT_TRUE(anim->isFinished());
    EXPECT_NEAR(glm::distance(go->transform()->position(), glm::vec3(1, -1, -0.2f)), 0.0f, 1e-4f);
    anim->animatePositionChange();  // nowhere to go
    EXPECT_TRUE(anim->isFinished());

    go->transform()->SetLocalScale(glm::vec3(0));
    anim->entryAnimation();
    engine->RunSeconds(0.45);
    EXPECT_NEAR(glm::distance(go->transform()->localScale(), TileAnimator::kFullScale), 0.0f, 1e-4f);
}

// A move that changes nothing still passes through the animation check, adds
// no tile and waits again; one that changes the board rebuilds every tile
// from the grid (names, values, places) and adds one.
TEST_F(Game2048SceneTest, MovesThroughTheStateMachine) {
    Start();
    game->board.grid = fromRows({{{2, 4, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}});
    game->movement = Movement::up;
    Frame();
    EXPECT_EQ(game->gameState, States::checkAnimation);
    EXPECT_FALSE(game->success);
    ASSERT_TRUE(RunUntilWaiting());
    EXPECT_EQ(game->board.grid, fromRows({{{2, 4, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}}));
    EXPECT_EQ(Tiles().size(), 2u);  // the two of the start, untouched
    EXPECT_EQ(game->movement, Movement::none);

    // 2 over 2 in the first column merges upwards; the 8 slides up alone.
    game->board.grid = fromRows({{{2, 0, 0, 0}, {2, 0, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 8}}});
    game->movement = Movement::up;
    Frame();
    EXPECT_TRUE(game->success);
    EXPECT_EQ(game->board.score, 2);
    EXPECT_EQ(Text(game->_text_Score), "2");
    ASSERT_TRUE(RunUntilWaiting());
    Grid g = game->board.grid;
    EXPECT_EQ(g[0][0], 4);
    EXPECT_EQ(g[3][0], 8);
    EXPECT_EQ(game->board.filledCount(), 3);

    const auto tiles = Tiles();
    ASSERT_EQ(tiles.size(), 3u);
    const glm::quat halfTurn = glm::angleAxis(glm::pi<float>(), glm::vec3(0, 0, 1));
    for (eng::GameObject* t : tiles) {
        const int x = t->name[0] - '0', y = t->name[2] - '0';
        ASSERT_EQ(t->name, Game::tileName(x, y));
        EXPECT_EQ(t->GetComponent<Tile>()->value, g[x][y]) << t->name;
        const glm::vec3 p = t->transform()->position();
        const glm::vec3 want = game->worldPosition(x, y, Game::kTileZ);
        EXPECT_NEAR(glm::distance(p, want), 0.0f, 1e-4f) << t->name;
        EXPECT_NEAR(std::abs(glm::dot(t->transform()->rotation(), halfTurn)), 1.0f, 1e-4f) << t->name;
    }
}

// Each case scripts one frame's input (or a few) on a board holding one 8 at
// (1, 1): where the 8 ends up tells which move was asked for.
TEST_F(Game2048SceneTest, InputRequestsTheRightMove) {
    struct Case {
        const char* name;
        std::function<void(Game2048SceneTest&)> script;  // ends with the releasing frame's events
        Movement expected;
    };
    const auto frame = [](Game2048SceneTest& t) { t.Frame(); };
    const Case cases[] = {
        {"arrow up acts on release", [&](Game2048SceneTest& t) {
             ScriptedInput::KeyDown("up");
             frame(t);
             EXPECT_EQ(t.game->gameState, States::waitingForInput) << "moved on press";
             ScriptedInput::KeyUp("up");
         }, Movement::up},
        {"touch swipe right", [&](Game2048SceneTest& t) {
             ScriptedInput::TouchDown(0, kMid);
             frame(t);
             ScriptedInput::TouchMove(0, kMid + glm::vec2(120, 20));
             frame(t);
             ScriptedInput::TouchUp(0);
         }, Movement::right},
        {"mouse swipe down", [&](Game2048SceneTest& t) {
             ScriptedInput::MouseDown(kMid);
             frame(t);
             ScriptedInput::MouseUp(kMid + glm::vec2(10, -150));
         }, Movement::down},
        {"mouse wins over a touch ending in the same frame", [&](Game2048SceneTest& t) {
             ScriptedInput::TouchDown(0, kMid);
             ScriptedInput::MouseDown(kMid);
             frame(t);
             ScriptedInput::TouchMove(0, kMid + glm::vec2(-150, 0));
             frame(t);
             ScriptedInput::TouchUp(0);
             ScriptedInput::MouseUp(kMid + glm::vec2(0, 150));
         }, Movement::up},
        {"a touch wins over an arrow in the same frame", [&](Game2048SceneTest& t) {
             ScriptedInput::TouchDown(0, kMid);
             ScriptedInput::KeyDown("down");
             frame(t);
             ScriptedInput::TouchMove(0, kMid + glm::vec2(-150, 0));
             frame(t);
             ScriptedInput::TouchUp(0);
             ScriptedInput::KeyUp("down");
         }, Movement::left},
        {"a 45 degree swipe asks nothing", [&](Game2048SceneTest& t) {
             ScriptedInput::MouseDown(kMid);
             frame(t);
             ScriptedInput::MouseUp(kMid + glm::vec2(100, 100));
         }, Movement::none},
        {"a tap asks nothing", [&](Game2048SceneTest& t) {
             ScriptedInput::MouseDown(kMid);
             frame(t);
             ScriptedInput::MouseUp(kMid);
         }, Movement::none},
    };
    struct Target {
        Movement m;
        int x, y;
    };
    const Target targets[] = {{Movement::none, 1, 1}, {Movement::up, 1, 0}, {Movement::down, 1, 3},
                              {Movement::left, 0, 1}, {Movement::right, 3, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Restart();
        Start();
        game->board.grid = fromRows({{{0, 0, 0, 0}, {0, 8, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}});
        c.script(*this);
        Frame();  // the releasing frame: the move is carried out at once
        for (const Target& t : targets)
            if (t.m == c.expected) {
                EXPECT_EQ(game->board.grid[t.x][t.y], 8);
            }
        EXPECT_EQ(game->gameState, c.expected == Movement::none ? States::waitingForInput : States::checkAnimation);
    }
}

TEST_F(Game2048SceneTest, FullBoardWithoutPairsAfterTheNewTileEndsTheRound) {
    Start();
    eng::LogCapture log;
    game->board.grid = fromRows({{{8, 16, 32, 64},
                                  {128, 256, 512, 1024},
                                  {2048, 4096, 8192, 16384},
                                  {2, 2, 32768, 65536}}});
    game->movement = Movement::left;
    ASSERT_TRUE(engine->RunUntil([&] { return game->gameState == States::over; }, 30));
    EXPECT_TRUE(log.Contains("Game Over"));
    EXPECT_EQ(game->board.filledCount(), 16);
    Frame();
    EXPECT_TRUE(game->Game_Over->activeSelf());
    EXPECT_EQ(eng::Prefs::GetInt("hiscore"), 2);
}

// Back key while playing → exit-confirm (the round goes on under it) → yes →
// over, the best saved, coins still unpaid → back key again → paid and gone.
TEST_F(Game2048SceneTest, ExitConfirmThenLeaveByTheBackKey) {
    eng::Prefs::SetInt("hiscore", 100);
    Start();
    EXPECT_EQ(game->best, 100);
    EXPECT_EQ(Text(game->_text_Best), "100");
    game->board.score = 500;
    game->board.coin = 7;

    ScriptedInput::KeyDown("escape");
    Frame();
    ScriptedInput::KeyUp("escape");
    ASSERT_TRUE(game->Game_IsExit->activeSelf());
    EXPECT_FALSE(game->Game_Over->activeSelf());
    // The back key again answers the question with no.
    Frame();
    ScriptedInput::KeyDown("escape");
    Frame();
    ScriptedInput::KeyUp("escape");
    EXPECT_FALSE(game->Game_IsExit->activeSelf());
    EXPECT_NE(eng::SceneManager::GetActiveScene().name, "Games");
    game->ButtonIsExitGame();

    // No hides it; the back key brings it again; moves are still read meanwhile.
    Click("Game_IsExit/ButtonNo");
    EXPECT_FALSE(game->Game_IsExit->activeSelf());
    game->ButtonIsExitGame();
    game->board.grid = fromRows({{{0, 0, 0, 0}, {0, 8, 0, 0}, {0, 0, 0, 0}, {0, 0, 0, 0}}});
    game->movement = Movement::up;
    Frame();
    EXPECT_EQ(game->board.grid[1][0], 8);
    ASSERT_TRUE(RunUntilWaiting());

    Click("Game_IsExit/ButtonYes");
    EXPECT_FALSE(game->Game_IsExit->activeSelf());
    Frame();
    EXPECT_EQ(game->gameState, States::over);
    EXPECT_TRUE(game->Game_Over->activeSelf());
    EXPECT_EQ(eng::Prefs::GetInt("hiscore"), 500);
    EXPECT_EQ(game->best, 500);
    EXPECT_EQ(Text(game->_text_over_score), "500");
    EXPECT_EQ(Text(game->_text_over_bestscore), "500");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 200) << "paid before leaving";

    ScriptedInput::KeyDown("escape");
    Frame();
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 207);
    Frame();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "Games");
}

// An open dialog's dim takes every press: the bar's buttons under the leave
// question and under the game-over panel do nothing, the dialog's own do.
TEST_F(Game2048SceneTest, PressesUnderAnOpenDialogDoNothing) {
    Start();
    game->board.coin = 5;
    game->ButtonIsExitGame();
    Frame();
    Press("UI Root/ButtonRestart");
    EXPECT_EQ(game->board.coin, 5) << "restarted under the question";
    EXPECT_EQ(game->gameState, States::waitingForInput);
    Press("Game_IsExit/ButtonNo");
    EXPECT_FALSE(game->Game_IsExit->activeSelf());
    Press("UI Root/ButtonRestart");  // the same press with nothing over the bar
    EXPECT_EQ(game->board.coin, 0);
    ASSERT_TRUE(RunUntilWaiting());

    game->board.coin = 5;
    game->ButtonYes();
    Frame();
    ASSERT_TRUE(game->Game_Over->activeSelf());
    Press("UI Root/ButtonExit");
    Press("UI Root/ButtonRestart");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 200) << "paid by the bar's exit under the panel";
    EXPECT_EQ(game->gameState, States::over);
    EXPECT_TRUE(game->Game_Over->activeSelf());
    Press("Game_Over/ButtonExit");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 205);
}

// Leaving pays the round's coins once and reaches "Games", through the ads
// service when there is one and directly when there is none.
TEST_F(Game2048SceneTest, LeavingPaysOnceAndReachesGames) {
    for (bool withAds : {false, true}) {
        SCOPED_TRACE(withAds ? "through the ads service" : "without an ads service");
        Restart();
        if (withAds) {
            ASSERT_NE(StartAdsService(), nullptr);
        }
        Start();
        game->board.coin = 12;
        game->ButtonYes();
        Frame();  // the game-over panel shows
        Click("Game_Over/ButtonExit");
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 212);
        game->ExitGame();  // a second press before the menu is up pays nothing more
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 212);
        if (withAds) {
            EXPECT_EQ(MobileAdsManager::Instance->NextSceneName, "Games");
            EXPECT_EQ(ads->Stats().interstitialShows, 1);  // and starts no second ad
        }
        const bool reached = engine->RunUntil(
            [&] {
                if (ads) ads->Pump(1.0);
                return eng::SceneManager::GetActiveScene().name == "Games";
            },
            60);
        EXPECT_TRUE(reached);
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 212);
    }
}

TEST_F(Game2048SceneTest, LeavingSavesTheBestScoreAndTheCoinsAsOneSet) {
    ExpectAllOrNothing(
        [&](KillableStore&) {
            Start();
            game->board.score = 5000;
            game->board.coin = 12;
        },
        [&] { game->ExitGame(); });
}

TEST_F(Game2048SceneTest, RestartDiscardsTheUnpaidCoins) {
    Start();
    game->board.coin = 9;
    game->board.score = 40;
    game->ButtonYes();
    Frame();
    ASSERT_TRUE(game->Game_Over->activeSelf());
    Click("Game_Over/ButtonRestart");
    EXPECT_FALSE(game->Game_Over->activeSelf());
    EXPECT_EQ(game->board.coin, 0);
    EXPECT_EQ(Text(game->_text_coin), "0");
    EXPECT_EQ(Text(game->_text_Score), "0");
    ASSERT_TRUE(RunUntilWaiting());
    EXPECT_EQ(game->board.filledCount(), 2);
    Frame();  // the old tiles are gone at the end of the restart's frame
    EXPECT_EQ(Tiles().size(), 2u);
    game->ExitGame();
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 200);
}

TEST_F(Game2048SceneTest, AutomaticPlayerPlaysWhenSwitchedOn) {
    Start();
    EXPECT_FALSE(game->autoPlayer.solver);
    engine->RunSeconds(1.0);
    EXPECT_EQ(game->board.filledCount(), 2) << "moved with the player switched off";

    game->autoPlayer.solver = true;
    const int before = sum(game->board.grid);
    engine->RunSeconds(3.0);
    // About one decision every 0.2 s, each adding a tile of 2 or 4.
    EXPECT_GE(sum(game->board.grid), before + 2 * 8);
    EXPECT_GT(game->board.score, 0);
    EXPECT_EQ(static_cast<int>(Tiles().size()), game->board.filledCount());
}

}  // namespace
// The game-over panel covers the board and dims the rest: down the screen's
// sides and the board's edges no pixel keeps the colour it had in play.
TEST_F(Game2048SceneTest, GameOverPanelCoversTheBoard) {
    Start();
    eng::RenderSystem* render = eng::RenderSystem::Get();
    render->RenderFrame();
    const std::vector<std::uint8_t> before = render->frame().ReadPixels();
    game->ButtonYes();
    Frame();
    ASSERT_TRUE(game->Game_Over->activeSelf());
    render->RenderFrame();
    const eng::Canvas2D& frame = render->frame();
    if (const char* out = std::getenv("PETGAME_TEST_SHOTS")) frame.WritePng(std::string(out) + "/2048_over.png");
    const int w = frame.Width(), h = frame.Height();
    for (int y = 0; y < h; y += 3)
        for (int x : {0, 20, 40, w - 41, w - 21, w - 1}) {
            const eng::Rgba now = frame.GetPixel(x, y);
            const std::uint8_t* was = &before[(static_cast<std::size_t>(y) * w + x) * 4];
            ASSERT_FALSE(now.r == was[0] && now.g == was[1] && now.b == was[2]) << x << "," << y;
        }
}

}  // namespace Game2048
