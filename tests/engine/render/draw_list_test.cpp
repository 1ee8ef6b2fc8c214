// The early rejection mesh faces get before they are shaded: it may only
// drop what clipping and culling would drop anyway.
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <functional>
#include <limits>
#include <random>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/internal/draw_list.h"
#include "engine/render/light.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"

namespace eng::render_internal {
namespace {

// The bool parameter goes to both views as the last argument of Set and swaps which winding is
// culled, so a triangle kept under one value is dropped under the other. The tests compare a quick
// path with a plain one, by item count and, where a canvas is set, by pixels.
class DrawListRejectTest : public ::testing::TestWithParam<bool> {
protected:
    DrawList list;
    void SetUp() override {
        // The camera sits at the origin and looks down -z, with x to the right and y up. With 60
        // degrees of view and an aspect of 1, the visible half width at z = -5 is 5 * tan(30),
        // about 2.89, which is what decides whether a case below is in view.
        const glm::mat4 view = glm::lookAt(glm::vec3(0, 0, 0), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0));
        const glm::mat4 proj = glm::perspective(glm::radians(60.0f), 1.0f, 0.3f, 100.0f);
        // No canvas is given here, which is enough for counting items. A test that calls Draw on
        // the list has to go through ViewBoth first.
        list.view.Set(nullptr, nullptr, view, proj, {0, 0, 100, 100}, GetParam());
        list.Reset();
    }
    // Sends the triangle down the full clipping and culling path and takes a grown item count as
    // "drawn". The list is not reset between calls, so the count is compared with the one just
    // before rather than with zero.
    bool Draws(const glm::vec3 (&world)[3]) {
        glm::vec4 clip[3];
        for (int i = 0; i < 3; ++i) clip[i] = list.view.Clip(world[i]);
        const Rgba white{255, 255, 255, 255};
        const Rgba colours[3] = {white, white, white};
        const int before = list.itemCount();
        list.ClipTriangle(clip, colours, true, true);
        return list.itemCount() > before;
    }
    // Asks the early test alone, on corners taken to clip space exactly as in Draws, so the two
    // answers can be set against each other.
    bool Rejects(const glm::vec3 (&world)[3]) {
        glm::vec4 clip[3];
        for (int i = 0; i < 3; ++i) clip[i] = list.view.Clip(world[i]);
        return list.Rejects(clip, true);
    }
    // This list and another onto canvases of their own, through one camera.
    DrawList other;
    // The pixel rectangle comes from the first canvas and serves both lists, so both canvases must
    // have the same size for their pixels to be comparable. Both lists are reset because SetUp
    // prepared only one of them, and the item counts are compared later.
    void ViewBoth(Canvas2D& mine, Canvas2D& others, const glm::mat4& view, const glm::mat4& proj) {
        const RectF px{0, 0, float(mine.Width()), float(mine.Height())};
        list.view.Set(nullptr, &mine, view, proj, px, GetParam());
        other.view.Set(nullptr, &others, view, proj, px, GetParam());
        list.Reset();
        other.Reset();
    }
};

TEST_P(DrawListRejectTest, RejectsOnlyWhatClippingAndCullingDrop) {
    const bool inverted = GetParam();
    // Wound one way and the other, out of view, and across the near plane
    // (facing left to the clipped triangle there).
    struct Case {
        // World space corners; the two flags are the answers expected with the parameter false and
        // true.
        glm::vec3 v[3];
        bool rejected, rejectedInverted;
    };
    // Seen from the camera the first row runs clockwise and the second is the same triangle
    // counterclockwise, so their answers are opposite. The third starts at x = 20, far beyond the
    // half width of 2.89, and goes under either winding. The last two have a corner at z = 1,
    // behind the camera, and must be left for clipping to decide.
    const Case cases[] = {
        {{{-1, -1, -5}, {0, 1, -5}, {1, -1, -5}}, false, true},
        {{{-1, -1, -5}, {1, -1, -5}, {0, 1, -5}}, true, false},
        {{{20, -1, -5}, {21, 1, -5}, {22, -1, -5}}, true, true},
        {{{-1, -1, 1}, {0, 1, -5}, {1, -1, -5}}, false, false},
        {{{-1, -1, 1}, {1, -1, -5}, {0, 1, -5}}, false, false},
    };
    for (const Case& c : cases) {
        const bool rejected = Rejects(c.v);
        EXPECT_EQ(rejected, inverted ? c.rejectedInverted : c.rejected) << c.v[0].x << " " << c.v[1].x;
        // The check runs one way only: a triangle that was not rejected may still come to nothing
        // in clipping or culling, which costs time but no pixels.
        if (rejected) EXPECT_FALSE(Draws(c.v));
    }
    // Shows that Draws can answer true. If it never did, the checks on rejected triangles would
    // pass without proving anything.
    EXPECT_TRUE(Draws(cases[inverted ? 1 : 0].v));
    // Whatever the triangle, a rejected one would never have been drawn.
    std::mt19937 rng(7);
    // The ranges reach out of view on purpose: z up to 2 passes the near plane at -0.3 and the
    // camera itself, and x and y up to 6 leave the view at depths nearer than about 10.4.
    std::uniform_real_distribution<float> xy(-6, 6), z(-12, 2);
    int rejected = 0;
    for (int i = 0; i < 20000; ++i) {
        const glm::vec3 v[3] = {{xy(rng), xy(rng), z(rng)}, {xy(rng), xy(rng), z(rng)}, {xy(rng), xy(rng), z(rng)}};
        if (!Rejects(v)) continue;
        ++rejected;
        ASSERT_FALSE(Draws(v)) << i;
    }
    // Keeps the loop from passing idly: at least a quarter of the 20000 triangles must really have
    // been rejected and tried.
    EXPECT_GT(rejected, 5000);
}

TEST_P(DrawListRejectTest, ProjectedFacesDrawAsClippedTrianglesDo) {
    // Corners projected once and shared by faces must give the very pixels,
    // draw order and item count of clipping each face on its own.
    const glm::mat4 view = glm::lookAt(glm::vec3(0, 0, 0), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0));
    const glm::mat4 proj = glm::perspective(glm::radians(60.0f), 1.0f, 0.3f, 100.0f);
    Canvas2D byFace(48, 48), projected(48, 48);
    ViewBoth(byFace, projected, view, proj);
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> xy(-4, 4), z(-9, 1);
    std::uniform_int_distribution<int> byte(0, 255);
    std::vector<glm::vec4> clip;
    // 602 corners, counting the two odd ones below, serve 1500 faces of three picks, so a corner
    // is used about seven times on average. A face may also pick the same corner twice and have no
    // area.
    for (int i = 0; i < 600; ++i) clip.push_back(list.view.Clip({xy(rng), xy(rng), z(rng)}));
    clip.push_back({0, 0, 0, 0});  // w of 0 on the near plane
    // Comparisons with NaN are false, so a test written as "outside if less" and one written as
    // "inside if not less" part ways here. Both paths must still agree.
    clip.push_back({std::numeric_limits<float>::quiet_NaN(), 0, 0, 1});
    std::uniform_int_distribution<int> corner(0, static_cast<int>(clip.size()) - 1);
    for (int f = 0; f < 1500; ++f) {
        const glm::vec4 c[3] = {clip[corner(rng)], clip[corner(rng)], clip[corner(rng)]};
        Rgba col[3];
        // Different colours at the corners make a swapped corner or a changed draw order among
        // overlapping faces show up in the pixels.
        for (Rgba& k : col) k = {std::uint8_t(byte(rng)), std::uint8_t(byte(rng)), std::uint8_t(byte(rng)), 255};
        // ClipPassed is called only for faces that Rejects let through, and the projected path
        // below keeps to the same pairing.
        if (!list.Rejects(c, true)) list.ClipPassed(c, col, true, true);
        const ProjectedVertex p[3] = {other.view.Project(c[0]), other.view.Project(c[1]), other.view.Project(c[2])};
        if (!other.Rejects(p[0], p[1], p[2], true)) other.ClipPassed(p[0], p[1], p[2], col, true, true);
    }
    EXPECT_EQ(list.itemCount(), other.itemCount());
    // Two empty lists would also have equal counts and equal pixels, hence the lower bound.
    EXPECT_GT(list.itemCount(), 100);
    list.Draw();
    other.Draw();
    EXPECT_EQ(byFace.ReadPixels(), projected.ReadPixels());
}

