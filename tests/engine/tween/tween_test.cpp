/*
 * Tests tweens from start to end by stepping a real engine frame by frame and reading the moved
 * objects. Tweens are created on a target, advanced by the engine's steps, and report through
 * callbacks that mostly count into locals of the test. The tests cover timing, loops, paths,
 * sequences, handles to finished tweens, and what happens when a target is destroyed. Since steps
 * have a fixed length, expected positions follow from frame counts, for example 30 frames for half
 * a second.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/game_object.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "engine/tween/tween_path.h"
#include "engine/tween/tweens.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

class TweenTest : public EngineTest {
protected:
    // Returns a plain pointer to the transform of a new object, placed at `at`; tests drop it once
    // the object is destroyed.
    Transform* Make(const glm::vec3& at = glm::vec3(0)) {
        GameObject* go = GameObject::Create("Mover");
        go->transform()->SetPosition(at);
        return go->transform();
    }
    // The engine steps at 60 Hz: a second is 60 frames.
    void Seconds(double s) { engine->RunFrames(static_cast<int>(s * 60 + 0.5)); }
};

// Compares each component on its own, so a failure shows which axis is off.
void ExpectVec(const glm::vec3& a, const glm::vec3& b, float tol = 1e-4f) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

TEST_F(TweenTest, MoveReachesItsTargetOnTheFrameItsDurationEnds) {
    for (Ease ease : {Ease::Linear, Ease::OutQuad}) {
        SCOPED_TRACE(static_cast<int>(ease));
        // A new mover for each ease, so the second pass does not start at the first one's target.
        Transform* t = Make({0, 1, 0});
        int completed = 0;
        Tween tw = tween::Move(t, {10, 1, 0}, 1.0f).SetEase(ease).OnComplete([&] { ++completed; });
        Seconds(0.5);
        EXPECT_NEAR(t->position().x, 10 * Evaluate(ease, 0.5f), 1e-4f);
        // 30 + 29 = 59 frames: one short of the end. OutQuad is then at about 9.997, still below
        // 10.
        engine->RunFrames(29);
        EXPECT_LT(t->position().x, 10.0f);
        EXPECT_EQ(completed, 0);
        engine->RunFrames(1);
        // Compared exactly: the last frame has to land on the target itself, without rounding left
        // over.
        EXPECT_EQ(t->position(), glm::vec3(10, 1, 0));
        EXPECT_EQ(completed, 1);
        // Auto-killed: the handle is inert from now on.
        EXPECT_FALSE(tw.IsActive());
        // Calls on a finished handle must do nothing. Otherwise Restart would move the object
        // back, and Kill(true) would complete the tween a second time.
        tw.Restart();
        tw.Kill(true);
        engine->RunFrames(5);
        EXPECT_EQ(completed, 1);
        EXPECT_EQ(t->position(), glm::vec3(10, 1, 0));
    }
}

TEST_F(TweenTest, ATweenMadeInAnUpdateFirstAdvancesOnTheNextFrame) {
    struct Starter : Component {
        bool go = false;
        void OnUpdate() override {
            if (!go) return;
            // Cleared before the tween is made, so only one is started.
            go = false;
            tween::MoveX(transform(), 10, 1.0f);
        }
    };
    auto* s = GameObject::Create("Starter")->AddComponent<Starter>();
    engine->Step();
    s->go = true;
    engine->Step();
    // The frame that creates the tween does not count towards its time, so the full 60 frames are
    // still to come.
    EXPECT_EQ(s->transform()->position().x, 0.0f);
    engine->RunFrames(59);
    EXPECT_LT(s->transform()->position().x, 10.0f);
    engine->RunFrames(1);
    EXPECT_EQ(s->transform()->position().x, 10.0f);
}

TEST_F(TweenTest, DefaultEaseIsOutQuad) {
    Transform* t = Make();
    tween::MoveX(t, 10, 1.0f);
    Seconds(0.5);
    // OutQuad at half time is 0.75, which gives 7.5; a linear tween would give 5.
    EXPECT_NEAR(t->position().x, 7.5f, 1e-4f);
}

TEST_F(TweenTest, DelayAndLoops) {
    struct Case {
        LoopType type;
        // The samples fall in the delay, halfway through pass one, on the boundary, halfway
        // through pass two, and at the end.
        float at[5];  // x at 0.25, 1.0, 1.5, 2.0, 2.5 s
        float end;
    };
    // Delay 0.5 s, then two 1 s linear passes from 0 to 10.
    const Case cases[] = {
        {LoopType::Yoyo, {0, 5, 10, 5, 0}, 0},
        {LoopType::Restart, {0, 5, 0, 5, 10}, 10},
        {LoopType::Incremental, {0, 5, 10, 15, 20}, 20},
    };
    // With a yoyo the second pass runs back, so 2.0 s gives 5 and the end is 0. Restart jumps
    // back, so the boundary at 1.5 s already shows 0, while the very end stays at 10. Incremental
    // starts the second pass at 10 and ends at 20.
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        Transform* t = Make();
        int steps = 0, completed = 0;
        tween::MoveX(t, 10, 1.0f)
            .SetEase(Ease::Linear)
            .SetDelay(0.5f)
            .SetLoops(2, c.type)
            .OnStepComplete([&] { ++steps; })
            .OnComplete([&] { ++completed; });
        const double times[] = {0.25, 1.0, 1.5, 2.0, 2.5};
        double now = 0;
        for (int i = 0; i < 5; ++i) {
            // Only the time since the last sample is run, because the engine keeps its clock
            // between samples.
            Seconds(times[i] - now);
            now = times[i];
            EXPECT_NEAR(t->position().x, c.at[i], 1e-3f) << "at " << times[i];
        }
        // The last pass counts as a step as well, while completion comes once for the whole tween.
        EXPECT_EQ(steps, 2);
        EXPECT_EQ(completed, 1);
        Seconds(0.5);
        EXPECT_NEAR(t->position().x, c.end, 1e-3f);
    }
}

TEST_F(TweenTest, EndlessLoopsKeepGoingUntilKilled) {
    Transform* t = Make();
    int steps = 0;
    Tween tw = tween::MoveX(t, 1, 0.5f).SetLoops(-1, LoopType::Yoyo).OnStepComplete([&] { ++steps; });
    Seconds(10);
    // 10 s divided by 0.5 s per pass gives 20 steps. The count -1 means no end, so the handle is
    // still playing.
    EXPECT_EQ(steps, 20);
    EXPECT_TRUE(tw.IsPlaying());
    EXPECT_EQ(tween::PlayingCount(), 1);
    tw.Kill();
    engine->Step();
    EXPECT_EQ(tween::PlayingCount(), 0);
}

TEST_F(TweenTest, LinearPathPassesItsWaypointsInOrder) {
    Transform* t = Make();
    std::vector<int> reached;
    tween::Path(t, {{10, 0, 0}, {10, 10, 0}, {0, 10, 0}}, 3.0f, PathType::Linear)
        .SetEase(Ease::Linear)
        .OnWaypointChange([&](int i) { reached.push_back(i); });
    // The path is 30 long and takes 3 s, so the mover travels 10 per second and reaches the first
    // corner after one second.
    Seconds(1);
    ExpectVec(t->position(), {10, 0, 0}, 1e-3f);
    // Index 0 is the starting position, which is not in the given list; the given points count
    // from 1.
    EXPECT_EQ(reached, (std::vector<int>{0, 1}));
    Seconds(0.5);
    ExpectVec(t->position(), {10, 5, 0}, 1e-3f);
    Seconds(1.5);
    ExpectVec(t->position(), {0, 10, 0});
    EXPECT_EQ(reached, (std::vector<int>{0, 1, 2, 3}));
}

TEST_F(TweenTest, CatmullRomPathGoesThroughEveryWaypoint) {
    Transform* t = Make();
    const std::vector<glm::vec3> points = {{4, 3, 0}, {8, -2, 1}, {12, 0, 0}};
    std::vector<int> reached;
    std::vector<glm::vec3> where;
    tween::Path(t, points, 2.0f, PathType::CatmullRom, 8)
        .SetEase(Ease::Linear)
        .OnWaypointChange([&](int i) {
            reached.push_back(i);
            where.push_back(t->position());
        });
    Seconds(2);
    // This must stop the test on a mismatch, because the loop below indexes `where` up to 3.
    ASSERT_EQ(reached, (std::vector<int>{0, 1, 2, 3}));
    // Reported on the frame that passes the point: within one frame of travel.
    const float perFrame = 20.0f / 2.0f / 60.0f;  // the curve is a little over 16 long
    // `where[0]` is the start, so `where[i]` belongs to `points[i - 1]`. The limit is 20 / 2 / 60,
    // about 0.167 per frame, and a curve of length 16 moves about 0.133.
    for (int i = 1; i <= 3; ++i) EXPECT_LT(glm::length(where[i] - points[i - 1]), perFrame) << i;
    ExpectVec(t->position(), points.back());
}

TEST_F(TweenTest, SpeedBasedPathAndLookAheadWithLocks) {
    Transform* t = Make();
    // Up a slope along +x: with x and z locked the mover only turns about y.
    Tween tw = tween::Path(t, {{10, 10, 0}, {20, 20, 0}}, 10.0f, PathType::Linear)
                   .SetSpeedBased()
                   .SetEase(Ease::Linear)
                   .SetLookAhead(0.1f)
                   .SetLockRotation(Axis::X | Axis::Z);
    EXPECT_EQ(tw.Duration(), 0.0f);  // not known before it starts
    engine->Step();
    // With a speed, the 10 means units per second. The length from the origin to (20, 20, 0) is
    // the root of 800, about 28.28, so the tween takes about 2.83 s. The length depends on where
    // the mover stands at the start.
    EXPECT_NEAR(tw.Duration(), std::sqrt(800.0f) / 10.0f, 1e-4f);
    ExpectVec(t->forward(), {1, 0, 0});
    // The locks affect only the rotation; the mover still climbs the slope.
    EXPECT_NEAR(t->position().y, t->position().x, 1e-4f);
}

TEST_F(TweenTest, WaypointCallbacksMayPauseSpeedUpOrKillThePath) {
    Transform* t = Make();
    // Declared before the assignment, because the callback captures the handle by reference and
    // uses it while the path runs.
    Tween path;
    path = tween::Path(t, {{1, 0, 0}, {2, 0, 0}, {3, 0, 0}, {4, 0, 0}}, 4.0f, PathType::Linear)
               .SetEase(Ease::Linear)
               .OnWaypointChange([&](int i) {
                   if (i == 1) {
                       // Called from inside the path's own update, so the tween has to cope with
                       // changes to itself while it runs its callbacks.
                       path.Pause();  // a rest at the first point, then double speed
                       path.SetTimeScale(2);
                   }
                   if (i == 3) {
                       // Ends every tween on the mover and starts another from a callback.
                       tween::Kill(t);
                       tween::MoveY(t, 5, 0.5f);
                   }
               });
    Seconds(1);
    // The path covers 4 units in 4 s, so the first point is reached after one second, and the
    // pause then holds the mover there for the next one.
    EXPECT_NEAR(t->position().x, 1.0f, 1e-3f);
    Seconds(1);
    EXPECT_NEAR(t->position().x, 1.0f, 1e-3f);
    path.Play();
    Seconds(1);  // two more points at twice the speed
    // At double speed one second covers two units, from 1 to 3. There the callback kills the path,
    // so x never reaches 4.
    EXPECT_FALSE(path.IsActive());
    EXPECT_NEAR(t->position().x, 3.0f, 1e-3f);
    Seconds(0.5);
    // The tween started inside the callback runs normally: half a second later y is at 5.
    EXPECT_NEAR(t->position().y, 5.0f, 1e-4f);
    EXPECT_NEAR(t->position().x, 3.0f, 1e-3f);
}

TEST_F(TweenTest, KillByTargetWithAndWithoutCompleting) {
    Transform* a = Make();
    Transform* b = Make();
    int completedA = 0, completedB = 0, killedA = 0, killedB = 0;
    tween::MoveX(a, 10, 1.0f).OnComplete([&] { ++completedA; }).OnKill([&] { ++killedA; });
    tween::MoveX(b, 10, 1.0f).OnComplete([&] { ++completedB; }).OnKill([&] { ++killedB; });
    Seconds(0.5);
    const float mid = a->position().x;
    // Returns how many tweens were ended. Without the second argument the object stays where it
    // is, and only the kill callback runs.
    EXPECT_EQ(tween::Kill(a), 1);
    EXPECT_EQ(tween::Kill(b->gameObject(), true), 1);  // by its object: its transform's tweens
    Seconds(1);
    EXPECT_EQ(a->position().x, mid);
    EXPECT_EQ(completedA, 0);
    EXPECT_EQ(killedA, 1);
    // Killing with completion moves the object to its target first and then runs both callbacks,
    // once each.
    EXPECT_EQ(b->position().x, 10.0f);
    EXPECT_EQ(completedB, 1);
    EXPECT_EQ(killedB, 1);
    EXPECT_FALSE(tween::IsTweening(a));
}

TEST_F(TweenTest, ATweenDiesSilentlyWithItsTarget) {
    Transform* t = Make();
    struct Holder : Component {
        float value = 0;
    };
    Holder* h = GameObject::Create("Holder")->AddComponent<Holder>();
    int callbacks = 0;
    Tween move = tween::MoveX(t, 10, 1.0f).OnComplete([&] { ++callbacks; }).OnKill([&] { ++callbacks; });
    // Passing `h` as the target ties the tween to the component's life. The getter and setter hold
    // a plain pointer to it, so they must not run after it is destroyed.
    Tween value = tween::To(h, [h] { return h->value; }, [h](float v) { h->value = v; }, 1.0f, 1.0f)
                      .OnUpdate([&] { ++callbacks; });
    Destroy(t->gameObject());
    Destroy(h->gameObject());
    engine->Step();  // they still run on the frame the objects go
    // The update callback may have counted during the last frame, so counting starts again from
    // here.
    callbacks = 0;
    // 90 frames are more than the 60 the tweens need, so one that had survived would have
    // completed by now.
    engine->RunFrames(90);
    EXPECT_EQ(callbacks, 0);  // neither completion nor kill: the target is gone
    EXPECT_FALSE(move.IsActive());
    EXPECT_FALSE(value.IsActive());
    EXPECT_EQ(tween::PlayingCount(), 0);
    move.Complete();  // inert
}

TEST_F(TweenTest, IgnoringTimeScaleKeepsRunningAtTimeScaleZero) {
    Transform* normal = Make();
    Transform* free = Make();
    tween::MoveX(normal, 10, 1.0f);
    // With `true` the tween follows real frame time and not the scaled time.
    tween::MoveX(free, 10, 1.0f).SetUpdate(true);
    Time::SetTimeScale(0);
    Seconds(1);
    EXPECT_EQ(normal->position().x, 0.0f);
    EXPECT_EQ(free->position().x, 10.0f);
    Time::SetTimeScale(1);
    Seconds(1);
    // No time passed for this tween while the scale was 0, so it needs its whole second after
    // that.
    EXPECT_EQ(normal->position().x, 10.0f);
}

TEST_F(TweenTest, SnappingWritesWholeNumbers) {
    Transform* t = Make();
    int counter = 0;
    std::vector<int> seen;
    tween::MoveX(t, 10, 1.0f, /*snapping=*/true).SetEase(Ease::Linear);
    tween::To<int>(nullptr, [&] { return counter; }, [&](int v) { counter = v; seen.push_back(v); }, 3, 1.0f)
        .SetEase(Ease::Linear);
    engine->RunFrames(10);  // 1.67 of the way to 10
    // 10 frames are a sixth of a second, so the exact value is 1.67. Snapping rounds to 2; cutting
    // off the fraction would give 1.
    EXPECT_EQ(t->position().x, 2.0f);
    Seconds(1);
    EXPECT_EQ(counter, 3);
    EXPECT_EQ(seen.front(), 0);
    // An int tween may write the same number several times, but must never go backwards.
    EXPECT_TRUE(std::is_sorted(seen.begin(), seen.end()));
}

