#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/render/canvas2d.h"
#include "engine/render/line_renderer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/render_system.h"
#include "engine/render/render_texture.h"
#include "engine/render/sprite_renderer.h"
#include "engine/res/resources.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

class RenderTest : public EngineTest {
protected:
    Camera* MakeCamera(bool ortho, glm::vec3 pos = {0, 0, -10}, glm::vec3 euler = {0, 0, 0}) {
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform()->SetPosition(pos);
        go->transform()->SetEulerAngles(euler);
        Camera* cam = go->AddComponent<Camera>();
        cam->orthographic = ortho;
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->backgroundColor = Color(0, 0, 1, 1);
        return cam;
    }
    // An unlit mesh quad (1x1, facing -z) of one colour.
    MeshRenderer* MakeQuad(glm::vec3 pos, Color color, const char* name = "Quad") {
        GameObject* go = CreatePrimitive(PrimitiveType::Quad, name);
        go->transform()->SetPosition(pos);
        auto* r = go->GetComponent<MeshRenderer>();
        r->SetSharedMaterial(Material::Create(color));
        r->material()->shader = "Unlit/Color";
        return r;
    }
    Canvas2D& Render() {
        RenderSystem* rs = RenderSystem::Get();
        rs->RenderFrame();
        return rs->frame();
    }
};

void ExpectColor(const Canvas2D& c, int x, int y, Rgba want, int tolerance = 1) {
    const Rgba got = c.GetPixel(x, y);
    SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y << " is " << int(got.r) << "," << int(got.g) << ","
                                    << int(got.b) << "," << int(got.a));
    EXPECT_NEAR(got.r, want.r, tolerance);
    EXPECT_NEAR(got.g, want.g, tolerance);
    EXPECT_NEAR(got.b, want.b, tolerance);
    EXPECT_NEAR(got.a, want.a, tolerance);
}

void ExpectNear(glm::vec3 a, glm::vec3 b, float tol) {
    EXPECT_NEAR(a.x, b.x, tol);
    EXPECT_NEAR(a.y, b.y, tol);
    EXPECT_NEAR(a.z, b.z, tol);
}

struct CameraCase {
    const char* name;
    bool ortho;
    glm::vec3 pos, euler;
    // A world point and where it shows: pixels (y up) and distance.
    glm::vec3 world, screen;
};

TEST_F(RenderTest, WorldToScreenAndBackAndRaysThroughScreenPoints) {
    // 540x960 portrait screen; ortho size 5 makes 96 pixels per unit.
    const CameraCase cases[] = {
        {"ortho centre", true, {0, 0, -10}, {0, 0, 0}, {0, 0, 0}, {270, 480, 10}},
        {"ortho corner", true, {0, 0, -10}, {0, 0, 0}, {2.8125f, 5, 3}, {540, 960, 13}},
        {"ortho moved", true, {1, 2, -10}, {0, 0, 0}, {0, 0, 0}, {174, 288, 10}},
        {"perspective centre", false, {0, 0, -10}, {0, 0, 0}, {0, 0, 5}, {270, 480, 15}},
        // fov 60: the top edge at distance d is d * tan(30 deg) above the axis.
        {"perspective top", false, {0, 0, -10}, {0, 0, 0}, {0, 10 * std::tan(glm::radians(30.0f)), 0}, {270, 960, 10}},
        {"perspective turned", false, {0, 0, 0}, {0, 90, 0}, {4, 0, 0}, {270, 480, 4}},
    };
    for (const CameraCase& c : cases) {
        SCOPED_TRACE(c.name);
        Camera* cam = MakeCamera(c.ortho, c.pos, c.euler);
        const glm::vec3 s = cam->WorldToScreenPoint(c.world);
        ExpectNear(s, c.screen, 0.05f);
        ExpectNear(cam->ScreenToWorldPoint(s), c.world, 1e-3f);
        // A few more points round trip.
        for (glm::vec3 p : {glm::vec3(0.7f, -1.3f, 2.0f), glm::vec3(-2, 3, 8)}) {
            const glm::vec3 world = cam->transform()->TransformPoint(p + glm::vec3(0, 0, 4));
            ExpectNear(cam->ScreenToWorldPoint(cam->WorldToScreenPoint(world)), world, 1e-3f);
        }
        const glm::vec3 vp = cam->ScreenToViewportPoint(s);
        ExpectNear(cam->ViewportToWorldPoint(vp), c.world, 1e-3f);
        // The many-point form gives the very same floats.
        const std::vector<glm::vec3> many{c.world, c.world * 0.37f + glm::vec3(0.1f, -2, 7), {-3, 1e-3f, -20}};
        const std::vector<glm::vec3> viewport = cam->WorldToViewportPoints(many);
        ASSERT_EQ(viewport.size(), many.size());
        for (std::size_t k = 0; k < many.size(); ++k) EXPECT_EQ(viewport[k], cam->WorldToViewportPoint(many[k]));

        // The ray through the point's screen position passes through the point.
        const Ray ray = cam->ScreenPointToRay(glm::vec2(s));
        EXPECT_NEAR(glm::length(ray.direction), 1.0f, 1e-5f);
        const glm::vec3 toPoint = c.world - ray.origin;
        const glm::vec3 offLine = toPoint - ray.direction * glm::dot(toPoint, ray.direction);
        EXPECT_LT(glm::length(offLine), 1e-3f);
        EXPECT_GT(glm::dot(toPoint, ray.direction), 0.0f);
        // It starts on the near plane.
        EXPECT_NEAR(glm::dot(ray.origin - cam->transform()->position(), cam->transform()->forward()),
                    cam->nearClipPlane, 1e-3f);
        if (c.ortho) ExpectNear(ray.direction, cam->transform()->forward(), 1e-5f);
        Destroy(cam->gameObject());
        engine->Step();
    }
}

