// A polyline of world (or local) points drawn as a strip whose width and
// colour run from the start values to the end values. With a material that
// has a main texture, the texture is stretched once along the line.
#pragma once

#include <span>
#include <vector>

#include "engine/render/color.h"
#include "engine/render/renderer.h"

namespace eng {

class LineRenderer : public Renderer {
    PG_COMPONENT(LineRenderer, Renderer)
public:
    bool useWorldSpace = true;
    bool loop = false;
    float startWidth = 1.0f, endWidth = 1.0f;  // world units
    float widthMultiplier = 1.0f;
    Color startColor = Color::white, endColor = Color::white;

    int positionCount() const { return static_cast<int>(positions_.size()); }
    // New points are at the origin.
    void SetPositionCount(int n);
    // An index out of range is logged and skipped.
    void SetPosition(int index, const glm::vec3& p);
    glm::vec3 GetPosition(int index) const;
    void SetPositions(std::span<const glm::vec3> points);
    const std::vector<glm::vec3>& positions() const { return positions_; }
    void SetWidth(float start, float end) {
        startWidth = start;
        endWidth = end;
    }
    void SetColors(const Color& start, const Color& end) {
        startColor = start;
        endColor = end;
    }

    Bounds bounds() const override;
    void Collect(render_internal::DrawList& list) override;

private:
    glm::vec3 ToWorld(const glm::vec3& p) const;
    void CollectTextured(render_internal::DrawList& list, const Material& material);
    std::vector<glm::vec3> positions_;
};

}  // namespace eng
