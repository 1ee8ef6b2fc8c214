// Camera shake by named rigs: a CameraShaker on a camera (or any object)
// sums the shakes running on it into an offset of its rest pose every late
// update. A shake is noise whose amplitude is its magnitude times a fade
// level (0..1) and whose pace is its roughness; it fades in, holds (a
// sustained shake) or fades out at once (a one-shot), and is dropped once it
// has faded out when it is marked to be deleted.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/component.h"

namespace eng {

class CameraShakeInstance {
public:
    enum class State { FadingIn, Sustained, FadingOut, Inactive };

    // fadeIn <= 0 starts at full strength; fadeOut <= 0 on a one-shot ends it at once.
    CameraShakeInstance(float magnitude, float roughness, float fadeIn, float fadeOut, bool sustain,
                        unsigned seed);

    float Magnitude = 1.0f;
    float Roughness = 1.0f;
    // How far the unit noise moves the position (units) and turns the rotation (degrees), per axis.
    glm::vec3 PositionInfluence{0.15f};
    glm::vec3 RotationInfluence{1.0f};
    // Dropped by its shaker once inactive; otherwise it may be faded in again.
    bool DeleteOnInactive = true;

    State CurrentState() const;
    float FadeLevel() const { return fade_; }
    void StartFadeOut(float seconds);
    void StartFadeIn(float seconds);
    // Advances by dt seconds and gives the noise (-1..1 per axis) times magnitude and fade.
    glm::vec3 UpdateShake(float dt);

private:
    float fade_ = 0.0f;
    float fadeInRate_ = 0.0f;   // per second; 0 when not fading in
    float fadeOutRate_ = 0.0f;  // per second; 0 when not fading out
    float fadeOutAfterIn_ = 0.0f;
    bool sustain_ = false;
    float tick_ = 0.0f;
    unsigned seed_ = 0;
};

using CameraShakePtr = std::shared_ptr<CameraShakeInstance>;

class CameraShaker : public Component {
    PG_COMPONENT(CameraShaker, Component)
public:
    // The rig's name callers find it by; empty means the object's name.
    std::string rigName;
    // The pose the shakes are added to (local); taken from the object when it is created.
    glm::vec3 RestPosition{0.0f};
    glm::quat RestRotation{1.0f, 0.0f, 0.0f, 0.0f};

    // The live rig of that name, active or not; null when there is none.
    static CameraShaker* GetInstance(const std::string& name);
    const std::string& RigName() const;

    // A shake that fades in and then out at once.
    CameraShakePtr ShakeOnce(float magnitude, float roughness, float fadeInTime, float fadeOutTime);
    // A shake that holds after its fade-in until StartFadeOut.
    CameraShakePtr StartShake(float magnitude, float roughness, float fadeInTime);
    const std::vector<CameraShakePtr>& Shakes() const { return shakes_; }
    // Drops every shake and puts the object back at its rest pose.
    void StopAll();
    // The rest pose becomes the object's current local pose.
    void TakeRestPose();

    void OnCreate() override;
    void OnLateUpdate() override;

private:
    void ApplyRest();
    std::vector<CameraShakePtr> shakes_;
    unsigned nextSeed_ = 1;
};

}  // namespace eng
