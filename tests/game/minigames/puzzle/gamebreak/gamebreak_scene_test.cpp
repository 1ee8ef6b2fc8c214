#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/render/canvas2d.h"
#include "engine/render/render_system.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "engine/ui/ui_button.h"
#include "game/core/state/player_prefs_key.h"
#include "game/minigames/puzzle/gamebreak/ball.h"
#include "game/minigames/puzzle/gamebreak/block.h"
#include "game/minigames/puzzle/gamebreak/game_break_manager.h"
#include "game/minigames/puzzle/gamebreak/hit_feedback.h"
#include "game/minigames/puzzle/gamebreak/paddle.h"
#include "game/minigames/puzzle/gamebreak/power_ups.h"
#include "tests/support/simulated_ads_fixture.h"
#include "tests/support/widget_press.h"

namespace GameBreak {
namespace {

using eng::ScriptedInput;

// Screen 540x960, input y up. The middle of the playfield, away from every widget.
constexpr glm::vec2 kField{270.0f, 400.0f};

class GameBreakSceneTest : public SimulatedAdsTest {
protected:
    void Start() {
        LoadScene("GameBreak");
        engine->Step();
        manager = GameBreakManager::instance.get();
        ASSERT_NE(manager, nullptr);
        ASSERT_EQ(manager->currentState, GameState::NotStarted);
    }
    // A fresh engine for the next case of a table.
    void Restart() {
        engine.reset();
        engine = std::make_unique<eng::Engine>(Config());
    }
    void Tap(glm::vec2 at) {
        ScriptedInput::PointerDown(at);
        engine->Step();
        ScriptedInput::PointerUp(at);
        engine->Step();
    }
    void Back() {
        ScriptedInput::KeyDown("escape");
        engine->Step();
        ScriptedInput::KeyUp("escape");
        engine->Step();
    }
    static void Click(const std::string& name) {
        eng::GameObject* go = eng::GameObject::Find(name);
        ASSERT_NE(go, nullptr) << name;
        eng::EventDelegate::Execute(go->GetComponent<eng::UIButton>()->onClick, go);
    }
    void ClearAllBricks() {
        for (const auto& b : manager->allBlocks) b->BlockIsDestroyed = true;
    }
    static void DestroyBalls() {
        for (Ball* b : eng::FindObjectsOfType<Ball>()) eng::Destroy(b->gameObject());
    }
    bool ResultShowing() const { return manager->_objresult->activeSelf(); }
    // A finger press on a scene widget's middle, as a player's: down, then up.
    void Press(const std::string& path) { PressMiddle(*engine, path); }
    bool AnyBallLaunched() const {
        for (const auto& b : manager->allBalls)
            if (b && b->hasBeenLaunched) return true;
        return false;
    }

