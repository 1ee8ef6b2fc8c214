/*
 * Runs blinks, custom face shapes and eye tracking for one face. OnUpdate counts down two
 * independent timers, one for blinking and one for random shapes, and OnLateUpdate sets the eyes
 * from their remembered rest rotations. Blinks and shapes draw from the same per-object random
 * sequence, whose start comes from a seed shared by all instances.
 */
#include "engine/rig/eye_blink.h"

#include <algorithm>

#include "engine/core/game_object.h"
#include "engine/core/system.h"
#include "engine/log/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/rig/internal/turn.h"
#include "engine/time/time.h"

namespace eng {

namespace {
// Its own sequence: blinking must not move the game's random numbers.
constexpr std::uint32_t kFirstSeed = 0x9e3779b9u;
std::uint32_t g_seed = kFirstSeed;
[[maybe_unused]] const bool g_runStatics = RegisterRunStaticReset([] { g_seed = kFirstSeed; });
}  // namespace

// Advancing the shared seed gives each instance a different start, so faces don't blink together.
// The first wait uses the interval limits as they are at construction; later changes count from
// the next draw.
EyeBlinkRandomizer::EyeBlinkRandomizer() : rng_(g_seed += 0x6d2b79f5u) { timer_ = NextInterval(); }

// An xorshift step: a nonzero state never becomes zero.
std::uint32_t EyeBlinkRandomizer::NextRandom() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return rng_;
}

float EyeBlinkRandomizer::NextInterval() {
    // 24 bits fit a float exactly, so u stays below 1. Limits of 2 and 6 with u 0.25 give a wait
    // of 3.
    float u = static_cast<float>(NextRandom() & 0xffffff) / static_cast<float>(0x1000000);
    return minInterval + (maxInterval - minInterval) * u;
}

void EyeBlinkRandomizer::Shut(bool shut) {
    shut_ = shut;
    if (face && blinkShape >= 0) face->SetBlendShapeWeight(blinkShape, shut ? 100.0f : 0.0f);
}

void EyeBlinkRandomizer::SetBlinkEnabled(bool on) {
    if (enabled_ == on) return;
    enabled_ = on;
    // OnUpdate returns early while blinking is off, so an eye left shut here would stay shut.
    if (!on && shut_) Shut(false);
    timer_ = NextInterval();
}

SkinnedMeshRenderer* EyeBlinkRandomizer::ShapeMesh() const { return shapeFace ? shapeFace.get() : face.get(); }

// Shows one custom shape by index, or none for a negative index. The blink shape is skipped when
// clearing, so a change of expression doesn't open an eye in mid-blink.
void EyeBlinkRandomizer::Show(int index) {
    SkinnedMeshRenderer* mesh = ShapeMesh();
    // Every other custom shape off first: two shapes may share a blend shape.
    if (mesh)
        for (size_t i = 0; i < customShapes.size(); ++i)
            if (int(i) != index && customShapes[i].blendShape >= 0 && customShapes[i].blendShape != blinkShape)
                mesh->SetBlendShapeWeight(customShapes[i].blendShape, 0.0f);
    if (index < 0) {
        shown_.clear();
        return;
    }
    const CustomShape& s = customShapes[size_t(index)];
    shown_ = s.name;
    if (mesh && s.blendShape >= 0) mesh->SetBlendShapeWeight(s.blendShape, s.weight);
}

void EyeBlinkRandomizer::ShowCustomShape(const std::string& name) {
    auto it = std::find_if(customShapes.begin(), customShapes.end(),
                           [&](const CustomShape& s) { return s.name == name; });
    if (it == customShapes.end()) {
        // Each unknown name is logged once per object; the face then shows no custom shape.
        if (std::find(warned_.begin(), warned_.end(), name) == warned_.end()) {
            warned_.push_back(name);
            Log::Warning("EyeBlinkRandomizer on " + gameObject()->name + ": no custom shape \"" + name + "\"");
        }
        Show(-1);
        return;
    }
    Show(static_cast<int>(it - customShapes.begin()));
}

void EyeBlinkRandomizer::SetRandomShapesEnabled(bool on) {
    randomShapes_ = on;
    // Makes the next update pick a shape at once. Turning random shapes off leaves the last one
    // showing.
    shapeTimer_ = 0;
}

void EyeBlinkRandomizer::OnDisable() {
    if (shut_) Shut(false);
    // The rests are kept, so enabling again doesn't take a turned eye for its rest.
    for (const EyeRest& r : eyeRests_)
        if (r.eye) r.eye->SetLocalRotation(r.local);
}

void EyeBlinkRandomizer::OnUpdate() {
    // Comes before the enabled_ check, so random shapes go on while blinking is off.
    if (randomShapes_ && !customShapes.empty()) {
        shapeTimer_ -= Time::deltaTime();
        if (shapeTimer_ <= 0) {
            shapeTimer_ = randomShapeInterval;
            Show(static_cast<int>(NextRandom() % customShapes.size()));
        }
    }
    if (!enabled_) return;
    timer_ -= Time::deltaTime();
    if (timer_ > 0) return;
    if (shut_) {
        Shut(false);
        timer_ = NextInterval();
    } else {
        Shut(true);
        timer_ = blinkDuration;
    }
}

// The first call for an eye stores its current local rotation, so it has to come before anything
// here turns that eye. Later calls return the stored value.
glm::quat EyeBlinkRandomizer::RestOf(Transform* eye) {
    for (const EyeRest& r : eyeRests_)
        if (r.eye.get() == eye) return r.local;
    eyeRests_.push_back({eye, eye->localRotation()});
    return eyeRests_.back().local;
}

void EyeBlinkRandomizer::LookAtTarget(Transform* eye, const glm::quat& rest) {
    Transform* parent = eye->parent();
    // Built from the rest rotation and not the eye's present one, so each frame's turn starts
    // afresh.
    const glm::quat restWorld = (parent ? parent->rotation() : glm::quat(1, 0, 0, 0)) * rest;
    const glm::vec3 ahead = restWorld * glm::vec3(0, 0, 1);
    const glm::vec3 to = lookTarget->position() - eye->position();
    if (glm::length(to) < 1e-5f) return;
    // Rounding can push the dot product just outside -1..1, where acos gives NaN.
    const float angle = glm::degrees(std::acos(glm::clamp(glm::dot(ahead, glm::normalize(to)), -1.0f, 1.0f)));
    if (angle > 90.0f && !trackBehind) {
        eye->SetLocalRotation(rest);
        return;
    }
    const float most = kMaxEyeTurn * std::clamp(rangeOfMotion, 0.0f, 100.0f) / 100.0f;
    // With a limit of 20 degrees, a target 50 degrees off gives share 0.4, and the eye stops at
    // 20. An angle of 0 takes the other branch and isn't divided by.
    const float share = angle > most ? most / angle : 1.0f;
    const glm::quat turn = glm::slerp(glm::quat(1, 0, 0, 0), rig_internal::TurnBetween(ahead, to), share);
    eye->SetRotation(glm::normalize(turn * restWorld));
}

// Without a target the eyes are set to rest every frame, which overwrites a rotation given to them
// earlier in the frame.
void EyeBlinkRandomizer::OnLateUpdate() {
    const bool follow = targetAffinity && lookTarget;
    for (const Ptr<Transform>& e : eyes) {
        Transform* eye = e.get();
        if (!eye) continue;
        const glm::quat rest = RestOf(eye);
        if (follow) LookAtTarget(eye, rest);
        else eye->SetLocalRotation(rest);
    }
}

}  // namespace eng
