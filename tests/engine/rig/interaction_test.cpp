/*
 * Runs an InteractionSystem through whole interactions in engine time: a hand reaches for an
 * object, holds it and returns to rest, with a message to the object on arrival. The fixture
 * builds one body, hand and cup for each test and keeps raw pointers to them. The tests then move
 * time on with RunSeconds and look at positions at moments picked from the cup's 0.5 s reach and
 * 0.5 s hold.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/rig/interaction.h"
#include "engine/scenes/scenes.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::FullBodyBipedEffector;
using eng::GameObject;

// Counts the pick-up messages its object receives.
class PickUpProbe : public eng::Component {
    PG_COMPONENT(PickUpProbe, eng::Component)
public:
    int picked = 0;
    void OnPickUp() { ++picked; }
};
PG_METHODS(PickUpProbe) { PG_METHOD(PickUpProbe, OnPickUp); }

class InteractionTest : public EngineTest {
protected:
    eng::InteractionSystem* system = nullptr;
    eng::Transform* hand = nullptr;
    eng::InteractionObject* cup = nullptr;
    PickUpProbe* probe = nullptr;

    void SetUp() override {
        EngineTest::SetUp();
        eng::BuildBatch([&] {
            GameObject* body = GameObject::Create("Body");
            GameObject* h = GameObject::Create("RightHand", body->transform());
            // The hand rests at x = 1 and the cup stands at x = 3 at the same height, so a reach
            // is a move of 2 along x alone.
            h->transform()->SetLocalPosition({1, 1, 0});
            hand = h->transform();
            system = body->AddComponent<eng::InteractionSystem>();
            // Just the right hand is registered, so an interaction asked of the left hand has no
            // effector and must be refused.
            system->effectors.push_back({FullBodyBipedEffector::RightHand, hand});
            GameObject* c = GameObject::Create("Cup");
            c->transform()->SetPosition({3, 1, 0});
            cup = c->AddComponent<eng::InteractionObject>();
            cup->reachTime = 0.5f;
            cup->holdTime = 0.5f;
            probe = c->AddComponent<PickUpProbe>();
        });
        engine->Step();
    }
};

TEST_F(InteractionTest, AHandReachesHoldsAndLetsGo) {
    std::vector<std::string> arrivals;
    system->OnInteractionPickUp = [&](FullBodyBipedEffector, eng::InteractionObject* o) { arrivals.push_back(o->name()); };
    ASSERT_TRUE(system->StartInteraction(FullBodyBipedEffector::RightHand, cup, false));
    EXPECT_FALSE(system->StartInteraction(FullBodyBipedEffector::LeftHand, cup, false)) << "no left hand";
    // Half of the 0.5 s reach: 1 + 2 * 0.5 = 2. The tolerance is wide since time moves in whole
    // frames.
    engine->RunSeconds(0.25);
    EXPECT_NEAR(hand->position().x, 2.0f, 0.1f);  // half way
    EXPECT_EQ(probe->picked, 0);
    // 0.6 s in all, past the reach but inside the hold that lasts until 1.0 s, so the hand is on
    // the cup and the message has been sent.
    engine->RunSeconds(0.35);
    EXPECT_NEAR(hand->position().x, 3.0f, 1e-3);
    EXPECT_EQ(probe->picked, 1);
    EXPECT_EQ(arrivals, std::vector<std::string>{"Cup"});
    EXPECT_EQ(cup->transform()->parent(), nullptr) << "not a pick-up";
    // 1.6 s in all, enough for the way back too. The count still being 1 shows that holding and
    // returning send no further message.
    engine->RunSeconds(1.0);
    EXPECT_FALSE(system->IsInInteraction(FullBodyBipedEffector::RightHand));
    EXPECT_NEAR(hand->localPosition().x, 1.0f, 1e-4);
    EXPECT_EQ(probe->picked, 1);
}

TEST_F(InteractionTest, APickUpCarriesTheObjectBackAndARunningReachIsInterruptedOnlyWhenAsked) {
    cup->pickUp = true;
    ASSERT_TRUE(system->StartInteraction(FullBodyBipedEffector::RightHand, cup, false));
    // Still inside the 0.5 s reach, so the hand is busy and the last argument decides whether a
    // new start is accepted.
    engine->RunSeconds(0.3);
    EXPECT_FALSE(system->StartInteraction(FullBodyBipedEffector::RightHand, cup, false));
    EXPECT_TRUE(system->StartInteraction(FullBodyBipedEffector::RightHand, cup, true));
    EXPECT_NEAR(hand->localPosition().x, 1.0f, 1e-4) << "the interrupted reach lets go at once";
    // Counted from the restart: 0.6 s is past the new reach, so the cup now hangs on the hand.
    engine->RunSeconds(0.6);
    EXPECT_EQ(cup->transform()->parent(), hand);
    engine->RunSeconds(1.0);
    EXPECT_NEAR(cup->transform()->position().x, 1.0f, 1e-3) << "in the hand, back at rest";

    // Its object gone: the interaction ends and the hand rests.
    eng::GameObject* mug = GameObject::Create("Mug");
    auto* m = mug->AddComponent<eng::InteractionObject>();
    system->StartInteraction(FullBodyBipedEffector::RightHand, m, true);
    // One frame lets the interaction get under way before its object is destroyed.
    engine->Step();
    eng::Destroy(mug);
    engine->RunFrames(3);
    EXPECT_FALSE(system->IsInInteraction(FullBodyBipedEffector::RightHand));
}

}  // namespace
