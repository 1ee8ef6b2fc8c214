// The ball game: the opening hit, the three-second flight to the pet and
// back, the player's return hit and the missed ball that ends the game.
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "game/core/props/hit_ball_reward.h"
#include "game/core/props/move_item_rabbit_ball.h"
#include "tests/game/core/props/play_items_fixture.h"

namespace {

// The tests play the court through real input: a tap is aimed at the ball's place on screen, and
// the game's flags tell when each phase has been reached. IsFirst opens the serve, IsMove marks
// the ball in play, IsBack its way back to the player and IsBackIdle the pet's walk after a miss.
// HitBallGameTest reuses the same helpers for a second game on the same court by pointing ball at
// it. The order is start, wait for IsFirst, serve, and then either a return hit or a miss.
class BallGameTest : public PlayItemsTest {
protected:
    void SetUp() override {
        PlayItemsTest::SetUp();
        ball = Item<MoveItemBall>();
    }
    // A tap on the ball as the game camera shows it.
    void HitBall() {
        // The point is computed at the moment of the tap, since the ball may be in flight; the
        // release uses the same point.
        const glm::vec3 s = ball->TargetCamera->WorldToScreenPoint(ball->Ball->position());
        eng::ScriptedInput::PointerDown({s.x, s.y});
        engine->Step();
        eng::ScriptedInput::PointerUp({s.x, s.y});
        // The press waits for the next physics step.
        engine->RunFrames(2);
    }
    void StartAndServe() {
        Press(4);
        Serve();
    }
    void Serve() {
        // IsFirst must still be false here, so Serve has to follow the start directly and can be
        // used once per game.
        ASSERT_FALSE(ball->IsFirst) << "no hit before the camera has arrived";
        ASSERT_TRUE(engine->RunUntil([&] { return ball->IsFirst; }, 60 * 3));
        HitBall();
        ASSERT_TRUE(ball->IsMove);
    }
    // Held by its base type, so that a derived fixture can put another court game here and the
    // helpers play that one.
    BallCourtGame* ball = nullptr;
};

TEST_F(BallGameTest, TheServedBallReachesThePetInThreeSecondsAndComesBack) {
    StartAndServe();
    // Copied now, so that the distance check uses this launch's target even if a later launch sets
    // pointB again.
    const glm::vec3 target = ball->pointB;
    const float served = eng::Time::time();
    ASSERT_TRUE(engine->RunUntil([&] { return ball->IsBack; }, 60 * 5));
    // The start time is read after the frames HitBall runs itself, so the launch may lie a few
    // frames earlier; the 0.1 s tolerance covers that.
    EXPECT_NEAR(eng::Time::time() - served, 3.0f, 0.1f);
    EXPECT_NEAR(glm::distance(ball->Ball->position(), target), 0.0f, 0.8f);
    EXPECT_FALSE(ball->IsJump) << "the header is done; the next approach may jump again";
    // The way back is a launch of its own, so at the turn the clock must be near 0 again and not
    // near 3.
    EXPECT_NEAR(ball->dTime, 0.0f, 0.05f) << "each launch starts its clock at 0";
}

TEST_F(BallGameTest, AReturnHitSendsTheBallBackAndThePetRunsUnderIt) {
    StartAndServe();
    // IsBack alone comes too early, while the ball is still far off. The test waits until it has
    // also come up to z -75.5, where a hit is accepted.
    ASSERT_TRUE(engine->RunUntil([&] { return ball->IsBack && ball->Ball->position().z >= -75.5f; }, 60 * 8));
    EXPECT_TRUE(ball->Circle->activeSelf()) << "the hit ring shows while the ball can be hit";
    const glm::vec3 pet0 = pet->transform()->position();
    HitBall();
    EXPECT_FALSE(ball->IsBack);
    EXPECT_TRUE(ball->IsMove);
    EXPECT_FALSE(ball->Circle->activeSelf());
    // This stops just short of the three-second flight: the pet must already be under the target
    // before the ball lands.
    engine->RunSeconds(2.9);
    EXPECT_NEAR(pet->transform()->position().x, ball->pointB.x + ball->OffetX, 0.05f);
    // Only x follows the ball; the pet keeps the z it had before the hit.
    EXPECT_NEAR(pet->transform()->position().z, pet0.z, 1e-3f);
}

TEST_F(BallGameTest, AMissedBallEndsTheGameAfterTheWalkAndTheCameraReturn) {
    StartAndServe();
    // A miss ends in three stages: IsBackIdle rises for the pet's walk, falls when the camera
    // starts its return, and pet->IsMove falls last. The button and the yard camera are checked at
    // the stage where each may change.
    ASSERT_TRUE(engine->RunUntil([&] { return ball->IsBackIdle; }, 60 * 10));
    EXPECT_FALSE(ball->Ball->gameObject()->activeSelf());
    EXPECT_EQ(buttons->Count("Show Item4"), 0) << "buttons come back only at the very end";
    ASSERT_TRUE(engine->RunUntil([&] { return !ball->IsBackIdle; }, 60 * 10));
    EXPECT_TRUE(ball->TargetCamera->gameObject()->activeSelf()) << "the camera returns in 2 s";
    ASSERT_TRUE(engine->RunUntil([&] { return !pet->IsMove; }, 60 * 3));
    EXPECT_TRUE(ball->DefaultCamera->enabled());
    EXPECT_FALSE(ball->TargetCamera->gameObject()->activeSelf());
    EXPECT_EQ(buttons->Count("Show Item4"), 1);
    ExpectGivenBack();
}

}  // namespace

