/*
 * Moves each tween's factor between 0 and 1 and writes the eased result to its target. Enabling a
 * tween puts it in the shared list that the animation step walks; Advance then updates the factor,
 * handles the end by style and calls Sample, which eases it and passes it to the subclass's Apply.
 * The concrete tweens below read and write their targets through cached component lookups, and
 * each getter picks its target in the same order as its setter.
 */
#include "engine/ui/ui_tweener.h"

#include <algorithm>
#include <cmath>

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/internal/ui_state.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_panel.h"
#include "engine/ui/ui_sprite.h"

namespace eng {

namespace {
Ptr<UITweener> g_current;
}

// Scenes bind button and tween-end lists to these by name.
PG_METHODS(UITweener) {
    PG_METHOD(UITweener, PlayForward);
    PG_METHOD(UITweener, PlayReverse);
    PG_METHOD(UITweener, Toggle);
    PG_METHOD(UITweener, ResetToBeginning);
}

UITweener* UITweener::current() { return g_current.get(); }

// Signed factor change per second: a duration of 2 played backward gives -0.5. The 1000 avoids
// dividing by zero and keeps the sign for direction(); Advance steps by direction_ instead when
// duration is zero.
float UITweener::amountPerDelta() const { return (duration > 0.0f ? 1.0f / duration : 1000.0f) * direction_; }

void UITweener::SetTweenFactor(float f) { factor_ = std::clamp(f, 0.0f, 1.0f); }

void UITweener::Play(bool forward) {
    direction_ = forward ? 1.0f : -1.0f;
    // A disabled tween serves its delay again, while a running one just changes direction from its
    // current factor.
    if (!enabled()) {
        SetEnabled(true);
        started_ = false;
    }
    Advance();
}

void UITweener::Toggle() {
    // Turns around from wherever the factor stands, 0.4 included, but at 0 it goes forward. Unlike
    // Play, it leaves the first step to the animation step.
    direction_ = factor_ > 0.0f ? -direction_ : 1.0f;
    if (!enabled()) SetEnabled(true);
}

void UITweener::ResetToBeginning() {
    started_ = false;
    // A reversed tween starts at 1. The value is applied at once, while the delay is counted anew
    // by the next Advance.
    factor_ = direction_ < 0 ? 1.0f : 0.0f;
    Sample(factor_, false);
}

void UITweener::Sample(float factor, bool isFinished) {
    Apply(Evaluate(method, std::clamp(factor, 0.0f, 1.0f)), isFinished);
}

void UITweener::Advance() {
    float dt = ignoreTimeScale ? Time::unscaledDeltaTime() : Time::deltaTime();
    const double now = ignoreTimeScale ? Time::unscaledTimeAsDouble() : Time::timeAsDouble();
    // The first step counts no elapsed time, so the tween shows its starting factor before it
    // moves and the delay runs from this moment.
    if (!started_) {
        dt = 0.0f;
        started_ = true;
        startTime_ = now + delay;
    }
    if (now < startTime_) return;
    // Without a duration the factor moves a whole unit, so a Once tween reaches its end in one
    // step.
    factor_ += duration > 0.0f ? amountPerDelta() * dt : direction_;
    if (style == Style::Loop) {
        // Wraps by the fraction: 1.25 becomes 0.25, and -0.25 becomes 0.75.
        if (factor_ > 1.0f || factor_ < 0.0f) factor_ -= std::floor(factor_);
    } else if (style == Style::PingPong) {
        if (factor_ > 1.0f) {
            // Reflects the overshoot: 1.25 becomes 0.75 and then runs backward; below, -0.25
            // becomes 0.25 and runs forward.
            factor_ = 1.0f - (factor_ - std::floor(factor_));
            direction_ = -direction_;
        } else if (factor_ < 0.0f) {
            factor_ = -factor_;
            factor_ -= std::floor(factor_);
            direction_ = -direction_;
        }
    }
    if (style == Style::Once && (duration <= 0.0f || factor_ > 1.0f || factor_ < 0.0f)) {
        factor_ = std::clamp(factor_, 0.0f, 1.0f);
        Sample(factor_, true);
        // Disabled before the callbacks, so a callback that plays this tween again isn't undone.
        SetEnabled(false);
        // Saved and restored because a callback may finish another tween, which nests this block.
        Ptr<UITweener> previous = g_current;
        g_current = this;
        EventDelegate::Execute(onFinished, gameObject());
        g_current = previous;
        return;
    }
    Sample(factor_, false);
}

void UITweener::OnEnable() { ui_internal::AddUnique(ui_internal::State().tweeners, this); }

void UITweener::OnDisable() {
    started_ = false;
    ui_internal::RemoveItem(ui_internal::State().tweeners, this);
}

void UITweener::OnDestroy() { ui_internal::RemoveItem(ui_internal::State().tweeners, this); }

// --- concrete tweens -------------------------------------------------------------------

float TweenAlpha::value() const {
    if (auto* w = Own(widget_)) return w->color.a;
    if (auto* p = Own(panel_)) return p->alpha;
    if (auto* g = Own(group_)) return g->alpha;
    if (auto* g = Own(graphic_)) return g->color.a;
    return 1.0f;
}

void TweenAlpha::SetValue(float a) {
    if (auto* w = Own(widget_)) w->color.a = a;
    else if (auto* p = Own(panel_)) p->alpha = a;
    else if (auto* g = Own(group_)) g->alpha = a;
    else if (auto* gr = Own(graphic_)) gr->color.a = a;
}

Color TweenColor::value() const {
    if (auto* w = Own(widget_)) return w->color;
    return Color::white;
}

void TweenColor::SetValue(const Color& c) {
    if (auto* w = Own(widget_)) w->color = c;
}

glm::vec3 TweenPosition::value() const {
    if (worldSpace) return transform()->position();
    if (auto* rt = Own(rect_)) return {rt->anchoredPosition, transform()->localPosition().z};
    return transform()->localPosition();
}

void TweenPosition::SetValue(const glm::vec3& p) {
    if (worldSpace) {
        transform()->SetPosition(p);
        // The rect is given the position as well as the transform.
        if (auto* rt = Own(rect_)) rt->SetPosition(p);
        return;
    }
    if (auto* rt = Own(rect_)) {
        rt->anchoredPosition = glm::vec2(p);
        const glm::vec3 lp = transform()->localPosition();
        if (lp.z != p.z) transform()->SetLocalPosition({lp.x, lp.y, p.z});
        // Applies the new anchored position now instead of leaving it for a later layout.
        rt->ForceUpdateRectTransforms();
        return;
    }
    transform()->SetLocalPosition(p);
}

glm::vec3 TweenScale::value() const { return transform()->localScale(); }
void TweenScale::SetValue(const glm::vec3& s) { transform()->SetLocalScale(s); }

glm::vec3 TweenRotation::value() const { return transform()->localEulerAngles(); }
void TweenRotation::SetValue(const glm::vec3& e) { transform()->SetLocalEulerAngles(e); }

float TweenFill::value() const {
    if (auto* s = Own(sprite_)) return s->fillAmount;
    if (auto* i = Own(image_)) return i->fillAmount;
    return 1.0f;
}

void TweenFill::SetValue(float f) {
    // Ease curves may overshoot 0..1, which a fill amount must not.
    f = std::clamp(f, 0.0f, 1.0f);
    if (auto* s = Own(sprite_)) s->fillAmount = f;
    else if (auto* i = Own(image_)) i->fillAmount = f;
}

}  // namespace eng
