// The 3D world follows every way a collider or body can change between steps:
// enabling, activation, destruction, moves, settings, scale, re-parenting and
// bodies coming and going.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/core/game_object.h"
#include "engine/physics3d/physics.h"
#include "tests/support/engine_fixture.h"

using namespace eng;

namespace {

constexpr glm::vec3 kDown{0, -1, 0};

// The probes are rays straight down through the public query, so the tests see the world as game
// code does and need no access to its internals.
class ColliderChangesTest : public EngineTest {
protected:
    template <class C>
    C* Make(const std::string& name, glm::vec3 pos, Transform* parent = nullptr) {
        // The component comes last, when parent and position are already in place.
        GameObject* g = GameObject::Create(name, parent);
        g->transform()->SetPosition(pos);
        return g->AddComponent<C>();
    }
    // The name of what a ray straight down from above `at` hits first, or "".
    static std::string HitBelow(glm::vec3 at) {
        // The ray starts 20 above the point and reports only the first hit, so a higher collider
        // hides what is beneath it. Triggers are not seen by default, which is why a box turned
        // into a trigger reads as "".
        RaycastHit hit;
        return Physics::Raycast(at + glm::vec3(0, 20, 0), kDown, hit) ? hit.name : "";
    }
    // Null has two meanings here: nothing was hit, or the collider hit has no body. Where that
    // matters, a test also asks HitBelow for the name.
    static Rigidbody* BodyHitBelow(glm::vec3 at) {
        RaycastHit hit;
        return Physics::Raycast(at + glm::vec3(0, 20, 0), kDown, hit) ? hit.rigidbody : nullptr;
    }
};

// --- one static box, changed one way, then changed back --------------------------

struct Change {
    const char* name;
    // Both functions run between steps. undo has to restore exactly what apply changed, since the
    // same probe must hit the box again afterwards.
    std::function<void(BoxCollider*)> apply;
    std::function<void(BoxCollider*)> undo;
    // Off centre on purpose. The unit box reaches x = 0.5, so 0.4 hits it, but at half width it
    // reaches only 0.25, and with its centre at -1 it ends at -0.5. A probe at 0 would still hit
    // the narrowed box and miss the change.
    glm::vec3 probe{0.4f, 0, 0};  // where the ray looks after the change
};
// GoogleTest finds this by its name and argument types and uses it to print the parameter as its
// label in messages.
void PrintTo(const Change& c, std::ostream* os) { *os << c.name; }

class StaticColliderChange : public ColliderChangesTest, public testing::WithParamInterface<Change> {};

TEST_P(StaticColliderChange, IsMissedAfterTheNextStepAndHitAgainOnceUndone) {
    const Change& change = GetParam();
    // The parent is there for the cases that change the box from above, by deactivating, moving or
    // scaling it.
    GameObject* holder = GameObject::Create("Holder");
    auto* box = Make<BoxCollider>("Box", {0, 0, 0}, holder->transform());
    Make<SphereCollider>("Other", {30, 0, 0});
    engine->Step();
    // Proves that the probe sees the box to begin with; otherwise the empty result after the
    // change would say nothing.
    ASSERT_EQ(HitBelow(change.probe), "Box");

    change.apply(box);
    // The 3D world takes up changes at a step, so the query comes after one.
    engine->Step();
    EXPECT_EQ(HitBelow(change.probe), "");
    EXPECT_EQ(HitBelow({30, 0, 0}), "Other");  // the rest of the world is untouched

    change.undo(box);
    engine->Step();
    EXPECT_EQ(HitBelow(change.probe), "Box");
    EXPECT_EQ(HitBelow({30, 0, 0}), "Other");
}

// Expects a box with a parent, which the test body above provides.
Transform* HolderOf(BoxCollider* b) { return b->transform()->parent(); }

// Each entry becomes a test of its own, covering the component, its object, its parent and its
// shape settings. The last function supplies the test name from the label, so labels must be
// unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Changes, StaticColliderChange,
    testing::Values(
        Change{"Disabled", [](BoxCollider* b) { b->SetEnabled(false); }, [](BoxCollider* b) { b->SetEnabled(true); }},
        Change{"ObjectDeactivated", [](BoxCollider* b) { b->gameObject()->SetActive(false); },
               [](BoxCollider* b) { b->gameObject()->SetActive(true); }},
        Change{"ParentDeactivated", [](BoxCollider* b) { HolderOf(b)->gameObject()->SetActive(false); },
               [](BoxCollider* b) { HolderOf(b)->gameObject()->SetActive(true); }},
        Change{"MovedAway", [](BoxCollider* b) { b->transform()->SetPosition({0, 0, 8}); },
               [](BoxCollider* b) { b->transform()->SetPosition({0, 0, 0}); }},
        Change{"ParentMovedAway", [](BoxCollider* b) { HolderOf(b)->SetPosition({-8, 0, 0}); },
               [](BoxCollider* b) { HolderOf(b)->SetPosition({0, 0, 0}); }},
        Change{"Shrunk", [](BoxCollider* b) { b->size = {0.5f, 1, 1}; }, [](BoxCollider* b) { b->size = {1, 1, 1}; }},
        Change{"CenterShifted", [](BoxCollider* b) { b->center = {-1, 0, 0}; },
               [](BoxCollider* b) { b->center = {0, 0, 0}; }},
        Change{"ParentScaledDown", [](BoxCollider* b) { HolderOf(b)->SetLocalScale({0.5f, 1, 1}); },
               [](BoxCollider* b) { HolderOf(b)->SetLocalScale({1, 1, 1}); }},
        Change{"MadeTrigger", [](BoxCollider* b) { b->isTrigger = true; }, [](BoxCollider* b) { b->isTrigger = false; }}),
    [](const testing::TestParamInfo<Change>& info) { return std::string(info.param.name); });