TEST_F(RenderTest, ObliqueProjectionPutsTheClipPlaneAtTheNearPlane) {
    Camera* cam = MakeCamera(false, {0, 0, 0});
    // Camera space looks down -z: the plane z = -3 facing the camera, tilted a little.
    const glm::vec3 n = glm::normalize(glm::vec3(0.2f, 0.1f, -1.0f));
    const glm::vec3 onPlane(0, 0, -3);
    const glm::vec4 clip(n, -glm::dot(n, onPlane));
    const glm::mat4 p = cam->CalculateObliqueMatrix(clip);
    const glm::vec3 u = glm::normalize(glm::cross(n, glm::vec3(0, 1, 0))), v = glm::cross(n, u);
    for (glm::vec3 q : {onPlane, onPlane + u * 0.5f, onPlane + v * 0.7f - u * 0.3f}) {
        const glm::vec4 c = p * glm::vec4(q, 1.0f);
        EXPECT_NEAR(c.z / c.w, -1.0f, 1e-4f);
    }
    // Points beyond the plane are in front of the new near plane.
    const glm::vec4 beyond = p * glm::vec4(0, 0, -5, 1);
    EXPECT_GT(beyond.z / beyond.w, -1.0f);
}

TEST_F(RenderTest, ScreenshotOfSmallSceneHasExpectedColours) {
    MakeCamera(true);
    GameObject* spriteGo = GameObject::Create("Sprite");
    spriteGo->transform()->SetPosition({-1.5f, 2, 0});
    auto* sr = spriteGo->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Placeholder("block", glm::vec4(1, 1, 1, 1));
    sr->size = {2, 2};
    sr->color = Color::red;
    GameObject* box = CreatePrimitive(PrimitiveType::Cube, "Box");
    box->transform()->SetPosition({1.5f, -2, 0});
    box->transform()->SetLocalScale({2, 2, 2});
    auto* mr = box->GetComponent<MeshRenderer>();
    mr->material()->color = Color::green;
    mr->material()->shader = "Unlit/Color";
    engine->Step();

    const std::string path = testing::TempDir() + "render_test_shot.png";
    ASSERT_TRUE(Render().WritePng(path));
    TexturePtr shot = Texture2D::Load(path);
    ASSERT_TRUE(shot);
    ASSERT_EQ(shot->width(), 540);
    ASSERT_EQ(shot->height(), 960);
    auto expect = [&](int x, int y, Rgba want) {
        const Rgba got = shot->GetPixel(x, y);
        SCOPED_TRACE(testing::Message() << "pixel " << x << "," << y);
        EXPECT_EQ(got, want) << int(got.r) << "," << int(got.g) << "," << int(got.b) << "," << int(got.a);
    };
    // 96 pixels per unit about the centre (270, 480); canvas rows run down.
    expect(5, 5, {0, 0, 255, 255});        // background
    expect(126, 288, {255, 0, 0, 255});    // sprite centre
    expect(126 - 90, 288, {255, 0, 0, 255});
    expect(126 - 100, 288, {0, 0, 255, 255});  // just left of the sprite
    expect(414, 672, {0, 255, 0, 255});    // box centre
    expect(414 + 100, 672, {0, 0, 255, 255});
}