TEST_P(DrawListRejectTest, MeshFacesDrawAsTheirClippedCornersDo) {
    // A mesh's corners, taken to clip space its own way, must give the very
    // pixels and items of View::Clip on each face's corners.
    const glm::mat4 view = glm::lookAt(glm::vec3(0.7f, 1.3f, 2.1f), glm::vec3(0.2f, -0.4f, -3), glm::vec3(0.1f, 1, 0));
    // Together with the tilted camera away from the origin, this gives matrices of mostly inexact
    // numbers. A corner worked out with its sums in another order would then round differently and
    // fail the bitwise comparison.
    const glm::mat4 proj = glm::perspective(glm::radians(55.0f), 1.2f, 0.3f, 40.0f);
    Canvas2D byFace(64, 64), asMesh(64, 64);
    ViewBoth(byFace, asMesh, view, proj);
    std::mt19937 rng(23);
    std::uniform_real_distribution<float> xy(-5, 5), z(-12, 3);
    std::vector<glm::vec3> world;
    for (int i = 0; i < 500; ++i) world.push_back({xy(rng), xy(rng), z(rng)});
    std::uniform_int_distribution<int> corner(0, static_cast<int>(world.size()) - 1);
    std::vector<int> triangles;
    for (int i = 0; i < 3 * 1500; ++i) triangles.push_back(corner(rng));
    const MaterialPtr material = Material::Create(Color(0.3f, 0.6f, 0.9f, 1));
    // An unlit material of one colour lets the reference path use that colour at the three
    // corners, with no lighting to reproduce.
    material->shader = "Unlit/Color";
    const Rgba col = ToRgba(material->color);
    const Rgba cols[3] = {col, col, col};
    for (std::size_t i = 0; i < triangles.size(); i += 3) {
        const glm::vec4 c[3] = {list.view.Clip(world[triangles[i]]), list.view.Clip(world[triangles[i + 1]]),
                                list.view.Clip(world[triangles[i + 2]])};
        list.ClipTriangle(c, cols, true, true);
    }
    // The vertex colours are left empty and no cache is passed, so these faces are worked out from
    // the positions, indices and material alone.
    DrawMeshTriangles(other, world, triangles, {}, {}, material.get());
    EXPECT_EQ(list.itemCount(), other.itemCount());
    EXPECT_GT(list.itemCount(), 100);
    // Corner positions and depths bit for bit, not only as far as pixels show.
    FaceCache faces[2];
    list.SaveFaces(0, 0, faces[0]);
    other.SaveFaces(0, 0, faces[1]);
    // This has to stop the test on failure, because the comparison of triangles below reads as
    // many from the second list as the first one holds.
    ASSERT_EQ(faces[0].tris.size(), faces[1].tris.size());
    // Comparing bytes also tells 0 from -0, which == on floats would not.
    EXPECT_EQ(0, std::memcmp(faces[0].tris.data(), faces[1].tris.data(), faces[0].tris.size() * sizeof(Triangle)));
    EXPECT_EQ(0, std::memcmp(faces[0].depths.data(), faces[1].depths.data(),
                             faces[0].depths.size() * sizeof(raster::VertexDepths)));
    EXPECT_EQ(faces[0].items, faces[1].items);
    list.Draw();
    other.Draw();
    EXPECT_EQ(byFace.ReadPixels(), asMesh.ReadPixels());
}

