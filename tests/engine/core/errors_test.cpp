// Two levels of error: bad data is logged with the code location that found
// it and the caller carries on; a programmer error traps (debug and
// sanitizer builds) or is logged before the defensive return (release).
#include <gtest/gtest.h>

#include "engine/core/check.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "tests/support/engine_fixture.h"

namespace {

using namespace eng;

class ErrorsTest : public EngineTest {};

TEST_F(ErrorsTest, BadDataIsLoggedWithTheLocationThatFoundItAndTheCallerCarriesOn) {
    GameObject* parent = GameObject::Create("parent");
    GameObject::Create("child", parent->transform());
    LogCapture log;
    for (int index : {-1, 1, 7}) {
        SCOPED_TRACE(index);
        log.Clear();
        EXPECT_EQ(parent->transform()->GetChild(index), nullptr);
        EXPECT_TRUE(log.Contains("GetChild: index " + std::to_string(index) + " out of range on \"parent\""));
        EXPECT_TRUE(log.Contains("[engine/core/game_object.cpp:"));
    }
    EXPECT_NE(parent->transform()->GetChild(0), nullptr);

    log.Clear();
    EXPECT_FALSE(BadData("level 3: unknown tile"));
    EXPECT_TRUE(log.Contains("level 3: unknown tile [tests/engine/core/errors_test.cpp:"));
}

// Each start enables one more component: the chain runs 16 rounds a frame.
class Chain : public Component {
public:
    int left = 0;
    void OnStart() override {
        ++g_starts;
        if (left > 0) gameObject()->AddComponent<Chain>()->left = left - 1;
    }
    static int g_starts;
};
int Chain::g_starts = 0;

TEST_F(ErrorsTest, StartsThatKeepEnablingStartsAreCutAfterSixteenRoundsAndGoOnNextFrame) {
    Chain::g_starts = 0;
    LogCapture log;
    GameObject::Create("chain")->AddComponent<Chain>()->left = 19;
    engine->Step();
    EXPECT_EQ(Chain::g_starts, 16);
    EXPECT_TRUE(log.Contains("after 16 rounds; 1 wait for the next frame [engine/core/world.cpp:"));
    engine->Step();
    EXPECT_EQ(Chain::g_starts, 20);
}

TEST(ErrorsDeathTest, DereferencingAnEmptyPtrStops) {
    Ptr<GameObject> none;
    EXPECT_DEATH((void)(*none).name, "");
}

TEST(Errors, AnAssertionIsTrueWhenItHolds) {
    int x = 3;
    EXPECT_TRUE(PG_ASSERT(x == 3, "x is three"));
    if constexpr (!kAssertsTrap) {
        LogCapture log;
        EXPECT_FALSE(PG_ASSERT(x == 4, "x is four"));
        EXPECT_TRUE(log.Contains("assertion failed at tests/engine/core/errors_test.cpp:"));
        EXPECT_TRUE(log.Contains("x is four (x == 4)"));
    } else {
        EXPECT_DEATH((void)PG_ASSERT(x == 4, "x is four"), "");
    }
}

}  // namespace
