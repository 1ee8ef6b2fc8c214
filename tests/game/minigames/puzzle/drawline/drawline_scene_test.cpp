/*
 * Plays the line-drawing game in its real scene with scripted pointer and key input. Start loads
 * the scene, and StartWith puts a known level on the board. Press, MoveTo and Lift each turn a
 * cell index into a screen point and run a frame, and Drag joins them into one gesture. Level, cup
 * and coin progress sits in static fields of Data that outlive a scene load, so tests set them
 * before Start. Solving a level reloads the scene, after which RunUntilReloaded must fetch the new
 * manager and events.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/ui/ui_button.h"
#include "game/core/state/player_prefs_key.h"
#include "game/minigames/puzzle/drawline/audio_sources.h"
#include "game/minigames/puzzle/drawline/game_draw_line_data.h"
#include "game/minigames/puzzle/drawline/game_manager.h"
#include "game/minigames/puzzle/drawline/grid_cell.h"
#include "game/minigames/puzzle/drawline/line.h"
#include "game/minigames/puzzle/drawline/mission.h"
#include "game/minigames/puzzle/drawline/timer2.h"
#include "game/minigames/puzzle/drawline/ui_events.h"
#include "game/services/ads/mobile_ads_manager.h"
#include "tests/game/minigames/puzzle/drawline/pair_solver.h"
#include "tests/support/simulated_ads_fixture.h"

namespace GameDrawLine {
namespace {

using eng::ScriptedInput;
using Data = GameDrawLineData;

// Pairs 1, 2, 3 on the ends of rows 0, 2 and 4 of a 5 x 5 board.
Level RowEnds() {
    Level level;
    // Cells are numbered row by row from 0, so row r runs from 5r to 5r + 4 and row 2 from 10 to
    // 14. Rows 1 and 3 hold no dots and are free for detours.
    for (auto [a, b] : {std::pair{0, 4}, {10, 14}, {20, 24}}) {
        Level::DotsPair pair;
        pair.firstDot.index = a;
        pair.secondDot.index = b;
        level.dotsPairs.push_back(pair);
    }
    return level;
}

class DrawLineSceneTest : public SimulatedAdsTest {
public:
    void Start() {
        LoadScene("GameDrawLine");
        manager = eng::FindObjectOfType<GameManager>();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(manager->isRunning);
        events = UIEvents::instance.get();
        ASSERT_NE(events, nullptr);
    }
    // The running scene with mission 1's level replaced by `level`.
    void StartWith(const Level& level) {
        Start();
        LevelsManager* levels = Mission::wantedMission->levelsManagerComponent.get();
        ASSERT_NE(levels, nullptr);
        // The pairs need sprites before a board can be built from them, so they are filled in on a
        // copy and the caller's level stays as it was.
        Level own = level;
        for (auto& p : own.dotsPairs) {
            p.sprite = levels->defaultSprite;
            p.connectSprite = levels->connectSprite;
        }
        // Level ids count from 1 and the list from 0, so level 1 is at index 0.
        levels->levels[static_cast<std::size_t>(manager->wantlevel_id - 1)] = own;
        manager->CreateNewLevel();
        engine->Step();  // the old board goes at the end of the frame
    }
    void Frame() { engine->Step(); }

    // The point comes from the main camera and the cell's own position, so the input follows the
    // board wherever the scene lays it out.
    static glm::vec2 ScreenOf(int cell) {
        const glm::vec3 p = GameManager::CellAt(cell)->transform()->position();
        const glm::vec3 s = eng::Camera::main()->WorldToScreenPoint(p);
        return {s.x, s.y};
    }
    void Press(int cell) {
        // The event is scripted first and the frame run after it, because input is handled during
        // a frame.
        ScriptedInput::PointerDown(ScreenOf(cell));
        Frame();
    }
    void MoveTo(int cell) {
        ScriptedInput::PointerMove(ScreenOf(cell));
        Frame();
    }
    void Lift(int cell) {
        ScriptedInput::PointerUp(ScreenOf(cell));
        Frame();
    }
    // Presses the first cell, moves over the rest and, when asked, lets go on the last.
    void Drag(const std::vector<int>& cells, bool lift = true) {
        // The list needs at least one cell. Each cell gets a frame of its own, so the game sees
        // them one by one and in order.
        Press(cells.front());
        for (std::size_t i = 1; i < cells.size(); ++i) MoveTo(cells[i]);
        // Without the lift the pointer stays down, so a test can look at an unfinished path or go
        // on with MoveTo.
        if (lift) Lift(cells.back());
    }
    // Solves the level on the board by drawing a solver's paths.
    void SolveBoard() {
        ASSERT_TRUE(GameManager::currentLevel.has_value());
        auto paths = testing::PairSolver(GameManager::numberOfRows, GameManager::numberOfColumns,
                                         *GameManager::currentLevel)
                         .Solve();
        ASSERT_TRUE(paths.has_value());
        // The paths are drawn one after another on the same board, where crossing a completed line
        // would remove it again.
        for (const auto& path : *paths) Drag(path);
    }
    static Line* LineOf(int k) { return GameManager::gridLines[static_cast<std::size_t>(k)].get(); }
    static GridCell* Cell(int i) { return GameManager::CellAt(i); }
    // A cell counts as tinted when its background renderer is switched on; the colour itself is
    // not looked at.
    static bool Tinted(int i) {
        auto* sr = Cell(i)->transform()->Find("background")->gameObject()->GetComponent<eng::SpriteRenderer>();
        return sr->enabled();
    }
    // Gives null for a cell without a content child.
    static const eng::Sprite* DotSprite(int i) {
        eng::Transform* content = FindChildByTag(Cell(i)->transform(), GameManager::kContentTag);
        return content ? content->gameObject()->GetComponent<eng::SpriteRenderer>()->sprite.get() : nullptr;
    }
    // Runs the button's click handlers directly, without a pointer event or a frame, so the
    // effects can be read right after the call.
    static void Click(const std::string& path) {
        eng::GameObject* go = eng::GameObject::Find(path);
        ASSERT_NE(go, nullptr) << path;
        eng::EventDelegate::Execute(go->GetComponent<eng::UIButton>()->onClick, go);
    }
    bool RunUntilReloaded() {
        // The old pointer is used only for comparison, because the reload destroys the object
        // behind it.
        GameManager* old = manager;
        const bool reloaded = engine->RunUntil(
            [&] {
                GameManager* now = eng::FindObjectOfType<GameManager>();
                // A different manager is not enough: it must also be running, which shows that its
                // board has been built.
                return now && now != old && now->isRunning;
            },
            120);
        // Both pointers are fetched again, since the old ones belong to the scene that was left.
        manager = eng::FindObjectOfType<GameManager>();
        events = UIEvents::instance.get();
        return reloaded;
    }

    GameManager* manager = nullptr;
    UIEvents* events = nullptr;
};

TEST_F(DrawLineSceneTest, BoardOfTheFirstMissionLevel) {
    Start();
    EXPECT_EQ(GameManager::numberOfRows, 5);
    EXPECT_EQ(GameManager::numberOfColumns, 5);
    ASSERT_EQ(GameManager::gridCells.size(), 25u);
    EXPECT_EQ(Data::Current_Big_Level_Count, 10);
    // Neighbours come in a fixed order, index + 1, - 1, - 5 and + 5, without those off the board.
    // Cell 7 gives 8, 6, 2 and 12, while corner 24 keeps only 23 and 19.
    EXPECT_EQ(Cell(0)->adjacents, (std::vector<int>{1, 5}));
    EXPECT_EQ(Cell(24)->adjacents, (std::vector<int>{23, 19}));
    EXPECT_EQ(Cell(7)->adjacents, (std::vector<int>{8, 6, 2, 12}));
    // Cell names count from 1, whereas the line names below use the plain indexes from 0.
    EXPECT_EQ(Cell(7)->gameObject()->name, "GridCell-8");
    const Level& level = *GameManager::currentLevel;
    ASSERT_EQ(GameManager::gridLines.size(), level.dotsPairs.size());
    const auto& pair = level.dotsPairs[0];
    EXPECT_FALSE(Cell(pair.firstDot.index)->isEmpty);
    // Each dot holds the index of the other, so a line can be started from either end.
    EXPECT_EQ(Cell(pair.firstDot.index)->tragetIndex, pair.secondDot.index);
    EXPECT_EQ(Cell(pair.secondDot.index)->tragetIndex, pair.firstDot.index);
    EXPECT_EQ(LineOf(0)->gameObject()->name,
              "Line " + std::to_string(pair.firstDot.index) + "-" + std::to_string(pair.secondDot.index));
    EXPECT_NE(eng::GameObject::Find("Pair1-FirstElement"), nullptr);
    EXPECT_EQ(manager->currentlevel->text, "Level 1");
}

TEST_F(DrawLineSceneTest, EachLineIsDrawnWithTheLineTextureInItsPairColour) {
    StartWith(RowEnds());
    // The line is left unfinished with the pointer down, because letting go would remove its
    // pieces.
    Drag({10, 11, 12}, false);
    for (int k = 0; k < 3; ++k) {
        SCOPED_TRACE(k);
        const Line* line = LineOf(k);
        ASSERT_TRUE(line->lineTexture);
        ASSERT_TRUE(line->lineMaterial);
        EXPECT_EQ(line->lineMaterial->shader, "Sprites/Default");
        EXPECT_EQ(line->lineMaterial->mainTexture, line->lineTexture);
        EXPECT_EQ(line->lineMaterial->color, manager->color_cell[static_cast<std::size_t>(k)]);
    }
    // Three cells are joined by two pieces, one for each step.
    ASSERT_EQ(LineOf(1)->linePieces.size(), 2u);
    for (const auto& piece : LineOf(1)->linePieces) EXPECT_EQ(piece->sharedMaterial(), LineOf(1)->lineMaterial);
}

// The drawing rules, one gesture each on the row-ends board.
TEST_F(DrawLineSceneTest, DrawingGestures) {
    struct Case {
        const char* name;
        std::function<void(DrawLineSceneTest&)> run;
    };
    const Case cases[] = {
        {"a path let go short of its partner disappears",
         [](DrawLineSceneTest& t) {
             // The state is checked once before the release and once after it, so it is clear that
             // letting go is what removes the path.
             t.Drag({0, 1, 2}, false);
             EXPECT_EQ(LineOf(0)->path, (std::vector<int>{0, 1, 2}));
             EXPECT_EQ(LineOf(0)->linePieces.size(), 2u);
             t.Lift(2);
             EXPECT_TRUE(LineOf(0)->path.empty());
             EXPECT_TRUE(LineOf(0)->points.empty());
             EXPECT_FALSE(Cell(1)->currentlyUsed);
             // An index of -1 marks a cell that belongs to no line.
             EXPECT_EQ(Cell(2)->gridLineIndex, -1);
             EXPECT_FALSE(t.manager->clickMoving);
         }},
        {"reaching the partner completes and tints the line",
         [](DrawLineSceneTest& t) {
             // The dot's sprite is kept from before the drag, because completing the line
             // exchanges it at both ends.
             const eng::Sprite* before = DotSprite(0);
             t.Drag({0, 1, 2, 3, 4}, false);
             EXPECT_TRUE(LineOf(0)->completedLine);
             EXPECT_FALSE(t.manager->clickMoving) << "completion ends the gesture";
             for (int i : {0, 1, 2, 3, 4}) EXPECT_TRUE(Tinted(i)) << i;
             EXPECT_NE(DotSprite(0), before);
             EXPECT_EQ(DotSprite(4), DotSprite(0));
             t.Lift(4);
             EXPECT_TRUE(LineOf(0)->completedLine) << "a completed line stays";
         }},
        {"going back over the own path cuts it back",
         [](DrawLineSceneTest& t) {
             // Cell 8 lies below cell 3, so the path turns off just before its partner at 4. Going
             // back to 3 drops 8, and going back to 2 drops 3.
             t.Drag({0, 1, 2, 3, 8}, false);
             t.MoveTo(3);
             t.MoveTo(2);
             EXPECT_EQ(LineOf(0)->path, (std::vector<int>{0, 1, 2}));
             EXPECT_EQ(LineOf(0)->linePieces.size(), 2u);
             EXPECT_FALSE(Cell(3)->currentlyUsed);
             EXPECT_FALSE(Cell(8)->currentlyUsed);
             // The shortened path is still being drawn, so the same gesture can go on and finish
             // it.
             t.MoveTo(3);
             t.MoveTo(4);
             EXPECT_TRUE(LineOf(0)->completedLine);
         }},
        {"crossing a completed line removes it and goes on through",
         [](DrawLineSceneTest& t) {
             t.Drag({0, 1, 2, 3, 4});
             ASSERT_TRUE(LineOf(0)->completedLine);
             const eng::Sprite* joined = DotSprite(0);
             // The path climbs from row 2 through 11 and 6, runs over cells 1 and 2 of the
             // finished line, and comes back through 7 and 12 to its partner at 14.
             t.Drag({10, 11, 6, 1, 2, 7, 12, 13, 14}, false);
             EXPECT_FALSE(LineOf(0)->completedLine);
             EXPECT_TRUE(LineOf(0)->path.empty());
             EXPECT_NE(DotSprite(0), joined) << "the crossed pair's dots look unconnected again";
             // Cell 3 was on the removed line and is not on the new one, so its tint must go. Cell
             // 1 is on both and is tinted again by the new line.
             EXPECT_FALSE(Tinted(3));
             EXPECT_TRUE(LineOf(1)->completedLine);
             EXPECT_EQ(Cell(1)->gridLineIndex, 1);
             EXPECT_TRUE(Tinted(1));
         }},
        {"another pair's dot blocks the path, which goes on from its last cell",
         [](DrawLineSceneTest& t) {
             // Cell 0 is an end of the first pair, so the path from 10 stops at 5 and the dot
             // keeps its own line index.
             t.Drag({10, 5, 0}, false);
             EXPECT_EQ(LineOf(1)->path, (std::vector<int>{10, 5}));
             EXPECT_EQ(Cell(0)->gridLineIndex, 0);
             // Cell 6 touches 5 but not 0, so accepting it shows that the path continues from its
             // last cell and not from where the pointer was.
             t.MoveTo(6);
             EXPECT_EQ(LineOf(1)->path, (std::vector<int>{10, 5, 6}));
         }},
        {"a blocked dot still removes its connected line",
         [](DrawLineSceneTest& t) {
             t.Drag({0, 1, 2, 3, 4});
             // The path may not enter cell 0, yet trying to is enough to remove the finished line
             // that ends there.
             t.Drag({10, 5, 0}, false);
             EXPECT_FALSE(LineOf(0)->completedLine);
             EXPECT_EQ(LineOf(1)->path, (std::vector<int>{10, 5}));
         }},
        {"pressing a completed line removes it and draws nothing",
         [](DrawLineSceneTest& t) {
             t.Drag({0, 1, 2, 3, 4});
             t.Press(2);
             EXPECT_FALSE(LineOf(0)->completedLine);
             EXPECT_TRUE(LineOf(0)->path.empty());
             EXPECT_FALSE(t.manager->clickMoving);
             // A further move checks that the press began no gesture.
             t.MoveTo(3);
             EXPECT_TRUE(LineOf(0)->path.empty());
         }},
        {"a diagonal step or a skipped cell adds nothing",
         [](DrawLineSceneTest& t) {
             // Cell 6 is diagonal to 0, and cell 2 skips over 1. Both are ignored without ending
             // the gesture, so the proper neighbour 1 is still accepted afterwards.
             t.Drag({0, 6}, false);
             EXPECT_EQ(LineOf(0)->path, (std::vector<int>{0}));
             t.MoveTo(2);
             EXPECT_EQ(LineOf(0)->path, (std::vector<int>{0}));
             t.MoveTo(1);
             EXPECT_EQ(LineOf(0)->path, (std::vector<int>{0, 1}));
         }},
        {"pressing an empty cell starts nothing",
         [](DrawLineSceneTest& t) {
             // Cells 1 to 3 hold no dot, so the drag has no pair to belong to.
             t.Drag({1, 2, 3});
             for (int k = 0; k < 3; ++k) EXPECT_TRUE(LineOf(k)->path.empty());
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The old engine is destroyed before the new one is made; assigning directly would build
        // the second while the first still lives.
        engine.reset();
        engine = std::make_unique<eng::Engine>(Config());
        StartWith(RowEnds());
        c.run(*this);
    }
}

// Every pair joined solves the level even with free cells left: a cup, the
// mission's coin, the saved best, and the next level in a fresh load.
TEST_F(DrawLineSceneTest, SolvingAllPairsCountsAndLoadsTheNextLevel) {
    StartWith(RowEnds());
    // The three straight lines cover 15 of the 25 cells, so 10 are still free when the level
    // counts as solved.
    Drag({0, 1, 2, 3, 4});
    Drag({10, 11, 12, 13, 14});
    EXPECT_TRUE(manager->isRunning);
    Drag({20, 21, 22, 23, 24});
    EXPECT_FALSE(manager->isRunning);
    EXPECT_FALSE(manager->is_rune);
    // The next level, the cup and the coin are set in the same frame as the solving move, before
    // the reload starts.
    EXPECT_EQ(Data::Wantlevel_id, 2);
    EXPECT_EQ(Data::Current_Cup, 1);
    EXPECT_EQ(Data::Current_Coin, 1);
    EXPECT_EQ(eng::Prefs::GetInt("GameDrawLineCup"), 1);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 200) << "coins wait for the exit";
    ASSERT_TRUE(RunUntilReloaded());
    EXPECT_EQ(manager->wantlevel_id, 2);
    EXPECT_EQ(manager->currentlevel->text, "Level 2");
    EXPECT_EQ(manager->cup1->text, "1");
    EXPECT_EQ(manager->coin->text, "1");
    // The countdown starts again from the full 20 seconds for the new level.
    EXPECT_FLOAT_EQ(manager->current_time, 20.0f);
}

TEST_F(DrawLineSceneTest, TheSavedBestRisesOnlyPastItself) {
    eng::Prefs::SetInt("GameDrawLineCup", 2);
    Start();
    EXPECT_EQ(manager->cup2_best->text, "2");
    // The cup count goes 1, 2, 3 against a saved best of 2. The first is lower and the second only
    // equals it, so the saved value changes with the third.
    for (int expected : {2, 2, 3}) {
        SolveBoard();
        EXPECT_EQ(eng::Prefs::GetInt("GameDrawLineCup"), expected);
        ASSERT_TRUE(RunUntilReloaded());
    }
    EXPECT_EQ(Data::Current_Cup, 3);
}

// The mission's last level pays that mission's coins and leads to the next
// mission's level 1; after mission 4 it starts mission 4 again.
TEST_F(DrawLineSceneTest, MissionFlowAndCoinsPerMission) {
    // A mission has 10 levels, so this starts on the last one of the first mission.
    Data::Wantlevel_id = 10;
    Start();
    SolveBoard();
    EXPECT_EQ(Data::Current_Coin, 1);
    // Current_Big_Level counts missions from 0 while Mission's ID counts from 1, so 1 here is the
    // mission with ID 2.
    EXPECT_EQ(Data::Current_Big_Level, 1);
    EXPECT_EQ(Data::Wantlevel_id, 1);
    ASSERT_TRUE(RunUntilReloaded());
    EXPECT_EQ(GameManager::numberOfRows, 6);
    EXPECT_EQ(Mission::wantedMission->ID, 2);
    SolveBoard();
    EXPECT_EQ(Data::Current_Coin, 3) << "a mission-2 level pays 2";
    ASSERT_TRUE(RunUntilReloaded());

    // Jumps to the last level of the mission with ID 4. The new values are used once the scene has
    // been loaded again.
    Data::Current_Big_Level = 3;
    Data::Wantlevel_id = 10;
    ASSERT_NO_FATAL_FAILURE(events->LoadGameScene());
    ASSERT_TRUE(RunUntilReloaded());
    EXPECT_EQ(GameManager::numberOfRows, 8);
    SolveBoard();
    // Mission 4 pays 4 coins for a level, and 3 + 4 = 7.
    EXPECT_EQ(Data::Current_Coin, 7);
    // There is no fifth mission, so the mission index stays at 3 and only the level goes back to
    // 1.
    EXPECT_EQ(Data::Current_Big_Level, 3);
    EXPECT_EQ(Data::Wantlevel_id, 1);
    ASSERT_TRUE(RunUntilReloaded());
    EXPECT_EQ(Mission::wantedMission->ID, 4);
    EXPECT_EQ(manager->wantlevel_id, 1);
}

// 20 whole seconds, then the panel with the unpaid coins, the camera off, no
// input, and a video when one is ready.
TEST_F(DrawLineSceneTest, TimeOutShowsThePanelAndAVideoWhenReady) {
    struct Case {
        const char* name;
        bool adsService;
        bool videoReady;
        int videos;
    };
    for (const Case& c : {Case{"video ready", true, true, 1}, Case{"no video ready", true, false, 0},
                          Case{"no ads service", false, false, 0}}) {
        SCOPED_TRACE(c.name);
        engine.reset();
        engine = std::make_unique<eng::Engine>(Config());
        if (c.adsService) {
            InstallAds();
            // The video setting is given before the ads are made ready, so it already holds when
            // the time runs out.
            Configure([&](eng::SimulatedAdsConfig& cfg) { cfg.videoReady = c.videoReady; });
            ReadyAds("MobileAds");
        }
        Data::Current_Coin = 5;
        Start();
        engine->RunSeconds(19.9);
        EXPECT_TRUE(manager->isRunning);
        EXPECT_FALSE(manager->over_obj->activeSelf());
        // After 19.9 seconds only 19 whole ones have passed, so the bar shows 1 of 20, or 0.05. It
        // falls in whole seconds, not smoothly.
        EXPECT_NEAR(manager->progress->value(), 1.0f / 20.0f, 1e-4f);
        // The elapsed time starts at 1, so 19 whole seconds bring it to 20.
        EXPECT_EQ(Timer2::timeInSeconds, 20);
        engine->RunSeconds(0.5);
        EXPECT_FALSE(manager->isRunning);
        EXPECT_FALSE(manager->is_rune);
        EXPECT_TRUE(manager->over_obj->activeSelf());
        EXPECT_FALSE(manager->PlayerCamera->enabled());
        EXPECT_EQ(manager->coin_over->text, "5");
        // Without the service there are no statistics to read.
        if (c.adsService) EXPECT_EQ(ads->Stats().videoShows, c.videos);
        const int seconds = Timer2::timeInSeconds;
        engine->RunSeconds(2.0);
        EXPECT_EQ(Timer2::timeInSeconds, seconds) << "the elapsed time stopped";
    }
}

TEST_F(DrawLineSceneTest, SolvingInTheLastSecondStopsTheCountdown) {
    StartWith(RowEnds());
    Drag({0, 1, 2, 3, 4});
    Drag({10, 11, 12, 13, 14});
    // The last line stops one cell short of its partner, so the solving move can be placed
    // exactly.
    Drag({20, 21, 22, 23}, false);
    // The last second has a frame to go when the level is solved; the next
    // frames load the next level.
    manager->current_time = 1.0f;
    // time_add holds the part of the current second that has already passed, so only 0.03 seconds
    // of the countdown are left.
    manager->time_add = 0.97f;
    MoveTo(24);
    ASSERT_FALSE(manager->isRunning);
    GameManager* solved = manager;
    for (int i = 0; i < 3 && eng::FindObjectOfType<GameManager>() == solved; ++i) {
        Frame();
        EXPECT_FALSE(solved->over_obj->activeSelf()) << "timed out during the reload";
    }
    ASSERT_TRUE(RunUntilReloaded());
    EXPECT_EQ(Data::Wantlevel_id, 2);
}

// The exit-confirm panel freezes the countdown only: the board still draws.
TEST_F(DrawLineSceneTest, ExitPanelFreezesOnlyTheCountdown) {
    StartWith(RowEnds());
    ScriptedInput::KeyDown("escape");
    Frame();
    // The key is released after its frame, so the panel is opened by one press.
    ScriptedInput::KeyUp("escape");
    ASSERT_TRUE(events->_obj_isexit->activeSelf());
    EXPECT_FALSE(manager->is_rune);
    // This is longer than the whole countdown of 20 seconds, so a clock that still ran would have
    // ended the level.
    engine->RunSeconds(25);
    EXPECT_TRUE(manager->isRunning);
    EXPECT_FALSE(manager->over_obj->activeSelf());
    // is_rune stops the clock and isRunning the board; only the first is off while the panel is
    // open, so lines can still be completed.
    Drag({0, 1, 2, 3, 4});
    EXPECT_TRUE(LineOf(0)->completedLine);

    Click("IsExitPanel/ButtonNo");
    EXPECT_FALSE(events->_obj_isexit->activeSelf());
    EXPECT_TRUE(manager->is_rune);
    // At most 20 seconds are left after the pause, so the time-out must come within this span.
    engine->RunSeconds(20.5);
    EXPECT_TRUE(manager->over_obj->activeSelf());
}

// Yes shows the result with the countdown still frozen; the back key there
// leaves, paying the visit's coins once, through the ads service or without.
TEST_F(DrawLineSceneTest, LeavingPaysOnceAndReachesGames) {
    for (bool withAds : {false, true}) {
        SCOPED_TRACE(withAds ? "through the ads service" : "without an ads service");
        engine.reset();
        engine = std::make_unique<eng::Engine>(Config());
        if (withAds) {
            InstallAds();
            ReadyAds("MobileAds");
        }
        // The 6 unpaid coins are added to the 200 already in the purse, which gives 206.
        Data::Current_Coin = 6;
        Start();
        events->ButtonIsExitGame();
        Click("IsExitPanel/ButtonYes");
        EXPECT_TRUE(events->_obj_result->activeSelf());
        EXPECT_FALSE(manager->is_rune);
        ScriptedInput::KeyDown("escape");
        Frame();
        ScriptedInput::KeyUp("escape");
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 206);
        EXPECT_EQ(Data::Current_Coin, 0);
        // Two more ways out follow the back key. The unpaid coins are already 0, so the purse
        // stays at 206, and with ads only one interstitial is shown.
        Click("ResultPanel/ButtonExit");
        events->ExitLittleGame();
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 206);
        if (withAds) EXPECT_EQ(ads->Stats().interstitialShows, 1);
        const bool reached = engine->RunUntil(
            [&] {
                // The ads are moved on while waiting, so the interstitial can come to its end and
                // the change of scene can follow.
                if (ads) ads->Pump(1.0);
                return eng::SceneManager::GetActiveScene().name == "Games";
            },
            120);
        EXPECT_TRUE(reached);
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 206);
        engine->RunFrames(2);
        EXPECT_EQ(eng::GameObject::Find("AudioSources"), nullptr) << "the game's sounds end with it";
    }
}

// The sound holder lives through the reloads between levels, once.
TEST_F(DrawLineSceneTest, SoundHolderIsKeptAcrossLevelReloadsOnly) {
    StartWith(RowEnds());
    AudioSources* holder = AudioSources::audioSourcesInstance.get();
    ASSERT_NE(holder, nullptr);
    Drag({0, 1, 2, 3, 4});
    Drag({10, 11, 12, 13, 14});
    Drag({20, 21, 22, 23, 24});
    ASSERT_TRUE(RunUntilReloaded());
    // One more frame gives objects destroyed during the reload time to go before the holders are
    // counted.
    Frame();
    EXPECT_EQ(AudioSources::audioSourcesInstance.get(), holder);
    EXPECT_EQ(eng::FindObjectsOfType<AudioSources>().size(), 1u);
    ASSERT_NE(manager->effectsAudioSource.get(), nullptr);
    // The reloaded manager must play through the holder that was kept, so its effects source has
    // to sit on that object.
    EXPECT_EQ(manager->effectsAudioSource->gameObject(), holder->gameObject());
}

TEST_F(DrawLineSceneTest, RefreshClearsCompletedLinesAndRestartsTheElapsedTime) {
    StartWith(RowEnds());
    Drag({0, 1, 2, 3, 4});
    // Three seconds take both clocks away from their starting values, so it can be seen which of
    // them the refresh resets.
    engine->RunSeconds(3.0);
    const float left = manager->current_time;
    Click("UI Root/ButtonRefresh");
    EXPECT_FALSE(LineOf(0)->completedLine);
    EXPECT_FALSE(Tinted(2));
    // The elapsed time goes back to its starting value of 1. The countdown keeps its exact value,
    // as Click runs no frame.
    EXPECT_EQ(Timer2::timeInSeconds, 1);
    EXPECT_FLOAT_EQ(manager->current_time, left) << "the countdown goes on";
}

TEST_F(DrawLineSceneTest, ALevelWithMorePairsThanColoursTakesNoInput) {
    Start();
    // One colour is left for a level with more than one pair, so the board cannot be set up.
    manager->color_cell.resize(1);
    // The capture has to exist before the call that writes the message.
    eng::LogCapture log;
    manager->CreateNewLevel();
    EXPECT_FALSE(manager->isRunning);
    EXPECT_TRUE(log.Contains("Make sure you have selected a level"));
}

}  // namespace
}  // namespace GameDrawLine
