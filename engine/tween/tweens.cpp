// Tween builders (values, transforms, punches, shakes, jumps) and control by
// target or id. Paths are in path.cpp.
#include "engine/tween/tweens.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/time/random.h"
#include "engine/tween/internal/tween_core.h"
#include "engine/tween/internal/tween_math.h"

namespace eng {
namespace tween_internal {
namespace {

// --- values ------------------------------------------------------------------------
// V is the value as the tween computes it: float or a glm vector.

template <class V>
constexpr int kComponents = 1;
// The primary template gives float its single component. A vector type needs its own
// specialization, since the full mask and the component loops are built from this count.
template <>
constexpr int kComponents<glm::vec2> = 2;
template <>
constexpr int kComponents<glm::vec3> = 3;
template <>
constexpr int kComponents<glm::vec4> = 4;

// Gives floats and vectors the same indexed access. It returns a reference, so callers can write
// through it as well as read; for a float the index is ignored.
template <class V>
float& Comp(V& v, int i) {
    // Has to be decided at compile time, because a float has no operator[].
    if constexpr (std::is_same_v<V, float>) {
        (void)i;
        return v;
    } else {
        return v[i];
    }
}

// The size of a change, used to turn a speed into a duration: the absolute value for a float, the
// Euclidean length for a vector, so (3, 4) counts as 5.
template <class V>
float Magnitude(const V& v) {
    if constexpr (std::is_same_v<V, float>) return std::abs(v);
    else return glm::length(v);
}

// Tweens a value reached through a getter and a setter. Startup fixes the start, the target and
// their difference; Apply works out each value from those and the eased progress, so rounding
// errors do not add up from frame to frame.
template <class V>
class ValueCore : public Core {
public:
    std::function<V()> get;
    std::function<void(V)> set;
    V end{};
    unsigned mask = (1u << kComponents<V>) - 1;  // components this tween writes
    bool whole = false;                          // an int value: always rounded

protected:
    bool Startup() override {
        start_ = get();
        // Components outside the mask keep their start value here, so their change is zero and
        // they add nothing to the speed-based length. MoveX to 5 from (2, 3, 4) gives (5, 3, 4),
        // or (7, 3, 4) when relative.
        to_ = start_;
        for (int i = 0; i < kComponents<V>; ++i)
            if (mask & (1u << i)) Comp(to_, i) = relative ? Comp(start_, i) + Comp(end, i) : Comp(end, i);
        change_ = to_ - start_;
        // duration comes in as units per second and leaves as seconds: a change of length 8 at 4
        // units per second takes 2 seconds. A speed of zero gives a zero duration rather than a
        // division by zero.
        if (speedBased) duration = duration > 0 ? Magnitude(change_) / duration : 0;
        return true;
    }
    void Apply(double, float eased, int loop, Fire) override {
        // Incremental loops shift the pass by one full change per loop. From 0 to 10, loop index 2
        // at half progress gives 0 + 10 * 2.5 = 25, and its end gives 10 + 10 * 2 = 30. Other loop
        // types stay in the first range.
        const float passes = loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
        // The end is written exactly, not as start plus change.
        V v = eased == 1.0f ? to_ + change_ * passes : start_ + change_ * (passes + eased);
        // Rounding comes before the merge below, so components that belong to others keep their
        // unrounded values.
        if (snapping || whole)
            for (int i = 0; i < kComponents<V>; ++i) Comp(v, i) = std::round(Comp(v, i));
        // With a partial mask the current value is read again and only the masked components are
        // replaced. This lets MoveX and MoveY run on one transform together; writing back the
        // stored start of the other axis would undo the other tween's step.
        if (mask != (1u << kComponents<V>) - 1) {
            V cur = get();
            for (int i = 0; i < kComponents<V>; ++i)
                if (mask & (1u << i)) Comp(cur, i) = Comp(v, i);
            v = cur;
        }
        set(v);
    }

private:
    V start_{}, to_{}, change_{};
};

// Sets what every tween has (a duration of at least zero, the object it
// belongs to) and registers it.
Tween StartFor(Object* owner, std::unique_ptr<Core> c, float duration, const char* what) {
    c->duration = std::max(0.0f, duration);
    c->SetTarget(owner);
    // Ownership of the core passes on here; the caller is left with a handle.
    return Start(std::move(c), what);
}

// Common entry for the value builders: moves the accessors and the end value into a ValueCore and
// starts it. Components of end whose mask bit is clear are ignored.
template <class V>
Tween StartValue(Object* owner, std::function<V()> get, std::function<void(V)> set, V end, float duration,
                 unsigned mask, const char* what, bool whole = false) {
    // Calling an empty std::function throws, so the tween is refused here, before Startup or Apply
    // could call it, and the caller gets an empty handle.
    if (!get || !set) {
        Log::Warning(std::string("tween ") + what + ": needs a getter and a setter");
        return {};
    }
    auto c = std::make_unique<ValueCore<V>>();
    c->get = std::move(get);
    c->set = std::move(set);
    c->end = end;
    c->mask = mask;
    c->whole = whole;
    return StartFor(owner, std::move(c), duration, what);
}

// Returns true, after logging the builder's name, when there is no transform to drive, so a
// builder can leave at once with an empty handle.
bool Missing(Transform* t, const char* what) {
    if (t) return false;
    Log::Warning(std::string("tween ") + what + ": no transform");
    return true;
}

enum class Prop { Position, LocalPosition, LocalScale };

// Turns a transform property into a getter and setter pair for StartValue, so moves and scales
// share the mask, relative and speed-based handling of ValueCore.
Tween TransformValue(Transform* t, Prop prop, const glm::vec3& to, float duration, unsigned mask, bool snapping,
                     const char* what) {
    if (Missing(t, what)) return {};
    // The lambdas keep this Ptr and test it on each call. When it is null the getter gives a
    // neutral value, zero or a scale of one, and the setter does nothing.
    Ptr<Transform> p(t);
    std::function<glm::vec3()> get;
    std::function<void(glm::vec3)> set;
    switch (prop) {
        case Prop::Position:
            get = [p] { return p ? p->position() : glm::vec3(0); };
            set = [p](glm::vec3 v) { if (p) p->SetPosition(v); };
            break;
        case Prop::LocalPosition:
            get = [p] { return p ? p->localPosition() : glm::vec3(0); };
            set = [p](glm::vec3 v) { if (p) p->SetLocalPosition(v); };
            break;
        case Prop::LocalScale:
            get = [p] { return p ? p->localScale() : glm::vec3(1); };
            set = [p](glm::vec3 v) { if (p) p->SetLocalScale(v); };
            break;
    }
    Tween tw = StartValue<glm::vec3>(t, std::move(get), std::move(set), to, duration, mask, what);
    // StartValue has no snapping parameter, so the option is set through the handle, before the
    // first advance.
    if (snapping) tw.SetSnapping();
    return tw;
}

// Bit i stands for component i, so the masks combine by addition: 1 + 2 + 4 = 7 covers all three
// axes.
constexpr unsigned kX = 1, kY = 2, kZ = 4, kXYZ = 7;

// --- rotations ----------------------------------------------------------------------------

class RotationCore : public Core {
public:
    Ptr<Transform> tr;
    bool local = false;
    // The end comes in one of three forms: Euler angles with byEuler, a point to face with lookAt,
    // or endQuat otherwise. In Startup lookAt wins over the other two.
    bool byEuler = false;  // the end was given as Euler angles
    glm::vec3 endEuler{0};
    glm::quat endQuat{1, 0, 0, 0};
    bool lookAt = false;
    glm::vec3 point{0}, up{0, 1, 0};

protected:
    bool Startup() override {
        Transform* t = tr.get();
        if (!t) return false;
        startQ_ = local ? t->localRotation() : t->rotation();
        // Relative Euler turns interpolate the angles themselves, so 720 degrees about y makes two
        // full turns. As quaternions the start and the end would be the same rotation and nothing
        // would move.
        eulerMode_ = relative && byEuler && !lookAt;
        if (eulerMode_) {
            startE_ = local ? t->localEulerAngles() : t->eulerAngles();
            endE_ = startE_ + endEuler;
        } else if (lookAt) {
            // The facing is worked out once, from the position at start-up, so it does not follow
            // an object that moves during the turn.
            toQ_ = LookRotation(point - t->position(), up, startQ_);
        } else {
            const glm::quat q = byEuler ? EulerToQuat(endEuler) : endQuat;
            // Multiplying on the right applies the turn about the object's own starting axes.
            toQ_ = relative ? startQ_ * q : q;
        }
        if (speedBased) {
            // Euler mode measures the angles travelled, so 720 degrees counts in full. Otherwise
            // the shortest turn is measured: abs treats q and -q, the same rotation, alike, and
            // min keeps a rounding excess out of acos. A quarter turn has a dot of about 0.707,
            // giving 2 * 45 = 90 degrees, which at 45 degrees per second takes 2 seconds.
            float degrees = eulerMode_ ? glm::length(endE_ - startE_)
                                       : glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(startQ_, toQ_)))));
            duration = duration > 0 ? degrees / duration : 0;
        }
        return true;
    }
    void Apply(double, float eased, int loop, Fire) override {
        Transform* t = tr.get();
        if (!t) return;
        if (eulerMode_) {
            // Each further Incremental loop goes on where the last one ended: with a 90 degree
            // turn, loop index 3 runs from 270 to 360 degrees past the start.
            const float passes = loopType == LoopType::Incremental ? static_cast<float>(loop) : 0.0f;
            const glm::vec3 e = startE_ + (endE_ - startE_) * (passes + eased);
            if (local) t->SetLocalEulerAngles(e);
            else t->SetEulerAngles(e);
            return;
        }
        // slerp takes the shorter arc. The end is assigned directly, so the final rotation carries
        // no interpolation error.
        const glm::quat q = eased == 1.0f ? toQ_ : glm::slerp(startQ_, toQ_, eased);
        if (local) t->SetLocalRotation(q);
        else t->SetRotation(q);
    }

