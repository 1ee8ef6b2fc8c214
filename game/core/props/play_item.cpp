/*
 * Drives a pet on behalf of a yard item: it collects the pet's components, counts down the item's
 * time and walks the pet with its navigation agent. DecreaseTime repeats until the time is used up
 * and then calls MoveToIdlePos, which sends the pet home and raises IsBackIdle; noticing the
 * arrival is left to the derived item. WalkTo turns the agent's updateRotation off, and
 * OnLateUpdate takes that as the sign to turn the pet itself until StopAgent sets it again.
 * Progress and the end of the item go to a MoveItemDog on the same object, if there is one.
 */
#include "game/core/props/play_item.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/time/time.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/props/move_item_dog.h"

PG_METHODS(PlayItem) {
    PG_METHOD(PlayItem, DecreaseTime);
    PG_METHOD(PlayItem, MoveToIdlePos);
}

// Fills only the empty fields, so references already set are kept. TakePet therefore has to clear
// them first, or the old pet's components would stay in use.
void PlayItem::OnStart() {
    if (!Player) return;
    eng::GameObject* pet = Player->gameObject();
    if (!playerControl) playerControl = pet->GetComponent<PlayerAniController>();
    if (!PlayerAni) PlayerAni = pet->GetComponent<eng::Animator>();
    if (!PlayerAgent) PlayerAgent = pet->GetComponent<eng::NavMeshAgent>();
}

void PlayItem::TakePet(PlayerAniController* pet) {
    Player = pet ? pet->transform() : nullptr;
    PlayerPos = pet ? pet->PlayerPos.get() : nullptr;
    playerControl = nullptr;
    PlayerAni = nullptr;
    PlayerAgent = nullptr;
    // The qualified call skips any override, so a derived item's own start code does not run again
    // on a pet swap.
    PlayItem::OnStart();
}

void PlayItem::StartCountdown(float period) {
    CurrentTime = MaxMoveTime;
    // Set before the first step: with lastTick_ still 0, a countdown begun at game time 300 would
    // lose 300 s at once.
    lastTick_ = eng::Time::timeAsDouble();
    CancelInvoke("DecreaseTime");
    InvokeRepeating("DecreaseTime", 0, period);
}

bool PlayItem::CountdownRunning() const { return IsInvoking("DecreaseTime"); }

void PlayItem::DecreaseTime() {
    const double now = eng::Time::timeAsDouble();
    // Subtracts the time really passed, not the period. From 40, a step after 0.5 s leaves 39.5
    // and shows 39.5 / 40 = 0.9875.
    CurrentTime -= static_cast<float>(now - lastTick_);
    lastTick_ = now;
    if (CurrentTime > 0) {
        ShowProgress(MaxMoveTime > 0 ? CurrentTime / MaxMoveTime : 0);
        return;
    }
    CancelInvoke("DecreaseTime");
    ShowProgress(0);
    MoveToIdlePos();
}

void PlayItem::MoveToIdlePos() {
    // Needed for a call that comes before the time is up, as the countdown would otherwise run on
    // and send the pet home a second time.
    CancelInvoke("DecreaseTime");
    HideProgress();
    if (playerControl && playerControl->PlayerPos) WalkTo(playerControl->PlayerPos->position());
    IsBackIdle = true;
}

void PlayItem::ShowProgress(float v) {
    if (MoveItemDog* dog = gameObject()->GetComponent<MoveItemDog>()) dog->SetProgress(v);
}

void PlayItem::HideProgress() {
    if (MoveItemDog* dog = gameObject()->GetComponent<MoveItemDog>()) dog->HideProgress();
}

void PlayItem::EndThroughCoordinator() {
    if (MoveItemDog* dog = gameObject()->GetComponent<MoveItemDog>()) dog->MoveItemEnd();
}

void PlayItem::WalkTo(const glm::vec3& target) {
    SetRun(true);
    eng::NavMeshAgent* agent = PlayerAgent.get();
    if (!agent) return;
    if (!agent->enabled()) agent->SetEnabled(true);
    // The pet's face is its -z: the item turns it along the walk itself.
    agent->updateRotation = false;
    // Clearing the path also drops an earlier destination, so the pet does not carry on to the old
    // target.
    if (!agent->SetDestination(target)) agent->ResetPath();
}

bool PlayItem::Arrived(float bound) const {
    const eng::NavMeshAgent* agent = PlayerAgent.get();
    if (!agent || !agent->hasPath() || !Player) return true;
    const glm::vec3 at = Player->position();
    const glm::vec3 to = agent->destination();
    const float dx = at.x - to.x, dz = at.z - to.z;
    // `bound` is a squared distance: offsets of 0.3 in x and 0.4 in z give 0.25, which passes a
    // bound of 0.3. Height is ignored.
    return dx * dx + dz * dz <= bound;
}

// Leaves the "Run" bool as it is; the caller turns it off with SetRun(false).
void PlayItem::StopAgent() {
    if (eng::NavMeshAgent* agent = PlayerAgent.get()) {
        agent->ResetPath();
        agent->SetEnabled(false);
        agent->updateRotation = true;
    }
}

void PlayItem::OnLateUpdate() {
    const eng::NavMeshAgent* agent = PlayerAgent.get();
    if (!agent || !Player || !agent->isActiveAndEnabled() || agent->updateRotation) return;
    const glm::vec3 v = agent->velocity();
    // Below about 0.001 units per second the direction means little, so the pet keeps its heading.
    if (v.x * v.x + v.z * v.z > 1e-6f) FacePet(Player->position() + v);
}

void PlayItem::SetRun(bool run) {
    if (PlayerAni) PlayerAni->SetBool("Run", run);
}

void PlayItem::Trigger(const char* name) {
    if (PlayerAni) PlayerAni->SetTrigger(name);
}

void PlayItem::PlayOneShot(const Clip& clip) {
    if (playerControl) playerControl->PlayAudio(clip, false, true);
}

void PlayItem::PlayOnVoice(const Clip& clip) {
    if (playerControl) playerControl->PlayAudio(clip, true, false);
}

void PlayItem::FacePet(const glm::vec3& point) {
    if (!Player) return;
    glm::vec3 d = point - Player->position();
    d.y = 0;
    if (glm::dot(d, d) < 1e-8f) return;  // standing on the point: keep the heading
    // The pet model faces its -z.
    Player->SetEulerAngles({0, glm::degrees(std::atan2(-d.x, -d.z)), 0});
}
