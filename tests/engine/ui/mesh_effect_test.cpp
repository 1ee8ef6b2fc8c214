/*
 * Checks that a vertical gradient colours vertices by their share of the height between the lowest
 * and the highest one, and that a quad's colour can be read back at any such share.
 */
#include <gtest/gtest.h>

#include "engine/ui/mesh_effect.h"

namespace {

using eng::Color;
using eng::UIVertex;

TEST(MeshEffectTest, AVerticalGradientGoesFromTheLowestToTheHighestVertex) {
    struct Case {
        const char* what;
        std::vector<float> heights;
        std::vector<float> redShare;  // red of each vertex: 1 at the top colour
    };
    const Case cases[] = {
        {"a quad", {-10, -10, 30, 30}, {0, 0, 1, 1}},
        {"inner vertices by height", {0, 5, 10, 20}, {0, 0.25f, 0.5f, 1}},
        {"all of one height", {4, 4, 4}, {1, 1, 1}},
        {"one vertex", {7}, {1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<UIVertex> v;
        // White start colours let the result be compared with the gradient's own colours.
        for (float h : c.heights) v.push_back({{0, h}, Color::white});
        eng::VerticalGradient(v, Color(1, 0, 0, 1), Color(0, 0, 1, 0.5f));
        for (size_t i = 0; i < v.size(); ++i) {
            EXPECT_NEAR(v[i].color.r, c.redShare[i], 1e-5);
            EXPECT_NEAR(v[i].color.b, 1 - c.redShare[i], 1e-5);
            // Alpha runs from 0.5 at the bottom to 1 at the top, so a share of 0.25 gives 0.625.
            EXPECT_NEAR(v[i].color.a, 0.5f + 0.5f * c.redShare[i], 1e-5);
        }
    }
    // An empty list has no lowest or highest vertex and must stay empty.
    std::vector<UIVertex> none;
    eng::VerticalGradient(none, Color::red, Color::blue);
    EXPECT_TRUE(none.empty());
}

TEST(MeshEffectTest, AQuadsColourAtAHeightMixesItsEdges) {
    auto quad = eng::QuadVertices({0, 0, 10, 10}, Color::white);
    eng::VerticalGradient(quad, Color(1, 1, 1, 1), Color(0, 0, 0, 1));
    // The height is a share, not units: 0.25 means 2.5 units up this quad of 10.
    EXPECT_NEAR(eng::QuadColorAt(quad, 0.25f).r, 0.25f, 1e-5);
    EXPECT_NEAR(eng::QuadColorAt(quad, 1).g, 1.0f, 1e-5);
}

}  // namespace