private:
    bool eulerMode_ = false;
    glm::quat startQ_{1, 0, 0, 0}, toQ_{1, 0, 0, 0};
    glm::vec3 startE_{0}, endE_{0};
};

// Shared by the Rotate builders, each of which passes either euler or quat and null for the other.
// Both are copied into the core before returning, so the address of a caller's argument is enough.
Tween StartRotation(Transform* t, bool local, const glm::vec3* euler, const glm::quat* quat, float duration,
                    bool relative, const char* what) {
    if (Missing(t, what)) return {};
    auto c = std::make_unique<RotationCore>();
    c->tr = t;
    c->local = local;
    if (euler) {
        c->byEuler = true;
        c->endEuler = *euler;
    }
    if (quat) c->endQuat = *quat;
    c->relative = relative;
    return StartFor(t, std::move(c), duration, what);
}

// --- punches and shakes: offsets from the start through keyframes -----------------------

enum class KeyProp { LocalPosition, LocalRotation, LocalScale };

// Moves through a list of offsets from the start value. keys_ and ends_ run in parallel: keys_[k]
// is the offset reached when the fraction ends_[k] of the pass is over. The offset before the
// first key is zero.
class KeyCore : public Core {
public:
    Ptr<Transform> tr;
    KeyProp prop = KeyProp::LocalPosition;
    // Builds the keyframe offsets (the last is zero) and the segment ends as
    // fractions of the pass; run at start-up so shakes draw at that time.
    std::function<void(std::vector<glm::vec3>&, std::vector<double>&)> build;

protected:
    bool Startup() override {
        Transform* t = tr.get();
        if (!t) return false;
        startV_ = prop == KeyProp::LocalScale ? t->localScale() : t->localPosition();
        startQ_ = t->localRotation();
        build(keys_, ends_);
        // The offsets finish where they began, so there is no distance to derive a duration from,
        // and duration stays in seconds.
        speedBased = false;
        // Apply indexes both lists without checking, so empty or uneven ones are refused here.
        // Punch and Shake produce at least two keys.
        return !keys_.empty() && keys_.size() == ends_.size();
    }
    void Apply(double raw, float, int, Fire) override {
        Transform* t = tr.get();
        if (!t) return;
        // The pass runs through the segments in time; each segment is eased.
        std::size_t k = 0;
        while (k + 1 < ends_.size() && raw > ends_[k]) ++k;
        // With ends 0.1, 0.3, 0.6 and 1.0 and raw at 0.4, k stops at 2. from is then 0.3, len is
        // 0.3 and local is one third, so before easing the offset is a third of the way from key 1
        // to key 2.
        const double from = k == 0 ? 0.0 : ends_[k - 1];
        const double len = ends_[k] - from;
        // A segment of no length counts as finished, which avoids a division by zero.
        const float local = len > 0 ? static_cast<float>(std::clamp((raw - from) / len, 0.0, 1.0)) : 1.0f;
        const float e = Evaluate(ease, local);
        const glm::vec3 a = k == 0 ? glm::vec3(0) : keys_[k - 1];
        const glm::vec3 off = e == 1.0f ? keys_[k] : a + (keys_[k] - a) * e;
        switch (prop) {
            case KeyProp::LocalPosition: t->SetLocalPosition(snapping ? Round(startV_ + off) : startV_ + off); break;
            case KeyProp::LocalScale: t->SetLocalScale(startV_ + off); break;
            // Here the offset is a set of Euler angles, applied on the right of the start rotation
            // and so about the object's own axes; position and scale offsets are plain sums.
            case KeyProp::LocalRotation: t->SetLocalRotation(startQ_ * EulerToQuat(off)); break;
        }
    }

private:
    glm::vec3 startV_{0};
    glm::quat startQ_{1, 0, 0, 0};
    std::vector<glm::vec3> keys_;
    std::vector<double> ends_;
};

