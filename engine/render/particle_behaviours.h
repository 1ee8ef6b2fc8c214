// Two small behaviours for one-shot effects built from looping particle
// systems: one stops the emission a while after the object is enabled, the
// other removes the object once nothing of it is left on screen.
#pragma once

#include "engine/core/component.h"

namespace eng {

// Stops every particle system of the object and its children from emitting
// `delay` seconds after the object is enabled; live particles run out.
class ParticleStopAfter : public Component {
    PG_COMPONENT(ParticleStopAfter, Component)
public:
    float delay = 2.5f;

    void OnEnable() override;
    void OnUpdate() override;
    void StopEmitting();

private:
    float _since = 0.0f;  // seconds since enabled
    bool _stopped = false;
};

// Checks every `interval` seconds and destroys the object once no particle
// system of it (children included) emits or holds a live particle.
class ParticleDestroyWhenEmpty : public Component {
    PG_COMPONENT(ParticleDestroyWhenEmpty, Component)
public:
    float interval = 0.5f;

    void OnEnable() override;
    void OnUpdate() override;
    void CheckEmpty();

private:
    float _sinceCheck = 0.0f;
};

}  // namespace eng