// Bool() yields false and true, so the tests of this fixture run once per winding.
INSTANTIATE_TEST_SUITE_P(BothWindings, DrawListRejectTest, ::testing::Bool());

TEST(DrawListColourTest, BytesRoundAndClampAsColor32Does) {
    const float inf = std::numeric_limits<float>::infinity();
    // The special values: both zeros, numbers just outside and inside the 0 to 1 range,
    // infinities, NaN and a denormal.
    std::vector<float> values = {0.0f, -0.0f, -1e-9f, 1.0f, 1.0001f, 0.9999f, inf, -inf,
                                 std::numeric_limits<float>::quiet_NaN(), 1e-40f};
    for (int k = 0; k < 255; ++k) {  // on and either side of every rounding boundary
        // A byte changes where v * 255 passes k + 0.5: for k = 0 that is 0.5 / 255, about 0.00196,
        // between bytes 0 and 1. The neighbouring floats lie on either side of it.
        const float edge = (k + 0.5f) / 255.0f;
        values.insert(values.end(), {edge, std::nextafter(edge, 0.0f), std::nextafter(edge, 1.0f), k / 255.0f});
    }
    for (float v : values) {
        // One value tries four inputs, a different one per channel; for v = 1 they are 1, 0, 0.5
        // and -1, so clamping below zero is covered too.
        const Color32 want(Color(v, 1 - v, v * 0.5f, -v));
        const Rgba got = ToRgba(Color(v, 1 - v, v * 0.5f, -v));
        EXPECT_EQ(got, (Rgba{want.r, want.g, want.b, want.a})) << v;
    }
}

}  // namespace
}  // namespace eng::render_internal

