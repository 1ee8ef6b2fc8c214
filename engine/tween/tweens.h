// Tween builders and tween control by target or id.
//
// Every builder starts a tween at once (it first advances on the next frame)
// and returns its handle; the tween's target is what it drives (the
// Transform, or the owner given to the value builders), and it is dropped
// silently, with no callbacks (not even OnKill), once that target is
// destroyed. Transform tweens write the transform every advance, so whatever
// else moves the same property in that frame is overwritten.
#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/render/color.h"
#include "engine/tween/tween.h"

namespace eng {

class Object;
class Transform;

namespace tween {

// --- moves -------------------------------------------------------------------
Tween Move(Transform* t, const glm::vec3& to, float duration, bool snapping = false);
Tween MoveX(Transform* t, float to, float duration, bool snapping = false);
Tween MoveY(Transform* t, float to, float duration, bool snapping = false);
Tween MoveZ(Transform* t, float to, float duration, bool snapping = false);
Tween LocalMove(Transform* t, const glm::vec3& to, float duration, bool snapping = false);
Tween LocalMoveX(Transform* t, float to, float duration, bool snapping = false);
Tween LocalMoveY(Transform* t, float to, float duration, bool snapping = false);
Tween LocalMoveZ(Transform* t, float to, float duration, bool snapping = false);

// Jumps to a point: the straight move plus numJumps hops of height power.
Tween Jump(Transform* t, const glm::vec3& to, float power, int numJumps, float duration, bool snapping = false);
Tween LocalJump(Transform* t, const glm::vec3& to, float power, int numJumps, float duration,
                bool snapping = false);

// --- paths ---------------------------------------------------------------------
// Through the waypoints from where the object is when the tween starts
// (world or local space). The object moves at an even speed along the
// curve; resolution is the number of samples per segment used to measure
// it (Catmull-Rom; linear segments are exact). Options on the handle:
// SetLookAhead, SetLockRotation, SetLockPosition, OnWaypointChange,
// SetSpeedBased (duration becomes units per second), SetRelative (the
// points are offsets from the start).
Tween Path(Transform* t, std::vector<glm::vec3> waypoints, float duration,
           PathType type = PathType::CatmullRom, int resolution = 10);
Tween LocalPath(Transform* t, std::vector<glm::vec3> waypoints, float duration,
                PathType type = PathType::CatmullRom, int resolution = 10);

// --- scale -----------------------------------------------------------------------
Tween Scale(Transform* t, const glm::vec3& to, float duration);
Tween Scale(Transform* t, float to, float duration);
Tween ScaleX(Transform* t, float to, float duration);
Tween ScaleY(Transform* t, float to, float duration);
Tween ScaleZ(Transform* t, float to, float duration);

// --- rotation --------------------------------------------------------------------
// To a rotation by the shortest way. With SetRelative the Euler angles are
// added to the start and interpolated as angles, so turns beyond 360 degrees
// happen in full.
Tween Rotate(Transform* t, const glm::vec3& eulerDegrees, float duration);
Tween Rotate(Transform* t, const glm::quat& to, float duration);
Tween LocalRotate(Transform* t, const glm::vec3& eulerDegrees, float duration);
Tween LocalRotate(Transform* t, const glm::quat& to, float duration);
// Rotate / LocalRotate with SetRelative.
Tween RotateBy(Transform* t, const glm::vec3& eulerDegrees, float duration);
Tween LocalRotateBy(Transform* t, const glm::vec3& eulerDegrees, float duration);
// Turns to face a world point (forward is +Z).
Tween LookAt(Transform* t, const glm::vec3& point, float duration, const glm::vec3& up = {0, 1, 0});

// --- punch and shake (local position, local rotation in Euler degrees, local scale) ---
// A kick toward punch and a decaying swing back to the start. vibrato:
// swings per second; elasticity 0..1: how far the swings go past the start.
Tween PunchPosition(Transform* t, const glm::vec3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f, bool snapping = false);
Tween PunchRotation(Transform* t, const glm::vec3& punch, float duration, int vibrato = 10,
                    float elasticity = 1.0f);
Tween PunchScale(Transform* t, const glm::vec3& punch, float duration, int vibrato = 10,
                 float elasticity = 1.0f);
// Random jolts within strength per axis, back to the start at the end.
// vibrato: jolts per second; randomness 0..180: degrees each jolt may turn
// away from the opposite of the last; fadeOut shrinks them to nothing.
// Directions come from eng::Random.
Tween ShakePosition(Transform* t, float duration, const glm::vec3& strength, int vibrato = 10,
                    float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tween ShakePosition(Transform* t, float duration, float strength = 1.0f, int vibrato = 10,
                    float randomness = 90.0f, bool snapping = false, bool fadeOut = true);
Tween ShakeRotation(Transform* t, float duration, const glm::vec3& strength, int vibrato = 10,
                    float randomness = 90.0f, bool fadeOut = true);
Tween ShakeScale(Transform* t, float duration, const glm::vec3& strength, int vibrato = 10,
                 float randomness = 90.0f, bool fadeOut = true);

// --- values through a getter and a setter ---------------------------------------------
// T is float, int, glm::vec2, glm::vec3, glm::vec4 or eng::Color. owner (may
// be null) is the target: the tween dies with it, so the getter and setter
// may safely use it. Ints are interpolated as reals and written rounded.
template <class T>
inline constexpr bool kTweenable =
    std::is_same_v<T, float> || std::is_same_v<T, int> || std::is_same_v<T, glm::vec2> ||
    std::is_same_v<T, glm::vec3> || std::is_same_v<T, glm::vec4> || std::is_same_v<T, Color>;

template <class T>
    requires kTweenable<T>
Tween To(Object* owner, std::type_identity_t<std::function<T()>> getter,
         std::type_identity_t<std::function<void(T)>> setter, T end, float duration);

// Colour helpers for anything with a colour (widgets wrap these; a fill
// amount is a plain To<float>).
Tween ColorTo(Object* owner, std::function<eng::Color()> getter, std::function<void(eng::Color)> setter,
            eng::Color end, float duration);
// Alpha only; the other channels are read back each advance and left alone.
Tween Fade(Object* owner, std::function<eng::Color()> getter, std::function<void(eng::Color)> setter,
           float endAlpha, float duration);
Tween Fade(Object* owner, std::function<glm::vec4()> getter, std::function<void(glm::vec4)> setter,
           float endAlpha, float duration);

// A timeline to Append to. Its own target is owner (may be null).
Sequence NewSequence(Object* owner = nullptr);

// --- control by target or id -------------------------------------------------------------
// A target matches a tween whose target is that object; a GameObject also
// matches the tweens of its components (its Transform). Tweens inside a
// sequence match too. Each returns how many tweens it touched.
int Kill(Object* target, bool complete = false);
int KillById(const std::string& id, bool complete = false);
int KillAll(bool complete = false);
int Complete(Object* target);
int Pause(Object* target);
int Play(Object* target);
int PauseById(const std::string& id);
int PlayById(const std::string& id);
// Whether any active tween (playing or paused) has that target.
bool IsTweening(Object* target);
// Top-level tweens that are active, unpaused and not complete.
int PlayingCount();

}  // namespace tween
}  // namespace eng
