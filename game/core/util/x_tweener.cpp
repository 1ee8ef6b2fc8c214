/*
 * Moves a timer through each tween's duration and writes the resulting value to a graphic, camera,
 * rectangle or transform. OnUpdate advances the timer, turns it into a curve factor and hands that
 * to ChangeValue; the end values must have been prepared by SetValue before that. A negative timer
 * is a start delay still running, and a reverse of -1 means the timer counts down. The blink tween
 * replaces this update with its own two-phase timing.
 */
#include "game/core/util/x_tweener.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"

PG_METHODS(XTweener) {
    PG_METHOD(XTweener, Play);
    PG_METHOD(XTweener, PlayForward);
    PG_METHOD(XTweener, PlayReverse);
    PG_METHOD(XTweener, PlayBack);
    PG_METHOD(XTweener, Stop);
}

// --- XTweener ---------------------------------------------------------------------------

float XTweener::Step() { return std::min(eng::Time::unscaledDeltaTime(), 0.2f); }

// Continues from the present timer and direction, whereas PlayForward rewinds both.
void XTweener::Play() {
    playing = true;
    SetStartValue();
}

void XTweener::PlayForward() {
    playing = true;
    tweenTimer = 0;
    reverse = 0;
    SetStartValue();
}

void XTweener::PlayReverse() {
    reverse = -1;
    playing = true;
    // Starts just below the end because OnUpdate does nothing once the timer has reached duration.
    tweenTimer = duration - 0.01f;
    SetEndValue();
}

void XTweener::PlayBack() {
    if (reverse == -1) PlayForward();
    else PlayReverse();
}

void XTweener::Sample(float factor) {
    playing = false;
    ChangeValue(factor);
}

void XTweener::OnEnable() {
    if (!resetAndPlayOnEnable) return;
    // The ends are read before ChangeValue(0) writes to the object, so they come from its
    // untouched state.
    SetValue();
    playing = false;
    ChangeValue(0);
    playing = true;
    tweenTimer = -startDelay;
}

void XTweener::OnStart() {
    SetValue();
    // A reversed tween keeps its timer near the end. Otherwise a delay of 0.5, entered with either
    // sign, sets the timer to -0.5.
    if (reverse != -1) {
        if (startDelay < 0) startDelay = -startDelay;
        tweenTimer = -startDelay;
    }
}

void XTweener::OnUpdate() {
    // Any time scale below 1, not only 0, holds the tween unless ignoreTimescale is set.
    if ((!ignoreTimescale && eng::Time::timeScale() < 1) || !playing) return;
    const float step = Step();
    // The frame that crosses zero only ends the wait; its remainder stays in the timer, and the
    // pass begins on the next frame.
    if (tweenTimer < 0) {
        tweenTimer += step;
        return;
    }
    // The timer is at least 0 here, so with a zero duration the next test returns before the
    // division by duration.
    if (duration == 0) {
        ChangeValue(reverse == -1 ? 0.0f : 1.0f);
    }
    if (tweenTimer >= duration) return;
    tweenTimer += reverse == -1 ? -step : step;
    // Evaluated before the end of the pass is handled, so the last step can ask the curve for a
    // point above 1 or below 0.
    ChangeValue(animationCurve.Evaluate(tweenTimer / duration));
    if (tweenTimer >= 0 && tweenTimer < duration) return;
    switch (playStyle) {
        case Style::Once:
            // Parked here, the timer keeps a later Play from moving anything; PlayForward and
            // PlayReverse set it anew.
            tweenTimer = duration;
            playing = false;
            SetEnabled(false);
            break;
        case Style::Loop: tweenTimer = reverse == -1 ? duration - 0.01f : 0.0f; break;
        case Style::PingPong:
            // After a backward pass the overshoot below 0 is counted back up
            // as a pause before the next forward pass.
            if (reverse == -1) {
                // Forward is anything but -1, so 1 here and the 0 from PlayForward act alike.
                reverse = 1;
            } else {
                reverse = -1;
                tweenTimer = duration - 0.01f;
            }
            break;
    }
}

// --- canvas graphics --------------------------------------------------------------------

std::string XTweenGraphic::Find(eng::GameObject* go) {
    target_ = nullptr;
    if (!go) return "";
    if (auto* i = go->GetComponent<eng::Image>()) target_ = i;
    else if (auto* r = go->GetComponent<eng::RawImage>()) target_ = r;
    else if (auto* t = go->GetComponent<eng::Text>()) target_ = t;
    else return "";
    if (dynamic_cast<eng::Image*>(target_.get())) return "Image";
    if (dynamic_cast<eng::RawImage*>(target_.get())) return "RawImage";
    return "Text";
}

