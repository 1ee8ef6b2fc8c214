// The yard's pet-kind skills: the dragon's tornado and the parrot's cracked
// ground behind the one rewarded unlock they share with the ball button,
// their end on any action of the pet, and the dragon's fireball.
#include <gtest/gtest.h>

#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/particle_system.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/home/yard/fireball.h"
#include "game/home/yard/pet_kind_skills.h"
#include "game/home/yard/yard_unlocks.h"
#include "tests/game/home/hud/home_fixture.h"
#include "tests/support/engine_fixture.h"

namespace {

// Opens the yard of a chosen edition and advances the simulated ads together with the engine, so a
// test can follow a rewarded video from click to outcome.
class YardSkillsTest : public HomeTest {
protected:
    // The video's result and length are configured before the ads are made ready and the home
    // opens. The result is null when the edition's yard holds no such skill, so callers assert on
    // it before use.
    template <class Skill>
    Skill* OpenYard(const char* edition, eng::ShowResult result = eng::ShowResult::Finished) {
        BuildSettings::Select(edition);
        Configure([&](auto& cfg) {
            cfg.videoResult = result;
            cfg.adSeconds = 1;
        });
        ReadyAds();
        OpenHome();
        Run(2.0);
        return eng::FindObjectOfType<Skill>(true);
    }
    void Run(double seconds) {
        // Time advances in whole frame steps, so a run can overshoot the asked seconds by less
        // than one step. Ads are pumped before each frame, with the same step.
        for (double t = 0; t < seconds; t += engine->config().frameStep) {
            ads->Pump(engine->config().frameStep);
            engine->Step();
        }
    }
};

TEST_F(YardSkillsTest, OnlyAFinishedRewardedVideoUnlocksTheSkillForGood) {
    for (eng::ShowResult result : {eng::ShowResult::Finished, eng::ShowResult::Skipped, eng::ShowResult::Failed}) {
        // The fixture is rebuilt for each outcome, so an unlock earned by the finished video
        // cannot leak into the skipped and failed cases.
        TearDown();
        SetUp();
        auto* skill = OpenYard<DragonTornado>("dragon", result);
        ASSERT_NE(skill, nullptr);
        EXPECT_TRUE(Shown(skill->Button));
        EXPECT_TRUE(Shown(skill->ButtonPoint));
        skill->ClickButton();
        EXPECT_TRUE(Shown(skill->UnLockPanel));
        EXPECT_FALSE(skill->IsMove);
        skill->WatchVideoAds();
        // Three seconds leave ample room for the one-second ad to end and its result to be
        // handled.
        Run(3.0);
        const bool finished = result == eng::ShowResult::Finished;
        EXPECT_EQ(yard::Unlocked(yard::kHaveBuyBall), finished) << static_cast<int>(result);
        EXPECT_EQ(Shown(skill->UpgradeLight), finished);
        // The panel closes only on success; after a skipped or failed video it stays up.
        EXPECT_EQ(Shown(skill->UnLockPanel), !finished);
    }
}

TEST_F(YardSkillsTest, AnActionOfThePetEndsTheTornadoFlightAtOnce) {
    // The unlock is stored before the yard opens, so the click below starts the flight instead of
    // showing the unlock panel.
    eng::Prefs::SetInt(yard::kHaveBuyBall, 1);
    auto* skill = OpenYard<DragonTornado>("dragon");
    ASSERT_NE(skill, nullptr);
    EXPECT_FALSE(Shown(skill->ButtonPoint));
    PlayerAniController* pet = skill->playerControl.get();
    ASSERT_NE(pet, nullptr);
    const glm::vec3 home = pet->transform()->position();
    skill->ClickButton();
    EXPECT_TRUE(skill->IsMove);
    EXPECT_TRUE(skill->TornadoPar->isPlaying());
    Run(4.0);  // spun, now rising
    EXPECT_GT(pet->transform()->position().y, home.y + 0.5f);
    pet->ClickAniButton("1");
    // The action needs one frame to take effect: the flight is checked after this step, not
    // straight after the click.
    engine->Step();
    EXPECT_FALSE(skill->IsMove);
    EXPECT_FALSE(skill->TornadoPar->isPlaying());
    EXPECT_LT(pet->transform()->position().y, home.y + 0.5f) << "back on its anchor";
}

TEST_F(YardSkillsTest, CrackedGroundShowsOnceAndItsTimersGoWithAStop) {
    eng::Prefs::SetInt(yard::kHaveBuyBall, 1);
    auto* skill = OpenYard<ParrotEffect>("parrot");
    ASSERT_NE(skill, nullptr);
    skill->ClickButton();
    ASSERT_TRUE(yard::Shown(skill->TornadoTra));
    EXPECT_TRUE(skill->IsInvoking("HideEffect"));
    skill->ClickButton();  // already showing: nothing new
    skill->playerControl->ClickAniButton("1");
    engine->Step();
    EXPECT_FALSE(yard::Shown(skill->TornadoTra));
    // Asked without a name, this covers any pending call of the skill, not just the HideEffect
    // checked earlier.
    EXPECT_FALSE(skill->IsInvoking()) << "a stopped effect keeps no pending sounds";
}

class FireballTest : public EngineTest {};

TEST_F(FireballTest, BlowsAwayTheBodyItMeetsAndIgnoresLayerTwo) {
    // Without gravity, any speed the bodies have at the end comes from the fireball alone.
    eng::Physics::SetGravity(glm::vec3(0.0f));
    auto make = [](const char* name, glm::vec3 at, int layer) {
        eng::GameObject* g = eng::GameObject::Create(name);
        g->transform()->SetPosition(at);
        g->SetLayer(layer);
        g->AddComponent<eng::BoxCollider>();
        return g->AddComponent<eng::Rigidbody>();
    };
    eng::Rigidbody* target = make("Target", {1, 0, 0}, 0);
    // It mirrors the target at the same distance from the ball, so the layer is what sets the two
    // apart.
    eng::Rigidbody* ignored = make("Ignored", {-1, 0, 0}, 2);
    eng::GameObject* ball = eng::GameObject::Create("FireBall");
    ball->AddComponent<eng::SphereCollider>()->isTrigger = true;
    ball->AddComponent<eng::Rigidbody>()->isKinematic = true;
    auto* fire = ball->AddComponent<Fireball>();
    engine->Step();
    // The trigger callback is called by hand, so the test does not depend on the physics finding
    // an overlap. The ignored body goes first, since the ball deactivates itself on a real hit.
    fire->OnTriggerEnter(ignored->gameObject()->GetComponent<eng::Collider>());
    EXPECT_TRUE(ball->activeSelf()) << "layer 2 is ignored";
    fire->OnTriggerEnter(target->gameObject()->GetComponent<eng::Collider>());
    EXPECT_FALSE(ball->activeSelf());
    for (int i = 0; i < 3; ++i) engine->Step();
    // The target stands at +x from the ball at the origin, so being blown away means a positive x
    // speed.
    EXPECT_GT(target->velocity().x, 1.0f);
    EXPECT_NEAR(glm::length(ignored->velocity()), 0.0f, 1e-4f);
}

}  // namespace
