/*
 * Turns pointer movement into a smoothed pet position. OnEnable records the pet's screen depth,
 * its offset from the pointer and its starting height and depth, and OnUpdate measures against
 * these values, so they stay fixed for the whole drag.
 */
#include "game/home/yard/drag_player_ani.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "engine/time/time.h"
#include "game/core/pet/player_ani_controller.h"

namespace {
constexpr const char* kDragFlag = "Drag";
}

glm::vec3 DragPlayerAni::PointerWorld() const {
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return glm::vec3(0.0f);
    const glm::vec3 pointer = eng::Input::mousePosition();
    return cam->ScreenToWorldPoint({pointer.x, pointer.y, screenSpace.z});
}

void DragPlayerAni::OnEnable() {
    if (!Player) return;
    // Has to come before PointerWorld, which uses screenSpace.z as the depth of the pointer.
    if (eng::Camera* cam = eng::Camera::main()) screenSpace = cam->WorldToScreenPoint(Player->position());
    // Keeping this offset stops the pet from jumping to the pointer when the drag begins.
    offset = Player->position() - PointerWorld();
    startZ = Player->position().z;
    startY = Player->position().y;
    if (PlayerAni) PlayerAni->SetBool(kDragFlag, true);
    if (SelectParticle) SelectParticle->SetActive(true);
    // Set directly: a drag of the yard is no grab, the pet just ignores touches.
    if (PlayerControl) PlayerControl->IsDrag = true;
}

void DragPlayerAni::OnUpdate() {
    if (!Player || !eng::Input::GetMouseButton(0)) return;
    const glm::vec3 aim = PointerWorld() + offset;
    addY = aim.y - startY;
    const glm::vec3 now = Player->position();
    // With startZ 0, an aim 1 unit above startY gives z -4, and 2 units give -8, clamped to the
    // default MinZ of -6.
    const glm::vec3 target{std::clamp(aim.x, MinX, MaxX), now.y,
                           std::clamp(startZ - kDepthPerHeight * addY, MinZ, MaxZ)};
    // At 0.02 seconds a frame the pet covers 0.06 of the remaining way. The cap keeps a frame
    // longer than a third of a second from overshooting.
    const float t = std::min(1.0f, kFollow * eng::Time::deltaTime());
    Player->SetPosition(glm::mix(now, target, t));
}

void DragPlayerAni::OnDisable() {
    if (PlayerAni) PlayerAni->SetBool(kDragFlag, false);
    if (SelectParticle) SelectParticle->SetActive(false);
    if (PlayerControl) PlayerControl->IsDrag = false;
}

void DragParticleFollow::Follow() {
    if (!Player) return;
    const glm::vec3 p = Player->localPosition();
    SetVec = {p.x, 0.1f, p.y};
    transform()->SetLocalPosition(SetVec);
}