TEST_F(ColliderChangesTest, DestroyedCollidersAreGoneAfterTheStepOthersStay) {
    auto* a = Make<BoxCollider>("A", {0, 0, 0});
    auto* b = Make<SphereCollider>("B", {3, 0, 0});
    Make<CapsuleCollider>("C", {6, 0, 0});
    // Puts the colliders into the world first, so the next step has something to take out rather
    // than never adding it.
    engine->Step();
    // Two ways to go: A loses only its collider while its object lives on, B goes with its whole
    // object.
    Destroy(a);
    Destroy(b->gameObject());
    engine->Step();
    EXPECT_EQ(HitBelow({0, 0, 0}), "");
    EXPECT_EQ(HitBelow({3, 0, 0}), "");
    EXPECT_EQ(HitBelow({6, 0, 0}), "C");
}

TEST_F(ColliderChangesTest, GrowingAndTurningAShapeIsSeenAtTheNextStep) {
    auto* sphere = Make<SphereCollider>("Ball", {0, 0, 0});
    auto* capsule = Make<CapsuleCollider>("Pill", {10, 0, 0});
    engine->Step();
    // Both probes lie 0.8 from the centre, outside the initial radius of 0.5. After the changes
    // the sphere reaches 1.0 and the lying capsule 1.0 to each side, so both are hit.
    EXPECT_EQ(HitBelow({0.8f, 0, 0}), "");
    EXPECT_EQ(HitBelow({10.8f, 0, 0}), "");
    sphere->radius = 1.0f;
    capsule->direction = 0;  // lying along x: 2 long
    engine->Step();
    EXPECT_EQ(HitBelow({0.8f, 0, 0}), "Ball");
    EXPECT_EQ(HitBelow({10.8f, 0, 0}), "Pill");
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({10, 20, 0}, kDown, hit));
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);  // lying down it is only a radius high
}

