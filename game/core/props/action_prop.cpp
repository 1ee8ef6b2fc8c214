/*
 * Ties a prop to one pet controller at a time and gives derived props their shared ways of moving
 * and animating that pet. Creation looks for the controller and, depending on the mode, subscribes
 * at once or leaves it to the first frame; updates search again once the followed pet is gone. The
 * pet helpers do nothing when the pet or the part they need is missing.
 */
#include "game/core/props/action_prop.h"

#include "engine/ai/behavior_tree.h"
#include "engine/anim/animator.h"
#include "engine/tween/tweens.h"

PG_METHODS(ActionProp) { PG_METHOD(ActionProp, HideChildItem); }

std::vector<glm::vec3> PathPoints::WorldPoints() const {
    std::vector<glm::vec3> out;
    out.reserve(points.size());
    for (const glm::vec3& p : points) out.push_back(transform()->TransformPoint(p));
    return out;
}

void ActionProp::OnDrag(eng::Object*, int) {}

PlayerAniController* ActionProp::FindRoomPet() const {
    const eng::Transform* room = transform();
    while (room->parent()) room = room->parent();
    // A prop without a parent is its own root and has no room to search, so it goes straight to
    // the scene-wide lookup.
    if (room != transform())
        if (auto* pet = room->gameObject()->GetComponentInChildren<PlayerAniController>()) return pet;
    return eng::FindObjectOfType<PlayerAniController>();
}

void ActionProp::OnCreate() {
    if (finding_ == Finding::Always || (finding_ == Finding::IfUnset && !playerControl)) playerControl = FindRoomPet();
    // False only for WhenCreatedIfSet with no controller at this point; such a prop stays
    // unsubscribed, since OnUpdate then returns early. In the other modes a pet that turns up
    // later is still picked up, unless finding is Never.
    wantsSubscription_ = subscribing_ != Subscribing::WhenCreatedIfSet || playerControl;
    if (subscribing_ != Subscribing::BeforeFirstFrame) Subscribe();
}

void ActionProp::OnStart() {
    if (subscribing_ == Subscribing::BeforeFirstFrame) Subscribe();
}

void ActionProp::OnUpdate() {
    // The pet this prop followed was rebuilt: follow the room's new one.
    if (!wantsSubscription_ || subscribedTo_ || finding_ == Finding::Never) return;
    // Look again only when objects or components came or went.
    if (lookedAt_ == eng::StructureStamp()) return;
    // Stored before the search, so a search that finds nothing is not repeated each frame but
    // waits for the next change.
    lookedAt_ = eng::StructureStamp();
    if (!playerControl) playerControl = FindRoomPet();
    if (playerControl) Subscribe();
}

void ActionProp::OnDestroy() { Unsubscribe(); }

void ActionProp::Subscribe() {
    PlayerAniController* pet = Pet();
    // Subscribing twice to the same pet would add the handlers twice, and each event would then
    // run them twice. For a different pet the old subscription is dropped first.
    if (!pet || subscribedTo_.get() == pet) return;
    Unsubscribe();
    pet->MoveComplete.Add(this, &ActionProp::HandleMoveComplete);
    if (listensToDrag_) pet->DragEvent.Add(this, &ActionProp::OnDrag);
    subscribedTo_ = pet;
}

void ActionProp::Unsubscribe() {
    PlayerAniController* pet = subscribedTo_.get();
    subscribedTo_ = nullptr;
    if (!pet) return;
    pet->MoveComplete.Remove(this, &ActionProp::HandleMoveComplete);
    // listensToDrag_ must keep the value it had in Subscribe; if it were turned off in between,
    // the drag handler would stay on the pet.
    if (listensToDrag_) pet->DragEvent.Remove(this, &ActionProp::OnDrag);
}

void ActionProp::KillPetTweens() const {
    if (eng::Transform* t = PetTransform()) eng::tween::Kill(t);
}

void ActionProp::PlacePetAt(const eng::Transform* anchor) const {
    eng::Transform* t = PetTransform();
    if (!t || !anchor) return;
    t->SetPosition(anchor->position());
    t->SetRotation(anchor->rotation());
}

void ActionProp::ResetPetIdlePos() const {
    if (PlayerAniController* pet = Pet()) pet->ResetPlayerIdlePos();
}

void ActionProp::SetPetTrigger(const char* name) const {
    if (PlayerAniController* pet = Pet(); pet && pet->playerAni) pet->playerAni->SetTrigger(name);
}

void ActionProp::SetPetBool(const char* name, bool value) const {
    if (PlayerAniController* pet = Pet(); pet && pet->playerAni) pet->playerAni->SetBool(name, value);
}

void ActionProp::EnablePetTree() const {
    if (PlayerAniController* pet = Pet(); pet && pet->PlayerTree) pet->PlayerTree->SetEnabled(true);
}

eng::Tween ActionProp::RunPetPath(const PathPoints* path, const PathRun& run) const {
    eng::Transform* t = PetTransform();
    if (!t || !path || path->points.empty()) return {};
    eng::Tween tw = eng::tween::Path(t, path->WorldPoints(), run.duration, run.type, 8);
    tw.SetEase(run.ease).SetLookAhead(run.lookAhead).SetLockRotation(run.lockRotation).SetSpeedBased(run.speedBased);
    if (run.delay > 0) tw.SetDelay(run.delay);
    return tw;
}

std::function<void()> ActionProp::WhileAlive(std::function<void()> fn) {
    // The callback can outlive the prop, for instance in a tween on the pet. Testing the pointer
    // at call time keeps fn from touching a destroyed prop through what it captured.
    eng::Ptr<ActionProp> self(this);
    return [self, fn = std::move(fn)] {
        if (self) fn();
    };
}

std::function<void(int)> ActionProp::WhileAlive(std::function<void(int)> fn) {
    eng::Ptr<ActionProp> self(this);
    return [self, fn = std::move(fn)](int n) {
        if (self) fn(n);
    };
}

void ActionProp::Show(eng::GameObject* item) {
    // Looks at the item's own switch, not at its parents: an item switched on under an inactive
    // parent counts as shown already.
    if (item && !item->activeSelf()) item->SetActive(true);
}

void ActionProp::Hide(eng::GameObject* item) {
    if (item && item->activeSelf()) item->SetActive(false);
}
