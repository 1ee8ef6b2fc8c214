// Tweener components of the retained-mode toolkit: each drives one property
// of its own object from `from` to `to` over `duration` seconds after
// `delay`, eased by `method`, once, looping or back and forth (PingPong).
// They advance in the frame's animation step, in real time unless
// ignoreTimeScale is off. A Once tween that ends disables itself and runs
// its onFinished list once; enabling it (PlayForward / PlayReverse) plays it
// again from where its factor stands, ResetToBeginning puts it at its start.
//
// Targets on the tween's object: TweenAlpha and TweenColor a UIWidget (else
// a UIPanel's alpha, a CanvasGroup's alpha or a canvas Graphic's colour);
// TweenPosition / TweenScale / TweenRotation the Transform (the anchored
// position of a RectTransform); TweenFill a UISprite's or Image's fill.
#pragma once

#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/render/color.h"
#include "engine/tween/ease.h"
#include "engine/ui/callbacks.h"

namespace eng {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class UIPanel;
class UISprite;
class UIWidget;
class Widget;

class UITweener : public Component {
    PG_COMPONENT(UITweener, Component)
public:
    enum class Style { Once, Loop, PingPong };
    enum class Direction { Reverse = -1, Toggle = 0, Forward = 1 };

    Ease method = Ease::Linear;
    Style style = Style::Once;
    float delay = 0.0f;
    float duration = 1.0f;
    bool ignoreTimeScale = true;
    int tweenGroup = 0;
    std::vector<EventDelegate> onFinished;

    float tweenFactor() const { return factor_; }
    void SetTweenFactor(float f);
    Direction direction() const { return amountPerDelta() < 0 ? Direction::Reverse : Direction::Forward; }
    float amountPerDelta() const;

    // Enables the tween and plays it forward or backward from its factor.
    void Play(bool forward = true);
    void PlayForward() { Play(true); }
    void PlayReverse() { Play(false); }
    void Toggle();
    // Back to the start of the current direction (sampled at once).
    void ResetToBeginning();
    // Applies the value at `factor` (0..1).
    void Sample(float factor, bool isFinished);
    virtual void SetStartToCurrentValue() {}
    virtual void SetEndToCurrentValue() {}

    // The tween whose onFinished list is running, or null.
    static UITweener* current();

    // One frame of the tween (the interface's animation step calls it).
    void Advance();

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

protected:
    // Applies the eased factor to the target.
    virtual void Apply(float factor, bool isFinished) = 0;
    // A component of the tween's object, kept between frames (the tween
    // reads and writes it every step).
    template <class T>
    T* Own(CachedComponent<T>& c) const {
        return c.Get(gameObject());
    }

private:
    float factor_ = 0.0f;
    float direction_ = 1.0f;
    bool started_ = false;
    double startTime_ = 0.0;
};

class TweenAlpha : public UITweener {
    PG_COMPONENT(TweenAlpha, UITweener)
public:
    float from = 1.0f;
    float to = 1.0f;
    float value() const;
    void SetValue(float a);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void Apply(float f, bool) override { SetValue(from + (to - from) * f); }

private:
    mutable CachedComponent<UIWidget> widget_;
    mutable CachedComponent<UIPanel> panel_;
    mutable CachedComponent<CanvasGroup> group_;
    mutable CachedComponent<Graphic> graphic_;
};

class TweenColor : public UITweener {
    PG_COMPONENT(TweenColor, UITweener)
public:
    Color from = Color::white;
    Color to = Color::white;
    Color value() const;
    void SetValue(const Color& c);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void Apply(float f, bool) override { SetValue(from + (to - from) * f); }

private:
    mutable CachedComponent<Widget> widget_;
};

class TweenPosition : public UITweener {
    PG_COMPONENT(TweenPosition, UITweener)
public:
    glm::vec3 from{0.0f};
    glm::vec3 to{0.0f};
    bool worldSpace = false;
    glm::vec3 value() const;
    void SetValue(const glm::vec3& p);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void Apply(float f, bool) override { SetValue(from + (to - from) * f); }

private:
    mutable CachedComponent<RectTransform> rect_;
};

class TweenScale : public UITweener {
    PG_COMPONENT(TweenScale, UITweener)
public:
    glm::vec3 from{1.0f};
    glm::vec3 to{1.0f};
    glm::vec3 value() const;
    void SetValue(const glm::vec3& s);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void Apply(float f, bool) override { SetValue(from + (to - from) * f); }
};

class TweenRotation : public UITweener {
    PG_COMPONENT(TweenRotation, UITweener)
public:
    glm::vec3 from{0.0f};  // Euler angles, degrees
    glm::vec3 to{0.0f};
    glm::vec3 value() const;
    void SetValue(const glm::vec3& eulerDegrees);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void Apply(float f, bool) override { SetValue(from + (to - from) * f); }
};

class TweenFill : public UITweener {
    PG_COMPONENT(TweenFill, UITweener)
public:
    float from = 1.0f;
    float to = 1.0f;
    float value() const;
    void SetValue(float fill);
    void SetStartToCurrentValue() override { from = value(); }
    void SetEndToCurrentValue() override { to = value(); }

protected:
    void Apply(float f, bool) override { SetValue(from + (to - from) * f); }

private:
    mutable CachedComponent<UISprite> sprite_;
    mutable CachedComponent<Image> image_;
};

}  // namespace eng
