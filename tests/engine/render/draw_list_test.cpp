// The early rejection mesh faces get before they are shaded: it may only
// drop what clipping and culling would drop anyway.
#include <gtest/gtest.h>

#include <random>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/internal/draw_list.h"

namespace eng::render_internal {
namespace {

class DrawListRejectTest : public ::testing::TestWithParam<bool> {
protected:
    DrawList list;
    void SetUp() override {
        const glm::mat4 view = glm::lookAt(glm::vec3(0, 0, 0), glm::vec3(0, 0, -1), glm::vec3(0, 1, 0));
        const glm::mat4 proj = glm::perspective(glm::radians(60.0f), 1.0f, 0.3f, 100.0f);
        list.view.Set(nullptr, nullptr, view, proj, {0, 0, 100, 100}, GetParam());
        list.Reset();
    }
    bool Draws(const glm::vec3 (&world)[3]) {
        glm::vec4 clip[3];
        for (int i = 0; i < 3; ++i) clip[i] = list.view.Clip(world[i]);
        const Rgba white{255, 255, 255, 255};
        const Rgba colours[3] = {white, white, white};
        const int before = list.itemCount();
        list.ClipTriangle(clip, colours, true, true);
        return list.itemCount() > before;
    }
    bool Rejects(const glm::vec3 (&world)[3]) {
        glm::vec4 clip[3];
        for (int i = 0; i < 3; ++i) clip[i] = list.view.Clip(world[i]);
        return list.Rejects(clip, true);
    }
};

TEST_P(DrawListRejectTest, RejectsOnlyWhatClippingAndCullingDrop) {
    const bool inverted = GetParam();
    // Wound one way and the other, out of view, and across the near plane
    // (facing left to the clipped triangle there).
    struct Case {
        glm::vec3 v[3];
        bool rejected, rejectedInverted;
    };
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
        if (rejected) EXPECT_FALSE(Draws(c.v));
    }
    EXPECT_TRUE(Draws(cases[inverted ? 1 : 0].v));
    // Whatever the triangle, a rejected one would never have been drawn.
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> xy(-6, 6), z(-12, 2);
    int rejected = 0;
    for (int i = 0; i < 20000; ++i) {
        const glm::vec3 v[3] = {{xy(rng), xy(rng), z(rng)}, {xy(rng), xy(rng), z(rng)}, {xy(rng), xy(rng), z(rng)}};
        if (!Rejects(v)) continue;
        ++rejected;
        ASSERT_FALSE(Draws(v)) << i;
    }
    EXPECT_GT(rejected, 5000);
}

INSTANTIATE_TEST_SUITE_P(BothWindings, DrawListRejectTest, ::testing::Bool());

}  // namespace
}  // namespace eng::render_internal