    GameBreakManager* manager = nullptr;
};

TEST_F(GameBreakSceneTest, TapLaunchesTheBallWhichBreaksABrickAndScores) {
    Start();
    EXPECT_EQ(manager->FeedbackText->text, "Tap to start");
    EXPECT_EQ(manager->allBlocks.size(), 45u);
    ASSERT_EQ(manager->allBalls.size(), 1u);
    Ball* ball = manager->allBalls[0].get();
    // A tap straight above the ball: it leaves up the screen at 25.
    const glm::vec3 at = ball->transform()->position();
    eng::Camera* camera = eng::Camera::main();
    ASSERT_NE(camera, nullptr);
    const glm::vec3 above = camera->WorldToScreenPoint(at + glm::vec3(0, 0, 20));
    Tap({above.x, above.y});
    EXPECT_EQ(manager->currentState, GameState::Playing);
    EXPECT_EQ(manager->FeedbackText->text, "");
    const glm::vec3 v = ball->GetComponent<eng::Rigidbody>()->velocity();
    EXPECT_NEAR(glm::length(v), 25.0f, 0.5f);
    EXPECT_GT(v.z, 24.0f);
    // It reaches the bottom row, scores 5 and the brick is gone after its wobble.
    ASSERT_TRUE(engine->RunUntil([&] { return manager->score > 0; }, 120));
    EXPECT_EQ(manager->score, 5);
    EXPECT_TRUE(engine->RunUntil(
        [&] {
            int gone = 0;
            for (const auto& b : manager->allBlocks) gone += b->BlockIsDestroyed ? 1 : 0;
            return gone == 1;
        },
        60));
    // The ball came back down with its speed kept in range.
    const float speed = glm::length(ball->GetComponent<eng::Rigidbody>()->velocity());
    EXPECT_GE(speed, 24.9f);
    EXPECT_LE(speed, 30.1f);
}

TEST_F(GameBreakSceneTest, ATapOnAWidgetDoesNotStartTheRound) {
    Start();
    Tap({500.0f, 915.0f});  // the exit button in the top bar opens the dialog
    EXPECT_EQ(manager->currentState, GameState::NotStarted);
    EXPECT_TRUE(manager->_objissure->activeSelf());
}

// The leave question opens over "Tap to start": its box and buttons draw
// above the message, so the message changes no pixel of them.
TEST_F(GameBreakSceneTest, LeaveQuestionDrawsOverTheStateMessage) {
    Start();
    Press("UI Root/ButtonExit");
    ASSERT_TRUE(manager->_objissure->activeSelf());
    ASSERT_EQ(manager->FeedbackText->text, "Tap to start");
    eng::RenderSystem* render = eng::RenderSystem::Get();
    render->RenderFrame();
    const eng::Canvas2D& frame = render->frame();
    if (const char* out = std::getenv("PETGAME_TEST_SHOTS"))
        frame.WritePng(std::string(out) + "/break_question.png");
    const std::vector<std::uint8_t> withMessage = frame.ReadPixels();
    manager->FeedbackText->text = "";
    engine->Step();
    render->RenderFrame();
    const std::vector<std::uint8_t> without = render->frame().ReadPixels();
    const eng::RectF box =
        eng::GameObject::Find("_objissure/Box")->GetComponent<eng::Widget>()->screenRect();
    const int w = frame.Width();
    int differing = 0;
    for (int y = static_cast<int>(box.y); y < static_cast<int>(box.y + box.h); ++y)
        for (int x = static_cast<int>(box.x); x < static_cast<int>(box.x + box.w); ++x) {
            const std::size_t i = (static_cast<std::size_t>(y) * w + x) * 4;
            differing += withMessage[i] != without[i] || withMessage[i + 1] != without[i + 1] ||
                         withMessage[i + 2] != without[i + 2];
        }
    EXPECT_EQ(differing, 0);
}

// Pressing Yes or No in the leave question before the round starts answers
// the question and launches no ball.
TEST_F(GameBreakSceneTest, AnsweringTheLeaveQuestionStartsNoRound) {
    for (const char* answer : {"_objissure/ButtonNo", "_objissure/ButtonYes"}) {
        SCOPED_TRACE(answer);
        Restart();
        Start();
        Press("UI Root/ButtonExit");
        ASSERT_TRUE(manager->_objissure->activeSelf());
        engine->Step();  // lays the question out
        Press(answer);
        engine->RunFrames(3);
        EXPECT_FALSE(manager->_objissure->activeSelf());
        EXPECT_NE(manager->currentState, GameState::Playing);
        EXPECT_FALSE(AnyBallLaunched());
        EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    }
    // The answer No leaves the round waiting for a tap on the field.
    Restart();
    Start();
    Press("UI Root/ButtonExit");
    engine->Step();
    Press("_objissure/ButtonNo");
    EXPECT_EQ(manager->FeedbackText->text, "Tap to start");
    Tap(kField);
    EXPECT_EQ(manager->currentState, GameState::Playing);
    EXPECT_TRUE(AnyBallLaunched());
}

// Won by clearing the last brick, lost with no ball left, and both in one
// frame counting as won: each pays the round's coins once.
TEST_F(GameBreakSceneTest, RoundEndsOnceAndPaysOnce) {
    struct Case {
        const char* what;
        bool clear, loseBalls;
        GameState end;
    };
    for (const Case c : {Case{"cleared", true, false, GameState::Completed},
                         Case{"no ball", false, true, GameState::Failed},
                         Case{"both at once", true, true, GameState::Completed}}) {
        SCOPED_TRACE(c.what);
        Restart();
        Start();
        const int before = PlayerPrefsKey::GetGameCoins();
        Tap(kField);
        manager->SetCoin(3);
        manager->SetScore(40);
        if (c.loseBalls) DestroyBalls();
        if (c.clear) ClearAllBricks();
        engine->RunFrames(3);
        EXPECT_EQ(manager->currentState, c.end);
        EXPECT_TRUE(ResultShowing());
        EXPECT_EQ(manager->FeedbackText->text, c.end == GameState::Completed ? "Cleared!" : "No ball left");
        EXPECT_TRUE(manager->FeedbackText->isActiveAndEnabled());
        EXPECT_FALSE(manager->_objmain->activeSelf());
        EXPECT_EQ(manager->win_you_coin->text, "3");
        EXPECT_EQ(manager->win_you_score->text, "40");
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), before + 3);
        engine->RunFrames(10);
        EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), before + 3);
    }
}

