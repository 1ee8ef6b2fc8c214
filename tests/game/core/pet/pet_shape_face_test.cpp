// The blend-shape face (the pig's model): RandomEye blinks the eyes' closed
// shape and is held while the pet sleeps; PlayerExpression fades the mouth's
// expression shapes in from animation events and out on the pet's events.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/render/mesh_renderer.h"
#include "engine/rig/eye_blink.h"
#include "game/core/pet/player_express_control.h"
#include "game/core/pet/player_expression.h"
#include "game/core/pet/random_eye.h"
#include "scenes/pet_model.h"
#include "tests/game/core/pet/pet_yard_fixture.h"

namespace {

constexpr int kClosedEyes = 7;  // the pig's closed-eyes shape
constexpr int kAngry = 2, kHappy = 4;

class PetShapeFaceTest : public PetYardTest {
protected:
    void SetUp() override {
        PetYardTest::SetUp();
        Build(PlayerType::Pig);
        express = pet->GetComponent<PlayerExpression>();
        ASSERT_NE(express, nullptr);
        ASSERT_NE(express->MeshRender.get(), nullptr);
    }
    float Eyes() const { return pet->BlendShapes->GetBlendShapeWeight(kClosedEyes); }
    float Mouth(int shape) const { return express->MeshRender->GetBlendShapeWeight(shape); }
    // The lowest and highest eye weight seen over `seconds`.
    std::pair<float, float> EyeRange(float seconds) {
        float lo = 1000, hi = -1;
        const double end = eng::Time::time() + seconds;
        while (eng::Time::time() < end) {
            engine->Step();
            lo = std::min(lo, Eyes());
            hi = std::max(hi, Eyes());
        }
        return {lo, hi};
    }

    PlayerExpression* express = nullptr;
};

TEST_F(PetShapeFaceTest, TheModelCarriesItsOwnBlinkAndExpressionsInPlaceOfTheRandomiser) {
    auto* eyes = pet->GetComponent<RandomEye>();
    ASSERT_NE(eyes, nullptr);
    EXPECT_EQ(pet->EyeSet.get(), eyes);
    EXPECT_EQ(eyes->BlendShapes.get(), pet->BlendShapes.get());
    EXPECT_EQ(eyes->CurrentEyeIndex, kClosedEyes);
    EXPECT_EQ(express->playerControl.get(), pet);
    EXPECT_EQ(pet->GetComponent<eng::EyeBlinkRandomizer>(), nullptr);
    EXPECT_EQ(pet->GetComponent<PlayerExpressControl>(), nullptr);
}

TEST_F(PetShapeFaceTest, EyesBlinkEveryFewSecondsAndStayShutWhileThePetSleeps) {
    auto [lo, hi] = EyeRange(5.5f);
    EXPECT_FLOAT_EQ(lo, 0.0f);
    EXPECT_FLOAT_EQ(hi, 100.0f) << "a blink shuts the eyes fully";

    pet->EnterSleep();
    std::tie(lo, hi) = EyeRange(9.0f);
    EXPECT_FLOAT_EQ(lo, 100.0f) << "no blink opens the sleeping pet's eyes";

    pet->ExitSleep();
    EXPECT_FLOAT_EQ(Eyes(), 0.0f);
    std::tie(lo, hi) = EyeRange(5.5f);
    EXPECT_FLOAT_EQ(hi, 100.0f) << "blinking resumes when the eyes open";
}

TEST_F(PetShapeFaceTest, ExpressionsFadeInToTheirTargetAndOutOnThePetsEvents) {
    const float fade = express->expressTime[kHappy];
    express->ExpressionCall(kHappy);
    engine->RunSeconds(fade / 2);
    EXPECT_NEAR(Mouth(kHappy), 50, 10);
    engine->RunSeconds(fade);
    EXPECT_FLOAT_EQ(Mouth(kHappy), 100.0f);
    express->ExpressionCall(kHappy);  // already at 100 and not fading: nothing
    EXPECT_FALSE(express->IsExpressionState);

    // Codes 1 and 3 of ListenCall leave it; 0 (the pet begins to listen) fades it out.
    pet->ListenCall.Invoke(pet, 1);
    pet->ListenCall.Invoke(pet, 3);
    EXPECT_FALSE(express->IsClose);
    pet->ListenCall.Invoke(pet, 0);
    engine->RunSeconds(fade / 2);
    EXPECT_NEAR(Mouth(kHappy), 50, 10);
    engine->RunSeconds(fade);
    EXPECT_FLOAT_EQ(Mouth(kHappy), 0.0f);

    // A second shape while the first fades in: the first fades out from where it was.
    express->ExpressionCall(kHappy);
    engine->RunSeconds(fade / 2);
    const float reached = Mouth(kHappy);
    express->ExpressionCall(kAngry);
    EXPECT_TRUE(express->IsClose);
    EXPECT_EQ(express->RenderClose, kHappy);
    EXPECT_FLOAT_EQ(Mouth(kAngry), 0.0f);
    engine->Step();
    EXPECT_LT(Mouth(kHappy), reached);
    EXPECT_GT(Mouth(kAngry), 0.0f);
    engine->RunSeconds(fade * 1.5f);
    EXPECT_FLOAT_EQ(Mouth(kHappy), 0.0f);
    EXPECT_FLOAT_EQ(Mouth(kAngry), 100.0f);
}

TEST_F(PetShapeFaceTest, AHeadTouchPlaysTheHappyFaceFromItsClipAndTakesItBackAtTheEnd) {
    float peak = 0;
    Tap(ScreenOf("Head", {0, 0.3f, -0.2f}));
    ASSERT_TRUE(engine->RunUntil(
        [&] {
            peak = std::max(peak, Mouth(kHappy));
            return InState("touchHead");
        },
        120));
    ASSERT_TRUE(engine->RunUntil(
        [&] {
            peak = std::max(peak, Mouth(kHappy));
            return !InState("touchHead");
        },
        300));
    EXPECT_FLOAT_EQ(peak, 100.0f);
    engine->RunSeconds(express->expressTime[kHappy] + 0.1f);
    EXPECT_FLOAT_EQ(Mouth(kHappy), 0.0f);
}

// Every room's model of the kind is built with the face (the kitchen's
// food-following eyes belong to the randomiser and are left out).
TEST_F(PetShapeFaceTest, EveryRoomsModelCarriesTheBlendShapeFace) {
    for (Room room : {Room::KitchenRoom, Room::LivingRoom, Room::BedRoom, Room::BathRoom}) {
        eng::GameObject* root = nullptr;
        eng::BuildBatch([&] { root = BuildPetModel(PlayerType::Pig, room); });
        ASSERT_NE(root, nullptr);
        auto* model = root->GetComponentInChildren<PlayerAniController>(true);
        ASSERT_NE(model, nullptr);
        EXPECT_NE(model->EyeSet.get(), nullptr) << static_cast<int>(room);
        EXPECT_NE(model->GetComponent<PlayerExpression>(), nullptr) << static_cast<int>(room);
    }
}

}  // namespace
