/*
 * Changes a pet's needs, fires its expression calls and speech events, and checks which eye shape
 * or face texture it ends up with. Needs go in through the saved values and the result is read
 * back from components on the pet, so a passing test covers the whole path between them. The dog
 * tests read the shape set on the eye component, while the cat tests follow the saved skin to a
 * texture folder and on to the material of the plate.
 */
#include <gtest/gtest.h>

#include "engine/render/mesh_renderer.h"
#include "engine/res/resources.h"
#include "engine/rig/eye_blink.h"
#include "engine/store/store.h"
#include "game/core/pet/player_express_cat.h"
#include "game/core/pet/player_express_control.h"
#include "tests/game/core/pet/pet_yard_fixture.h"

namespace {

class PetFacesTest : public PetYardTest {
protected:
    // Call this after Build when the face is to follow: tests read the face straight afterwards
    // without running a frame, so the change has to arrive within these calls.
    void SetNeeds(float hunger, float sleep, float happy) {
        PlayerPrefsKey::SetStateHungerData(hunger);
        PlayerPrefsKey::SetStateSleepData(sleep);
        PlayerPrefsKey::SetStateHappyData(happy);
    }
    std::string Face() { return pet->GetComponent<eng::EyeBlinkRandomizer>()->customShape(); }
    PlayerExpressControl* Express() { return pet->GetComponent<PlayerExpressControl>(); }
};

TEST_F(PetFacesTest, MoodFaceFollowsTheNeeds) {
    Build(PlayerType::Puppy);
    struct Case {
        float hunger, sleep, happy;
        const char* face;
    };
    // The limit lies just above 30 and one low need is enough: hunger 30 gives Sad although the
    // others are 80, 30.5 gives Smile, and 31 in all three still gives Smile.
    for (const Case& c : {Case{30, 80, 80, "Sad"}, Case{30.5f, 80, 80, "Smile"}, Case{80, 12, 80, "Sad"},
                          Case{80, 80, 30, "Sad"}, Case{31, 31, 31, "Smile"}}) {
        SetNeeds(c.hunger, c.sleep, c.happy);  // each raises PlayerStateChange
        EXPECT_EQ(Face(), c.face) << c.hunger << " " << c.sleep << " " << c.happy;
    }
}

TEST_F(PetFacesTest, BlankFaceEveryTenSecondsAndTimedExpressionsReturnToTheMood) {
    Build(PlayerType::Puppy);
    SetNeeds(80, 80, 80);
    Express()->InitExpress();
    Express()->HappyExpress(2);
    engine->RunSeconds(1);
    // The two expressions overlap: Happy would end at 2 s, Angry starts at 1 s and ends at 3 s.
    // The check at 2.9 s proves that the first timer does not cut the second one short, and 3.1 s
    // is just past its end.
    Express()->AngryExpress(2);
    EXPECT_EQ(Face(), "Angry");
    engine->RunSeconds(1.9f);
    EXPECT_EQ(Face(), "Angry");
    engine->RunSeconds(0.2f);
    EXPECT_EQ(Face(), "Smile");  // 2 s after the second
    engine->RunSeconds(7.0f);    // 10 s after InitExpress: blank for 3 s
    EXPECT_EQ(Face(), "None");
    engine->RunSeconds(3.1f);
    EXPECT_EQ(Face(), "Smile");
}

TEST_F(PetFacesTest, RandomFacesWhileSpeakingBackEndOnTheNextTouch) {
    Build(PlayerType::Puppy);
    auto* eyes = pet->GetComponent<eng::EyeBlinkRandomizer>();
    pet->ListenCall.Invoke(pet, 2);
    EXPECT_TRUE(eyes->randomShapesEnabled());
    pet->MoveComplete.Invoke(pet, -1);  // entering the screen does not end them
    EXPECT_TRUE(eyes->randomShapesEnabled());
    pet->TouchCall.Invoke(pet, 1);
    EXPECT_FALSE(eyes->randomShapesEnabled());
    EXPECT_FALSE(Express()->isRandomShape());
    // Another ListenCall while they run ends them too.
    pet->ListenCall.Invoke(pet, 2);
    pet->ListenCall.Invoke(pet, 3);
    EXPECT_FALSE(eyes->randomShapesEnabled());
}

TEST_F(PetFacesTest, CatFacesComeFromTheSavedSkinsFolder) {
    EXPECT_EQ(PlayerExpressCat::GetFacePath(), "Textures/Skin_1");
    PlayerPrefsKey::PlayerIsSleep = true;
    // Asleep and before this test saves a skin, the path is empty. The flag stays set below, where
    // a saved skin gives its folder all the same.
    EXPECT_EQ(PlayerExpressCat::GetFacePath(), "");
    eng::Prefs::SetString("PlayerSkin", "Skin/Skin_3");
    EXPECT_EQ(PlayerExpressCat::GetFacePath(), "Textures/Skin_3");
    // Only the segment between the slashes names the folder, so "Extra" is dropped.
    eng::Prefs::SetString("PlayerSkin", "Skin/Tabby/Extra");
    EXPECT_EQ(PlayerExpressCat::GetFacePath(), "Textures/Tabby");
    eng::Prefs::SetString("PlayerSkin", "Tabby");  // no folder: the face stays
    EXPECT_EQ(PlayerExpressCat::GetFacePath(), "");
}

// Every skin folder ships the seven faces, and the cat's plate shows the
// mood face of the saved skin.
TEST_F(PetFacesTest, EverySkinFolderHasTheSevenCatFacesAndThePlateWearsThem) {
    for (const char* skin : {"Skin_1", "Skin_2", "Skin_3"})
        for (const char* face : {"Common", "Sad", "Angry", "Angry_1", "Angry_3", "CloseEyes_1", "Scared"})
            EXPECT_TRUE(eng::Resources::HasTexture(std::string("Textures/") + skin + "/" + face)) << skin << " " << face;

    // Needs and skin are saved before Build, so the plate has to pick its first texture from what
    // it finds at start-up, not from a later change.
    SetNeeds(80, 80, 80);
    eng::Prefs::SetString("PlayerSkin", "Skin/Skin_2");
    Build(PlayerType::Cat);
    auto* cat = pet->GetComponent<PlayerExpressCat>();
    ASSERT_NE(cat, nullptr);
    const eng::TexturePtr shown = cat->SkinRender->material()->mainTexture;
    EXPECT_EQ(shown, eng::Resources::LoadTexture("Textures/Skin_2/Common"));
    SetNeeds(20, 80, 80);
    EXPECT_EQ(cat->SkinRender->material()->mainTexture, eng::Resources::LoadTexture("Textures/Skin_2/Sad"));
    EXPECT_NE(cat->SkinRender->material()->mainTexture, shown);
}

}  // namespace
