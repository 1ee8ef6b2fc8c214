/*
 * Steps the engine through whole fades and compares the veil's alpha with the value expected at
 * chosen moments of game time. Veils are held through eng::Ptr, which turns empty once the object
 * is destroyed, so the same handle shows both the alpha and the self-removal. FadeIn::Instance is
 * shared state that the newest veil takes over. The last test needs no veil: it drives ChangeScene
 * and the close time in PlayerPrefsKey that decides whether a touch counts.
 */
#include "game/core/start/fade_in.h"

#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/scenes/scenes.h"
#include "engine/time/time.h"
#include "game/core/start/change_scene.h"
#include "game/core/state/player_prefs_key.h"
#include "tests/support/engine_fixture.h"

namespace {

constexpr const char* kOtherScene = "FadeTest_Other";
PG_SCENE(kOtherScene, [] {});

class FadeInTest : public EngineTest {
protected:
    // The component is added outside a batch and no frame is run here, so a test can still set
    // fields such as AutoDestroy or BackGround before its first Step.
    FadeIn* NewVeil() {
        FadeIn* veil = eng::GameObject::Create("Fade")->AddComponent<FadeIn>();
        return veil;
    }
    // Runs until `seconds` of game time passed since `from`; returns the veil's alpha then.
    float AlphaAt(eng::Ptr<FadeIn> veil, double from, double seconds) {
        while (eng::Time::time() < from + seconds - 1e-9) engine->Step();
        // -1 is outside the range of alpha, so a veil that is already gone fails a comparison
        // instead of passing for a clear one.
        return veil ? veil->alpha() : -1.0f;
    }
};

TEST_F(FadeInTest, FadeInRisesOverHalfASecondThenFallsOverTheDuration) {
    eng::Ptr<FadeIn> veil = NewVeil();
    veil->StartFadeIn(2.0f);
    const double t0 = eng::Time::time();
    EXPECT_NEAR(AlphaAt(veil, t0, 0.25), 0.5f, 0.02f);
    EXPECT_FLOAT_EQ(AlphaAt(veil, t0, 0.5), 1.0f);  // opaque after 0.5 s
    // 0.5 s of rising and 1.0 s of the 2 s fall have passed, which leaves half.
    EXPECT_NEAR(AlphaAt(veil, t0, 1.5), 0.5f, 0.02f);
    EXPECT_FALSE(veil->Done);
    // Clear after 2.5 s.
    while (veil && !veil->Done) engine->Step();
    ASSERT_TRUE(veil);
    EXPECT_EQ(veil->alpha(), 0.0f);
    EXPECT_NEAR(eng::Time::time() - t0, 2.5, 1.5 / 60);
    engine->RunFrames(2);
    EXPECT_FALSE(veil);  // AutoDestroy
    EXPECT_FALSE(FadeIn::Instance);
}

TEST_F(FadeInTest, FadeOutIsOpaqueAtOnceAndClearAfterItsDuration) {
    eng::Ptr<FadeIn> veil = NewVeil();
    veil->AutoDestroy = false;
    engine->Step();
    veil->StartFadeOut(1.0f);
    const double t0 = eng::Time::time();
    engine->Step();
    EXPECT_NEAR(veil->alpha(), 1.0f, 0.02f);
    EXPECT_NEAR(AlphaAt(veil, t0, 0.5), 0.5f, 0.02f);
    // One extra frame is allowed for the fall to reach exactly zero.
    EXPECT_FLOAT_EQ(AlphaAt(veil, t0, 1.0 + 1.0 / 60), 0.0f);
    engine->RunFrames(3);
    ASSERT_TRUE(veil);  // kept: AutoDestroy is off
    EXPECT_TRUE(veil->Done);
}

TEST_F(FadeInTest, AVeilAtItsDefaultsInALateSceneShowsOpaqueAtOnceAndRemovesItself) {
    engine->RunSeconds(1.0);
    eng::Ptr<FadeIn> veil = NewVeil();
    const double t0 = eng::Time::time();
    engine->Step();
    EXPECT_FLOAT_EQ(veil->alpha(), 1.0f);  // its rise from app start is long over
    // Half is left after 1 s, so the default fall lasts 2 s; by 2.2 s the veil has also destroyed
    // itself.
    EXPECT_NEAR(AlphaAt(veil, t0, 1.0), 0.5f, 0.02f);
    // Called just to pass the time; the alpha is not needed.
    AlphaAt(veil, t0, 2.2);
    EXPECT_FALSE(veil);
}

TEST_F(FadeInTest, TheNewestVeilReplacesTheOlderOne) {
    eng::Ptr<FadeIn> first = NewVeil();
    engine->Step();
    EXPECT_EQ(FadeIn::Instance.get(), first.get());
    eng::Ptr<FadeIn> second = NewVeil();
    engine->Step();
    EXPECT_FALSE(first);
    EXPECT_EQ(FadeIn::Instance.get(), second.get());
}

TEST_F(FadeInTest, AnImageVeilIsDrawnUntinted) {
    FadeIn* veil = NewVeil();
    veil->BackGround = eng::Texture2D::Solid({10, 20, 30, 255});
    engine->Step();
    EXPECT_EQ(veil->BaseColor, eng::Color::white);
}

TEST_F(EngineTest, ChangeSceneIgnoresATouchThatLandsOnTheInterface) {
    auto* change = eng::GameObject::Create("Door")->AddComponent<ChangeScene>();
    change->SceneName = kOtherScene;
    engine->Step();
    const std::string here = eng::SceneManager::GetActiveScene().name;

    // Just after a promotion panel closed, touches still belong to the interface.
    PlayerPrefsKey::MoreCloseTime = eng::Time::realtimeSinceStartup();
    change->OnMouseDown();
    engine->Step();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, here);

    // Puts the closing at least 10 s into the past, since real time counts up from zero at
    // startup.
    PlayerPrefsKey::MoreCloseTime = -10.0f;
    change->OnMouseDown();
    engine->Step();
    EXPECT_EQ(eng::SceneManager::GetActiveScene().name, kOtherScene);
}

}  // namespace
