/*
 * Steps a test engine through simulated time to check small components that despawn, destroy or
 * hide objects or repeat a sound, then checks a few pure value helpers without an engine. The
 * timed tests build their objects in a batch, run the engine to just before and just after a
 * deadline, and look at the object at both points. The pooled effect comes from a template
 * registered before any test runs, and the pool finds it by its path.
 */
#include <gtest/gtest.h>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/rig/object_pool.h"
#include "engine/scenes/scenes.h"
#include "game/core/util/camera_adjust.h"
#include "game/core/util/data_holders.h"
#include "game/core/util/removal.h"
#include "game/core/util/sprite_packer.h"
#include "game/core/util/sound_play_time.h"
#include "game/core/util/text_unicode.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::GameObject;

// The constant exists for its initializer, which registers the template during static
// initialization. Spawning by this path depends on that registration.
const bool kSpark = [] {
    eng::Templates::Register("test/helpers/spark", [] {
        GameObject* go = GameObject::Create("spark");
        auto* remove = go->AddComponent<removal::AutoDestroy>();
        remove->IsDespawn = true;
        remove->DestroyTime = 0.5f;
        return go;
    });
    return true;
}();

class SmallHelpersTest : public EngineTest {};

TEST_F(SmallHelpersTest, APooledEffectGoesBackOncePerTakingOut) {
    eng::ObjectPool* pool = nullptr;
    eng::BuildBatch([&] {
        GameObject* go = GameObject::Create("EffectPool");
        pool = go->AddComponent<eng::ObjectPool>();
    });
    engine->Step();
    GameObject* spark = pool->Spawn("test/helpers/spark");
    engine->Step();
    ASSERT_TRUE(pool->IsSpawned(spark));
    // 0.6 s passes the template's DestroyTime of 0.5 s.
    engine->RunSeconds(0.6);
    EXPECT_FALSE(pool->IsSpawned(spark)) << "handed back after its time";
    EXPECT_FALSE(spark->activeSelf());
    EXPECT_EQ(spark->transform()->parent(), pool->transform());
    // A second hand-back would be due within this extra second if the timer kept repeating.
    engine->RunSeconds(1.0);
    EXPECT_FALSE(spark->activeSelf()) << "not handed back a second time";

    // Taken out again: handed back again, and it is the same object.
    EXPECT_EQ(pool->Spawn("test/helpers/spark"), spark);
    // The timer starts over on each spawn: after 0.3 s the effect is still out, and after 0.6 s it
    // is back in the pool.
    engine->RunSeconds(0.3);
    EXPECT_TRUE(spark->activeSelf());
    engine->RunSeconds(0.3);
    EXPECT_FALSE(spark->activeSelf());
}

TEST_F(SmallHelpersTest, TheRemovalFamilyEndsItsObjectsAfterTheirTimes) {
    GameObject *plain = nullptr, *timed = nullptr, *particle = nullptr, *noPool = nullptr;
    eng::BuildBatch([&] {
        plain = GameObject::Create("plain");
        plain->AddComponent<removal::Destroy>()->time = 0.2f;
        timed = GameObject::Create("timed");
        timed->AddComponent<removal::destroyByTime>();  // 2 s
        particle = GameObject::Create("particle");
        particle->AddComponent<removal::partical_destory>()->life_time = 0.5f;
        noPool = GameObject::Create("no pool");
        auto* a = noPool->AddComponent<removal::AutoDestroy>();
        a->IsDespawn = true;  // there is no pool: destroyed
        a->DestroyTime = 0.5f;
    });
    // These handles turn false once their object is destroyed. They are taken while all four
    // objects are alive, because the raw pointers must not be used after that.
    eng::Ptr<GameObject> p(plain), t(timed), q(particle), n(noPool);
    engine->RunSeconds(0.3);
    EXPECT_FALSE(p);
    EXPECT_TRUE(q);
    // The total is now 0.6 s, past both 0.5 s limits but well short of the 2 s one, which is
    // crossed only at 2.1 s.
    engine->RunSeconds(0.3);
    EXPECT_FALSE(q);
    EXPECT_FALSE(n);
    EXPECT_TRUE(t);
    engine->RunSeconds(1.5);
    EXPECT_FALSE(t);
}

TEST_F(SmallHelpersTest, DelayHideEnabledTwiceHidesOnceAtTheFirstDelay) {
    GameObject* item = nullptr;
    eng::BuildBatch([&] {
        item = GameObject::Create("item");
        item->AddComponent<removal::DelayHide>()->DelayTime = 1.0f;
    });
    engine->RunSeconds(0.5);
    // Switching the item off and on enables the component again at 0.5 s. A timer restarted here
    // would hide the item only at 1.5 s, so it would still be active at the check.
    item->SetActive(false);
    item->SetActive(true);
    engine->RunSeconds(0.6);  // 1.1 s after the first enabling
    EXPECT_FALSE(item->activeSelf());
    EXPECT_TRUE(eng::Ptr<GameObject>(item)) << "hidden, not destroyed";
}

TEST_F(SmallHelpersTest, ALoopingSoundPlaysAfterItsWaitAndThenEveryLoopWait) {
    SoundPlayTime* sound = nullptr;
    eng::BuildBatch([&] {
        GameObject* go = GameObject::Create("sound");
        go->AddComponent<eng::AudioSource>();
        sound = go->AddComponent<SoundPlayTime>();
        sound->loopCheck = true;
        // The first wait is left at its default and ends at about 1 s. With 2 s between plays the
        // next ones fall at about 3 s and 5 s, and the checks sit 0.05 s to either side of the
        // first two.
        sound->loopWaitTime = 2;
    });
    engine->RunSeconds(0.95);
    EXPECT_EQ(sound->plays(), 0);
    engine->RunSeconds(0.1);
    EXPECT_EQ(sound->plays(), 1);
    engine->RunSeconds(1.9);
    EXPECT_EQ(sound->plays(), 1);
    engine->RunSeconds(0.1);  // 3.05 s
    EXPECT_EQ(sound->plays(), 2);
    engine->RunSeconds(2.0);
    EXPECT_EQ(sound->plays(), 3);
}

TEST(SmallHelpersValuesTest, CameraFitTextEscapesAndDivision) {
    // The width grows by 1080/480 = 2.25 and the height by 2340/800 = 2.925. The factor is their
    // ratio, 2.925/2.25 = 1.3.
    EXPECT_NEAR(CameraAdjust::Factor(480, 800, 1080, 2340), 1.3f, 1e-4);
    EXPECT_FLOAT_EQ(CameraAdjust::Factor(480, 800, 480, 800), 1.0f);
    // A zero design width gives the neutral factor 1 instead of a division by zero.
    EXPECT_FLOAT_EQ(CameraAdjust::Factor(0, 800, 480, 800), 1.0f);

    EXPECT_EQ(TextUnicode::Decode("a\\u0041b"), "aAb");
    // The results are UTF-8: the first escape becomes two bytes and the second three.
    EXPECT_EQ(TextUnicode::Decode("\\u00e9\\u4e2d"), "\xc3\xa9\xe4\xb8\xad");
    // An escape with a non-hex digit or fewer than four digits stays in the text as written.
    EXPECT_EQ(TextUnicode::Decode("\\u00g1 \\u12"), "\\u00g1 \\u12");

    EXPECT_FLOAT_EQ(SpHelper::Divide(3, 2), 1.5f);
    // Dividing by zero is defined as 0 here, not infinity.
    EXPECT_FLOAT_EQ(SpHelper::Divide(3, 0), 0.0f);
}

}  // namespace