namespace eng::render_internal {
namespace {

TEST(DrawOrderTest, SortsByLayerOrderFarToNearThenAsAdded) {
    // The reference order, as indices into the items. For (layer, order, depth) of (0, 1, 0.2),
    // (0, 0, 0.1) and (0, 0, 0.9) it gives 2, 1, 0: the lower order first, and within it the
    // farther item first.
    auto expected = [](const std::vector<Item>& items) {
        std::vector<std::uint32_t> order(items.size());
        for (std::uint32_t i = 0; i < order.size(); ++i) order[i] = i;
        // Stability keeps ties in the order they were added. Since -0 and 0 compare equal they are
        // a tie as well, which a sort on the raw bits of the depth would miss.
        std::stable_sort(order.begin(), order.end(), [&](std::uint32_t a, std::uint32_t b) {
            const Item &x = items[a], &y = items[b];
            if (x.layer != y.layer) return x.layer < y.layer;
            if (x.order != y.order) return x.order < y.order;
            return x.depth > y.depth;
        });
        return order;
    };
    std::mt19937 rng(3);
    // Few distinct keys (many ties, -0 against 0); depths spread wide; more
    // layer and order pairs than a list usually has.
    const float depths[] = {-1.0f, -0.0f, 0.0f, 0.25f, 1e-30f, -1e-30f, 0.999f, 7.0f};
    std::uniform_int_distribution<int> small(-2, 2), any(std::numeric_limits<int>::min(),
                                                         std::numeric_limits<int>::max());
    std::uniform_real_distribution<float> spread(-1.0f, 1.0f);
    for (const std::size_t n : {0, 1, 2, 300, 5000}) {
        for (const int mode : {0, 1, 2}) {
            std::vector<Item> items(n);
            for (std::size_t i = 0; i < n; ++i) {
                // Modes 0 and 1 give layers -1 to 1 and orders -2 to 2, at most 15 pairs, so ties
                // are common. Mode 2 draws the order from the whole int range, where a comparison
                // by subtraction would overflow.
                items[i].layer = mode == 2 ? any(rng) % 3 : small(rng) / 2;
                items[i].order = mode == 2 ? any(rng) : small(rng);
                items[i].depth = mode == 0 ? depths[rng() % 8] : spread(rng);
                // The sequence number equals the index, so "as added" means the same by either.
                items[i].seq = static_cast<std::uint32_t>(i);
            }
            std::vector<std::uint32_t> got;
            DrawOrder(items, got);
            EXPECT_EQ(got, expected(items)) << n << " " << mode;
        }
    }
}

}  // namespace
}  // namespace eng::render_internal

