/*
 * Implements the tree tasks that animate, kick, look up a child or change a shared variable. A
 * task prepares in OnStart and reports from OnUpdate; the state action alone returns Running over
 * several frames and cleans up in OnEnd, while the others finish in a single update. Component
 * pointers are looked up on the owner or target and kept between runs, and a missing one gives a
 * warning and Failure. Results reach other tasks through the shared settings.
 */
#include "game/core/pet/pet_action_tasks.h"

#include <algorithm>
#include <climits>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/log/log.h"
#include "engine/physics3d/rigidbody.h"
#include "game/core/pet/pet_task_support.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/pet/player_sound_control.h"
#include "game/core/state/player_prefs_key.h"

namespace pet_tasks {

PG_BEHAVIOR_TASK(PlayerStateAction);
PG_BEHAVIOR_TASK(AddForce2);
PG_BEHAVIOR_TASK(SetBoolParameter2);
PG_BEHAVIOR_TASK(FindChild);
PG_BEHAVIOR_TASK(ChangeSharedFloat);
PG_BEHAVIOR_TASK(ChangeSharedInt);

namespace {
constexpr float kLowNeed = 30;        // the action plays while the need is at most this
constexpr float kSettleSeconds = 0.1f;  // the animator takes the request first
constexpr float kKickStrength = 40;

// An unknown or misspelt name falls back to the continuous Force mode without a warning.
eng::ForceMode ModeNamed(const std::string& name) {
    if (name == "Acceleration") return eng::ForceMode::Acceleration;
    if (name == "Impulse") return eng::ForceMode::Impulse;
    if (name == "VelocityChange") return eng::ForceMode::VelocityChange;
    return eng::ForceMode::Force;
}
}  // namespace

// --- an action while a need is low ------------------------------------------------

PlayerStateAction::PlayerStateAction() {
    Setting("StateVariable", StateVariable);
    Setting("IsBoolParater", IsBoolParater);
    Setting("IsAutoEnd", IsAutoEnd);
    Setting("paramaterName", paramaterName);
    Setting("MaxAniTime", MaxAniTime);
}

void PlayerStateAction::OnStart() {
    // The same task object can be started again by the tree, so the timers and the flag of the
    // last run are cleared first.
    NotIdle = false;
    DelayTime = 0;
    ActionTime = 0;
    if (!animator && owner()) animator = owner()->GetComponent<eng::Animator>();
    if (!animator) return;
    // The action is requested only from an idle state or during a transition. Otherwise NotIdle
    // makes OnUpdate succeed at once, so a busy pet skips the action without failing the branch.
    if (pet_tasks::CurrentTagged(animator.get(), "Idle") || animator->IsInTransition(0)) {
        if (IsBoolParater.Get()) animator->SetBool(paramaterName.Get(), true);
        else animator->SetTrigger(paramaterName.Get());
    } else {
        NotIdle = true;
    }
}

eng::TaskStatus PlayerStateAction::OnUpdate() {
    if (NotIdle) return eng::TaskStatus::Success;
    if (!animator) {
        eng::Log::Warning("Animator is null");
        return eng::TaskStatus::Failure;
    }
    // Until the animator has reacted, the state check below would still see the idle state and end
    // the action early. With frames of 0.04 seconds, three updates wait here and the fourth goes
    // on at 0.12.
    if (DelayTime <= kSettleSeconds) {
        DelayTime += deltaTime();
        return eng::TaskStatus::Running;
    }
    // ActionTime starts counting after the settle delay, so the whole action can last slightly
    // longer than MaxAniTime.
    if (ActionTime >= MaxAniTime.Get()) return eng::TaskStatus::Success;
    ActionTime += deltaTime();
    // A need of exactly 30 keeps the action going; 30.5 ends it, even during a transition.
    if (StateVariable.Get() > kLowNeed) return eng::TaskStatus::Success;
    if (animator->IsInTransition(0)) return eng::TaskStatus::Running;
    // The parameter name doubles as the tag of the state it starts, so a state without that tag
    // ends the action as soon as no transition is running.
    return pet_tasks::CurrentTagged(animator.get(), paramaterName.Get().c_str()) ? eng::TaskStatus::Running
                                                                                 : eng::TaskStatus::Success;
}

void PlayerStateAction::OnEnd() {
    if (!animator) return;
    if (!IsBoolParater.Get()) {
        // For a trigger action the state is matched by name here, not by tag. EnterIdle is sent
        // only if that state is still current and IsAutoEnd is off; a bool action is ended by
        // clearing its parameter instead.
        if (animator->GetCurrentAnimatorStateInfo(0).IsName(paramaterName.Get()) && !IsAutoEnd.Get())
            animator->SetTrigger("EnterIdle");
    } else if (animator->isActiveAndEnabled()) {
        animator->SetBool(paramaterName.Get(), false);
    }
}

// --- kick ---------------------------------------------------------------------------

AddForce2::AddForce2() {
    Setting("targetObj", targetObj);
    Setting("force", force);
    Setting("forceMode", forceMode);
}

void AddForce2::OnTreeStart() {
    if (!owner()) return;
    PlayerControl = pet_tasks::OwnPet(owner());
    SoundControl = owner()->GetComponent<PlayerSoundControl>();
}

void AddForce2::OnStart() {
    // Only a task without a target adopts the pet's ball. The flag has to remember this, because
    // targetObj is filled from then on; a target set by the tree keeps its configured force.
    if (!targetObj.Get() && PlayerControl && PlayerControl->Ball) {
        targetObj.Set(PlayerControl->Ball);
        aimsAtBall_ = true;
    }
    eng::GameObject* target = targetObj.Get().get();
    if (!target) return;
    rigidbody = target->GetComponent<eng::Rigidbody>();
    if (!aimsAtBall_) return;
    // Away from where the pet stands now, not where it stood at the first kick.
    glm::vec3 away = target->transform()->position() - owner()->transform()->position();
    float length = glm::length(away);
    // The direction is scaled to a fixed strength: an offset of (3, 0, 4) has length 5 and gives
    // (24, 0, 32). When pet and ball almost coincide the force is zero, which avoids dividing by a
    // length near zero.
    force.Set(length > 1e-4f ? away / length * kKickStrength : glm::vec3(0));
}

eng::TaskStatus AddForce2::OnUpdate() {
    if (!rigidbody) {
        eng::Log::Warning("Rigidbody is null");
        return eng::TaskStatus::Failure;
    }
    pet_tasks::SetVoice(PlayerControl.get(), RepeatStateMachine::RepeatStates::PlayAction);
    if (SoundControl) SoundControl->BounceSound();
    rigidbody->AddForce(force.Get(), ModeNamed(forceMode.Get()));
    if (PlayerPrefsKey::HaveMoveBall) {
        // The first kick after the player put the ball out counts as care.
        PlayerPrefsKey::HaveMoveBall = false;
        if (PlayerControl) PlayerControl->AddPlayerStateValue(5);
    }
    return eng::TaskStatus::Success;
}

// --- utilities ------------------------------------------------------------------------

SetBoolParameter2::SetBoolParameter2() {
    Setting("paramaterName", paramaterName);
    Setting("boolValue", boolValue);
}

void SetBoolParameter2::OnStart() {
    if (!animator && owner()) animator = owner()->GetComponent<eng::Animator>();
}

eng::TaskStatus SetBoolParameter2::OnUpdate() {
    if (!animator) {
        eng::Log::Warning("Animator is null");
        return eng::TaskStatus::Failure;
    }
    animator->SetBool(paramaterName.Get(), boolValue.Get());
    return eng::TaskStatus::Success;
}

FindChild::FindChild() {
    Setting("targetObj", targetObj);
    Setting("transformName", transformName);
    Setting("storeValue", storeValue);
}

void FindChild::OnStart() {
    eng::GameObject* from = targetObj.Get() ? targetObj.Get().get() : owner();
    // The transform is fetched again only when the source object changes; with no target set, the
    // search starts from the task's owner.
    if (from != prevGameObject.get()) {
        prevGameObject = from;
        targetTransform = from ? from->transform() : nullptr;
    }
}

eng::TaskStatus FindChild::OnUpdate() {
    if (!targetTransform) {
        eng::Log::Warning("Transform is null");
        return eng::TaskStatus::Failure;
    }
    // Success is reported whatever Find returns, so a tree that depends on the child has to test
    // storeValue itself.
    storeValue.Set(targetTransform->Find(transformName.Get()));
    return eng::TaskStatus::Success;
}

ChangeSharedFloat::ChangeSharedFloat() {
    Setting("targetValue", targetValue);
    Setting("targetVariable", targetVariable);
}
eng::TaskStatus ChangeSharedFloat::OnUpdate() {
    // The value is added, not assigned, so repeated runs accumulate: 2 with a targetValue of 0.5
    // becomes 2.5, then 3. A negative value counts down.
    targetVariable.Set(targetVariable.Get() + targetValue.Get());
    return eng::TaskStatus::Success;
}

ChangeSharedInt::ChangeSharedInt() {
    Setting("targetValue", targetValue);
    Setting("targetVariable", targetVariable);
}
eng::TaskStatus ChangeSharedInt::OnUpdate() {
    // A counter stops at the ends of int rather than wrapping round.
    long long sum = static_cast<long long>(targetVariable.Get()) + targetValue.Get();
    targetVariable.Set(static_cast<int>(std::clamp<long long>(sum, INT_MIN, INT_MAX)));
    return eng::TaskStatus::Success;
}

}  // namespace pet_tasks
