/*
 * Static accessors read and change the one TimeState that SetState points at, while AdvanceFrame
 * works on whichever clock it is given. The pointer is not owned, so a state must stay alive until
 * SetState replaces it.
 */
#include "engine/time/time.h"

namespace eng {

namespace {
TimeState* g_state = nullptr;
}  // namespace

TimeState& Time::State() {
    static TimeState none;
    return g_state ? *g_state : none;
}
void Time::SetState(TimeState* state) { g_state = state; }

// Inside a fixed step this answers the step length, so the same code can run in either kind of
// update.
float Time::deltaTime() { return static_cast<float>(State().inFixedStep ? State().fixedDeltaTime : State().deltaTime); }
float Time::unscaledDeltaTime() { return static_cast<float>(State().unscaledDeltaTime); }
float Time::smoothDeltaTime() { return static_cast<float>(State().smoothDeltaTime); }
float Time::time() { return static_cast<float>(State().inFixedStep ? State().fixedTime : State().time); }
float Time::unscaledTime() { return static_cast<float>(State().unscaledTime); }
double Time::timeAsDouble() { return State().time; }
double Time::unscaledTimeAsDouble() { return State().unscaledTime; }
float Time::fixedDeltaTime() { return static_cast<float>(State().fixedDeltaTime); }
void Time::SetFixedDeltaTime(float dt) {
    if (dt > 0) State().fixedDeltaTime = dt;
}
float Time::timeScale() { return static_cast<float>(State().timeScale); }
void Time::SetTimeScale(float scale) { State().timeScale = scale < 0 ? 0 : scale; }
int Time::frameCount() { return static_cast<int>(State().frameCount); }
int Time::targetFrameRate() { return State().targetFrameRate; }
void Time::SetTargetFrameRate(int fps) { State().targetFrameRate = fps > 0 ? fps : -1; }

void Time::AdvanceFrame(TimeState& t, double unscaled) {
    t.unscaledDeltaTime = unscaled;
    t.deltaTime = unscaled * t.timeScale;
    // The first frame seeds the average, so the count must rise after this line. Later, 0.02
    // followed by a frame of 0.07 gives 0.02 + 0.05 * 0.2 = 0.03.
    t.smoothDeltaTime = t.frameCount == 0 ? t.deltaTime : t.smoothDeltaTime + (t.deltaTime - t.smoothDeltaTime) * kSmoothing;
    t.unscaledTime += unscaled;
    t.time += t.deltaTime;
    ++t.frameCount;
}

}  // namespace eng
