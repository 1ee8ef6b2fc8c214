// A play item takes the pet over from its own behaviour and gives it back.
#include <gtest/gtest.h>

#include "engine/services/permissions.h"
#include "game/core/pet/pet_hand_over.h"
#include "tests/game/core/pet/pet_tree_fixture.h"

namespace {

class PetHandOverTest : public PetTreeTest {};

TEST_F(PetHandOverTest, TakingOverEndsTheWalkPausesTheTreeAndGivingBackResumesIt) {
    eng::Permissions::Set(eng::Permissions::kMicrophone, eng::PermissionState::Granted);  // Idle may listen
    Build(PlayerType::Puppy);
    // The takeover has to meet a pet in mid-walk, so the tap gets 0.2 s to start the run.
    TapGround({1.5f, 0, -1.5f});
    engine->RunSeconds(0.2);
    ASSERT_TRUE(Anim()->GetBool("Run"));
    // Drops the events of the walk's start, so that Moves() below holds just the one that TakeOver
    // raises.
    events.clear();
    PetHandOver::TakeOver(pet);
    EXPECT_TRUE(PetHandOver::IsTreePaused(pet));
    EXPECT_FALSE(Anim()->GetBool("Run"));
    // IsMove stays true although the run animation has ended: it marks the pet as busy until
    // HandBack clears it.
    EXPECT_TRUE(pet->IsMove);
    EXPECT_EQ(VoiceState(), Repeat::Pause);
    EXPECT_EQ(Moves(), (std::vector<PetEvent>{{"MoveCall", 1}}));
    // No frame has run since TakeOver, so the pet is put back on PlayerPos at once instead of
    // walking there.
    EXPECT_LT(glm::length(pet->transform()->position() - pet->PlayerPos->position()), 1e-4f);
    // Taken over, a ground tap sends nobody walking.
    TapGround({-1.5f, 0, -1.5f});
    engine->RunSeconds(0.5);
    EXPECT_LT(FlatDistanceTo(pet->PlayerPos->position()), 1e-4f);

    PetHandOver::HandBack(pet);
    EXPECT_FALSE(PetHandOver::IsTreePaused(pet));
    EXPECT_FALSE(pet->IsMove);
    EXPECT_EQ(VoiceState(), Repeat::Idle);
    // The same tap that was ignored above now has to lead to a walk.
    TapGround({-1.5f, 0, -1.5f});
    ASSERT_TRUE(engine->RunUntil([&] { return FlatDistanceTo(InYard({-1.5f, 0, -1.5f})) < 0.32f; }, 600));
}

TEST_F(PetHandOverTest, AGoneOrTreelessPetIsSkipped) {
    PetHandOver::TakeOver(nullptr);
    PetHandOver::HandBack(nullptr);
    EXPECT_FALSE(PetHandOver::IsTreePaused(nullptr));
    Build(PlayerType::Puppy);
    pet->PlayerTree = nullptr;
    PetHandOver::PauseTree(pet);
    EXPECT_FALSE(PetHandOver::IsTreePaused(pet));
    // Even with no tree to pause, the takeover still marks the pet as busy.
    PetHandOver::TakeOver(pet);
    EXPECT_TRUE(pet->IsMove);
}

}  // namespace