// Keeps just the three kinds Find accepts; the object must not be null.
std::vector<eng::Widget*> XTweenGraphic::All(eng::GameObject* go) {
    std::vector<eng::Widget*> out;
    for (auto* g : go->GetComponentsInChildren<eng::Graphic>(true))
        if (dynamic_cast<eng::Image*>(g) || dynamic_cast<eng::RawImage*>(g) || dynamic_cast<eng::Text*>(g))
            out.push_back(g);
    return out;
}

float XTweenAlpha::Read() const { return target_ ? target_->color.a : 1.0f; }

void XTweenAlpha::Apply() {
    if (target_) target_->color.a = value;
    if (includeChildren)
        for (eng::Widget* w : All(gameObject())) w->color.a = value;
}

eng::Color XTweenColor::Read() const { return target_ ? target_->color : eng::Color::white; }

void XTweenColor::Apply() {
    if (target_) target_->color = value;
    if (includeChildren)
        for (eng::Widget* w : All(gameObject())) w->color = value;
}

// --- XTweenBlink --------------------------------------------------------------------------

void XTweenBlink::SetValue() {
    type = Find(gameObject());
    // One pass is from seconds shown, then to seconds hidden: 0.5 and 0.25 make a pass of 0.75
    // that hides at 0.5.
    duration = from + to;
    hides_ = 0;
    value = true;
}

void XTweenBlink::ChangeValue(float) {
    // The factor is not used: the phase of the pass decides.
    const bool shown = tweenTimer < from;
    // Counts the change from shown to hidden, so the further frames of one hidden phase add
    // nothing.
    if (value && !shown) ++hides_;
    value = shown;
    ObjectType();
}

void XTweenBlink::ObjectType() {
    if (target_) target_->SetEnabled(value);
    if (includeChildren)
        for (eng::Widget* w : All(gameObject())) w->SetEnabled(value);
}

void XTweenBlink::OnUpdate() {
    if ((!ignoreTimescale && eng::Time::timeScale() < 1) || !playing) return;
    const float step = Step();
    if (tweenTimer < 0) {
        tweenTimer += step;
        return;
    }
    tweenTimer += step;
    // Tested before the timer wraps, since wrapping would bring it below duration again. With a
    // count of 2 the tween ends when the second hidden phase is over; a count of 0 or less blinks
    // without end.
    const bool lastHideEnded = tweenTimer >= duration && count > 0 && hides_ >= count;
    if (lastHideEnded) {
        value = !deactivateWhenDone;
        ObjectType();
        playing = false;
        SetEnabled(false);
        return;
    }
    // Keeping the remainder holds the rhythm: 0.78 in a pass of 0.75 continues at 0.03. A zero
    // duration is kept away from fmod, which would give NaN.
    if (tweenTimer >= duration) tweenTimer = duration > 0 ? std::fmod(tweenTimer, duration) : 0.0f;
    ChangeValue(0);
}

// --- camera and rectangles -----------------------------------------------------------------

void XTweenFOV::FindTarget() {
    camera_ = GetComponent<eng::Camera>();
    type = camera_ ? "Camera" : "";
    if (!camera_)
        eng::Log::Error(gameObject()->name +
                        " is missing a Camera, Tween requires Camera component to do it's job.");
}
float XTweenFOV::Read() const { return camera_ ? camera_->fieldOfView : 0.0f; }
void XTweenFOV::Apply() {
    if (camera_) camera_->fieldOfView = value;
}

void XTweenRectSize::FindTarget() { type = GetComponent<eng::RectTransform>() ? "RectTransform" : ""; }
glm::vec2 XTweenRectSize::Read() const {
    auto* rt = GetComponent<eng::RectTransform>();
    return rt ? rt->sizeDelta : glm::vec2(0);
}
void XTweenRectSize::Apply() {
    auto* rt = GetComponent<eng::RectTransform>();
    if (!rt) return;
    // An axis that is not selected keeps the size it has.
    if (axes_.x) rt->sizeDelta.x = value.x;
    if (axes_.y) rt->sizeDelta.y = value.y;
}