TEST_F(TweenTest, ValueTweensThroughGetterAndSetter) {
    Color colour{0.2f, 0.4f, 0.6f, 1.0f};
    glm::vec2 size{0, 0};
    tween::Fade(nullptr, [&] { return colour; }, [&](Color c) { colour = c; }, 0.0f, 1.0f).SetEase(Ease::Linear);
    tween::To(nullptr, [&] { return size; }, [&](glm::vec2 v) { size = v; }, glm::vec2(4, 8), 1.0f)
        .SetRelative()
        .SetEase(Ease::Linear);
    Seconds(0.5);
    EXPECT_NEAR(colour.a, 0.5f, 1e-4f);
    colour.r = 0.9f;  // written elsewhere meanwhile: a fade leaves the other channels alone
    Seconds(0.5);
    // The fade reads the colour through the getter and changes only alpha, so the red written
    // halfway survives. Starting from a copy of the first colour would bring back 0.2.
    EXPECT_EQ(colour, (Color{0.9f, 0.4f, 0.6f, 0.0f}));
    EXPECT_EQ(size, glm::vec2(4, 8));
}

TEST_F(TweenTest, PerTweenTimeScaleAndPause) {
    Transform* fast = Make();
    Transform* paused = Make();
    tween::MoveX(fast, 10, 1.0f).SetTimeScale(2);
    Tween p = tween::MoveX(paused, 10, 1.0f).SetEase(Ease::Linear);
    Seconds(0.5);
    // Scale 2 finishes a one second tween in 30 frames.
    EXPECT_EQ(fast->position().x, 10.0f);
    p.Pause();
    Seconds(1);
    EXPECT_NEAR(paused->position().x, 5.0f, 1e-3f);
    EXPECT_FALSE(p.IsPlaying());
    // The fast tween has ended and the other is paused; a paused tween stays alive but is not
    // counted as playing.
    EXPECT_EQ(tween::PlayingCount(), 0);
    p.Play();
    Seconds(0.5);
    // The pause cost no progress: half a second before it and half after make the full second.
    EXPECT_EQ(paused->position().x, 10.0f);
}

