// Curves write offsets from a rest value. Game code may write the same
// properties: a value that differs from the one written last was set from
// outside, so it becomes the new rest (less the offset then shown, as code
// that moves a part usually starts from what it reads).
#include "engine/anim/internal/clip_motion.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/internal/graph.h"
#include "engine/core/game_object.h"

namespace eng::anim {

namespace {
// The order Transform uses for Euler angles.
glm::quat EulerToQuat(const glm::vec3& degrees) {
    glm::vec3 r = glm::radians(degrees);
    // The rightmost factor acts first: z, then x, then y.
    return glm::angleAxis(r.y, glm::vec3(0, 1, 0)) * glm::angleAxis(r.x, glm::vec3(1, 0, 0)) *
           glm::angleAxis(r.z, glm::vec3(0, 0, 1));
}
}  // namespace

glm::vec3 TransformCurve::Evaluate(float t) const {
    if (keys.empty()) return glm::vec3(0.0f);
    // These two exits hold the end values and also keep the search below in range: past them,
    // upper_bound can return neither begin nor end, so hi - 1 is valid. Keys must be sorted by
    // time. With y 0 at time 0 and 0.1 at 0.5, t = 0.25 gives u = 0.5 and y = 0.05.
    if (t <= keys.front().time) return keys.front().value;
    if (t >= keys.back().time) return keys.back().value;
    auto hi = std::upper_bound(keys.begin(), keys.end(), t, [](float x, const CurveKey& k) { return x < k.time; });
    auto lo = hi - 1;
    float span = hi->time - lo->time;
    float u = span > 0 ? (t - lo->time) / span : 1.0f;
    return lo->value + (hi->value - lo->value) * u;
}

ClipMotion::ClipMotion(std::shared_ptr<const Graph> graph) : graph_(std::move(graph)) {
    // A null graph gives no targets, so the loops that read graph_ never run.
    targets_.resize(graph_ ? graph_->curveTargets.size() : 0);
}

void ClipMotion::Clear() {
    for (auto& t : targets_) t.offset = glm::vec3(0.0f);
}

void ClipMotion::Add(const StateDef& state, double normalizedTime, float weight) {
    if (state.curves.empty() || weight == 0) return;
    // Looping keeps the fraction, so 2.25 samples at 0.25 and exactly 1.0 samples at 0; without
    // looping, 2.25 holds at 1.
    double t = state.clip.loop ? normalizedTime - std::floor(normalizedTime) : std::clamp(normalizedTime, 0.0, 1.0);
    // Offsets add up until Clear, so two states at weights 0.75 and 0.25 blend.
    for (const auto& c : state.curves)
        if (c.target >= 0 && static_cast<size_t>(c.target) < targets_.size())
            targets_[size_t(c.target)].offset += weight * c.Evaluate(static_cast<float>(t));
}

void ClipMotion::Apply(GameObject* root, const std::function<void(const std::string&)>& warn) {
    for (size_t i = 0; i < targets_.size(); ++i) {
        Target& t = targets_[i];
        if (!t.bound) {
            // Set before the lookup, so a missing path warns once and is not searched again; its
            // transform stays null and Write skips it.
            t.bound = true;
            const std::string& path = graph_->curveTargets[i].path;
            Transform* tr = !root ? nullptr : path.empty() ? root->transform() : root->transform()->Find(path);
            if (!tr) {
                warn("no object \"" + path + "\" for a clip curve; its curves are skipped");
                continue;
            }
            t.transform = Ptr<Transform>(tr);
            bool scale = graph_->curveTargets[i].property == CurveProperty::LocalScale;
            t.rest = t.written = scale ? tr->localScale() : tr->localPosition();
            t.restRotation = t.writtenRotation = tr->localRotation();
        }
        Write(i);
    }
}

void ClipMotion::Restore() {
    Clear();
    // Unbound targets have no captured rest to return to.
    for (size_t i = 0; i < targets_.size(); ++i)
        if (targets_[i].bound) Write(i);
}

void ClipMotion::Write(size_t i) {
    Target& t = targets_[i];
    Transform* tr = t.transform.get();
    if (!tr) return;
    switch (graph_->curveTargets[i].property) {
        case CurveProperty::LocalEulerAngles: {
            glm::quat now = tr->localRotation();
            bool moved = now != t.writtenRotation;
            // Undoes the product below: the offset is multiplied on the right, so its inverse must
            // be too.
            if (moved) t.restRotation = now * glm::inverse(EulerToQuat(t.applied));
            if (!moved && t.offset == t.applied) return;
            t.writtenRotation = glm::normalize(t.restRotation * EulerToQuat(t.offset));
            tr->SetLocalRotation(t.writtenRotation);
            // Read back so that any change the setter makes to the value is not taken for an
            // outside write next time.
            t.writtenRotation = tr->localRotation();
            break;
        }
        case CurveProperty::LocalPosition:
        case CurveProperty::LocalScale: {
            bool scale = graph_->curveTargets[i].property == CurveProperty::LocalScale;
            glm::vec3 now = scale ? tr->localScale() : tr->localPosition();
            bool moved = now != t.written;
            // With rest 1 and applied 0.2, a game write of 1.7 makes the rest 1.5; a new offset of
            // 0.3 then shows 1.8.
            if (moved) t.rest = now - t.applied;
            if (!moved && t.offset == t.applied) return;
            glm::vec3 v = t.rest + t.offset;
            if (scale) tr->SetLocalScale(v);
            else tr->SetLocalPosition(v);
            t.written = scale ? tr->localScale() : tr->localPosition();
            break;
        }
    }
    // The early returns may skip this, as the offset already equals applied there.
    t.applied = t.offset;
}

}  // namespace eng::anim
