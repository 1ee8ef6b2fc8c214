// The lose panel's video retry shows only while a rewarded ad can be shown.
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "tests/game/bubble/scene/bubble_scene_fixture.h"

namespace bubble {
namespace {

TEST_F(BubbleSceneTest, TheVideoRetryShowsOnlyWhenAnAdIsReady) {
    WriteLevel(1, "1 shots\ntype 2\ntarget 11\n", "2 2 2 2 2 2 2 2 2 2 2\n");
    Start();
    eng::Transform* retry = board->planlose->transform()->Find("FreeRetry");
    ASSERT_NE(retry, nullptr);
    board->planlose->SetActive(true);
    EXPECT_FALSE(retry->gameObject()->activeSelf());
    board->planlose->SetActive(false);
    InstallAds();
    ReadyAds();
    board->planlose->SetActive(true);
    EXPECT_TRUE(retry->gameObject()->activeSelf());
}

}  // namespace
}  // namespace bubble