// Which of several sprites over one pixel shows: the highest sorting layer,
// then the highest order, then the nearest, then the last added. Layers and
// orders below zero, depths on both sides of the clip range's middle and equal
// depths each take part.
TEST_F(RenderTest, DrawOrderIsLayerThenOrderThenNearestThenLastAdded) {
    struct Piece {
        const char* layer;
        int order;
        float z;  // 10 + z from the camera; far past 500 the clip depth is positive
    };
    struct Case {
        const char* name;
        std::vector<Piece> pieces;
        int shown;  // index of the piece on top
    };
    const std::vector<Case> cases = {
        {"layer beats order", {{"Front", -5, 0}, {"Back", 9, 0}, {"Default", 3, 0}}, 0},
        {"below-zero orders", {{"Default", -1, 0}, {"Default", -7, 0}, {"Default", -3, 0}}, 0},
        {"nearer on top", {{"Default", 0, 700}, {"Default", 0, -5}, {"Default", 0, 200}}, 1},
        {"both depth signs", {{"Default", 0, -8}, {"Default", 0, 900}}, 0},
        {"equal depth: last added", {{"Default", 0, 3}, {"Default", 0, 3}, {"Default", 0, 3}}, 2},
        {"layer below zero", {{"Back", 0, -9}, {"Default", 0, 800}}, 1},
    };
    const Color colours[] = {Color::red, Color::green, Color(1, 1, 0, 1)};
    SortingLayers::Define({"Back", "Default", "Front"});
    MakeCamera(true)->farClipPlane = 1000;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<GameObject*> made;
        for (std::size_t i = 0; i < c.pieces.size(); ++i) {
            GameObject* go = GameObject::Create("Piece");
            go->transform()->SetPosition({0, 0, c.pieces[i].z});
            auto* sr = go->AddComponent<SpriteRenderer>();
            sr->sprite = Sprite::Placeholder("block", glm::vec4(1, 1, 1, 1));
            sr->size = {1, 1};
            sr->color = colours[i];
            sr->sortingLayerName = c.pieces[i].layer;
            sr->sortingOrder = c.pieces[i].order;
            made.push_back(go);
        }
        engine->Step();
        const Color32 want(colours[c.shown]);
        ExpectColor(Render(), 270, 480, {want.r, want.g, want.b, want.a}, 0);
        for (GameObject* go : made) Destroy(go);
        engine->Step();
    }
}

TEST_F(RenderTest, NearerQuadCoversFartherOneAndBackFacesAreCulled) {
    for (bool ortho : {true, false}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        Camera* cam = MakeCamera(ortho);
        // The nearer quad is made first, so only depth can put it in front.
        MeshRenderer* near = MakeQuad({0, 0, -1}, Color::red, "Near");
        MeshRenderer* far = MakeQuad({0.25f, 0, 0}, Color::green, "Far");
        engine->Step();
        Canvas2D& c = Render();
        const glm::vec3 mid = cam->WorldToScreenPoint({0.1f, 0, -0.5f});
        const int x = static_cast<int>(mid.x), y = c.Height() - static_cast<int>(mid.y);
        ExpectColor(c, x, y, {255, 0, 0, 255});

        // Turned away from the camera, the nearer quad is not drawn at all.
        near->transform()->SetEulerAngles({0, 180, 0});
        ExpectColor(Render(), x, y, {0, 255, 0, 255});
        // Drawing mirrored views swaps the faces that count as front.
        Graphics::invertCulling = true;
        ExpectColor(Render(), x, y, {255, 0, 0, 255});
        Graphics::invertCulling = false;

        Destroy(cam->gameObject());
        Destroy(near->gameObject());
        Destroy(far->gameObject());
        engine->Step();
    }
}

