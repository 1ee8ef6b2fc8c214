// FollowCamera: a third-person camera rig on a Camera's object. It keeps
// the camera at an offset behind its follow target (turning with the
// target's heading), looks at a point on its look-at target, pulls in
// toward that point when something stands between them (the collision
// step), and sets the camera's vertical field of view every frame.
//
// Uses physics3d for the collision step and render for the camera (both
// one-way: neither knows the rig).
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/physics3d/physics.h"

namespace eng {

class Transform;

class FollowCamera : public Component {
    PG_COMPONENT(FollowCamera, Component)
public:
    Ptr<Transform> Follow;
    Ptr<Transform> LookAt;  // the follow target when empty
    // In the follow target's heading frame: +z ahead, +y up.
    glm::vec3 followOffset{0.0f, 3.0f, -6.0f};
    // In the look-at target's heading frame, so an aim ahead of a machine
    // stays ahead of it as it turns.
    glm::vec3 lookAtOffset{0.0f, 1.0f, 0.0f};
    // How fast the camera closes on where it should be, per second; 0 snaps.
    float damping = 6.0f;
    float fieldOfView = 40.0f;
    bool avoidObstacles = true;
    int obstacleLayers = Physics::DefaultRaycastLayers;
    // Objects carrying one of these tags never block the view either.
    std::vector<std::string> ignoreTags;
    // Kept between the camera and what it was pulled in front of.
    float cameraRadius = 0.3f;
    // The nearest the collision step brings the camera to the look point: a
    // wall right behind the target is looked through rather than the target
    // filling the screen.
    float minDistance = 2.0f;

    // Where the camera should stand now, after the collision step.
    glm::vec3 DesiredPosition() const;
    glm::vec3 LookPoint() const;
    // Jumps to the desired place (after a cut or a new target).
    void Snap();

    void OnStart() override { Snap(); }
    void OnLateUpdate() override;

private:
    bool Ignored(const GameObject& hit) const;
    void Apply(float t);
};

}  // namespace eng
