/*
 * Runs the 2D physics inside a stepped engine and checks what game code can observe: contact
 * hooks, query results, positions and velocities. A test builds objects with the fixture's
 * helpers, advances the engine by steps, frames or seconds, then compares counters and transforms
 * with values worked out from the shapes' sizes. ContactLog carries the data for the contact
 * tests, because the hooks fire inside the engine's step and the test reads the tallies
 * afterwards. Settings such as gravity, query flags and units per metre are statics of Physics2D,
 * so a change lasts for the lines that follow it.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/log/log.h"
#include "engine/physics2d/collider2d.h"
#include "engine/physics2d/hinge_joint2d.h"
#include "engine/physics2d/physics2d.h"
#include "engine/physics2d/rigidbody2d.h"
#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scenes/scenes.h"
#include "tests/support/engine_fixture.h"

using namespace eng;

namespace {

// Counts the contact hooks its object receives.
class ContactLog : public Component {
    PG_COMPONENT(ContactLog, Component)
public:
    // Solid contacts and trigger overlaps are counted apart, so a test can also prove that the
    // wrong kind never arrived.
    int enter = 0, stay = 0, exit = 0;
    int triggerEnter = 0, triggerStay = 0, triggerExit = 0;
    Collision2D firstEnter;
    Collider2D* lastTriggerOther = nullptr;
    // Optional reaction that runs inside the delivery of the contact, which lets a test change the
    // world at that very moment.
    std::function<void(const Collision2D&)> onEnter;

    // The post-increment compares the old count, so only the first contact is stored: enter goes 0
    // to 1 and saves, then 1 to 2 and leaves firstEnter alone. The callback comes last because it
    // may destroy or disable things, and by then the contact is already recorded.
    void OnCollisionEnter2D(const Collision2D& c) override {
        if (enter++ == 0) firstEnter = c;
        if (onEnter) onEnter(c);
    }
    void OnCollisionStay2D(const Collision2D&) override { ++stay; }
    // These expectations run in every test that uses the log, so an Exit must still name the other
    // side even when its collider has just been destroyed.
    void OnCollisionExit2D(const Collision2D& c) override {
        ++exit;
        EXPECT_NE(c.collider, nullptr);
        EXPECT_NE(c.gameObject, nullptr);
    }
    void OnTriggerEnter2D(Collider2D* other) override {
        ++triggerEnter;
        lastTriggerOther = other;
    }
    void OnTriggerStay2D(Collider2D*) override { ++triggerStay; }
    void OnTriggerExit2D(Collider2D* other) override {
        ++triggerExit;
        EXPECT_NE(other, nullptr);
    }
};

// Helpers place objects in the z = 0 plane. The inherited engine does nothing until a test
// advances it, so objects can be set up completely before the first step.
class Physics2DTest : public EngineTest {
protected:
    // Adds no Rigidbody2D, so the box is static until a test gives it one. The size is the full
    // extent: height 1 at y = 0 puts the top at 0.5, which the resting heights below build on.
    GameObject* Box(const std::string& name, glm::vec2 pos, glm::vec2 size, int layer = 0, bool trigger = false) {
        GameObject* g = GameObject::Create(name);
        g->SetLayer(layer);
        g->transform()->SetPosition({pos, 0.0f});
        auto* box = g->AddComponent<BoxCollider2D>();
        box->SetSize(size);
        box->SetIsTrigger(trigger);
        g->AddComponent<ContactLog>();
        return g;
    }
    // With dynamic false the ball gets no body and hangs where it was placed, which the query
    // tests need for fixed positions.
    GameObject* Ball(const std::string& name, glm::vec2 pos, float radius, bool dynamic = true, int layer = 0) {
        GameObject* g = GameObject::Create(name);
        g->SetLayer(layer);
        g->transform()->SetPosition({pos, 0.0f});
        if (dynamic) g->AddComponent<Rigidbody2D>();
        g->AddComponent<CircleCollider2D>()->SetRadius(radius);
        g->AddComponent<ContactLog>();
        return g;
    }
    // Gives null once the log has been destroyed, so callers use it only while the component
    // exists.
    static ContactLog* Log(GameObject* g) { return g->GetComponent<ContactLog>(); }
    static float Y(GameObject* g) { return g->transform()->position().y; }
};

// --- contacts ---------------------------------------------------------------------

TEST_F(Physics2DTest, FallingBallLandsOnStaticBoxAndBothHearEnterThenExitOnBounce) {
    // The ground's top is at 0.5 and the ball's lowest point at 2.5, a drop of 2. At a gravity of
    // 9.81 it lands at about 6.3 units per second, well over the 3 asked for below.
    GameObject* ground = Box("Ground", {0, 0}, {10, 1});
    GameObject* ball = Ball("Ball", {0, 3}, 0.5f);
    auto bouncy = std::make_shared<PhysicsMaterial2D>();
    bouncy->bounciness = 0.8f;
    ball->GetComponent<CircleCollider2D>()->SetSharedMaterial(bouncy);

    // An assertion rather than an expectation: without a contact, firstEnter would be empty and
    // the checks on it would mean nothing.
    ASSERT_TRUE(engine->RunUntil([&] { return Log(ball)->enter > 0; }, 300));
    EXPECT_EQ(Log(ground)->enter, 1);
    const Collision2D& hit = Log(ball)->firstEnter;
    // Each side gets its own view of the contact. For the ball, collider, gameObject and rigidbody
    // name the ground, while the "other" fields name the ball itself. The ground has no body,
    // hence the null rigidbody.
    EXPECT_EQ(hit.collider, ground->GetComponent<Collider2D>());
    EXPECT_EQ(hit.otherCollider, ball->GetComponent<Collider2D>());
    EXPECT_EQ(hit.gameObject, ground);
    EXPECT_EQ(hit.rigidbody, nullptr);
    EXPECT_EQ(hit.otherRigidbody, ball->GetComponent<Rigidbody2D>());
    ASSERT_GE(hit.contactCount(), 1);
    EXPECT_NEAR(hit.GetContact(0).normal.y, 1.0f, 1e-3f);  // from the ground toward the ball
    EXPECT_NEAR(hit.GetContact(0).point.y, 0.5f, 0.05f);
    EXPECT_GT(hit.relativeVelocity.y, 3.0f);  // the ground's velocity minus the falling ball's
    // The same contact told to the ground has its normal turned round, pointing from the ball down
    // into the ground.
    EXPECT_NEAR(Log(ground)->firstEnter.GetContact(0).normal.y, -1.0f, 1e-3f);
    EXPECT_EQ(Log(ground)->firstEnter.gameObject, ball);

    ASSERT_TRUE(engine->RunUntil([&] { return Log(ball)->exit > 0; }, 60));
    EXPECT_EQ(Log(ground)->exit, 1);
    float atExit = Y(ball);
    // Exit alone would also fit a ball slipping off or sinking through, so a few more frames show
    // that it is rising.
    engine->RunFrames(5);
    EXPECT_GT(Y(ball), atExit);  // on its way up
    EXPECT_EQ(Log(ball)->triggerEnter, 0);
}

TEST_F(Physics2DTest, BallComesToRestOnTheBoxAndKeepsGettingStay) {
    GameObject* ground = Box("Ground", {0, 0}, {10, 1});
    GameObject* ball = Ball("Ball", {0, 2}, 0.5f);
    engine->RunSeconds(2);
    // One Enter and no Exit over two seconds means that settling did not break the contact and
    // make it again.
    EXPECT_EQ(Log(ball)->enter, 1);
    EXPECT_EQ(Log(ball)->exit, 0);
    EXPECT_GT(Log(ground)->stay, 10);
    // Rest height is the ground's top plus the radius: 0.5 + 0.5 = 1.0.
    EXPECT_NEAR(Y(ball), 1.0f, 0.02f);
    EXPECT_NEAR(ball->GetComponent<Rigidbody2D>()->velocity().y, 0.0f, 0.05f);
}

TEST_F(Physics2DTest, TriggerRaisesEnterAndExitOnBothAndLetsTheBallThrough) {
    GameObject* zone = Box("Zone", {0, 0}, {4, 1}, 0, true);
    GameObject* ball = Ball("Ball", {0, 2}, 0.25f);
    // The zone covers y from -0.5 to 0.5 and the radius is 0.25, so the overlap ends with the
    // ball's centre near -0.75. That is why the last check can ask for a height below -0.5.
    ASSERT_TRUE(engine->RunUntil([&] { return Log(ball)->triggerExit > 0; }, 300));
    EXPECT_EQ(Log(ball)->triggerEnter, 1);
    EXPECT_EQ(Log(zone)->triggerEnter, 1);
    EXPECT_EQ(Log(zone)->triggerExit, 1);
    EXPECT_GT(Log(zone)->triggerStay, 0);
    EXPECT_EQ(Log(zone)->lastTriggerOther, ball->GetComponent<Collider2D>());
    EXPECT_EQ(Log(ball)->lastTriggerOther, zone->GetComponent<Collider2D>());
    // A trigger pair must not be reported as a solid contact to either side as well.
    EXPECT_EQ(Log(ball)->enter + Log(zone)->enter, 0);
    EXPECT_LT(Y(ball), -0.5f);
}

TEST_F(Physics2DTest, LayerMatrixStopsACollisionUntilTheLayerChanges) {
    // The pair is set as (8, 9) and read as (9, 8) to show that order does not matter. Layer 8
    // against itself must stay unaffected.
    Physics2D::IgnoreLayerCollision(8, 9);
    EXPECT_TRUE(Physics2D::GetIgnoreLayerCollision(9, 8));
    EXPECT_FALSE(Physics2D::GetIgnoreLayerCollision(8, 8));
    GameObject* ground = Box("Ground", {0, 0}, {10, 1}, 9);
    GameObject* ball = Ball("Ball", {0, 2}, 0.5f, true, 8);
    GameObject* floor = Box("Floor", {0, -10}, {10, 1}, 9);
    // One second of free fall covers about 4.9 units, taking the ball from 2 to about -2.9: past
    // the first box, still well above the floor at -10.
    engine->RunSeconds(1);
    EXPECT_LT(Y(ball), -1.0f);  // fell through
    EXPECT_EQ(Log(ground)->enter + Log(ball)->enter, 0);

    // The layer changes while the body is falling, so the collider already in the world has to
    // take up the new filter. Pair 0 and 9 was never ignored, and the ball stops at -9.5 + 0.5 =
    // -9.
    ball->SetLayer(0);  // now it meets layer 9
    engine->RunSeconds(2);
    EXPECT_EQ(Log(floor)->enter, 1);
    EXPECT_NEAR(Y(ball), -9.0f, 0.05f);

    LogCapture log;
    // 40 lies outside the layer range. The capture has to exist before the call, or the message
    // would be missed.
    Physics2D::IgnoreLayerCollision(3, 40);
    EXPECT_TRUE(log.Contains("layers must be 0..31"));
}

// --- queries ----------------------------------------------------------------------

TEST_F(Physics2DTest, OverlapQueriesRespectLayerMasksTriggersAndDepth) {
    // A and B both have radius 0.5 and meet at x = 0.5, so a small circle there touches both. The
    // mask then decides: bit 8 leaves only B, bit 9 leaves nothing.
    GameObject* a = Ball("A", {0, 0}, 0.5f, false, 0);
    GameObject* b = Ball("B", {1, 0}, 0.5f, false, 8);
    // Its centre is about 0.71 from the centres of A and B. Their edges are thus 0.21 away, out of
    // reach of the 0.1 probe, and whatever that probe finds can only be this ball.
    Ball("Hidden", {0.5f, 0.5f}, 0.2f, false, 2);  // Ignore Raycast
    Box("Block", {10, 0}, {2, 2});

    EXPECT_EQ(Physics2D::OverlapCircleAll({0.5f, 0}, 0.2f).size(), 2u);
    EXPECT_EQ(Physics2D::OverlapCircle({0.5f, 0}, 0.2f, 1 << 8), b->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapCircle({0.5f, 0}, 0.2f, 1 << 9), nullptr);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0.5f, 0.5f}, 0.1f, Physics2D::AllLayers).size(), 1u);
    EXPECT_EQ(Physics2D::OverlapCircleAll({0.5f, 0.5f}, 0.1f).size(), 0u);
    // Box edges are exact (no Box2D skin): the edge is at x = 11.
    EXPECT_NE(Physics2D::OverlapCircle({11.09f, 0}, 0.1f), nullptr);
    // The gap to the edge is 0.105 here and 0.09 in the line above, on either side of the probe's
    // radius of 0.1.
    EXPECT_EQ(Physics2D::OverlapCircle({11.105f, 0}, 0.1f), nullptr);
    // Two colliders match but there is room for one. The result counts the entries written, not
    // the matches.
    Collider2D* buf[1];
    EXPECT_EQ(Physics2D::OverlapCircleNonAlloc({0.5f, 0}, 0.2f, buf), 1);

    // Overlapping colliders: the one nearest a camera (lowest z) comes first.
    a->transform()->SetPosition({1, 0, -1});
    // A now shares B's place in x and y, so only its z of -1 against 0 can decide which comes
    // first.
    EXPECT_EQ(Physics2D::OverlapPoint({1, 0.1f}), a->GetComponent<Collider2D>());
    EXPECT_EQ(Physics2D::OverlapPointAll({1, 0.1f}).size(), 2u);

    // Triggers are seen unless queries are told not to.
    GameObject* zone = Box("Zone", {20, 0}, {1, 1}, 0, true);
    EXPECT_EQ(Physics2D::OverlapPoint({20, 0}), zone->GetComponent<Collider2D>());
    // The zone itself is unchanged. The flag is read by the query, so the same point gives another
    // answer without a step.
    Physics2D::queriesHitTriggers = false;
    EXPECT_EQ(Physics2D::OverlapPoint({20, 0}), nullptr);
}

TEST_F(Physics2DTest, RaycastHitsTheNearestColliderAlongTheRay) {
    // The faces toward the origin are at x = 4.5 for Near and 9.5 for Far, and the distances below
    // follow from these.
    GameObject* near = Box("Near", {5, 0}, {1, 1}, 8);
    GameObject* far = Box("Far", {10, 0}, {1, 1});
    Box("Behind", {-5, 0}, {1, 1});

    // The direction has length 2, yet the distance comes out as 4.5: it is measured in world units
    // along the ray, not in multiples of the vector. The fraction is relative to the reach, 4.5 /
    // 20 = 0.225.
    RaycastHit2D hit = Physics2D::Raycast({0, 0}, {2, 0}, 20);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit.collider, near->GetComponent<Collider2D>());
    EXPECT_EQ(hit.transform, near->transform());
    EXPECT_NEAR(hit.point.x, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.normal.x, -1.0f, 1e-4f);
    EXPECT_NEAR(hit.distance, 4.5f, 1e-4f);
    EXPECT_NEAR(hit.fraction, 4.5f / 20, 1e-5f);

    auto all = Physics2D::RaycastAll({0, 0}, {1, 0});  // unbounded
    // Behind is left out because a ray runs only forward. The results are ordered by distance, so
    // index 1 is the farther box.
    ASSERT_EQ(all.size(), 2u);
    EXPECT_EQ(all[1].collider, far->GetComponent<Collider2D>());
    // A reach of 3 ends before the first face at 4.5.
    EXPECT_FALSE(Physics2D::Raycast({0, 0}, {1, 0}, 3));
    // The inverted mask keeps every layer but 8, so the ray passes through Near and reports Far.
    EXPECT_EQ(Physics2D::Raycast({0, 0}, {1, 0}, 20, ~(1 << 8)).collider, far->GetComponent<Collider2D>());
    // The second argument is an end point, not a direction: 4 stops short of Near, while 9.6
    // reaches into Far and still returns the nearer box.
    EXPECT_FALSE(Physics2D::Linecast({0, 0}, {4, 0}));
    EXPECT_EQ(Physics2D::Linecast({0, 0}, {9.6f, 0}).collider, near->GetComponent<Collider2D>());

    // A zero-length ray is a point test; a ray from inside reports that collider at 0.
    EXPECT_EQ(Physics2D::Raycast({5.2f, 0.2f}, {0, 0}).collider, near->GetComponent<Collider2D>());
    RaycastHit2D inside = Physics2D::Raycast({5, 0}, {1, 0});
    EXPECT_EQ(inside.collider, near->GetComponent<Collider2D>());
    EXPECT_EQ(inside.distance, 0.0f);
    // With the flag off, a collider around the start is skipped altogether, so its far wall does
    // not count and Far is the first hit.
    Physics2D::queriesStartInColliders = false;
    EXPECT_EQ(Physics2D::Raycast({5, 0}, {1, 0}).collider, far->GetComponent<Collider2D>());

    // The circle meets the face at 4.5 when its centre is one radius before it, at 4.0. The start
    // height of 0.3 is still within the box's half height of 0.5, so it touches the flat face and
    // the normal stays horizontal.
    RaycastHit2D cast = Physics2D::CircleCast({0, 0.3f}, 0.5f, {1, 0}, 20);
    EXPECT_EQ(cast.collider, near->GetComponent<Collider2D>());
    EXPECT_NEAR(cast.distance, 4.0f, 0.02f);
    EXPECT_NEAR(cast.centroid.x, 4.0f, 0.02f);
    EXPECT_NEAR(cast.normal.x, -1.0f, 1e-3f);
}

// --- changes at run time -------------------------------------------------------------

class Destroyer : public Component {
    PG_COMPONENT(Destroyer, Component)
public:
    int hits = 0;
    // The counter rises before the test, so the first contact deactivates the other object and
    // each later one destroys it. Both happen while the engine is still handing out contacts.
    void OnCollisionEnter2D(const Collision2D& c) override {
        ++hits;
        if (hits == 1) c.gameObject->SetActive(false);  // ends its contacts now, mid-delivery
        else Destroy(c.gameObject);
    }
};

TEST_F(Physics2DTest, DestroyingAndDeactivatingObjectsInsideContactHandlersIsSafe) {
    GameObject* ground = Box("Ground", {0, 0}, {10, 1});
    // The ground now carries two listeners, this one and the log from Box, so one contact is
    // delivered to both components.
    ground->AddComponent<Destroyer>();
    // Two balls land in the same step; a third lands later.
    Ptr<GameObject> leftPtr(Ball("Left", {-2, 2}, 0.5f));
    // A Ptr turns false once its object is destroyed, which a raw pointer cannot tell. The test
    // needs this because it cannot know which of the two balls is handled first.
    Ptr<GameObject> rightPtr(Ball("Right", {2, 2}, 0.5f));
    // This ball drops 3 units to the pair's 1, about 0.78 seconds against 0.45, so it lands after
    // the first two have been dealt with.
    GameObject* late = Ball("Late", {0, 4}, 0.5f);
    Ptr<GameObject> latePtr(late);
    // The ball also destroys the ground's log from its own handler.
    Log(late)->onEnter = [](const Collision2D& c) { Destroy(c.gameObject->GetComponent<ContactLog>()); };

    // On the last landing each side destroys something of the other: the ground destroys the ball
    // and the ball destroys the ground's log. Three hits and a missing log together prove that
    // both handlers ran.
    engine->RunSeconds(3);
    auto* d = ground->GetComponent<Destroyer>();
    EXPECT_EQ(d->hits, 3);
    // One of the pair was deactivated, the other destroyed.
    GameObject* kept = leftPtr ? leftPtr.get() : rightPtr.get();
    // The survivor is the one that was merely deactivated, so it still exists but is no longer
    // active.
    ASSERT_NE(kept, nullptr);
    EXPECT_FALSE(kept->activeSelf());
    EXPECT_FALSE(leftPtr && rightPtr);
    EXPECT_FALSE(latePtr);
    EXPECT_EQ(ground->GetComponent<ContactLog>(), nullptr);
    EXPECT_TRUE(Physics2D::OverlapCircleAll({0, 1}, 3).size() == 1);  // only the ground is left

    // A ground that switches itself off on the first touch: the ball, never
    // told of the contact, hears no Exit either.
    GameObject* trap = Box("Trap", {100, 0}, {4, 1});
    Log(trap)->onEnter = [trap](const Collision2D&) { trap->GetComponent<BoxCollider2D>()->SetEnabled(false); };
    GameObject* ball = Ball("Ball", {100, 2}, 0.5f);
    engine->RunSeconds(1);
    EXPECT_EQ(Log(trap)->enter, 1);
    // This depends on the trap being told first: its handler disables the collider before the
    // ball's turn comes, and the ball's Enter is dropped. Without an Enter there must be no Exit,
    // so the sum stays 0.
    EXPECT_EQ(Log(ball)->enter + Log(ball)->exit, 0);
    EXPECT_LT(Y(ball), 0.0f);
}

TEST_F(Physics2DTest, CollidersAndBodiesCanBeAddedAndRemovedAtRunTime) {
    GameObject* ground = Box("Ground", {0, 0}, {10, 1});
    GameObject* ball = Ball("Ball", {0, 2}, 0.5f);
    engine->RunSeconds(1.5);
    ASSERT_NEAR(Y(ball), 1.0f, 0.02f);

    // Removing the ball's collider ends the contact (both sides hear it) and the ball drops.
    Destroy(ball->GetComponent<CircleCollider2D>());
    // One step is enough for the removal to take effect and the Exit to be delivered. The ball
    // keeps its Rigidbody2D, so it falls on without a shape.
    engine->Step();
    EXPECT_EQ(Log(ground)->exit, 1);
    engine->RunSeconds(0.5);
    EXPECT_LT(Y(ball), 0.0f);

    // A static collider that gets a body starts to fall; losing the body leaves it static again.
    GameObject* bubble = Ball("Bubble", {3, 3}, 0.5f, false);
    engine->RunFrames(5);
    // The comparison is exact because nothing may write to the transform of a collider without a
    // body.
    EXPECT_EQ(Y(bubble), 3.0f);
    auto* rb = bubble->AddComponent<Rigidbody2D>();
    rb->SetGravityScale(2);
    rb->SetVelocity({1, 0});
    // Read before any step: the link between collider and body must exist as soon as the body is
    // added.
    EXPECT_EQ(bubble->GetComponent<Collider2D>()->attachedRigidbody(), rb);
    ASSERT_TRUE(engine->RunUntil([&] { return Log(bubble)->enter > 0; }, 200));
    // The bubble touches down with sideways speed, so it is likely still moving when its body goes
    // away.
    engine->RunSeconds(0.5);
    Destroy(rb);
    // The position is read only after the step in which the body is removed. From there on x must
    // not change at all, so equality is exact.
    engine->Step();
    float restX = bubble->transform()->position().x;
    engine->RunSeconds(0.5);
    EXPECT_EQ(bubble->transform()->position().x, restX);
    EXPECT_EQ(bubble->GetComponent<Collider2D>()->attachedRigidbody(), nullptr);

    // Disabling the ground lets everything through; a static collider follows its parent.
    ground->GetComponent<BoxCollider2D>()->SetEnabled(false);
    // No step lies between the change and the query, so queries must pick up a disabled collider,
    // and below a moved parent, on their own.
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);
    GameObject* holder = GameObject::Create("Holder");
    Box("Child", {0, 0}, {1, 1})->transform()->SetParent(holder->transform());
    holder->transform()->SetPosition({50, 0, 0});
    EXPECT_NE(Physics2D::OverlapPoint({50, 0}), nullptr);
    EXPECT_EQ(Physics2D::OverlapPoint({0, 0}), nullptr);

    // A collider added without a size covers the sprite; a sized one keeps its size.
    GameObject* art = GameObject::Create("Art");
    auto* sprite = art->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::Placeholder("bubble", glm::vec4(1.0f));
    // Set before the colliders are added, because the circle takes its size from the sprite: 42
    // wide gives a radius of 21.
    sprite->size = {42, 42};
    auto* fitted = art->AddComponent<CircleCollider2D>();
    auto* boxed = art->AddComponent<BoxCollider2D>();
    boxed->SetSize({2, 2});
    EXPECT_NEAR(fitted->bounds().size().x, 42.0f, 1e-3f);
    EXPECT_EQ(fitted->radius(), 21.0f);
    EXPECT_NEAR(boxed->bounds().size().x, 2.0f, 1e-3f);
}

TEST_F(Physics2DTest, ChildCollidersRideTheirParentsBodyAndThatObjectHearsTheirContacts) {
    GameObject* ground = Box("Ground", {0, 0}, {10, 1});
    GameObject* net = GameObject::Create("Net");
    net->transform()->SetPosition({0, 3, 0});
    auto* body = net->AddComponent<Rigidbody2D>();
    // The only collider sits to the side of the body's origin, so the landing would otherwise tip
    // the net and spoil the height check.
    body->SetFreezeRotation(true);
    GameObject* cell = Ball("Cell", {1, 2}, 0.5f, false);  // below the net's origin
    // Parenting keeps the cell where it is in the world, which makes its offset from the net (1,
    // -1). With the cell resting at 1.0, the net must end at 2.0.
    cell->transform()->SetParent(net->transform());
    // The net has no collider of its own, so anything this log counts has come up from the child
    // through the body. The cell's own log hears the same contact.
    auto* netLog = net->AddComponent<ContactLog>();

    EXPECT_EQ(cell->GetComponent<Collider2D>()->attachedRigidbody(), body);
    engine->RunSeconds(2);
    EXPECT_EQ(netLog->enter, 1);
    EXPECT_EQ(Log(cell)->enter, 1);
    EXPECT_EQ(Log(ground)->firstEnter.rigidbody, body);
    EXPECT_NEAR(Y(cell), 1.0f, 0.03f);
    EXPECT_NEAR(Y(net), 2.0f, 0.03f);  // the body keeps the child's offset
}

// Moves a body upward by 0.02 per fixed step for a set number of steps. The body must be assigned
// before steps becomes positive, since it is used unchecked.
class Lifter : public Component {
    PG_COMPONENT(Lifter, Component)
public:
    Rigidbody2D* body = nullptr;
    int steps = 0;
    void OnFixedUpdate() override {
        // The old value is tested, so 50 gives exactly 50 moves, 50 * 0.02 = 1 unit in all. The
        // count then runs on below zero, which does no harm to the test.
        if (steps-- > 0) body->MovePosition(body->position() + glm::vec2(0, 0.02f));
    }
};

TEST_F(Physics2DTest, KinematicBodiesFollowTheirTransformAndMovePositionCarriesWhatRestsOnThem) {
    GameObject* rig = GameObject::Create("Rig");
    GameObject* platform = Box("Platform", {0, 0}, {4, 1});
    platform->transform()->SetParent(rig->transform());
    auto* rb = platform->AddComponent<Rigidbody2D>();
    rb->SetIsKinematic(true);
    GameObject* ball = Ball("Ball", {0, 1.5f}, 0.5f);
    engine->RunSeconds(1);
    ASSERT_NEAR(Y(ball), 1.0f, 0.02f);

    auto* lifter = platform->AddComponent<Lifter>();
    lifter->body = rb;
    lifter->steps = 50;
    // At 0.02 seconds a step, 1.5 seconds hold about 75 steps: 50 for the lift and the rest for
    // the ball to settle. It ends at 1.0 + 0.5 + 0.5 = 2.0.
    engine->RunSeconds(1.5);
    EXPECT_NEAR(Y(platform), 1.0f, 1e-3f);
    EXPECT_EQ(rb->velocity(), glm::vec2(0.0f));  // a move lasts one step
    EXPECT_NEAR(Y(ball), 2.0f, 0.03f);

    rig->transform()->SetPosition({5, 0, 0});  // the parent carries the platform
    // Read without a step, so the body's position must already follow its moved parent. The
    // platform keeps the height of 1 it was lifted to.
    EXPECT_NEAR(rb->position().x, 5.0f, 1e-4f);
    EXPECT_EQ(Physics2D::OverlapPoint({5, 1}), platform->GetComponent<Collider2D>());
}

// --- joints ---------------------------------------------------------------------------

TEST_F(Physics2DTest, HingeJointsKeepAChainConnectedWhileItSwings) {
    GameObject* link1 = GameObject::Create("Link1");
    link1->transform()->SetPosition({1, 0, 0});
    link1->AddComponent<Rigidbody2D>();
    link1->AddComponent<BoxCollider2D>()->SetSize({2, 0.2f});
    auto* pin = link1->AddComponent<HingeJoint2D>();  // pinned to the world at (0, 0)
    // Anchors are in the link's own space. The box is 2 wide, so its ends are at local x = -1 and
    // 1, and this one falls on the world origin.
    pin->SetAnchor({-1, 0});

    GameObject* link2 = GameObject::Create("Link2");
    link2->transform()->SetPosition({3, 0, 0});
    auto* rb2 = link2->AddComponent<Rigidbody2D>();
    link2->AddComponent<BoxCollider2D>()->SetSize({2, 0.2f});
    auto* hinge = link2->AddComponent<HingeJoint2D>();
    hinge->SetAnchor({-1, 0});
    // The test sets no connected anchor. The hinge's point is at world x = 3 - 1 = 2, which is 2 -
    // 1 = 1 in link1's space, the value checked after the swing.
    hinge->SetConnectedBody(link1->GetComponent<Rigidbody2D>());

    // Sampled every half second over three seconds, so a joint that comes apart during the swing
    // and closes again is noticed too.
    for (int i = 0; i < 6; ++i) {
        engine->RunSeconds(0.5);
        glm::vec3 pinEnd = link1->transform()->TransformPoint({-1, 0, 0});
        glm::vec3 link1End = link1->transform()->TransformPoint({1, 0, 0});
        glm::vec3 link2Start = link2->transform()->TransformPoint({-1, 0, 0});
        EXPECT_NEAR(glm::length(glm::vec2(pinEnd)), 0.0f, 0.05f);
        EXPECT_NEAR(glm::length(glm::vec2(link1End - link2Start)), 0.0f, 0.05f);
    }
    EXPECT_LT(Y(link2), -1.0f);  // it swung down
    EXPECT_NEAR(hinge->connectedAnchor().x, 1.0f, 1e-4f);
    EXPECT_NE(rb2->angularVelocity(), 0.0f);

    LogCapture log;
    GameObject* loose = GameObject::Create("Loose");
    // A hinge on an object without a body has nothing to hold, and the engine reports that in the
    // log once frames run.
    loose->AddComponent<HingeJoint2D>();
    engine->RunFrames(3);
    EXPECT_TRUE(log.Contains("needs an enabled Rigidbody2D"));
}

// --- pointer ----------------------------------------------------------------------------

class Clickable : public Component {
    PG_COMPONENT(Clickable, Component)
public:
    int downs = 0;
    void OnMouseDown() override { ++downs; }
};

TEST_F(Physics2DTest, ThePointerPicksTheTopColliderThroughTheMainCamera) {
    GameObject* camObj = GameObject::Create("Main Camera");
    camObj->tag = "MainCamera";
    camObj->transform()->SetPosition({0, 0, -10});
    Camera* cam = camObj->AddComponent<Camera>();
    cam->orthographic = true;
    // The size is half the visible height, which gives 960 / 10 = 96 pixels per unit, the factor
    // used for the pointer positions below.
    cam->orthographicSize = 5;  // 10 units over 960 pixels
    GameObject* back = Box("Back", {2, 0}, {2, 2});
    GameObject* front = Box("Front", {2, 0}, {1, 1});
    // A z of -1 is nearer to the camera at -10 than the back box at 0, so the front box should win
    // where they overlap.
    front->transform()->SetPosition({2, 0, -1});
    auto* backClicks = back->AddComponent<Clickable>();
    auto* frontClicks = front->AddComponent<Clickable>();

    glm::vec2 center(270, 480);
    glm::vec2 perUnit(96, 96);
    ScriptedInput::PointerDown(center + perUnit * glm::vec2(2, 0));
    // The first press gets a step of its own before the release and the second press are queued,
    // so the two clicks stay apart.
    engine->Step();
    ScriptedInput::PointerUp(center + perUnit * glm::vec2(2, 0));
    // The front box ends at x = 2.5 and the back one at 3, so 2.8 lies on the back box alone. Each
    // box should then have exactly one press.
    ScriptedInput::PointerDown(center + perUnit * glm::vec2(2.8f, 0));  // outside the front box
    engine->RunFrames(2);
    EXPECT_EQ(frontClicks->downs, 1);
    EXPECT_EQ(backClicks->downs, 1);
}

// --- scale -----------------------------------------------------------------------------

TEST_F(Physics2DTest, UnitsPerMeterLetsFastBodiesInLargeUnitsMoveTrulyAndCollide) {
    // Without gravity the distance covered depends only on the velocity and the number of steps.
    Physics2D::gravity = {0, 0};
    GameObject* shot = GameObject::Create("Shot");
    auto* rb = shot->AddComponent<Rigidbody2D>();
    shot->AddComponent<CircleCollider2D>()->SetRadius(18);
    rb->SetVelocity({1000, 0});  // 20 units per 0.02 s step
    engine->RunSeconds(1);
    float unscaled = shot->transform()->position().x;
    // Capped at 2 units a step, about 50 steps give some 100 units instead of 1000.
    EXPECT_LT(unscaled, 200.0f);  // Box2D caps a step at 2 of its metres

    Physics2D::unitsPerMeter = 100;  // board units: 100 per metre
    // At 100 units per metre a step of 20 units is only 0.2 metres, below the cap. The velocity is
    // set again so that the first run has no influence on this one.
    rb->SetVelocity({1000, 0});
    float start = shot->transform()->position().x;
    // The distance is checked against the fixed steps really taken, since one second of frames
    // need not hold exactly 50 of them.
    long long steps = engine->clock().fixedStepCount;
    engine->RunSeconds(1);
    steps = engine->clock().fixedStepCount - steps;
    EXPECT_NEAR(shot->transform()->position().x - start, 20.0f * static_cast<float>(steps), 0.5f);
    EXPECT_NEAR(rb->velocity().x, 1000.0f, 0.01f);

    // Falling bubbles of the board: gravity scaled in board units, landing on a wall.
    Physics2D::gravity = {0, -9.81f};
    // The wall's top is at -400 + 10 = -390, so a bubble of radius 21 rests at -369. The shot
    // falls now as well, but it is already beyond the wall's right end at x = 240 and cannot cause
    // the Enter.
    GameObject* wall = Box("Wall", {0, -400}, {480, 20});
    GameObject* bubble = Ball("Bubble", {0, 0}, 21);
    bubble->GetComponent<Rigidbody2D>()->SetGravityScale(60);
    ASSERT_TRUE(engine->RunUntil([&] { return Log(wall)->enter > 0; }, 120));
    engine->RunSeconds(1);
    EXPECT_NEAR(Y(bubble), -390.0f + 21.0f, 1.0f);

    // A scene states its own scale: unloading returns it to 1.
    SceneManager::Register("Physics2DEmpty", [] {});
    LoadScene("Physics2DEmpty");
    // No step follows the load, so the scale must be reset by the change of scene itself.
    EXPECT_EQ(Physics2D::unitsPerMeter, 1.0f);
}

}  // namespace

// --- polygon colliders ------------------------------------------------------------

TEST_F(Physics2DTest, BallLandsInAPolygonCupAndStaysInside) {
    // A cup of three convex pieces: floor and two slanted walls.
    GameObject* cup = GameObject::Create("Cup");
    // Each call adds another collider to the same object. A polygon has to be convex, so a hollow
    // shape like the cup can only be made from several.
    auto piece = [&](std::vector<glm::vec2> pts) { cup->AddComponent<PolygonCollider2D>()->SetPoints(std::move(pts)); };
    piece({{-2, -0.2f}, {2, -0.2f}, {2, 0}, {-2, 0}});
    piece({{-2, 0}, {-1.8f, 0}, {-1.4f, 2}, {-1.6f, 2}});
    piece({{1.8f, 0}, {2, 0}, {1.6f, 2}, {1.4f, 2}});
    // The walls lean inward to x = 1.4 at the rim, y = 2. The ball reaches the rim after about
    // 0.39 seconds at x = 1.09, so its right edge at 1.34 just clears it, and the drift then
    // carries it against the wall from inside.
    GameObject* ball = Ball("Ball", {0.5f, 3}, 0.25f);
    ball->GetComponent<Rigidbody2D>()->SetVelocity({1.5f, 0});
    for (int i = 0; i < 300; ++i) engine->Step();
    glm::vec3 p = ball->transform()->position();
    // The floor's top is at 0, so a ball below it has gone through. The limits on x would be
    // passed by one that slipped through a wall or the seam at its foot.
    EXPECT_GT(p.y, 0.0f);
    EXPECT_LT(p.y, 1.0f);
    EXPECT_GT(p.x, -1.6f);
    EXPECT_LT(p.x, 1.6f);
}

TEST_F(Physics2DTest, PolygonFollowsItsTransformAndAnswersPointsAndBounds) {
    GameObject* g = GameObject::Create("Tri");
    g->transform()->SetPosition({10, 0, 0});
    // Scale and position together put the corners at (10, 0), (12, 0) and (10, 2).
    g->transform()->SetLocalScale({2, 2, 1});
    auto* tri = g->AddComponent<PolygonCollider2D>();
    tri->SetPoints({{0, 0}, {1, 0}, {0, 1}});  // clockwise or not, both work
    EXPECT_TRUE(tri->OverlapPoint({10.5f, 0.5f}));
    // In local space this is (0.75, 0.75), beyond the slanted edge where x + y = 1, but still
    // within the bounding box. A mere bounds test would wrongly accept it; the point before is
    // (0.25, 0.25), inside.
    EXPECT_FALSE(tri->OverlapPoint({11.5f, 1.5f}));
    Bounds b = tri->bounds();
    EXPECT_NEAR(b.min().x, 10.0f, 1e-3f);
    EXPECT_NEAR(b.max().y, 2.0f, 1e-3f);
    // The same triangle with its corners in the opposite order, set on a live collider, which must
    // also replace the old shape.
    tri->SetPoints({{0, 0}, {0, 1}, {1, 0}});
    EXPECT_TRUE(tri->OverlapPoint({10.5f, 0.5f}));
}

TEST_F(Physics2DTest, PolygonsThatAreNoConvexShapeAreLeftOutWithOneLogLine) {
    struct Case {
        const char* name;
        std::vector<glm::vec2> points;
    };
    // Each entry breaks one condition: too few points, no area, a corner pointing inward, one more
    // than Box2D's default limit of eight, and a repeated point.
    const std::vector<Case> cases = {
        {"two points", {{0, 0}, {1, 0}}},
        {"on one line", {{0, 0}, {1, 0}, {2, 0}}},
        {"a dent", {{0, 0}, {2, 0}, {1, 0.5f}, {2, 2}, {0, 2}}},
        {"nine points", {{1, 0}, {0.77f, 0.64f}, {0.17f, 0.98f}, {-0.5f, 0.87f}, {-0.94f, 0.34f}, {-0.94f, -0.34f},
                         {-0.5f, -0.87f}, {0.17f, -0.98f}, {0.77f, -0.64f}}},
        {"twice the same point", {{0, 0}, {0, 0}, {1, 0}, {0, 1}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh capture for each case, so the count below holds only this collider's messages.
        eng::LogCapture log;
        GameObject* g = GameObject::Create("Bad");
        auto* poly = g->AddComponent<PolygonCollider2D>();
        poly->SetPoints(c.points);
        // Two steps, because a message repeated at every step would show only from the second one
        // on.
        engine->Step();
        engine->Step();
        // The point lies inside the outline of the last three cases, so a shape accepted by
        // mistake would be hit.
        EXPECT_FALSE(poly->OverlapPoint({0.3f, 0.3f}));
        EXPECT_EQ(log.Count("has no usable shape"), 1);
        // Removed before the next round so that a rejected collider cannot add lines to the next
        // capture.
        Destroy(g);
        engine->Step();
    }
}
