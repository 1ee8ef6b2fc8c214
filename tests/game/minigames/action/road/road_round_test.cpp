/*
 * Runs the road-crossing game on a bare stage: a controller, one player at the origin and only the
 * lanes or blocks a test adds. Build leaves the run paused, with the clock at zero, and Start
 * releases it; after that, tests swipe, call the player or send the controller messages by name,
 * as blocks and power-ups do. Delayed endings and hops need engine time before their results can
 * be read. Cases that share a table restart the engine first, because scores, lives and the
 * game-over state last for a whole run.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/ui/graphic.h"
#include "game/core/state/player_prefs_key.h"
#include "game/minigames/action/road/rcg_block.h"
#include "game/minigames/action/road/rcg_game_controller.h"
#include "game/minigames/action/road/rcg_lane.h"
#include "game/minigames/action/road/rcg_player.h"
#include "tests/support/simulated_ads_fixture.h"

namespace RoadCrossing {
namespace {

using Types::TouchFunction;

// Counts the power-up messages the controller sends itself.
class PowerupEar : public eng::Component {
    PG_COMPONENT(PowerupEar, eng::Component)
public:
    int starts = 0, ends = 0;
    // The float parameter is ignored; only the number of calls matters.
    void Boost(float) { ++starts; }
    void Calm(float) { ++ends; }
};
// Registering the methods lets messages find them by name, which is how a power-up's function
// strings reach this component.
PG_METHODS(PowerupEar) {
    PG_METHOD(PowerupEar, Boost);
    PG_METHOD(PowerupEar, Calm);
}

constexpr const char* kTestLane = "RoadTest/Lane";
constexpr const char* kTestVictory = "RoadTest/Victory";
const bool g_templates = [] {
    eng::Templates::Register(kTestLane, [] { return eng::GameObject::Create("Lane"); });
    eng::Templates::Register(kTestVictory, [] { return eng::GameObject::Create("VictoryLane"); });
    return true;
}();

// Keeps pointers to the controller, the message counter and the player of the current stage. They
// are valid only from Build until the engine is restarted.
class RoadRoundTest : public SimulatedAdsTest {
protected:
    // A controller with one player at the origin and no lanes; the run starts paused.
    void Build(int lives = 1, const std::function<void()>& configure = {}) {
        eng::GameObject* cam = eng::GameObject::Create("Camera");
        cam->tag = "MainCamera";
        eng::GameObject* go = eng::GameObject::Create("GameController");
        go->tag = "GameController";
        go->AddComponent<eng::AudioSource>();
        game = go->AddComponent<RCGGameController>();
        // It sits on the controller's own object, because that is where the power-up messages are
        // sent.
        ear = go->AddComponent<PowerupEar>();
        game->lives = lives;
        game->swipeControls = true;
        playerGo = eng::GameObject::Create("Player");
        playerGo->tag = "Player";
        player = playerGo->AddComponent<RCGPlayer>();
        player->speed = 10.0f;
        auto* body = playerGo->AddComponent<eng::Rigidbody>();
        body->isKinematic = true;
        body->useGravity = false;
        playerGo->AddComponent<eng::BoxCollider>()->size = glm::vec3(0.5f);
        game->playerObjects = {playerGo};
        // Called before the first step, so the lanes, power-ups and canvases a test sets are there
        // when the controller starts.
        if (configure) configure();
        engine->Step();
    }
    void Start() {
        // Until this call the time scale is zero, so hops and delayed calls would make no
        // progress.
        game->Unpause();
        engine->Step();
    }
    // The block is 0.8 wide and the player 0.5, so they touch when their centres are closer than
    // 0.4 + 0.25 = 0.65. A block one step away is thus clear at rest and is met on the way, after
    // about 0.35 of the hop.
    eng::GameObject* BlockAt(glm::vec3 at, std::vector<TouchFunction> functions) {
        eng::GameObject* go = eng::GameObject::Create("Block");
        go->transform()->SetPosition(at);
        auto* box = go->AddComponent<eng::BoxCollider>();
        box->size = glm::vec3(0.8f);
        box->isTrigger = true;
        go->AddComponent<RCGBlock>()->touchFunctions = std::move(functions);
        return go;
    }
    // Down, move and up each get their own frame. Directions lie on the diagonals: up-right is
    // forward (+x), up-left is left (+z), and each opposite swipe goes the opposite way.
    void Swipe(glm::vec2 by) {
        eng::ScriptedInput::TouchDown(0, {200, 200});
        engine->Step();
        eng::ScriptedInput::TouchMove(0, glm::vec2(200, 200) + by);
        engine->Step();
        eng::ScriptedInput::TouchUp(0);
        engine->Step();
    }

    RCGGameController* game = nullptr;
    PowerupEar* ear = nullptr;
    eng::GameObject* playerGo = nullptr;
    RCGPlayer* player = nullptr;
};

TEST_F(RoadRoundTest, HopsByTableAgainstBlocksThatStopAndKill) {
    const struct {
        const char* name;
        glm::vec2 swipe;
        bool tree, car;  // a tree one step forward, a car one step left
        glm::vec3 end;
        int score;
        bool dead;
    } cases[] = {
        {"forward onto new ground", {40, 40}, false, false, {1, 0, 0}, 1, false},
        {"back scores nothing", {-40, -40}, false, false, {-1, 0, 0}, 0, false},
        {"right", {40, -40}, false, false, {0, 0, -1}, 0, false},
        {"into a tree and back", {40, 40}, true, false, {0, 0, 0}, 0, false},
        {"into a car", {-40, 40}, false, true, {0, 0, 1}, 0, true},
        {"a flat swipe moves nothing", {80, 0}, true, true, {0, 0, 0}, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine(false);
        Build();
        // CancelMove with a hold of 0 sends the player back to the square it came from, so the end
        // is the origin and no score is given.
        if (c.tree) BlockAt({1, 0, 0}, {TouchFunction{"CancelMove", "Player", 0}});
        if (c.car) BlockAt({0, 0, 1}, {TouchFunction{"Die", "Player", 0}});
        Start();
        Swipe(c.swipe);
        engine->RunSeconds(1.0);
        EXPECT_EQ(game->score, c.score);
        EXPECT_EQ(playerGo->activeSelf(), !c.dead);
        EXPECT_EQ(game->isGameOver, c.dead);  // one life: the first death ends the run
        if (!c.dead) {
            // The player may still be a little off the square's centre, hence the tolerance of
            // 0.11.
            EXPECT_LT(glm::length(playerGo->transform()->position() - c.end), 0.11f);
        }
    }
}

TEST_F(RoadRoundTest, APickedUpPowerupRestartsItsTimeWithoutItsStartMessages) {
    // One power-up of 2 s, with its second start and end functions left blank, so every message
    // counted comes from Boost or Calm.
    Build(1, [&] {
        Types::Powerup p;
        p.startFunctionA = "Boost";
        p.startFunctionB = "";
        p.endFunctionA = "Calm";
        p.endFunctionB = "";
        p.duration = 2.0f;
        game->powerups = {p};
    });
    Start();
    game->gameObject()->SendMessage("ActivatePowerup", 0);
    EXPECT_EQ(ear->starts, 1);
    engine->RunSeconds(1.5);
    // With 0.5 s left, the second pick-up puts the time back to 2 s. It should therefore end at
    // 3.5 s: still running at 3.0 s, over at 3.7 s.
    game->gameObject()->SendMessage("ActivatePowerup", 0);  // picked again
    EXPECT_EQ(ear->starts, 1);
    EXPECT_FLOAT_EQ(game->powerups[0].duration, 2.0f);
    engine->RunSeconds(1.5);
    EXPECT_EQ(ear->ends, 0);  // 3 s after the first pick-up it still runs
    engine->RunSeconds(0.7);
    EXPECT_EQ(ear->ends, 1);
    EXPECT_EQ(game->powerups[0].duration, 0.0f);
    // The default power-up doubles the score while it runs.
    game->SetScoreMultiplier(2);
    // The score takes the doubled value, while increaseCount holds the plain 1.
    game->ChangeScore(1);
    EXPECT_EQ(game->score, 2);
    EXPECT_EQ(game->increaseCount, 1);
}

TEST_F(RoadRoundTest, EachEndingPaysOnceAndTheBonusEndingAThirdMore) {
    // Ten points pay 10 coins at a normal ending. The bonus ending adds a third, 3.33, of which 3
    // whole coins count, making 13.
    const struct {
        const char* name;
        bool bonus;
        int paid;
    } cases[] = {{"game over", false, 10}, {"ended at once", true, 13}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine(false);
        eng::Prefs::SetInt("GameCoins", 0);
        Build(1, [&] {
            game->gameOverCanvas = eng::GameObject::Create("GameOverCanvas");
            eng::GameObject::Create("TextCoin", game->gameOverCanvas->transform())->AddComponent<eng::Text>();
            game->victoryCanvas = eng::GameObject::Create("VictoryCanvas");
        });
        Start();
        game->ChangeScore(10);
        // GameOverSet ends the run at once, whereas the message carries a delay of 0.5 s; the
        // second that follows covers both.
        if (c.bonus) game->GameOverSet();
        else game->gameObject()->SendMessage("GameOver", 0.5f);
        engine->RunSeconds(1.0);
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), c.paid);
        // The high score is kept under the scene's name and stays at the 10 points scored, without
        // the bonus.
        EXPECT_EQ(eng::Prefs::GetInt(eng::SceneManager::GetActiveScene().name + "_HighScore"), 10);
        // A late victory, death or second ending pays nothing more.
        game->gameObject()->SendMessage("Victory", 0.0f);
        game->gameObject()->SendMessage("GameOver", 0.0f);
        game->GameOverSet();
        engine->RunSeconds(0.5);
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), c.paid);
        EXPECT_FALSE(game->victoryCanvas->activeSelf());
    }
}

TEST_F(RoadRoundTest, VictoryLaneComesAfterTheLanesToVictoryAndNothingAfterIt) {
    Build(1, [&] {
        game->lanes = {Types::Lane{kTestLane}};
        game->victoryLane = kTestVictory;
        game->lanesToVictory = 3;
        game->victoryCanvas = eng::GameObject::Create("VictoryCanvas");
    });
    // The run is never started here: lanes are laid out even while the clock stands still. Thirty
    // frames give the controller many more chances to add lanes than it should use.
    engine->RunFrames(30);
    int lanes = 0, victory = 0;
    for (eng::GameObject* go : eng::AllObjects()) {
        lanes += go->name == "Lane";
        victory += go->name == "VictoryLane";
    }
    EXPECT_EQ(lanes, 3);
    EXPECT_EQ(victory, 1);
    // The victory lane is counted too, 3 + 1 = 4, and the count stays there.
    EXPECT_EQ(game->lanesCreated, 4);
}

TEST_F(RoadRoundTest, AContinueRevivesOnlyOnAFinishedAd) {
    const struct {
        const char* name;
        eng::ShowResult video;
        bool revived;
    } cases[] = {{"finished", eng::ShowResult::Finished, true},
                 {"skipped", eng::ShowResult::Skipped, false},
                 {"failed", eng::ShowResult::Failed, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        RestartEngine(true);
        // The ad's outcome is fixed before the stage is built, so the death below meets it.
        Configure([&](eng::SimulatedAdsConfig& cfg) { cfg.videoResult = c.video; });
        Build(3);
        Start();
        player->Die(0);
        // The life is taken at the moment of death, before the ad's outcome is known; a revival
        // does not need to give it back.
        EXPECT_EQ(game->lives, 2);
        // Ads are pumped along with each frame, as their result would otherwise never arrive.
        for (int i = 0; i < 120; ++i) {
            ads->Pump(engine->config().frameStep);
            engine->Step();
        }
        EXPECT_EQ(playerGo->activeSelf(), c.revived);
        EXPECT_EQ(game->isGameOver, !c.revived);
    }
}

TEST_F(RoadRoundTest, WithoutAnyAdTheFirstDeathWithLivesLeftEndsTheRun) {
    Build(3);
    Start();
    player->Die(0);
    engine->RunSeconds(0.6);
    EXPECT_TRUE(game->isGameOver);
    // The remaining lives are not used up: without an ad to offer, the run ends with 2 still left.
    EXPECT_EQ(game->lives, 2);
}

TEST_F(RoadRoundTest, ASavedChoiceOfAnotherGameKeepsTheScenesCharacter) {
    // The stage has a single character, so index 5 points past the list and the controller has to
    // fall back to 0.
    eng::Prefs::SetInt("CurrentPlayer", 5);  // the zigzag shop's own index
    Build();
    EXPECT_EQ(game->currentPlayer, 0);
    EXPECT_TRUE(playerGo->activeSelf());
}

TEST_F(RoadRoundTest, LeavingPutsTheClockBackToNormalSpeed) {
    Build();
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);  // waiting on the start panel
    // Destroying the controller stands in for leaving the scene. The time scale is global, so a
    // zero left behind would freeze whatever comes next.
    eng::Destroy(game->gameObject());
    engine->Step();
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST_F(RoadRoundTest, PlayerQueuesMovesAndHoldsAfterABounce) {
    Build();
    Start();
    player->Move("forward");
    player->Move("forward");  // the same move queued: dropped when the hop ends
    engine->RunSeconds(0.5);
    // Exact equality holds because a finished hop puts the player right on the square, and x stays
    // at 1 because the repeated move was dropped.
    EXPECT_EQ(playerGo->transform()->position(), glm::vec3(1, 0, 0));
    player->Move("forward");
    player->Move("left");  // another one: runs right after
    engine->RunSeconds(0.6);
    EXPECT_LT(glm::length(playerGo->transform()->position() - glm::vec3(2, 0, 1)), 0.11f);
    // Only the two forward hops reached new ground; the hop to the left adds nothing.
    EXPECT_EQ(game->score, 2);

    // Bounced back with a hold of 1 s at double speed: free after 0.5 s.
    player->SetPlayerSpeed(2.0f);
    player->Move("forward");
    // One frame gets the hop under way, so that CancelMove has a move to turn back.
    engine->Step();
    player->CancelMove(1.0f);
    engine->RunSeconds(0.3);
    player->Move("right");
    // At 0.3 s the hold of 0.5 s still runs, so the move is queued instead of made. By 0.8 s it
    // has been carried out, taking z from 1 to 0.
    EXPECT_EQ(player->nextMove, "right");
    engine->RunSeconds(0.5);
    EXPECT_LT(glm::length(playerGo->transform()->position() - glm::vec3(2, 0, 0)), 0.11f);
}

}  // namespace
}  // namespace RoadCrossing

namespace RoadCrossing {
namespace {

TEST_F(RoadRoundTest, ADeathTypeWithoutItsEffectIsLoggedAndTheDeathStillCounts) {
    Build(1);
    // The list has one entry, so index 3 in the death below is out of range.
    player->deathEffect = {kTestLane};
    Start();
    // The capture has to exist before the death, or the message would be missed.
    eng::LogCapture log;
    player->Die(3);
    EXPECT_TRUE(log.Contains("no death effect 3"));
    EXPECT_FALSE(playerGo->activeSelf());
    // The end of the run follows the death after a delay, so it is read only after 0.6 s.
    engine->RunSeconds(0.6);
    EXPECT_TRUE(game->isGameOver);
    // An invulnerable player ignores a kill.
    player->isInvulnerable = true;
    // The first death switched the player off; it must be on again for the last check to show that
    // the kill had no effect.
    playerGo->SetActive(true);
    player->Die(0);
    EXPECT_TRUE(playerGo->activeSelf());
}

}  // namespace
}  // namespace RoadCrossing
