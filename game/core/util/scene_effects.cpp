/*
 * Drives three independent effects from the frame hooks: random light changes through overlapping
 * routines, a turn by frame time, and a texture offset set in the fixed step.
 */
#include "game/core/util/scene_effects.h"

#include "engine/core/game_object.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "engine/time/random.h"
#include "engine/time/time.h"

PG_METHODS(ScrollUV_River) { PG_METHOD(ScrollUV_River, DoActivateTrigger); }

void LightFlickering::OnUpdate() { StartRoutine(Flicker()); }

eng::Routine LightFlickering::Flicker() {
    co_await eng::WaitForSeconds(eng::Random::Range(0.5f, 5.0f));
    lightIntensity = eng::Random::Range(1.0f, 2.0f);
    // Tested after the wait, since the light may have gone in the meantime.
    if (flickeringLight) flickeringLight->intensity = lightIntensity;
}

void spin::OnUpdate() { transform()->Rotate({0, RotationSpeed * eng::Time::deltaTime(), 0}); }

void ScrollUV_River::OnStart() {
    rend = GetComponent<eng::Renderer>();
    if (!rend) SetEnabled(false);
}

void ScrollUV_River::OnFixedUpdate() {
    if (!scroll || !rend) return;
    const float t = eng::Time::time();
    // Computed from absolute time, not added up: at speed 0.25, scrolling stopped at 10 s and
    // resumed at 14 s jumps from 2.5 to 3.5.
    rend->material()->mainTextureOffset = {t * horizontalScrollSpeed, t * verticalScrollSpeed};
}