int Swings(int vibrato, float duration) { return std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration)); }

// Segments lengthen as the swings die down; even keys go toward the punch,
// odd ones past the start by elasticity.
void PunchKeys(const glm::vec3& punch, int n, float elasticity, std::vector<glm::vec3>& keys,
               std::vector<double>& ends) {
    elasticity = std::clamp(elasticity, 0.0f, 1.0f);
    // Segment i has weight i + 1, and the weights add up to this sum. For n = 4 it is 10, so the
    // segments end at 0.1, 0.3, 0.6 and 1.0.
    const double weightSum = n * (n + 1) / 2.0;
    double at = 0;
    for (int i = 0; i < n; ++i) {
        at += (i + 1) / weightSum;
        // The last end is written as 1.0 because the running sum may miss it by a rounding error.
        ends.push_back(i == n - 1 ? 1.0 : at);
        if (i == n - 1) {
            keys.emplace_back(0.0f);
        } else {
            // Falls evenly toward zero at the last key. With n = 4 and elasticity 0.5 the keys are
            // punch times 1, -1/3, 1/3 and 0.
            const float decay = 1.0f - static_cast<float>(i) / static_cast<float>(n - 1);
            keys.push_back(i % 2 == 0 ? punch * decay : -punch * decay * elasticity);
        }
    }
}

