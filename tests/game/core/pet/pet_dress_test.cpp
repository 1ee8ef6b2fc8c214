/*
 * Checks how saved choices become the pet's clothes, and how the dress picker steps through its
 * list. PlayerDressControl takes its paths from the preferences whenever the model is enabled, so
 * the pet tests write a preference, build or re-enable the model, and look at the attachment
 * points and materials. PlayerDressUp needs no pet: it starts from a saved index, wraps at both
 * ends and writes the index back only on confirmation.
 */
#include <gtest/gtest.h>

#include "engine/render/materials.h"
#include "engine/render/mesh_renderer.h"
#include "engine/store/store.h"
#include "game/core/pet/player_dress.h"
#include "tests/game/core/pet/pet_yard_fixture.h"

namespace {

class PetDressTest : public PetYardTest {
protected:
    PlayerDressControl* Dress() { return pet->GetComponent<PlayerDressControl>(); }
    std::vector<std::string> On(eng::Transform* point) {
        std::vector<std::string> names;
        // A piece that was taken off can stay among the children until its queued destruction is
        // carried out, so those are left out.
        for (eng::Transform* c : point->children())
            if (!c->gameObject()->destroyQueued()) names.push_back(c->gameObject()->name);
        return names;
    }
    // Shows the model again, as a room switch does.
    void Reenable() {
        // Off and then on again, because it is the enabling that makes the control read the
        // preferences.
        pet->gameObject()->SetActive(false);
        pet->gameObject()->SetActive(true);
        engine->Step();
    }
};

TEST_F(PetDressTest, TheSavedDressIsPutOnWhenTheModelIsEnabled) {
    // The preferences have to be in place before Build(), which enables the model.
    eng::Prefs::SetString("PlayerHat", "Hat/Cap");
    eng::Prefs::SetString("PlayerGlasses", "Glasses/Round");
    eng::Prefs::SetString("PlayerSkin", "Skin/Skin_2");
    eng::Prefs::SetString("PlayerEye", "Eye/Eye_Blue");
    Build(PlayerType::Puppy);
    EXPECT_EQ(On(Dress()->HatPoint.get()), std::vector<std::string>{"Cap"});
    EXPECT_EQ(On(Dress()->GlassesPoint.get()), std::vector<std::string>{"Round"});
    EXPECT_EQ(Dress()->BodyRender->sharedMaterial(), eng::Materials::Load("Skin/Skin_2"));
    EXPECT_EQ(Dress()->EyeRender->sharedMaterial(), eng::Materials::Load("Eye/Eye_Blue"));

    // Unchanged: nothing is made again; changed: only that piece.
    eng::GameObject* cap = Dress()->HatPoint->children().front()->gameObject();
    // Only the glasses change. The cap is then compared by pointer, so a new cap of the same name
    // would fail.
    eng::Prefs::SetString("PlayerGlasses", "Glasses/Star");
    Reenable();
    EXPECT_EQ(Dress()->HatPoint->children().front()->gameObject(), cap);
    EXPECT_EQ(On(Dress()->GlassesPoint.get()), std::vector<std::string>{"Star"});
}

TEST_F(PetDressTest, AHatTakenOffAndChosenAgainComesBack) {
    eng::Prefs::SetString("PlayerHat", "Hat/Crown");
    Build(PlayerType::Puppy);
    // An empty path takes the hat off. Choosing the same hat afterwards must not pass for
    // "unchanged", or the head would stay bare.
    eng::Prefs::SetString("PlayerHat", "");
    Reenable();
    EXPECT_TRUE(On(Dress()->HatPoint.get()).empty());
    eng::Prefs::SetString("PlayerHat", "Hat/Crown");
    Reenable();
    EXPECT_EQ(On(Dress()->HatPoint.get()), std::vector<std::string>{"Crown"});
    // A path without a template puts nothing on and breaks nothing.
    eng::Prefs::SetString("PlayerHat", "Hat/Nothing Here");
    Reenable();
    EXPECT_TRUE(On(Dress()->HatPoint.get()).empty());
}

TEST_F(PetDressTest, WalkSkinsAndTheChristmasHatVariant) {
    Build(PlayerType::Puppy);
    // With this flag on, the skin is looked for under "Skin_Walk/" in place of "Skin/". A material
    // that is not found leaves the body with none, not with the skin it had before.
    Dress()->IsShadowType = true;
    Dress()->InitBody("Skin/Skin_9");  // "Skin_Walk/Skin_9" (not among the resources)
    EXPECT_EQ(Dress()->BodyRender->sharedMaterial(), nullptr);
    Dress()->InitBody("Skin/Skin_3");
    EXPECT_EQ(Dress()->BodyRender->sharedMaterial(), nullptr);  // also walk-only
    Dress()->IsShadowType = false;
    Dress()->InitBody("Skin/Skin_3");
    EXPECT_EQ(Dress()->BodyRender->sharedMaterial(), eng::Materials::Load("Skin/Skin_3"));
    Dress()->InitHat("Hat/Christmas Hat");  // not the walk scene: the plain hat
    EXPECT_EQ(On(Dress()->HatPoint.get()), std::vector<std::string>{"Christmas Hat"});
}

class DressPickerTest : public EngineTest {
protected:
    // Materials and names share one index. Both lists must be filled before Step(), because the
    // picker starts up there and fits the saved index to their length.
    PlayerDressUp* Picker(int count) {
        auto* r = eng::GameObject::Create("Body")->AddComponent<eng::MeshRenderer>();
        auto* p = eng::GameObject::Create("Picker")->AddComponent<PlayerDressUp>();
        p->_meshrender = r;
        for (int i = 0; i < count; ++i) {
            p->_replace_dress_material.push_back(eng::Material::Create());
            p->_replace_dress_name.push_back("Dress " + std::to_string(i));
        }
        engine->Step();
        return p;
    }
};

TEST_F(DressPickerTest, StepsWrapAndOnlyConfirmingSaves) {
    // An index of 7 with three dresses becomes 2. Right wraps to 0, left goes back to 2, left
    // again gives 1. The saved value stays 7 until ChangeDressSure(), so GetIsCurrentDress() is
    // false just before it and true after.
    PlayerPrefsKey::SetPlayerCurrentDress(7);
    PlayerDressUp* p = Picker(3);
    EXPECT_EQ(p->current(), 2);  // past the end: the last
    p->ChangeDressRight();
    EXPECT_EQ(p->current(), 0);
    EXPECT_EQ(p->_meshrender->sharedMaterial(), p->_replace_dress_material[0]);
    p->ChangeDressLeft();
    EXPECT_EQ(p->current(), 2);
    p->ChangeDressLeft();
    EXPECT_FALSE(p->GetIsCurrentDress());
    EXPECT_EQ(p->GetDressName(), "Dress 1");
    p->ChangeDressSure();
    EXPECT_EQ(PlayerPrefsKey::GetPlayerCurrentDress(), 1);
    EXPECT_TRUE(p->GetIsCurrentDress());
}

TEST_F(DressPickerTest, AnEmptyListShowsNothingAndStaysAtZero) {
    // A negative index and an empty list together: the start must come out at 0, and neither step
    // may wrap by a length of zero or read an entry.
    PlayerPrefsKey::SetPlayerCurrentDress(-3);
    PlayerDressUp* p = Picker(0);
    p->ChangeDressRight();
    p->ChangeDressLeft();
    EXPECT_EQ(p->current(), 0);
}

}  // namespace
