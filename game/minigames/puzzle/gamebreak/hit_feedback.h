// Small effects of the brick breaker that act on hits: particles that also
// reset the combo, rising-pitch and plain hit sounds, music that follows the
// time scale, a random colour, a camera flash and a spring shake.
#pragma once

#include <memory>

#include <glm/glm.hpp>

#include "engine/audio/audio_clip.h"
#include "engine/core/component.h"
#include "engine/render/color.h"
#include "engine/routines/routine.h"

namespace GameBreak {

class EmitParticlesOnHit : public eng::Component {
    PG_COMPONENT(EmitParticlesOnHit, eng::Component)
public:
    int NumberOfParticles = 30;
    void OnCollisionEnter(const eng::Collision& collision) override;
};

class PlaySoundOnHit_Pitch : public eng::Component {
    PG_COMPONENT(PlaySoundOnHit_Pitch, eng::Component)
public:
    static float pitch;  // shared by every such sound
    std::shared_ptr<eng::AudioClip> Sound;
    float PitchStep = 0.05f;
    float MaxPitch = 1.3f;
    void OnCollisionEnter(const eng::Collision& collision) override;
};

class PlaySoundOnHit_Simple : public eng::Component {
    PG_COMPONENT(PlaySoundOnHit_Simple, eng::Component)
public:
    std::shared_ptr<eng::AudioClip> Sound;
    void OnCollisionEnter(const eng::Collision& collision) override;
};

class PlayMusic : public eng::Component {
    PG_COMPONENT(PlayMusic, eng::Component)
public:
    std::shared_ptr<eng::AudioClip> BackgroundMusic;
    void OnStart() override;
    void OnUpdate() override;
};

class RandomColor : public eng::Component {
    PG_COMPONENT(RandomColor, eng::Component)
public:
    void OnStart() override;
};

class ScreenFlash : public eng::Component {
    PG_COMPONENT(ScreenFlash, eng::Component)
public:
    float FlashDuration = 0.05f;
    eng::Color FlashColor = eng::Color::white;
    eng::Color originalColor;
    void OnStart() override;
    void Flash();

private:
    eng::Routine Flashes();
};

// A damped spring pulling its object back to x = 0, z = 0. Both steps scale
// by the frame time, so it settles whatever the frame rate.
class ScreenShaker : public eng::Component {
    PG_COMPONENT(ScreenShaker, eng::Component)
public:
    float Drag = 6.0f;
    float Elasticity = 200.0f;
    glm::vec3 position{0.0f};
    glm::vec3 velocity{0.0f};
    void OnStart() override;
    void OnUpdate() override;
    void Shake(glm::vec3 power);
    // One spring step of `dt` seconds.
    void Step(float dt);
};

}  // namespace GameBreak
