/*
 * Turns pointer drags into ball movement. A press makes the rigid body kinematic and starts a
 * rise; while held_ is set, drag events steer x and z and the frame update keeps the shadow
 * underneath. Release starts the descent and returns the ball to physics, which is when wall
 * collisions can sound.
 */
#include "game/home/yard/move_ball.h"

#include <string>

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics3d/collider.h"
#include "engine/physics3d/rigidbody.h"
#include "engine/render/camera.h"
#include "engine/tween/tweens.h"
#include "game/core/pet/player_ani_controller.h"
#include "game/core/pet/player_sound_control.h"
#include "game/core/state/player_prefs_key.h"
#include "game/core/voice/repeat_state_machine.h"

void MoveBall::StartDrag() {
    if (BallRigid) BallRigid->isKinematic = true;
    held_ = true;
    // The preference is set when the rise completes, not at the press.
    eng::tween::MoveY(transform(), TargetHigh, MoveTime).OnComplete([] { PlayerPrefsKey::HaveMoveBall = true; });
    if (Shadow) {
        const glm::vec3 at = transform()->position();
        Shadow->gameObject()->SetActive(true);
        Shadow->SetPosition({at.x, Shadow->position().y, at.z});
        // The last drag left the shadow at 0.8, so it is reset to full size before shrinking
        // again.
        Shadow->SetLocalScale(glm::vec3(1.0f));
        eng::tween::Scale(Shadow.get(), glm::vec3(0.8f), MoveTime);
    }
    if (playerAni) playerAni->IsMove = true;
}

void MoveBall::EndDrag() {
    held_ = false;
    eng::tween::MoveY(transform(), DefaultHigh, MoveTime);
    if (Shadow) Shadow->gameObject()->SetActive(false);
    if (BallRigid) BallRigid->isKinematic = false;
    if (playerAni) playerAni->IsMove = false;
}

void MoveBall::OnMouseDrag() {
    eng::Camera* cam = eng::Camera::main();
    if (!held_ || !cam) return;
    const glm::vec3 pointer = eng::Input::mousePosition();
    const eng::Ray ray = cam->ScreenPointToRay(glm::vec2(pointer));
    // Where the pointer meets the ball's resting height.
    if (std::abs(ray.direction.y) < 1e-4f) return;
    // Solves origin.y + t * direction.y = DefaultHigh. With the camera at y 10, a direction y of
    // -0.5 and a resting height of 0, t is 20. A t of zero or less puts that height behind the
    // camera.
    const float t = (DefaultHigh - ray.origin.y) / ray.direction.y;
    if (t <= 0) return;
    const glm::vec3 ground = ray.origin + t * ray.direction;
    const glm::vec3 at = transform()->position();
    // The current y is kept because the lift tween drives the height during the drag.
    transform()->SetPosition({ground.x, at.y, ground.z});
}

void MoveBall::OnUpdate() {
    if (!held_ || !Shadow) return;
    const glm::vec3 at = transform()->position();
    ShadowVec = {at.x, Shadow->position().y, at.z};
    Shadow->SetPosition(ShadowVec);
}

void MoveBall::OnCollisionEnter(const eng::Collision& c) {
    // A held ball is kinematic, so pushing it against a wall makes no sound.
    if (!BallRigid || BallRigid->isKinematic || !c.gameObject) return;
    if (glm::length(BallRigid->velocity()) <= kBounceSpeed) return;
    if (c.gameObject->name.find("Wall") == std::string::npos || !SoundControl) return;
    if (playerAni && playerAni->repeatSet)
        playerAni->repeatSet->SetCurrentState(RepeatStateMachine::RepeatStates::PlayAction);
    SoundControl->BounceSound();
}
