/*
 * Takes the Bubble component through its life: start, removal at once or after a delay, parking in
 * an object pool, being thrown off, and leaving the grid. FakeBoard takes the place of the board
 * controller: bubbles report bursts and finished monsters to it and ask it for clips, and the
 * tests read back what it recorded. Sounds are checked through the holder objects they create,
 * found by clip name. Start code and destruction both need an engine step, so most checks depend
 * on whether a step has run since the last action.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rig/object_pool.h"
#include "engine/scenes/scenes.h"
#include "engine/tween/tweens.h"
#include "game/bubble/board/model/audio_bubble.h"
#include "game/bubble/board/model/board_grid.h"
#include "game/bubble/board/model/bubble.h"
#include "game/bubble/board/model/game_state.h"
#include "tests/support/engine_fixture.h"

namespace bubble {
namespace {

// Two seconds long, so a one-shot holder outlives the checks.
std::shared_ptr<eng::AudioClip> TestClip(const char* name) { return eng::AudioClip::Create(name, 96000, 1, 48000); }

// Stands in for the board controller: records what bubbles ask of it.
class FakeBoard : public eng::Component, public BubbleBoardHooks {
    PG_COMPONENT(FakeBoard, eng::Component)
public:
    // Type and position are copied, because the bubble that asked for the burst may be gone by the
    // time a test looks.
    struct Burst {
        BubbleType type;
        glm::vec3 at;
    };
    void AddBullBoomEffect(BubbleType type, const glm::vec3& position) override { bursts.push_back({type, position}); }
    std::shared_ptr<eng::AudioClip> DespawnBurstClip() const override { return boom0; }
    std::shared_ptr<eng::AudioClip> ThrowOffClip() const override { return hit3; }
    void ForgetMonsterBubble(Bubble* b) override { forgotten.push_back(b); }

    std::vector<Burst> bursts;
    // Kept only to compare addresses; the bubbles themselves may be destroyed soon after they are
    // added.
    std::vector<Bubble*> forgotten;
    std::shared_ptr<eng::AudioClip> boom0 = TestClip("boom0");
    std::shared_ptr<eng::AudioClip> hit3 = TestClip("bubble_hit3");
};

constexpr const char* kBallTemplate = "test/bubble/pool_ball";

class BubbleComponentTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        eng::Templates::Register(kBallTemplate, [] {
            eng::GameObject* go = eng::GameObject::Create("ball");
            // The tag decides how a ball is removed: "poolBall" sends it back to the pool, while
            // the plain "ball" that Make uses by default gets it destroyed.
            go->tag = "poolBall";
            go->AddComponent<eng::SpriteRenderer>();
            go->AddComponent<eng::CircleCollider2D>();
            go->AddComponent<eng::Rigidbody2D>()->SetIsKinematic(true);
            go->AddComponent<Bubble>();
            return go;
        });
    }

    Bubble* Make(BubbleType t, const char* tag = "ball") {
        eng::GameObject* go = eng::GameObject::Create("ball");
        go->tag = tag;
        Bubble* b = go->AddComponent<Bubble>();
        // Set before the first step, so the start code already finds the type in place.
        b->SetType(t);
        return b;
    }
    FakeBoard* MakeBoard() { return eng::GameObject::Create("Controller")->AddComponent<FakeBoard>(); }
    // The object carries the same name as the tag of the balls, which is the name a ball's removal
    // looks for when it needs its pool.
    eng::ObjectPool* MakePool() { return eng::GameObject::Create("poolBall")->AddComponent<eng::ObjectPool>(); }
    Bubble* SpawnBall(eng::ObjectPool* pool, BubbleType t, glm::vec3 at = glm::vec3(0.0f)) {
        Bubble* b = pool->Spawn(kBallTemplate, at)->GetComponent<Bubble>();
        b->SetType(t);
        return b;
    }
    static int Holders(const std::string& clipName) {
        int n = 0;
        // Searches every object, so the count does not depend on where the holders are parented;
        // those already queued for destruction are skipped.
        for (eng::GameObject* go : eng::AllObjects())
            if (go->name == "Audio: " + clipName && !go->destroyQueued()) ++n;
        return n;
    }
};

TEST_F(BubbleComponentTest, StartSetsHitsAndClearsFlags) {
    FakeBoard* board = MakeBoard();
    Bubble* snow = Make(BubbleType::Color38);
    Bubble* plain = Make(BubbleType::Color3);
    // Raised before the first step to show that starting clears them.
    snow->isRanged = snow->isShooter = true;
    engine->Step();
    EXPECT_EQ(snow->current_level, 2);
    EXPECT_EQ(plain->current_level, 1);
    EXPECT_FALSE(snow->isRanged);
    EXPECT_FALSE(snow->isShooter);
    EXPECT_NE(snow->controller.get(), nullptr);
    EXPECT_EQ(snow->board(), board);

    plain->isCollision = plain->isEnergyCollision = true;
    plain->gameObject()->SetLayer(5);
    // Switching the object off and on is enough to reset both flags and the layer; no step runs in
    // between.
    plain->gameObject()->SetActive(false);
    plain->gameObject()->SetActive(true);
    EXPECT_FALSE(plain->isCollision);
    EXPECT_FALSE(plain->isEnergyCollision);
    EXPECT_EQ(plain->gameObject()->layer(), G::DefaultLayer);
}

TEST_F(BubbleComponentTest, DelayedRemovalBurstsWithItsClipOnlyWhenGivenOne) {
    FakeBoard* board = MakeBoard();
    Bubble* loud = Make(BubbleType::Color4);
    Bubble* quiet = Make(BubbleType::Color1);
    loud->transform()->SetPosition({10, 20, -1});
    engine->Step();
    // Both bubbles are destroyed during the run, so they are watched through handles that turn
    // false then.
    eng::Ptr<Bubble> loudRef(loud), quietRef(quiet);
    loud->BeginRemove(0.5f, TestClip("boom2"));
    quiet->BeginRemove(0.5f, nullptr);
    // 0.3 s is short of the 0.5 s delay and the total of 0.7 s below is past it, so the two checks
    // lie on either side of the removal.
    engine->RunSeconds(0.3);
    EXPECT_TRUE(loudRef);
    EXPECT_TRUE(board->bursts.empty());
    engine->RunSeconds(0.4);
    EXPECT_FALSE(loudRef);
    EXPECT_FALSE(quietRef);
    // Both bubbles are gone but only one burst was recorded: without a clip a bubble leaves with
    // no effect at all.
    ASSERT_EQ(board->bursts.size(), 1u);
    EXPECT_EQ(board->bursts[0].type, BubbleType::Color4);
    EXPECT_EQ(board->bursts[0].at, glm::vec3(10, 20, -1));
    EXPECT_EQ(Holders("boom2"), 1);
}

TEST_F(BubbleComponentTest, ImmediateRemovalBurstsWithTheControllersClip) {
    FakeBoard* board = MakeBoard();
    Bubble* a = Make(BubbleType::Color37);
    Bubble* b = Make(BubbleType::Color2);
    engine->Step();
    // The argument chooses whether the bubble bursts. The effect is recorded during the call
    // itself, so no step is needed before the check.
    a->RemoveForDespawn(true);
    b->RemoveForDespawn(false);
    ASSERT_EQ(board->bursts.size(), 1u);
    EXPECT_EQ(board->bursts[0].type, BubbleType::Color37);
    EXPECT_EQ(Holders("boom0"), 1);

    CommonDataBubble::game_sound = 0;  // the sound switch silences the burst, not the effect
    // This bubble has never been through a step, yet its burst still reaches the board.
    Make(BubbleType::Color5)->RemoveForDespawn(true);
    EXPECT_EQ(board->bursts.size(), 2u);
    // The one holder is still that of the first burst, whose clip lasts two seconds.
    EXPECT_EQ(Holders("boom0"), 1);
}

TEST_F(BubbleComponentTest, PooledBallIsStrippedAndParkedOnce) {
    MakeBoard();
    eng::ObjectPool* pool = MakePool();
    Bubble* b = SpawnBall(pool, BubbleType::Color2);
    engine->Step();
    ASSERT_NE(b->render.get(), nullptr);
    // The tween and the pending removal are leftovers of the ball's first life. If parking kept
    // them, the tween would go on moving a parked ball and the removal could take it away after it
    // is handed out again.
    eng::tween::LocalMove(b->transform(), {50, 0, 0}, 1.0f);
    b->BeginRemove(0.5f, nullptr);  // a stale delayed removal

    b->RemoveForDespawn(true);
    EXPECT_FALSE(b->gameObject()->activeSelf());
    EXPECT_EQ(b->transform()->parent(), pool->transform());
    EXPECT_FALSE(eng::tween::IsTweening(b->transform()));
    EXPECT_EQ(b->render.get(), nullptr);
    EXPECT_EQ(pool->ParkedCount(), 1);
    // The ball is switched off, reparented and counted as parked at once, but its collider and
    // body are only gone after a step.
    engine->Step();
    EXPECT_EQ(b->GetComponent<eng::CircleCollider2D>(), nullptr);
    EXPECT_EQ(b->GetComponent<eng::Rigidbody2D>(), nullptr);

    b->RemoveForDespawn(false);  // a second removal of a parked ball does nothing
    EXPECT_EQ(pool->ParkedCount(), 1);

    // Handed out again, the ball is not taken by the old delayed removal.
    Bubble* again = SpawnBall(pool, BubbleType::Color3);
    // The only parked ball must be the one handed out, otherwise the wait below would say nothing
    // about its old removal.
    ASSERT_EQ(again, b);
    // Longer than the 0.5 s of the old delay, so a removal that was still pending would have fired
    // by now.
    engine->RunSeconds(0.8);
    EXPECT_TRUE(again->gameObject()->activeSelf());
    EXPECT_TRUE(pool->IsSpawned(again->gameObject()));
}

TEST_F(BubbleComponentTest, PooledBallWithoutAPoolIsDestroyed) {
    Bubble* b = Make(BubbleType::Color2, "poolBall");
    eng::Ptr<Bubble> ref(b);
    // Has to exist before the removal, since the message is logged during that call. No pool is
    // made in this test, so the ball is destroyed instead of parked.
    eng::LogCapture log;
    b->RemoveForDespawn(false);
    EXPECT_TRUE(log.Contains("no object pool 'poolBall'"));
    engine->Step();
    EXPECT_FALSE(ref);
}

TEST_F(BubbleComponentTest, ThrownOffBallGetsPhysicsAfterTheDelay) {
    eng::Physics2D::unitsPerMeter = 100;  // board units, as the bubble scene sets them
    MakeBoard();
    Bubble* b = Make(BubbleType::Color6);
    engine->Step();
    b->StartRoutine(b->ShooterBall(0.3f));
    // The delay is 0.3 s: at 0.2 s there must be neither body nor sound, and at 0.4 s both.
    engine->RunSeconds(0.2);
    EXPECT_EQ(b->GetComponent<eng::Rigidbody2D>(), nullptr);
    EXPECT_EQ(Holders("bubble_hit3"), 0);
    engine->RunSeconds(0.2);
    eng::Rigidbody2D* body = b->GetComponent<eng::Rigidbody2D>();
    ASSERT_NE(body, nullptr);
    // A kinematic body would ignore gravity, and the ball has to fall after its throw.
    EXPECT_FALSE(body->isKinematic());
    EXPECT_EQ(body->gravityScale(), 60.0f);
    EXPECT_NE(b->GetComponent<eng::CircleCollider2D>(), nullptr);
    EXPECT_EQ(b->rigid.get(), body);
    EXPECT_EQ(Holders("bubble_hit3"), 1);
    engine->RunSeconds(0.1);
    EXPECT_GT(body->velocity().y, 0.0f);  // the upward throw beats the gravity
}

TEST_F(BubbleComponentTest, FinishedMonsterLeavesTheListAndGoes) {
    FakeBoard* board = MakeBoard();
    Bubble* monster = Make(BubbleType::Color54);
    monster->move_to_end = TestClip("moveToEnd");
    eng::Ptr<Bubble> ref(monster);
    engine->Step();
    // The board is told and the sound starts during this call, while the bubble itself lives until
    // the next step. That is why the list can be checked first.
    monster->BallComeplete();
    EXPECT_EQ(board->forgotten, std::vector<Bubble*>{monster});
    EXPECT_EQ(Holders("moveToEnd"), 1);
    engine->Step();
    EXPECT_FALSE(ref);
}

TEST_F(BubbleComponentTest, GridForgetsDestroyedBubblesAndResetClearsBalls) {
    eng::GameObject::Create("Controller")->AddComponent<BubbleGrid>();
    BubbleGrid* grid = eng::FindObjectOfType<BubbleGrid>();
    eng::ObjectPool* pool = MakePool();
    Bubble* a = Make(BubbleType::Color1);
    // Tagged as a pool ball but made without the pool, so the reset has to remove a ball the pool
    // never handed out.
    Bubble* b = Make(BubbleType::Color2, "poolBall");
    grid->Set(0, 0, a);
    grid->Set(1, 0, b);
    EXPECT_EQ(grid->Count(), 2);
    eng::Destroy(a->gameObject());
    engine->Step();
    // Nobody cleared this cell by hand: it reads as empty because its bubble no longer exists, and
    // the count drops from 2 to 1 with it.
    EXPECT_EQ(grid->Get(0, 0), nullptr);
    EXPECT_EQ(grid->Count(), 1);

    // Handed out by the pool but untagged (a trail), and one parked.
    eng::GameObject* trail = pool->Spawn(kBallTemplate);
    trail->tag = "Untagged";
    eng::GameObject* parked = pool->Spawn(kBallTemplate);
    // A parked ball is waiting for reuse and must survive the reset, unlike the trail, which is
    // still handed out and goes even without the tag.
    pool->Despawn(parked);
    eng::Ptr<eng::GameObject> trailRef(trail), parkedRef(parked);

    eng::Ptr<Bubble> pooled(b);
    grid->Reset();
    engine->Step();
    EXPECT_EQ(grid->Count(), 0);
    EXPECT_FALSE(pooled);
    EXPECT_FALSE(trailRef);
    EXPECT_TRUE(parkedRef);
    // The reset leaves an empty grid at its full size, one row more than G::rows, ready to be
    // filled again.
    EXPECT_EQ(grid->cells().rows(), G::rows + 1);
}

}  // namespace
}  // namespace bubble
