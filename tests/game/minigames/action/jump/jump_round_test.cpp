/*
 * Plays rounds of the jump game on a hand-built stage instead of the real scene. Build makes the
 * score and coin counters, the manager and the figure; a test then places its own platforms, taps
 * through scripted input and runs the engine until the jump or fall has settled. Some tests skip
 * the tap and set the figure's count and isTouched directly to drive the manager's rows. The score
 * manager, the free platform pool and the saved values are reached statically, so tests that loop
 * over cases replace the engine before each one.
 */
#include <gtest/gtest.h>

#include <functional>

#include "engine/anim/animation.h"
#include "engine/audio/audio_clips.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/scenes/scenes.h"
#include "engine/store/store.h"
#include "engine/time/time.h"
#include "game/core/state/player_prefs_key.h"
#include "game/minigames/action/jump/pieces.h"
#include "game/minigames/action/jump/round.h"
#include "game/minigames/action/jump/services.h"
#include "game/minigames/action/jump/ui.h"
#include "tests/support/engine_fixture.h"

namespace GameJump {
namespace {

constexpr const char* kRow = "JumpTest/Row";
constexpr const char* kPlane = "JumpTest/Plane";

// The box is 0.5 high and centred at -0.25, which puts its top at the object's own height. A
// platform at y 0 therefore meets the feet of the figure, whose box is 1.0 high and centred at
// 0.5.
eng::GameObject* MakePlane(PlaneType type) {
    eng::GameObject* p = eng::GameObject::Create("Plane");
    p->tag = PlaneController::kTag;
    p->AddComponent<eng::BoxCollider>()->size = {2, 0.5f, 2};
    p->GetComponent<eng::BoxCollider>()->center = {0, -0.25f, 0};
    p->AddComponent<eng::Rigidbody>()->isKinematic = true;
    p->AddComponent<PlaneController>()->type = type;
    return p;
}

// Runs during static initialisation, before any test, so both names are known whenever a manager
// or row asks for them. The returned true only gives the constant a value.
const bool g_templates = [] {
    eng::Templates::Register(kRow, [] {
        eng::GameObject* row = eng::GameObject::Create("Row");
        // No platforms laid out ahead: the tests place their own.
        row->AddComponent<SpawnerController>()->initialPlanes = 0;
        return row;
    });
    eng::Templates::Register(kPlane, [] { return MakePlane(PlaneType::One); });
    return true;
}();

// Holds one stage: a manager, a figure and the objects they refer to. The pointers are set by
// Build and belong to the engine, so they are stale once the engine is replaced, until Build runs
// again.
class JumpRoundTest : public EngineTest {
protected:
    // The manager, the figure at the origin ready to jump, the services; no rows.
    void Build(const std::function<void()>& configure = {}) {
        eng::GameObject::Create("Scores")->AddComponent<ScoreManager>();
        eng::GameObject::Create("Coins")->AddComponent<CoinManager>();
        eng::GameObject* m = eng::GameObject::Create("GameManager");
        m->tag = GameJumpManager::kTag;
        manager = m->AddComponent<GameJumpManager>();
        manager->spawner = kRow;
        manager->planes = {kPlane};
        // No rows are laid out at the start, so the only platforms are those a test places or a
        // row it creates.
        manager->initialRows = 0;
        figureGo = eng::GameObject::Create("Player");
        figureGo->tag = PlayerController::kTag;
        figureGo->AddComponent<eng::BoxCollider>()->size = {0.6f, 1.0f, 0.6f};
        figureGo->AddComponent<eng::Rigidbody>();
        auto* clips = figureGo->AddComponent<eng::Animation>();
        clips->playAutomatically = false;
        clips->AddClip(eng::AnimationClip{"Jump", 0.4f, false, {eng::AnimationEvent{1.0f, "OnAnimationEnd", {}}}});
        figure = figureGo->AddComponent<PlayerController>();
        figure->playerJump = "Jump";
        figure->gameManager = manager;
        manager->playerController = figure;
        // Runs before the first step, so a test's settings are in place by the time the first
        // frame reads them.
        if (configure) configure();
        engine->Step();
        // Stand on the ground at the start, taps allowed (the entry waits for the play button).
        figureGo->transform()->SetPosition({0, 0.5f, 0});
        figure->touchDisable = false;
    }
    // Press and release fall in separate frames, so each is seen as its own event. A tap therefore
    // costs two frames of the jump.
    void Tap() {
        eng::ScriptedInput::MouseDown({270, 100});
        engine->Step();
        eng::ScriptedInput::MouseUp({270, 100});
        engine->Step();
    }

