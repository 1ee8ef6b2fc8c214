#include "engine/rig/interaction.h"

#include <algorithm>

#include "engine/core/clone.h"
#include "engine/core/game_object.h"
#include "engine/time/time.h"

namespace eng {

namespace {
// A copy of a held object is held the same way; its target and pose in its
// own tree point at the copy's.
const bool kObjectCopier = RegisterCopier<InteractionObject>(
    [](const InteractionObject& from, InteractionObject& to, const CloneMap& map) {
        to.target = map.Remap(from.target.get());
        to.handPose = map.Remap(from.handPose.get());
        to.reachTime = from.reachTime;
        to.holdTime = from.holdTime;
        to.pickUp = from.pickUp;
    });
}  // namespace

Transform* InteractionObject::Target() const { return target ? target.get() : transform(); }

const InteractionSystem::Effector* InteractionSystem::Find(FullBodyBipedEffector e) const {
    for (const Effector& x : effectors)
        if (x.type == e && x.bone) return &x;
    return nullptr;
}

InteractionSystem::Running* InteractionSystem::Current(FullBodyBipedEffector e) {
    for (Running& r : running_)
        if (r.type == e) return &r;
    return nullptr;
}

const InteractionSystem::Running* InteractionSystem::Current(FullBodyBipedEffector e) const {
    return const_cast<InteractionSystem*>(this)->Current(e);
}

bool InteractionSystem::StartInteraction(FullBodyBipedEffector effector, InteractionObject* obj, bool interrupt) {
    const Effector* e = Find(effector);
    if (!e || !obj) return false;
    if (Current(effector)) {
        if (!interrupt) return false;
        StopInteraction(effector);
    }
    Running r{effector, e->bone, obj, e->bone->localPosition(), e->bone->localRotation()};
    running_.push_back(r);
    return true;
}

void InteractionSystem::Rest(Running& r) {
    if (!r.bone) return;
    r.bone->SetLocalPosition(r.restLocal);
    r.bone->SetLocalRotation(r.restRotation);
}

void InteractionSystem::StopInteraction(FullBodyBipedEffector effector) {
    for (Running& r : running_)
        if (r.type == effector) Rest(r);
    std::erase_if(running_, [&](const Running& r) { return r.type == effector; });
}

bool InteractionSystem::IsInInteraction(FullBodyBipedEffector effector) const { return Current(effector) != nullptr; }

InteractionObject* InteractionSystem::GetInteractionObject(FullBodyBipedEffector effector) const {
    const Running* r = Current(effector);
    return r ? r->obj.get() : nullptr;
}

float InteractionSystem::Weight(FullBodyBipedEffector effector) const {
    const Running* r = Current(effector);
    return r ? r->weight : 0.0f;
}

void InteractionSystem::OnLateUpdate() {
    const float dt = Time::deltaTime();
    for (Running& r : running_) {
        InteractionObject* obj = r.obj.get();
        if (!obj || !r.bone) {
            r.time = -1;  // its object or bone is gone: done
            continue;
        }
        r.time += dt;
        const float reach = std::max(obj->reachTime, 1e-4f);
        const float total = 2 * reach + obj->holdTime;
        if (r.time < reach) r.weight = r.time / reach;
        else if (r.time < reach + obj->holdTime) r.weight = 1;
        else r.weight = std::max(0.0f, (total - r.time) / reach);
        // Between the rest pose and the object's target by the weight.
        Transform* parent = r.bone->parent();
        const glm::vec3 rest = parent ? parent->TransformPoint(r.restLocal) : r.restLocal;
        const glm::quat restTurn = parent ? parent->rotation() * r.restRotation : r.restRotation;
        // A picked-up object rides in the hand: the goal stays where it was taken.
        if (!(obj->pickUp && r.arrived)) r.goal = obj->Target()->position();
        if (r.time >= reach && !r.arrived) r.weight = 1;
        r.bone->SetPosition(glm::mix(rest, r.goal, r.weight));
        if (obj->handPose) r.bone->SetRotation(glm::slerp(restTurn, obj->handPose->rotation(), r.weight));
        // Arrived: the bone is at the object now, so a pick-up sits where it was.
        if (!r.arrived && r.time >= reach) {
            r.arrived = true;
            if (obj->pickUp) obj->transform()->SetParent(r.bone.get(), true);
            if (OnInteractionPickUp) OnInteractionPickUp(r.type, obj);
            obj->gameObject()->SendMessage("OnPickUp", gameObject());
        }
        if (r.time >= total) r.time = -1;
    }
    for (Running& r : running_)
        if (r.time < 0) Rest(r);
    std::erase_if(running_, [](const Running& r) { return r.time < 0; });
}

void InteractionSystem::OnDisable() {
    for (Running& r : running_) Rest(r);
    running_.clear();
}

}  // namespace eng
