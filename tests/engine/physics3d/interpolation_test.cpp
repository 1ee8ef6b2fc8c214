// Interpolated bodies: shown between their last two physics steps in frames
// that fall between steps, while the body itself keeps its stepped pose.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/time/time.h"
#include "tests/support/engine_fixture.h"

using namespace eng;

namespace {

// What the physics step's hooks see of the body's place.
class FixedReader : public Component {
    PG_COMPONENT(FixedReader, Component)
public:
    int steps = 0, mismatches = 0;
    void OnFixedUpdate() override {
        ++steps;
        mismatches += transform()->position() != GetComponent<Rigidbody>()->position();
    }
};

class Interpolation : public EngineTest {
protected:
    // A box falling freely from 10 m; frames of half a physics step.
    Rigidbody* Faller(RigidbodyInterpolation mode, float x) {
        GameObject* g = GameObject::Create("Faller");
        g->transform()->SetPosition({x, 10, 0});
        g->AddComponent<BoxCollider>();
        auto* rb = g->AddComponent<Rigidbody>();
        rb->interpolation = mode;
        return rb;
    }
    void HalfStep() { engine->Step(Time::State().fixedDeltaTime / 2.0); }
    // Runs to a frame that took a step.
    void ToAStep() {
        for (int i = 0; i < 2 && std::abs(Time::State().time - Time::State().fixedTime) > 1e-6; ++i) HalfStep();
        ASSERT_LT(std::abs(Time::State().time - Time::State().fixedTime), 1e-6);
    }
};

TEST_F(Interpolation, FramesBetweenStepsShowTheBodyPartWayWhileItsPoseStaysTheStepped) {
    Rigidbody* smooth = Faller(RigidbodyInterpolation::Interpolate, 0);
    Rigidbody* plain = Faller(RigidbodyInterpolation::None, 5);
    for (int i = 0; i < 40; ++i) HalfStep();  // falling fast by now
    ToAStep();
    const float stepped = smooth->position().y;
    const float behind = smooth->transform()->position().y;
    EXPECT_GT(behind, stepped + 0.01f) << "shown one step behind: where it was before this step";
    EXPECT_EQ(plain->transform()->position().y, plain->position().y);
    const float plainBefore = plain->transform()->position().y;

    HalfStep();  // no step in this frame
    EXPECT_EQ(plain->transform()->position().y, plainBefore) << "without interpolation the body waits for the step";
    EXPECT_NEAR(smooth->transform()->position().y, (behind + stepped) / 2, 1e-4f);
    EXPECT_EQ(smooth->position().y, stepped) << "the body has not moved";

    HalfStep();  // the next step
    EXPECT_LT(smooth->position().y, stepped);
    EXPECT_NEAR(smooth->transform()->position().y, stepped, 1e-5f);

    // The step's hooks see the stepped pose, not the drawn one.
    auto* reader = smooth->gameObject()->AddComponent<FixedReader>();
    for (int i = 0; i < 6; ++i) HalfStep();
    EXPECT_EQ(reader->steps, 3);
    EXPECT_EQ(reader->mismatches, 0);
}

TEST_F(Interpolation, AMoveByCodeBetweenStepsIsKeptAndTakenAtTheNextStep) {
    Rigidbody* rb = Faller(RigidbodyInterpolation::Interpolate, 0);
    for (int i = 0; i < 10; ++i) HalfStep();
    ToAStep();
    rb->transform()->SetPosition({3, 20, 0});
    EXPECT_EQ(rb->position(), glm::vec3(3, 20, 0));
    HalfStep();  // no step: the teleport stands
    EXPECT_EQ(rb->transform()->position(), glm::vec3(3, 20, 0));
    HalfStep();
    HalfStep();
    EXPECT_NEAR(rb->transform()->position().x, 3.0f, 1e-4f);
    EXPECT_GT(rb->transform()->position().y, 19.0f) << "no blend back towards the old place";
    EXPECT_LT(rb->transform()->position().y, 20.0f);
}

}  // namespace
