/*
 * Evaluates a value over time from keyframes with cubic Hermite interpolation, and builds and
 * edits simple curves. The constructor sorts the keys by time and AddKey inserts at the sorted
 * position, which gives Evaluate the order its binary search relies on. The factories pass through
 * the same constructor and give a single key when both times are equal.
 */
#include "engine/anim/curve.h"

#include <algorithm>
#include <cmath>

namespace eng {

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    std::stable_sort(keys_.begin(), keys_.end(), [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Equal times would make the slope below divide by zero.
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0, 0}});
    float slope = (v1 - v0) / (t1 - t0);
    return AnimationCurve({Keyframe{t0, v0, 0, slope}, Keyframe{t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    if (t0 == t1) return AnimationCurve({Keyframe{t0, v0, 0, 0}});
    return AnimationCurve({Keyframe{t0, v0, 0, 0}, Keyframe{t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    if (t0 == t1) return AnimationCurve({Keyframe{t0, value, 0, 0}});
    return AnimationCurve({Keyframe{t0, value, 0, 0}, Keyframe{t1, value, 0, 0}});
}

float AnimationCurve::Evaluate(float t) const {
    if (keys_.empty()) return 0;
    if (std::isnan(t) || t <= keys_.front().time) return keys_.front().value;
    if (t >= keys_.back().time) return keys_.back().value;
    // The early returns leave t strictly between the first and last times, so hi is neither
    // begin() nor end() and hi - 1 is valid.
    auto hi = std::upper_bound(keys_.begin(), keys_.end(), t, [](float x, const Keyframe& k) { return x < k.time; });
    const Keyframe& b = *hi;
    const Keyframe& a = *(hi - 1);
    float dt = b.time - a.time;
    if (dt <= 0) return b.value;
    if (std::isinf(a.outTangent) || std::isinf(b.inTangent)) return a.value;
    float s = (t - a.time) / dt;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2 * s3 - 3 * s2 + 1;
    float h10 = s3 - 2 * s2 + s;
    float h01 = -2 * s3 + 3 * s2;
    float h11 = s3 - s2;
    // Tangents are per unit of time while s runs 0..1, hence the factor dt. At s = 0.5 the four
    // weights are 0.5, 0.125, 0.5 and -0.125.
    return h00 * a.value + h10 * dt * a.outTangent + h01 * b.value + h11 * dt * b.inTangent;
}

int AnimationCurve::AddKey(const Keyframe& key) {
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float x) { return k.time < x; });
    if (it != keys_.end() && it->time == key.time) return -1;
    it = keys_.insert(it, key);
    return static_cast<int>(it - keys_.begin());
}

void AnimationCurve::RemoveKey(int index) {
    if (index < 0 || index >= length()) return;
    keys_.erase(keys_.begin() + index);
}

}  // namespace eng
