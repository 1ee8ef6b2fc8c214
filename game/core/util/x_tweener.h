// Tween components for the canvas interface and scene objects: each drives
// one property of its object from a start value to an end value along a
// curve, once, looping or back and forth, after a start delay, in real time
// (so also while the game is paused). Other code only enables them, which
// restarts them from the beginning.
//
// Playing forward goes from the target's present value toward `to`; playing
// backward returns toward `from`.
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/anim/curve.h"
#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/render/color.h"

namespace eng {
class Camera;
class GameObject;
class Widget;
}  // namespace eng

class XTweener : public eng::Component {
    PG_COMPONENT(XTweener, eng::Component)
public:
    enum class Style { Once = 0, Loop = 1, PingPong = 2 };

    bool tweenerVisible = true;  // editor only
    Style playStyle = Style::Once;
    eng::AnimationCurve animationCurve = eng::AnimationCurve::Linear(0, 0, 1, 1);
    float duration = 1;
    float startDelay = 0;
    bool ignoreTimescale = true;
    float tweenTimer = 0;  // negative during the start delay
    int reverse = 0;       // -1 while running backward
    bool playing = true;
    bool resetAndPlayOnEnable = true;

    virtual void SetValue() {}
    virtual void ChangeValue(float /*factor*/) {}
    virtual void ObjectType() {}
    virtual void SetStartValue() {}
    virtual void SetEndValue() {}

    void Play();
    void PlayForward();
    void ResetToBegin() { PlayForward(); }
    void PlayReverse();
    void PlayBack();
    void Stop() { playing = false; }
    void Sample(float factor);
    void SetPlayStyle(Style style) { playStyle = style; }
    void SetActive(bool aBool) { SetEnabled(aBool); }

    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;

protected:
    // The frame step in real time, at most 0.2 s.
    static float Step();
};

// The pattern of every concrete tween over a value type: `value` is the
// current value, start and end the two ends of the pass.
template <class V>
class XTweenValue : public XTweener {
public:
    V from{};
    V to{};
    V value{};
    std::string type;  // the kind of target found; empty: none

    void SetValue() override {
        FindTarget();
        if (HasTarget()) value = Read();
        start_ = from;
        end_ = to;
    }
    void ChangeValue(float factor) override {
        value = Mix(start_, end_, glm::clamp(factor, 0.0f, 1.0f));
        ObjectType();
    }
    void ObjectType() override {
        if (HasTarget()) Apply();
    }
    void SetStartValue() override {
        start_ = value;
        end_ = to;
    }
    void SetEndValue() override {
        start_ = from;
        end_ = value;
    }
    const V& startValue() const { return start_; }
    const V& endValue() const { return end_; }

protected:
    virtual void FindTarget() = 0;
    virtual bool HasTarget() const { return !type.empty(); }
    virtual V Read() const = 0;
    virtual void Apply() = 0;
    virtual V Mix(const V& a, const V& b, float t) const { return a + (b - a) * t; }

    V start_{};
    V end_{};
};

// The canvas graphic (image, raw image or text) of an object.
class XTweenGraphic {
protected:
    eng::Ptr<eng::Widget> target_;
    std::string Find(eng::GameObject* go);
    // Every image, text and raw image of the object and its children.
    static std::vector<eng::Widget*> All(eng::GameObject* go);
};

class XTweenAlpha : public XTweenValue<float>, protected XTweenGraphic {
    PG_COMPONENT(XTweenAlpha, XTweener)
public:
    XTweenAlpha() { from = 1; }
    bool includeChildren = true;

protected:
    void FindTarget() override { type = Find(gameObject()); }
    bool HasTarget() const override { return true; }  // 1 without a target
    float Read() const override;
    void Apply() override;
};

class XTweenColor : public XTweenValue<eng::Color>, protected XTweenGraphic {
    PG_COMPONENT(XTweenColor, XTweener)
public:
    XTweenColor() { from = eng::Color::white; to = eng::Color::white; value = eng::Color::white; }
    bool includeChildren = true;

protected:
    void FindTarget() override { type = Find(gameObject()); }
    eng::Color Read() const override;
    void Apply() override;
    eng::Color Mix(const eng::Color& a, const eng::Color& b, float t) const override {
        return eng::Color::Lerp(a, b, t);
    }
};