// Draws a direction evenly over the sphere. Slices of equal height have equal area on a sphere, so
// z and the angle around it can be drawn independently. For z = 0.6, r is 0.8, and 0.36 + 0.64 =
// 1.
glm::vec3 RandomUnit() {
    const float z = Random::Range(-1.0f, 1.0f);
    const float a = Random::Range(0.0f, 2.0f * std::numbers::pi_v<float>);
    const float r = std::sqrt(std::max(0.0f, 1.0f - z * z));
    return {r * std::cos(a), r * std::sin(a), z};
}

// Keeps only the axes the strength uses, so a shake along one axis is a
// full swing on it rather than the small part of a random 3D direction.
glm::vec3 OnAxes(glm::vec3 d, const glm::vec3& strength) {
    // Strength (2, 0, 0) cuts (0.3, 0.5, 0.8) down to (0.3, 0, 0), which the last line normalizes
    // to (1, 0, 0).
    for (int i = 0; i < 3; ++i)
        if (strength[i] == 0.0f) d[i] = 0;
    // Almost nothing is left on the used axes, and normalizing that could divide by zero. The
    // first used axis is taken with a random sign instead; when strength is zero on all three axes
    // the result is the zero vector.
    if (glm::length(d) < 1e-4f) {
        d = glm::vec3(0);
        for (int i = 0; i < 3; ++i)
            if (strength[i] != 0.0f) {
                d[i] = Random::Range(0, 2) == 0 ? -1.0f : 1.0f;
                break;
            }
        return d;
    }
    return glm::normalize(d);
}

// Each jolt turns away from the opposite of the last by up to randomness degrees.
void ShakeKeys(const glm::vec3& strength, int n, float randomness, bool fadeOut, std::vector<glm::vec3>& keys,
               std::vector<double>& ends) {
    randomness = std::clamp(randomness, 0.0f, 180.0f);
    glm::vec3 dir = OnAxes(RandomUnit(), strength);
    for (int i = 0; i < n; ++i) {
        // Unlike in a punch, the segments are equally long: n = 4 gives ends at 0.25, 0.5, 0.75
        // and 1.
        ends.push_back(i == n - 1 ? 1.0 : static_cast<double>(i + 1) / n);
        if (i == n - 1) {
            keys.emplace_back(0.0f);
            break;
        }
        if (i > 0) {
            // The axis is perpendicular to the last direction, so turn is the whole angle away
            // from its opposite, before OnAxes flattens the result. With randomness 0 the jolts
            // just flip from side to side.
            glm::vec3 axis = glm::cross(-dir, RandomUnit());
            // The cross product vanishes when the two directions are parallel, or when dir is zero
            // because strength is. A fixed axis then keeps normalize from dividing by zero.
            if (glm::length(axis) < 1e-4f) axis = glm::vec3(0, 0, 1);
            const float turn = glm::radians(Random::Range(-randomness, randomness));
            dir = OnAxes(glm::angleAxis(turn, glm::normalize(axis)) * -dir, strength);
        }
        // With n = 4 and fadeOut the factors are 1, 2/3 and 1/3 before the closing zero key;
        // without fadeOut they stay at 1.
        const float mag = fadeOut ? 1.0f - static_cast<float>(i) / static_cast<float>(n - 1) : 1.0f;
        // The product is taken per component, so each axis is scaled by its own strength.
        keys.push_back(dir * strength * mag);
    }
}

