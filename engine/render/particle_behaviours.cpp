#include "engine/render/particle_behaviours.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/render/particle_system.h"
#include "engine/time/time.h"

namespace eng {

// Timed by the frame clock rather than a scheduled call, so a delay set
// right after the component is added still counts.
void ParticleStopAfter::OnEnable() {
    _since = 0.0f;
    _stopped = false;
}

void ParticleStopAfter::OnUpdate() {
    if (_stopped) return;
    _since += Time::deltaTime();
    if (_since >= std::max(0.0f, delay)) StopEmitting();
}

void ParticleStopAfter::StopEmitting() {
    _stopped = true;
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>()) ps->Stop(false);
}

void ParticleDestroyWhenEmpty::OnEnable() { _sinceCheck = 0.0f; }

void ParticleDestroyWhenEmpty::OnUpdate() {
    _sinceCheck += Time::deltaTime();
    if (_sinceCheck < std::max(0.05f, interval)) return;
    _sinceCheck = 0.0f;
    CheckEmpty();
}

void ParticleDestroyWhenEmpty::CheckEmpty() {
    for (ParticleSystem* ps : gameObject()->GetComponentsInChildren<ParticleSystem>())
        if (ps->isEmitting() || ps->particleCount() > 0) return;
    Destroy(gameObject());
}

}  // namespace eng