TEST_F(TweenTest, GotoAndRestartWithoutAutoKill) {
    Transform* t = Make();
    int completed = 0;
    // Without auto-kill the tween stays usable after completion, so the same handle can be moved
    // and restarted below.
    Tween tw = tween::MoveX(t, 10, 1.0f).SetEase(Ease::Linear).SetAutoKill(false).OnComplete([&] { ++completed; });
    tw.Goto(0.25f);
    EXPECT_NEAR(t->position().x, 2.5f, 1e-4f);
    Seconds(1);
    EXPECT_NEAR(t->position().x, 2.5f, 1e-4f);  // Goto paused it
    // Jumping to the end counts as completing, so the callback runs even though no frame passes.
    tw.Goto(1.0f);
    EXPECT_EQ(completed, 1);
    EXPECT_TRUE(tw.IsComplete());
    tw.Restart();
    // Restart puts the object back at once and also lifts the pause that Goto left behind.
    EXPECT_EQ(t->position().x, 0.0f);
    Seconds(1);
    EXPECT_EQ(completed, 2);
    EXPECT_TRUE(tw.IsActive());
}

TEST_F(TweenTest, SequenceRunsItsItemsInTurn) {
    Transform* t = Make();
    std::vector<std::string> log;
    Sequence s = tween::NewSequence();
    // Both moves run from 0 to 1 s, the gap lasts to 1.5 s, the callback fires there, and the move
    // back takes until 2.5 s. Join adds no length, because it starts together with the item before
    // it.
    s.Append(tween::MoveX(t, 10, 1.0f).SetEase(Ease::Linear))
        .Join(tween::MoveY(t, 4, 1.0f).SetEase(Ease::Linear))
        .AppendInterval(0.5f)
        .AppendCallback([&] { log.push_back("half"); })
        .Append(tween::MoveX(t, 0, 1.0f).SetEase(Ease::Linear).OnStart([&] { log.push_back("back"); }));
    s.OnComplete([&] { log.push_back("done"); });
    EXPECT_FLOAT_EQ(s.Duration(), 2.5f);
    Seconds(0.5);
    ExpectVec(t->position(), {5, 2, 0}, 1e-3f);
    Seconds(1);
    // Both entries fall on the 1.5 s mark: the callback comes first because it was appended first,
    // and the move back starts right after it.
    EXPECT_EQ(log, (std::vector<std::string>{"half", "back"}));
    ExpectVec(t->position(), {10, 4, 0}, 1e-3f);  // the last move read its start only now
    Seconds(1);
    ExpectVec(t->position(), {0, 4, 0});
    EXPECT_EQ(log, (std::vector<std::string>{"half", "back", "done"}));
    EXPECT_FALSE(s.IsActive());
}

