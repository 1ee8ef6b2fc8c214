/*
 * Answers the yes/no questions of the pet's behaviour trees. Constructors bind the public settings
 * by name, OnTreeStart looks up the controller or animator a condition needs, and OnUpdate turns
 * the current values into Success or Failure, never Running. Some answers have side effects:
 * request flags, timers and counters are shared settings that the condition itself resets, so
 * ticking such a condition twice is not the same as ticking it once. The voice repeat is told
 * PlayAction at the moment an action request is cleared.
 */
#include "game/core/pet/pet_conditions.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/physics.h"
#include "engine/time/random.h"
#include "game/core/pet/pet_task_support.h"
#include "game/core/pet/player_ani_controller.h"

namespace pet_tasks {

PG_BEHAVIOR_CONDITION(CanSeeObject2);
PG_BEHAVIOR_CONDITION(IsAction);
PG_BEHAVIOR_CONDITION(IsActionTwo);
PG_BEHAVIOR_CONDITION(IsCanMove);
PG_BEHAVIOR_CONDITION(IsIdle);
PG_BEHAVIOR_CONDITION(IsUseLaser);
PG_BEHAVIOR_CONDITION(RandomValue);
PG_BEHAVIOR_CONDITION(TimeControl);
PG_BEHAVIOR_CONDITION(CompareSharedFloat2);
PG_BEHAVIOR_CONDITION(CompareSharedInt2);
PG_BEHAVIOR_CONDITION(CompareSharedInt3);

namespace {
using eng::TaskStatus;
using Voice = RepeatStateMachine::RepeatStates;
constexpr float kFirstRequestHold = 0.5f;

TaskStatus Answer(bool yes) { return yes ? TaskStatus::Success : TaskStatus::Failure; }

// Climbs the parents from `t`, counting `t` itself as under `root`. A null `t` gives false.
bool IsUnder(const eng::Transform* t, const eng::Transform* root) {
    for (; t; t = t->parent())
        if (t == root) return true;
    return false;
}
}  // namespace

// --- the ball in sight --------------------------------------------------------------

CanSeeObject2::CanSeeObject2() {
    Setting("usePhysics2D", usePhysics2D);
    Setting("targetObject", targetObject);
    Setting("fieldOfViewAngle", fieldOfViewAngle);
    Setting("viewDistance", viewDistance);
    Setting("offset", offset);
    Setting("objectInSight", objectInSight);
}

// Once a controller is found, later tree starts keep it; until then each start looks again. The
// pet's Ball replaces whatever targetObject was configured with, while a pet without a Ball keeps
// that setting.
void CanSeeObject2::OnTreeStart() {
    if (PlayerControl) return;
    PlayerControl = pet_tasks::OwnPet(owner());
    if (!PlayerControl) return;
    PlayerAni = PlayerControl->playerAni;
    if (PlayerControl->Ball) targetObject.Set(PlayerControl->Ball->transform());
}

// Tests run in order: distance, view angle, then obstacles. The line cast is reached only by a
// target that passed the first two.
bool CanSeeObject2::Sees(eng::Transform* target) const {
    eng::Transform* self = owner()->transform();
    // The offset is in the pet's local space, so the eye turns with the pet.
    glm::vec3 eye = self->TransformPoint(offset.Get());
    glm::vec3 to = target->position() - eye;
    // A model that walks face first faces where its agent says.
    auto* agent = owner()->GetComponent<eng::NavMeshAgent>();
    glm::vec3 facing = agent ? agent->facing() : self->forward();
    // In 2D mode only x and y count, so depth affects neither distance nor angle.
    if (usePhysics2D.Get()) {
        to.z = 0;
        facing.z = 0;
    }
    float distance = glm::length(to);
    if (distance >= viewDistance.Get()) return false;
    // Guards the division and the normalize against zero-length vectors. A target right at the eye
    // therefore skips the angle test and counts as inside the view.
    if (distance > 1e-4f && glm::length(facing) > 1e-4f) {
        float cosine = glm::dot(to / distance, glm::normalize(facing));
        // Rounding can push the cosine slightly past 1, where acos gives NaN, hence the clamp.
        // fieldOfViewAngle is the full cone: with 90, a target 40 degrees off the facing passes
        // and one 50 degrees off fails.
        float angle = glm::degrees(std::acos(std::clamp(cosine, -1.0f, 1.0f)));
        if (angle > fieldOfViewAngle.Get() * 0.5f) return false;
    }
    // A line cast can not hit a target without a collider, so being active is enough here.
    if (!target->gameObject()->GetComponent<eng::Collider>()) return target->gameObject()->activeInHierarchy();
    if (usePhysics2D.Get()) return true;
    // Nothing but the target (or a part of it) between the eye and the target;
    // the pet's own body and the ground it stands on do not hide it.
    int mask = eng::Physics::DefaultRaycastLayers & ~eng::Layers::GetMask({"PlayerAni", "Puppet", "MoveLand"});
    eng::RaycastHit hit;
    if (!eng::Physics::Linecast(eye, target->position(), hit, mask)) return true;
    return IsUnder(hit.transform, target);
}

// The target must be active, and the pet must not be in a state tagged BigAction or PartsAni,
// before sight is tested at all.
TaskStatus CanSeeObject2::OnUpdate() {
    eng::Transform* target = targetObject.Get().get();
    if (!PlayerControl || !target || !target->gameObject()->activeInHierarchy()) return TaskStatus::Failure;
    const eng::Animator* ani = PlayerAni.get();
    if (pet_tasks::CurrentTagged(ani, "BigAction") || pet_tasks::CurrentTagged(ani, "PartsAni"))
        return TaskStatus::Failure;
    eng::Transform* seen = Sees(target) ? target : nullptr;
    // Written with null as well when the target is out of sight. The early failures above return
    // before this line, so objectInSight then keeps its previous value.
    objectInSight.Set(seen);
    return Answer(seen && !pet_tasks::CurrentTagged(ani, "BigAction"));
}

// --- action requests ------------------------------------------------------------------

IsAction::IsAction() { Setting("IsActionValue", IsActionValue); }

void IsAction::OnTreeStart() { PlayerControl = pet_tasks::OwnPet(owner()); }

// `time` advances only on ticks with a request pending and is not reset here. With ticks of 0.2 s
// the first request succeeds at 0.2 and 0.4 with its flag still set, and at 0.6 succeeds once more
// and is cleared. From then on `time` stays above the hold, so later requests are cleared on their
// first tick.
TaskStatus IsAction::OnUpdate() {
    if (!IsActionValue.Get()) return TaskStatus::Failure;
    time += deltaTime();
    if (time > kFirstRequestHold) {
        IsActionValue.Set(false);
        pet_tasks::SetVoice(PlayerControl.get(), Voice::PlayAction);
    }
    return TaskStatus::Success;
}

IsActionTwo::IsActionTwo() { Setting("IsActionValue", IsActionValue); }

void IsActionTwo::OnTreeStart() { PlayerControl = pet_tasks::SiblingPet(owner()); }

// The flag is cleared on the tick that sees it, so one request gives one Success until somebody
// sets it again.
TaskStatus IsActionTwo::OnUpdate() {
    if (!IsActionValue.Get()) return TaskStatus::Failure;
    IsActionValue.Set(false);
    pet_tasks::SetVoice(PlayerControl.get(), Voice::PlayAction);
    return TaskStatus::Success;
}

// --- the pet's state ------------------------------------------------------------------

IsCanMove::IsCanMove() { Setting("IsMove", IsMove); }

void IsCanMove::OnTreeStart() {
    if (owner()) PlayerAni = owner()->GetComponent<eng::Animator>();
}

// Leaves IsMove set when the Sleep2 state blocks the walk, so a pending request can still succeed
// once that state is over.
TaskStatus IsCanMove::OnUpdate() {
    return Answer(IsMove.Get() && !pet_tasks::CurrentTagged(PlayerAni.get(), "Sleep2"));
}

void IsIdle::OnTreeStart() {
    if (owner()) PlayerAni = owner()->GetComponent<eng::Animator>();
}

// Being tagged Idle is not enough: layer 0 must be in the state named Standing, so other idle
// states answer Failure.
TaskStatus IsIdle::OnUpdate() {
    return Answer(PlayerAni && pet_tasks::CurrentTagged(PlayerAni.get(), "Idle") &&
                  PlayerAni->GetCurrentAnimatorStateInfo(0).IsName("Standing"));
}

IsUseLaser::IsUseLaser() { Setting("IsLaser", IsLaser); }
TaskStatus IsUseLaser::OnUpdate() { return Answer(IsLaser.Get()); }

// --- timers and draws -------------------------------------------------------------------

RandomValue::RandomValue() {
    Setting("MaxTime", MaxTime);
    Setting("AddTime", AddTime);
}

// No draw is made here; it is a timer that counts only the ticks on which it runs. With MaxTime 5
// and ticks of 2 s it fails at 2 and 4 and succeeds at 6. The extra second is dropped, because
// AddTime restarts from 0.
TaskStatus RandomValue::OnUpdate() {
    AddTime.Set(AddTime.Get() + deltaTime());
    if (AddTime.Get() < MaxTime.Get()) return TaskStatus::Failure;
    AddTime.Set(0);
    return TaskStatus::Success;
}

TimeControl::TimeControl() { Setting("Probability", Probability); }
// The upper bound is exclusive: with Probability 5 the draw is 0 to 4 and only 0 succeeds. Each
// tick draws anew, so successes can follow each other directly or stay away for long.
TaskStatus TimeControl::OnUpdate() { return Answer(eng::Random::Range(0, Probability.Get()) == 0); }

// --- comparisons ------------------------------------------------------------------------

CompareSharedFloat2::CompareSharedFloat2() {
    Setting("variable", variable);
    Setting("compareTo", compareTo);
    Setting("IsBigger", IsBigger);
}
// Equal values succeed in both directions, so 5 against 5 passes whatever IsBigger says.
TaskStatus CompareSharedFloat2::OnUpdate() {
    return Answer(IsBigger.Get() ? variable.Get() >= compareTo.Get() : variable.Get() <= compareTo.Get());
}

CompareSharedInt2::CompareSharedInt2() {
    Setting("variable", variable);
    Setting("compareTo", compareTo);
    Setting("IsBigger", IsBigger);
}
TaskStatus CompareSharedInt2::OnUpdate() {
    return Answer(IsBigger.Get() ? variable.Get() >= compareTo.Get() : variable.Get() <= compareTo.Get());
}

CompareSharedInt3::CompareSharedInt3() {
    Setting("variable", variable);
    Setting("compareTo", compareTo);
}
// The match is exact: a counter that steps from 4 to 6 passes a compareTo of 5 without firing.
// With compareTo 0 the reset value matches again, so it succeeds on each tick until the counter
// changes.
TaskStatus CompareSharedInt3::OnUpdate() {
    if (variable.Get() != compareTo.Get()) return TaskStatus::Failure;
    variable.Set(0);
    return TaskStatus::Success;
}

}  // namespace pet_tasks
