// What a player sees on every shot: the trail behind the flying shot, the
// white ring where it docks, and the marks and pops of the special shots.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/rig/object_pool.h"
#include "tests/game/bubble/scene/bubble_scene_fixture.h"

namespace bubble {
namespace {

// Looked up by name on each call, so no test keeps its own pointer to the pool.
eng::ObjectPool* Pool() { return eng::ObjectPool::Find(Bubble::kPoolName); }
// The handle is tested first, so an empty one gives false. Being handed out and being active are
// both required: an object that was only hidden, or one already back in the pool, does not count.
bool Out(const eng::Ptr<eng::GameObject>& go) { return go && Pool()->IsSpawned(go.get()) && go->activeSelf(); }
// How many trails the pool has handed out and not taken back.
int TrailsOut() {
    int n = 0;
    // Counts over the whole pool and not through board->tuoweiEffect, so a trail the board has
    // lost track of still shows up.
    for (eng::GameObject* go : Pool()->Spawned())
        if (go->GetComponent<eng::ParticleSystem>() && go->name == "tuowei") ++n;
    return n;
}
// A null bubble counts as having no such child. A negative check therefore also holds for an empty
// slot, and where the ball matters the tests assert that it exists first.
bool HasChild(const Bubble* b, const std::string& name) { return b && b->transform()->Find(name) != nullptr; }

class ShotEffectsTest : public BubbleSceneTest {
protected:
    // One row of eleven cells of kind 2 and nothing below it. The level has to be written before
    // Start(), which brings the board up with it.
    void StartOneRow() {
        WriteLevel(1, "9 shots\ntype 2\ntarget 11\n", "2 2 2 2 2 2 2 2 2 2 2\n");
        Start();
    }
    // Fires the loaded shot straight up and stops before its first step.
    void Fire() {
        board->_shootingAngle = 90.0f;
        board->StartFire();
        // The trail has to exist as soon as StartFire() returns, as no step runs in between. A
        // failed ASSERT here leaves only Fire(), not the test that called it.
        ASSERT_TRUE(board->tuoweiEffect);
    }
};

TEST_F(ShotEffectsTest, AShotCarriesItsTrailUntilItDocksThenLeavesARingForHalfASecond) {
    StartOneRow();
    board->_shooter->SetType(BubbleType::Color1);  // no chain: the shot stays in the board
    ShootAt(board->CellPosition(Index(0, 5)));
    ASSERT_TRUE(RunUntil([&] { return board->_fired; }, 10));
    ASSERT_TRUE(Out(board->tuoweiEffect));
    EXPECT_EQ(board->tuoweiEffect->transform()->parent(), board->_shooter->transform());
    Bubble* shot = board->_shooter.get();
    // Copied while the shot is in flight: docking empties board->tuoweiEffect, and only this copy
    // can then show that the trail went back.
    const eng::Ptr<eng::GameObject> trail = board->tuoweiEffect;

    ASSERT_TRUE(RunUntil([&] { return !board->_fired; }, 120));
    EXPECT_FALSE(board->tuoweiEffect);
    EXPECT_FALSE(trail->activeSelf()) << "back in the pool";
    ASSERT_TRUE(Out(board->subEffect));
    const eng::Ptr<eng::GameObject> ring = board->subEffect;
    EXPECT_NEAR(ring->transform()->position().x, shot->transform()->position().x, 0.01f);
    EXPECT_NEAR(ring->transform()->position().y, shot->transform()->position().y, 0.01f);
    EXPECT_NE(ring->transform()->parent(), shot->transform()) << "a shot that bursts must not take its ring along";
    // At 60 steps a second, 20 steps are about 0.33 s, so the ring must still show. The 15 that
    // follow make it about 0.58 s.
    Steps(20);
    EXPECT_TRUE(ring->activeSelf());
    Steps(15);  // past 0.5 s
    EXPECT_FALSE(ring->activeSelf());
    EXPECT_FALSE(Pool()->IsSpawned(ring.get()));
}

TEST_F(ShotEffectsTest, ABurstingShotTakesNoRingAlongAndANewRingReturnsTheOldOne) {
    StartOneRow();
    board->_shooter->SetType(BubbleType::Color2);  // the whole row bursts, the shot first
    ShootAt(board->CellPosition(Index(0, 5)));
    // Waits for the ring itself and not for the end of the flight, so that the handle is taken
    // before the burst has run its course.
    ASSERT_TRUE(RunUntil([&] { return board->subEffect; }, 120));
    const eng::Ptr<eng::GameObject> ring = board->subEffect;
    Steps(3);
    EXPECT_TRUE(Out(ring)) << "the ring outlives the shot's burst";
    // The first shot has burst, so a fresh ball is put at the launcher by hand. RemoveHitEffect()
    // is then called directly, without a second flight, and must leave a ring out.
    board->_shooter = board->GetShooterBubbleAtPosition(board->GetShooterPosition(), BubbleType::Color3);
    board->RemoveHitEffect();
    EXPECT_TRUE(Out(board->subEffect));
    int rings = 0;
    // Each match adds 1. Going through the whole pool also finds an old ring that board->subEffect
    // no longer points to.
    for (eng::GameObject* go : Pool()->Spawned()) rings += go->name == "baiquan";
    EXPECT_EQ(rings, 1) << "the old ring went back first";
}

TEST_F(ShotEffectsTest, EveryLostShotGivesItsTrailBackSoNoWaitingBallWearsIt) {
    struct Case {
        const char* why;
        float y;
    } cases[] = {{"below the floor", -320.0f}, {"above the escape height", 320.0f}};
    StartOneRow();
    // Both cases share one board, so the second Fire() uses the ball that was loaded after the
    // first shot was lost.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.why);
        Fire();
        const eng::Ptr<eng::GameObject> trail = board->tuoweiEffect;
        const glm::vec3 p = board->_shooter->transform()->position();
        // Puts the shot past the limit instead of flying it there. The heading is straight down in
        // both cases, so the upper one must be ended by its height alone, even though the shot is
        // on its way back.
        board->_shooter->transform()->SetPosition({p.x, c.y, p.z});
        board->_dx = 0.0f;
        board->_dy = -1.0f;
        Steps(2);
        EXPECT_FALSE(board->_fired);
        EXPECT_FALSE(board->tuoweiEffect);
        EXPECT_FALSE(Pool()->IsSpawned(trail.get()));
        EXPECT_EQ(TrailsOut(), 0);
        ASSERT_TRUE(board->_shooter);
        // By now the launcher holds another ball. Neither it nor the waiting one may have the old
        // trail as a child.
        EXPECT_FALSE(HasChild(board->_shooter.get(), "tuowei"));
        EXPECT_FALSE(HasChild(board->_next.get(), "tuowei"));
    }
}

TEST_F(ShotEffectsTest, TheWinGivesTheTrailBack) {
    StartOneRow();
    Fire();
    // Called in mid-flight with no step after it, so the trail must go back inside the call and
    // not on a later update.
    board->winCallback();
    EXPECT_FALSE(board->tuoweiEffect);
    EXPECT_EQ(TrailsOut(), 0);
}

TEST_F(ShotEffectsTest, ASpecialShotWearsItsMarkAndALoadedRewardPopsAtTheLauncher) {
    StartOneRow();
    // The clean booster and back: the mark comes and goes with the booster ball.
    board->ExchangeShootBull(11);
    ASSERT_TRUE(board->_shooter);
    EXPECT_TRUE(HasChild(board->_shooter.get(), "effect24"));
    EXPECT_EQ(board->_shooter->GetComponent<eng::SpriteRenderer>()->sprite, nullptr) << "the mark replaces the ball";
    board->ExchangeShootBull(11);
    EXPECT_FALSE(HasChild(board->_shooter.get(), "effect24"));
    board->ExchangeColorBull(12);
    EXPECT_TRUE(HasChild(board->_shooter.get(), "effect25"));

    // A streak reward loads as a blast ball with its mark and its pop.
    BubbleManager::RemoveBall(board->_shooter);
    // Must be set before LoadShooterBubble(), since it decides what gets loaded: at 1 the ball
    // comes out as Color13 with the mark effect26.
    CommonDataBubble::Combo_RewardBull = 1;
    board->LoadShooterBubble();
    ASSERT_TRUE(board->_shooter);
    EXPECT_EQ(board->_shooter->type(), BubbleType::Color13);
    EXPECT_TRUE(HasChild(board->_shooter.get(), "effect26"));
    const std::string pop = BubbleManager::EffectTemplate(G::getsmallboom);
    eng::ParticleSystem* shown = nullptr;
    // The pop is found by its template's name among all particle systems in the scene. If several
    // match, the last one is used.
    for (auto* ps : eng::FindObjectsOfType<eng::ParticleSystem>())
        if (ps->gameObject()->name == pop) shown = ps;
    ASSERT_NE(shown, nullptr);
    const glm::vec3 at = board->hugePopEffectpos->transform()->position();
    EXPECT_NEAR(shown->transform()->position().x, at.x, 0.01f);
    EXPECT_NEAR(shown->transform()->position().y, at.y, 0.01f);
}

TEST_F(ShotEffectsTest, EveryEffectTheBoardCanAskForAndEveryPieceHasATemplate) {
    StartOneRow();
    for (int n : {G::effect_firework_blue, G::effect_boom2, G::effect_boom3, G::effect_lianji, G::effect_firework_orange,
                  G::effect_firework_green, G::effect_firework_red, G::effect_Lightning, G::effect_small_firework1,
                  G::effect_small_firework2, G::effect_small_firework3, G::effect_small_firework4,
                  G::effect_changeColorBull, G::effect_addBull, G::effect_Swirl, G::effect_Cover,
                  G::effect_AppearProps1, G::effect_AppearProps2, G::getCleanboom, G::getColorboom, G::getsmallboom,
                  G::getlineboom, G::effect_binboom, G::effect_xueboom, G::effect_zengjiabushuboom,
                  G::effect_jianshaobushuboom})
        EXPECT_TRUE(eng::Templates::Has(BubbleManager::EffectTemplate(n))) << n;
    for (int shot = 11; shot <= 14; ++shot) EXPECT_TRUE(eng::Templates::Has(BubbleManager::MarkTemplate(shot))) << shot;
    // Sweeps the whole range of kinds. An empty name means that the kind has no piece and is
    // skipped; a name that is given must have a template.
    for (int k = 1; k <= 255; ++k) {
        const std::string piece = BubbleManager::PieceTemplate(k);
        if (!piece.empty()) {
            EXPECT_TRUE(eng::Templates::Has(piece)) << k << " " << piece;
        }
    }
}

// What a piece shows: its sprite and the names of its parts.
std::string Looks(const Bubble* b) {
    // Joins the names with bars: a sprite "a" with one child "b" gives "a|b", and a piece without
    // a sprite starts with the bar. Two pieces look alike only if the sprite name and the child
    // names, in order, all agree.
    std::string s;
    if (auto* r = b->GetComponent<eng::SpriteRenderer>(); r && r->sprite) s += r->sprite->name;
    for (eng::Transform* c : b->transform()->children()) s += "|" + c->gameObject()->name;
    return s;
}

TEST_F(ShotEffectsTest, TheFactoryBuildsEachKindFromItsOwnPieceTurnedAsItsCellAsks) {
    StartOneRow();
    struct Case {
        int kind;
        float degrees;
    } turned[] = {{69, -60}, {71, -120}, {91, 0}, {94, 60}, {95, 120}, {206, -180}, {207, 120}, {208, 60}};
    for (const Case& c : turned) {
        Bubble* b = board->GetOneBubbleAtPosition({0, 0, -1}, ToType(c.kind));
        ASSERT_NE(b, nullptr) << c.kind;
        const glm::quat want = glm::angleAxis(glm::radians(c.degrees), glm::vec3(0, 0, 1));
        // A quaternion and its negative are the same rotation, hence the absolute value. Turns of
        // -180 and 180 degrees about z give z = -1 and z = 1 with w = 0: their dot product is -1,
        // yet the piece stands the same way.
        EXPECT_NEAR(std::abs(glm::dot(b->transform()->rotation(), want)), 1.0f, 1e-4f) << c.kind;
    }
    // The kinds a player must tell apart each look different, and none like a plain colour.
    std::vector<std::pair<int, std::string>> seen;
    // Each kind is compared with those before it, 66 pairs for the twelve kinds. Kind 1 is the
    // plain colour the others must differ from.
    for (int k : {1, 21, 30, 32, 39, 40, 46, 50, 51, 55, 56, 98}) {
        Bubble* b = board->GetOneBubbleAtPosition({0, 0, -1}, ToType(k));
        ASSERT_NE(b, nullptr) << k;
        EXPECT_EQ(b->type(), ToType(k));
        const std::string looks = Looks(b);
        for (const auto& [other, look] : seen) EXPECT_NE(looks, look) << k << " looks like " << other;
        // Added only after the comparison, or the kind would be compared with itself.
        seen.emplace_back(k, looks);
    }
    // A covered colour keeps its colour under the cover.
    Bubble* covered = board->GetOneBubbleAtPosition({0, 0, -1}, ToType(23));
    // Kind 23 must use the very sprite of plain Color3. The cover is a separate child, so it does
    // not replace the colour.
    EXPECT_EQ(covered->GetComponent<eng::SpriteRenderer>()->sprite, board->getBubbleSprite(BubbleType::Color3));
    EXPECT_NE(covered->transform()->Find("child"), nullptr);
}

}  // namespace
}  // namespace bubble
