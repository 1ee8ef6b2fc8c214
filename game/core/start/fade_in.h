// A full-screen colour veil drawn over everything by the GUI pass, used to
// hide cuts inside a scene. It rises from clear to opaque over FadeInTime and
// always falls back to clear over Duration; StartFadeOut falls from opaque at
// once. "now" is game time since app start, so a veil left at its defaults
// in a scene that starts after 0.5 s shows opaque at once and falls.
// With AutoDestroy the component removes itself after its first complete
// fall. The newest veil replaces an older one (FadeIn::Instance).
#pragma once

#include "engine/core/component.h"
#include "engine/render/color.h"
#include "engine/ui/texture2d.h"

class FadeIn : public eng::Component {
    PG_COMPONENT(FadeIn, eng::Component)

public:
    // The newest veil.
    static eng::Ptr<FadeIn> Instance;

    // Drawn over the screen; none: a plain white texture tinted by BaseColor.
    eng::TexturePtr BackGround;
    // Tint of the veil; white when BackGround is set.
    eng::Color BaseColor = eng::Color::black;
    bool AutoDestroy = true;
    bool IsFadeIn = true;      // rising (true) or falling
    bool IsAutoStart = false;  // fall from opaque at once
    float FadeInTime = 0.5f;   // seconds of the rise
    float Duration = 2.0f;     // seconds of the fall
    bool Done = false;         // no fade runs; nothing is drawn

    // Rise over FadeInTime, then fall over `duration`.
    void StartFadeIn(float duration);
    // Opaque at once, then fall over `duration`.
    void StartFadeOut(float duration);

    // The veil's alpha of the last drawing pass.
    float alpha() const { return alpha_; }

    void OnCreate() override;
    void OnStart() override;
    void OnGUI() override;
    void OnDestroy() override;

private:
    float EndTime = 0.0f;
    float StartTime = 0.0f;
    float alpha_ = 0.0f;
};
