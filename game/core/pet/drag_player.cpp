/*
 * Turns a still press on a ragdoll part into a drag, and the release into a drop, a short lie and
 * a recovery. OnUpdate times the press, TryGrab ties the hit body to the target's joint, Hold
 * eases that target towards the pointer each frame, and Release schedules GetUp by name. The
 * grabbed pet moves from PlayerSet to lying_ on release, and its dragged state ends only in GetUp,
 * so a pet picked up while lying never leaves that state.
 */
#include "game/core/pet/drag_player.h"

#include "engine/ai/behavior_tree.h"
#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics3d/joint.h"
#include "engine/physics3d/physics.h"
#include "engine/physics3d/ragdoll.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "game/core/pet/player_ani_controller.h"

PG_METHODS(DragPlayer) { PG_METHOD(DragPlayer, GetUp); }
PG_METHODS(PlayerIK) {
    PG_METHOD(PlayerIK, StartDrag);
    PG_METHOD(PlayerIK, EndDrag);
}

namespace {
constexpr float kRayLength = 100;
constexpr float kHighUp = 2.5f;
constexpr float kLow = 0.8f;
constexpr float kFloor = 0.5f;
constexpr float kLieSeconds = 1.0f;
}  // namespace

// --- PlayerIK ------------------------------------------------------------------------

void PlayerIK::StartDrag() {
    if (PlayerControl) {
        PlayerControl->IkCall();
        PlayerControl->SetDragState(true);
    }
    if (SelectCircle) SelectCircle->SetActive(true);
    // The agent and the tree are switched off so that neither steers the pet while the joint
    // carries it.
    if (PlayerAgent && PlayerAgent->enabled()) PlayerAgent->SetEnabled(false);
    if (PlayerTree) PlayerTree->SetEnabled(false);
    if (PlayerAni) {
        PlayerAni->SetBool("Drag", true);
        PlayerAni->SetBool("Run", false);
        PlayerAni->SetBool("Listen", false);
        PlayerAni->SetBool("Speak", false);
        PlayerAni->SetInteger("ActionType", -1);
    }
}

void PlayerIK::EndDrag() {
    if (PlayerControl) PlayerControl->SetDragState(false);
    if (SelectCircle) SelectCircle->SetActive(false);
    if (PlayerAni) PlayerAni->SetBool("Drag", false);
    if (PlayerTree) PlayerTree->SetEnabled(true);
}

// --- DragPlayer ------------------------------------------------------------------------

void DragPlayer::OnStart() {
    if (MoveTarget) joint = MoveTarget->gameObject()->GetComponent<eng::ConfigurableJoint>();
}

// Unprojects at the depth in screenSpace.z, which TryGrab sets, so the pointer moves in a plane at
// the grab's distance from the camera. Without a main camera the result is the origin.
glm::vec3 DragPlayer::PointerWorld(glm::vec2 pointer) const {
    eng::Camera* cam = eng::Camera::main();
    return cam ? cam->ScreenToWorldPoint(glm::vec3(pointer, screenSpace.z)) : glm::vec3(0);
}

void DragPlayer::OnUpdate() {
    glm::vec3 mouse = eng::Input::mousePosition();
    glm::vec2 pointer(mouse.x, mouse.y);
    if (grabbed_) {
        if (eng::Input::GetMouseButton(0)) Hold(pointer);
        else Release();
        return;
    }
    if (eng::Input::GetMouseButtonDown(0)) {
        TouchBegin = pointer;
        TouchTime = 0;
        down_ = true;
    }
    if (eng::Input::GetMouseButtonUp(0) || !eng::Input::GetMouseButton(0)) {
        down_ = false;
        return;
    }
    if (!down_) return;
    TouchTime += eng::Time::deltaTime();
    if (TouchTime < MaxTouchTime) return;
    // The tolerance scales with the screen: at a width of 1080 the pointer may be 6.75 pixels from
    // where the press began. It is tested only once the hold time is reached.
    if (glm::length(pointer - TouchBegin) > static_cast<float>(eng::Screen::width()) * 0.00625f) {
        TouchTime = 0;  // the finger must stay still for another half second
        TouchBegin = pointer;
        return;
    }
    // The result is not needed: after a miss TouchTime stays past the limit, so the next frame
    // tries again, while a refused pet resets it and costs a full new hold.
    TryGrab(pointer);
}