Tween StartKeys(Transform* t, KeyProp prop, float duration,
                std::function<void(std::vector<glm::vec3>&, std::vector<double>&)> build, bool snapping,
                const char* what) {
    if (Missing(t, what)) return {};
    auto c = std::make_unique<KeyCore>();
    c->tr = t;
    c->prop = prop;
    c->build = std::move(build);
    c->snapping = snapping;
    return StartFor(t, std::move(c), duration, what);
}

Tween Punch(Transform* t, KeyProp prop, const glm::vec3& punch, float duration, int vibrato, float elasticity,
            bool snapping, const char* what) {
    // The key count is fixed by the duration given to the builder. The lambda captures by value
    // because KeyCore runs it in Startup, after these parameters are gone.
    const int n = Swings(vibrato, duration);
    return StartKeys(
        t, prop, duration,
        [punch, n, elasticity](std::vector<glm::vec3>& k, std::vector<double>& e) { PunchKeys(punch, n, elasticity, k, e); },
        snapping, what);
}

Tween Shake(Transform* t, KeyProp prop, float duration, const glm::vec3& strength, int vibrato, float randomness,
            bool snapping, bool fadeOut, const char* what) {
    const int n = Swings(vibrato, duration);
    return StartKeys(
        t, prop, duration,
        [strength, n, randomness, fadeOut](std::vector<glm::vec3>& k, std::vector<double>& e) {
            ShakeKeys(strength, n, randomness, fadeOut, k, e);
        },
        snapping, what);
}

// --- jumps ----------------------------------------------------------------------------------

class JumpCore : public Core {
public:
    Ptr<Transform> tr;
    bool local = false;
    glm::vec3 end{0};
    float power = 1;
    int jumps = 1;

protected:
    bool Startup() override {
        Transform* t = tr.get();
        if (!t) return false;
        start_ = local ? t->localPosition() : t->position();
        to_ = relative ? start_ + end : end;
        // The speed holds along the straight line from start to target; the height of the hops is
        // not counted.
        if (speedBased) duration = duration > 0 ? glm::length(to_ - start_) / duration : 0;
        return true;
    }
    void Apply(double raw, float eased, int, Fire) override {
        Transform* t = tr.get();
        if (!t) return;
        glm::vec3 p = eased == 1.0f ? to_ : start_ + (to_ - start_) * eased;
        // h counts hops and f is the progress within the current one. With 2 jumps and power 3,
        // eased 0.25 gives h = 0.5 and f = 0.5, so y rises by 3 * 4 * 0.25 = 3. The factor 4 is
        // what makes power the peak height.
        const float h = eased * static_cast<float>(jumps);
        // At the end of the pass the hop is set to zero, so the landing does not depend on how h
        // was rounded.
        const float f = raw >= 1.0 ? 0.0f : h - std::floor(h);
        p.y += power * 4.0f * f * (1.0f - f);  // one parabola per jump
        // Rounds after the hop is added, so the height moves in whole units too.
        if (snapping) p = Round(p);
        if (local) t->SetLocalPosition(p);
        else t->SetPosition(p);
    }

private:
    glm::vec3 start_{0}, to_{0};
};

Tween StartJump(Transform* t, bool local, const glm::vec3& to, float power, int numJumps, float duration,
                bool snapping, const char* what) {
    if (Missing(t, what)) return {};
    auto c = std::make_unique<JumpCore>();
    c->tr = t;
    c->local = local;
    c->end = to;
    c->power = power;
    // Zero or negative counts still give one hop.
    c->jumps = std::max(1, numJumps);
    c->snapping = snapping;
    return StartFor(t, std::move(c), duration, what);
}

// --- control ----------------------------------------------------------------------------------

// Tweens of the target, or of components on it when it is an object.
bool Matches(const Core* c, const Object* target) {
    // A tween without a live target matches nothing, and neither does a null target, so
    // Kill(nullptr) does not sweep up the tweens that have no owner.
    Object* t = c->target.get();
    if (!t || !target) return false;
    return t == target || c->targetOwner == target;
}

