// Navigation markers: places of the world the HUD points the player to.
// A NavigationTarget marks a place with a short label; NavigationMarkers,
// once per frame in the GUI pass, shows each target's label and distance
// from the player over the place, or at the screen's edge toward it when
// the place is off screen or behind the camera. Draws with the GUI pass of
// engine/ui (one-way).
#pragma once

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/component.h"
#include "engine/core/ptr.h"
#include "engine/input/input.h"
#include "engine/render/color.h"

namespace eng {

class Camera;
class Transform;

class NavigationTarget : public Component {
    PG_COMPONENT(NavigationTarget, Component)
public:
    std::string label;
    Color color{1.0f, 0.85f, 0.2f, 1.0f};
    glm::vec3 markerOffset{0.0f, 2.0f, 0.0f};
};

class NavigationMarkers : public Component {
    PG_COMPONENT(NavigationMarkers, Component)
public:
    Ptr<Transform> player;  // distances are measured from it
    Ptr<Camera> camera;     // the main camera when empty
    float edgeMargin = 40.0f;  // pixels kept from the screen's edge
    // Targets farther than this are not shown.
    float maxDistance = 200.0f;
    // Targets nearer than this are left to the eye.
    float minDistance = 0.0f;

    struct Marker {
        Ptr<NavigationTarget> target;
        glm::vec2 screen{0.0f};  // pixels, y up
        bool onScreen = false;
        float distance = 0.0f;
        std::string text;
    };
    // Where each shown marker stands for the present camera.
    std::vector<Marker> Layout() const;

    void OnGUI() override;
};

}  // namespace eng
