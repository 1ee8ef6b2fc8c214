/*
 * Drives a face mesh's blend shapes through the eye component and reads the weights back from the
 * renderer. Custom shapes are picked by name, and choosing one clears the one before. The random
 * mode changes the choice as frames run, until it is switched off and a manual choice holds.
 */
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/app/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_renderer.h"
#include "engine/rig/eye_blink.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

class EyeShapesTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("Face");
        face = go->AddComponent<SkinnedMeshRenderer>();
        auto mesh = Mesh::CreatePrimitive(PrimitiveType::Sphere);
        // The order here fixes the indices used throughout: Blink is 0, Smile 1 and Sad 2.
        for (const char* n : {"Blink", "Smile", "Sad"}) mesh->AddScaleBlendShape(n, glm::vec3(1, 0.5f, 1));
        face->SetSharedMesh(mesh);
        eyes = go->AddComponent<EyeBlinkRandomizer>();
        eyes->face = face;
        eyes->blinkShape = 0;
        // Each entry is a name, a blend shape index and an optional weight: Smile reaches 100 by
        // default, Sad stops at 80, and index -1 shows nothing.
        eyes->customShapes = {{"None", -1}, {"Smile", 1}, {"Sad", 2, 80}};
        eyes->SetBlinkEnabled(false);
    }
    SkinnedMeshRenderer* face = nullptr;
    EyeBlinkRandomizer* eyes = nullptr;
};

TEST_F(EyeShapesTest, ShowsOneNamedShapeAtATime) {
    eyes->ShowCustomShape("Smile");
    EXPECT_EQ(face->GetBlendShapeWeight(1), 100);
    eyes->ShowCustomShape("Sad");
    EXPECT_EQ(face->GetBlendShapeWeight(1), 0);
    EXPECT_EQ(face->GetBlendShapeWeight(2), 80);
    eyes->ShowCustomShape("None");
    EXPECT_EQ(face->GetBlendShapeWeight(2), 0);
    EXPECT_EQ(eyes->customShape(), "None");
    // An unknown name shows no shape at all.
    eyes->ShowCustomShape("Smile");
    // Smile is up at this point, so the unknown name has a weight to clear.
    eyes->ShowCustomShape("Wink");
    EXPECT_EQ(face->GetBlendShapeWeight(1), 0);
    EXPECT_EQ(eyes->customShape(), "");
}

TEST_F(EyeShapesTest, RandomShapesChangeTheFaceUntilSwitchedOff) {
    eyes->SetRandomShapesEnabled(true);
    std::set<std::string> seen;
    for (int i = 0; i < 600; ++i) {
        engine->Step();
        seen.insert(eyes->customShape());
    }
    EXPECT_GE(seen.size(), 2u);
    eyes->SetRandomShapesEnabled(false);
    eyes->ShowCustomShape("Smile");
    // Three seconds of frames give a random pick the time to replace Smile if the mode were still
    // running.
    engine->RunSeconds(3);
    EXPECT_EQ(eyes->customShape(), "Smile");
    // The blink stays off through all of it.
    EXPECT_EQ(face->GetBlendShapeWeight(0), 0);
}

}  // namespace
}  // namespace eng
