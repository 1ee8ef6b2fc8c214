// The companions of the two-animal builds mirror the main pet: actions,
// touches, listening, walks, being put back; the chick's eye layer; the
// dogs' hat switch.
#include <gtest/gtest.h>

#include "engine/store/store.h"
#include "game/core/props/companion_player.h"
#include "game/core/props/husky_hat.h"
#include "scenes/pet_model.h"
#include "tests/game/core/pet/pet_tree_fixture.h"

namespace {

// Raises the main pet's events or taps the ground, then reads the companion's animator, tree
// variables and position to see what it copied. BuildWith prepares the pet, finds the companion
// and waits until the companion's own tree is on; tests then use mate and mateAni, which stay null
// until that call. The pet and its companion have separate animators and trees, so a flag read
// through mate's tree is not the one that Flag returns. Tests that cover several builds tear the
// scene down and build it again for each case.
class Companion : public PetTreeTest {
protected:
    // Needs a kind that brings a companion, or the first check fails. Build waits for the main pet
    // alone, so the companion's entrance is waited for separately.
    void BuildWith(PlayerType kind) {
        Build(kind);
        mate = eng::FindObjectOfType<CompanionPlayer>();
        ASSERT_NE(mate, nullptr);
        mateAni = mate->PlayerAni.get();
        ASSERT_NE(mateAni, nullptr);
        // Its own entering clip ends and starts its tree.
        ASSERT_TRUE(engine->RunUntil([&] { return mate->PlayerTree->enabled(); }, 600));
    }
    bool MateIn(const char* state) const { return mateAni->GetCurrentAnimatorStateInfo(0).IsName(state); }
    // Gives the animator time to move on from a parameter change to the state it leads to.
    void Settle() { engine->RunSeconds(0.3); }

