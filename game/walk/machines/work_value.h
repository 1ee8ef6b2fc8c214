// The step of a machine's work value under a stick: deflections inside
// ±0.2 change nothing, the value stays within 0..1.
#pragma once

#include <algorithm>

inline float StepWorkValue(float deflection, float value, float speed) {
    if (deflection >= 0.2f && value < 1.0f) return std::min(value + speed * deflection, 1.0f);
    if (deflection <= -0.2f && value >= 0.0f) return std::max(value + speed * deflection, 0.0f);
    return value;
}
