// Navigation markers: places of the world the HUD points the player to.
// A NavigationTarget marks a place with a short label; NavigationMarkers,
// once per frame in the GUI pass, shows each target's label and distance
// from the player over the place, or at the screen's edge toward it when
// the place is off screen or behind the camera. Draws with the GUI pass of
// engine/ui (one-way), above every canvas, or, given a canvas, as widgets of
// that canvas so that canvases of a higher sorting order (a HUD) cover them.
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
class Canvas;
class GameObject;
class Text;
class Transform;

class NavigationTarget : public Component {
    PG_COMPONENT(NavigationTarget, Component)
public:
    std::string label;
    Color color{1.0f, 0.85f, 0.2f, 1.0f};
    glm::vec3 markerOffset{0.0f, 2.0f, 0.0f};
    // Shown only this near when above 0 (a parked machine among many), within
    // the markers' own range.
    float maxDistance = 0.0f;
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
    // Panels the markers must not draw over: none is drawn while one is shown.
    std::vector<Ptr<GameObject>> covers;
    // Interface pieces the labels keep clear of while they are shown (the
    // buttons over the markers' canvas); labels also keep clear of each other.
    std::vector<Ptr<GameObject>> avoid;
    // When set, the markers are widgets of this canvas, laid out after the
    // cameras' late update; otherwise the GUI pass draws them.
    Ptr<Canvas> canvas;

    struct Marker {
        Ptr<NavigationTarget> target;
        glm::vec2 screen{0.0f};  // pixels, y up
        bool onScreen = false;
        float distance = 0.0f;
        std::string text;
        Rect box;  // the label's box on the screen, pixels, y up
    };
    // Where each shown marker stands for the present camera, nearest first;
    // a label that would lie on another or on a piece to avoid is moved
    // along the screen's height to the nearest free place.
    std::vector<Marker> Layout() const;

    void OnLateUpdate() override;
    void OnGUI() override;

private:
    bool Covered() const;
    glm::vec2 BoxSize() const;  // a label's box in pixels
    struct Widget {
        Ptr<GameObject> box;
        Ptr<Text> text;
    };
    std::vector<Widget> widgets_;  // one per marker shown on the canvas
};

}  // namespace eng