namespace {

// Stands in for the reward display and records what the game reports. The values start at -1, so a
// reported 0 differs from no report.
class RewardLog : public HitBallReward {
    PG_COMPONENT(RewardLog, HitBallReward)
public:
    void SetRewardProgress(float v) override { reward = v; }
    void ShowRewardEffect(float value, PlayerAniController* p) override {
        shown = value;
        shownFor = p;
    }
    void MoveItemEnd() override { ++ends; }
    float reward = -1, shown = -1;
    PlayerAniController* shownFor = nullptr;
    int ends = 0;
};

// The hit-ball twin on the same court, started by its button instead of the coordinator.
class HitBallGameTest : public BallGameTest {
protected:
    void SetUp() override {
        BallGameTest::SetUp();
        BallCourtGame* court = ball;
        eng::GameObject* host = eng::GameObject::Create("HitBall");
        twin = host->AddComponent<MoveItemRabbitBall>();
        {
            // The twin takes over the court's objects through the base type, so both games use the
            // same ball, positions and cameras.
            BallCourtGame* g = twin;
            g->Player = court->Player;
            g->PlayerPos = court->PlayerPos;
            g->Ball = court->Ball;
            g->BallPos = court->BallPos;
            g->BallEndPos = court->BallEndPos;
            g->Circle = court->Circle;
            g->TargetCamera = court->TargetCamera;
            g->TargetCameraPos = court->TargetCameraPos;
            g->DefaultCamera = court->DefaultCamera;
        }
        court->SetEnabled(false);  // one game on the court at a time
        log = host->AddComponent<RewardLog>();
        // The log is attached before the twin's first frame.
        twin->MoveControl = log;
        engine->Step();
        // From here on the inherited Serve and HitBall play the twin.
        ball = twin;
    }
    MoveItemRabbitBall* twin = nullptr;
    RewardLog* log = nullptr;
};

TEST_F(HitBallGameTest, HitsCountTowardTheRewardShownAtTheEnd) {
    EXPECT_EQ(MoveItemRabbitBall::Instance.get(), twin);
    ASSERT_TRUE(twin->IsCanMove());
    twin->StartMove();
    EXPECT_TRUE(pet->IsMove);
    EXPECT_FALSE(TreeOn());
    // Serve is called alone because StartAndServe would press button 4 and start the coordinator's
    // game.
    Serve();
    ASSERT_TRUE(engine->RunUntil([&] { return ball->IsBack && ball->Ball->position().z >= -75.5f; }, 60 * 8));
    HitBall();
    EXPECT_EQ(twin->CurrenPlayTime, 1);
    // The serve is not counted, only the return hit: one of 15, so about 0.067.
    EXPECT_FLOAT_EQ(log->reward, 1.0f / 15);
    // Then a miss: the pet walks back, the camera returns, the reward shows.
    ASSERT_TRUE(engine->RunUntil([&] { return !pet->IsMove; }, 60 * 30));
    EXPECT_FLOAT_EQ(log->shown, 1.0f / 15);
    EXPECT_EQ(log->shownFor, pet);
    EXPECT_EQ(log->ends, 1);
    ExpectGivenBack();
    EXPECT_EQ(dog->MoveType, 0) << "the coordinator took no part";
}

TEST_F(HitBallGameTest, ANewerGameReplacesTheOlder) {
    auto* newer = eng::GameObject::Create("HitBall2")->AddComponent<MoveItemRabbitBall>();
    engine->Step();
    EXPECT_EQ(MoveItemRabbitBall::Instance.get(), newer);
    // The older host object is still found by name; only its game component has been removed.
    EXPECT_EQ(eng::GameObject::Find("HitBall")->GetComponent<MoveItemRabbitBall>(), nullptr);
}

}  // namespace
