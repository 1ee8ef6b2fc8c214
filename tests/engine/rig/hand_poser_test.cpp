// A hand's grip: the fingers take the shape of a pose by a weight, alone and
// as an interaction's hand reaches for a target, carries and lets go.
#include <gtest/gtest.h>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/game_object.h"
#include "engine/rig/hand_poser.h"
#include "engine/rig/interaction.h"
#include "engine/scenes/scenes.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::FullBodyBipedEffector;
using eng::GameObject;
using eng::Transform;

// Curl about the local x axis in degrees, which is enough because the bones here are bent about x
// alone.
float AngleX(const Transform* t) { return glm::degrees(glm::pitch(t->localRotation())); }

// Adds a bone 0.1 along its parent's z axis, curled by curlX degrees, and returns its transform so
// that calls can be nested into a chain.
Transform* Bone(const char* name, Transform* parent, float curlX = 0) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform()->SetLocalPosition({0, 0, 0.1f});
    go->transform()->SetLocalEulerAngles({curlX, 0, 0});
    return go->transform();
}

// Builds a hand whose fingers have small curls of their own (Index 10, Tip 0, Extra 5), so a blend
// from the finger's own pose differs from a blend from zero.
class HandPoserTest : public EngineTest {
protected:
    Transform* hand = nullptr;
    Transform* index = nullptr;
    Transform* tip = nullptr;
    Transform* extra = nullptr;
    eng::HandPoser* poser = nullptr;

    // A hand with Index/Tip and Extra; a grip `name` whose Index curls 80
    // degrees and Tip 40 (it has no Extra).
    Transform* Grip(const char* name, Transform* parent) {
        Transform* root = GameObject::Create(name, parent)->transform();
        // The inner call runs first and its bone becomes Tip's parent, giving the same Index/Tip
        // path as the hand.
        Bone("Tip", Bone("Index", root, 80), 40);
        return root;
    }
    void SetUp() override {
        EngineTest::SetUp();
        eng::BuildBatch([&] {
            GameObject* h = GameObject::Create("Hand");
            hand = h->transform();
            index = Bone("Index", hand, 10);
            tip = Bone("Tip", index);
            extra = Bone("Extra", hand, 5);
            poser = h->AddComponent<eng::HandPoser>();
        });
        engine->Step();
    }
};

TEST_F(HandPoserTest, FingersTakeTheGripByWeightAndComeBackWithoutIt) {
    Transform* grip = Grip("Grip", nullptr);
    poser->poseRoot = grip;
    struct Case { float weight, index, tip; };
    // Index goes from its own 10 to the grip's 80, so weight 0.5 gives 10 + 0.5 x 70 = 45, and Tip
    // gives 20. Weight 2 must match weight 1, so the weight is held to at most 1.
    for (const Case c : {Case{0, 10, 0}, Case{0.5f, 45, 20}, Case{1, 80, 40}, Case{2, 80, 40}}) {
        SCOPED_TRACE(c.weight);
        poser->weight = c.weight;
        poser->Apply();
        // The blend has to start from the finger's own pose. Starting from the last result, a
        // second pass at weight 0.5 would take Index from 45 to 62.5.
        poser->Apply();  // the same frame again changes nothing
        EXPECT_NEAR(AngleX(index), c.index, 0.1f);
        EXPECT_NEAR(AngleX(tip), c.tip, 0.1f);
        EXPECT_NEAR(AngleX(extra), 5, 0.1f) << "a bone without a counterpart keeps its own";
    }
    // Index and Tip have counterparts in the grip and count as posed, while Extra has none.
    EXPECT_EQ(poser->posedBones(), 2);

    poser->poseRoot = nullptr;
    // No Apply call here: an engine step alone must put the fingers back.
    engine->Step();
    EXPECT_NEAR(AngleX(index), 10, 0.1f);
    EXPECT_NEAR(AngleX(tip), 0, 0.1f);
    EXPECT_EQ(poser->posedBones(), 0);

    // A grip that goes away with the thing it belonged to lets the hand go.
    poser->poseRoot = grip;
    poser->weight = 1;
    engine->Step();
    // The poser still refers to the grip when it is destroyed, so Index returning to 10 shows that
    // a dead pose root counts as none.
    eng::Destroy(grip->gameObject());
    engine->RunFrames(2);
    EXPECT_NEAR(AngleX(index), 10, 0.1f);
}

