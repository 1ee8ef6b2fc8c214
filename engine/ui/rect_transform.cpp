/*
 * Turns anchors, pivot and offsets into a local rectangle and a Transform position. Apply does the
 * forward calculation and remembers the parent rectangle; the setters solve the same equations
 * backwards for sizeDelta or anchoredPosition, so the next layout reproduces what was set.
 */
#include "engine/ui/rect_transform.h"

#include "engine/core/game_object.h"

namespace eng {

RectTransform* RectTransform::Of(GameObject* go) {
    if (!go) return nullptr;
    if (auto* rt = go->GetComponent<RectTransform>()) return rt;
    return go->AddComponent<RectTransform>();
}

Rect RectTransform::parentRect() const {
    Transform* p = transform() ? transform()->parent() : nullptr;
    if (p)
        if (auto* prt = parentRt_.Get(p->gameObject())) return prt->rect();
    // Without a parent RectTransform, the rectangle from the last Apply serves; it is zero-sized
    // before the first.
    return parentRect_;
}

void RectTransform::Apply(const Rect& pr) {
    parentRect_ = pr;
    const glm::vec2 pmin{pr.x, pr.y}, psize{pr.width, pr.height};
    // Example on x: parent x -100 and width 200, anchors 0 and 1, sizeDelta -20, centred pivot.
    // The anchors fall at -100 and 100, the size is 180, the position 0 and the rectangle starts
    // at -90.
    const glm::vec2 amin = pmin + anchorMin * psize, amax = pmin + anchorMax * psize;
    const glm::vec2 size = (amax - amin) + sizeDelta;
    const glm::vec2 pos = amin + (amax - amin) * pivot + anchoredPosition;
    rect_ = {-pivot.x * size.x, -pivot.y * size.y, size.x, size.y};
    glm::vec3 lp = transform()->localPosition();
    // z is not part of the layout and is kept.
    if (lp.x != pos.x || lp.y != pos.y) transform()->SetLocalPosition({pos.x, pos.y, lp.z});
}

void RectTransform::ForceUpdateRectTransforms() { Apply(parentRect()); }

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    const Rect pr = parentRect();
    const int i = static_cast<int>(axis);
    const float parentSize = i == 0 ? pr.width : pr.height;
    // With parent size 200, anchors 0.25 and 0.75 and a wanted size of 120, sizeDelta becomes 120
    // - 100 = 20.
    sizeDelta[i] = size - parentSize * (anchorMax[i] - anchorMin[i]);
    ForceUpdateRectTransforms();
}

// Changes the fields only; rect() and the Transform follow at the next Apply.
void RectTransform::Stretch() {
    anchorMin = {0, 0};
    anchorMax = {1, 1};
    sizeDelta = {0, 0};
    anchoredPosition = {0, 0};
}

glm::vec3 RectTransform::localPosition() const { return transform()->localPosition(); }

void RectTransform::SetLocalPosition(const glm::vec3& p) {
    const Rect pr = parentRect();
    const glm::vec2 pmin{pr.x, pr.y}, psize{pr.width, pr.height};
    const glm::vec2 amin = pmin + anchorMin * psize, amax = pmin + anchorMax * psize;
    // Without this the next layout would move the object back.
    anchoredPosition = glm::vec2(p) - (amin + (amax - amin) * pivot);
    transform()->SetLocalPosition(p);
}

glm::vec3 RectTransform::position() const { return transform()->position(); }

void RectTransform::SetPosition(const glm::vec3& p) {
    transform()->SetPosition(p);
    SetLocalPosition(transform()->localPosition());
}

glm::vec3 RectTransform::localScale() const { return transform()->localScale(); }
void RectTransform::SetLocalScale(const glm::vec3& s) { transform()->SetLocalScale(s); }

}  // namespace eng
