/*
 * Moves the content by changing its anchoredPosition and reports each move to the listeners. Drag
 * hooks feed pointer movement in and track a velocity; after release, OnLateUpdate uses that
 * velocity to glide, or pulls overshot content back. Limits and normalized positions are worked
 * out in the view's local space from GetBounds, and movement ends in MoveContent, which converts
 * it to the content parent's space.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"

namespace eng {

namespace {
// The w of 0 drops the matrix's translation, so only rotation and scale act on the movement.
glm::vec2 Direction(const glm::mat4& m, glm::vec2 d) { return glm::vec2(m * glm::vec4(d, 0.0f, 0.0f)); }
}  // namespace

RectTransform* ScrollRect::view() const {
    if (viewport) return viewport.get();
    return GetComponent<RectTransform>();
}

bool ScrollRect::GetBounds(Bounds& cb, Bounds& vb) const {
    RectTransform* c = content.get();
    RectTransform* v = view();
    if (!c || !v) return false;
    const Rect vr = v->rect();
    vb = {{vr.x, vr.y}, {vr.xMax(), vr.yMax()}};
    // Goes through world space, so the content need not be a direct child of the view.
    const glm::mat4 toView = v->transform()->worldToLocalMatrix() * c->transform()->localToWorldMatrix();
    const Rect cr = c->rect();
    const glm::vec2 corners[4] = {{cr.x, cr.y}, {cr.xMax(), cr.y}, {cr.x, cr.yMax()}, {cr.xMax(), cr.yMax()}};
    cb.min = cb.max = glm::vec2(toView * glm::vec4(corners[0], 0.0f, 1.0f));
    // All four corners are needed because a rotated content can have any of them as its extreme.
    for (auto& p : corners) {
        const glm::vec2 q = glm::vec2(toView * glm::vec4(p, 0.0f, 1.0f));
        cb.min = glm::min(cb.min, q);
        cb.max = glm::max(cb.max, q);
    }
    return true;
}

// Returns the correction to add after a move by delta, so callers can test a move before making
// it. Disabled axes get no correction.
glm::vec2 ScrollRect::CalculateOffset(glm::vec2 delta) const {
    glm::vec2 offset{0.0f};
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds c, v;
    if (!GetBounds(c, v)) return offset;
    c.min += delta;
    c.max += delta;
    const glm::vec2 pivot = content->pivot;
    for (int axis = 0; axis < 2; ++axis) {
        if (axis == 0 ? !horizontal : !vertical) continue;
        // With view 0..100 and content 20..60 the excess is 60. Pivot 0 gives the range 20..120
        // and an offset of -20, resting at the low end; pivot 1 gives -40..60 and an offset of
        // +40, resting at the high end.
        const float excess = (v.max[axis] - v.min[axis]) - (c.max[axis] - c.min[axis]);
        float lo = c.min[axis], hi = c.max[axis];
        // Content smaller than the view rests where its pivot puts it.
        if (excess > 0) {
            lo -= excess * pivot[axis];
            hi += excess * (1.0f - pivot[axis]);
        }
        if (lo > v.min[axis]) offset[axis] = v.min[axis] - lo;
        else if (hi < v.max[axis]) offset[axis] = v.max[axis] - hi;
    }
    return offset;
}

void ScrollRect::MoveContent(glm::vec2 viewDelta) {
    RectTransform* c = content.get();
    RectTransform* v = view();
    // A zero move returns before the layout and the event, so resting content does not call the
    // listeners every frame.
    if (!c || !v || viewDelta == glm::vec2(0.0f)) return;
    Transform* parent = c->transform()->parent();
    // anchoredPosition is measured in the content parent's space, so the movement goes from view
    // to world and then to the parent.
    glm::vec2 d = Direction(v->transform()->localToWorldMatrix(), viewDelta);
    if (parent) d = Direction(parent->worldToLocalMatrix(), d);
    c->anchoredPosition += d;
    c->ForceUpdateRectTransforms();
    onValueChanged.Invoke(normalizedPosition());
}

glm::vec2 ScrollRect::ScreenToContentParent(glm::vec2 screenDelta) const {
    RectTransform* v = view();
    if (!v) return screenDelta;
    // Canvas world space is screen pixels, so this is the view's inverse.
    glm::vec2 d = Direction(v->transform()->worldToLocalMatrix(), screenDelta);
    if (!horizontal) d.x = 0;
    if (!vertical) d.y = 0;
    return d;
}

glm::vec2 ScrollRect::normalizedPosition() const {
    Bounds c, v;
    if (!GetBounds(c, v)) return {0, 0};
    glm::vec2 n{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        // With view 0..100 and content -50..250 the hidden length is 200, of which 50 lies before
        // the view, giving 0.25.
        const float cs = c.max[axis] - c.min[axis], vs = v.max[axis] - v.min[axis];
        if (cs <= vs) n[axis] = v.min[axis] > c.min[axis] ? 1.0f : 0.0f;
        else n[axis] = (v.min[axis] - c.min[axis]) / (cs - vs);
    }
    return n;
}

void ScrollRect::SetNormalizedPosition(glm::vec2 p) {
    Bounds c, v;
    if (!GetBounds(c, v)) return;
    glm::vec2 delta{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        const float cs = c.max[axis] - c.min[axis], vs = v.max[axis] - v.min[axis];
        if (cs <= vs) continue;
        // Inverse of normalizedPosition: 0.25 with a hidden length of 200 puts the content's low
        // edge 50 before the view's.
        const float want = v.min[axis] - std::clamp(p[axis], 0.0f, 1.0f) * (cs - vs);
        delta[axis] = want - c.min[axis];
    }
    MoveContent(delta);
    // Ends any glide, which would otherwise carry the content away from the position just set.
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, normalizedPosition().y}); }
void ScrollRect::SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({normalizedPosition().x, y}); }

void ScrollRect::OnBeginDrag(const PointerEventData&) {
    dragging_ = true;
    velocity_ = glm::vec2(0.0f);
}

void ScrollRect::OnDrag(const PointerEventData& e) {
    if (!dragging_ || !content) return;
    glm::vec2 d = ScreenToContentParent(e.delta);
    // Trims the move before it is made: content starting 5 before the view's low edge and dragged
    // by 20 gets a correction of -15 and moves 5. The velocity below is then taken from the
    // trimmed move.
    if (movementType == MovementType::Clamped) d += CalculateOffset(d);
    MoveContent(d);
    const float dt = Time::unscaledDeltaTime();
    // Averaging with the previous velocity evens out jumps between frames; a zero dt is skipped to
    // avoid the division.
    if (dt > 0) velocity_ = glm::mix(velocity_, d / dt, 0.5f);
}

void ScrollRect::OnEndDrag(const PointerEventData&) { dragging_ = false; }

void ScrollRect::OnLateUpdate() {
    if (!content || dragging_) return;
    const float dt = Time::unscaledDeltaTime();
    if (!(dt > 0)) return;
    const glm::vec2 offset = CalculateOffset(glm::vec2(0.0f));
    glm::vec2 move{0.0f};
    for (int axis = 0; axis < 2; ++axis) {
        if (movementType == MovementType::Elastic && offset[axis] != 0.0f) {
            velocity_[axis] = 0.0f;
            // The exponential makes the spring independent of frame rate. With elasticity 0.1 and
            // dt 0.025 the exponent is -1, so about 63% of the offset is covered. The floor on
            // elasticity prevents division by zero.
            const float k = 1.0f - std::exp(-dt * 4.0f / std::max(elasticity, 1e-3f));
            // Below half a unit the rest is taken at once, since a share of the offset alone would
            // never quite finish.
            move[axis] = std::abs(offset[axis]) < 0.5f ? offset[axis] : offset[axis] * k;
        } else if (inertia && velocity_[axis] != 0.0f) {
            // Raising the rate to dt makes the loss per second the same at any frame rate; two
            // frames of 0.5 s slow it as much as one of 1 s.
            velocity_[axis] *= std::pow(std::clamp(decelerationRate, 0.0f, 1.0f), dt);
            // Decay only approaches zero, so a slow glide is cut off here.
            if (std::abs(velocity_[axis]) < 1.0f) velocity_[axis] = 0.0f;
            move[axis] = velocity_[axis] * dt;
        } else {
            velocity_[axis] = 0.0f;
        }
    }
    if (movementType == MovementType::Clamped) move += CalculateOffset(move);
    MoveContent(move);
}

}  // namespace eng