    GameJumpManager* manager = nullptr;
    eng::GameObject* figureGo = nullptr;
    PlayerController* figure = nullptr;
};

TEST_F(JumpRoundTest, LandingScoresByPlatformKindAndAMissEndsTheRun) {
    const struct {
        const char* name;
        int kind;  // -1: nothing below; 3: something that is no platform
        int score;
        bool over;
    } cases[] = {{"one", 0, 1, false},    {"two", 1, 2, false},      {"three", 2, 3, false},
                 {"nothing", -1, 0, true}, {"not a platform", 3, 0, true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The old engine is destroyed before the new one is constructed. Assigning make_unique
        // directly would build the new engine while the old one still exists.
        engine.reset();
        engine = std::make_unique<eng::Engine>(Config());
        Build();
        eng::GameObject* below = nullptr;
        // Kinds 0 to 2 double as the values of PlaneType, so the table's order must follow the
        // enum's.
        if (c.kind >= 0 && c.kind <= 2) below = MakePlane(static_cast<PlaneType>(c.kind));
        if (c.kind == 3) {
            below = eng::GameObject::Create("Rock");
            below->AddComponent<eng::BoxCollider>()->size = {2, 0.5f, 2};
        }
        // Three units along z is the length of one jump, so the figure comes down right on this
        // object.
        if (below) below->transform()->SetPosition({0, 0, 3});
        engine->Step();
        Tap();
        EXPECT_TRUE(figure->isTouched);
        // The count rises when the jump starts, so it is already 1 here, before any landing and
        // even when the jump will miss.
        EXPECT_EQ(figure->count, 1);
        engine->RunSeconds(0.6);
        EXPECT_EQ(ScoreManager::Instance->Score, c.score);
        EXPECT_EQ(manager->gameOver, c.over);
        // A landing has to settle within 0.01 of the platform's z, while a figure that missed is
        // only expected within half a unit.
        EXPECT_NEAR(figureGo->transform()->position().z, 3.0f, c.over ? 0.5f : 0.01f);
        if (!c.over) {
            EXPECT_EQ(figureGo->transform()->parent(), below->transform());  // rides it
            EXPECT_FALSE(figure->isTouched);  // the bounce is over: the next tap may jump
            EXPECT_EQ(eng::Prefs::GetInt("HIGHSCORE"), c.score);  // saved the moment it is passed
        }
    }
}

TEST_F(JumpRoundTest, ATapDuringAJumpDoesNothing) {
    Build();
    MakePlane(PlaneType::One)->transform()->SetPosition({0, 0, 3});
    Tap();
    Tap();  // mid-jump
    EXPECT_EQ(figure->count, 1);
}

TEST_F(JumpRoundTest, RowsAreBuiltEachJumpAndRetiredFromTheThird) {
    Build();
    for (int jump = 1; jump <= 4; ++jump) {
        // Count and isTouched are set by hand in place of a real jump, since the manager builds
        // its rows from these two.
        figure->count = jump;
        figure->isTouched = true;
        engine->Step();
        engine->Step();  // handled once per jump
        figure->isTouched = false;
        // A frame with isTouched down separates the jumps; without it the next one would look like
        // the same jump still going on.
        engine->Step();
        const int retired = manager->leftCount + manager->rightCount;
        // Retired rows are summed over both sides: none after jumps 1 and 2, one after jump 3, two
        // after jump 4.
        EXPECT_EQ(retired, jump >= 3 ? jump - 2 : 0) << "after jump " << jump;
    }
    EXPECT_EQ(manager->leftSpawnerList.size(), 2u);   // jumps 1 and 3
    EXPECT_EQ(manager->rightSpawnerList.size(), 2u);  // jumps 2 and 4
    // The oldest left row is the first to be retired, and a retired row has stopRandom set.
    EXPECT_TRUE(manager->leftSpawnerList[0]->GetComponent<SpawnerController>()->stopRandom);
}

TEST_F(JumpRoundTest, FreedPlatformsArePooledAndReusedOrDestroyedWithoutReuse) {
    for (const bool reuse : {true, false}) {
        SCOPED_TRACE(reuse ? "reuse" : "no reuse");
        engine.reset();
        engine = std::make_unique<eng::Engine>(Config());
        Build([&] { manager->reuseObjects = reuse; });
        eng::GameObject* plane = MakePlane(PlaneType::Two);
        engine->Step();
        // Two units beyond the left spawner is far enough out for the platform to be freed in the
        // next frame.
        plane->transform()->SetPosition({manager->leftSpawnerX + 2, 0, 3});  // off the field
        engine->Step();
        EXPECT_FALSE(plane->activeSelf());
        // This pointer turns false once its object is destroyed, so it can be tested later when
        // the raw one may dangle.
        const eng::Ptr<eng::GameObject> kept(plane);
        EXPECT_EQ(GameJumpManager::freePlanes.size(), reuse ? 1u : 0u);
        // Destruction without reuse comes with a delay, so the object is looked at again only
        // after 0.3 s.
        engine->RunSeconds(0.3);
        EXPECT_EQ(static_cast<bool>(kept), reuse);
        if (!reuse) continue;
        // A new row takes it out of the pool first.
        eng::GameObject* row = eng::Instantiate(kRow, {0, 0, 6});
        engine->Step();
        EXPECT_TRUE(kept->activeSelf());
        EXPECT_EQ(kept->transform()->parent(), row->transform());
        EXPECT_TRUE(GameJumpManager::freePlanes.empty());
    }
}

TEST_F(JumpRoundTest, EqualSpeedsGiveEveryRowThatSpeedAndTheLongestInterval) {
    Build([&] { manager->minSpeedOfPlane = manager->maxSpeedOfPlane = 5; });
    eng::GameObject* row = eng::Instantiate(kRow, {0, 0, 6});
    engine->Step();
    auto* s = row->GetComponent<SpawnerController>();
    EXPECT_FLOAT_EQ(s->planeSpeed, 5.0f);
    EXPECT_FLOAT_EQ(s->waitTime, manager->maxPlaneSpawningInterval);
}

TEST_F(JumpRoundTest, AFallFreezesThePlatformsForTwoSeconds) {
    Build();
    eng::GameObject* plane = MakePlane(PlaneType::One);
    engine->Step();
    plane->GetComponent<PlaneController>()->dir = {1, 0, 0};
    plane->GetComponent<PlaneController>()->speed = 2;
    Tap();  // nothing below: a fall
    // The fall begins the freeze somewhere within these 0.6 s. One second later it still holds;
    // after another, 2.6 s from the tap, the two seconds have run out.
    engine->RunSeconds(0.6);
    ASSERT_TRUE(manager->freezeAllMovement);
    const float x = plane->transform()->position().x;
    engine->RunSeconds(1.0);
    // Compared exactly, because a frozen platform must not move even slightly.
    EXPECT_EQ(plane->transform()->position().x, x);
    engine->RunSeconds(1.0);
    EXPECT_FALSE(manager->freezeAllMovement);
    EXPECT_GT(plane->transform()->position().x, x);
}

TEST_F(JumpRoundTest, TheSoundPlayerSkipsASoundWhoseCopiesAllPlay) {
    eng::GameObject* go = eng::GameObject::Create("Sound");
    go->AddComponent<eng::AudioSource>();
    auto* sound = go->AddComponent<SoundManager>();
    sound->jump.clip = eng::AudioClips::Load("jump/jump");
    engine->Step();
    // Nine requests in one frame: seven copies play, and the last two are skipped without raising
    // the count.
    for (int i = 0; i < 9; ++i) sound->PlaySound(sound->jump);
    EXPECT_EQ(sound->jump.simultaneousPlayCount, 7);
    // Copies give their places back before the clip is over: for a clip of 1 s this waits 0.8 s.
    engine->RunSeconds(0.1 + 0.7 * sound->jump.clip->Length());
    EXPECT_EQ(sound->jump.simultaneousPlayCount, 0);
    EXPECT_FALSE(sound->IsMuted());
    sound->ToggleMute();
    EXPECT_EQ(eng::Prefs::GetInt("MutePreference"), 1);
    sound->ToggleMute();
    // Unmuted is stored as -1 rather than 0, so both states are explicit values.
    EXPECT_EQ(eng::Prefs::GetInt("MutePreference"), -1);
}

}  // namespace
}  // namespace GameJump
