/*
 * Runs timed reaches, at most one per effector: StartInteraction records where the bone rests and
 * starts from, and OnLateUpdate moves it to the goal, holds, and brings it back. Arrival happens
 * once per run and triggers the parenting, callback and message. A run ends through Release, which
 * restores the bone and usually its grip, except when a hand carrying something is sent on to a
 * new object.
 */
#include "engine/rig/interaction.h"

#include <algorithm>

#include "engine/core/clone.h"
#include "engine/core/game_object.h"
#include "engine/rig/hand_poser.h"
#include "engine/time/time.h"

namespace eng {

namespace {
// A copy of a held object is held the same way; its target and pose in its
// own tree point at the copy's.
const bool kObjectCopier = RegisterCopier<InteractionObject>(
    [](const InteractionObject& from, InteractionObject& to, const CloneMap& map) {
        // Only the set-up is copied; running interactions belong to the system and are not touched
        // here.
        to.target = map.Remap(from.target.get());
        to.handPose = map.Remap(from.handPose.get());
        to.reachTime = from.reachTime;
        to.holdTime = from.holdTime;
        to.pickUp = from.pickUp;
    });
const bool kTargetCopier = RegisterCopier<InteractionTarget>(
    [](const InteractionTarget& from, InteractionTarget& to, const CloneMap&) { to.effectorType = from.effectorType; });

HandPoser* PoserOn(Transform* bone) { return bone ? bone->gameObject()->GetComponent<HandPoser>() : nullptr; }
}  // namespace

Transform* InteractionObject::Target() const { return target ? target.get() : transform(); }

InteractionTarget* InteractionObject::TargetFor(FullBodyBipedEffector effector) const {
    for (InteractionTarget* t : gameObject()->GetComponentsInChildren<InteractionTarget>(true))
        if (t->effectorType == effector) return t;
    return nullptr;
}

// An effector whose bone is empty counts as missing, so StartInteraction refuses it.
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
    Running r{effector, e->bone, obj, e->bone->localPosition(), e->bone->localRotation()};
    if (Running* now = Current(effector)) {
        if (!interrupt) return false;
        InteractionObject* held = now->obj.get();
        if (held && held->pickUp && now->arrived) {
            // The hand carries what it holds on from where it is, and still
            // comes back to its own rest at the end.
            r.restLocal = now->restLocal;
            r.restRotation = now->restRotation;
            // Dropped without Release, which would jerk the bone back to rest. The rest pose has
            // to be read before this line, because the erase invalidates `now`.
            std::erase_if(running_, [&](const Running& x) { return x.type == effector; });
        } else {
            StopInteraction(effector);
            // Stopping has just put the bone back, so the rest is read again; the values taken
            // when `r` was built were those of a bone in mid-reach.
            r.restLocal = e->bone->localPosition();
            r.restRotation = e->bone->localRotation();
        }
    }
    // After a carry this is where the hand is now, while the rest is still the one from before the
    // first pick-up. In the other cases the two are equal.
    r.fromLocal = e->bone->localPosition();
    r.fromRotation = e->bone->localRotation();
    if (InteractionTarget* t = obj->TargetFor(effector)) r.pose = t->transform();
    // The poser changes over only if the new object has a target for this effector. Otherwise a
    // carrying hand keeps the grip it already has.
    if (HandPoser* poser = PoserOn(e->bone.get()); poser && r.pose) {
        poser->poseRoot = r.pose;
        poser->weight = 0;
    }
    running_.push_back(r);
    return true;
}

void InteractionSystem::Rest(Running& r) {
    if (!r.bone) return;
    r.bone->SetLocalPosition(r.restLocal);
    r.bone->SetLocalRotation(r.restRotation);
}

