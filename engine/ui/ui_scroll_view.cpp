/*
 * Scrolls content by moving a panel while shifting its clip region the opposite way, lays children
 * out in a grid, and centres a chosen child. Drags move the panel directly; on release either the
 * centring component or the bounds check starts a spring, which the late update plays out.
 * MoveRelative is the single place where the view changes position, so drags, springs and instant
 * corrections keep panel and clip region in step. Offsets and bounds are in the panel's local
 * space, and the centring component registers itself with the scroll view above it.
 */
#include "engine/ui/ui_scroll_view.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_widget.h"

namespace eng {

namespace {
// The w of 1 makes the panel's translation count, as a position needs.
glm::vec2 ToPanelSpace(UIPanel* panel, const glm::vec3& world) {
    return glm::vec2(panel->transform()->worldToLocalMatrix() * glm::vec4(world, 1.0f));
}
}  // namespace

// --- UIScrollView -------------------------------------------------------------------

UIPanel* UIScrollView::panel() const { return panel_.Get(gameObject()); }

Rect UIScrollView::bounds() const {
    UIPanel* p = panel();
    if (!p) return {};
    const glm::mat4 toPanel = p->transform()->worldToLocalMatrix();
    // Until the first corner is seen, lo and hi hold no real data; seeding them from that corner
    // keeps the origin out of the bounds. With no enabled widgets the result is an empty rectangle
    // at 0, 0.
    bool any = false;
    glm::vec2 lo{0}, hi{0};
    for (UIWidget* w : gameObject()->GetComponentsInChildren<UIWidget>()) {
        if (!w->enabled()) continue;
        const Rect r = w->localRect();
        const glm::mat4 m = toPanel * w->transform()->localToWorldMatrix();
        // All four corners are transformed because a rotated widget's extremes need not come from
        // two opposite ones.
        for (glm::vec2 c : {glm::vec2{r.x, r.y}, {r.xMax(), r.y}, {r.x, r.yMax()}, {r.xMax(), r.yMax()}}) {
            const glm::vec2 q = glm::vec2(m * glm::vec4(c, 0.0f, 1.0f));
            lo = any ? glm::min(lo, q) : q;
            hi = any ? glm::max(hi, q) : q;
            any = true;
        }
    }
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
}

bool UIScrollView::shouldMove() const {
    if (!disableDragIfFits) return true;
    UIPanel* p = panel();
    if (!p) return false;
    const Rect b = bounds(), c = p->clipRect();
    // The 0.01 margin stops rounding from making content of exactly the clip size draggable.
    const bool h = movement != Movement::Vertical && b.width > c.width + 0.01f;
    const bool v = movement != Movement::Horizontal && b.height > c.height + 0.01f;
    return h || v;
}

void UIScrollView::MoveRelative(glm::vec2 d) {
    UIPanel* p = panel();
    if (!p || d == glm::vec2(0.0f)) return;
    glm::vec3 lp = p->transform()->localPosition();
    p->transform()->SetLocalPosition({lp.x + d.x, lp.y + d.y, lp.z});
    // Both changes belong together: for an unscaled panel, a d.x of 30 moves the panel from 0 to
    // 30 and the clip offset from 0 to -30, leaving the window in place.
    p->clipOffset -= d;
}

// Returns the move that would bring the content to rest, per allowed axis, or zero when nothing is
// out of place. With the clip at x 0..300 and content 500 wide starting at 40, the gap on the left
// gives -40.
glm::vec2 UIScrollView::ConstrainOffset() const {
    UIPanel* p = panel();
    if (!p) return {0, 0};
    const Rect b = bounds(), c = p->clipRect();
    glm::vec2 off{0.0f};
    // Content that fits rests at the left and top edges.
    if (movement != Movement::Vertical) {
        if (b.width <= c.width) off.x = c.x - b.x;
        else if (b.x > c.x) off.x = c.x - b.x;
        else if (b.xMax() < c.xMax()) off.x = c.xMax() - b.xMax();
    }
    if (movement != Movement::Horizontal) {
        // Since y runs up, the top edge is yMax, and it is tested before the bottom one.
        if (b.height <= c.height) off.y = c.yMax() - b.yMax();
        else if (b.yMax() < c.yMax()) off.y = c.yMax() - b.yMax();
        else if (b.y > c.y) off.y = c.y - b.y;
    }
    return off;
}

bool UIScrollView::RestrictWithinBounds(bool instant) {
    const glm::vec2 off = ConstrainOffset();
    // The return value tells whether a correction was needed, not whether it has finished: a
    // spring has only been started.
    if (glm::length(off) < 0.01f) return false;
    if (instant) MoveRelative(off);
    else SpringBy(off);
    return true;
}

// A new spring replaces a running one, whose done callback is dropped without being run. The delta
// is the distance still to go from the present position.
void UIScrollView::SpringBy(glm::vec2 delta, std::function<void()> done, float strength) {
    springing_ = true;
    springLeft_ = delta;
    springDone_ = std::move(done);
    springK_ = strength < 0 ? springStrength : strength;
}

glm::vec2 UIScrollView::ScreenToLocal(glm::vec2 screenDelta) const {
    UIPanel* p = panel();
    if (!p) return {0, 0};
    // The panel's screen matrix has y down; input deltas have y up.
    glm::vec2 d = glm::vec2(glm::inverse(p->screenMatrix()) * glm::vec4(screenDelta.x, -screenDelta.y, 0.0f, 0.0f));
    if (movement == Movement::Horizontal) d.y = 0;
    if (movement == Movement::Vertical) d.x = 0;
    return d;
}

void UIScrollView::OnBeginDrag(const PointerEventData&) {
    // When refused, dragging_ stays false, and the later drag and end events then do nothing.
    if (!shouldMove()) return;
    dragging_ = true;
    // Grabbing the content cancels a spring, and its done callback does not run.
    springing_ = false;
    springDone_ = nullptr;
    if (onDragStarted) onDragStarted();
}

void UIScrollView::OnDrag(const PointerEventData& e) {
    if (dragging_) MoveRelative(ScreenToLocal(e.delta));
}

void UIScrollView::OnEndDrag(const PointerEventData&) {
    if (!dragging_) return;
    dragging_ = false;
    // Centring takes precedence over the bounds check. Either one only starts a spring, so
    // onDragFinished can run while the content is still moving.
    if (centerOnChild && centerOnChild->isActiveAndEnabled()) centerOnChild->Recenter();
    else if (restrictWithinPanel) RestrictWithinBounds(false);
    if (onDragFinished) onDragFinished();
}

void UIScrollView::OnLateUpdate() {
    if (!springing_ || dragging_) return;
    const float dt = Time::unscaledDeltaTime();
    // The exponential covers the same share of the distance in a given time at any frame rate.
    // Strength 13 at 1/60 s gives about 0.195, so 19.5 of 100 units go in the first step.
    const float k = 1.0f - std::exp(-std::max(springK_, 0.1f) * dt);
    glm::vec2 step = springLeft_ * k;
    const bool arrived = glm::length(springLeft_ - step) < 0.01f;
    // The last step takes the whole remainder, because the decay alone would never quite arrive.
    if (arrived) step = springLeft_;
    MoveRelative(step);
    springLeft_ -= step;
    if (arrived) {
        springing_ = false;
        // The callback is moved out and the state cleared before the call, so that it can start
        // another spring without having it wiped here.
        auto done = std::move(springDone_);
        springDone_ = nullptr;
        if (done) done();
    }
}

// --- UIGrid -------------------------------------------------------------------------

std::vector<Transform*> UIGrid::GetChildList() const {
    std::vector<Transform*> list;
    // activeSelf looks at the child's own flag, so an inactive parent does not empty the list.
    for (Transform* c : transform()->children())
        if (!hideInactive || c->gameObject()->activeSelf()) list.push_back(c);
    // The stable sort keeps children with equal names in their child order.
    if (sorting == Sorting::Alphabetic)
        std::stable_sort(list.begin(), list.end(),
                         [](Transform* a, Transform* b) { return a->gameObject()->name < b->gameObject()->name; });
    return list;
}

void UIGrid::Reposition() {
    const auto list = GetChildList();
    for (std::size_t i = 0; i < list.size(); ++i) {
        // With maxPerLine 3, index 5 lands in column 2, row 1 when Horizontal, and in column 1,
        // row 2 when Vertical.
        const int n = static_cast<int>(i);
        int col = n, row = 0;
        if (arrangement == Arrangement::Horizontal) {
            if (maxPerLine > 0) {
                col = n % maxPerLine;
                row = n / maxPerLine;
            }
        } else {
            col = 0;
            row = n;
            if (maxPerLine > 0) {
                row = n % maxPerLine;
                col = n / maxPerLine;
            }
        }
        const glm::vec3 lp = list[i]->localPosition();
        // Rows go downwards, hence the minus with y up; z is kept.
        list[i]->SetLocalPosition({col * cellWidth, -row * cellHeight, lp.z});
    }
    if (onReposition) onReposition();
}

void UIGrid::OnUpdate() {
    if (!repositionNow) return;
    // Cleared first, so an onReposition callback may set it again for the next update.
    repositionNow = false;
    Reposition();
}

// --- UICenterOnChild ------------------------------------------------------------------

UIScrollView* UICenterOnChild::scrollView() const {
    for (Transform* t = transform(); t; t = t->parent())
        if (auto* sv = t->gameObject()->GetComponent<UIScrollView>()) return sv;
    return nullptr;
}

void UICenterOnChild::OnEnable() {
    // The view holds one centring component, so the last one enabled takes over.
    if (UIScrollView* sv = scrollView()) sv->centerOnChild = this;
}

void UICenterOnChild::OnDisable() {
    UIScrollView* sv = scrollView();
    // Clears the link only if it still points here; one that has taken over stays registered.
    if (sv && sv->centerOnChild.get() == this) sv->centerOnChild.reset();
}

void UICenterOnChild::Recenter() {
    UIScrollView* sv = scrollView();
    UIPanel* p = sv ? sv->panel() : nullptr;
    if (!p) return;
    const Rect clip = p->clipRect();
    const glm::vec2 centre = clip.center();
    Transform* best = nullptr;
    float bestDist = 0;
    for (Transform* c : transform()->children()) {
        if (!c->gameObject()->activeInHierarchy()) continue;
        // Distance is measured to the child's transform position, not to the middle of its
        // widgets. On a tie the earlier child stays.
        const float d = glm::length(ToPanelSpace(p, c->position()) - centre);
        if (!best || d < bestDist) {
            best = c;
            bestDist = d;
        }
    }
    if (best) CenterOn(best);
}

void UICenterOnChild::CenterOn(Transform* target) {
    UIScrollView* sv = scrollView();
    UIPanel* p = sv ? sv->panel() : nullptr;
    if (!p || !target) return;
    // With the centre at x 0 and the target at 200 the offset is -200: the content moves left and
    // the clip region catches up with the target.
    glm::vec2 offset = p->clipRect().center() - ToPanelSpace(p, target->position());
    if (sv->movement == UIScrollView::Movement::Horizontal) offset.y = 0;
    if (sv->movement == UIScrollView::Movement::Vertical) offset.x = 0;
    centered_ = target->gameObject();
    // Runs before the spring starts, even if the target is already centred.
    if (onCenter) onCenter(target->gameObject());
    // The scroll view keeps the callback, perhaps longer than this component lives, so the lambda
    // checks its Ptr before use.
    Ptr<UICenterOnChild> self(this);
    sv->SpringBy(offset, [self] {
        if (self && self->onFinished) self->onFinished();
    }, springStrength);
}

}  // namespace eng
