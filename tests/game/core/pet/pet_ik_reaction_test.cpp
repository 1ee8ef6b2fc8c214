/*
 * Runs reaction collections against an interaction system with two hands and checks which object
 * each hand reaches for, and when. One reaction carries its own object and the other takes the
 * object of the collection that runs it. Both wait for at least the next frame, so each test steps
 * the engine between React and its checks.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/rig/interaction.h"
#include "engine/scenes/scenes.h"
#include "game/core/pet/player_ik_reaction.h"
#include "game/core/pet/player_reaction.h"
#include "tests/support/engine_fixture.h"

namespace {

using eng::FullBodyBipedEffector;
using eng::GameObject;

class PetIkReactionTest : public EngineTest {
protected:
    eng::InteractionSystem* system = nullptr;
    GameObject *food = nullptr, *toy = nullptr;
    // Shared pointers, because one reaction may sit in the lists of several collections at once.
    // Whatever belongs to a single run must therefore not be stored in the reaction.
    std::shared_ptr<PLayerIkEnterReaction> enter = std::make_shared<PLayerIkEnterReaction>();
    std::shared_ptr<PLayerIkTransferReaction> transfer = std::make_shared<PLayerIkTransferReaction>();

    PLayerReactionCollection* Collection(std::vector<PlayerReactionPtr> reactions) {
        PLayerReactionCollection* c = nullptr;
        eng::BuildBatch([&] {
            c = GameObject::Create("Collection")->AddComponent<PLayerReactionCollection>();
            c->reactions = std::move(reactions);
        });
        // One frame passes before the collection is handed out, so tests call React on a component
        // that has already been through a step.
        engine->Step();
        return c;
    }
    void SetUp() override {
        EngineTest::SetUp();
        eng::BuildBatch([&] {
            GameObject* pet = GameObject::Create("Pet");
            system = pet->AddComponent<eng::InteractionSystem>();
            for (auto e : {FullBodyBipedEffector::LeftHand, FullBodyBipedEffector::RightHand})
                system->effectors.push_back({e, GameObject::Create("Hand", pet->transform())->transform()});
            food = GameObject::Create("Food");
            food->AddComponent<eng::InteractionObject>();
            toy = GameObject::Create("Toy");
            toy->AddComponent<eng::InteractionObject>();
        });
        // Enter gets the toy as its own object, while transfer gets nothing but a delay and
        // depends on the collection for its object.
        enter->interactionObj = toy;
        enter->effect_type = FullBodyBipedEffector::LeftHand;
        transfer->delay = 0.3f;
    }
    eng::GameObject* Reaching(FullBodyBipedEffector e) const {
        // A hand that reaches for nothing gives null, which lets tests compare the result
        // directly.
        auto* o = system->GetInteractionObject(e);
        return o ? o->gameObject() : nullptr;
    }
};

TEST_F(PetIkReactionTest, EnterReachesForItsOwnObjectAndTransferForTheCollectionsAfterItsDelay) {
    PLayerReactionCollection* c = Collection({enter, transfer});
    // Food differs from enter's toy on purpose: the object in each hand then shows where the
    // reaction got it from.
    c->interactionObj = food;
    c->React();
    EXPECT_EQ(Reaching(FullBodyBipedEffector::LeftHand), nullptr) << "never within the call";
    engine->Step();
    EXPECT_EQ(Reaching(FullBodyBipedEffector::LeftHand), toy);
    EXPECT_EQ(Reaching(FullBodyBipedEffector::RightHand), nullptr);
    // Just past the 0.3 s delay of transfer, whose reach goes to the right hand.
    engine->RunSeconds(0.35);
    EXPECT_EQ(Reaching(FullBodyBipedEffector::RightHand), food);
    EXPECT_EQ(transfer->interactionObj.get(), nullptr) << "the shared reaction keeps nothing of the run";
}

TEST_F(PetIkReactionTest, AnotherRoomsCollectionHandsTheSameReactionItsOwnObject) {
    PLayerReactionCollection* kitchen = Collection({transfer});
    PLayerReactionCollection* yard = Collection({transfer});
    kitchen->interactionObj = food;
    yard->interactionObj = toy;
    kitchen->React();
    engine->RunSeconds(0.35);
    EXPECT_EQ(Reaching(FullBodyBipedEffector::RightHand), food);
    // The right hand is still busy with the food from the kitchen's run when the yard's reaction
    // comes due.
    yard->React();
    engine->RunSeconds(0.35);
    EXPECT_EQ(Reaching(FullBodyBipedEffector::RightHand), toy) << "interrupts the running reach";

    // Without an object, or with one that cannot be reached for, nothing happens.
    system->StopInteraction(FullBodyBipedEffector::RightHand);
    yard->interactionObj = nullptr;
    yard->React();
    // This object has no InteractionObject component, so there is nothing to reach for.
    kitchen->interactionObj = GameObject::Create("Plain");
    kitchen->React();
    engine->RunSeconds(0.35);
    EXPECT_FALSE(system->IsInInteraction(FullBodyBipedEffector::RightHand));
}

}  // namespace
