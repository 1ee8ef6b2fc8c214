// RectTransform: the rectangle of an object of the canvas interface, a
// component beside the object's Transform (every canvas object carries one).
//
// The rectangle lies in the parent's rectangle: its corners follow the
// anchors (anchorMin / anchorMax, 0..1 across the parent), widened by
// sizeDelta; anchoredPosition places the pivot relative to the anchors'
// reference point. The layout (run each frame before pointer dispatch and
// before drawing, or at once by ForceUpdateRectTransforms or
// Canvas::ForceUpdateCanvases) writes the result into the Transform's local
// position, so rotation and scale still come from the Transform, and the
// world position of an object of a root canvas is its screen position in
// pixels (y up).
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"

namespace eng {

class GameObject;

class RectTransform : public Component {
    PG_COMPONENT(RectTransform, Component)
public:
    enum class Axis { Horizontal = 0, Vertical = 1 };

    glm::vec2 anchorMin{0.5f, 0.5f};
    glm::vec2 anchorMax{0.5f, 0.5f};
    glm::vec2 pivot{0.5f, 0.5f};
    glm::vec2 anchoredPosition{0.0f};
    glm::vec2 sizeDelta{100.0f, 100.0f};

    // Local rectangle (origin at the pivot) of the last layout.
    Rect rect() const { return rect_; }
    // Sets sizeDelta so the rectangle has this size with the current anchors.
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Anchors stretched over the whole parent with no margin.
    void Stretch();

    // Through the Transform; setting a position moves anchoredPosition to match.
    glm::vec3 localPosition() const;
    void SetLocalPosition(const glm::vec3& p);
    glm::vec3 position() const;
    void SetPosition(const glm::vec3& p);
    glm::vec3 localScale() const;
    void SetLocalScale(const glm::vec3& s);

    // The object's RectTransform, added when missing (builders set it up
    // before the graphics' hooks have run).
    static RectTransform* Of(GameObject* go);

    // Lays this rectangle out in its parent's last rectangle now.
    void ForceUpdateRectTransforms();

    // Layout step (engine use): places the rectangle in the parent rectangle.
    void Apply(const Rect& parentRect);
    void SetRootRect(const Rect& r) { rect_ = r; }
    // The parent's rectangle of the last layout.
    Rect parentRect() const;

private:
    Rect rect_{-50, -50, 100, 100};
    Rect parentRect_{0, 0, 0, 0};
    mutable CachedComponent<RectTransform> parentRt_;  // the parent's, read at every layout
};

}  // namespace eng