// A kinematic body's colliders follow it wherever code puts it.
TEST_F(ColliderChangesTest, MovedKinematicCollidersAreFoundAtTheNewPlace) {
    GameObject* pet = GameObject::Create("Pet");
    // The body sits on the parent and the collider on a child, so a move must pass through the
    // hierarchy to reach the shape.
    pet->AddComponent<Rigidbody>()->isKinematic = true;
    Make<SphereCollider>("Head", {0, 1, 0}, pet->transform());
    engine->Step();
    EXPECT_EQ(HitBelow({0, 0, 0}), "Head");
    pet->transform()->SetPosition({4, 0, 0});
    engine->Step();
    EXPECT_EQ(HitBelow({0, 0, 0}), "");
    EXPECT_EQ(HitBelow({4, 0, 0}), "Head");
    // The second way to move: here the body is given a target and the step carries it out, whereas
    // above the transform was written directly. The old place is probed too, to catch a shape left
    // behind.
    pet->GetComponent<Rigidbody>()->MovePosition({-4, 0, 0});
    engine->Step();
    EXPECT_EQ(HitBelow({4, 0, 0}), "");
    EXPECT_EQ(HitBelow({-4, 0, 0}), "Head");
}

// --- the step itself (not only the queries) follows the changes ----------------------

// The ball falls asleep between the changes; each change must still reach it.
TEST_F(ColliderChangesTest, ARestingBallFollowsTheGroundsChanges) {
    auto* ground = Make<BoxCollider>("Ground", {0, 0, 0});
    ground->size = {10, 1, 10};
    auto* ball = Make<SphereCollider>("Ball", {0, 2, 0});
    auto* body = ball->gameObject()->AddComponent<Rigidbody>();
    engine->RunSeconds(4.0);
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.05f);
    // Sleep is part of the setup. A sleeping body is not simulated until something wakes it, so
    // the next change has to do that as well.
    EXPECT_TRUE(body->IsSleeping());

    // Full height 3 around y = 0 puts the top at 1.5, and the ball ends at 1.5 + 0.5 = 2.0.
    ground->size = {10, 3, 10};  // the top rises to 1.5 and pushes the ball up
    engine->RunSeconds(4.0);
    EXPECT_NEAR(ball->transform()->position().y, 2.0f, 0.1f);
    EXPECT_TRUE(body->IsSleeping());

    // The top is now at -1 + 1.5 = 0.5, so the ball returns to 1.0. Asleep, it would stay hanging
    // at 2.0.
    ground->transform()->SetPosition({0, -1, 0});  // the ball follows it down
    engine->RunSeconds(4.0);
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.1f);
    EXPECT_TRUE(body->IsSleeping());

    ground->SetEnabled(false);
    // Half a second of free fall is about 1.2 units, enough to take the ball from 1.0 to below 0.
    engine->RunSeconds(0.5);
    EXPECT_LT(ball->transform()->position().y, 0.0f);
}

TEST_F(ColliderChangesTest, AddingAndRemovingARigidbodyMakesAColliderFallAndStop) {
    auto* ground = Make<BoxCollider>("Ground", {0, 0, 0});
    ground->size = {10, 1, 10};
    auto* crate = Make<BoxCollider>("Crate", {0, 3, 0});
    engine->RunSeconds(0.5);
    EXPECT_NEAR(crate->transform()->position().y, 3.0f, 1e-4f);
    // The ray meets the crate at 3 before the ground. It is hit but has no body yet, hence null.
    EXPECT_EQ(BodyHitBelow({0, 0, 0}), nullptr);

    auto* body = crate->gameObject()->AddComponent<Rigidbody>();
    engine->RunSeconds(2.0);
    // Half the ground plus half the crate: 0.5 + 0.5 = 1.0.
    EXPECT_NEAR(crate->transform()->position().y, 1.0f, 0.05f);
    EXPECT_EQ(BodyHitBelow({0, 0, 0}), body);

    Destroy(body);
    // Only the body is destroyed. The collider stays and has to go back into the world as a static
    // one.
    engine->Step();
    EXPECT_EQ(BodyHitBelow({0, 0, 0}), nullptr);
    crate->transform()->SetPosition({0, 4, 0});
    engine->RunSeconds(0.5);
    EXPECT_NEAR(crate->transform()->position().y, 4.0f, 1e-4f);  // static again: it hangs there
    // The null above would also fit a lost collider, so this confirms that the crate can still be
    // hit.
    EXPECT_EQ(HitBelow({0, 0, 0}), "Crate");
}

