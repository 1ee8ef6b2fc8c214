/*
 * Puts the end of a laser line and its dot at a rest point when enabled, then moves both to the
 * ground under the pointer on each frame the button is held. SetVec carries the current end, and a
 * frame without a usable touch writes nothing.
 */
#include "game/core/props/laser_detection.h"

#include "engine/core/game_object.h"
#include "engine/input/input.h"
#include "engine/physics3d/physics.h"
#include "engine/render/camera.h"
#include "engine/render/line_renderer.h"
#include "game/core/state/player_prefs_key.h"

namespace {
// The laser's rest point on the yard's ground.
constexpr glm::vec3 kRest{-13.1f, 0, -4.61f};
}  // namespace

void LaserDetection::OnEnable() {
    SetVec = frame ? frame->TransformPoint(kRest) : kRest;
    if (LineSet && LineSet->positionCount() >= 2) LineSet->SetPosition(1, SetVec);
    if (LaserPot) LaserPot->SetPosition(SetVec + glm::vec3(0, 0.001f, 0));
}

void LaserDetection::OnUpdate() {
    // Like every world touch, not through a widget nor the tap that closed a panel.
    if (!eng::Input::GetMouseButton(0) || PlayerPrefsKey::IsMouseOverUI() || PlayerPrefsKey::IsMouseOverUGUI()) return;
    eng::Camera* cam = eng::Camera::main();
    if (!cam) return;
    const glm::vec3 mouse = eng::Input::mousePosition();
    eng::RaycastHit hit;
    // Other layers are ignored, and a ray that finds no "MoveLand" collider within 100 units
    // leaves line and dot where they were.
    if (!eng::Physics::Raycast(cam->ScreenPointToRay(glm::vec2(mouse.x, mouse.y)), hit, 100,
                               eng::Layers::GetMask({"MoveLand"})))
        return;
    SetVec = hit.point + glm::vec3(0, 0.1f, 0);
    if (LineSet && LineSet->positionCount() >= 2) LineSet->SetPosition(1, SetVec);
    if (LaserPot) LaserPot->SetPosition(SetVec);
}
