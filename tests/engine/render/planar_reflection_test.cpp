// Planar reflections: the maths of the mirrored view and a render of a
// mirrored scene into a texture.
#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/planar_reflection.h"
#include "engine/render/render_texture.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

void ExpectNear(glm::vec3 a, glm::vec3 b) {
    EXPECT_NEAR(a.x, b.x, 1e-4f);
    EXPECT_NEAR(a.y, b.y, 1e-4f);
    EXPECT_NEAR(a.z, b.z, 1e-4f);
}

TEST(PlanarReflection, ReflectionMatrixMirrorsPointsInThePlane) {
    struct Case {
        glm::vec3 point, normal, in, out;
    };
    const Case cases[] = {
        {{0, 0, 0}, {0, 1, 0}, {1, 2, 3}, {1, -2, 3}},
        {{0, 0, 4}, {0, 0, -1}, {1, 2, 3}, {1, 2, 5}},
        {{2, 0, 0}, {1, 0, 0}, {5, 1, 1}, {-1, 1, 1}},
        {{0, 0, 0}, glm::normalize(glm::vec3(1, 1, 0)), {1, 1, 0}, {-1, -1, 0}},
    };
    for (const Case& c : cases) {
        const glm::mat4 m = ReflectionMatrix(PlaneThrough(c.point, c.normal));
        ExpectNear(glm::vec3(m * glm::vec4(c.in, 1)), c.out);
        ExpectNear(glm::vec3(m * m * glm::vec4(c.in, 1)), c.in);
    }
}

TEST(PlanarReflection, CameraSpacePlaneAndObliqueNearPlane) {
    // A camera at the origin looking down -z (GL camera space is the world here).
    const glm::mat4 view(1.0f);
    const glm::vec4 plane = CameraSpacePlane(view, {0, 0, -3}, {0, 0, 1}, 1.0f, 0.5f);
    EXPECT_EQ(plane, glm::vec4(0, 0, 1, 2.5f));
    EXPECT_EQ(CameraSpacePlane(view, {0, 0, -3}, {0, 0, 1}, -1.0f, 0.0f), glm::vec4(0, 0, -1, -3));

    Camera cam;
    cam.nearClipPlane = 0.3f;
    const glm::mat4 p = ObliqueProjection(cam.projectionMatrix(), plane);
    // A point on the clip plane lands on the near plane of clip space (z = -w).
    const glm::vec4 c = p * glm::vec4(0.2f, -0.1f, -2.5f, 1);
    EXPECT_NEAR(c.z / c.w, -1.0f, 1e-4f);
    EXPECT_EQ(cam.CalculateObliqueMatrix(plane), p);
}

class PlanarReflectionRender : public EngineTest {
protected:
    GameObject* Cube(glm::vec3 pos, Color color) {
        GameObject* go = CreatePrimitive(PrimitiveType::Cube, "Cube");
        go->transform()->SetPosition(pos);
        auto* r = go->GetComponent<MeshRenderer>();
        r->SetSharedMaterial(Material::Create(color));
        r->material()->shader = "Unlit/Color";
        return go;
    }
    // Pixels of the colour in the left and right halves of the texture.
    std::pair<int, int> Count(const RenderTexture& tex, Rgba want) const {
        int left = 0, right = 0;
        for (int y = 0; y < tex.height(); ++y)
            for (int x = 0; x < tex.width(); ++x)
                if (tex.GetPixel(x, y) == want) (x < tex.width() / 2 ? left : right)++;
        return {left, right};
    }
};

// A mirror in the plane z = 0 facing a viewer at z = -5: a red cube in front
// of it shows mirrored on the same side; a blue cube behind it never shows.
TEST_F(PlanarReflectionRender, TheTextureShowsTheRoomMirroredAndNothingBehindTheMirror) {
    GameObject* viewerGo = GameObject::Create("Viewer");
    viewerGo->transform()->SetPosition({0, 0, -5});
    Camera* viewer = viewerGo->AddComponent<Camera>();

    GameObject* mirrorGo = GameObject::Create("MirrorCamera");
    Camera* reflection = mirrorGo->AddComponent<Camera>();
    reflection->SetEnabled(false);
    reflection->clearFlags = CameraClearFlags::SolidColor;
    reflection->backgroundColor = Color(0, 0, 0, 1);
    reflection->targetTexture = RenderTexture::Create(64, 64);
    reflection->cullingMask = 1 << 3;

    Cube({-1, 0, -2}, Color::red);
    Cube({1, 0, 3}, Color::blue);
    engine->Step();

    RenderPlanarReflection(*viewer, *reflection, {.point = {0, 0, 0}, .normal = {0, 0, -1}, .farClipPlane = 50});
    const auto [redLeft, redRight] = Count(*reflection->targetTexture, Rgba{255, 0, 0, 255});
    const auto [blueLeft, blueRight] = Count(*reflection->targetTexture, Rgba{0, 0, 255, 255});
    EXPECT_GT(redLeft, 20);
    EXPECT_EQ(redRight, 0);
    EXPECT_EQ(blueLeft + blueRight, 0);
    // The camera's own settings come back; the culling switch is off again.
    EXPECT_EQ(reflection->cullingMask, 1 << 3);
    EXPECT_EQ(reflection->farClipPlane, 1000.0f);
    EXPECT_EQ(mirrorGo->transform()->position(), glm::vec3(0));
    EXPECT_FALSE(Graphics::invertCulling);
}

}  // namespace
}  // namespace eng
