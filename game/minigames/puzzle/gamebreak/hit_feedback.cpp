/*
 * Plays the brick breaker's feedback for hits, along with music, a random colour, a camera flash
 * and a spring shake. The collision handlers work on components of their own object and skip one
 * that is absent. Flash and Shake only start an effect; a routine and the per-frame Step carry it
 * out.
 */
#include "game/minigames/puzzle/gamebreak/hit_feedback.h"

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "engine/render/material.h"
#include "engine/render/particle_system.h"
#include "engine/render/renderer.h"
#include "engine/time/random.h"
#include "engine/time/time.h"
#include "game/minigames/puzzle/gamebreak/game_break_manager.h"

namespace GameBreak {

float PlaySoundOnHit_Pitch::pitch = 1.0f;

PG_METHODS(ScreenFlash) { PG_METHOD(ScreenFlash, Flash); }

void EmitParticlesOnHit::OnCollisionEnter(const eng::Collision&) {
    if (auto* particles = GetComponent<eng::ParticleSystem>()) particles->Emit(NumberOfParticles);
    // Runs even when the object has no particle system, so the combo starts over on this hit
    // either way.
    GameBreakManager::ResetCombo();
}

void PlaySoundOnHit_Pitch::OnCollisionEnter(const eng::Collision&) {
    // The pitch rises before it is played, so from 1 the first hit sounds at 1.05 with the default
    // step. The value is static, so hits on different objects climb the same scale.
    pitch += PitchStep;
    if (pitch > MaxPitch) pitch = 1.0f;
    if (auto* source = GetComponent<eng::AudioSource>(); source && Sound) {
        source->SetPitch(pitch);
        source->PlayOneShot(Sound, 1.0f);
    }
}

void PlaySoundOnHit_Simple::OnCollisionEnter(const eng::Collision&) {
    if (auto* source = GetComponent<eng::AudioSource>(); source && Sound) {
        source->SetPitch(eng::Time::timeScale());
        source->PlayOneShot(Sound);
    }
}

void PlayMusic::OnStart() {
    if (auto* source = GetComponent<eng::AudioSource>(); source && BackgroundMusic) {
        source->SetClip(BackgroundMusic);
        source->SetLoop(true);
        source->Play();
    }
}

void PlayMusic::OnUpdate() {
    if (auto* source = GetComponent<eng::AudioSource>()) source->SetPitch(eng::Time::timeScale());
}

void RandomColor::OnStart() {
    if (auto* renderer = GetComponent<eng::Renderer>())
        renderer->material()->color = {eng::Random::value(), eng::Random::value(), eng::Random::value(), 1.0f};
}

void ScreenFlash::OnStart() {
    if (eng::Camera* camera = eng::Camera::main()) originalColor = camera->backgroundColor;
}

void ScreenFlash::Flash() {
    // Ends a flash still under way, so two routines do not fight over the background colour.
    // originalColor is read once in OnStart, so an interrupted flash cannot be mistaken for it.
    StopAllRoutines();
    StartRoutine(Flashes());
}

eng::Routine ScreenFlash::Flashes() {
    const eng::Color sequence[] = {FlashColor, originalColor, FlashColor, originalColor};
    for (int i = 0; i < 4; ++i) {
        if (eng::Camera* camera = eng::Camera::main()) camera->backgroundColor = sequence[i];
        if (i < 3) co_await eng::WaitForSeconds(FlashDuration);
    }
}

void ScreenShaker::OnStart() { position = transform()->position(); }

void ScreenShaker::OnUpdate() { Step(eng::Time::deltaTime()); }

void ScreenShaker::Step(float dt) {
    // Velocity changes first and then moves the position. From rest at 0, a Shake of 10 in x and a
    // step of 0.02 s give velocity 8.8 and position 0.176.
    for (int axis : {0, 2}) {
        velocity[axis] -= (position[axis] * Elasticity + velocity[axis] * Drag) * dt;
        position[axis] += velocity[axis] * dt;
    }
    glm::vec3 p = transform()->position();
    p.x = position.x;
    p.z = position.z;
    transform()->SetPosition(p);
}

void ScreenShaker::Shake(glm::vec3 power) {
    velocity.x += power.x;
    velocity.z += power.z;
}

}  // namespace GameBreak