// Runs act on the live tweens that pred accepts and returns how many there were. The control
// functions below are built from such pairs; IsTweening and PlayingCount pass an empty act and use
// the count alone. Without a TweenSystem the result is 0.
template <class Pred, class Act>
int ForEach(Pred pred, Act act) {
    TweenSystem* s = TweenSystem::Get();
    if (!s) return 0;
    int n = 0;
    for (Core* c : s->LiveTweens()) {
        if (c->killed || !pred(c)) continue;  // an earlier action may have ended it
        act(c);
        ++n;
    }
    return n;
}

}  // namespace
}  // namespace tween_internal

namespace tween {

using namespace tween_internal;

Tween Move(Transform* t, const glm::vec3& to, float d, bool snap) {
    return TransformValue(t, Prop::Position, to, d, kXYZ, snap, "Move");
}
// The zeros only fill the axes that the mask leaves out; they are not written to the transform.
Tween MoveX(Transform* t, float to, float d, bool snap) {
    return TransformValue(t, Prop::Position, {to, 0, 0}, d, kX, snap, "MoveX");
}
Tween MoveY(Transform* t, float to, float d, bool snap) {
    return TransformValue(t, Prop::Position, {0, to, 0}, d, kY, snap, "MoveY");
}
Tween MoveZ(Transform* t, float to, float d, bool snap) {
    return TransformValue(t, Prop::Position, {0, 0, to}, d, kZ, snap, "MoveZ");
}
Tween LocalMove(Transform* t, const glm::vec3& to, float d, bool snap) {
    return TransformValue(t, Prop::LocalPosition, to, d, kXYZ, snap, "LocalMove");
}
Tween LocalMoveX(Transform* t, float to, float d, bool snap) {
    return TransformValue(t, Prop::LocalPosition, {to, 0, 0}, d, kX, snap, "LocalMoveX");
}
Tween LocalMoveY(Transform* t, float to, float d, bool snap) {
    return TransformValue(t, Prop::LocalPosition, {0, to, 0}, d, kY, snap, "LocalMoveY");
}
Tween LocalMoveZ(Transform* t, float to, float d, bool snap) {
    return TransformValue(t, Prop::LocalPosition, {0, 0, to}, d, kZ, snap, "LocalMoveZ");
}

Tween Jump(Transform* t, const glm::vec3& to, float power, int numJumps, float d, bool snap) {
    return StartJump(t, false, to, power, numJumps, d, snap, "Jump");
}
Tween LocalJump(Transform* t, const glm::vec3& to, float power, int numJumps, float d, bool snap) {
    return StartJump(t, true, to, power, numJumps, d, snap, "LocalJump");
}

Tween Scale(Transform* t, const glm::vec3& to, float d) {
    return TransformValue(t, Prop::LocalScale, to, d, kXYZ, false, "Scale");
}
Tween Scale(Transform* t, float to, float d) { return Scale(t, glm::vec3(to), d); }
Tween ScaleX(Transform* t, float to, float d) {
    return TransformValue(t, Prop::LocalScale, {to, 0, 0}, d, kX, false, "ScaleX");
}
Tween ScaleY(Transform* t, float to, float d) {
    return TransformValue(t, Prop::LocalScale, {0, to, 0}, d, kY, false, "ScaleY");
}
Tween ScaleZ(Transform* t, float to, float d) {
    return TransformValue(t, Prop::LocalScale, {0, 0, to}, d, kZ, false, "ScaleZ");
}

Tween Rotate(Transform* t, const glm::vec3& e, float d) { return StartRotation(t, false, &e, nullptr, d, false, "Rotate"); }
Tween Rotate(Transform* t, const glm::quat& q, float d) { return StartRotation(t, false, nullptr, &q, d, false, "Rotate"); }
Tween LocalRotate(Transform* t, const glm::vec3& e, float d) {
    return StartRotation(t, true, &e, nullptr, d, false, "LocalRotate");
}
Tween LocalRotate(Transform* t, const glm::quat& q, float d) {
    return StartRotation(t, true, nullptr, &q, d, false, "LocalRotate");
}
// Relative Euler angles select the angle-by-angle mode of RotationCore, so 360 degrees about y is
// a full turn here, while Rotate to the same angles takes the shorter arc.
Tween RotateBy(Transform* t, const glm::vec3& e, float d) { return StartRotation(t, false, &e, nullptr, d, true, "RotateBy"); }
Tween LocalRotateBy(Transform* t, const glm::vec3& e, float d) {
    return StartRotation(t, true, &e, nullptr, d, true, "LocalRotateBy");
}
// Fills the core itself because StartRotation has no parameter for a point. local stays false, as
// the point is in world space.
Tween LookAt(Transform* t, const glm::vec3& point, float d, const glm::vec3& up) {
    if (Missing(t, "LookAt")) return {};
    auto c = std::make_unique<RotationCore>();
    c->tr = t;
    c->lookAt = true;
    c->point = point;
    c->up = up;
    return StartFor(t, std::move(c), d, "LookAt");
}

Tween PunchPosition(Transform* t, const glm::vec3& punch, float d, int vibrato, float elasticity, bool snap) {
    return Punch(t, KeyProp::LocalPosition, punch, d, vibrato, elasticity, snap, "PunchPosition");
}
// Rotation and scale pass false for snapping, which KeyCore applies to positions only.
Tween PunchRotation(Transform* t, const glm::vec3& punch, float d, int vibrato, float elasticity) {
    return Punch(t, KeyProp::LocalRotation, punch, d, vibrato, elasticity, false, "PunchRotation");
}
Tween PunchScale(Transform* t, const glm::vec3& punch, float d, int vibrato, float elasticity) {
    return Punch(t, KeyProp::LocalScale, punch, d, vibrato, elasticity, false, "PunchScale");
}
Tween ShakePosition(Transform* t, float d, const glm::vec3& strength, int vibrato, float randomness, bool snap,
                    bool fadeOut) {
    return Shake(t, KeyProp::LocalPosition, d, strength, vibrato, randomness, snap, fadeOut, "ShakePosition");
}
Tween ShakePosition(Transform* t, float d, float strength, int vibrato, float randomness, bool snap, bool fadeOut) {
    return ShakePosition(t, d, glm::vec3(strength), vibrato, randomness, snap, fadeOut);
}
Tween ShakeRotation(Transform* t, float d, const glm::vec3& strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(t, KeyProp::LocalRotation, d, strength, vibrato, randomness, false, fadeOut, "ShakeRotation");
}
Tween ShakeScale(Transform* t, float d, const glm::vec3& strength, int vibrato, float randomness, bool fadeOut) {
    return Shake(t, KeyProp::LocalScale, d, strength, vibrato, randomness, false, fadeOut, "ShakeScale");
}

namespace {

// Colours go through ValueCore as a vec4 in the order r, g, b, a, so alpha is component 3 and its
// mask bit is 8.
glm::vec4 ToVec(const eng::Color& c) { return {c.r, c.g, c.b, c.a}; }
eng::Color ToColor(const glm::vec4& v) { return {v.r, v.g, v.b, v.a}; }

}  // namespace

template <class T>
    requires kTweenable<T>
Tween To(Object* owner, std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
    // Checked before wrapping: the lambdas below are not empty even around an empty function, so
    // StartValue could no longer tell. Passing two nulls on gives its usual warning and an empty
    // handle.
    if (!getter || !setter) return StartValue<float>(owner, nullptr, nullptr, 0, duration, 1, "To");
    if constexpr (std::is_same_v<T, int>) {
        // Ints travel as float, which holds whole numbers exactly up to 16777216.
        std::function<float()> g = [getter = std::move(getter)] { return static_cast<float>(getter()); };
        std::function<void(float)> s = [setter = std::move(setter)](float v) {
            // The value arrives already rounded, because whole is true in the call below; lround
            // then converts it without cutting toward zero.
            setter(static_cast<int>(std::lround(v)));
        };
        return StartValue<float>(owner, std::move(g), std::move(s), static_cast<float>(end), duration, 1, "To", true);
    } else if constexpr (std::is_same_v<T, eng::Color>) {
        std::function<glm::vec4()> g = [getter = std::move(getter)] { return ToVec(getter()); };
        std::function<void(glm::vec4)> s = [setter = std::move(setter)](glm::vec4 v) { setter(ToColor(v)); };
        return StartValue<glm::vec4>(owner, std::move(g), std::move(s), ToVec(end), duration, 15, "To");
    } else {
        // No conversion is needed for float and the glm vectors. The mask covers the full type: 1,
        // 3, 7 or 15 for one to four components.
        return StartValue<T>(owner, std::move(getter), std::move(setter), end, duration,
                             (1u << kComponents<T>) - 1, "To");
    }
}

// The body of To is in this source file, so other files can link only to the types instantiated
// here. A type added to kTweenable needs its own line in this list.
template Tween To<float>(Object*, std::function<float()>, std::function<void(float)>, float, float);
template Tween To<int>(Object*, std::function<int()>, std::function<void(int)>, int, float);
template Tween To<glm::vec2>(Object*, std::function<glm::vec2()>, std::function<void(glm::vec2)>, glm::vec2, float);
template Tween To<glm::vec3>(Object*, std::function<glm::vec3()>, std::function<void(glm::vec3)>, glm::vec3, float);
template Tween To<glm::vec4>(Object*, std::function<glm::vec4()>, std::function<void(glm::vec4)>, glm::vec4, float);
template Tween To<eng::Color>(Object*, std::function<eng::Color()>, std::function<void(eng::Color)>, eng::Color,
                              float);

Tween ColorTo(Object* owner, std::function<eng::Color()> getter, std::function<void(eng::Color)> setter,
              eng::Color end, float duration) {
    return To<eng::Color>(owner, std::move(getter), std::move(setter), end, duration);
}

Tween Fade(Object* owner, std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter, float endAlpha,
           float duration) {
    // Mask 8 selects the fourth component, so the three zeros are ignored and the other channels
    // are read back before each write.
    return StartValue<glm::vec4>(owner, std::move(getter), std::move(setter), glm::vec4(0, 0, 0, endAlpha), duration,
                                 8, "Fade");
}

Tween Fade(Object* owner, std::function<eng::Color()> getter, std::function<void(eng::Color)> setter, float endAlpha,
           float duration) {
    // As in To, the test has to come before the wrapping; two empty functions lead to the warning
    // in StartValue.
    if (!getter || !setter) return Fade(owner, std::function<glm::vec4()>{}, {}, endAlpha, duration);
    // The lambdas work in glm::vec4, which selects the overload above rather than this one again.
    return Fade(
        owner, [getter = std::move(getter)] { return ToVec(getter()); },
        [setter = std::move(setter)](glm::vec4 v) { setter(ToColor(v)); }, endAlpha, duration);
}

Sequence NewSequence(Object* owner) {
    auto c = std::make_unique<SequenceCore>();
    // A linear ease keeps the progress of the timeline itself even.
    c->ease = Ease::Linear;
    c->SetTarget(owner);
    return Sequence(Start(std::move(c), "NewSequence").handle());
}

// Completed tweens that are still live match too, so one kept after its end can be removed this
// way.
int Kill(Object* target, bool complete) {
    return ForEach([target](Core* c) { return Matches(c, target); }, [complete](Core* c) { c->Kill(complete); });
}
// Capturing id by reference is enough, since ForEach is done with the predicate before it returns.
int KillById(const std::string& id, bool complete) {
    return ForEach([&id](Core* c) { return c->stringId == id; }, [complete](Core* c) { c->Kill(complete); });
}
int KillAll(bool complete) {
    // Top-level ones: a sequence ends its own tweens.
    return ForEach([](Core* c) { return c->parent == nullptr; }, [complete](Core* c) { c->Kill(complete); });
}
// Tweens that are already complete are skipped and not counted.
int Complete(Object* target) {
    return ForEach([target](Core* c) { return Matches(c, target) && !c->complete; }, [](Core* c) { c->Complete(); });
}
// Counts the tweens that match, including those that were paused before.
int Pause(Object* target) {
    return ForEach([target](Core* c) { return Matches(c, target); }, [](Core* c) { c->playing = false; });
}
// Leaves completed tweens out, so they are neither marked as playing nor counted; Pause makes no
// such distinction.
int Play(Object* target) {
    return ForEach([target](Core* c) { return Matches(c, target) && !c->complete; }, [](Core* c) { c->playing = true; });
}
int PauseById(const std::string& id) {
    return ForEach([&id](Core* c) { return c->stringId == id; }, [](Core* c) { c->playing = false; });
}
int PlayById(const std::string& id) {
    return ForEach([&id](Core* c) { return c->stringId == id && !c->complete; }, [](Core* c) { c->playing = true; });
}
bool IsTweening(Object* target) {
    return ForEach([target](Core* c) { return Matches(c, target) && !c->complete; }, [](Core*) {}) > 0;
}
// Tweens with a parent are left out, so a playing sequence counts as one however many tweens it
// holds.
int PlayingCount() {
    return ForEach([](Core* c) { return c->parent == nullptr && c->playing && !c->complete; }, [](Core*) {});
}

}  // namespace tween
}  // namespace eng
