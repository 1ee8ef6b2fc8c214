// The two-pet dress room of the puppy-and-chick edition: a tap on a pet
// makes it the one dressed, and the open category follows it.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "game/home/furniture/two_player_dress.h"
#include "game/home/furniture/ui_furniture_info.h"
#include "tests/game/home/hud/home_fixture.h"

namespace {

// Each test starts with the dress room already open. The tests then drive it through taps and the
// buttons' own methods, and compare which reaction collection each button holds.
class TwoPlayerDressTest : public HomeTest {
protected:
    // The edition is selected before the home is loaded, so that the scene is built for it. The
    // dress component is looked up after a few frames in the opened room.
    void SetUp() override {
        HomeTest::SetUp();
        ASSERT_TRUE(BuildSettings::Select("puppyandchick"));
        OpenHome();
        UIHUD::instance->ButtonDress();
        engine->RunFrames(3);
        dress = eng::FindObjectOfType<TwoPlayerDress>();
        info = UIFurnitureInfo::instance.get();
    }
    // A tap on the middle of a pet, as the window delivers it.
    void TapPet(int k) {
        eng::Camera* cam = eng::Camera::main();
        ASSERT_NE(cam, nullptr);
        // The point is projected through the main camera, so the dress room's view has to be the
        // one showing. The 0.6 lifts the aim from the pet's origin up onto its body.
        const glm::vec3 at = cam->WorldToScreenPoint(dress->PlayerTrans[k]->position() + glm::vec3(0, 0.6f, 0));
        eng::ScriptedInput::PointerDown({at.x, at.y});
        // A frame runs between press and release, so the game sees them as two separate events.
        engine->Step();
        eng::ScriptedInput::PointerUp({at.x, at.y});
        engine->Step();
    }
    bool CircleOn(int k) const { return dress->PlayerTrans[k]->Find("SelectCircle")->gameObject()->activeSelf(); }
    // The browser holds a single reaction while a button holds a whole collection, so the two are
    // compared through the collection's first entry. The cast gives null if that entry is of
    // another type.
    ReplacFurnitureReaction* HatOf(const eng::Ptr<ReactionCollection>& c) const {
        return dynamic_cast<ReplacFurnitureReaction*>(c->reactions.front().get());
    }

    TwoPlayerDress* dress = nullptr;
    UIFurnitureInfo* info = nullptr;
};

TEST_F(TwoPlayerDressTest, TheFirstPetIsDressedAtFirst) {
    ASSERT_NE(dress, nullptr);
    EXPECT_EQ(dress->CurrentPlayer, "Player");
    EXPECT_TRUE(CircleOn(0));
    EXPECT_FALSE(CircleOn(1));
    EXPECT_EQ(dress->UIFurnitureHat->replacefurniture.get(), dress->HatReaction.get());
}

TEST_F(TwoPlayerDressTest, TappingTheOtherPetHandsItTheButtonsAndKeepsTheOpenCategoryOpen) {
    ASSERT_NE(dress, nullptr);
    dress->UIFurnitureHat->ButtonClick();
    ASSERT_EQ(info->replacefurniture, HatOf(dress->HatReaction));
    // Moving to index 1 without confirming leaves a preview on the puppy and an index that differs
    // from the start, so a later reset to 0 can be noticed.
    info->ButtonRight();
    ASSERT_EQ(info->current_tag, 1);

    TapPet(0);  // the pet already dressed: nothing changes
    EXPECT_EQ(dress->CurrentPlayer, "Player");
    EXPECT_EQ(info->current_tag, 1);
    EXPECT_EQ(info->replacefurniture, HatOf(dress->HatReaction));

    TapPet(1);
    EXPECT_EQ(dress->CurrentPlayer, "Chick");
    EXPECT_FALSE(CircleOn(0));
    EXPECT_TRUE(CircleOn(1));
    // The pairs hold addresses, so each button is compared with the second pet's collection for
    // its category. All four must switch on the one tap, not just the open hat category.
    for (auto [button, second] : {std::pair{&dress->UIFurnitureHat, &dress->HatReaction2},
                                  std::pair{&dress->UIFurnitureGlass, &dress->GlassReaction2},
                                  std::pair{&dress->UIFurnitureEye, &dress->EyeReaction2},
                                  std::pair{&dress->UIFurnitureSkin, &dress->SkinReaction2}})
        EXPECT_EQ((*button)->replacefurniture.get(), second->get());
    EXPECT_TRUE(info->panelfurniture->activeSelf());
    EXPECT_EQ(info->replacefurniture, HatOf(dress->HatReaction2)) << "the hat browser follows the chick";
    // The puppy's index of 1 is not carried over to the chick's list.
    EXPECT_EQ(info->current_tag, 0);

    // The chick's choice goes under its own keys.
    info->ButtonOk();
    engine->Step();  // the preview replaced is destroyed at the end of the frame
    EXPECT_EQ(eng::Prefs::GetString("PlayerHatChick", ""), "Hat/Cap");
    // The puppy's hat was browsed but never confirmed, so nothing may be saved under its key.
    EXPECT_EQ(eng::Prefs::GetString("PlayerHat", ""), "");
    eng::Transform* chickHat = dress->PlayerTrans[1]->Find("HatPoint");
    ASSERT_NE(chickHat, nullptr);
    // Exactly one child means the confirmed hat took the preview's place and was not added beside
    // it.
    EXPECT_EQ(chickHat->childCount(), 1);
    EXPECT_EQ(dress->PlayerTrans[0]->Find("HatPoint")->childCount(), 0) << "the puppy's preview was taken off";
}

}  // namespace
