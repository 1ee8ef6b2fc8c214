/*
 * Walks the pet by steering a navigation agent and setting animator flags to match. A task's start
 * sets the agent's speed and destination, its update polls until the agent arrives or can not go
 * on, and its end clears the running animation. Derived starts call the base start first and then
 * set their own speed, which would otherwise be overwritten by the `speed` setting. Most walks
 * silence the voice repeat at the start and give it back in OnEnd, so the two belong together.
 */
#include "game/core/pet/pet_move_tasks.h"

#include <glm/gtc/quaternion.hpp>

#include "engine/anim/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh_agent.h"
#include "game/core/pet/pet_task_support.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/pet/player_sound_control.h"

namespace pet_tasks {

PG_BEHAVIOR_TASK(PlayerMove);
PG_BEHAVIOR_TASK(PlayerMoveOne);
PG_BEHAVIOR_TASK(PlayerMoveTwo);
PG_BEHAVIOR_TASK(PlayerUnHappy);
PG_BEHAVIOR_TASK(PlayerUnHappyHusky);
PG_BEHAVIOR_TASK(Seek2);
PG_BEHAVIOR_TASK(UseLaser);

namespace {
using Voice = RepeatStateMachine::RepeatStates;
constexpr float kWalkSpeed = 6;     // the tapped-point walk and the ball chase
constexpr float kSulkSpeed = 4;
constexpr float kSulkSeconds = 1;   // at the spot before the sulk may end
}  // namespace

// --- base ---------------------------------------------------------------------

NavMeshAgentMovement::NavMeshAgentMovement() {
    Setting("speed", speed);
    Setting("angularSpeed", angularSpeed);
}

void NavMeshAgentMovement::OnTreeStart() {
    if (!owner()) return;
    navMeshAgent = owner()->GetComponent<eng::NavMeshAgent>();
    catAni = owner()->GetComponent<eng::Animator>();
}

void NavMeshAgentMovement::OnStart() {
    if (!navMeshAgent) return;
    navMeshAgent->speed = speed.Get();
    navMeshAgent->angularSpeed = angularSpeed.Get();
    if (!navMeshAgent->enabled()) navMeshAgent->SetEnabled(true);
    // Undoes the hold left by an earlier walk that ended with isStopped set; without this the
    // agent would accept a destination and stay put.
    navMeshAgent->isStopped = false;
}

void NavMeshAgentMovement::OnEnd() {
    if (!navMeshAgent) return;
    if (haltAtEnd) navMeshAgent->isStopped = true;
    else if (navMeshAgent->isActiveAndEnabled()) navMeshAgent->SetEnabled(false);
}

bool NavMeshAgentMovement::AgentLive() const { return navMeshAgent && navMeshAgent->isActiveAndEnabled(); }
bool NavMeshAgentMovement::AnimatorLive() const { return catAni && catAni->isActiveAndEnabled(); }

// Only x and z of the point are used: a pet at height 0.5 sent to (3, 0, 4) heads for (3, 0.5, 4).
bool NavMeshAgentMovement::GoTo(const glm::vec3& point) {
    if (!navMeshAgent) return false;
    glm::vec3 at(point.x, owner()->transform()->position().y, point.z);
    if (navMeshAgent->isOnNavMesh() && navMeshAgent->SetDestination(at)) return true;
    // Nowhere to walk: the walk ends where the pet stands.
    navMeshAgent->ResetPath();
    return false;
}

// `bound` is compared with a squared distance, so an arriveDistance of 0.1 ends the walk at about
// 0.32 units. Callers test pathPending first, because a path still being computed may not count as
// a path yet and would look like an arrival.
bool NavMeshAgentMovement::Arrived(float bound) const {
    if (!AgentLive() || !navMeshAgent->hasPath()) return true;
    glm::vec3 d = navMeshAgent->destination() - owner()->transform()->position();
    return d.x * d.x + d.z * d.z < bound;
}

void NavMeshAgentMovement::SetBool(const char* name, bool value) {
    if (catAni) catAni->SetBool(name, value);
}
void NavMeshAgentMovement::SetTrigger(const char* name) {
    if (catAni) catAni->SetTrigger(name);
}

// --- walk to the tapped point ---------------------------------------------------------

PlayerMoveFamily::PlayerMoveFamily(Form f) : form(f) {
    haltAtEnd = f != Form::Move;
    Setting("arriveDistance", arriveDistance);
    Setting("IsMove", IsMove);
}

void PlayerMoveFamily::OnTreeStart() {
    NavMeshAgentMovement::OnTreeStart();
    if (!PlayerControl)
        PlayerControl = form == Form::Two ? pet_tasks::SiblingPet(owner()) : pet_tasks::OwnPet(owner());
    if (!SoundControl && owner()) SoundControl = owner()->GetComponent<PlayerSoundControl>();
}

void PlayerMoveFamily::PlayMoveSound() {
    if (SoundControl) SoundControl->MoveSound();
}

// The second pet's form leaves the audio and the voice repeat alone, since its controller belongs
// to the main pet.
void PlayerMoveFamily::OnStart() {
    NavMeshAgentMovement::OnStart();
    PlayerAniController* pet = PlayerControl.get();
    if (form != Form::Two && pet) {
        if (pet->AudioSet) pet->AudioSet->Stop();
        pet_tasks::SetVoice(pet, Voice::Pause);
    }
    // When the point is refused TargetPoint keeps its old value, so OnUpdate sees the difference
    // and tries the tapped point once more.
    if (pet && GoTo(pet->ClickPoint)) {
        TargetPoint = pet->ClickPoint;
        if (form != Form::Two) PlayMoveSound();
    }
    SetBool("Run", true);
    // Must follow the base start, which has just written the `speed` setting (10 by default).
    if (navMeshAgent) navMeshAgent->speed = kWalkSpeed;
    if (pet) pet->AddPlayerStateValue(1);
}

// IsMove doubles as a cancel switch: clearing it from outside ends the walk with Success and
// without the arrival sound.
eng::TaskStatus PlayerMoveFamily::OnUpdate() {
    if (!IsMove.Get()) {
        if (navMeshAgent) navMeshAgent->isStopped = true;
        return eng::TaskStatus::Success;
    }
    PlayerAniController* pet = PlayerControl.get();
    if (pet && pet->ClickPoint != TargetPoint && AgentLive()) {
        // Tapped again: off to the new point, once.
        TargetPoint = pet->ClickPoint;
        PlayMoveSound();
        // If the new point can not be reached, GoTo drops the path and the walk ends instead of
        // going on to the old point.
        GoTo(TargetPoint);
    }
    if (navMeshAgent && navMeshAgent->pathPending()) return eng::TaskStatus::Running;
    if (!Arrived(arriveDistance.Get())) return eng::TaskStatus::Running;
    if (form != Form::Two && SoundControl) SoundControl->MoveEndSound();
    // These forms keep their agent switched on, so its leftover velocity is zeroed to stop the pet
    // from sliding past the point. The Move form has its agent switched off in OnEnd instead.
    if (form != Form::Move && navMeshAgent) {
        navMeshAgent->isStopped = true;
        navMeshAgent->SetVelocity(glm::vec3(0));
    }
    return eng::TaskStatus::Success;
}

void PlayerMoveFamily::OnEnd() {
    NavMeshAgentMovement::OnEnd();
    if (form != Form::Move || AnimatorLive()) SetBool("Run", false);
    // Uses up the tap, also when the walk was interrupted; left set, it would let the tree start
    // the same walk again.
    IsMove.Set(false);
    if (form != Form::Two) pet_tasks::SetVoice(PlayerControl.get(), Voice::PlayAction);
}

// --- sulk -------------------------------------------------------------------------

PlayerUnHappy::PlayerUnHappy() {
    Setting("arriveDistance", arriveDistance);
    Setting("PlayerRotate", PlayerRotate);
    Setting("IsRotate", IsRotate);
}

void PlayerUnHappy::OnTreeStart() {
    NavMeshAgentMovement::OnTreeStart();
    if (!PlayerControl) PlayerControl = pet_tasks::OwnPet(owner());
    if (!Control && owner()) Control = owner()->GetComponent<PlayerSoundControl>();
}

void PlayerUnHappyHusky::OnTreeStart() {
    if (owner() && owner()->name.find("Puppy_Model2") != std::string::npos) {
        IsPlayer2 = true;
        // Has to come before the base call, which fills PlayerControl with the owner's own pet
        // only while it is empty.
        if (!PlayerControl) PlayerControl = pet_tasks::SiblingPet(owner());
    }
    PlayerUnHappy::OnTreeStart();
}

void PlayerUnHappy::OnStart() {
    // Each start decides afresh, so a refused sulk does not refuse all later ones.
    NotIdle = false;
    // A sulk starts only from an Idle-tagged state. Otherwise NotIdle makes OnUpdate succeed at
    // once, and neither the agent nor the voice is touched here.
    if (!catAni || !catAni->GetCurrentAnimatorStateInfo(0).IsTag("Idle")) {
        NotIdle = true;
        return;
    }
    NavMeshAgentMovement::OnStart();
    MaxTime = 0;
    IsArrive = false;
    IsBack = false;
    // Without a spot the pet sulks where it stands.
    if (Control) GoTo(Control->GetPos());
    else if (navMeshAgent) navMeshAgent->ResetPath();
    pet_tasks::SetVoice(PlayerControl.get(), Voice::Pause);
    SetBool("Run", true);
    if (navMeshAgent) navMeshAgent->speed = kSulkSpeed;
}

// Runs in three phases: walking out (both flags false), sulking at the spot (IsArrive) and walking
// home (IsBack). Only the end of the walk home, or a refused start, returns Success.
eng::TaskStatus PlayerUnHappy::OnUpdate() {
    if (NotIdle) return eng::TaskStatus::Success;
    eng::Transform* self = owner()->transform();
    if (IsArrive) {
        MaxTime += deltaTime();
        // The first second is waited out whatever the animator shows, giving the UnHappy trigger
        // time to take effect. Testing the state name right away could find the old state and end
        // the sulk before it began.
        if (MaxTime <= kSulkSeconds) return eng::TaskStatus::Running;
        if (catAni && catAni->GetCurrentAnimatorStateInfo(0).IsName("UnHappy")) return eng::TaskStatus::Running;
        IsArrive = false;
        IsBack = true;
        // The agent was switched off at the spot and must be on the nav mesh again before GoTo can
        // give it a path.
        if (navMeshAgent) navMeshAgent->SetEnabled(true);
        SetBool("Run", true);
        eng::Transform* home = PlayerControl ? PlayerControl->PlayerPos.get() : nullptr;
        if (home) GoTo(home->position());
        else if (navMeshAgent) navMeshAgent->ResetPath();
        return eng::TaskStatus::Running;
    }
    if (navMeshAgent && navMeshAgent->pathPending()) return eng::TaskStatus::Running;
    if (!Arrived(arriveDistance.Get())) return eng::TaskStatus::Running;
    if (IsBack) {
        eng::Transform* home = PlayerControl ? PlayerControl->PlayerPos.get() : nullptr;
        // Arrival is only approximate, so the pet is put exactly on its home place unless snapHome
        // is off.
        if (home && snapHome) self->SetPosition(home->position());
        // IsRotate takes the home place's world rotation; otherwise PlayerRotate is applied as
        // local Euler angles in degrees.
        if (home && IsRotate.Get()) self->SetRotation(home->rotation());
        else self->SetLocalRotation(glm::quat(glm::radians(PlayerRotate.Get())));
        if (navMeshAgent) navMeshAgent->SetEnabled(false);
        return eng::TaskStatus::Success;
    }
    SetBool("Run", false);
    self->SetLocalRotation(glm::quat(glm::radians(PlayerRotate.Get())));
    SetTrigger("UnHappy");
    IsArrive = true;
    // Keeps the agent from steering the pet while it plays the sulk.
    if (navMeshAgent) navMeshAgent->SetEnabled(false);
    return eng::TaskStatus::Running;
}

void PlayerUnHappy::OnEnd() {
    NavMeshAgentMovement::OnEnd();
    if (snapHome ? AnimatorLive() : true) SetBool("Run", false);
    pet_tasks::SetVoice(PlayerControl.get(), Voice::PlayAction);
}

// --- follow a target ---------------------------------------------------------------

TargetFollowTask::TargetFollowTask() {
    Setting("arriveDistance", arriveDistance);
    Setting("targetTransform", targetTransform);
    Setting("targetPosition", targetPosition);
    Setting("Strength", Strength);
}

// A target already set is kept. UseLaser clears its target at the end and so takes the ball afresh
// on its next start, while Seek2 leaves it in place.
void TargetFollowTask::TakeBallIfEmpty() {
    if (targetTransform.Get()) return;
    PlayerAniController* pet = pet_tasks::OwnPet(owner());
    if (pet && pet->Ball) targetTransform.Set(pet->Ball->transform());
}

// The fixed targetPosition is used only while there is no target transform.
glm::vec3 TargetFollowTask::Target() const {
    eng::Transform* t = targetTransform.Get().get();
    return t ? t->position() : targetPosition.Get();
}

eng::TaskStatus TargetFollowTask::OnUpdate() {
    bool near = !AgentLive() || !navMeshAgent->hasPath() ||
                (!navMeshAgent->pathPending() && navMeshAgent->remainingDistance() < arriveDistance.Get());
    if (near) {
        OnArrive();
        return eng::TaskStatus::Success;
    }
    glm::vec3 now = Target();
    // A new path is requested only when the target has moved, so a resting target costs no path
    // search per tick.
    if (now != prevPosition) {
        prevPosition = now;
        GoTo(now);
    }
    return eng::TaskStatus::Running;
}

void Seek2::OnStart() {
    TakeBallIfEmpty();
    PlayerControl = pet_tasks::OwnPet(owner());
    pet_tasks::SetVoice(PlayerControl.get(), Voice::Pause);
    NavMeshAgentMovement::OnStart();
    SetBool("Run", true);
    if (navMeshAgent) navMeshAgent->speed = kWalkSpeed;
    prevPosition = Target();
    GoTo(prevPosition);
}

void Seek2::OnArrive() {
    SetBool("Walk", false);
    SetBool("Trot", false);
    SetBool("Run", false);
    // The punch is triggered only on arrival; an interrupted run goes through OnEnd alone and does
    // not punch.
    SetTrigger("PunchR");
}

void Seek2::OnEnd() {
    pet_tasks::SetVoice(PlayerControl.get(), Voice::Idle);
    SetBool("Run", false);
    NavMeshAgentMovement::OnEnd();
}

void UseLaser::OnStart() {
    TakeBallIfEmpty();
    NavMeshAgentMovement::OnStart();
    ChooseGait();
    prevPosition = Target();
    GoTo(prevPosition);
}

// Clears all three flags first so that only one gait is on. A Strength of 30 walks at speed 1, 45
// trots at 2 and 61 runs at 4. The choice is made once per start, so a change of Strength during
// the follow has no effect until the next one.
void UseLaser::ChooseGait() {
    SetBool("Walk", false);
    SetBool("Trot", false);
    SetBool("Run", false);
    float need = Strength.Get();
    const char* gait = need <= 30 ? "Walk" : need <= 60 ? "Trot" : "Run";
    if (navMeshAgent) navMeshAgent->speed = need <= 30 ? 1.0f : need <= 60 ? 2.0f : 4.0f;
    SetBool(gait, true);
}

void UseLaser::OnArrive() {
    SetBool("Walk", false);
    SetBool("Trot", false);
    SetBool("Run", false);
}

void UseLaser::OnEnd() {
    // An empty target lets TakeBallIfEmpty pick the ball again next time.
    targetTransform.Set(nullptr);
    targetPosition.Set(glm::vec3(0));
    // An interrupted follow must not leave the pet walking on the spot.
    OnArrive();
}

}  // namespace pet_tasks
