/*
 * Plays whole rounds of the mole game in its real scene, from the first tap to the result, a
 * restart or an exit. The first tap starts the clock and the waves of moles; after that, clicks
 * aimed through the camera swing the hammer and add to score and coins. Those two totals are
 * static, so they are shared by the whole scene and outlive a single manager object. Tests that
 * need a certain mole stop the waves first and raise it by hand, so that no random mole can
 * disturb the count.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/core/state/player_prefs_key.h"
#include "game/minigames/puzzle/whack_mole/game_manager.h"
#include "game/minigames/puzzle/whack_mole/hammer.h"
#include "game/minigames/puzzle/whack_mole/moles.h"
#include "tests/support/simulated_ads_fixture.h"

namespace WhackMole {
namespace {

using MoleState = MoleController::State;

class WhackMoleSceneTest : public SimulatedAdsTest {
protected:
    void Open() {
        LoadScene("WhackMole");
        game = eng::FindObjectOfType<GameManager>();
        moles = eng::FindObjectOfType<MoleManager>();
        ASSERT_TRUE(game && moles);
        ASSERT_EQ(moles->moles.size(), 9u);
    }
    // A click at a screen point (a sky corner when none is given), one frame down.
    void Click(glm::vec2 at = {10.0f, 10.0f}) {
        eng::ScriptedInput::MouseDown(at);
        engine->Step();
        eng::ScriptedInput::MouseUp(at);
        engine->Step();
    }
    void ClickMole(const MoleController& mole) {
        // Aims half a unit above the mole's position. The position is read at the time of the
        // click, so the aim follows a mole that is rising or falling.
        const glm::vec3 s = eng::Camera::main()->WorldToScreenPoint(mole.transform()->position() +
                                                                     glm::vec3(0.0f, 0.5f, 0.0f));
        Click({s.x, s.y});
    }
    // Starts the round with a tap on the sky.
    void Begin() {
        Click();
        ASSERT_EQ(game->clock.state, GameManager::State::PLAY);
    }
    bool RunUntilState(MoleController& mole, MoleState s) {
        return engine->RunUntil([&] { return mole.state == s; }, 200);
    }
    int Risen() const {
        int n = 0;
        // Counts a mole that is rising, waiting or falling alike; the comparison adds 1 or 0.
        for (const auto& m : moles->moles) n += m->state != MoleState::UNDER_GROUND;
        return n;
    }
    static bool Shown(const eng::Ptr<eng::GameObject>& go) { return go && go->activeSelf(); }

    GameManager* game = nullptr;
    MoleManager* moles = nullptr;
};

TEST_F(WhackMoleSceneTest, TheFirstTapStartsTheRoundAndHitsNothing) {
    Open();
    engine->RunSeconds(2.0);
    EXPECT_EQ(game->clock.state, GameManager::State::START);
    EXPECT_EQ(Risen(), 0);
    EXPECT_TRUE(eng::GameObject::Find("Canvas/TitlePanel"));

    // The same click would score on a risen mole later on. Here it only begins the round, so the
    // score stays 0.
    ClickMole(*moles->moles[4]);  // a tap on a hole: starts, hits nothing
    EXPECT_EQ(game->clock.state, GameManager::State::PLAY);
    EXPECT_EQ(ScoreManager::score, 0);
    EXPECT_TRUE(moles->generate);
    EXPECT_TRUE(game->audioSet->isPlaying());
    EXPECT_FALSE(eng::GameObject::Find("Canvas/TitlePanel")) << "the canvas left its start state";
    // A frame or so into the 30 seconds the rest is just under 30, and the text drops the
    // fraction.
    EXPECT_EQ(game->remainingTIme->text, "Time: 29");

    // Waves come once a second: one mole at first (the curve starts at 1).
    eng::Random::Seed(3);
    // Just past the first wave at one second and well before the second, so exactly one mole can
    // be up.
    engine->RunSeconds(1.1);
    EXPECT_EQ(Risen(), 1);
    engine->RunSeconds(9.0);
    EXPECT_GT(Risen(), 0);
}

TEST_F(WhackMoleSceneTest, TheScenePacesTheWindowAtSixtyAndTheHomeTakesItsThirtyBack) {
    // Setting 30 first makes sure that the rate seen after Open was set by the scene and not left
    // over.
    eng::Time::SetTargetFrameRate(30);  // as the start screen and the home leave it
    Open();
    EXPECT_EQ(eng::Time::targetFrameRate(), GameManager::kFrameRate);
    game->Exit();
    eng::SceneManager::LoadScene("GameScene");
    ASSERT_TRUE(RunUntilScene("GameScene"));
    EXPECT_EQ(eng::Time::targetFrameRate(), 30);
}

TEST_F(WhackMoleSceneTest, HitsScoreWhileAMoleRisesWaitsOrFalls) {
    Open();
    Begin();
    // Without waves, mole 4 is the only one that moves, and it does so only through Up().
    moles->StopGenerate();
    MoleController& mole = *moles->moles[4];
    eng::GameObject* hammer = eng::GameObject::Find("Hammer");
    ASSERT_NE(hammer, nullptr);

    ClickMole(mole);  // under ground
    EXPECT_EQ(ScoreManager::score, 0);

    struct Case {
        const char* name;
        MoleState state;
    };
    int hits = 0;
    for (const Case c : {Case{"rising", MoleState::UP}, Case{"waiting", MoleState::ON_GROUND},
                         Case{"falling", MoleState::DOWN}}) {
        SCOPED_TRACE(c.name);
        // Each case starts from below ground, because the hit before it sent the mole straight
        // back to BOTTOM. Up() then leads through rising, waiting and falling in turn.
        mole.Up();
        ASSERT_TRUE(RunUntilState(mole, c.state));
        if (c.state == MoleState::ON_GROUND) {
            EXPECT_FLOAT_EQ(mole.transform()->position().y, MoleController::TOP);
        }
        ClickMole(mole);
        ++hits;
        // One hit is worth 10 points and 1 coin, the same in all three states.
        EXPECT_EQ(ScoreManager::score, 10 * hits);
        EXPECT_EQ(ScoreManager::coin, hits);
        EXPECT_EQ(mole.state, MoleState::UNDER_GROUND);
        EXPECT_FLOAT_EQ(mole.transform()->position().y, MoleController::BOTTOM);
    }
    // The blow: the hammer came down on the hole, then lifts away; the
    // effect goes after a second, the camera comes back to rest.
    const glm::vec3 hole = mole.transform()->position();
    // Only x and z are compared: the hammer shares the hole's place on the ground, while its
    // height changes during the blow.
    EXPECT_NEAR(hammer->transform()->position().x, hole.x, 1e-4f);
    EXPECT_NEAR(hammer->transform()->position().z, hole.z, 1e-4f);
    EXPECT_FALSE(eng::FindObjectsOfType<ExplosionController>().empty());
    const glm::vec3 rest = eng::Camera::main()->GetComponent<CameraController>()->defaultPos;
    engine->RunSeconds(1.2);
    EXPECT_NEAR(hammer->transform()->position().y, 9.0f, 1e-3f);
    EXPECT_TRUE(eng::FindObjectsOfType<ExplosionController>().empty());
    // Compared exactly, without a tolerance: the camera has to be put back on its rest position,
    // not merely near it.
    EXPECT_EQ(eng::Camera::main()->transform()->position(), rest);
    engine->Step();
    EXPECT_EQ(eng::FindObjectOfType<ScoreManager>()->text->text, "Score: 30");
}

TEST_F(WhackMoleSceneTest, PauseStopsTheClockAndTheWaitButNotAMoveUnderWay) {
    Open();
    Begin();
    moles->StopGenerate();
    MoleController& rising = *moles->moles[0];
    MoleController& waiting = *moles->moles[8];
    waiting.Up();
    ASSERT_TRUE(RunUntilState(waiting, MoleState::ON_GROUND));
    rising.Up();
    // One frame puts this mole's rise under way before the pause, while the other mole is already
    // waiting at the top.
    engine->Step();
    const float timer = game->clock.timer;

    game->Pause();
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    EXPECT_TRUE(Shown(game->PanelPause));
    // These seconds still run frames, but the scaled time in them is zero. The clock and the wait
    // above ground stand still, while the rise goes on.
    engine->RunSeconds(3.0);
    EXPECT_EQ(game->clock.timer, timer);
    EXPECT_EQ(waiting.state, MoleState::ON_GROUND) << "the wait above ground ran on";
    // Having reached the top, this mole stays there too, because its wait is stopped like the
    // other's.
    EXPECT_EQ(rising.state, MoleState::ON_GROUND) << "a rise under way finishes";
    ClickMole(waiting);  // taps still count while paused
    EXPECT_EQ(ScoreManager::score, 10);

    game->UnPause();
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_FALSE(Shown(game->PanelPause));
    engine->RunSeconds(0.5);
    EXPECT_GT(game->clock.timer, timer);
}

TEST_F(WhackMoleSceneTest, TheResultSavesTheBestAtLeastAndPaysOnce) {
    eng::Prefs::SetInt("WhackMoleScore", 40);
    Open();
    Begin();
    // A score equal to the stored best is the edge case: the best must stay 40. The totals are set
    // directly, so no moles have to be hit.
    ScoreManager::score = 40;
    ScoreManager::coin = 4;
    // Enough frames for 31 seconds at 60 per second, one second more than the round lasts.
    ASSERT_TRUE(engine->RunUntil([&] { return game->clock.state == GameManager::State::GAMEOVER; }, 31 * 60));
    EXPECT_EQ(game->remainingTIme->text, "Time: 00");
    EXPECT_TRUE(Shown(game->PanelResult));
    EXPECT_FALSE(Shown(game->PanelPause));
    EXPECT_EQ(game->ScoreText->text, "40");
    EXPECT_EQ(game->CoinText->text, "4");
    EXPECT_EQ(game->HighScoreText->text, "40");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 204);
    EXPECT_FALSE(moles->generate);
    // With looping off, the music plays to its end and stops by itself.
    EXPECT_FALSE(game->audioSet->loop());

    // Hits after the result are neither shown nor paid.
    engine->RunSeconds(2.0);
    // The totals themselves can still change after the end, so the result must have been copied
    // and paid once, when the round ended.
    ScoreManager::score += 10;
    ScoreManager::coin += 1;
    engine->RunSeconds(1.0);
    EXPECT_EQ(game->ScoreText->text, "40");
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 204);
}

TEST_F(WhackMoleSceneTest, RestartAndExitBeforeTheEndPayNothing) {
    struct Case {
        const char* name;
        bool exit;
        bool withAds;
    };
    for (const Case c : {Case{"restart", false, false}, Case{"exit", true, false},
                         Case{"exit through the ads service", true, true}}) {
        SCOPED_TRACE(c.name);
        // A fresh engine for each case brings the balance back to 200, so coins paid by one case
        // could not hide in the next.
        RestartEngine(c.withAds);
        Open();
        Begin();
        ScoreManager::coin = 5;
        // Leaving from the pause is the harder case: the time scale is global and at 0, and the
        // next scene would stand still if it were not set back to 1.
        game->Pause();
        if (c.exit) {
            game->Exit();
        } else {
            game->Restart();
        }
        EXPECT_EQ(eng::Time::timeScale(), 1.0f);
        const std::string target = c.exit ? "Games" : "WhackMole";
        const bool reached = engine->RunUntil(
            [&] {
                // Moves the simulated ad on, so that an interstitial shown on the way out can
                // finish and let the scene change go ahead.
                if (ads) ads->Pump(1.0);
                const auto* fresh = eng::FindObjectOfType<GameManager>();
                // A restart loads a scene of the same name, so the name alone would match at once.
                // Waiting for a different GameManager shows that the reload has really happened.
                return eng::SceneManager::GetActiveScene().name == target && (c.exit || fresh != game);
            },
            120);
        EXPECT_TRUE(reached);
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), 200);
        if (!c.exit) {
            // Static totals survive a scene load, so the new round has to clear them itself, or
            // the 5 coins would carry over.
            EXPECT_EQ(ScoreManager::coin, 0);
            EXPECT_EQ(eng::FindObjectOfType<GameManager>()->clock.state, GameManager::State::START);
        }
    }
}

}  // namespace
}  // namespace WhackMole