TEST_F(TweenTest, PunchShakeAndJumpEndWhereTheyShould) {
    // A fixed seed makes the random shake the same on each run, so the limits below hold or fail
    // repeatably.
    Random::Seed(7);
    Transform* punch = Make({1, 1, 1});
    Transform* shake = Make({1, 1, 1});
    Transform* jump = Make();
    tween::PunchPosition(punch, {0, 2, 0}, 0.5f);
    tween::ShakePosition(shake, 0.5f, glm::vec3(1, 0, 0), 10, 90.0f);
    tween::Jump(jump, {6, 0, 0}, 3.0f, 1, 1.0f).SetEase(Ease::Linear);
    float punchTop = 0, shakeFar = 0, jumpTop = 0;
    // 60 frames cover the jump's full second. The punch and shake end after 30, so the rest also
    // checks that they stay put.
    for (int i = 0; i < 60; ++i) {
        engine->Step();
        punchTop = std::max(punchTop, punch->position().y - 1);
        shakeFar = std::max(shakeFar, std::abs(shake->position().x - 1));
        EXPECT_EQ(shake->position().y, 1.0f);  // no strength on y
        jumpTop = std::max(jumpTop, jump->position().y);
    }
    EXPECT_GT(punchTop, 1.0f);
    EXPECT_LE(punchTop, 2.0f + 1e-4f);
    EXPECT_GT(shakeFar, 0.3f);
    EXPECT_LE(shakeFar, 1.0f + 1e-4f);
    // A jump between two points at height 0 peaks at its given height of 3, halfway through. The
    // small tolerance allows for the top falling between two frames.
    EXPECT_NEAR(jumpTop, 3.0f, 0.01f);
    ExpectVec(punch->position(), {1, 1, 1});
    ExpectVec(shake->position(), {1, 1, 1});
    ExpectVec(jump->position(), {6, 0, 0});
}