TEST_F(RenderTest, ATexturedLineStretchesItsTextureAlongTheLineTintedByTheMaterial) {
    for (bool ortho : {true, false}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        Camera* cam = MakeCamera(ortho);
        GameObject* go = GameObject::Create("Line");
        auto* line = go->AddComponent<LineRenderer>();
        const glm::vec3 ends[2] = {{-2, 0, 0}, {2, 0, 0}};
        line->SetPositions(ends);
        line->SetWidth(1, 1);
        const std::uint8_t redGreen[] = {255, 0, 0, 255, 0, 255, 0, 255};
        MaterialPtr material = Material::Create(Color(1, 0.5f, 1, 1));
        material->shader = "Sprites/Default";
        material->mainTexture = Texture2D::Create(2, 1, redGreen);
        line->SetSharedMaterial(material);
        engine->Step();
        Canvas2D& c = Render();
        auto at = [&](glm::vec3 world) {
            const glm::vec3 p = cam->WorldToScreenPoint(world);
            return glm::ivec2(static_cast<int>(p.x), c.Height() - static_cast<int>(p.y));
        };
        const glm::ivec2 left = at({-1, 0, 0}), right = at({1, 0, 0}), above = at({1, 0.8f, 0});
        ExpectColor(c, left.x, left.y, {255, 0, 0, 255});
        ExpectColor(c, right.x, right.y, {0, 128, 0, 255});
        ExpectColor(c, above.x, above.y, {0, 0, 255, 255});
        Destroy(cam->gameObject());
        Destroy(go);
        engine->Step();
    }
}

// Counts the visibility calls it gets.
class VisibilityProbe : public Component {
public:
    int shown = 0, hidden = 0;
    void OnBecameVisible() override { ++shown; }
    void OnBecameInvisible() override { ++hidden; }
};

TEST_F(RenderTest, RenderersHearWhenTheyEnterAndLeaveEveryCamerasView) {
    MakeCamera(true);
    GameObject* go = GameObject::Create("Thing");
    auto* sr = go->AddComponent<SpriteRenderer>();
    sr->sprite = Sprite::Placeholder("thing", glm::vec4(1));
    auto* probe = go->AddComponent<VisibilityProbe>();
    engine->Step();
    EXPECT_TRUE(sr->isVisible());
    EXPECT_EQ(probe->shown, 1);

    go->transform()->SetPosition({100, 0, 0});
    engine->Step();
    EXPECT_FALSE(sr->isVisible());
    EXPECT_EQ(probe->hidden, 1);

    go->transform()->SetPosition({0, 0, 0});
    engine->Step();
    sr->SetEnabled(false);  // a disabled renderer is seen by no one
    engine->Step();
    EXPECT_EQ(probe->shown, 2);
    EXPECT_EQ(probe->hidden, 2);
    engine->Step();
    EXPECT_EQ(probe->hidden, 2);
}

