/*
 * Follows the pet's sleep from the bed or the sleep button to the saved state, and from there to
 * the model in each room. The home tests open the real home screen and switch rooms, with waits
 * between the steps because rooms and reactions need time to take effect. The later tests need no
 * home: they check the breed name rule and the way a collection delays, repeats and drops its
 * reactions.
 */
#include <gtest/gtest.h>

#include "engine/anim/animator.h"
#include "engine/render/mesh_renderer.h"
#include "engine/rig/eye_blink.h"
#include "game/core/pet/player_reaction.h"
#include "game/core/pet/player_sleep.h"
#include "tests/game/home/hud/home_fixture.h"

namespace {

class PetSleepTest : public HomeTest {
protected:
    // The open room's pet model.
    eng::GameObject* RoomPet(const eng::Ptr<eng::GameObject>& room) {
        // Any room other than the outdoor one is looked up as the bedroom. The result is null if
        // that room has no pet in place.
        eng::Transform* t = room->transform()->Find("PetPos/Pet_" + std::string(room == hud->outdoor_camera ? "OutDoor" : "BedRoom") + "/Player");
        return t ? t->gameObject() : nullptr;
    }
    // The edition's bedroom (some use the second camera set-up).
    const eng::Ptr<eng::GameObject>& BedRoom() {
        return hud->UseSecondBedroomCamera ? hud->bedroom_camera2 : hud->bedroom_camera1;
    }
    PLayerReactionCollection* Bed() {
        return BedRoom()->transform()->Find("Bed")->gameObject()->GetComponent<PLayerReactionCollection>();
    }
    void Toggle() {
        // React does not run its reactions within the call, so the state can be read only after
        // some time has passed.
        Bed()->React();
        engine->RunSeconds(0.3f);
    }
    // Null until a test stores the result of OpenHome here. The helpers above read it, so none of
    // them may be called earlier.
    UIHUD* hud = nullptr;
};

TEST_F(PetSleepTest, TheBedTogglesTheSavedSleepAndEveryRoomShowsIt) {
    Configure(NoRoomAds);
    ReadyAds();
    hud = OpenHome();
    hud->OpenBedRoomScene();
    engine->RunSeconds(1.5f);
    eng::GameObject* pet = RoomPet(BedRoom());
    ASSERT_NE(pet, nullptr);
    auto* eyes = pet->transform()->Find("Head/Eyes")->gameObject()->GetComponent<eng::SkinnedMeshRenderer>();

    Toggle();
    // Sleep is held in two places, the saved value and the static flag, and a toggle has to change
    // both.
    EXPECT_TRUE(PlayerPrefsKey::GetStatePLayerIsSleepData());
    EXPECT_TRUE(PlayerPrefsKey::PlayerIsSleep);
    EXPECT_TRUE(pet->GetComponent<eng::Animator>()->GetBool("Sleep"));
    EXPECT_FALSE(pet->GetComponent<eng::EyeBlinkRandomizer>()->blinkEnabled());
    EXPECT_EQ(eyes->GetBlendShapeWeight(18), 100);  // the puppy's closed eyes
    EXPECT_TRUE(BedRoom()->transform()->Find("Zzz")->gameObject()->activeSelf());

    // The yard's pet wakes into the sleep look too.
    hud->OpenOutDoorScene();
    engine->RunSeconds(1.0f);
    eng::GameObject* yardPet = RoomPet(hud->outdoor_camera);
    ASSERT_NE(yardPet, nullptr);
    // The bed never touched this model, so it must have taken the sleep state over when the yard
    // opened.
    EXPECT_TRUE(yardPet->GetComponent<eng::Animator>()->GetBool("Sleep"));
    EXPECT_FALSE(yardPet->GetComponent<eng::EyeBlinkRandomizer>()->blinkEnabled());

    hud->OpenBedRoomScene();
    engine->RunSeconds(1.0f);
    Toggle();
    EXPECT_FALSE(PlayerPrefsKey::GetStatePLayerIsSleepData());
    EXPECT_FALSE(PlayerPrefsKey::PlayerIsSleep);
    // This is still the pointer from the first visit: the bedroom's pet has to survive the trip to
    // the yard, not be built again.
    EXPECT_FALSE(pet->GetComponent<eng::Animator>()->GetBool("Sleep"));
    EXPECT_EQ(eyes->GetBlendShapeWeight(18), 0);
    EXPECT_FALSE(BedRoom()->transform()->Find("Zzz")->gameObject()->activeSelf());
}

TEST_F(PetSleepTest, TheSleepButtonPutsThePetToBedAndWakesItLikeTheBed) {
    Configure(NoRoomAds);
    ReadyAds();
    hud = OpenHome();
    hud->OpenBedRoomScene();
    engine->RunSeconds(1.5f);
    ASSERT_TRUE(Shown(hud->_buttonsleep));
    // The pet starts awake, so the first press puts it to bed and the second wakes it.
    for (bool asleep : {true, false}) {
        Press("ButtonSleep");
        engine->RunSeconds(0.3f);
        EXPECT_EQ(PlayerPrefsKey::GetStatePLayerIsSleepData(), asleep);
        EXPECT_EQ(BedRoom()->transform()->Find("Zzz")->gameObject()->activeSelf(), asleep);
    }
}

TEST_F(PetSleepTest, TheHomeStartsAwakeAfterATripWhileAsleep) {
    // Both values are set before the home opens, because it is the home's start that has to reset
    // them.
    PlayerPrefsKey::SetStatePLayerIsSleepData(true);
    PlayerPrefsKey::PlayerIsSleep = true;  // the look of the visit before the trip
    Configure(NoRoomAds);
    ReadyAds();
    hud = OpenHome();
    engine->RunSeconds(1.0f);
    EXPECT_FALSE(PlayerPrefsKey::GetStatePLayerIsSleepData());
    EXPECT_FALSE(PlayerPrefsKey::PlayerIsSleep);
    eng::GameObject* yardPet = RoomPet(hud->outdoor_camera);
    ASSERT_NE(yardPet, nullptr);
    EXPECT_FALSE(yardPet->GetComponent<eng::Animator>()->GetBool("Sleep"));
}

TEST(PetSleepRules, DogBreedsWithClosedEyesIncludeBothSpellingsOfOneBreed) {
    // The breed is found inside a longer name, so a prefix, a "(Clone)" ending or a colour does
    // not matter. "Sichu" and "Shihtzu" are the two spellings.
    for (const char* name : {"Dog_BullDog", "Cocker", "Malamute(Clone)", "Sichu", "Shihtzu", "Shihtzu Gray"})
        EXPECT_TRUE(PlayerSleepReaction::DogHasClosedEyes(name)) << name;
    for (const char* name : {"Corgi", "Shiba", "Big muzzle", "Player"})
        EXPECT_FALSE(PlayerSleepReaction::DogHasClosedEyes(name)) << name;
}

// A reaction that counts its runs.
struct CountingReaction : PlayerReaction {
    int runs = 0;
    eng::GameObject* reached = nullptr;
    bool takes = false;
    void ImmediateReaction(const PlayerReactionRun& run) override {
        ++runs;
        reached = run.interactionObj.get();
    }
    // Decides whether the run carries the collection's object: with false, reached stays null even
    // though the collection has one.
    bool TakesCollectionObject() const override { return takes; }
};

class PetReactionsTest : public EngineTest {};

TEST_F(PetReactionsTest, ReactionsFireAfterTheirDelayOncePerCallAndDieWithTheirCollection) {
    auto now = std::make_shared<CountingReaction>();
    auto later = std::make_shared<CountingReaction>();
    later->delay = 0.5f;
    later->takes = true;
    eng::GameObject* host = eng::GameObject::Create("Bed");
    auto* c = host->AddComponent<PLayerReactionCollection>();
    // The null entry has to be skipped without disturbing the two reactions before it.
    c->reactions = {now, later, nullptr};
    c->interactionObj = eng::GameObject::Create("Food");
    engine->Step();
    c->React();
    EXPECT_EQ(now->runs, 0);  // never within the call
    engine->Step();
    EXPECT_EQ(now->runs, 1);
    // This second call comes while the first run of later is still waiting. The 0.6 s covers both
    // delays of 0.5 s, and the count of 2 shows that a new call does not cancel a pending one.
    c->React();
    engine->RunSeconds(0.6f);
    EXPECT_EQ(now->runs, 2);
    EXPECT_EQ(later->runs, 2);
    EXPECT_EQ(later->reached, c->interactionObj.get());
    EXPECT_EQ(now->reached, nullptr);
    c->React();
    // Switching the host off in the same frame drops the pending run, so later stays at 2 although
    // its delay passes.
    host->SetActive(false);
    engine->RunSeconds(0.6f);
    EXPECT_EQ(later->runs, 2);
}

}  // namespace
