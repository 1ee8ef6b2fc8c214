// The depth buffer of 3D passes: per-pixel depth interpolated across each
// triangle, overlapping and intersecting faces hidden per pixel whatever
// order they come in, and the 2D order left as it was.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <vector>

#include "engine/render/camera.h"
#include "engine/render/canvas2d.h"
#include "engine/render/internal/raster.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "tests/support/engine_fixture.h"

namespace eng {
namespace {

using raster::DepthBuffer;
using raster::VertexDepths;

constexpr Rgba kRed{255, 0, 0, 255}, kGreen{0, 255, 0, 255}, kBlue{0, 0, 255, 255};

Triangle Flat(PointF a, PointF b, PointF c, Rgba colour) { return {{{a, colour}, {b, colour}, {c, colour}}}; }

struct DepthCanvas {
    Canvas2D canvas{64, 64};
    DepthBuffer depth;
    DepthCanvas() {
        canvas.Clear({0, 0, 0, 255});
        depth.Prepare(64, 64);
    }
    void Draw(const Triangle& t, VertexDepths z) {
        const Triangle tris[1] = {t};
        const VertexDepths zs[1] = {z};
        canvas.FillTriangles(tris, zs, depth);
    }
};

// Depth is linear in screen space across the triangle: at every covered
// pixel centre it is the plane through the three vertices.
TEST(DepthBuffer, DepthIsInterpolatedAcrossTheTriangleAtPixelCentres) {
    DepthCanvas d;
    const PointF a{2, 3}, b{61, 9}, c{14, 60};
    const VertexDepths z{0.1f, 0.7f, -0.4f};
    d.Draw(Flat(a, b, c, kRed), z);
    // Barycentric weights of the pixel centre.
    const auto expected = [&](float px, float py) {
        const float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
        const float wb = ((px - a.x) * (c.y - a.y) - (py - a.y) * (c.x - a.x)) / area;
        const float wc = ((b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x)) / area;
        return z[0] * (1 - wb - wc) + z[1] * wb + z[2] * wc;
    };
    int covered = 0;
    for (int y = 0; y < 64; ++y)
        for (int x = 0; x < 64; ++x) {
            const bool drawn = d.canvas.GetPixel(x, y) == kRed;
            EXPECT_EQ(drawn, d.depth.At(x, y) != DepthBuffer::kFar) << x << "," << y;
            if (!drawn) continue;
            ++covered;
            EXPECT_NEAR(d.depth.At(x, y), expected(x + 0.5f, y + 0.5f), 1e-5f) << x << "," << y;
        }
    EXPECT_GT(covered, 1000);
}

// An opaque face over a far depth buffer colours exactly what it colours
// without one, gradients and rows wider than a few hundred pixels included,
// and a face wholly behind it then changes nothing.
TEST(DepthBuffer, OpaqueFacesColourAsWithoutDepthAndHideWhatIsBehind) {
    constexpr int kW = 620, kH = 40;
    const Triangle shaded{{{{-5, 2}, kRed}, {{610, 8}, kGreen}, {{30, 38}, kBlue}}};
    const Triangle flat = Flat({3, 35}, {600, 1}, {615, 39}, {200, 120, 40, 255});
    for (const Triangle& t : {shaded, flat}) {
        SCOPED_TRACE(&t == &shaded ? "shaded" : "flat");
        Canvas2D plain(kW, kH), tested(kW, kH);
        plain.Clear({0, 0, 0, 255});
        tested.Clear({0, 0, 0, 255});
        DepthBuffer depth;
        depth.Prepare(kW, kH);
        const Triangle one[1] = {t};
        const VertexDepths front[1] = {{0.2f, -0.3f, 0.5f}};
        plain.FillTriangles(one);
        tested.FillTriangles(one, front, depth);
        ASSERT_EQ(plain.ReadPixels(), tested.ReadPixels());
        const std::vector<std::uint8_t> before = tested.ReadPixels();
        const Triangle behind[1] = {Flat({-10, -10}, {kW + 10.0f, -10}, {kW / 2.0f, kH + 10.0f}, kBlue)};
        const VertexDepths far[1] = {{0.9f, 0.9f, 0.9f}};
        tested.FillTriangles(behind, far, depth);
        const std::vector<std::uint8_t> after = tested.ReadPixels();
        int uncovered = 0;
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                if (depth.At(x, y) == 0.9f) {
                    ++uncovered;
                    continue;
                }
                const std::size_t i = (static_cast<std::size_t>(y) * kW + x) * 4;
                ASSERT_TRUE(std::equal(before.begin() + i, before.begin() + i + 4, after.begin() + i))
                    << x << "," << y;
            }
        EXPECT_GT(uncovered, 0);
    }
}

// Rows wider than the test works on at once: a slope through a flat face
// splits where their depths cross, in either order, every pixel right.
TEST(DepthBuffer, WideRowsSplitWhereTheDepthsCross) {
    constexpr int kW = 700, kH = 6;
    const auto rect = [](Rgba c) {
        return std::array<Triangle, 2>{Flat({0, 0}, {kW, 0}, {0, kH}, c), Flat({kW, 0}, {kW, kH}, {0, kH}, c)};
    };
    const std::array<VertexDepths, 2> flat{{{0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f}}};
    const std::array<VertexDepths, 2> slope{{{0.0f, 1.0f, 0.0f}, {1.0f, 1.0f, 0.0f}}};
    for (bool slopeFirst : {true, false}) {
        Canvas2D canvas(kW, kH);
        canvas.Clear({0, 0, 0, 255});
        DepthBuffer depth;
        depth.Prepare(kW, kH);
        const auto red = rect(kRed), green = rect(kGreen);
        if (slopeFirst) canvas.FillTriangles(green, slope, depth);
        canvas.FillTriangles(red, flat, depth);
        if (!slopeFirst) canvas.FillTriangles(green, slope, depth);
        for (int y = 0; y < kH; ++y)
            for (int x = 0; x < kW; ++x) {
                const float z = (x + 0.5f) / kW;
                if (std::abs(z - 0.5f) < 1e-4f) continue;
                EXPECT_EQ(canvas.GetPixel(x, y), z < 0.5f ? kGreen : kRed) << x << "," << y << " " << slopeFirst;
                EXPECT_NEAR(depth.At(x, y), std::min(z, 0.5f), 1e-5f) << x << "," << y;
            }
    }
}

// Faces of one colour take a path of their own. Against pixel centres tested
// one by one with the fill rule, and against the same faces shaded (whose
// depth is worked out the same way, every bit), it covers the same pixels
// with the same depths: faces running off the clip's sides, corners on pixel
// centres, flat tops and bottoms, slivers, both windings.
TEST(DepthBuffer, OneColourFacesCoverByTheFillRuleAndMatchShadedDepths) {
    constexpr int kW = 48, kH = 84;  // taller than the rows walked at once
    const RectI clip{6, 4, 30, 74};
    // 28.4 corners, so the expected coverage needs no rounding.
    const auto covered = [&](const std::array<std::array<std::int64_t, 2>, 3>& v, int x, int y) {
        std::int64_t area = (v[1][0] - v[0][0]) * (v[2][1] - v[0][1]) - (v[1][1] - v[0][1]) * (v[2][0] - v[0][0]);
        if (area == 0 || x < clip.x || y < clip.y || x >= clip.x + clip.w || y >= clip.y + clip.h) return false;
        const std::int64_t px = 16 * x + 8, py = 16 * y + 8;
        for (int i = 0; i < 3; ++i) {
            auto a = v[i], b = v[(i + 1) % 3];
            if (area < 0) std::swap(a, b);
            const std::int64_t dx = b[0] - a[0], dy = b[1] - a[1];
            const std::int64_t e = dx * (py - a[1]) - dy * (px - a[0]);
            const bool topLeft = (dy == 0 && dx > 0) || dy < 0;
            if (e + (topLeft ? 0 : -1) < 0) return false;
        }
        return true;
    };
    std::uint32_t seed = 12345;
    const auto next = [&](int n) {
        seed = seed * 1664525u + 1013904223u;
        return static_cast<int>((seed >> 8) % static_cast<std::uint32_t>(n));
    };
    for (int round = 0; round < 400; ++round) {
        std::array<std::array<std::int64_t, 2>, 3> v;
        for (auto& c : v) {
            // Half on pixel centres or shared rows, half anywhere, reaching
            // well past the clip on every side.
            c = {16 * (next(80) - 16) + (next(2) ? 8 : next(16)), 16 * (next(104) - 12) + (next(2) ? 8 : next(16))};
        }
        if (round % 5 == 0) v[1][1] = v[0][1];                   // a flat edge
        if (round % 7 == 0) v[2] = {v[0][0] + 3, v[0][1] + 600};  // a sliver
        Triangle solid, shaded;
        for (int i = 0; i < 3; ++i) {
            const PointF p{v[i][0] / 16.0f, v[i][1] / 16.0f};
            solid.v[i] = {p, kRed};
            shaded.v[i] = {p, Rgba{static_cast<std::uint8_t>(40 * i + 10), 90, 200, 255}};
        }
        const VertexDepths z{next(1000) / 999.0f, next(1000) / 999.0f - 0.5f, next(1000) / 700.0f};
        const Triangle faces[2] = {solid, shaded};
        std::vector<float> depths[2];
        for (int k = 0; k < 2; ++k) {
            Canvas2D canvas(kW, kH);
            canvas.Clear({0, 0, 0, 255});
            canvas.PushClip(clip);
            DepthBuffer depth;
            depth.Prepare(kW, kH);
            const Triangle one[1] = {faces[k]};
            const VertexDepths zs[1] = {z};
            canvas.FillTriangles(one, zs, depth);
            for (int y = 0; y < kH; ++y)
                for (int x = 0; x < kW; ++x) {
                    const bool drawn = canvas.GetPixel(x, y) != Rgba{0, 0, 0, 255};
                    ASSERT_EQ(drawn, covered(v, x, y)) << "round " << round << (k ? " shaded " : " solid ") << x << ","
                                                       << y;
                    depths[k].push_back(depth.At(x, y));
                }
        }
        ASSERT_EQ(0, std::memcmp(depths[0].data(), depths[1].data(), depths[0].size() * sizeof(float)))
            << "round " << round;
    }
}

// A nearer face hides a farther one in either drawing order.
TEST(DepthBuffer, OverlappingTrianglesShowTheNearerInEitherOrder) {
    const Triangle nearTri = Flat({0, 0}, {48, 0}, {0, 48}, kRed);
    const Triangle farTri = Flat({16, 16}, {64, 16}, {16, 64}, kGreen);
    for (bool nearFirst : {true, false}) {
        DepthCanvas d;
        if (nearFirst) d.Draw(nearTri, {0.2f, 0.2f, 0.2f});
        d.Draw(farTri, {0.5f, 0.5f, 0.5f});
        if (!nearFirst) d.Draw(nearTri, {0.2f, 0.2f, 0.2f});
        EXPECT_EQ(d.canvas.GetPixel(20, 20), kRed) << nearFirst;   // both cover it
        EXPECT_EQ(d.canvas.GetPixel(30, 30), kGreen) << nearFirst;  // only the far one
        EXPECT_EQ(d.canvas.GetPixel(5, 5), kRed) << nearFirst;
    }
}

// Two faces that pass through each other: each shows where it is nearer, and
// the seam lies where their depths are equal.
TEST(DepthBuffer, IntersectingTrianglesSplitAtTheLineOfEqualDepth) {
    for (bool redFirst : {true, false}) {
        DepthCanvas d;
        // Red leans back to the right (depth = x / 64), green stays at 0.5:
        // red is in front left of x = 32.
        const Triangle red = Flat({0, 0}, {64, 0}, {0, 64}, kRed);
        const Triangle red2 = Flat({64, 0}, {64, 64}, {0, 64}, kRed);
        const Triangle green = Flat({0, 0}, {64, 0}, {0, 64}, kGreen);
        const Triangle green2 = Flat({64, 0}, {64, 64}, {0, 64}, kGreen);
        const auto drawRed = [&] {
            d.Draw(red, {0.0f, 1.0f, 0.0f});
            d.Draw(red2, {1.0f, 1.0f, 0.0f});
        };
        const auto drawGreen = [&] {
            d.Draw(green, {0.5f, 0.5f, 0.5f});
            d.Draw(green2, {0.5f, 0.5f, 0.5f});
        };
        if (redFirst) drawRed();
        drawGreen();
        if (!redFirst) drawRed();
        for (int y = 0; y < 64; y += 9) {
            EXPECT_EQ(d.canvas.GetPixel(30, y), kRed) << redFirst << " y " << y;
            EXPECT_EQ(d.canvas.GetPixel(33, y), kGreen) << redFirst << " y " << y;
        }
    }
}

// A translucent face is hidden behind nearer ones but does not hide what
// comes after it; a passing pixel blends once.
TEST(DepthBuffer, TranslucentFacesTestDepthButDoNotWriteIt) {
    DepthCanvas d;
    d.Draw(Flat({0, 0}, {32, 0}, {0, 64}, kBlue), {0.1f, 0.1f, 0.1f});
    d.Draw(Flat({0, 0}, {64, 0}, {0, 64}, {255, 0, 0, 128}), {0.3f, 0.3f, 0.3f});
    EXPECT_EQ(d.canvas.GetPixel(4, 4), kBlue) << "behind the blue face";
    const Rgba blended = d.canvas.GetPixel(40, 4);
    EXPECT_NEAR(blended.r, 128, 1);
    EXPECT_EQ(d.depth.At(40, 4), DepthBuffer::kFar);
    d.Draw(Flat({32, 0}, {64, 0}, {32, 32}, kGreen), {0.9f, 0.9f, 0.9f});
    EXPECT_EQ(d.canvas.GetPixel(40, 4), kGreen) << "the translucent face wrote no depth";
}

// Clearing resets what was written, and only that needs resetting.
TEST(DepthBuffer, ClearMakesEverythingFarAgain) {
    DepthCanvas d;
    d.Draw(Flat({0, 0}, {64, 0}, {0, 64}, kRed), {0.2f, 0.2f, 0.2f});
    ASSERT_NE(d.depth.At(1, 1), DepthBuffer::kFar);
    d.depth.Clear();
    for (int y = 0; y < 64; y += 3)
        for (int x = 0; x < 64; x += 3) ASSERT_EQ(d.depth.At(x, y), DepthBuffer::kFar);
}

class DepthSceneTest : public EngineTest {
protected:
    void SetUp() override {
        EngineTest::SetUp();
        GameObject* go = GameObject::Create("Main Camera");
        go->tag = "MainCamera";
        go->transform()->SetPosition({0, 0, -10});
        cam = go->AddComponent<Camera>();
        cam->clearFlags = CameraClearFlags::SolidColor;
        cam->backgroundColor = Color(0, 0, 0, 1);
    }
    MeshRenderer* Quad(glm::vec3 pos, glm::vec3 euler, glm::vec3 scale, Color color) {
        GameObject* go = CreatePrimitive(PrimitiveType::Quad, "Quad");
        go->transform()->SetPosition(pos);
        go->transform()->SetEulerAngles(euler);
        go->transform()->SetLocalScale(scale);
        auto* r = go->GetComponent<MeshRenderer>();
        r->SetSharedMaterial(Material::Create(color));
        r->material()->shader = "Unlit/Color";
        return r;
    }
    Rgba At(glm::vec3 world) {
        RenderSystem* rs = RenderSystem::Get();
        rs->RenderFrame();
        const glm::vec3 s = cam->WorldToScreenPoint(world);
        return rs->frame().GetPixel(static_cast<int>(s.x), rs->frame().Height() - 1 - static_cast<int>(s.y));
    }
    Camera* cam = nullptr;
};

// A big floor-like quad tilted away and a small upright one standing through
// it: by mean depth the small one sorts in front everywhere, but the tilted
// one is nearer at its lower edge and must hide the small one there.
TEST_F(DepthSceneTest, MeshFacesThatPassThroughEachOtherHidePerPixel) {
    for (bool ortho : {false, true}) {
        SCOPED_TRACE(ortho ? "orthographic" : "perspective");
        cam->orthographic = ortho;
        MeshRenderer* tilted = Quad({0, 0, 0}, {60, 0, 0}, {6, 6, 1}, Color::green);
        MeshRenderer* upright = Quad({0, 0, 0}, {0, 0, 0}, {1, 1, 1}, Color::red);
        engine->Step();
        // The tilted quad's lower part comes towards the camera (z < 0).
        EXPECT_EQ(At({0, -0.4f, -0.7f}), kGreen);
        // Above the middle the upright quad is nearer.
        EXPECT_EQ(At({0, 0.4f, -0.01f}), kRed);
        Destroy(tilted->gameObject());
        Destroy(upright->gameObject());
        engine->Step();
    }
}

// Sorting order still decides across orders: a sprite and a mesh of a higher
// order draw over a nearer mesh of a lower one.
TEST_F(DepthSceneTest, SortingOrderStillPutsHigherOrdersOnTop) {
    cam->orthographic = true;
    MeshRenderer* nearLow = Quad({0, 0, -2}, {0, 0, 0}, {4, 4, 1}, Color::green);
    MeshRenderer* farHigh = Quad({1, 0, 2}, {0, 0, 0}, {1, 1, 1}, Color::red);
    farHigh->sortingOrder = 5;
    GameObject* spriteGo = GameObject::Create("Sprite");
    spriteGo->transform()->SetPosition({-1, 0, 3});
    auto* sprite = spriteGo->AddComponent<SpriteRenderer>();
    sprite->sprite = Sprite::Placeholder("block", glm::vec4(0, 0, 1, 1));
    sprite->size = {1, 1};
    sprite->sortingOrder = 3;
    engine->Step();
    EXPECT_EQ(At({1, 0, 0}), kRed);
    EXPECT_EQ(At({-1, 0, 0}), kBlue);
    EXPECT_EQ(At({0, 1.5f, 0}), kGreen);
    (void)nearLow;
}

// The sort value of a layer name and a renderer's mesh are kept between
// frames: a new layer table, a new name and a removed or added mesh filter
// show in the next frame.
TEST_F(DepthSceneTest, KeptSortingLayersAndMeshFiltersFollowChanges) {
    cam->orthographic = true;
    MeshRenderer* nearGreen = Quad({0, 0, -2}, {0, 0, 0}, {2, 2, 1}, Color::green);
    MeshRenderer* farRed = Quad({0, 0, 2}, {0, 0, 0}, {2, 2, 1}, Color::red);
    SortingLayers::Define({"Back", "Default", "Front"});
    farRed->sortingLayerName = "Front";
    engine->Step();
    EXPECT_EQ(farRed->sortingLayerName.value(), 1);
    EXPECT_EQ(At({0, 0, 0}), kRed) << "a higher layer draws over a nearer mesh";

    SortingLayers::Define({"Front", "Default"});
    EXPECT_EQ(farRed->sortingLayerName.value(), -1);
    EXPECT_EQ(At({0, 0, 0}), kGreen) << "the new table puts it below";

    farRed->sortingLayerName = "Unknown";
    EXPECT_EQ(farRed->sortingLayerName.value(), 0) << "unknown names sort with Default";
    nearGreen->sortingLayerName = "Front";
    EXPECT_EQ(At({0, 0, 0}), kRed);

    Destroy(farRed->GetComponent<MeshFilter>());
    engine->Step();
    EXPECT_EQ(At({0, 0, 0}), kGreen) << "no filter, nothing drawn";
    farRed->gameObject()->AddComponent<MeshFilter>()->SetSharedMesh(Mesh::SharedPrimitive(PrimitiveType::Quad));
    EXPECT_EQ(At({0, 0, 0}), kRed) << "a filter added later is drawn";
}

}  // namespace
}  // namespace eng