// Shown for `from` seconds, hidden for `to` seconds, `count` times (0: for
// ever); then shown, or hidden with deactivateWhenDone.
class XTweenBlink : public XTweener, protected XTweenGraphic {
    PG_COMPONENT(XTweenBlink, XTweener)
public:
    float from = 0.5f;
    float to = 0.5f;
    int count = 0;
    bool includeChildren = true;
    bool deactivateWhenDone = false;
    bool value = true;  // shown
    std::string type;

    void SetValue() override;
    void ChangeValue(float factor) override;
    void ObjectType() override;
    void OnUpdate() override;

private:
    int hides_ = 0;
};

class XTweenFOV : public XTweenValue<float> {
    PG_COMPONENT(XTweenFOV, XTweener)
protected:
    void FindTarget() override;
    float Read() const override;
    void Apply() override;
    eng::Ptr<eng::Camera> camera_;
};

// The object's rectangle: size delta x, y or both.
class XTweenRectSize : public XTweenValue<glm::vec2> {
protected:
    void FindTarget() override;
    glm::vec2 Read() const override;
    void Apply() override;
    glm::bvec2 axes_{true, true};
};
class XTweenWidth : public XTweenRectSize {
    PG_COMPONENT(XTweenWidth, XTweener)
public:
    XTweenWidth() { axes_ = {true, false}; }
};
class XTweenHeight : public XTweenRectSize {
    PG_COMPONENT(XTweenHeight, XTweener)
public:
    XTweenHeight() { axes_ = {false, true}; }
};
class XTweenSize : public XTweenRectSize {
    PG_COMPONENT(XTweenSize, XTweener)
};

// The anchored position of the object's rectangle.
class XTweenPosition : public XTweenValue<glm::vec2> {
    PG_COMPONENT(XTweenPosition, XTweener)
public:
    bool relativeToObject = false;
    void SetValue() override;

protected:
    void FindTarget() override;
    glm::vec2 Read() const override;
    void Apply() override;
};

class XTweenRotation : public XTweenValue<glm::vec3> {
    PG_COMPONENT(XTweenRotation, XTweener)
protected:
    void FindTarget() override { type = "Transform"; }
    glm::vec3 Read() const override;
    void Apply() override;
};

class XTweenScale : public XTweenValue<glm::vec3> {
    PG_COMPONENT(XTweenScale, XTweener)
public:
    XTweenScale() { from = glm::vec3(1); to = glm::vec3(1); value = glm::vec3(1); }

protected:
    void FindTarget() override { type = "Transform"; }
    glm::vec3 Read() const override;
    void Apply() override;
};

// A whole pose between two reference objects (`from` empty: the object itself).
struct XTweenPose {
    glm::vec3 position{0};
    glm::vec3 euler{0};
    glm::vec3 scale{1};
    glm::vec2 size{100, 100};
    float fieldOfView = 60, nearClip = 0.3f, farClip = 1000;
    eng::Color background = eng::Color::black;
    XTweenPose operator+(const XTweenPose& o) const;
    XTweenPose operator-(const XTweenPose& o) const;
    XTweenPose operator*(float t) const;
};

class XTweenTransform : public XTweener {
    PG_COMPONENT(XTweenTransform, XTweener)
public:
    eng::Ptr<eng::GameObject> from;
    eng::Ptr<eng::GameObject> to;
    XTweenPose value;

    void SetValue() override;
    void ChangeValue(float factor) override;
    void ObjectType() override;
    void SetStartValue() override;
    void SetEndValue() override;

protected:
    virtual bool WithCamera() const { return false; }
    XTweenPose PoseOf(eng::GameObject* go) const;
    XTweenPose start_, end_;
};

class XTweenTransformCamera : public XTweenTransform {
    PG_COMPONENT(XTweenTransformCamera, XTweenTransform)
public:
    void SetValue() override;

protected:
    bool WithCamera() const override { return true; }
};