TEST_F(TweenTest, RotationsToByAndLookAt) {
    Transform* to = Make();
    Transform* by = Make();
    Transform* look = Make();
    tween::Rotate(to, glm::vec3(0, 90, 0), 1.0f);
    // 720 degrees by angle: the shortest way to the same orientation would not move.
    Tween spin = tween::LocalRotateBy(by, glm::vec3(0, 0, 720), 1.0f).SetEase(Ease::Linear);
    tween::LookAt(look, {0, 0, -5}, 1.0f);
    engine->RunFrames(15);
    // 15 frames are a quarter of 720 degrees, so the object has turned 180 and its right side
    // points to -x. This check proves the motion, since the final orientation equals the starting
    // one.
    ExpectVec(by->right(), {-1, 0, 0});
    EXPECT_NEAR(spin.Elapsed(), 0.25f, 1e-4f);
    engine->RunFrames(45);
    ExpectVec(by->right(), {1, 0, 0});
    ExpectVec(to->forward(), {1, 0, 0});
    // The target lies behind the start direction, so the mover has to turn all the way round to
    // face -z.
    ExpectVec(look->forward(), {0, 0, -1});
}

TEST_F(TweenTest, PathComponentPlaysItsSettings) {
    GameObject* go = GameObject::Create("Star");
    auto* path = go->AddComponent<TweenPath>();
    // A single waypoint is enough, as the path starts from the object's own position.
    path->waypoints = {{0, 5, 0}};
    path->pathType = PathType::Linear;
    path->ease = Ease::Linear;
    path->autoPlay = false;
    int done = 0;
    path->onComplete.Add([&] { ++done; });
    engine->RunFrames(2);
    // With autoPlay off no tween exists yet, and the handle can still be asked without harm.
    EXPECT_FALSE(path->tween().IsActive());
    // Changed after the component has already run for two frames: Play builds the tween from the
    // settings as they are at that moment.
    path->duration = 0.5f;
    path->Play();
    Seconds(0.5);
    EXPECT_EQ(go->transform()->position(), glm::vec3(0, 5, 0));
    EXPECT_EQ(done, 1);
}

}  // namespace
}  // namespace eng
