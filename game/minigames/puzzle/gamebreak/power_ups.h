// The falling pick-ups of the brick breaker. Each falls down the screen,
// acts once when it meets the paddle, plays its sound and stays, hidden,
// until the scene ends: paddle size, slow motion and an extra ball.
#pragma once

#include <memory>
#include <string>

#include <glm/glm.hpp>

#include "engine/anim/curve.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/routines/routine.h"

namespace GameBreak {

class PowerUpBase : public eng::Component {
    PG_COMPONENT(PowerUpBase, eng::Component)
public:
    float DropSpeed = 5.0f;
    std::shared_ptr<eng::AudioClip> Sound;

    void OnStart() override;
    void OnUpdate() override;
    void OnTriggerEnter(eng::Collider* other) override;
    virtual void OnPickup() {}

private:
    bool picked_ = false;
    eng::Routine Pickup();
};

class ChangeSize : public PowerUpBase {
    PG_COMPONENT(ChangeSize, PowerUpBase)
public:
    glm::vec3 SizeIncrease{0.0f};  // may be negative
    glm::vec3 MinimalPaddleSize{0.4f, 1.0f, 0.4f};
    void OnPickup() override;
};

// Slow motion: the time scale eases to WantedTimeScale, holds, and eases
// back to 1, in real seconds. One runs at a time. It holds still while the
// exit dialog pauses the game, and ends with the time scale at 1 whatever
// stops it.
class ChangeSpeed : public PowerUpBase {
    PG_COMPONENT(ChangeSpeed, PowerUpBase)
public:
    static bool IsEffectAlreadyInProgress;

    float WantedTimeScale = 0.5f;
    float EffectLength = 2.0f;
    eng::AnimationCurve BeginCurve = eng::AnimationCurve::EaseInOut(0, 1, 1, 0);
    float BeginLength = 0.8f;
    eng::AnimationCurve EndCurve = eng::AnimationCurve::EaseInOut(0, 0, 1, 1);
    float EndLength = 0.4f;
    float deltaTime = 0.0f;
    float previousTime = 0.0f;

    void OnStart() override;
    void OnUpdate() override;
    void OnPickup() override;
    void OnDestroy() override;

private:
    bool running_ = false;  // this one drives the slow motion
    eng::Routine SlowMotion();
    // Waits a frame; false while the game is paused (the step is not counted).
    static bool Paused();
    void Finish();
};

class ExtraBall : public PowerUpBase {
    PG_COMPONENT(ExtraBall, PowerUpBase)
public:
    std::string ball;  // the ball template
    void OnPickup() override;
};

}  // namespace GameBreak