TEST_F(GameBreakSceneTest, ComboScoresAndBestIsSavedAtOnce) {
    eng::Prefs::SetInt(kBestScoreKey, 20);
    Start();
    EXPECT_EQ(manager->label_best_score->text, "20");
    GameBreakManager::ResetCombo();
    for (int i = 0; i < 4; ++i) manager->ScoreBrickHit();  // 5, 5, 10, 15
    EXPECT_EQ(manager->score, 35);
    EXPECT_EQ(eng::Prefs::GetInt(kBestScoreKey), 35);
    EXPECT_EQ(manager->label_best_score->text, "35");
    GameBreakManager::ResetCombo();  // the paddle's particles reset it
    manager->ScoreBrickHit();
    manager->ScoreBrickHit();
    manager->ScoreBrickHit();
    EXPECT_EQ(manager->score, 55);
    EXPECT_EQ(manager->win_best_score->text, "55");
}

TEST_F(GameBreakSceneTest, ExitDialogNoFreezesUntilTheNextTapAndYesEndsTheRoundOnce) {
    Start();
    Tap(kField);
    ASSERT_EQ(manager->currentState, GameState::Playing);
    Back();
    EXPECT_TRUE(manager->_objissure->activeSelf());
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    Click("ButtonNo");
    EXPECT_EQ(manager->currentState, GameState::NotStarted);
    engine->RunFrames(5);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    Tap(kField);  // relaunches and runs on
    EXPECT_EQ(manager->currentState, GameState::Playing);
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);

    const int before = PlayerPrefsKey::GetGameCoins();
    manager->SetCoin(2);
    Back();
    eng::GameObject* yes = eng::GameObject::Find("ButtonYes");
    ASSERT_NE(yes, nullptr);
    Click("ButtonYes");
    EXPECT_EQ(manager->currentState, GameState::Completed);
    EXPECT_TRUE(ResultShowing());
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), before + 2);
    // A stale second answer changes nothing.
    eng::EventDelegate::Execute(yes->GetComponent<eng::UIButton>()->onClick, yes);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), before + 2);
    // The next back key leaves; without an ads service "Games" loads at once.
    Back();
    Back();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, "Games");
    EXPECT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST_F(GameBreakSceneTest, LeavingGoesThroughTheAdsServiceOnce) {
    InstallAds();
    ReadyAds("MobileAds");
    Start();
    Tap(kField);
    Back();
    Click("ButtonYes");
    Back();
    EXPECT_EQ(MobileAdsManager::Instance->NextSceneName, "Games");
    Back();  // a second press while the ad shows does not leave again
    EXPECT_TRUE(RunUntilScene("Games"));
}

// Slow motion eases the time scale down and back up in real time; a second
// one meanwhile does nothing; the exit dialog's pause holds it, so the round
// cannot end under the dialog.
TEST_F(GameBreakSceneTest, SlowMotionRunsOnceAndYieldsToThePause) {
    Start();
    Tap(kField);
    auto pickUp = [](const char* path) {
        eng::GameObject* go = eng::Instantiate(path, {0, 0, -60});
        auto* p = go->GetComponent<PowerUpBase>();
        p->OnPickup();
        return p;
    };
    pickUp("GameBreak/PowerUpSlow");
    EXPECT_TRUE(ChangeSpeed::IsEffectAlreadyInProgress);
    engine->RunSeconds(1.0);
    EXPECT_NEAR(eng::Time::timeScale(), 0.5f, 0.01f);
    pickUp("GameBreak/PowerUpSlow");  // no second effect
    Back();
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);
    engine->RunSeconds(5.0);
    EXPECT_EQ(eng::Time::timeScale(), 0.0f);  // still paused under the dialog
    EXPECT_TRUE(ChangeSpeed::IsEffectAlreadyInProgress);
    Click("ButtonNo");
    Tap(kField);
    engine->RunSeconds(3.0);
    EXPECT_FALSE(ChangeSpeed::IsEffectAlreadyInProgress);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
}