TEST_F(RenderTest, CameraRendersIntoItsTextureOnDemand) {
    Camera* cam = MakeCamera(true);
    cam->SetEnabled(false);
    cam->backgroundColor = Color(1, 1, 0, 1);
    cam->targetTexture = RenderTexture::Create(64, 32);
    MakeQuad({0, 0, 0}, Color::red);
    engine->Step();
    // Disabled: nothing drawn until asked.
    EXPECT_EQ(cam->targetTexture->GetPixel(32, 16), (Rgba{0, 0, 0, 0}));
    EXPECT_EQ(Camera::main(), nullptr);
    const TexturePtr view = cam->targetTexture->texture();
    cam->Render();
    // 64x32 with ortho size 5: 3.2 pixels per unit; the 1-unit quad sits in the middle.
    EXPECT_EQ(cam->targetTexture->GetPixel(32, 16), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(cam->targetTexture->GetPixel(2, 2), (Rgba{255, 255, 0, 255}));
    // Materials and widgets see the new image through the same texture.
    EXPECT_EQ(view->GetPixel(32, 16), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(cam->targetTexture->ReadPixels().size(), 64u * 32u);
}

// Through a scissor a camera touches only its rectangle, and there every
// pixel is what the whole render gives, faces reaching in from outside too.
TEST_F(RenderTest, AScissoredCameraDrawsOnlyItsRectangleAndTheSamePixelsThere) {
    Camera* cam = MakeCamera(false, {0, 0, -4});
    cam->SetEnabled(false);
    cam->targetTexture = RenderTexture::Create(64, 48);
    cam->SetAspect(64.0f / 48.0f);
    MakeQuad({0, 0, 0}, Color::red);
    MakeQuad({0.9f, 0.6f, 0.5f}, Color::green)->transform()->SetLocalScale({1.5f, 0.4f, 1});  // across the right edge
    MakeQuad({-1.1f, -0.8f, 1}, Color::white);  // wholly outside, below left
    const Rgba stale{9, 9, 9, 255};
    const Rect cut{20, 14, 24, 18};  // pixels, y up
    auto inside = [&](int x, int row) {
        const int y = 47 - row;
        return x >= cut.x && x < cut.x + cut.width && y >= cut.y && y < cut.y + cut.height;
    };
    const TexturePtr picture = cam->targetTexture->texture();  // refreshed after each render
    for (const float alpha : {1.0f, 0.5f}) {
        SCOPED_TRACE(alpha);
        cam->backgroundColor = Color(0, 0, 1, alpha);
        cam->scissorRect.reset();
        cam->Render();
        const std::vector<Rgba> full = cam->targetTexture->ReadPixels();
        cam->targetTexture->canvas().Clear(stale);
        cam->scissorRect = cut;
        cam->Render();
        const std::vector<Rgba> cropped = cam->targetTexture->ReadPixels();
        int differing = 0, kept = 0;
        for (int row = 0; row < 48; ++row)
            for (int x = 0; x < 64; ++x) {
                const std::size_t k = static_cast<std::size_t>(row) * 64 + x;
                if (inside(x, row)) differing += !(cropped[k] == full[k]);
                else kept += cropped[k] == stale;
            }
        EXPECT_EQ(differing, 0);
        // A see-through background clears the whole picture, as without one.
        EXPECT_EQ(kept, alpha == 1.0f ? 64 * 48 - 24 * 18 : 0);
        EXPECT_EQ(picture->GetPixels32(), cropped);
    }
    // The middle face and the one reaching in from outside both show in it.
    cam->backgroundColor = Color(0, 0, 1, 1);
    cam->Render();
    int red = 0, green = 0;
    for (int row = 0; row < 48; ++row)
        for (int x = 0; x < 64; ++x) {
            const Rgba p = cam->targetTexture->GetPixel(x, row);
            red += inside(x, row) && p == Rgba{255, 0, 0, 255};
            green += inside(x, row) && p == Rgba{0, 255, 0, 255};
        }
    EXPECT_GT(red, 0);
    EXPECT_GT(green, 0);
}

TEST_F(RenderTest, ParticlesAreEmittedLiveTheirLifetimeAndStop) {
    GameObject* go = GameObject::Create("Sparks");
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->emissionRate = 10;
    ps->startLifetime = 1.0f;
    ps->startSpeed = 2.0f;
    ps->maxParticles = 8;
    engine->Step();
    EXPECT_TRUE(ps->isPlaying());
    engine->RunSeconds(0.5);
    EXPECT_NEAR(ps->particleCount(), 5, 1);
    ps->emissionRate = 100;
    engine->RunSeconds(1.0);
    EXPECT_EQ(ps->particleCount(), 8);  // capped
    std::vector<ParticleSystem::Particle> parts;
    ASSERT_EQ(ps->GetParticles(parts), 8);
    for (const auto& p : parts) {
        EXPECT_GT(p.remainingLifetime, 0.0f);
        EXPECT_LE(p.remainingLifetime, 1.0f);
        // Moving along the cone around +z at the start speed.
        EXPECT_GE(p.position.z, 0.0f);
        EXPECT_GT(p.velocity.z, 0.0f);
        EXPECT_NEAR(glm::length(p.velocity), 2.0f, 1e-4f);
    }
    ps->Stop();
    EXPECT_FALSE(ps->isPlaying());
    engine->RunSeconds(1.1);
    EXPECT_EQ(ps->particleCount(), 0);
    EXPECT_TRUE(ps->isStopped());
}

// A big face whose mean depth sorts it after the particles (the ground
// reaching back from under the camera) still lies behind them where they are.
TEST_F(RenderTest, ParticlesInFrontOfABigFaceSortedAfterThemStayInView) {
    Camera* cam = MakeCamera(false);
    MeshRenderer* ground = MakeQuad({0, -1, 90}, Color(0, 1, 0, 1), "Ground");
    ground->transform()->SetEulerAngles({90, 0, 0});
    ground->transform()->SetLocalScale({200, 200, 1});
    GameObject* go = GameObject::Create("Dirt");
    go->transform()->SetPosition({0, -0.6f, -4});
    auto* ps = go->AddComponent<ParticleSystem>();
    ps->startSpeed = 0.0f;
    ps->startSize = 0.4f;
    ps->startLifetime = 10.0f;
    ps->startColor = Color(1, 0, 0, 1);
    ps->emissionRate = 50.0f;
    engine->RunSeconds(0.2);
    ASSERT_GT(ps->particleCount(), 0);
    const Canvas2D& frame = Render();
    const glm::vec3 at = cam->WorldToScreenPoint(go->transform()->position());
    const int x = static_cast<int>(at.x), y = frame.Height() - 1 - static_cast<int>(at.y);
    ExpectColor(frame, x, frame.Height() - 2, {0, 255, 0, 255});  // the ground fills the lower screen
    ExpectColor(frame, x, y, {255, 0, 0, 255});
}

// The same for a line laid over the ground toward the horizon (a laser
// pointer's beam): with the depth test its near end stays in view.
TEST_F(RenderTest, ADepthTestedLineOverABigFaceSortedAfterItStaysInView) {
    Camera* cam = MakeCamera(false);
    MeshRenderer* ground = MakeQuad({0, -1, 90}, Color(0, 1, 0, 1), "Ground");
    ground->transform()->SetEulerAngles({90, 0, 0});
    ground->transform()->SetLocalScale({200, 200, 1});
    auto* line = GameObject::Create("Beam")->AddComponent<LineRenderer>();
    line->SetPositionCount(2);
    const glm::vec3 nearEnd{0, -0.8f, -5}, farEnd{0, -0.9f, 150};
    line->SetPosition(0, nearEnd);
    line->SetPosition(1, farEnd);
    line->SetWidth(0.3f, 0.3f);
    line->SetColors(Color(1, 0, 0, 1), Color(1, 0, 0, 1));
    line->depthTested = true;
    const Canvas2D& frame = Render();
    const glm::vec3 at = cam->WorldToScreenPoint(glm::mix(nearEnd, farEnd, 0.02f));
    const int x = static_cast<int>(at.x), y = frame.Height() - 1 - static_cast<int>(at.y);
    ExpectColor(frame, x, y, {255, 0, 0, 255});
}

TEST_F(RenderTest, SkinnedMeshAppliesWeightedBlendShapes) {
    auto mesh = Mesh::CreatePrimitive(PrimitiveType::Quad);
    mesh->AddScaleBlendShape("Closed", {1, 0.1f, 1});
    GameObject* go = GameObject::Create("Eye");
    auto* smr = go->AddComponent<SkinnedMeshRenderer>();
    smr->SetSharedMesh(mesh);
    smr->material()->shader = "Unlit/Color";
    Camera* cam = MakeCamera(true);
    engine->Step();
    ASSERT_EQ(smr->blendShapeCount(), 1);
    EXPECT_EQ(mesh->GetBlendShapeName(0), "Closed");
    EXPECT_EQ(mesh->GetBlendShapeIndex("Closed"), 0);
    // 0.4 units above the centre: inside the open quad, outside the closed one.
    const glm::vec3 s = cam->WorldToScreenPoint({0, 0.4f, 0});
    const int x = static_cast<int>(s.x), y = 960 - static_cast<int>(s.y);
    ExpectColor(Render(), x, y, {255, 255, 255, 255});
    smr->SetBlendShapeWeight(0, 100);
    EXPECT_EQ(smr->GetBlendShapeWeight(0), 100);
    ExpectColor(Render(), x, y, {0, 0, 255, 255});

    LogCapture log;
    smr->SetBlendShapeWeight(3, 50);  // no such shape: logged, nothing else
    EXPECT_TRUE(log.Contains("no blend shape 3"));
    EXPECT_EQ(smr->GetBlendShapeWeight(3), 0);
}

TEST_F(RenderTest, MissingTextureIsLoggedOnceAndAnsweredWithAPlaceholder) {
    LogCapture log;
    TexturePtr a = Resources::LoadTexture("Textures/no_such_face");
    TexturePtr b = Resources::LoadTexture("Textures/no_such_face.png");
    ASSERT_TRUE(a);
    EXPECT_EQ(a, b);
    EXPECT_EQ(log.Count("no_such_face"), 1);
    EXPECT_GT(a->width(), 8);
    EXPECT_EQ(a->GetPixel(a->width() / 2, 4).a, 255);
    EXPECT_FALSE(Resources::LoadText("no/such/text", 1024).has_value());
}

}  // namespace
}  // namespace eng