TEST_F(ColliderChangesTest, KinematicSwitchStopsAndStartsTheFall) {
    auto* ball = Make<SphereCollider>("Ball", {0, 10, 0});
    auto* body = ball->gameObject()->AddComponent<Rigidbody>();
    // Set before the first step, so the body never gets a chance to fall.
    body->isKinematic = true;
    engine->RunSeconds(0.5);
    EXPECT_NEAR(ball->transform()->position().y, 10.0f, 1e-4f);
    body->isKinematic = false;
    engine->RunSeconds(0.5);
    float fallen = ball->transform()->position().y;
    // Half a second of fall takes the ball to about 8.8.
    EXPECT_LT(fallen, 9.0f);
    // Switched while falling at speed: the body must stop at this height and not coast on with its
    // old velocity.
    body->isKinematic = true;
    engine->RunSeconds(0.5);
    EXPECT_NEAR(ball->transform()->position().y, fallen, 1e-4f);
    EXPECT_EQ(BodyHitBelow({0, 0, 0}), body);
}

TEST_F(ColliderChangesTest, ReparentingMovesAColliderIntoAndOutOfABody) {
    GameObject* cart = GameObject::Create("Cart");
    auto* body = cart->AddComponent<Rigidbody>();
    // Without gravity the cart moves only along x, and the height of the probes stays valid.
    body->useGravity = false;
    Make<BoxCollider>("Seat", {0, 0, 0}, cart->transform());
    // At z = 5 the wheel is clear of the seat, so a ray at one cannot hit the other.
    auto* wheel = Make<BoxCollider>("Wheel", {0, 0, 5});
    engine->Step();
    EXPECT_EQ(BodyHitBelow({0, 0, 5}), nullptr);

    wheel->transform()->SetParent(cart->transform());
    // 2 units per second for one second gives the x of 2.0 expected below.
    body->SetVelocity({2, 0, 0});
    engine->RunSeconds(1.0);
    EXPECT_NEAR(wheel->transform()->position().x, 2.0f, 0.1f);  // carried by the cart
    EXPECT_EQ(BodyHitBelow(wheel->transform()->position()), body);
    EXPECT_EQ(HitBelow(wheel->transform()->position()), "Wheel");

    // Taken out while the cart is still moving, so any remaining tie to the body would show as
    // drift.
    wheel->transform()->SetParent(nullptr);
    const float left = wheel->transform()->position().x;
    engine->RunSeconds(1.0);
    EXPECT_NEAR(wheel->transform()->position().x, left, 1e-4f);  // left behind, static
    EXPECT_EQ(BodyHitBelow(wheel->transform()->position()), nullptr);
    EXPECT_EQ(HitBelow(wheel->transform()->position()), "Wheel");
    // The cart goes on for about 2 more units in this second; 1.5 leaves some margin.
    EXPECT_GT(cart->transform()->position().x, left + 1.5f);
}

