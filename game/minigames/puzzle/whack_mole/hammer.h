// The hammer and what a hit sets off: a tap on a risen mole knocks it down,
// scores, and plays the blow, a hit effect, a camera shake and a sound.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"

namespace WhackMole {

class HummerController : public eng::Component {
    PG_COMPONENT(HummerController, eng::Component)
public:
    static constexpr float kReach = 100.0f;  // world units of the tap's ray
    static constexpr float kLiftDelay = 0.1f;
    static constexpr int kLiftFrames = 9;

    std::string particle;  // the hit-effect template
    std::shared_ptr<eng::AudioClip> hitSE;

    void OnUpdate() override;

private:
    eng::Routine Hit(glm::vec3 target);
};

// Shakes the camera it sits on up and down over seven frames.
class CameraController : public eng::Component {
    PG_COMPONENT(CameraController, eng::Component)
public:
    static constexpr float MAGNITUDE = 0.4f;
    glm::vec3 defaultPos{0.0f};

    void Shake();
    void OnStart() override;

private:
    eng::Routine Shaking();
};

// Removes its hit effect a second after it was made.
class ExplosionController : public eng::Component {
    PG_COMPONENT(ExplosionController, eng::Component)
public:
    static constexpr float kLifetime = 1.0f;
    void OnStart() override;
};

}  // namespace WhackMole