namespace eng::render_internal {
namespace {

class FaceCacheTest : public ::testing::Test {
protected:
    // Fog and ambient light are global settings that the test changes; left in place they would
    // leak into later tests.
    void TearDown() override { RenderSettings::Reset(); }

    // The item count is compared along with the pixels, since an extra or lost face hidden behind
    // others would leave the picture unchanged.
    struct Drawn {
        std::vector<std::uint8_t> pixels;
        int items = 0;
        bool operator==(const Drawn&) const = default;
    };
    glm::mat4 view = glm::lookAt(glm::vec3(0.3f, 0.5f, 0), glm::vec3(0, 0, -4), glm::vec3(0, 1, 0));
    bool inverted = false;
    std::vector<glm::vec3> world;
    std::vector<Color> colours;
    std::vector<int> triangles;
    MaterialPtr material = Material::Create(Color(0.8f, 0.5f, 0.3f, 1));
    // The owner pointer and the geometry stamp tell the cache whose vertices it is given and in
    // which state. A test that moves vertices must change one of them.
    const void* owner = this;
    std::uint64_t geometry = 1;

    // Builds a new canvas and list on each call, so the cache is the one thing carried from frame
    // to frame. With a null cache the result is the reference, worked out afresh.
    Drawn Draw(FaceCaches* cache) {
        Canvas2D canvas(40, 40);
        DrawList list;
        list.view.Set(nullptr, &canvas, view, glm::perspective(glm::radians(60.0f), 1.0f, 0.3f, 50.0f),
                      {0, 0, 40, 40}, inverted);
        list.Reset();
        DrawMeshTriangles(list, world, triangles, {}, colours, material.get(), cache, owner, geometry);
        Drawn d;
        d.items = list.itemCount();
        list.Draw();
        d.pixels = canvas.ReadPixels();
        return d;
    }
};

TEST_F(FaceCacheTest, KeptFacesAreTheFacesWorkedOutAfreshUntilAnythingChanges) {
    const Mesh& sphere = *Mesh::SharedPrimitive(PrimitiveType::Sphere);
    for (const glm::vec3& v : sphere.vertices()) world.push_back(v * 3.0f + glm::vec3(0, 0, -4));
    triangles = sphere.triangles();
    std::mt19937 rng(5);
    std::uniform_real_distribution<float> unit(0, 1);
    for (std::size_t i = 0; i < world.size(); ++i) colours.emplace_back(unit(rng), unit(rng), unit(rng), 1);
    // Each change, then the frames after it: every one as drawn without the cache.
    const std::pair<const char*, std::function<void()>> changes[] = {
        {"none", [] {}},
        {"view", [&] { view = glm::translate(view, glm::vec3(0.2f, 0, 0)); }},
        {"vertices", [&] {
             // The vertices move in place, so the array keeps its address and size, and the raised
             // stamp is what announces the change.
             for (glm::vec3& v : world) v.x += 0.5f;
             ++geometry;
         }},
        {"colour", [&] { material->color = Color(0.2f, 0.9f, 0.4f, 1); }},
        {"unlit", [&] { material->shader = "Unlit/Color"; }},
        {"lit", [&] { material->shader = "Standard"; }},
        {"ambient", [&] { RenderSettings::ambientLight = Color(0.7f, 0.2f, 0.2f, 1); }},
        {"fog", [&] {
             // The changes add up, so fog stays on for the two entries after this one, which alter
             // its density and mode.
             RenderSettings::fog = true;
             RenderSettings::fogDensity = 0.2f;
         }},
        {"fog density", [&] { RenderSettings::fogDensity = 0.1f; }},
        {"fog mode", [&] { RenderSettings::fogMode = FogMode::Exponential; }},
        {"culling", [&] { inverted = true; }},
        {"another owner, same stamp", [&] {
             // Here the stamp stays as it was while the vertices move, so only the different owner
             // address tells the two meshes apart.
             owner = &world;
             for (glm::vec3& v : world) v.y += 0.5f;
         }},
    };
    // Lives across the loop, so the first frame after a change meets faces kept from before it.
    // That is the frame where a missed change would show.
    FaceCaches cache;
    for (const auto& [name, change] : changes) {
        change();
        const Drawn fresh = Draw(nullptr);
        for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(Draw(&cache) == fresh) << name << " frame " << frame;
        // Without this a cache that never kept anything would pass the comparisons above.
        EXPECT_TRUE(cache.slot[cache.last].filled) << name;
        EXPECT_GT(fresh.items, 50) << name;
    }
    // Two views a frame (a reflection) each keep their own.
    const glm::mat4 views[2] = {view, glm::translate(view, glm::vec3(0, 0.3f, 0))};
    Drawn fresh[2];
    for (int v = 0; v < 2; ++v) {
        view = views[v];
        fresh[v] = Draw(nullptr);
    }
    // The views alternate, three frames for each, so a cache with room for one view would have to
    // start over every frame.
    for (int frame = 0; frame < 6; ++frame) {
        view = views[frame % 2];
        EXPECT_TRUE(Draw(&cache) == fresh[frame % 2]) << "two views, frame " << frame;
    }
    EXPECT_TRUE(cache.slot[0].filled && cache.slot[1].filled);
    // Texture pixels may change unannounced: a textured mesh is never kept.
    material->mainTexture = Texture2D::Solid({200, 100, 50, 255});
    for (int frame = 0; frame < 3; ++frame) EXPECT_TRUE(Draw(&cache) == Draw(nullptr)) << frame;
    // Both slots were filled just before the texture was set, so this also shows that faces kept
    // earlier are given up.
    EXPECT_FALSE(cache.slot[0].filled || cache.slot[1].filled);
}

TEST_F(FaceCacheTest, FacesWithIndicesOutsideTheMeshAreSkippedAlone) {
    const Mesh& sphere = *Mesh::SharedPrimitive(PrimitiveType::Sphere);
    for (const glm::vec3& v : sphere.vertices()) world.push_back(v * 3.0f + glm::vec3(0, 0, -4));
    const std::vector<int> good = sphere.triangles();
    triangles = good;
    const Drawn expected = Draw(nullptr);
    // The first index past the end. The bad faces below put a wrong index in each of the three
    // positions, both under and over the range.
    const int n = static_cast<int>(world.size());
    // A face with a bad index, amid the good ones, drops that face only.
    for (const std::vector<int>& bad : std::vector<std::vector<int>>{{-1, 0, 1}, {0, n, 1}, {2, 1, n + 7}}) {
        triangles = good;
        // Dividing by 6 and multiplying by 3 lands halfway in and on a face boundary: 33 indices
        // give 5, then 15. Anywhere else the insertion would split a good face and spoil the
        // comparison.
        triangles.insert(triangles.begin() + 3 * static_cast<std::ptrdiff_t>(good.size() / 6), bad.begin(), bad.end());
        EXPECT_TRUE(Draw(nullptr) == expected) << bad[0] << " " << bad[1] << " " << bad[2];
    }
    // Indices past the last whole face are ignored, bad or not.
    for (const std::vector<int>& tail : std::vector<std::vector<int>>{{0}, {n, -1}}) {
        // One or two extra indices never make up a face, so even the valid index 0 must add
        // nothing.
        triangles = good;
        triangles.insert(triangles.end(), tail.begin(), tail.end());
        EXPECT_TRUE(Draw(nullptr) == expected) << tail.size();
    }
}

}  // namespace
}  // namespace eng::render_internal
