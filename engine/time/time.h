// The clock of the running engine. Kept in double, from tick counts in
// headless runs. Time scale 0 stops scaled time, scaled waits, delayed calls
// and fixed steps; per-frame hooks and the interface keep running.
#pragma once

namespace eng {

struct TimeState {
    double time = 0;              // scaled seconds since start
    double unscaledTime = 0;      // real seconds since start (frame clock)
    double fixedTime = 0;
    double deltaTime = 0;         // scaled seconds of this frame
    double unscaledDeltaTime = 0;
    double smoothDeltaTime = 0;   // deltaTime smoothed over recent frames
    double timeScale = 1;
    double fixedDeltaTime = 0.02;
    double maximumDeltaTime = 0.1;
    long long frameCount = 0;
    long long fixedStepCount = 0;
    bool inFixedStep = false;
    int targetFrameRate = -1;  // frames per second the window paces to; -1: its default
};

class Time {
public:
    static float deltaTime();
    static float unscaledDeltaTime();
    // The frame time (scaled) smoothed over the last frames, so a single hitch
    // does not jerk what follows it.
    static float smoothDeltaTime();
    static float time();
    static float unscaledTime();
    static float realtimeSinceStartup() { return unscaledTime(); }
    static double timeAsDouble();
    static double unscaledTimeAsDouble();
    static float fixedDeltaTime();
    static void SetFixedDeltaTime(float dt);
    static float timeScale();
    static void SetTimeScale(float scale);
    static int frameCount();
    // The window paces its frames to this; headless runs keep their fixed
    // step. Zero or less asks for the window's default.
    static int targetFrameRate();
    static void SetTargetFrameRate(int fps);
    static TimeState& State();
    // The clock Time reads: the current world's, handed over by it (null: a still clock).
    static void SetState(TimeState* state);
    // Starts a frame of `unscaled` real seconds on a clock: frame times,
    // times, the smoothed frame time and the frame count.
    static void AdvanceFrame(TimeState& state, double unscaled);
    // Weight of the newest frame in the smoothed frame time.
    static constexpr double kSmoothing = 0.2;
};

}  // namespace eng
