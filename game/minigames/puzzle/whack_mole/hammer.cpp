/*
 * Turns a press into a ray from the main camera, and a struck mole into points, coins and the
 * blow's effects. The score rises at once in OnUpdate, while the hammer's movement and the camera
 * shake run on over later frames as routines. The shake is optional: without a CameraController on
 * the main camera the hit still counts.
 */
#include "game/minigames/puzzle/whack_mole/hammer.h"

#include <cmath>

#include <glm/gtc/constants.hpp>

#include "engine/audio/audio_source.h"
#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "engine/scenes/scenes.h"
#include "game/minigames/puzzle/whack_mole/game_manager.h"
#include "game/minigames/puzzle/whack_mole/moles.h"
#include "game/minigames/puzzle/whack_mole/round.h"

namespace WhackMole {

PG_METHODS(CameraController) {
    PG_METHOD(CameraController, Shake);
}

namespace {

// A press of the left button or a finger touching down, and where.
bool PressedAt(glm::vec2& at) {
    using eng::Input;
    // Touches are checked before the mouse, and the first finger that has just landed wins; other
    // fingers landing in the same frame are ignored.
    for (int i = 0; i < Input::touchCount(); ++i) {
        const eng::Touch t = Input::GetTouch(i);
        if (t.phase == eng::TouchPhase::Began) {
            at = t.position;
            return true;
        }
    }
    if (!Input::GetMouseButtonDown(0)) return false;
    at = glm::vec2(Input::mousePosition());
    return true;
}

}  // namespace

void HummerController::OnUpdate() {
    glm::vec2 at;
    if (!PressedAt(at)) return;
    eng::Camera* camera = eng::Camera::main();
    if (!camera) return;
    eng::RaycastHit hit;
    if (!eng::Physics::Raycast(camera->ScreenPointToRay(at), hit, kReach)) return;
    MoleController* mole = hit.collider ? hit.collider->GetComponent<MoleController>() : nullptr;
    if (!mole) return;
    const glm::vec3 where = mole->transform()->position();
    // Hit refuses a mole already under ground, so a second tap on a mole just knocked down scores
    // nothing.
    if (!mole->Hit()) return;
    StartRoutine(Hit(where));
    ScoreManager::score += kHitScore;
    ScoreManager::coin += kHitCoins;
}

eng::Routine HummerController::Hit(glm::vec3 target) {
    // Only the mole's x and z are used; the hammer always strikes at height 0.
    transform()->SetPosition({target.x, 0.0f, target.z});
    if (!particle.empty()) eng::Instantiate(particle, transform()->position());
    if (eng::Camera* camera = eng::Camera::main())
        if (auto* shake = camera->GetComponent<CameraController>()) shake->Shake();
    if (hitSE)
        if (auto* source = GetComponent<eng::AudioSource>()) source->PlayOneShot(hitSE);
    co_await eng::WaitForSeconds(kLiftDelay);
    // After the delay the hammer moves one unit along z per frame, 9 units in all.
    for (int i = 0; i < kLiftFrames; ++i) {
        co_await eng::NextFrame();
        transform()->Translate({0.0f, 0.0f, 1.0f});
    }
}

void CameraController::OnStart() { defaultPos = transform()->position(); }

void CameraController::Shake() { StartRoutine(Shaking()); }

eng::Routine CameraController::Shaking() {
    for (int degrees = 0; degrees <= 360; degrees += 60) {
        const float lift = std::sin(glm::radians(static_cast<float>(degrees))) * MAGNITUDE;
        // Offsets start from defaultPos, not the current position, so repeated shakes cannot add
        // up to a drift. The lift runs 0, 0.35, 0.35, 0, -0.35, -0.35, 0.
        transform()->SetPosition(defaultPos + glm::vec3(0.0f, lift, 0.0f));
        co_await eng::NextFrame();
    }
    // The sine of 360 degrees is not exactly 0 in floating point, so the exact position is set
    // last.
    transform()->SetPosition(defaultPos);
}

void ExplosionController::OnStart() { eng::Destroy(gameObject(), kLifetime); }

}  // namespace WhackMole