void XTweenPosition::FindTarget() { type = GetComponent<eng::RectTransform>() ? "RectTransform" : ""; }
void XTweenPosition::SetValue() {
    // Run first so that the relative ends set below are the ones that remain: from (10, 0) with
    // the rectangle at (100, 50) starts at (110, 50).
    XTweenValue::SetValue();
    if (HasTarget() && relativeToObject) {
        // The rectangle's world position, read when the tween prepares.
        const glm::vec2 at(GetComponent<eng::RectTransform>()->position());
        start_ = from + at;
        end_ = to + at;
    }
}
glm::vec2 XTweenPosition::Read() const { return glm::vec2(GetComponent<eng::RectTransform>()->position()); }
void XTweenPosition::Apply() { GetComponent<eng::RectTransform>()->anchoredPosition = value; }

glm::vec3 XTweenRotation::Read() const { return transform()->eulerAngles(); }
void XTweenRotation::Apply() { transform()->SetEulerAngles(value); }

glm::vec3 XTweenScale::Read() const { return transform()->localScale(); }
void XTweenScale::Apply() { transform()->SetLocalScale(value); }

// --- XTweenTransform -------------------------------------------------------------------------

XTweenPose XTweenPose::operator+(const XTweenPose& o) const {
    return {position + o.position, euler + o.euler, scale + o.scale, size + o.size, fieldOfView + o.fieldOfView,
            nearClip + o.nearClip, farClip + o.farClip, background + o.background};
}
XTweenPose XTweenPose::operator-(const XTweenPose& o) const {
    return {position - o.position, euler - o.euler, scale - o.scale, size - o.size, fieldOfView - o.fieldOfView,
            nearClip - o.nearClip, farClip - o.farClip, background - o.background};
}
XTweenPose XTweenPose::operator*(float t) const {
    return {position * t, euler * t, scale * t, size * t, fieldOfView * t, nearClip * t, farClip * t, background * t};
}

// Fields whose component is absent, and the whole pose for a null object, keep the defaults of
// XTweenPose.
XTweenPose XTweenTransform::PoseOf(eng::GameObject* go) const {
    XTweenPose p;
    if (!go) return p;
    eng::Transform* t = go->transform();
    p.position = t->position();
    p.euler = t->eulerAngles();
    p.scale = t->localScale();
    if (auto* rt = go->GetComponent<eng::RectTransform>()) p.size = rt->sizeDelta;
    if (auto* cam = go->GetComponent<eng::Camera>()) {
        p.fieldOfView = cam->fieldOfView;
        p.nearClip = cam->nearClipPlane;
        p.farClip = cam->farClipPlane;
        p.background = cam->backgroundColor;
    }
    return p;
}

// A missing end is replaced by the object's present pose, so setting just one of them tweens from
// or to where it stands.
void XTweenTransform::SetValue() {
    value = PoseOf(gameObject());
    start_ = from ? PoseOf(from.get()) : value;
    end_ = to ? PoseOf(to.get()) : value;
}

void XTweenTransform::ChangeValue(float factor) {
    // The clamp stops a curve that overshoots at the end poses. Angles blend as plain numbers:
    // halfway from 350 to 10 is 180.
    value = start_ + (end_ - start_) * glm::clamp(factor, 0.0f, 1.0f);
    ObjectType();
}

// Writes the same properties PoseOf reads, world position and angles but local scale, so a pose
// taken from one object fits another. Camera fields are written only when WithCamera allows it.
void XTweenTransform::ObjectType() {
    eng::Transform* t = transform();
    t->SetPosition(value.position);
    t->SetEulerAngles(value.euler);
    t->SetLocalScale(value.scale);
    if (auto* rt = GetComponent<eng::RectTransform>()) rt->sizeDelta = value.size;
    if (!WithCamera()) return;
    if (auto* cam = GetComponent<eng::Camera>()) {
        cam->fieldOfView = value.fieldOfView;
        cam->nearClipPlane = value.nearClip;
        cam->farClipPlane = value.farClip;
        cam->backgroundColor = value.background;
    }
}

// Makes the object its own starting reference, so a forward play leaves from the present pose and
// replaces any from set earlier.
void XTweenTransform::SetStartValue() {
    from = gameObject();
    SetValue();
}

// The mirror case for PlayReverse: the present pose becomes the end, and the timer runs back from
// it towards from.
void XTweenTransform::SetEndValue() {
    to = gameObject();
    SetValue();
}

void XTweenTransformCamera::SetValue() {
    if (!GetComponent<eng::Camera>()) eng::Log::Error("Missing Camera on " + gameObject()->name);
    // A null reference is allowed, as the object's own pose stands in for it. A missing camera is
    // only logged; the tween still runs, with default camera values for that end.
    for (eng::GameObject* ref : {from.get(), to.get()})
        if (ref && !ref->GetComponent<eng::Camera>()) eng::Log::Error("Camera missing on " + ref->name);
    XTweenTransform::SetValue();
}
