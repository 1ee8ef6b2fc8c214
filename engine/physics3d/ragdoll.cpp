/*
 * Splits each frame around the animation step. The late update records the animated local poses,
 * then either carries kinematic bodies along with the bones or lets the bodies fall, and blends
 * the bones toward them by the mapping weight. The next update puts the recorded poses back, but
 * just for bones that were blended, so the mapped flag ties the two halves together. A rest timer
 * ends an unpinned spell by calling GetUp.
 */
#include "engine/physics3d/ragdoll.h"

#include "engine/core/game_object.h"
#include "engine/physics3d/joint.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/time/time.h"

namespace eng {

PG_METHODS(RagdollPart) { PG_METHOD(RagdollPart, OnJointBreak); }

void RagdollPart::OnJointBreak(float force) {
    if (Ragdoll* m = master.get()) m->jointBroken.Invoke(force);
}

// Before the animation step: the bones back to their own poses.
void Ragdoll::OnUpdate() {
    for (size_t i = 0; i < parts.size() && i < animated_.size(); ++i) {
        Transform* bone = parts[i].bone.get();
        if (!bone || !animated_[i].mapped) continue;
        bone->SetLocalPosition(animated_[i].pos);
        bone->SetLocalRotation(animated_[i].rot);
        animated_[i].mapped = false;
    }
}

void Ragdoll::GetUp() {
    Transform* lead = parts.empty() ? nullptr : parts.front().bone.get();
    Rigidbody* body = parts.empty() ? nullptr : parts.front().body.get();
    if (root && lead && body) {
        glm::vec3 shift = body->transform()->position() - lead->position();
        shift.y = 0;
        root->SetPosition(root->position() + shift);
    }
    // The bodies turn kinematic at the next late update, which reads this state afresh.
    puppet.state = State::Pinned;
    rest_ = 0;
}

void Ragdoll::OnLateUpdate() {
    animated_.resize(parts.size());
    const bool pinned = puppet.state == State::Pinned;
    bool resting = true;
    for (size_t i = 0; i < parts.size(); ++i) {
        Transform* bone = parts[i].bone.get();
        Rigidbody* body = parts[i].body.get();
        if (!bone || !body) continue;
        animated_[i].pos = bone->localPosition();
        animated_[i].rot = bone->localRotation();
        if (body->isKinematic != pinned) body->isKinematic = pinned;
        for (ConfigurableJoint* j : body->gameObject()->GetComponents<ConfigurableJoint>())
            j->solverIterations = solverIterationCount;
        if (pinned) {
            body->transform()->SetPosition(bone->position());
            body->transform()->SetRotation(bone->rotation());
        } else if (glm::length(body->velocity()) > 0.2f) {
            resting = false;
        }
    }
    // One moving part restarts the wait. With getUpRest 0.3 and frames of 0.125 s the timer reads
    // 0.125, 0.25, 0.375, so the third still frame gets up.
    if (!pinned && puppet.canGetUp) {
        rest_ = resting ? rest_ + Time::deltaTime() : 0;
        if (rest_ >= getUpRest) GetUp();
    }
    const float w = glm::clamp(mappingWeight, 0.0f, 1.0f);
    if (w <= 0) return;
    // Moving a bone carries its children, so parts must list parents before children for weight 1
    // to land each bone on its body.
    for (size_t i = 0; i < parts.size(); ++i) {
        Transform* bone = parts[i].bone.get();
        Rigidbody* body = parts[i].body.get();
        if (!bone || !body) continue;
        bone->SetPosition(glm::mix(bone->position(), body->transform()->position(), w));
        bone->SetRotation(glm::slerp(bone->rotation(), body->transform()->rotation(), w));
        animated_[i].mapped = true;
    }
}

}  // namespace eng
