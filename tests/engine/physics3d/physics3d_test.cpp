/*
 * Builds small scenes in a running engine and checks ray and overlap queries, contact and trigger
 * hooks, body settings, rebounds and forces. Make and Ground place the objects, the engine is then
 * advanced by frames or seconds, and results are read back from Transforms, Rigidbodies and
 * RaycastHits. ContactEar components write the hooks they receive into one shared list, which
 * tests search, count or compare whole, so it has to be emptied before a scene whose contacts
 * matter. Some queries run with no step in between on purpose, to show that a change takes effect
 * at once.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/game_object.h"
#include "engine/physics3d/physics.h"
#include "tests/support/engine_fixture.h"

using namespace eng;

namespace {

// Shared by the ears of a scene, so the order of lines also tells which object heard first.
std::vector<std::string> g_contacts;

// Notes every contact hook it gets, as "<own object>.<hook>:<other object>".
class ContactEar : public Component {
    PG_COMPONENT(ContactEar, Component)
public:
    // Taken from the latest enter only; a stay doesn't refresh it. Each side gets its own sign: +y
    // for a ball on the ground, -y for the ground.
    glm::vec3 lastNormal{0.0f};
    // Counted instead of noted, since a resting contact reports again and again and would swamp
    // the list.
    int stays = 0;
    // The expectations run inside the hook, so a failure is charged to whichever test is stepping
    // the engine.
    void OnCollisionEnter(const Collision& c) override {
        Note("enter", c.gameObject);
        lastNormal = c.normal;
        EXPECT_FALSE(c.contacts.empty());
        // EXPECT_FALSE lets the code run on after a failure, so this guard keeps contacts[0] from
        // being read out of an empty list.
        if (!c.contacts.empty()) {
            // A contact is told from the hearer's side. The comparison is by object, so an ear
            // belongs on the object that holds the collider, not on a parent body.
            EXPECT_EQ(c.contacts[0].thisCollider->gameObject(), gameObject());
        }
    }
    void OnCollisionStay(const Collision&) override { ++stays; }
    void OnCollisionExit(const Collision& c) override { Note("exit", c.gameObject); }
    void OnTriggerEnter(Collider* other) override { Note("trigger-enter", other->gameObject()); }
    void OnTriggerExit(Collider* other) override { Note("trigger-exit", other->gameObject()); }

private:
    // Makes lines such as "Ball.enter:Ground". Tests match these strings exactly, so a change of
    // format here must be made in their expectations too.
    void Note(const char* what, GameObject* other) {
        g_contacts.push_back(gameObject()->name + "." + what + ":" + (other ? other->name : "?"));
    }
};

class Physics3DTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        // The list is a global that outlives a test; lines left by an earlier one would upset the
        // counts and whole-list comparisons.
        g_contacts.clear();
    }
    // Returns the component; the object is reached through gameObject(). The position is a world
    // position even under a parent: "Head" made at y = 3 below a pet at y = 2 is hit as a sphere
    // centred at 3, not 5.
    template <class C>
    C* Make(const std::string& name, glm::vec3 pos, const std::string& layer = "Default", Transform* parent = nullptr) {
        GameObject* g = GameObject::Create(name, parent);
        g->SetLayer(layer);
        g->transform()->SetPosition(pos);
        return g->AddComponent<C>();
    }
    // One unit thick about the origin, so its top is at y = 0.5 and a ball of radius 0.5 rests
    // with its centre at 1.0.
    BoxCollider* Ground() {
        auto* box = Make<BoxCollider>("Ground", {0, 0, 0}, "MoveLand");
        box->size = {10, 1, 10};
        return box;
    }
    // Looks for the exact line anywhere in the list; it tells nothing of order or repeats.
    static bool Has(const std::string& line) {
        return std::find(g_contacts.begin(), g_contacts.end(), line) != g_contacts.end();
    }
};

// The colliders are stacked on the y axis, Ground at 0, Head at 3, Blocker at 5 and Zone at 7,
// with the ray coming down from 10. What is hit therefore depends on the mask and the trigger
// setting alone.
TEST_F(Physics3DTest, RayWithALayerMaskHitsTheRightColliderAndReportsIt) {
    Ground();
    // The pet: a kinematic body with its head collider on a child.
    GameObject* pet = GameObject::Create("Pet");
    pet->transform()->SetPosition({0, 2, 0});
    pet->AddComponent<Rigidbody>()->isKinematic = true;
    auto* head = Make<SphereCollider>("Head", {0, 3, 0}, "PlayerAni", pet->transform());
    head->gameObject()->tag = "Player";
    Make<BoxCollider>("Blocker", {0, 5, 0});
    auto* zone = Make<BoxCollider>("Zone", {0, 7, 0});
    zone->isTrigger = true;

    const glm::vec3 from(0, 10, 0), down(0, -1, 0);
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(from, down, hit, 800, Layers::GetMask({"PlayerAni"})));
    EXPECT_EQ(hit.collider, head);
    EXPECT_EQ(hit.name, "Head");
    EXPECT_EQ(hit.tag, "Player");
    EXPECT_EQ(hit.layer, Layers::NameToLayer("PlayerAni"));
    // The hit names the child that holds the collider, but gives the body found on its parent.
    EXPECT_EQ(hit.rigidbody, pet->GetComponent<Rigidbody>());
    // The sphere's top is at 3 + 0.5 = 3.5, which is 10 - 3.5 = 6.5 along the ray.
    EXPECT_NEAR(hit.point.y, 3.5f, 1e-3f);
    EXPECT_NEAR(hit.distance, 6.5f, 1e-3f);
    EXPECT_NEAR(hit.normal.y, 1.0f, 1e-3f);

    // Blocker and Head are nearer but outside the mask, so the ray passes through them. Nothing
    // here is on "Puppet"; it shows that several names are joined into one mask.
    ASSERT_TRUE(Physics::Raycast(Ray{from, down}, hit, 800, Layers::GetMask({"Puppet", "MoveLand"})));
    EXPECT_EQ(hit.name, "Ground");
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);

    // Default mask: the nearest solid collider; the trigger is skipped unless asked for.
    ASSERT_TRUE(Physics::Raycast(from, down, hit));
    EXPECT_EQ(hit.name, "Blocker");
    ASSERT_TRUE(Physics::Raycast(from, down, hit, 800, Physics::DefaultRaycastLayers, QueryTriggerInteraction::Collide));
    EXPECT_EQ(hit.name, "Zone");
    // The ray ends at y = 7, above Blocker. It does reach into Zone, which is centred there, but
    // triggers are skipped by default.
    EXPECT_FALSE(Physics::Raycast(from, down, 3.0f));  // too short for anything
    // A zero vector can't be normalised into a direction, so the query has to answer with a miss.
    EXPECT_FALSE(Physics::Raycast(from, glm::vec3(0), 100.0f));

    // Hits are expected nearest first. AllLayers widens the layers only, so the trigger Zone stays
    // out and three hits remain.
    auto all = Physics::RaycastAll(Ray{from, down}, 800, Physics::AllLayers);
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].name, "Blocker");
    EXPECT_EQ(all[1].name, "Head");
    EXPECT_EQ(all[2].name, "Ground");
    // The first segment ends at y = 4 and crosses Blocker at 5; the second ends at 6, having met
    // only the trigger.
    EXPECT_TRUE(Physics::Linecast({0, 10, 0}, {0, 4, 0}));
    EXPECT_FALSE(Physics::Linecast({0, 10, 0}, {0, 6, 0}));

    // Colliders follow their Transforms: the pet moves, the ray misses it.
    pet->transform()->SetPosition({3, 2, 0});
    // No step runs between the move and this query, so the query itself must pick up the new
    // place, including that of the child collider.
    EXPECT_FALSE(Physics::Raycast(from, down, hit, 800, Layers::GetMask({"PlayerAni"})));
    ASSERT_TRUE(Physics::Raycast({3, 10, 0}, down, hit, 800, Layers::GetMask({"PlayerAni"})));
    EXPECT_EQ(hit.name, "Head");
}

TEST_F(Physics3DTest, ScreenPointRayGoesThroughTheCameraView) {
    // The view runs along -y, so y can't serve as the up vector and z takes its place. Screen
    // right is then forward x up = (0,-1,0) x (0,0,1) = (-1,0,0).
    glm::mat4 view = glm::lookAt(glm::vec3(0, 10, 0), glm::vec3(0, 0, 0), glm::vec3(0, 0, 1));
    glm::mat4 proj = glm::perspective(glm::radians(60.0f), 540.0f / 960.0f, 0.3f, 1000.0f);
    Ray center = ScreenPointToRay(proj * view, {540, 960}, {270, 480});
    EXPECT_NEAR(center.direction.y, -1.0f, 1e-4f);
    EXPECT_NEAR(center.origin.x, 0.0f, 1e-4f);
    // The ray starts on the near plane, not at the eye: 10 - 0.3 = 9.7.
    EXPECT_NEAR(center.origin.y, 9.7f, 1e-3f);
    Ground();
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast(center, hit, 800, Layers::GetMask({"MoveLand"})));
    EXPECT_NEAR(hit.point.y, 0.5f, 1e-3f);
    // Right of the centre on the screen is the world's -x seen from above with z up.
    Ray right = ScreenPointToRay(proj * view, {540, 960}, {500, 480});
    EXPECT_LT(right.direction.x, 0.0f);
}

TEST_F(Physics3DTest, FallingBodyLandsOnStaticBoxAndBothHearTheContact) {
    auto* groundEar = Ground()->gameObject()->AddComponent<ContactEar>();
    auto* ball = Make<SphereCollider>("Ball", {0, 3, 0});
    auto* body = ball->gameObject()->AddComponent<Rigidbody>();
    auto* ear = ball->gameObject()->AddComponent<ContactEar>();

    // In 0.3 s the ball falls about 0.44 m of the 2 m between its underside and the ground, so it
    // has speed but no contact yet.
    engine->RunSeconds(0.3);
    EXPECT_LT(body->velocity().y, -1.0f);
    EXPECT_TRUE(g_contacts.empty());
    engine->RunSeconds(2.0);
    EXPECT_NEAR(ball->transform()->position().y, 1.0f, 0.05f);
    EXPECT_NEAR(glm::length(body->velocity()), 0.0f, 0.05f);
    // Counted, not just searched for: a contact that broke and formed again while the ball settles
    // would show up as a second enter.
    EXPECT_EQ(std::count(g_contacts.begin(), g_contacts.end(), "Ball.enter:Ground"), 1);
    EXPECT_EQ(std::count(g_contacts.begin(), g_contacts.end(), "Ground.enter:Ball"), 1);
    EXPECT_NEAR(ear->lastNormal.y, 1.0f, 1e-3f);  // from the ground towards the ball
    EXPECT_NEAR(groundEar->lastNormal.y, -1.0f, 1e-3f);
    EXPECT_GT(ear->stays, 10);

    // At 8 m/s upwards the ball rises almost 2 m in 0.3 s, far enough to end the contact for both
    // sides.
    body->SetVelocity({0, 8, 0});
    engine->RunSeconds(0.3);
    EXPECT_TRUE(Has("Ball.exit:Ground"));
    EXPECT_TRUE(Has("Ground.exit:Ball"));
}

TEST_F(Physics3DTest, TriggerRaisesEnterAndExitOnBothSides) {
    auto* zone = Make<BoxCollider>("Zone", {0, 0, 0});
    // Reaches 1 unit each way from the origin, so the probe is outside at x = 5 and inside at 0.5.
    zone->size = {2, 2, 2};
    zone->isTrigger = true;
    zone->gameObject()->AddComponent<ContactEar>();
    auto* probe = Make<SphereCollider>("Probe", {5, 0, 0});
    // Kinematic, so it moves only when the test moves it, yet it counts as the body a trigger pair
    // needs.
    probe->gameObject()->AddComponent<Rigidbody>()->isKinematic = true;
    probe->gameObject()->AddComponent<ContactEar>();
    // Without any body, overlaps raise nothing.
    auto* loose = Make<SphereCollider>("Loose", {5, 0, 5});
    loose->gameObject()->AddComponent<ContactEar>();

    // Runs with the objects apart first, so that the overlap made afterwards is a change from
    // outside to inside.
    engine->RunFrames(3);
    probe->transform()->SetPosition({0.5f, 0, 0});
    loose->transform()->SetPosition({0, 0, 0.5f});
    engine->RunFrames(3);
    // Compares the whole list, order included. Loose has an ear and now overlaps both Zone and
    // Probe (0.71 apart, radii 0.5 each), so an unwanted hook would appear as an extra line.
    EXPECT_EQ(g_contacts, (std::vector<std::string>{"Zone.trigger-enter:Probe", "Probe.trigger-enter:Zone"}));
    g_contacts.clear();
    engine->RunFrames(5);
    EXPECT_TRUE(g_contacts.empty());  // staying is not entering again

    // Moves through the body this time, not the Transform; the Transform must show the new place
    // once frames have run.
    probe->gameObject()->GetComponent<Rigidbody>()->MovePosition({5, 0, 0});
    engine->RunFrames(3);
    EXPECT_EQ(g_contacts, (std::vector<std::string>{"Zone.trigger-exit:Probe", "Probe.trigger-exit:Zone"}));
    EXPECT_NEAR(probe->transform()->position().x, 5.0f, 1e-4f);
}

TEST_F(Physics3DTest, DestroyedOrDisabledCollidersLeaveTheQueries) {
    auto* a = Make<BoxCollider>("A", {0, 0, 0});
    auto* b = Make<CapsuleCollider>("B", {0, 0, 5});
    auto* c = Make<SphereCollider>("C", {0, 0, 10});
    RaycastHit hit;
    ASSERT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}, hit));
    EXPECT_EQ(hit.name, "A");
    ASSERT_TRUE(Physics::Raycast({0, 10, 5}, {0, -1, 0}, hit));
    EXPECT_NEAR(hit.point.y, 1.0f, 1e-3f);  // capsule height 2 along y
    // Radius 6 about z = 5 spans z from -1 to 11 and so takes in the colliders at 0, 5 and 10.
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 6).size(), 3u);

    // Destroy is tried on both a component and a whole object: A loses its collider, B goes
    // altogether.
    Destroy(a);
    Destroy(b->gameObject());
    EXPECT_TRUE(Physics::Raycast({0, 10, 0}, {0, -1, 0}));  // until the end of the frame
    engine->Step();
    EXPECT_FALSE(Physics::Raycast({0, 10, 0}, {0, -1, 0}));
    EXPECT_FALSE(Physics::Raycast({0, 10, 5}, {0, -1, 0}));
    auto left = Physics::OverlapSphere({0, 0, 5}, 6);
    ASSERT_EQ(left.size(), 1u);
    EXPECT_EQ(left[0], c);

    // Unlike Destroy, switching a collider off or on, or its object inactive, shows in the queries
    // at once, with no step needed.
    c->SetEnabled(false);
    EXPECT_TRUE(Physics::OverlapSphere({0, 0, 5}, 6).empty());
    c->SetEnabled(true);
    EXPECT_EQ(Physics::OverlapSphere({0, 0, 5}, 6).size(), 1u);
    c->gameObject()->SetActive(false);
    EXPECT_FALSE(Physics::Raycast({0, 10, 10}, {0, -1, 0}));
}

TEST_F(Physics3DTest, BodySettingsAndLayerRulesApply) {
    Ground();
    auto* floating = Make<SphereCollider>("Float", {0, 3, 0});
    auto* rb = floating->gameObject()->AddComponent<Rigidbody>();
    rb->useGravity = false;
    rb->SetVelocity({1, 0, 0});
    // Set after the velocity, and still expected to hold the body: unfrozen, 1 m/s would carry it
    // to x = 0.5 in half a second.
    rb->constraints = RigidbodyConstraints::FreezePositionX;
    engine->RunSeconds(0.5);
    EXPECT_NEAR(floating->transform()->position().y, 3.0f, 1e-3f);
    EXPECT_NEAR(floating->transform()->position().x, 0.0f, 1e-3f);

    // A body on a layer that ignores the ground falls through it.
    Physics::IgnoreLayerCollision(Layers::NameToLayer("Puppet"), Layers::NameToLayer("MoveLand"));
    auto* ghost = Make<SphereCollider>("Ghost", {3, 2, 0}, "Puppet");
    ghost->gameObject()->AddComponent<Rigidbody>();
    ghost->gameObject()->AddComponent<ContactEar>();
    engine->RunSeconds(1.0);
    // Falling freely for 1 s takes it from 2 to about -2.9. The ground's underside is at -0.5, so
    // being lower means it went right through.
    EXPECT_LT(ghost->transform()->position().y, -0.5f);
    EXPECT_TRUE(g_contacts.empty());

    auto* ball = Make<SphereCollider>("Ball", {-3, 3, 0});
    auto* body = ball->gameObject()->AddComponent<Rigidbody>();
    body->useGravity = false;
    body->AddForce({0, 0, 4}, ForceMode::Impulse);  // mass 1: 4 m/s
    engine->RunSeconds(0.5);
    EXPECT_NEAR(body->velocity().z, 4.0f, 0.05f);
    // 4 m/s for half a second gives 2 m.
    EXPECT_NEAR(ball->transform()->position().z, 2.0f, 0.15f);

    // A dynamic body's child colliders keep their own names and layers.
    GameObject* cart = GameObject::Create("Cart");
    cart->transform()->SetPosition({10, 3, 0});
    cart->AddComponent<Rigidbody>()->useGravity = false;
    Make<BoxCollider>("Wheel", {9, 3, 0}, "Puppet", cart->transform());
    Make<BoxCollider>("Seat", {11, 3, 0}, "Player", cart->transform());
    engine->Step();
    RaycastHit hit;
    // Filtering goes by the collider's own layer, not the body's: Wheel and Seat share one body,
    // yet this mask finds Seat and misses Wheel.
    ASSERT_TRUE(Physics::Raycast({11, 10, 0}, {0, -1, 0}, hit, 800, Layers::GetMask({"Player"})));
    EXPECT_EQ(hit.name, "Seat");
    EXPECT_EQ(hit.rigidbody, cart->GetComponent<Rigidbody>());
    EXPECT_FALSE(Physics::Raycast({9, 10, 0}, {0, -1, 0}, hit, 800, Layers::GetMask({"Player"})));
    ASSERT_TRUE(Physics::Raycast({9, 10, 0}, {0, -1, 0}, hit, 800, Layers::GetMask({"Puppet"})));
    EXPECT_EQ(hit.name, "Wheel");

    // A body without colliders still falls, through everything.
    GameObject* bare = GameObject::Create("Bare");
    bare->transform()->SetPosition({0, 5, 3});
    bare->AddComponent<Rigidbody>();
    // Half a second of free fall is about 1.2 m, from y = 5 to 3.8.
    engine->RunSeconds(0.5);
    EXPECT_LT(bare->transform()->position().y, 4.0f);
}

}  // namespace

// Bounciness multiplies: a ball off a fully bouncy wall keeps its speed, off
// a plain wall it stops; without friction a slanted hit keeps its tangent.
TEST_F(Physics3DTest, BouncinessOfBothCollidersDecidesTheRebound) {
    // One row per wall; the ball's own bounciness stays at 1 in both.
    struct Case {
        float wall;
        float expectedNormal;  // z velocity after the hit, from -10 before it
    };
    for (const Case c : {Case{1.0f, 10.0f}, Case{0.0f, 0.0f}}) {
        SCOPED_TRACE(c.wall);
        // Frees the old engine before the next is built. The assignment alone would construct the
        // new one first, leaving two alive at once. Pointers from the previous round are dead
        // after this.
        engine.reset();
        engine = std::make_unique<Engine>(Config());
        auto* wall = Make<BoxCollider>("Wall", {0, 0, -3});
        // The near face is at z = -2.5, so the ball touches it with its centre at -2, 0.2 s after
        // the start, leaving 0.3 s for the rebound.
        wall->size = {20, 2, 1};
        // 1 * 1 = 1 returns the ball at 10; 1 * 0 = 0 stops it. Taking the larger value would send
        // it back at 10 from the plain wall too, an average at 5.
        wall->bounciness = c.wall;
        wall->friction = 0;
        auto* ball = Make<SphereCollider>("Ball", {0, 0, 0});
        ball->bounciness = 1;
        ball->friction = 0;
        auto* body = ball->gameObject()->AddComponent<Rigidbody>();
        body->useGravity = false;
        // With rotation frozen and no friction, none of the sideways 4 m/s can turn into spin.
        body->constraints = RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotation;
        body->SetVelocity({4, 0, -10});
        engine->RunSeconds(0.5);
        EXPECT_NEAR(body->velocity().z, c.expectedNormal, 0.5f);
        EXPECT_NEAR(body->velocity().x, 4.0f, 0.2f);
    }
}

namespace {

class ForceAtPositionTest : public EngineTest {};

TEST_F(ForceAtPositionTest, AnOffCentreForceAlsoTurnsTheBody) {
    // Without gravity, the velocities below come from the pushes alone.
    Physics::SetGravity(glm::vec3(0.0f));
    auto make = [](const char* name, glm::vec3 at) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(at);
        g->AddComponent<BoxCollider>();
        return g->AddComponent<Rigidbody>();
    };
    Rigidbody* centred = make("Centred", {0, 10, 0});
    Rigidbody* offset = make("Offset", {10, 10, 0});
    engine->Step();
    for (int i = 0; i < 5; ++i) {
        centred->AddForceAtPosition({0, 10, 0}, centred->position());
        // The same force as above, only applied 0.5 to the side, which gives a turning moment of
        // (0.5,0,0) x (0,10,0) = (0,0,5).
        offset->AddForceAtPosition({0, 10, 0}, offset->position() + glm::vec3(0.5f, 0, 0));
        engine->Step();
    }
    EXPECT_GT(centred->velocity().y, 0.5f);
    // Where a force acts changes the spin, not the gain in linear speed.
    EXPECT_NEAR(offset->velocity().y, centred->velocity().y, 1e-3f);
    EXPECT_NEAR(glm::length(centred->angularVelocity()), 0.0f, 1e-4f);
    // Pushing up at +x turns it about +z.
    EXPECT_GT(offset->angularVelocity().z, 0.1f);
}

// A blast pushes away from its centre, weaker with distance, nothing past
// its radius; the upward modifier lifts what it pushes sideways.
TEST_F(ForceAtPositionTest, ExplosionPushesAwayFallsOffAndLifts) {
    Physics::SetGravity(glm::vec3(0.0f));
    auto make = [](const char* name, glm::vec3 at) {
        GameObject* g = GameObject::Create(name);
        g->transform()->SetPosition(at);
        g->AddComponent<SphereCollider>();
        return g->AddComponent<Rigidbody>();
    };
    // Strength falls off linearly from the centre: at 2 of 10 units, 100 * (1 - 0.2) = 80; at 6 of
    // 10, 100 * (1 - 0.6) = 40. With a mass of 1, these impulses are also the speeds.
    Rigidbody* near = make("Near", {2, 0, 0});
    Rigidbody* far = make("Far", {-6, 0, 0});
    Rigidbody* outside = make("Outside", {0, 0, 20});
    Rigidbody* lifted = make("Lifted", {0, 0, -2});
    engine->Step();
    const glm::vec3 blast{0, 0, 0};
    near->AddExplosionForce(100, blast, 10, 0, ForceMode::Impulse);
    far->AddExplosionForce(100, blast, 10, 0, ForceMode::Impulse);
    outside->AddExplosionForce(100, blast, 10, 0, ForceMode::Impulse);
    // The modifier of 2 acts as if the blast came from 2 units lower, so the push on a body at z =
    // -2 runs along (0, 2, -2).
    lifted->AddExplosionForce(100, blast, 10, 2, ForceMode::Impulse);
    engine->Step();
    EXPECT_NEAR(near->velocity().x, 80.0f, 1.0f);
    EXPECT_NEAR(near->velocity().y, 0.0f, 1e-3f);
    EXPECT_NEAR(far->velocity().x, -40.0f, 1.0f);
    EXPECT_NEAR(glm::length(outside->velocity()), 0.0f, 1e-4f);
    EXPECT_LT(lifted->velocity().z, -10.0f);
    EXPECT_NEAR(lifted->velocity().y, -lifted->velocity().z, 1.0f);  // 45 degrees up
}

}  // namespace

// A ball's pick-up volume: a trigger on a moving body, met by a walking body
// on a layer of its own.
TEST_F(Physics3DTest, TriggerOnAMovingBodyHearsAWalkingBody) {
    Ground();
    GameObject* ball = GameObject::Create("Ball");
    ball->transform()->SetPosition({0, 1.0f, 0});
    ball->AddComponent<Rigidbody>()->mass = 0.6f;
    ball->AddComponent<SphereCollider>()->radius = 0.3f;
    auto* volume = ball->AddComponent<BoxCollider>();
    volume->isTrigger = true;
    // Reaches 2 units from the ball's centre, while the solid sphere on the same object reaches
    // 0.3. One ear hears for both colliders.
    volume->size = {4, 4, 4};
    ball->AddComponent<ContactEar>();

    auto* walker = Make<CapsuleCollider>("Walker", {4.5f, 0.6f, 0}, "Water");
    walker->radius = 0.45f;
    walker->height = 1.9f;
    // Lifts the capsule by half its height, 1.9 / 2 = 0.95, so the object's position is at its
    // feet.
    walker->center = {0, 0.95f, 0};
    auto* body = walker->gameObject()->AddComponent<Rigidbody>();
    body->constraints = RigidbodyConstraints::FreezeRotation;
    walker->gameObject()->AddComponent<ContactEar>();

    engine->RunSeconds(3.0);  // the ball comes to rest and sleeps
    // Drops the landing contacts noted while both bodies settled.
    g_contacts.clear();
    // The walker's side starts near x = 4.05 and the volume ends at 2, about 0.7 s at 3 m/s. The
    // limit of 60 ends the loop if the hook never comes.
    for (int i = 0; i < 60 && !Has("Ball.trigger-enter:Walker"); ++i) {
        // Set anew each frame because friction would slow the walker; the vertical speed is kept
        // so gravity still acts on it.
        body->SetVelocity({-3, body->velocity().y, 0});
        engine->Step();
    }
    EXPECT_TRUE(Has("Ball.trigger-enter:Walker"));
    EXPECT_TRUE(Has("Walker.trigger-enter:Ball"));
    EXPECT_FALSE(Has("Ball.enter:Walker"));  // the solid ball is still far away
}
