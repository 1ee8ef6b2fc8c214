/*
 * Pins how Singleton finds, creates and gives up its instance, using a small component made for
 * the purpose. Instance() first looks for a copy in the scene, creates a kept object if there is
 * none, and answers null once the engine has quit. Each test relies on its own engine from the
 * fixture, so the quit state must not carry over.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "game/bubble/board/model/level_files.h"
#include "game/bubble/board/model/saved_progress.h"
#include "tests/support/engine_fixture.h"

namespace bubble {
namespace {

// Has no behaviour of its own, so the results come from the Singleton base alone.
class Probe : public Singleton<Probe> {
    PG_COMPONENT(Probe, Singleton<Probe>)
};

class SingletonTest : public EngineTest {};

TEST_F(SingletonTest, CreatesOneKeptObjectOnFirstUse) {
    Probe* p = Singleton<Probe>::Instance();
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(p->gameObject()->name, "(singleton) Probe");
    EXPECT_TRUE(p->gameObject()->kept());
    EXPECT_EQ(Singleton<Probe>::Instance(), p);
    EXPECT_EQ(eng::FindObjectsOfType<Probe>().size(), 1u);
}

TEST_F(SingletonTest, FindsTheSceneCopyAndComplainsAboutTwo) {
    Probe* first = eng::GameObject::Create("a")->AddComponent<Probe>();
    eng::GameObject::Create("b")->AddComponent<Probe>();
    eng::LogCapture log;
    // With two copies the one created first is returned and the clash is only logged; neither copy
    // is removed.
    EXPECT_EQ(Singleton<Probe>::Instance(), first);
    EXPECT_TRUE(log.Contains("[Singleton] Something went really wrong  - there should never be more than 1 singleton!"));
    EXPECT_EQ(eng::FindObjectsOfType<Probe>().size(), 2u);  // nothing created
}

TEST_F(SingletonTest, ADestroyedCopyIsReplacedNotLostForGood) {
    Probe* p = Singleton<Probe>::Instance();
    eng::Destroy(p->gameObject());
    // The step lets the destruction take effect before the instance is asked for again.
    engine->Step();
    Probe* again = Singleton<Probe>::Instance();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->IsAlive());
}

TEST_F(SingletonTest, AnswersNoneOnceTheAppQuits) {
    ASSERT_NE(Singleton<Probe>::Instance(), nullptr);
    engine->Quit();
    eng::LogCapture log;
    // Callers that run during shutdown must therefore be ready for a null instance, even if one
    // existed before.
    EXPECT_EQ(Singleton<Probe>::Instance(), nullptr);
    EXPECT_TRUE(log.Contains("[Singleton] Instance 'Probe' already destroyed on application quit. Won't create again - returning null."));
}

TEST_F(SingletonTest, QuitFlagDoesNotOutliveTheRun) {
    // The previous test quit its engine; this engine starts fresh.
    EXPECT_NE(Singleton<Probe>::Instance(), nullptr);
}

TEST_F(SingletonTest, ManagersAreSingletons) {
    EXPECT_EQ(Singleton<Levels>::Instance()->gameObject()->name, "(singleton) Levels");
    EXPECT_EQ(Singleton<GameDataManager>::Instance()->gameObject()->name, "(singleton) GameDataManager");
}

}  // namespace
}  // namespace bubble