TEST_F(GameBreakSceneTest, RestartDuringSlowMotionLeavesNothingBehind) {
    Start();
    Tap(kField);
    eng::Instantiate("GameBreak/PowerUpSlow", {0, 0, -60})->GetComponent<PowerUpBase>()->OnPickup();
    engine->RunSeconds(0.5);
    ASSERT_LT(eng::Time::timeScale(), 1.0f);
    manager->SetCoin(4);
    ClearAllBricks();
    engine->Step();
    const int paid = PlayerPrefsKey::GetGameCoins();
    Click("ButtonRestart");
    engine->RunFrames(3);
    manager = GameBreakManager::instance.get();
    ASSERT_NE(manager, nullptr);
    EXPECT_EQ(manager->currentState, GameState::NotStarted);
    EXPECT_FALSE(ChangeSpeed::IsEffectAlreadyInProgress);
    EXPECT_FLOAT_EQ(eng::Time::timeScale(), 1.0f);
    EXPECT_EQ(manager->coin, 0);
    EXPECT_EQ(PlayerPrefsKey::GetGameCoins(), paid);
}

TEST_F(GameBreakSceneTest, PaddleSizeChangesKeepAMinimumAndExtraBallLaunches) {
    Start();
    eng::GameObject* paddle = eng::GameObject::Find("Paddle");
    const glm::vec3 size = paddle->transform()->localScale();
    eng::Instantiate("GameBreak/PowerUpWide", {0, 0, -60})->GetComponent<PowerUpBase>()->OnPickup();
    EXPECT_FLOAT_EQ(paddle->transform()->localScale().x, size.x + 2.0f);
    for (int i = 0; i < 5; ++i)
        eng::Instantiate("GameBreak/PowerUpSlim", {0, 0, -60})->GetComponent<PowerUpBase>()->OnPickup();
    EXPECT_EQ(paddle->transform()->localScale(), glm::vec3(0.4f, 1.0f, size.z));  // z was above its minimum

    eng::Instantiate("GameBreak/PowerUpBall", {0, 0, -10})->GetComponent<PowerUpBase>()->OnPickup();
    engine->Step();
    ASSERT_EQ(eng::FindObjectsOfType<Ball>().size(), 2u);
    for (Ball* b : eng::FindObjectsOfType<Ball>()) {
        if (!b->hasBeenLaunched) continue;
        EXPECT_GT(b->GetComponent<eng::Rigidbody>()->velocity().z, 0.0f);
    }
}

// A power-up falls and acts when it meets the paddle.
TEST_F(GameBreakSceneTest, PowerUpFallsOntoThePaddle) {
    Start();
    eng::GameObject* paddle = eng::GameObject::Find("Paddle");
    const float width = paddle->transform()->localScale().x;
    eng::GameObject* up = eng::Instantiate("GameBreak/PowerUpWide", paddle->transform()->position() + glm::vec3(0, 0, 6));
    engine->RunSeconds(1.5);
    EXPECT_FLOAT_EQ(paddle->transform()->localScale().x, width + 2.0f);
    EXPECT_LT(up->transform()->position().z, paddle->transform()->position().z);  // falls on, hidden
}

TEST_F(GameBreakSceneTest, ShakeSpringSettles) {
    Start();
    auto* shaker = eng::GameObject::Create("Shaken")->AddComponent<ScreenShaker>();
    engine->Step();
    shaker->Shake({30, 0, -20});
    engine->RunSeconds(0.1);
    EXPECT_GT(glm::length(shaker->position), 0.1f);
    engine->RunSeconds(3.0);
    EXPECT_LT(glm::length(shaker->position), 0.01f);
    EXPECT_LT(glm::length(shaker->velocity), 0.1f);
}

}  // namespace
}  // namespace GameBreak
