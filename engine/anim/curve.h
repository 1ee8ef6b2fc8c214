// AnimationCurve: a value over time through keyframes joined by cubic
// Hermite segments. Outside the keys it holds the first or last value.
#pragma once

#include <vector>

namespace eng {

struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;   // slope arriving at the key
    float outTangent = 0;  // slope leaving it; an infinite tangent holds the value (a step)
};

class AnimationCurve {
public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys);

    // A straight line (tangents = its slope).
    static AnimationCurve Linear(float timeStart, float valueStart, float timeEnd, float valueEnd);
    // Flat at both ends: a smooth S between the two keys.
    static AnimationCurve EaseInOut(float timeStart, float valueStart, float timeEnd, float valueEnd);
    static AnimationCurve Constant(float timeStart, float timeEnd, float value);

    // 0 for a curve without keys.
    float Evaluate(float time) const;

    // Keeps the keys sorted by time; returns the new key's index, or -1 when a
    // key already sits at that time.
    int AddKey(const Keyframe& key);
    int AddKey(float time, float value) { return AddKey(Keyframe{time, value, 0, 0}); }
    void RemoveKey(int index);  // out of range: ignored
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }

private:
    std::vector<Keyframe> keys_;
};

}  // namespace eng