void InteractionSystem::Release(Running& r) {
    Rest(r);
    // A grip on something picked up stays until its holder lets go.
    const InteractionObject* obj = r.obj.get();
    // The bone has already gone back to rest; only the fingers stay closed, with the poser's root
    // and weight left as they are. The object also remains a child of the bone.
    if (obj && obj->pickUp && r.arrived) return;
    HandPoser* poser = PoserOn(r.bone.get());
    // If the poser has since been given another root, that grip belongs to someone else and is
    // left alone.
    if (!poser || poser->poseRoot.get() != r.pose.get()) return;
    poser->poseRoot = nullptr;
    poser->weight = 0;
    // Applied now so the fingers open in this call rather than at the poser's next late update.
    poser->Apply();
}

void InteractionSystem::StopInteraction(FullBodyBipedEffector effector) {
    for (Running& r : running_)
        if (r.type == effector) Release(r);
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
        // The floor keeps the divisions below valid for a reach time of 0, which then arrives on
        // the first step with any real length.
        const float reach = std::max(obj->reachTime, 1e-4f);
        const float total = 2 * reach + obj->holdTime;
        // With reach and hold both 0.5 the run lasts 1.5 s: the weight is 0.5 at 0.25 s, 1 from
        // 0.5 to 1 s, and 0.5 again at 1.25 s.
        if (r.time < reach) r.weight = r.time / reach;
        else if (r.time < reach + obj->holdTime) r.weight = 1;
        else r.weight = std::max(0.0f, (total - r.time) / reach);
        // Out from where the reach began, back to the rest pose, by the weight.
        Transform* parent = r.bone->parent();
        const glm::vec3 baseLocal = r.arrived ? r.restLocal : r.fromLocal;
        const glm::quat baseTurnLocal = r.arrived ? r.restRotation : r.fromRotation;
        // The base is stored relative to the parent and converted each frame, so the reach stays
        // attached to a character that moves meanwhile.
        const glm::vec3 base = parent ? parent->TransformPoint(baseLocal) : baseLocal;
        const glm::quat baseTurn = parent ? parent->rotation() * baseTurnLocal : baseTurnLocal;
        // A picked-up object rides in the hand: the goal stays where it was taken.
        Transform* aim = r.pose ? r.pose.get() : obj->Target();
        // After a pick-up the object hangs from this bone, so reading its position again would
        // make the hand chase itself.
        if (!(obj->pickUp && r.arrived)) r.goal = aim->position();
        // A long frame can jump past the hold, where the weight is already falling. With the
        // default times, a first step of 2 s would give 0; forcing 1 makes the bone touch the goal
        // before the object is attached.
        if (r.time >= reach && !r.arrived) r.weight = 1;
        r.bone->SetPosition(glm::mix(base, r.goal, r.weight));
        if (obj->handPose) r.bone->SetRotation(glm::slerp(baseTurn, obj->handPose->rotation(), r.weight));
        if (HandPoser* poser = PoserOn(r.bone.get()); poser && r.pose && poser->poseRoot.get() == r.pose.get()) {
            // The bone's weight falls on the way back, but the fingers must stay closed around
            // what they carry.
            poser->weight = obj->pickUp && r.arrived ? 1.0f : r.weight;
            poser->Apply();
        }
        // Arrived: the bone is at the object now, so a pick-up sits where it was.
        if (!r.arrived && r.time >= reach) {
            r.arrived = true;
            // Parented before the callback and the message, so both find the object already in the
            // hand.
            if (obj->pickUp) obj->transform()->SetParent(r.bone.get(), true);
            if (OnInteractionPickUp) OnInteractionPickUp(r.type, obj);
            obj->gameObject()->SendMessage("OnPickUp", gameObject());
        }
        if (r.time >= total) r.time = -1;
    }
    // Finished runs are marked with a negative time and removed only here, so the loop above never
    // erases from the list it walks.
    for (Running& r : running_)
        if (r.time < 0) Release(r);
    std::erase_if(running_, [](const Running& r) { return r.time < 0; });
}

// Ends all runs at once, with the same treatment of grips as a normal finish.
void InteractionSystem::OnDisable() {
    for (Running& r : running_) Release(r);
    running_.clear();
}

}  // namespace eng