// The interaction system moves the hand to the object's target for that
// hand and drives the grip.
class ReachTest : public HandPoserTest {
protected:
    eng::InteractionSystem* system = nullptr;
    eng::InteractionObject* cup = nullptr;
    void SetUp() override {
        HandPoserTest::SetUp();
        eng::BuildBatch([&] {
            GameObject* body = GameObject::Create("Body");
            hand->SetParent(body->transform(), false);
            // This is the hand's rest under the body, to which it returns when an interaction
            // ends.
            hand->SetLocalPosition({1, 1, 0});
            system = body->AddComponent<eng::InteractionSystem>();
            system->effectors.push_back({FullBodyBipedEffector::RightHand, hand});
            GameObject* c = GameObject::Create("Cup");
            c->transform()->SetPosition({3, 1, 0});
            cup = c->AddComponent<eng::InteractionObject>();
            cup->reachTime = 0.5f;
            cup->holdTime = 0.5f;
            // The handle, where the right hand takes it.
            Transform* handle = Grip("HandleRight", c->transform());
            // The cup stands at height 1, so the handle is at 1.5, a height that tells the two
            // apart when the hand arrives.
            handle->SetLocalPosition({0, 0.5f, 0});
            handle->gameObject()->AddComponent<eng::InteractionTarget>()->effectorType =
                FullBodyBipedEffector::RightHand;
        });
        engine->Step();
    }
};

TEST_F(ReachTest, TheHandGoesToItsTargetAndGripsOnlyWhileItHolds) {
    ASSERT_TRUE(system->StartInteraction(FullBodyBipedEffector::RightHand, cup, false));
    engine->RunSeconds(0.25);
    // 0.25 s is half of the 0.5 s reach, and the grip closes along with it: halfway from 10 to 80
    // is 45. The margin of 5 degrees leaves room for frame timing.
    EXPECT_NEAR(AngleX(index), 45, 5);  // half way, half closed
    // Now at 0.6 s, past the reach and inside the 0.5 s hold, so hand and grip are both fully
    // there.
    engine->RunSeconds(0.35);
    EXPECT_NEAR(hand->position().y, 1.5f, 1e-3f) << "at the handle, not the cup's centre";
    EXPECT_NEAR(AngleX(index), 80, 0.1f);
    engine->RunSeconds(1.0);
    EXPECT_FALSE(system->IsInInteraction(FullBodyBipedEffector::RightHand));
    EXPECT_NEAR(AngleX(index), 10, 0.1f) << "nothing held: the grip opens";
    // The system took the pose away itself, since this cup isn't picked up.
    EXPECT_EQ(poser->poseRoot.get(), nullptr);
}

TEST_F(ReachTest, AHandThatHoldsCarriesItOnToTheNextTargetAndKeepsTheGrip) {
    // Set before the interaction starts; with it the cup becomes a child of the hand and stays
    // there after the hold.
    cup->pickUp = true;
    GameObject* m = GameObject::Create("Mouth");
    m->transform()->SetPosition({1, 3, 0});
    // The mouth has no target for the hand, so the hand goes to the object's own position.
    auto* mouth = m->AddComponent<eng::InteractionObject>();
    mouth->reachTime = 0.5f;
    mouth->holdTime = 0.2f;
    system->StartInteraction(FullBodyBipedEffector::RightHand, cup, false);
    engine->RunSeconds(0.6);
    ASSERT_EQ(cup->transform()->parent(), hand);
    const glm::vec3 at = hand->position();
    ASSERT_TRUE(system->StartInteraction(FullBodyBipedEffector::RightHand, mouth, true));
    engine->Step();
    // The hand is about 2 units from its rest here, so a restart from rest would break the 0.1
    // limit at once.
    EXPECT_LT(glm::distance(hand->position(), at), 0.1f) << "no jump back to rest";
    engine->RunSeconds(0.5);
    EXPECT_NEAR(glm::distance(hand->position(), glm::vec3(1, 3, 0)), 0, 1e-3f);
    EXPECT_EQ(cup->transform()->parent(), hand) << "the cup came along";
    EXPECT_NEAR(AngleX(index), 80, 0.1f);
    engine->RunSeconds(1.0);
    EXPECT_NEAR(glm::distance(hand->localPosition(), glm::vec3(1, 1, 0)), 0, 1e-3f) << "back at its own rest";
    EXPECT_NEAR(AngleX(index), 80, 0.1f) << "still holding: the holder lets go";
    // With the cup still in hand, the system leaves the grip closed. Clearing the pose is up to
    // the caller, and the next step opens the fingers.
    poser->poseRoot = nullptr;
    poser->weight = 0;
    engine->Step();
    EXPECT_NEAR(AngleX(index), 10, 0.1f);
}

}  // namespace
