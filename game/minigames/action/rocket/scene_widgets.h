// Small display and button pieces of the rocket pack's scenes: a button that
// grows into use, a logo that fades in and then opens a scene, floating
// points, and the buttons' click sound.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/render/color.h"

namespace Rocket {

// Switched off until StartTransition; then it scales from `initialScale` to
// `finalScale` over `timeToActivate` seconds and becomes usable at the end.
// On the canvas "usable" is the button's interactable flag.
class ActivateButtonAfterTime : public eng::Component {
    PG_COMPONENT(ActivateButtonAfterTime, eng::Component)
public:
    glm::vec3 initialScale{0.0f}, finalScale{1.0f};
    float timeToActivate = 1.0f;
    float timer = 0.0f;
    bool started = false;

    void StartTransition() { started = true; }
    bool usable() const;

    void OnStart() override;
    void OnUpdate() override;

private:
    void SetUsable(bool on);
    bool done_ = false;
};

// Fades its sprite in (0.5 alpha a second), plays its sound when fully shown,
// then opens `loadScene` after `timeToLoad` seconds.
class LogoAppears : public eng::Component {
    PG_COMPONENT(LogoAppears, eng::Component)
public:
    eng::Color color{1.0f, 1.0f, 1.0f, 0.0f};
    bool finished = false;
    std::string loadScene;
    float timeToLoad = 1.0f;
    float timer = 3.402823466e38f;

    void OnStart() override;
    void OnUpdate() override;
};

// A number that floats up (a fixed step a frame, in its own axes) and is
// gone at the end of its show; "TotalScore" grows with large numbers.
class TextBehavior : public eng::Component {
    PG_COMPONENT(TextBehavior, eng::Component)
public:
    int points = 0;
    float upVelocity = 0.02f;

    void EndText();

    void OnStart() override;
    void OnUpdate() override;
};

// The click every button of the scene plays.
class ClickRocketButton : public eng::Component {
    PG_COMPONENT(ClickRocketButton, eng::Component)
public:
    eng::Ptr<eng::AudioSource> audioSet;
    std::shared_ptr<eng::AudioClip> click;

    void ClickButton();
};

}  // namespace Rocket
