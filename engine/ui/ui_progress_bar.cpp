/*
 * Stores a normalised value and mirrors it onto a foreground widget and an optional thumb. Changes
 * go through SetValue, which cleans the number, refreshes the visuals and then runs the callbacks.
 * The slider does the reverse trip, turning a screen point into a fraction of the bar and handing
 * it to SetValue. Both directions depend on the remembered full size of the foreground, since
 * showing a value may shrink that widget.
 */
#include "engine/ui/ui_progress_bar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/ui/internal/ui_tree.h"
#include "engine/ui/ui_sprite.h"
#include "engine/ui/ui_widget.h"

namespace eng {

namespace {
Ptr<UIProgressBar> g_current;
}

UIProgressBar* UIProgressBar::current() { return g_current.get(); }

void UIProgressBar::SetValue(float v) {
    // NaN is the one value unequal to itself, and clamp would let it through.
    if (!(v == v)) v = 0.0f;
    v = std::clamp(v, 0.0f, 1.0f);
    // Both ends count as steps: with 5 steps the values lie 0.25 apart, so 0.6 becomes round(2.4)
    // / 4 = 0.5.
    if (numberOfSteps > 1) v = std::round(v * (numberOfSteps - 1)) / (numberOfSteps - 1);
    if (v == value_) return;
    value_ = v;
    ForceUpdate();
    // Saving the previous bar lets a callback set another bar: current() names the inner one
    // during its list and the outer one again afterwards.
    Ptr<UIProgressBar> previous = g_current;
    g_current = this;
    EventDelegate::Execute(onChange, gameObject());
    g_current = previous;
}

void UIProgressBar::ForceUpdate() {
    const bool vertical = fillDirection == FillDirection::BottomToTop || fillDirection == FillDirection::TopToBottom;
    const bool reverse = fillDirection == FillDirection::RightToLeft || fillDirection == FillDirection::TopToBottom;
    if (UIWidget* fg = foregroundWidget.get()) {
        auto* sprite = dynamic_cast<UISprite*>(fg);
        if (sprite && sprite->type == UISprite::Type::Filled) {
            sprite->fillDirection = vertical ? UISprite::FillDirection::Vertical : UISprite::FillDirection::Horizontal;
            sprite->invert = reverse;
            sprite->fillAmount = value_;
        } else {
            // The full size is taken once, before the first shrink. A width of 200 shows 100 at
            // 0.5 and then 50 at 0.25; rereading the shrunken width would give 25.
            if (fullSize_ < 0) fullSize_ = vertical ? fg->height : fg->width;
            (vertical ? fg->height : fg->width) = fullSize_ * value_;
        }
    }
    UIWidget* area = backgroundWidget ? backgroundWidget.get() : foregroundWidget.get();
    if (thumb && area) {
        Rect r = area->localRect();
        // A foreground serving as the track may already be shrunk, so its full length is put back
        // before the thumb is placed along it.
        if (area == foregroundWidget.get() && fullSize_ >= 0) (vertical ? r.height : r.width) = fullSize_;
        const float n = reverse ? 1.0f - value_ : value_;
        const glm::vec2 local = vertical ? glm::vec2(r.center().x, r.y + n * r.height) : glm::vec2(r.x + n * r.width, r.center().y);
        const glm::vec3 world = glm::vec3(area->transform()->localToWorldMatrix() * glm::vec4(local, 0.0f, 1.0f));
        // Only x and y follow the value; the thumb keeps its own depth.
        thumb->SetPosition({world.x, world.y, thumb->position().z});
    }
}

void UISlider::SetFromScreen(glm::vec2 screenPos) {
    UIWidget* area = backgroundWidget ? backgroundWidget.get() : foregroundWidget.get();
    // The screen matrix inverted below comes from layout, so input before the first layout is
    // ignored.
    if (!area || !area->laidOut()) return;
    Rect r = area->localRect();
    if (area == foregroundWidget.get() && fullSize_ >= 0) {
        const bool vertical = fillDirection == FillDirection::BottomToTop || fillDirection == FillDirection::TopToBottom;
        (vertical ? r.height : r.width) = fullSize_;
    }
    const glm::vec2 p = ui_internal::ToYDown(screenPos);
    const glm::vec4 local = glm::inverse(area->screenMatrix()) * glm::vec4(p, 0.0f, 1.0f);
    float n = 0.0f;
    switch (fillDirection) {
        // With r.x -100 and width 200, a local x of 50 gives 0.75, or 0.25 for RightToLeft. Points
        // past the ends leave 0..1 and are clamped in SetValue.
        case FillDirection::LeftToRight: n = (local.x - r.x) / r.width; break;
        case FillDirection::RightToLeft: n = 1.0f - (local.x - r.x) / r.width; break;
        case FillDirection::BottomToTop: n = (local.y - r.y) / r.height; break;
        case FillDirection::TopToBottom: n = 1.0f - (local.y - r.y) / r.height; break;
    }
    // A bar of zero length divides by zero; the result is dropped and the old value stays.
    if (std::isfinite(n)) SetValue(n);
}

}  // namespace eng