    CompanionPlayer* mate = nullptr;
    eng::Animator* mateAni = nullptr;
};

TEST_F(Companion, OnlyActionNumbersOneToFiveReachIt) {
    BuildWith(PlayerType::PuppyAndChick);
    // 0 and 6 lie directly outside the accepted range of 1 to 5.
    for (int code : {0, -1, -2, -3, 6}) {
        pet->MoveComplete.Invoke(pet, code);
        Settle();
        // The number itself has to stay 0, so a refused code never reaches the animator as a
        // parameter.
        EXPECT_EQ(mateAni->GetInteger("ActionType"), 0) << code;
        EXPECT_TRUE(MateIn("Idle")) << code;
    }
    pet->MoveComplete.Invoke(pet, 3);
    Settle();
    EXPECT_TRUE(MateIn("action3"));
    // A second action during a big one only changes the number.
    pet->MoveComplete.Invoke(pet, 5);
    Settle();
    // The clip may have reached its end state meanwhile; what matters is that action 5 has not cut
    // it off.
    EXPECT_TRUE(MateIn("action3") || MateIn("action3End"));
    EXPECT_EQ(mateAni->GetInteger("ActionType"), 5);
}

TEST_F(Companion, TheChickAnswersEightBodyPartsTheSecondDogSeven) {
    struct Case {
        PlayerType kind;
        int part;
        bool reacts;
    };
    // Part 8 tells the two apart: the chick reacts and the dog doesn't, its last part being 7.
    for (Case c : {Case{PlayerType::PuppyAndChick, 8, true}, Case{PlayerType::HuskyDog, 8, false},
                   Case{PlayerType::HuskyDog, 7, true}, Case{PlayerType::HuskyDog, 9, false}}) {
        SCOPED_TRACE(c.part);
        TearDown();
        SetUp();
        BuildWith(c.kind);
        pet->TouchCall.Invoke(pet, c.part);
        // Read before a step, so the touch has to be passed on within the event call itself.
        EXPECT_EQ(mateAni->GetInteger("TouchType"), c.reacts ? c.part : 0);
        Settle();
        EXPECT_EQ(!MateIn("Idle"), c.reacts);
    }
}

TEST_F(Companion, ItListensAndSpeaksAlong) {
    BuildWith(PlayerType::HuskyDog);
    // Pairs a code with the expected Listen and Speak values. In this order each step flips one
    // flag: listening, then both, then speaking alone, then neither.
    const std::pair<int, std::pair<bool, bool>> steps[] = {{0, {true, false}}, {2, {true, true}},
                                                           {1, {false, true}}, {3, {false, false}}};
    for (const auto& [code, expect] : steps) {
        pet->ListenCall.Invoke(pet, code);
        EXPECT_EQ(mateAni->GetBool("Listen"), expect.first) << code;
        EXPECT_EQ(mateAni->GetBool("Speak"), expect.second) << code;
    }
}

TEST_F(Companion, ItWalksToThePetsTappedPointAndIsPutBack) {
    for (PlayerType kind : {PlayerType::PuppyAndChick, PlayerType::HuskyDog}) {
        SCOPED_TRACE(static_cast<int>(kind));
        TearDown();
        SetUp();
        BuildWith(kind);
        // Looked up again in each round, because the rebuild gives the companion a new tree.
        auto* mateMove = mate->PlayerTree->GetVariable<eng::SharedBool>("IsCanMove");
        const glm::vec3 point(1.2f, 0, -1.2f);
        TapGround(point);
        EXPECT_TRUE(mateMove->Value);
        // Follows the companion's flag alone; the pet's own walk isn't waited for.
        ASSERT_TRUE(engine->RunUntil([&] { return !mateMove->Value; }, 600));
        const glm::vec3 at = mate->transform()->position(), goal = InYard(point);
        EXPECT_LT(glm::length(glm::vec2(at.x - goal.x, at.z - goal.z)), 0.32f);
        // Put back with the pet.
        pet->ResetPlayerIdlePos();
        // No step comes between, so resetting the pet has to move the companion in the same call,
        // to the pet's home place.
        EXPECT_LT(glm::length(mate->transform()->position() - pet->PlayerPos->position()), 1e-4f);
    }
}

TEST_F(Companion, AnActionButtonCancelsItsWalkAndItConsumesTheAction) {
    BuildWith(PlayerType::PuppyAndChick);
    auto* mateMove = mate->PlayerTree->GetVariable<eng::SharedBool>("IsCanMove");
    auto* mateAction = mate->PlayerTree->GetVariable<eng::SharedBool>("IsAction");
    TapGround({1.5f, 0, -1});
    engine->RunSeconds(0.1);
    pet->ClickAniButton("1");
    // Both flags are read right after the button, before the tree ticks: the walk request is
    // withdrawn and the action request is waiting.
    EXPECT_FALSE(mateMove->Value);
    EXPECT_TRUE(mateAction->Value);
    // The walk ends on the next tick, the request goes on the one after.
    EXPECT_TRUE(engine->RunUntil([&] { return !mateAction->Value; }, 2));
    EXPECT_EQ(VoiceState(), Repeat::PlayAction);
}

TEST_F(Companion, EachRoomsCompanionFollowsItsOwnPet) {
    // Plain Build is enough, since this test compares links and doesn't need the companion's tree
    // to be running.
    Build(PlayerType::PuppyAndChick);
    eng::GameObject* second = nullptr;
    eng::BuildBatch([&] { second = BuildPetModel(PlayerType::PuppyAndChick, Room::LivingRoom); });
    engine->Step();
    auto* otherPet = second->GetComponentInChildren<PlayerAniController>();
    auto* otherMate = second->GetComponentInChildren<CompanionPlayer>();
    ASSERT_NE(otherMate, nullptr);
    // With two pets in the scene, a companion that took whichever pet it found first could end up
    // with the wrong one.
    EXPECT_EQ(otherMate->playerControl.get(), otherPet);
    EXPECT_EQ(eng::FindObjectOfType<CompanionPlayer>()->playerControl.get(), pet);
}

TEST_F(Companion, TheChicksEyeLayerIsOffWheneverThePetDoesSomething) {
    BuildWith(PlayerType::PuppyAndChick);
    auto* eyes = mate->GetComponent<ChickEyes>();
    ASSERT_NE(eyes, nullptr);
    // Turns the layer on first, so that the event has something to switch off; the same is done
    // again before the second event.
    eyes->RotateState(0);
    EXPECT_FLOAT_EQ(mateAni->GetLayerWeight(1), 1);
    pet->ListenCall.Invoke(pet, 3);
    EXPECT_FLOAT_EQ(mateAni->GetLayerWeight(1), 0);
    eyes->RotateState(0);
    pet->MoveCall.Invoke(pet, 42);
    EXPECT_FLOAT_EQ(mateAni->GetLayerWeight(1), 0);
}

TEST_F(Companion, TheHatSwitchFlipsBothDogsHatsAndLeavesThemForAnOddSavedValue) {
    BuildWith(PlayerType::HuskyDog);
    HuskyHat* hats = HuskyHat::Instance.get();
    ASSERT_NE(hats, nullptr);
    ASSERT_EQ(hats->Hats.size(), 2u);
    // Counts the visible hats, as activeSelf adds 0 or 1: 2 means both dogs wear one and 0 means
    // neither does.
    auto shown = [&] {
        int n = 0;
        for (auto& h : hats->Hats) n += h->activeSelf();
        return n;
    };
    EXPECT_EQ(shown(), 2);
    // The button has no link to the hats set here, yet its click hides both and saves 1, so a
    // saved 1 stands for hidden and 0 for shown.
    eng::GameObject::Create("HatButton")->AddComponent<HuskyUI>()->Click();
    EXPECT_EQ(shown(), 0);
    EXPECT_EQ(eng::Prefs::GetInt("HuskyHat"), 1);
    hats->Click();
    EXPECT_EQ(shown(), 2);
    // 2 is neither of the two saved values, so applying it has to leave the hats as they were,
    // which is shown.
    eng::Prefs::SetInt("HuskyHat", 2);
    hats->gameObject()->SetActive(false);
    hats->gameObject()->SetActive(true);  // applied again when enabled
    EXPECT_EQ(shown(), 2);
    hats->Click();  // not 0: saved as 0, shown
    EXPECT_EQ(eng::Prefs::GetInt("HuskyHat"), 0);
    EXPECT_EQ(shown(), 2);
}

}  // namespace
