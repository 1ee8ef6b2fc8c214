/*
 * Drives the blink with a repeating invoke that starts a short routine, which steps one blend
 * shape's weight up to 100 and back to 0. Resume clears both before it starts again, so repeated
 * calls don't stack blinks; Pause, which also runs on disable, stops both.
 */
#include "game/core/pet/random_eye.h"

#include "engine/core/game_object.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/random.h"

PG_METHODS(RandomEye) {
    PG_METHOD(RandomEye, Pause);
    PG_METHOD(RandomEye, Resume);
    PG_METHOD(RandomEye, SetEyeBlink);
}

namespace {
constexpr float kShort = 0.03f;
constexpr float kLong = 0.06f;
}  // namespace

void RandomEye::Resume() {
    CancelInvoke();
    StopAllRoutines();
    InvokeRepeating("SetEyeBlink", 1, 4);
}

void RandomEye::Pause() {
    CancelInvoke("SetEyeBlink");
    StopAllRoutines();
}

void RandomEye::OnDisable() { Pause(); }

void RandomEye::SetEyeBlink() {
    if (!gameObject()->activeInHierarchy()) {
        CancelInvoke("SetEyeBlink");
        return;
    }
    // The upper bound is left out, so the wait is 0 or 1 s. The blink itself takes 0.03 + 0.03 +
    // 0.06 + 0.06 = 0.18 s, so it ends well before the next one 4 s later.
    StartRoutine(Blink(static_cast<float>(eng::Random::Range(0, 2))));
}

void RandomEye::Weight(float w) {
    if (BlendShapes) BlendShapes->SetBlendShapeWeight(CurrentEyeIndex, w);
}

eng::Routine RandomEye::Blink(float wait) {
    if (wait > 0) co_await eng::WaitForSeconds(wait);
    Weight(30);
    co_await eng::WaitForSeconds(kShort);
    Weight(50);
    co_await eng::WaitForSeconds(kShort);
    Weight(100);
    co_await eng::WaitForSeconds(kLong);
    Weight(50);
    co_await eng::WaitForSeconds(kLong);
    Weight(0);
}
