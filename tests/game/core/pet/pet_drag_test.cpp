/*
 * Holds a scripted finger on the puppy's belly and checks how the pet is grabbed, carried and let
 * go. DragPlayer decides when a still hold becomes a grab; the state then shows in the pet's
 * IsDrag, the animator's Drag flag and the ragdoll, which is unpinned with its mapping weight at
 * 1. A release leaves the pet lying for a second before all of this is undone, while switching the
 * drag object off undoes it at once. The tests move the clock to either side of these delays.
 */
#include <gtest/gtest.h>

#include "engine/physics3d/joint.h"
#include "engine/physics3d/ragdoll.h"
#include "game/core/pet/drag_player.h"
#include "scenes/pet_model.h"
#include "tests/game/core/pet/pet_yard_fixture.h"

namespace {

class PetDragTest : public PetYardTest {
protected:
    void SetUp() override {
        PetYardTest::SetUp();
        Build(PlayerType::Puppy);
        // Added after the pet, under the yard that is looked up by name here.
        eng::BuildBatch([] { BuildPetDrag(eng::GameObject::Find("Yard")->transform(), true); });
        engine->Step();
        drag = eng::FindObjectOfType<DragPlayer>();
        ragdoll = pet->GetComponent<eng::Ragdoll>();
        ASSERT_NE(drag, nullptr);
        // The tests begin with an idle pet, so its entrance cannot get in the way of the first
        // hold.
        engine->RunUntil([&] { return pet->repeatSet->currentState() == RepeatStateMachine::RepeatStates::Idle; }, 300);
    }
    // Beside the patch on the belly.
    glm::vec2 BellyPoint() { return ScreenOfWorld(pet->transform()->Find("Belly")->position() + YardDirection({0.3f, 0, 0})); }
    // Holds the finger still on the belly for `seconds`.
    void Hold(float seconds) {
        eng::ScriptedInput::PointerDown(BellyPoint());
        engine->Step();
        // The step above is already part of the hold, so one frame is taken off: Hold(0.45f) lasts
        // 0.45 s in all.
        engine->RunSeconds(seconds - engine->config().frameStep);
    }
    DragPlayer* drag = nullptr;
    eng::Ragdoll* ragdoll = nullptr;
};

TEST_F(PetDragTest, HalfASecondStillGrabsAndTheReleasedPetLiesASecondThenGetsUp) {
    Hold(0.45f);
    EXPECT_FALSE(drag->grabbed());
    engine->RunSeconds(0.1f);
    ASSERT_TRUE(drag->grabbed());
    EXPECT_TRUE(pet->IsDrag);
    EXPECT_EQ(Only({"DragEvent"}), (std::vector<PetEvent>{{"DragEvent", 1}}));
    EXPECT_EQ(ragdoll->puppet.state, eng::Ragdoll::State::Unpinned);
    EXPECT_EQ(ragdoll->mappingWeight, 1);
    EXPECT_TRUE(Anim()->GetBool("Drag"));

    // Lifted: the pet follows the finger up, and never leaves the bounds.
    glm::vec2 p = BellyPoint();
    eng::ScriptedInput::PointerMove(p + glm::vec2(0, 120));
    engine->RunSeconds(1.0f);
    eng::Transform* target = drag->MoveTarget.get();
    EXPECT_GT(target->position().y, 1.0f);
    // Far to the right of the screen point, so only the limit MaxX can stop the target.
    eng::ScriptedInput::PointerMove(p + glm::vec2(2000, 120));
    engine->RunSeconds(3.0f);
    EXPECT_LE(target->position().x, drag->MaxX + 1e-3f);

    eng::ScriptedInput::PointerUp(p);
    engine->Step();
    EXPECT_FALSE(drag->grabbed());
    EXPECT_TRUE(pet->IsDrag);  // lying
    engine->RunSeconds(1.05f);
    EXPECT_EQ(ragdoll->mappingWeight, 0);
    EXPECT_FALSE(pet->IsDrag);
    EXPECT_FALSE(Anim()->GetBool("Drag"));
    EXPECT_TRUE(pet->PlayerTree->enabled());
}

TEST_F(PetDragTest, AGrabWhileLyingCancelsTheGetUp) {
    Hold(0.6f);
    ASSERT_TRUE(drag->grabbed());
    eng::ScriptedInput::PointerUp(BellyPoint());
    // Only half of the lying second, so the pet is still down when the finger comes back.
    engine->RunSeconds(0.5f);
    Hold(0.6f);
    ASSERT_TRUE(drag->grabbed());
    engine->RunSeconds(1.0f);  // the first release's get-up would be due now
    EXPECT_TRUE(pet->IsDrag);
    EXPECT_EQ(ragdoll->mappingWeight, 1);
}

TEST_F(PetDragTest, APetTakenOverIsNotGrabbedAndClosingTheRoomLetsGo) {
    pet->IsMove = true;
    Hold(0.6f);
    EXPECT_FALSE(drag->grabbed());
    // The finger is lifted before IsMove is cleared, so the second hold starts from a new press
    // and owes nothing to the refused one.
    eng::ScriptedInput::PointerUp(BellyPoint());
    engine->Step();
    pet->IsMove = false;
    Hold(0.6f);
    ASSERT_TRUE(drag->grabbed());
    drag->gameObject()->SetActive(false);  // the room closes
    // No step runs after SetActive(false), so letting go, pinning the ragdoll and emptying the
    // joint must all happen while the object is being switched off.
    EXPECT_FALSE(drag->grabbed());
    EXPECT_FALSE(pet->IsDrag);
    EXPECT_EQ(ragdoll->mappingWeight, 0);
    EXPECT_EQ(ragdoll->puppet.state, eng::Ragdoll::State::Pinned);
    EXPECT_EQ(drag->MoveTarget->gameObject()->GetComponent<eng::ConfigurableJoint>()->connectedBody.get(), nullptr);
}

}  // namespace
