/*
 * Shakes a camera object through its rig and measures how far it strays from its rest position
 * while engine frames run. A shake is started on the rig, which lists it and moves the transform
 * as the engine steps, and the returned handle reports its fade level and state. The tests follow
 * a shake from fading in to inactive, and also check lookup by name, stopping and a frozen clock.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/game_object.h"
#include "engine/rig/camera_shaker.h"
#include "engine/time/time.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

class CameraShakerTest : public EngineTest {
protected:
    // Rest is away from the origin, so going back to rest can't be confused with being reset to
    // zero.
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* cam = GameObject::Create("CameraOut");
        cam->transform()->SetLocalPosition({1, 2, 3});
        rig = cam->AddComponent<CameraShaker>();
    }
    float Offset() const { return glm::length(rig->transform()->localPosition() - glm::vec3(1, 2, 3)); }
    CameraShaker* rig = nullptr;
};

TEST_F(CameraShakerTest, RigsAreFoundByTheirNameOrTheirObjectsName) {
    // No rigName was set in SetUp, so this match comes from the object's own name.
    EXPECT_EQ(CameraShaker::GetInstance("CameraOut"), rig);
    EXPECT_EQ(CameraShaker::GetInstance("CameraLiving"), nullptr);
    GameObject* other = GameObject::Create("Camera");
    auto* living = other->AddComponent<CameraShaker>();
    living->rigName = "CameraLiving";
    other->SetActive(false);  // an inactive rig is still found
    EXPECT_EQ(CameraShaker::GetInstance("CameraLiving"), living);
}

TEST_F(CameraShakerTest, AOneShotFadesInMovesTheCameraThenFadesOutAndIsDropped) {
    CameraShakePtr s = rig->ShakeOnce(2.0f, 3.0f, 0.1f, 0.5f);
    // Influence scales the movement per axis: 2 x 0.25 gives at most 0.5 on each, or about 0.866
    // along the diagonal.
    s->PositionInfluence = glm::vec3(0.25f);
    EXPECT_EQ(s->CurrentState(), CameraShakeInstance::State::FadingIn);
    float largest = 0;
    for (int i = 0; i < 6; ++i) {  // 0.1 s
        engine->Step();
        largest = std::max(largest, Offset());
    }
    EXPECT_NEAR(s->FadeLevel(), 1.0f, 0.02f);
    // Another 0.2 s lands inside the 0.5 s fade-out, before the shake is dropped.
    for (int i = 0; i < 12; ++i) {
        engine->Step();
        largest = std::max(largest, Offset());
    }
    EXPECT_EQ(s->CurrentState(), CameraShakeInstance::State::FadingOut);
    EXPECT_GT(largest, 0.02f);
    EXPECT_LE(largest, 2.0f * 0.25f * std::sqrt(3.0f) + 1e-4f);  // never beyond magnitude x influence
    engine->RunSeconds(0.6);
    EXPECT_TRUE(rig->Shakes().empty());
    EXPECT_FLOAT_EQ(Offset(), 0.0f);
    // The handle outlives the rig's list entry and can still be asked for its state.
    EXPECT_EQ(s->CurrentState(), CameraShakeInstance::State::Inactive);
}

TEST_F(CameraShakerTest, ASustainedShakeHoldsUntilFadedAndAKeptOneStaysListed) {
    CameraShakePtr s = rig->StartShake(1.0f, 1.0f, 0.0f);
    // Without this the rig would drop the shake once it had faded, as it does with the one-shot.
    s->DeleteOnInactive = false;
    engine->RunSeconds(2.0);
    EXPECT_EQ(s->CurrentState(), CameraShakeInstance::State::Sustained);
    EXPECT_FLOAT_EQ(s->FadeLevel(), 1.0f);
    s->StartFadeOut(0.2f);
    engine->RunSeconds(0.3);
    EXPECT_EQ(s->CurrentState(), CameraShakeInstance::State::Inactive);
    ASSERT_EQ(rig->Shakes().size(), 1u);
    EXPECT_FLOAT_EQ(Offset(), 0.0f);
}

TEST_F(CameraShakerTest, StopAllPutsTheCameraBackAtRestAndTimeScaleZeroFreezesTheShake) {
    rig->StartShake(1.0f, 2.0f, 0.0f);
    engine->RunFrames(10);
    EXPECT_GT(Offset(), 0.0f);
    Time::SetTimeScale(0);
    const glm::vec3 held = rig->transform()->localPosition();
    engine->RunFrames(5);
    EXPECT_EQ(rig->transform()->localPosition(), held);
    // The time scale is global, so it goes back to 1 once the frozen frames are checked. StopAll
    // then has to restore the pose at once, with no step in between.
    Time::SetTimeScale(1);
    rig->StopAll();
    EXPECT_TRUE(rig->Shakes().empty());
    EXPECT_FLOAT_EQ(Offset(), 0.0f);
    EXPECT_EQ(rig->transform()->localRotation(), glm::quat(1, 0, 0, 0));
}

}  // namespace
}  // namespace eng
