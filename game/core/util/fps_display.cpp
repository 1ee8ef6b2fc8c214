/*
 * Measures the frame rate in two independent ways. ShowFPS counts updates over an interval and
 * draws the result in OnGUI; FpsToText takes a reading at every update, stores it in a ring of
 * samples and writes the rate to its text only on some updates.
 */
#include "game/core/util/fps_display.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "engine/core/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/graphic.h"
#include "engine/ui/gui.h"

void ShowFPS::OnStart() { lastInterval_ = eng::Time::realtimeSinceStartup(); }

void ShowFPS::OnUpdate() {
    ++frames_;
    const float now = eng::Time::realtimeSinceStartup();
    if (now > lastInterval_ + f_UpdateInterval) {
        // Divides by the time really elapsed, not the nominal interval: 31 frames in 0.51 s give
        // 60.8.
        fps_ = static_cast<float>(frames_) / (now - lastInterval_);
        frames_ = 0;
        lastInterval_ = now;
    }
}

void ShowFPS::OnGUI() {
    char text[32];
    std::snprintf(text, sizeof text, "FPS:%.2f", fps_);
    eng::GUIStyle style;
    style.fontSize = 40;
    eng::GUI::Label({30, 600, 500, 500}, text, style);
}

std::string FpsToText::RateText(float fps, bool forceInt) {
    char text[32];
    if (forceInt) std::snprintf(text, sizeof text, "%d", static_cast<int>(fps));
    else std::snprintf(text, sizeof text, "%g", fps);
    // Five characters at most: 144.928 is shown as 144.9.
    return std::string(text).substr(0, 5);
}

eng::Color FpsToText::RateColor(float fps) const {
    // With the default limits, 29 is Bad, 30 up to just below 60 is Okay, and 60 is Good.
    if (fps < BadBelow) return Bad;
    if (fps >= OkayBelow) return Good;
    return Okay;
}

void FpsToText::OnStart() {
    if (!TargetText) {
        SetEnabled(false);
        return;
    }
    // At least one slot, as the ring index is taken modulo the size. The near-zero filling makes
    // the average climb at first: at a steady 60, five readings in 20 slots show about 15.
    samples_.assign(static_cast<size_t>(std::max(1, SampleSize)), 0.001f);
}

float FpsToText::Measure() {
    const float dt = eng::Time::unscaledDeltaTime();
    if (UseSystemTick) {
        const auto now = std::chrono::steady_clock::now();
        ticks_.push_back(now);
        while (!ticks_.empty() && now - ticks_.front() > std::chrono::milliseconds(1000)) ticks_.pop_front();
        return static_cast<float>(ticks_.size());
    }
    if (Smoothed) {
        // Moves a fifth of the way to the new frame time: from 0.016 s, a frame of 0.026 s gives
        // 0.018 s. The first non-zero time is taken whole.
        smoothDt_ = smoothDt_ > 0 ? smoothDt_ + (dt - smoothDt_) * 0.2f : dt;
        return smoothDt_ > 0 ? 1.0f / smoothDt_ : 0.0f;
    }
    return dt > 0 ? 1.0f / dt : 0.0f;
}

void FpsToText::OnUpdate() {
    if (!TargetText) return;
    const float measured = Measure();
    samples_[next_] = measured;
    next_ = (next_ + 1) % samples_.size();
    float fps = GroupSampling ? std::accumulate(samples_.begin(), samples_.end(), 0.0f) / samples_.size() : measured;
    // Truncated before the colour is chosen, so that colour and text agree: 59.9 shows 59 in Okay.
    if (ForceIntResult) fps = std::trunc(fps);
    // The default of 1 writes at every third update; the samples above are still taken each time.
    if (++frame_ % (UpdateTextEvery + 2) != 0) return;
    TargetText->text = RateText(fps, ForceIntResult);
    if (UseColors) TargetText->color = RateColor(fps);
}