bool DragPlayer::TryGrab(glm::vec2 pointer) {
    eng::Camera* cam = eng::Camera::main();
    if (!cam || !MoveTarget || !joint) return false;
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(cam->ScreenPointToRay(pointer), hit, kRayLength, eng::Layers::GetMask({"Puppet"})))
        return false;
    PlayerIK* ik = hit.gameObject->GetComponentInParent<PlayerIK>();
    eng::RagdollPart* part = hit.gameObject->GetComponent<eng::RagdollPart>();
    if (!ik || !part || !part->master || !hit.rigidbody) return false;
    PlayerAniController* pet = ik->PlayerControl.get();
    const bool lying = lying_.get() == ik;
    // Stroked, taken over by a play item, or held by another drag: not now.
    if (pet && ((pet->SlipBodyEffect && pet->SlipBodyEffect->activeSelf()) || pet->IsMove ||
                (pet->IsDrag && !lying))) {
        TouchTime = 0;
        return false;
    }
    // The pending GetUp would otherwise end the dragged state in the middle of the new hold.
    // StartDrag is skipped below for the same pet, because its EndDrag has not run yet.
    if (lying) CancelInvoke("GetUp");  // picked up again while lying
    lying_ = nullptr;
    RayObj = hit.gameObject;
    // The target goes to the hit part before the joint is connected, so the joint starts without a
    // gap to pull shut.
    MoveTarget->SetPosition(hit.gameObject->transform()->position());
    PlayerSet = ik;
    if (!lying) ik->StartDrag();
    master = part->master;
    master->puppet.state = eng::Ragdoll::State::Unpinned;
    master->puppet.canGetUp = false;
    joint->connectedBody = hit.rigidbody;
    joint->anchor = glm::vec3(0);
    master->mappingWeight = 1;
    master->solverIterationCount = 20;
    grabbed_ = true;
    // The depth must be stored before PointerWorld is called. The offset then makes the first aim
    // equal the target's position, so the pet does not jump to the pointer.
    screenSpace = cam->WorldToScreenPoint(MoveTarget->position());
    offset = MoveTarget->position() - PointerWorld(pointer);
    startZ = 0;
    startY = 0;
    return true;
}

void DragPlayer::Hold(glm::vec2 pointer) {
    if (!MoveTarget) return;
    const glm::vec3 aim = PointerWorld(pointer) + offset;
    const glm::vec3 p = MoveTarget->position();
    const float dt = eng::Time::deltaTime();
    glm::vec3 to;
    // Above this height the target keeps its y, and vertical pointer travel becomes depth.
    // Outdoors, an aim 0.5 above startY asks for startZ - 2, indoors for startZ + 2, clamped to
    // the room. Zero in startZ or startY means not captured yet.
    if (p.y > kHighUp) {
        if (startZ == 0) startZ = p.z;
        if (startY == 0) startY = p.y;
        addY = aim.y - startY;
        to = {glm::clamp(aim.x, MinX, MaxX), p.y, glm::clamp(startZ + addY * (IsOutDoor ? -4.0f : 4.0f), MinZ, MaxZ)};
        MoveTarget->SetPosition(glm::mix(p, to, std::min(dt, 1.0f)));
        return;
    }
    // Near the floor a downward aim is not followed: between 0.5 and 0.8 the target stays put, and
    // below 0.5 it is eased back up to 0.5.
    if (p.y < kLow && aim.y < p.y) {
        if (p.y >= kFloor) return;
        to = {glm::clamp(p.x, MinX, MaxX), kFloor, glm::clamp(p.z, MinZ, MaxZ)};
    } else {
        to = {glm::clamp(aim.x, MinX, MaxX), aim.y, glm::clamp(p.z, MinZ, MaxZ)};
    }
    // At 60 frames a second this covers about a thirtieth of the remaining gap per frame. The cap
    // at 1 stops a long frame from overshooting.
    MoveTarget->SetPosition(glm::mix(p, to, std::min(2 * dt, 1.0f)));
}

void DragPlayer::Release() {
    if (master) {
        master->solverIterationCount = 2;
        master->puppet.canGetUp = true;
    }
    if (joint) joint->connectedBody = nullptr;
    grabbed_ = false;
    down_ = false;
    lying_ = PlayerSet;
    CancelInvoke("GetUp");
    Invoke("GetUp", kLieSeconds);
}

void DragPlayer::GetUp() {
    if (master) master->mappingWeight = 0;
    if (PlayerIK* ik = lying_.get()) ik->EndDrag();
    lying_ = nullptr;
}

void DragPlayer::OnDisable() {
    // Nothing stays dragged when the room closes.
    if (!grabbed_ && !lying_) return;
    // Release must come first, as it fills lying_ for GetUp. The delayed call it schedules is then
    // cancelled and GetUp is run directly.
    if (grabbed_) Release();
    CancelInvoke("GetUp");
    if (master) master->puppet = eng::Ragdoll::Puppet{};
    GetUp();
}
