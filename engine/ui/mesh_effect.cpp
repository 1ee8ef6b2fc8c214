/*
 * Builds a graphic's quad, gathers the effects that recolour it and reads blended colours back;
 * QuadColorAt relies on the corner order of QuadVertices.
 */
#include "engine/ui/mesh_effect.h"

#include <algorithm>

#include "engine/core/game_object.h"

namespace eng {

std::vector<UIVertex> QuadVertices(const Rect& l, const Color& c) {
    return {{{l.x, l.y}, c}, {{l.xMax(), l.y}, c}, {{l.xMax(), l.yMax()}, c}, {{l.x, l.yMax()}, c}};
}

void VerticalGradient(std::vector<UIVertex>& vertices, const Color& top, const Color& bottom) {
    if (vertices.empty()) return;
    auto [lo, hi] = std::minmax_element(vertices.begin(), vertices.end(),
                                        [](const UIVertex& a, const UIVertex& b) { return a.position.y < b.position.y; });
    const float bottomY = lo->position.y, height = hi->position.y - bottomY;
    for (UIVertex& v : vertices) {
        // Between heights -10 and 30, a vertex at 0 gets t 0.25. The test avoids dividing by zero
        // when all heights are equal.
        const float t = height > 0 ? (v.position.y - bottomY) / height : 1.0f;
        v.color = Color::Lerp(bottom, top, t);
    }
}

std::vector<MeshEffect*> MeshEffectsOf(const GameObject* go) {
    std::vector<MeshEffect*> out;
    if (!go) return out;
    // Disabled and destroyed effects are left out at each call, so switching one off shows at the
    // next call.
    for (const auto& c : go->components())
        if (auto* e = dynamic_cast<MeshEffect*>(c.get()); e && c->enabled() && !c->state().destroyed) out.push_back(e);
    return out;
}

Color QuadColorAt(const std::vector<UIVertex>& q, float h) {
    // Without four corners there are no edges to blend, so the first vertex's colour stands in, or
    // white.
    if (q.size() < 4) return q.empty() ? Color::white : q.front().color;
    const Color left = Color::Lerp(q[0].color, q[3].color, h);
    const Color right = Color::Lerp(q[1].color, q[2].color, h);
    return Color::Lerp(left, right, 0.5f);
}

}  // namespace eng
