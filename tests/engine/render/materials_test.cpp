/*
 * Checks that a registered path yields one shared material, that a mesh renderer holds a list of
 * materials, and that a tint property changes the drawn colour only under a particle shader.
 */
#include <gtest/gtest.h>

#include "engine/core/game_object.h"
#include "engine/render/materials.h"
#include "engine/render/mesh_renderer.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

// The factory passes only a colour; the name expected below, Eye_Blue, is the path's last segment.
PG_MATERIAL("test/Eye/Eye_Blue", [] { return Material::Create(Color::blue); });

using MaterialsTest = EngineTest;

TEST_F(MaterialsTest, OneSharedMaterialPerPathAndNoneForAnUnknownPath) {
    MaterialPtr a = Materials::Load("test/Eye/Eye_Blue");
    ASSERT_NE(a, nullptr);
    EXPECT_EQ(a->name, "Eye_Blue");
    EXPECT_EQ(a->color, Color::blue);
    EXPECT_EQ(Materials::Load("test/Eye/Eye_Blue"), a);
    EXPECT_EQ(Materials::Load("test/Eye/Missing"), nullptr);
    // Asked twice so that a first miss cannot leave behind something a repeat would return.
    EXPECT_EQ(Materials::Load("test/Eye/Missing"), nullptr);
}

TEST_F(MaterialsTest, RendererKeepsEveryMaterialSlot) {
    auto* r = GameObject::Create("Eyes")->AddComponent<MeshRenderer>();
    MaterialPtr body = Material::Create(Color::white), eye = Materials::Load("test/Eye/Eye_Blue");
    r->SetSharedMaterials({body, eye});
    ASSERT_EQ(r->sharedMaterials().size(), 2u);
    EXPECT_EQ(r->sharedMaterial(), body);
    EXPECT_EQ(r->sharedMaterials()[1], eye);
    // A null entry still takes a slot: the size is 1, not 0, and sharedMaterial() gives that null
    // first entry.
    r->SetSharedMaterials({nullptr});
    EXPECT_EQ(r->sharedMaterials().size(), 1u);
    EXPECT_EQ(r->sharedMaterial(), nullptr);
}

TEST_F(MaterialsTest, AParticleShadersTintIsItsDrawnColour) {
    Material particles("Particles/Alpha Blended");
    particles.SetColor("_TintColor", Color::red);
    EXPECT_EQ(particles.color, Color::red);
    EXPECT_EQ(particles.GetColor("_TintColor"), Color::red);
    Material standard;
    standard.SetColor("_TintColor", Color::red);
    EXPECT_EQ(standard.color, Color::white) << "other shaders keep it as a property of its own";
    EXPECT_EQ(standard.GetColor("_TintColor"), Color::red);
}

}  // namespace
}  // namespace eng
