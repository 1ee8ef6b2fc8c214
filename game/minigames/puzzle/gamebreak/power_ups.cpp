/*
 * Drops the pick-ups and applies their effects when the paddle touches them. The base class
 * handles falling, contact and sound, and calls the virtual OnPickup for the effect itself. A used
 * pick-up is hidden but keeps updating, which slow motion depends on: its routine lives on the
 * pick-up and counts time measured in that pick-up's OnUpdate.
 */
#include "game/minigames/puzzle/gamebreak/power_ups.h"

#include <algorithm>


#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/physics3d/collider.h"
#include "engine/render/renderer.h"
#include "engine/scenes/scenes.h"
#include "engine/time/time.h"
#include "game/minigames/puzzle/gamebreak/ball.h"
#include "game/minigames/puzzle/gamebreak/paddle.h"

namespace GameBreak {

bool ChangeSpeed::IsEffectAlreadyInProgress = false;

// --- PowerUpBase ------------------------------------------------------------------

void PowerUpBase::OnStart() {
    if (auto* source = GetComponent<eng::AudioSource>()) source->Stop();
}

void PowerUpBase::OnUpdate() {
    transform()->SetPosition(transform()->position() + glm::vec3(0.0f, 0.0f, -DropSpeed) * eng::Time::deltaTime());
}

void PowerUpBase::OnTriggerEnter(eng::Collider* other) {
    if (picked_ || !other || !other->gameObject() || other->gameObject()->name != Paddle::kName) return;
    // Set before the routine starts, so a further contact cannot apply the effect twice.
    picked_ = true;
    StartRoutine(Pickup());
}

eng::Routine PowerUpBase::Pickup() {
    OnPickup();
    if (auto* collider = GetComponent<eng::Collider>()) collider->SetEnabled(false);
    if (auto* renderer = GetComponent<eng::Renderer>()) renderer->SetEnabled(false);
    if (auto* source = GetComponent<eng::AudioSource>(); source && Sound) {
        source->SetPitch(eng::Time::timeScale());
        source->PlayOneShot(Sound);
    }
    co_await eng::WaitForSeconds(Sound ? static_cast<float>(Sound->Length()) : 0.0f);
}

// --- ChangeSize -------------------------------------------------------------------

void ChangeSize::OnPickup() {
    eng::GameObject* paddle = eng::GameObject::Find(Paddle::kName);
    if (!paddle) return;
    eng::Transform* t = paddle->transform();
    // The minimum is applied per axis: a scale of 1 with an increase of -0.8 would give 0.2 and is
    // raised to 0.4 on x. There is no upper limit.
    t->SetLocalScale(glm::max(t->localScale() + SizeIncrease, MinimalPaddleSize));
}

// --- ChangeSpeed ------------------------------------------------------------------

void ChangeSpeed::OnStart() {
    PowerUpBase::OnStart();
    previousTime = eng::Time::realtimeSinceStartup();
}

void ChangeSpeed::OnUpdate() {
    PowerUpBase::OnUpdate();
    // Measured from the real-time clock because the effect changes the time scale itself;
    // SlowMotion adds this value up. It is refreshed during a pause too, so the paused time does
    // not arrive as one large step afterwards.
    const float now = eng::Time::realtimeSinceStartup();
    deltaTime = now - previousTime;
    previousTime = now;
}

void ChangeSpeed::OnPickup() {
    // The flag is static, so a second pick-up taken during slow motion neither restarts nor
    // extends it.
    if (IsEffectAlreadyInProgress) return;
    StartRoutine(SlowMotion());
}

bool ChangeSpeed::Paused() { return eng::Time::timeScale() == 0.0f; }

eng::Routine ChangeSpeed::SlowMotion() {
    IsEffectAlreadyInProgress = true;
    // Marks this object as the one driving the effect, so that destroying another pick-up does not
    // end it.
    running_ = true;
    // A pause (the exit dialog sets the time scale to 0) holds the effect
    // where it is: nothing is counted and the pause's time scale stays.
    float t = 0.0f;
    while (t < BeginLength) {
        if (!Paused()) {
            t += deltaTime;
            // The curve gives the share of normal speed. The default BeginCurve falls from 1 to 0,
            // so the scale goes from 1 to 0.5; EndCurve rises from 0 to 1 and brings it back. With
            // the default lengths the whole effect takes about 3.2 real seconds, pauses not
            // counted.
            eng::Time::SetTimeScale(glm::mix(WantedTimeScale, 1.0f, BeginCurve.Evaluate(t / BeginLength)));
        }
        co_await eng::NextFrame();
    }
    t = 0.0f;
    while (t < EffectLength) {
        if (!Paused()) t += deltaTime;
        co_await eng::NextFrame();
    }
    t = 0.0f;
    while (t < EndLength) {
        if (!Paused()) {
            t += deltaTime;
            eng::Time::SetTimeScale(glm::mix(WantedTimeScale, 1.0f, EndCurve.Evaluate(t / EndLength)));
        }
        co_await eng::NextFrame();
    }
    Finish();
}

void ChangeSpeed::Finish() {
    running_ = false;
    IsEffectAlreadyInProgress = false;
}

void ChangeSpeed::OnDestroy() {
    // Cut short (a restart, leaving): no slow motion outlives it.
    if (!running_) return;
    // Clears the shared flag as well; left set, it would block slow motion for every later
    // pick-up.
    Finish();
    if (!Paused()) eng::Time::SetTimeScale(1.0f);
}

// --- ExtraBall --------------------------------------------------------------------

void ExtraBall::OnPickup() {
    eng::GameObject* go = eng::Instantiate(ball, transform()->position());
    if (!go) return;
    if (auto* b = go->GetComponent<Ball>()) b->Launch();
}

}  // namespace GameBreak
