// The yard's props in the home: they follow the yard's own pet, and the
// entrances hear the pet enter when the yard opens.
#include <gtest/gtest.h>

#include "game/build_settings.h"
#include "game/core/props/path_props.h"
#include "game/core/props/show_item_props.h"
#include "tests/support/engine_fixture.h"

namespace {

// Each test selects an edition, loads GameScene and finds its prop by type, then checks through
// the prop's playerControl that the pet it follows is in the OutDoor scene. The selected edition
// outlives the scene, so TearDown puts puppy back for the tests that run later.
class HomeProps : public EngineTest {
protected:
    void Open(const char* edition) {
        BuildSettings::Select(edition);
        LoadScene("GameScene");
        engine->Step();
    }
    void TearDown() override {
        BuildSettings::Select("puppy");
        EngineTest::TearDown();
    }
    static bool InYard(const PlayerAniController* pet) {
        return pet && pet->CurrentScene == PlayerAniController::SceneType::OutDoor;
    }
};

TEST_F(HomeProps, TheUnicornGallopsInWhenTheYardOpens) {
    Open("unicorn");
    auto* entrance = eng::FindObjectOfType<MoveUnicornPrologue>();
    ASSERT_NE(entrance, nullptr);
    EXPECT_TRUE(InYard(entrance->playerControl.get()));
    EXPECT_TRUE(entrance->IsMove);
    // IsMove is already true one frame after loading, and the entrance has to clear it by itself
    // within these 4 seconds.
    engine->RunSeconds(4);
    EXPECT_FALSE(entrance->IsMove);
}

TEST_F(HomeProps, AYardPropFollowsTheYardsPet) {
    Open("monkey");
    auto* banana = eng::FindObjectOfType<MoveBanana>();
    ASSERT_NE(banana, nullptr);
    EXPECT_TRUE(InYard(banana->playerControl.get()));
    engine->RunSeconds(3);  // entered
    banana->playerControl->ClickAniButton("1");
    // No frame is stepped after the press, so the prop must show its ChildItem within the call
    // itself.
    EXPECT_TRUE(banana->ChildItem->activeSelf());
}

}  // namespace