TEST_F(ColliderChangesTest, ABodysPartsKeepTheirNamesAsPartsComeAndGo) {
    GameObject* cart = GameObject::Create("Cart");
    cart->AddComponent<Rigidbody>()->useGravity = false;
    // Three unit boxes 2 apart, each alone in its column, so every probe can hit only one part.
    auto* a = Make<BoxCollider>("A", {-2, 0, 0}, cart->transform());
    auto* b = Make<BoxCollider>("B", {0, 0, 0}, cart->transform());
    Make<BoxCollider>("C", {2, 0, 0}, cart->transform());
    engine->Step();
    // The middle part goes first because that would shift any numbering of the parts: C could then
    // answer to the wrong name.
    b->SetEnabled(false);
    engine->Step();
    EXPECT_EQ(HitBelow({-2, 0, 0}), "A");
    EXPECT_EQ(HitBelow({0, 0, 0}), "");
    EXPECT_EQ(HitBelow({2, 0, 0}), "C");
    b->SetEnabled(true);
    // One part returns and another leaves within the same step, so the number of solid parts stays
    // at two while their identity changes.
    a->isTrigger = true;  // leaves the body's solid shape
    engine->Step();
    EXPECT_EQ(HitBelow({-2, 0, 0}), "");
    EXPECT_EQ(HitBelow({0, 0, 0}), "B");
    EXPECT_EQ(HitBelow({2, 0, 0}), "C");
    RaycastHit hit;
    // The box is still in the world as a trigger. Asked to collide with triggers, the query finds
    // it where the default one reported nothing.
    ASSERT_TRUE(Physics::Raycast({-2, 20, 0}, kDown, hit, 100, Physics::DefaultRaycastLayers,
                                 QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.name, "A");
}

// Many colliders going and coming back in one frame keep the bookkeeping straight.
TEST_F(ColliderChangesTest, ManyCollidersChangingTogetherStayInStep) {
    std::vector<BoxCollider*> boxes;
    // Unit boxes at a spacing of 2 leave gaps, so each ray tests exactly one of them.
    for (int i = 0; i < 120; ++i)
        boxes.push_back(Make<BoxCollider>("Box" + std::to_string(i), {float(i) * 2, 0, 0}));
    engine->Step();
    // The index modulo 3 decides the fate: 0 is destroyed, 1 disabled, 2 untouched, 40 of each.
    // Removals are thus spread between survivors rather than taken from one end.
    for (int i = 0; i < 120; i += 3) Destroy(boxes[size_t(i)]->gameObject());
    for (int i = 1; i < 120; i += 3) boxes[size_t(i)]->SetEnabled(false);
    engine->Step();
    for (int i = 0; i < 120; ++i)
        EXPECT_EQ(HitBelow({float(i) * 2, 0, 0}), i % 3 == 2 ? "Box" + std::to_string(i) : "") << i;
    // Starts at 1 and so touches only the disabled third; the pointers at multiples of 3 belong to
    // destroyed objects and must not be used again.
    for (int i = 1; i < 120; i += 3) boxes[size_t(i)]->SetEnabled(true);
    engine->Step();
    for (int i = 0; i < 120; ++i)
        EXPECT_EQ(HitBelow({float(i) * 2, 0, 0}), i % 3 == 0 ? "" : "Box" + std::to_string(i)) << i;
}

// A collider keeps the bodies above it between steps; enabling, adding,
// destroying and re-parenting must still show in its attached body at once.
TEST_F(ColliderChangesTest, AttachedBodyFollowsEnablingAddingAndReparenting) {
    // Builds the chain Top, Mid, Box, so the collider has two places above it where a body can
    // sit.
    GameObject* top = GameObject::Create("Top");
    auto* topBody = top->AddComponent<Rigidbody>();
    GameObject* mid = GameObject::Create("Mid", top->transform());
    auto* box = Make<BoxCollider>("Box", {0, 0, 0}, mid->transform());
    engine->Step();
    EXPECT_EQ(box->attachedRigidbody(), topBody);
    auto* midBody = mid->AddComponent<Rigidbody>();
    // Read without a step, like the enabling and re-parenting checks below, so a remembered list
    // of bodies must be refreshed at the change itself.
    EXPECT_EQ(box->attachedRigidbody(), midBody) << "the nearest body wins";
    midBody->SetEnabled(false);
    EXPECT_EQ(box->attachedRigidbody(), topBody) << "a disabled body is passed over";
    midBody->SetEnabled(true);
    box->transform()->SetParent(nullptr);
    EXPECT_EQ(box->attachedRigidbody(), nullptr) << "taken out, it is static";
    box->transform()->SetParent(mid->transform());
    Destroy(midBody);
    // Destroy is the one change here that gets a step before the check. Box is under Mid again,
    // and the search must now go past Mid to Top's body.
    engine->Step();
    EXPECT_EQ(box->attachedRigidbody(), topBody);
    // Turns off the whole chain, so no active body is left above the box.
    top->SetActive(false);
    EXPECT_EQ(box->attachedRigidbody(), nullptr);
}

}  // namespace
