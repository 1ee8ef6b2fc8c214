// ScrollRect: drags move its content inside its viewport (the viewport, or
// the scroll rect's own object, should carry a RectMask2D so only the
// window shows). Clamped movement stops at the content's edges; Elastic lets
// a drag overshoot and springs back on release; inertia keeps a released
// content gliding.
#pragma once

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/ui/callbacks.h"
#include "engine/ui/pointer_events.h"

namespace eng {

class RectTransform;

class ScrollRect : public Component, public PointerHandler {
    PG_COMPONENT(ScrollRect, Component)
public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ptr<RectTransform> content;
    Ptr<RectTransform> viewport;  // the scroll rect's own rectangle when empty
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;  // seconds to spring back, roughly
    bool inertia = true;
    float decelerationRate = 0.135f;  // share of the speed kept after one second
    ListenerList<glm::vec2> onValueChanged;

    // 0..1 per axis: 0 shows the left / bottom end, 1 the right / top end.
    glm::vec2 normalizedPosition() const;
    void SetNormalizedPosition(glm::vec2 p);
    float horizontalNormalizedPosition() const { return normalizedPosition().x; }
    float verticalNormalizedPosition() const { return normalizedPosition().y; }
    void SetHorizontalNormalizedPosition(float v);
    void SetVerticalNormalizedPosition(float v);
    glm::vec2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = glm::vec2(0.0f); }
    bool isDragging() const { return dragging_; }

    bool HandlesPress() const override { return false; }
    bool HandlesDrag() const override { return true; }
    void OnBeginDrag(const PointerEventData& e) override;
    void OnDrag(const PointerEventData& e) override;
    void OnEndDrag(const PointerEventData& e) override;
    void OnLateUpdate() override;

private:
    struct Bounds {
        glm::vec2 min{0}, max{0};
    };
    RectTransform* view() const;
    // Content and view rectangles in the view's local space.
    bool GetBounds(Bounds& contentB, Bounds& viewB) const;
    // How far the content must move to sit within the view (0 when it does).
    glm::vec2 CalculateOffset(glm::vec2 delta) const;
    void MoveContent(glm::vec2 delta);
    glm::vec2 ScreenToContentParent(glm::vec2 screenDelta) const;

    bool dragging_ = false;
    glm::vec2 velocity_{0.0f};
};

}  // namespace eng
