// The platform stand-ins the pet stands on (tree variables, the walking
// agent, the blink randomiser) and the hooks into the home.
#include <gtest/gtest.h>

#include "engine/ai/behavior_tree.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics3d/collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/rig/eye_blink.h"
#include "game/core/pet/pet_links.h"
#include "tests/game/core/pet/pet_yard_fixture.h"

namespace {

// A name stands for one variable of one type. Adding it again with the same type hands back the
// existing variable, so pointers taken earlier see the new value. Asking for it with another type
// gives null.
TEST(BehaviorTreeVariables, NamedTypedValues) {
    eng::Engine engine;
    eng::BehaviorTree* tree = eng::GameObject::Create("Tree")->AddComponent<eng::BehaviorTree>();
    eng::SharedFloat* strength = tree->AddFloat("Strength", 3);
    ASSERT_NE(strength, nullptr);
    EXPECT_EQ(tree->AddFloat("Strength", 4), strength);  // the same variable, new value
    EXPECT_FLOAT_EQ(strength->Value, 4);
    EXPECT_EQ(tree->AddBool("Strength"), nullptr);       // a name has one type
    EXPECT_NE(tree->AddBool("IsAction"), nullptr);
    EXPECT_EQ(tree->GetVariable<eng::SharedBool>("Strength"), nullptr);
    EXPECT_EQ(tree->GetVariable("Missing"), nullptr);
    // Strength and IsAction. The refused AddBool and the failed lookups must not leave entries
    // behind.
    EXPECT_EQ(tree->variableCount(), 2);
}

class WalkingAgent : public EngineTest {
protected:
    // Every slab here is 0.2 high with its centre at -0.1, which puts the walking surface at y 0,
    // the height of the destinations. The layer has to be one named in the agent's walkableLayers,
    // or the slab does not count as ground.
    void Ground(const char* name, glm::vec3 center, glm::vec3 size) {
        eng::GameObject* g = eng::GameObject::Create(name);
        g->SetLayer("MoveLand");
        g->transform()->SetPosition(center);
        g->AddComponent<eng::BoxCollider>()->size = size;
    }
    void SetUp() override {
        // The base set-up comes first, since the engine it provides is used below.
        EngineTest::SetUp();
        eng::BuildBatch([&] {
            Ground("A", {0, -0.1f, 0}, {10, 0.2f, 10});
            Ground("B", {9.5f, -0.1f, 0}, {5, 0.2f, 10});  // past a gap from x 5 to 7
            eng::GameObject* walker = eng::GameObject::Create("Walker");
            agent = walker->AddComponent<eng::NavMeshAgent>();
            agent->walkableLayers = eng::Layers::GetMask({"MoveLand"});
            agent->speed = 2;
        });
        engine->Step();
    }
    glm::vec3 At() const { return agent->transform()->position(); }
    eng::NavMeshAgent* agent = nullptr;
};

TEST_F(WalkingAgent, WalksStraightAtItsSpeedAndStops) {
    ASSERT_TRUE(agent->SetDestination({3, 0, 0}));
    engine->RunSeconds(1);
    // At speed 2 one second covers 2 of the 3 units, which leaves a remaining distance of 1.
    EXPECT_NEAR(At().x, 2, 0.05f);
    EXPECT_NEAR(agent->remainingDistance(), 1, 0.05f);
    EXPECT_NEAR(agent->velocity().x, 2, 0.01f);
    // Stopping holds the walk without dropping the destination: the velocity falls to zero, and
    // clearing the flag is enough to go on, with no second SetDestination.
    agent->isStopped = true;
    engine->RunSeconds(0.5);
    EXPECT_NEAR(At().x, 2, 0.05f);
    EXPECT_EQ(agent->velocity(), glm::vec3(0));
    agent->isStopped = false;
    // The last unit needs half a second. The spare half checks that the agent halts on the
    // destination instead of walking past it.
    engine->RunSeconds(1);
    EXPECT_NEAR(At().x, 3, 1e-3f);
    EXPECT_NEAR(agent->remainingDistance(), 0, 1e-3f);
}

TEST_F(WalkingAgent, KeepsToWalkableGround) {
    // The second slab ends at x 12, so a destination at 20 is refused at once and no path is left
    // behind.
    EXPECT_FALSE(agent->SetDestination({20, 0, 0}));  // nothing to stand on there
    EXPECT_FALSE(agent->hasPath());
    ASSERT_TRUE(agent->SetDestination({9, 0, 0}));    // across the gap
    // Five seconds at speed 2 would cover 10 units, more than the 9 asked for. Halting at 5 is
    // therefore the work of the gap, not of a lack of time.
    engine->RunSeconds(5);
    EXPECT_NEAR(At().x, 5, 0.05f);                    // stopped at the edge
    EXPECT_FALSE(agent->hasPath());
}

// --- the pet and its stand-ins ---------------------------------------------------------

class PetStandIns : public PetYardTest {};

TEST_F(PetStandIns, SleepShutsTheEyesEvenInTheMiddleOfABlink) {
    Build(PlayerType::Puppy);
    auto* blink = pet->GetComponent<eng::EyeBlinkRandomizer>();
    ASSERT_NE(blink, nullptr);
    // Sleep has to begin while the lids are down in a blink, the moment when the rest of that
    // blink could open them again.
    ASSERT_TRUE(engine->RunUntil([&] { return blink->eyesShut(); }, 600));
    pet->EnterSleep();
    EXPECT_FALSE(blink->blinkEnabled());
    engine->RunSeconds(8);
    // Eight seconds later the weight is still full, so the interrupted blink did not go on to
    // lower it.
    EXPECT_FLOAT_EQ(pet->BlendShapes->GetBlendShapeWeight(18), 100);
    pet->ExitSleep();
    EXPECT_FLOAT_EQ(pet->BlendShapes->GetBlendShapeWeight(18), 0);
    EXPECT_TRUE(engine->RunUntil([&] { return blink->eyesShut(); }, 600));  // blinking again
}

TEST_F(PetStandIns, KindsWithoutAClosedEyesShapeLeaveTheMeshAlone) {
    EXPECT_EQ(PlayerAniController::ClosedEyesShape(PlayerType::Basset), 10);
    EXPECT_EQ(PlayerAniController::ClosedEyesShape(PlayerType::Tiger), 7);
    EXPECT_EQ(PlayerAniController::ClosedEyesShape(PlayerType::Cat), -1);
    Build(PlayerType::Cat);
    // With the randomiser off, no blink can change a weight, and any value other than 0 would have
    // to come from EnterSleep.
    pet->GetComponent<eng::EyeBlinkRandomizer>()->SetEnabled(false);
    pet->EnterSleep();
    for (int i = 0; i < pet->BlendShapes->blendShapeCount(); ++i)
        EXPECT_FLOAT_EQ(pet->BlendShapes->GetBlendShapeWeight(i), 0) << i;
}

TEST_F(PetStandIns, TheTreeMirrorsTheSavedNeeds) {
    Build(PlayerType::Puppy);
    eng::BehaviorTree* tree = pet->PlayerTree.get();
    // The result of the lookup is dereferenced unchecked, so a name missing from the tree crashes
    // the test instead of failing it.
    auto value = [&](const char* name) { return tree->GetVariable<eng::SharedFloat>(name)->Value; };
    EXPECT_FLOAT_EQ(value("Happy"), PlayerPrefsKey::GetStateHappyData());
    // The names differ between the two sides: the tree's Strength is the saved hunger, and its
    // Energy is the saved sleep.
    EXPECT_FLOAT_EQ(value("Strength"), PlayerPrefsKey::GetStateHungerData());
    EXPECT_FLOAT_EQ(value("Energy"), PlayerPrefsKey::GetStateSleepData());
    EXPECT_TRUE(tree->enabled());  // the end of the entering clip started it
    PlayerPrefsKey::SetStateHungerData(12);
    PlayerPrefsKey::SetStateSleepData(34);
    // No engine step lies between the write and this read, so the tree has to be updated by the
    // write itself and not on the next frame.
    EXPECT_FLOAT_EQ(value("Strength"), 12);
    EXPECT_FLOAT_EQ(value("Energy"), 34);
    // Disabled, the pet stops listening to the saved needs.
    pet->gameObject()->SetActive(false);
    PlayerPrefsKey::SetStateHappyData(7);
    EXPECT_NE(value("Happy"), 7);
}

TEST_F(PetStandIns, ACatWithNobodyListeningHandsItsEntryToThePrologue) {
    std::vector<int> handed;
    // The handler is shared by all tests and holds a reference to the local list, so the previous
    // one is put back before the list goes out of scope.
    auto previous = PetLinks::SetCatPrologueHandler([&](PlayerAniController*, int name) { handed.push_back(name); });
    Build(PlayerType::Cat);
    EXPECT_EQ(handed, std::vector<int>{-1});
    // With a subscriber the event reaches the prop instead.
    pet->gameObject()->SetActive(false);
    // Switching the model on again makes the pet enter a second time, and the list must still hold
    // just the first -1.
    pet->gameObject()->SetActive(true);
    EXPECT_EQ(handed, std::vector<int>{-1});
    PetLinks::SetCatPrologueHandler(std::move(previous));
}

TEST_F(PetStandIns, AnOpenHomePanelKeepsTouchesOffThePet) {
    Build(PlayerType::Puppy);
    auto previous = PetLinks::SetHomePanelTest([] { return true; });
    Tap(ScreenOf("Head", {0, 0.3f, -0.2f}));
    // Restored straight after the tap, because the panel test outlives this test and would keep
    // touches off later pets.
    PetLinks::SetHomePanelTest(std::move(previous));
    EXPECT_TRUE(Moves().empty());
}

}  // namespace
